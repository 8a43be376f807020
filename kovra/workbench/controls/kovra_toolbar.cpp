#include "kovra/workbench/controls/kovra_toolbar.h"

#include "kovra/workbench/controls/pan_triangle.h"
#include "kovra/workbench/controls/toolkit_calls.h"

namespace controls {
namespace {

#ifdef __WXGTK__
using GetType = unsigned long (*)();
using IsA = int (*)(void* instance, unsigned long type);
using Callback = void (*)(void* widget, void* data);
using ForAll = void (*)(void* container, Callback callback, void* data);
using GetChild = void* (*)(void* bin);
using GetPointer = void* (*)(void* object);
using GetInt = int (*)(void* object);
using GetColour = void (*)(void* context, int state, PanColour* colour);
using SizeLookup = int (*)(int size, int* width, int* height);
using SetSurface = void (*)(void* image, void* surface);
using Destroy = void (*)(void* data, void* closure);
using Connect = unsigned long (*)(void* instance, const char* signal, void* handler, void* data, Destroy destroy,
                                  int flags);

struct Toolkit {
    IsA isA = FindToolkitCall<IsA>("g_type_check_instance_is_a");
    GetType toggleButtonType = FindToolkitCall<GetType>("gtk_toggle_button_get_type");
    GetType imageType = FindToolkitCall<GetType>("gtk_image_get_type");
    ForAll forAll = FindToolkitCall<ForAll>("gtk_container_forall");
    GetChild childOf = FindToolkitCall<GetChild>("gtk_bin_get_child");
    GetPointer parentOf = FindToolkitCall<GetPointer>("gtk_widget_get_parent");
    GetPointer styleOf = FindToolkitCall<GetPointer>("gtk_widget_get_style_context");
    GetInt stateOf = FindToolkitCall<GetInt>("gtk_style_context_get_state");
    GetColour colourOf = FindToolkitCall<GetColour>("gtk_style_context_get_color");
    GetInt scaleOf = FindToolkitCall<GetInt>("gtk_widget_get_scale_factor");
    GetInt directionOf = FindToolkitCall<GetInt>("gtk_widget_get_direction");
    GetInt orientationOf = FindToolkitCall<GetInt>("gtk_orientable_get_orientation");
    GetInt storageOf = FindToolkitCall<GetInt>("gtk_image_get_storage_type");
    SizeLookup sizeOf = FindToolkitCall<SizeLookup>("gtk_icon_size_lookup");
    SetSurface setSurface = FindToolkitCall<SetSurface>("gtk_image_set_from_surface");
    Connect connect = FindToolkitCall<Connect>("g_signal_connect_data");
    using Unref = void (*)(void*);
    Unref freeSurface = FindToolkitCall<Unref>("cairo_surface_destroy");

    bool Complete() const {
        return isA && toggleButtonType && imageType && forAll && childOf && parentOf && styleOf && stateOf &&
               colourOf && scaleOf && directionOf && orientationOf && storageOf && sizeOf && setSurface &&
               connect && freeSurface;
    }
};

const Toolkit& Gtk() {
    static const Toolkit toolkit;
    return toolkit;
}

constexpr int kIconSizeButton = 4;      // GTK_ICON_SIZE_BUTTON, the size GTK gives the arrow
constexpr int kImageIconName = 5;       // GTK_IMAGE_ICON_NAME: the image still wants the icon theme
constexpr int kOrientationVertical = 1; // GTK_ORIENTATION_VERTICAL
constexpr int kDirectionRtl = 2;        // GTK_TEXT_DIR_RTL

// Gives the arrow's image a picture of the arrow in the image's present colour, at the size, scale
// and direction GTK would have looked the icon up for.
void DrawArrow(void* image) {
    const Toolkit& gtk = Gtk();
    void* toolbar = gtk.parentOf(image) ? gtk.parentOf(gtk.parentOf(image)) : nullptr;
    if (!toolbar) return;
    int width = 16, height = 16;
    gtk.sizeOf(kIconSizeButton, &width, &height);
    const int scale = gtk.scaleOf(image) > 0 ? gtk.scaleOf(image) : 1;
    void* style = gtk.styleOf(image);
    PanColour colour;
    gtk.colourOf(style, gtk.stateOf(style), &colour);
    const PanDirection direction = gtk.orientationOf(toolbar) != kOrientationVertical ? PanDirection::Down
                                   : gtk.directionOf(image) == kDirectionRtl       ? PanDirection::Left
                                                                                    : PanDirection::Right;
    void* surface = NewPanPicture(width < height ? width : height, scale, direction, colour);
    if (!surface) return;
    gtk.setSurface(image, surface);
    gtk.freeSurface(surface);
}

// The image's look changed (theme; state, such as an inactive window; scale): its arrow with it.
void Restyled(void* image, void*) { DrawArrow(image); }
void StateChanged(void* image, int, void*) { DrawArrow(image); }
void Rescaled(void* image, void*, void*) { DrawArrow(image); }

// GTK sets the theme's icon again when the toolbar turns between horizontal and vertical.
void IconSetAgain(void* image, void*, void*) {
    if (Gtk().storageOf(image) == kImageIconName) DrawArrow(image);
}

void FindArrowButton(void* child, void* found) {
    const Toolkit& gtk = Gtk();
    // The toolbar's items are tool items; the only toggle button among its own children is the arrow's.
    if (gtk.isA(child, gtk.toggleButtonType())) *static_cast<void**>(found) = child;
}

void DrawOverflowArrow(void* toolbar) {
    const Toolkit& gtk = Gtk();
    if (!toolbar || !gtk.Complete()) return;
    void* button = nullptr;
    // forall, unlike foreach, also visits the children the toolbar makes for itself.
    gtk.forAll(toolbar, &FindArrowButton, &button);
    void* image = button ? gtk.childOf(button) : nullptr;
    if (!image || !gtk.isA(image, gtk.imageType())) return;
    DrawArrow(image);
    gtk.connect(image, "style-updated", reinterpret_cast<void*>(&Restyled), nullptr, nullptr, 0);
    gtk.connect(image, "state-flags-changed", reinterpret_cast<void*>(&StateChanged), nullptr, nullptr, 0);
    gtk.connect(image, "notify::scale-factor", reinterpret_cast<void*>(&Rescaled), nullptr, nullptr, 0);
    gtk.connect(image, "notify::icon-name", reinterpret_cast<void*>(&IconSetAgain), nullptr, nullptr, 0);
}
#endif

}  // namespace

CKovraToolBar::CKovraToolBar(wxWindow* parent, wxWindowID id, long style, const wxString& name)
    : wxToolBar(parent, id, wxDefaultPosition, wxDefaultSize, style, name) {
#ifdef __WXGTK__
    DrawOverflowArrow(GTKGetToolbar());
#endif
}

}  // namespace controls

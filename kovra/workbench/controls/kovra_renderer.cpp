/*
 * Replaces the expander button of tree controls on GTK with a triangle in the colour and size that
 * GTK's own tree view style gives, and leaves other drawing to the default renderer.
 * UseKovraRenderer installs the renderer; each button then reads the shared style, has a picture
 * made and paints it on the DC's cairo context. The toolkit's functions are looked up by name, and
 * if one is not found the default button is drawn instead. On other platforms the code does
 * nothing.
 */
#include "kovra/workbench/controls/kovra_renderer.h"

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/renderer.h>
#include <wx/window.h>

#include "kovra/workbench/controls/pan_triangle.h"
#include "kovra/workbench/controls/toolkit_calls.h"

namespace controls {
namespace {

#ifdef __WXGTK__
using NewPointer = void* (*)();
using GetPointer = void* (*)(void* object);
using Unref = void (*)(void* object);
using SetState = void (*)(void* context, int state);
using AddClass = void (*)(void* context, const char* name);
using GetColour = void (*)(void* context, int state, PanColour* colour);
using GetStyle = void (*)(void* context, ...);
using GetScale = void (*)(void* surface, double* sx, double* sy);
using SetSource = void (*)(void* cr, void* surface, double x, double y);

// The members are filled by their initialisers when the object is built, so a lookup by name
// happens once for the static instance in DrawTreeItemButton. Several functions share the type
// Unref only because each takes one pointer and its result, if it has one, is ignored.
struct Toolkit {
    NewPointer newTreeView = FindToolkitCall<NewPointer>("gtk_tree_view_new");
    Unref keep = FindToolkitCall<Unref>("g_object_ref_sink");
    GetPointer styleOf = FindToolkitCall<GetPointer>("gtk_widget_get_style_context");
    Unref save = FindToolkitCall<Unref>("gtk_style_context_save");
    Unref restore = FindToolkitCall<Unref>("gtk_style_context_restore");
    SetState setState = FindToolkitCall<SetState>("gtk_style_context_set_state");
    AddClass addClass = FindToolkitCall<AddClass>("gtk_style_context_add_class");
    GetColour colourOf = FindToolkitCall<GetColour>("gtk_style_context_get_color");
    GetStyle getStyle = FindToolkitCall<GetStyle>("gtk_style_context_get_style");
    GetPointer targetOf = FindToolkitCall<GetPointer>("cairo_get_target");
    GetScale scaleOf = FindToolkitCall<GetScale>("cairo_surface_get_device_scale");
    Unref freeSurface = FindToolkitCall<Unref>("cairo_surface_destroy");
    SetSource setSource = FindToolkitCall<SetSource>("cairo_set_source_surface");
    Unref paint = FindToolkitCall<Unref>("cairo_paint");
    Unref saveCairo = FindToolkitCall<Unref>("cairo_save");
    Unref restoreCairo = FindToolkitCall<Unref>("cairo_restore");

    // A pointer added above must be added here too, or it could be called while null.
    bool Complete() const {
        return newTreeView && keep && styleOf && save && restore && setState && addClass && colourOf && getStyle &&
               targetOf && scaleOf && freeSurface && setSource && paint && saveCairo && restoreCairo;
    }
};

constexpr int kStatePrelight = 1 << 1;  // GTK_STATE_FLAG_PRELIGHT
constexpr int kStateChecked = 1 << 11;  // GTK_STATE_FLAG_CHECKED

// The style of a tree view, in which GTK draws its expanders; GTK keeps it up to date across
// theme changes itself.
void* TreeViewStyle(const Toolkit& gtk) {
    static void* const context = [&gtk] {
        void* tree = gtk.newTreeView();
        // A new widget has only a floating reference; sinking it makes the reference ours, and the
        // style context stays valid as long as the widget lives.
        gtk.keep(tree);  // for the program's life
        return gtk.styleOf(tree);
    }();
    return context;
}

class KovraRenderer : public wxDelegateRendererNative {
public:
    // Everything else is GTK's own drawing.
    KovraRenderer() : wxDelegateRendererNative(wxRendererNative::GetDefault()) {}

    void DrawTreeItemButton(wxWindow* win, wxDC& dc, const wxRect& rect, int flags) override {
        static const Toolkit gtk;
        wxGraphicsContext* graphics = dc.GetGraphicsContext();
        // A DC without a graphics context has no cairo context to paint on, and takes the default
        // drawing below.
        void* cr = graphics ? graphics->GetNativeContext() : nullptr;
        if (!cr || !gtk.Complete()) {
            wxDelegateRendererNative::DrawTreeItemButton(win, dc, rect, flags);
            return;
        }
        const bool expanded = (flags & wxCONTROL_EXPANDED) != 0;
        int state = expanded ? kStateChecked : 0;
        if (flags & wxCONTROL_CURRENT) state |= kStatePrelight;
        void* style = TreeViewStyle(gtk);
        // The style context is shared by all buttons, so the class and state set for this one are
        // undone by the restore. The colour and size must be read before that.
        gtk.save(style);
        gtk.addClass(style, "expander");
        gtk.setState(style, state);
        PanColour colour;
        gtk.colourOf(style, state, &colour);
        int size = 14;
        gtk.getStyle(style, "expander-size", &size, nullptr);
        gtk.restore(style);
        ++size;  // as GTK's tree view draws it
        // Centres the picture: a size of 15 in a rectangle 19 wide at x 10 starts at 12. In a
        // narrower rectangle the difference is negative and the picture sticks out on both sides.
        const int x = rect.x + (rect.width - size) / 2;
        const int y = rect.y + (rect.height - size) / 2;
        // An open item points down in either layout; only a closed one follows the reading
        // direction.
        const PanDirection direction = expanded ? PanDirection::Down
                                       : win && win->GetLayoutDirection() == wxLayout_RightToLeft ? PanDirection::Left
                                                                                                   : PanDirection::Right;
        double scale = 1, scaleY = 1;
        // The target still belongs to the cairo context and is not freed, unlike the picture made
        // below.
        gtk.scaleOf(gtk.targetOf(cr), &scale, &scaleY);
        void* picture = NewPanPicture(size, scale, direction, colour);
        if (!picture) return;
        gtk.saveCairo(cr);  // the DC's own source stays
        gtk.setSource(cr, picture, x, y);
        gtk.paint(cr);
        gtk.restoreCairo(cr);
        // Releases our reference, after the restore has dropped the one cairo held as its source.
        gtk.freeSurface(picture);
    }
};
#endif

}  // namespace

void UseKovraRenderer() {
#ifdef __WXGTK__
    // The static's initialiser runs once, so later calls install nothing more.
    static const bool used = [] {
        // wx sets up its renderer on the first Get, dropping whatever was Set before it.
        wxRendererNative::Get();
        // Set hands back the renderer it replaces, which is then ours to delete; null is fine for
        // delete.
        delete wxRendererNative::Set(new KovraRenderer);
        return true;
    }();
    (void)used;
#endif
}

}  // namespace controls

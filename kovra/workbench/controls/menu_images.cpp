#include "kovra/workbench/controls/menu_images.h"

#include <dlfcn.h>

#include <wx/menuitem.h>

namespace controls {
namespace {

// The GTK calls, found in the toolkit the program already runs on, so that building needs no
// GTK headers of its own.
using GetType = unsigned long (*)();
using IsA = int (*)(void* instance, unsigned long type);
using SetAlwaysShow = void (*)(void* item, int always);

template <typename F>
F Find(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

}  // namespace

void AlwaysShowMenuImage(wxMenuItem& item) {
#ifdef __WXGTK__
    static const auto imageItemType = Find<GetType>("gtk_image_menu_item_get_type");
    static const auto isA = Find<IsA>("g_type_check_instance_is_a");
    static const auto alwaysShow = Find<SetAlwaysShow>("gtk_image_menu_item_set_always_show_image");
    void* widget = item.GetMenuItem();
    if (!widget || !imageItemType || !isA || !alwaysShow) return;
    if (isA(widget, imageItemType())) alwaysShow(widget, 1);
#else
    (void)item;
#endif
}

}  // namespace controls

/*
 * Has GTK show the image of one menu entry, through functions looked up by name; without GTK it
 * does nothing.
 */
#include "kovra/workbench/controls/menu_images.h"

#include <wx/menuitem.h>

#include "kovra/workbench/controls/toolkit_calls.h"

namespace controls {
namespace {

using GetType = unsigned long (*)();
using IsA = int (*)(void* instance, unsigned long type);
using SetAlwaysShow = void (*)(void* item, int always);

}  // namespace

void AlwaysShowMenuImage(wxMenuItem& item) {
#ifdef __WXGTK__
    static const auto imageItemType = FindToolkitCall<GetType>("gtk_image_menu_item_get_type");
    static const auto isA = FindToolkitCall<IsA>("g_type_check_instance_is_a");
    static const auto alwaysShow = FindToolkitCall<SetAlwaysShow>("gtk_image_menu_item_set_always_show_image");
    void* widget = item.GetMenuItem();
    if (!widget || !imageItemType || !isA || !alwaysShow) return;
    // The type is checked first because the setter accepts image entries only; any other kind of
    // entry is left as it is.
    if (isA(widget, imageItemType())) alwaysShow(widget, 1);
#else
    (void)item;
#endif
}

}  // namespace controls

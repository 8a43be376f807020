#include "tests/gui_support/tool_point.h"

#include <dlfcn.h>

#include <wx/toolbar.h>

namespace guitest {
namespace {

template <typename F>
F ToolkitCall(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

}  // namespace

std::optional<wxPoint> ToolPoint(wxToolBar& toolbar, int toolId) {
#ifdef __WXGTK__
    using GetType = unsigned long (*)();
    using IsA = int (*)(void* instance, unsigned long type);
    using GetChild = void* (*)(void* bin);
    using NthItem = void* (*)(void* toolbar, int n);
    using Extent = int (*)(void* widget);
    using Translate = int (*)(void* from, void* to, int x, int y, int* toX, int* toY);
    static const auto isA = ToolkitCall<IsA>("g_type_check_instance_is_a");
    static const auto toolbarType = ToolkitCall<GetType>("gtk_toolbar_get_type");
    static const auto binType = ToolkitCall<GetType>("gtk_bin_get_type");
    static const auto childOf = ToolkitCall<GetChild>("gtk_bin_get_child");
    static const auto nthItem = ToolkitCall<NthItem>("gtk_toolbar_get_nth_item");
    static const auto width = ToolkitCall<Extent>("gtk_widget_get_allocated_width");
    static const auto height = ToolkitCall<Extent>("gtk_widget_get_allocated_height");
    static const auto translate = ToolkitCall<Translate>("gtk_widget_translate_coordinates");
    if (!isA || !toolbarType || !binType || !childOf || !nthItem || !width || !height || !translate) return std::nullopt;
    void* handle = toolbar.GetHandle();
    void* bar = handle;
    // wx may hold the toolbar in a box of its own.
    if (bar && !isA(bar, toolbarType()) && isA(bar, binType())) bar = childOf(bar);
    const int place = toolbar.GetToolPos(toolId);
    if (!bar || !isA(bar, toolbarType()) || place == wxNOT_FOUND || !toolbar.IsShownOnScreen()) return std::nullopt;
    // The toolbar's items are its tools in their order, separators included.
    void* item = nthItem(bar, place);
    int x = 0, y = 0;
    if (!item || !translate(item, handle, width(item) / 2, height(item) / 2, &x, &y)) return std::nullopt;
    return toolbar.GetScreenPosition() + wxPoint(x, y);
#else
    (void)toolbar;
    (void)toolId;
    return std::nullopt;
#endif
}

}  // namespace guitest

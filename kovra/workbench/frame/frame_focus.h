// What holds the keyboard focus, as the Edit commands see it: a text field (any text entry,
// the source editor included, or a property grid's row editor that the grid's keys go on into
// after Return), the docking bar around the focus window, or neither.
#pragma once

class wxTextEntryBase;
class wxWindow;

namespace controls {
class CCheckedPropertyGrid;
}

namespace workbench {

class BarPane;

struct FocusedWindows {
    wxWindow* focus = nullptr;          // the focus window; null when no window of ours has it
    wxTextEntryBase* field = nullptr;   // the focus window as a text field, when it is one, or
                                        // the row editor beside the keys of the focused grid
    controls::CCheckedPropertyGrid* grid = nullptr;  // that grid, when the field is its row's editor
    BarPane* pane = nullptr;            // the bar pane that holds the focus window
};

FocusedWindows FindFocused();

}  // namespace workbench

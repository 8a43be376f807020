// What holds the keyboard focus, as the Edit commands see it: a text field (any text entry,
// the source editor included), the docking bar around the focus window, or neither.
#pragma once

class wxTextEntryBase;
class wxWindow;

namespace workbench {

class BarPane;

struct FocusedWindows {
    wxWindow* focus = nullptr;          // the focus window; null when no window of ours has it
    wxTextEntryBase* field = nullptr;   // the focus window as a text field, when it is one
    BarPane* pane = nullptr;            // the bar pane that holds the focus window
};

FocusedWindows FindFocused();

}  // namespace workbench

// The "Keyboard Map" dialog: every command of the main window with its menu, description and
// keys, narrowed by a category and a text, copied to the clipboard or printed.
#pragma once

#include <wx/dialog.h>

#include "kovra/workbench/frame/keyboard_map.h"

class wxChoice;
class wxListCtrl;
class wxTextCtrl;

namespace workbench {

class CMainFrame;

// The map of the frame's menus, the tab menu and the keys beside them.
KeyboardMap GatherKeyboardMap(CMainFrame& frame);

class KeyboardMapDialog : public wxDialog {
public:
    KeyboardMapDialog(wxWindow* parent, KeyboardMap map);

    // The rows the list shows.
    const std::vector<KeyboardMapRow>& Shown() const { return shown_; }
    wxChoice* CategoryChoice() const { return category_; }
    wxTextCtrl* FindField() const { return find_; }
    wxListCtrl* List() const { return list_; }

private:
    void Refill();
    void Copy();
    void Print();

    KeyboardMap map_;
    std::vector<KeyboardMapRow> shown_;
    wxChoice* category_ = nullptr;
    wxTextCtrl* find_ = nullptr;
    wxListCtrl* list_ = nullptr;
};

}  // namespace workbench

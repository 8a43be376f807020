// The "Windows" dialog: the open editors, several of which can be saved or closed at once, or
// one activated.
#pragma once

#include <vector>

#include <wx/dialog.h>

class wxButton;
class wxListCtrl;

namespace workbench {

class CMainFrame;

class WindowsDialog : public wxDialog {
public:
    explicit WindowsDialog(CMainFrame& frame);

    wxListCtrl* List() const { return list_; }
    // The list's rows again, from the editors there are now: the chosen pages selected (those
    // still open; the active one when none is).
    void Refill(const std::vector<wxWindow*>& chosen = {});
    // What the buttons do, on the selected rows.
    void ActivateSelected();
    void SaveSelected();
    void CloseSelected();

private:
    std::vector<wxWindow*> Selected() const;
    void UpdateButtons();

    CMainFrame& frame_;
    wxListCtrl* list_ = nullptr;
    wxButton* activate_ = nullptr;
    wxButton* save_ = nullptr;
    wxButton* close_ = nullptr;
    std::vector<wxWindow*> pages_;  // the row's page, valid until the next Refill
};

}  // namespace workbench

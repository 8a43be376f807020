// The "&Form" and "Function&List" drop-down buttons of the editor toolbar. Each builds its menu
// when it opens: the forms of the open project (choosing one shows it in the form designer)
// and the functions of the active editor, sorted (choosing one moves the caret there).
#pragma once

#include <wx/panel.h>

#include <memory>
#include <vector>

class wxButton;
class wxMenu;

namespace workbench {
class SourceDocuments;
}

namespace designers {

class EditorDropDowns : public wxPanel {
public:
    EditorDropDowns(wxWindow* parent, workbench::SourceDocuments& documents);

    // The menus as they would open now; null when none opens (no project, no active editor).
    std::unique_ptr<wxMenu> CreateFormsMenu();
    std::unique_ptr<wxMenu> CreateFunctionListMenu();
    // Carries out a menu command (2200 + form index, 2500 + function index); false for others.
    bool RunCommand(int command);
    // The line of each entry of the last function-list menu built.
    const std::vector<int>& FunctionLines() const { return lines_; }

private:
    void PopUp(wxButton* button, std::unique_ptr<wxMenu> menu);

    workbench::SourceDocuments& documents_;
    wxButton* forms_ = nullptr;
    wxButton* functions_ = nullptr;
    std::vector<int> lines_;
};

// The two buttons in a small window for the frame's editor toolbar (wxAuiToolBar::AddControl).
EditorDropDowns* CreateEditorDropDowns(wxWindow* parent, workbench::SourceDocuments& documents);

}  // namespace designers

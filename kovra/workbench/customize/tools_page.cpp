// The Tools page: the user-defined tools in their menu order, each with its menu text, command,
// arguments and initial folder; the macros go in from a menu beside their fields.
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "kovra/project/profile.h"
#include "kovra/workbench/customize/customize_pages.h"
#include "kovra/workbench/customize/page_button.h"
#include "kovra/workbench/frame/main_frame.h"
#include "kovra/workbench/frame/tool_arguments.h"
#include "kovra/workbench/frame/user_tools.h"

namespace workbench {
namespace {

// Edits a working list of tools loaded from the profile when the page is built. A row's position
// in list_ is also its index in tools_, so the rows are rebuilt after an entry is added, removed
// or moved. A change goes into tools_ first, then Keep saves it and refreshes the frame's menu.
// The frame is held by reference and must outlive the page.
class ToolsPage : public wxPanel {
public:
    ToolsPage(wxWindow* parent, CMainFrame& frame)
        : wxPanel(parent, wxID_ANY), frame_(frame), tools_(UserToolList::Load(GetProfile())) {
        SetName("toolsPage");
        list_ = new wxListBox(this, wxID_ANY);
        list_->SetName("toolList");
        auto* add = PageButton(this, "&New", "newTool", [this] { AddTool(); });
        auto* remove = PageButton(this, "&Delete", "deleteTool", [this] { RemoveTool(); });
        auto* up = PageButton(this, "Move &Up", "moveToolUp", [this] { Move(-1); });
        auto* down = PageButton(this, "Move &Down", "moveToolDown", [this] { Move(+1); });
        add_ = add;

        auto* buttons = new wxBoxSizer(wxVERTICAL);
        for (wxButton* button : {add, remove, up, down}) buttons->Add(button, 0, wxEXPAND | wxBOTTOM, 4);
        auto* top = new wxBoxSizer(wxHORIZONTAL);
        top->Add(list_, 1, wxEXPAND | wxRIGHT, 8);
        top->Add(buttons, 0);

        auto* grid = new wxFlexGridSizer(3, wxSize(6, 6));
        // Column 1 holds the text fields, so they take the extra width while labels and buttons
        // keep theirs.
        grid->AddGrowableCol(1);
        text_ = Field(grid, "Menu &text:", "toolMenuText", nullptr);
        command_ = Field(grid, "&Command:", "toolCommand", PageButton(this, "...", "browseCommand", [this] { Browse(); }));
        // The member's address is passed because arguments_ is still null here: the button is made
        // before Field returns the control. The pointer is read when the button is clicked.
        arguments_ = Field(grid, "&Arguments:", "toolArguments", MacroButton("argumentMacros", &arguments_));
        folder_ = Field(grid, "&Initial folder:", "toolFolder", MacroButton("folderMacros", &folder_));

        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(top, 1, wxEXPAND | wxALL, 8);
        sizer->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
        SetSizer(sizer);

        list_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ShowSelected(); });
        for (wxTextCtrl* field : {text_, command_, arguments_, folder_})
            field->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { FieldChanged(); });
        // Comes last because it reaches list_, add_ and all four fields.
        FillList(0);
    }

private:
    wxButton* MacroButton(const char* name, wxTextCtrl** field) {
        return PageButton(this, ">", name, [this, field] { ChooseMacro(*field); });
    }
    // Adds one grid row of three cells: label, text field and extra. A null extra still gets an
    // empty spacer, else the next row's label would land in this row's third column.
    wxTextCtrl* Field(wxFlexGridSizer* grid, const char* label, const char* name, wxWindow* extra) {
        grid->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
        auto* field = new wxTextCtrl(this, wxID_ANY);
        field->SetName(name);
        grid->Add(field, 1, wxEXPAND);
        if (extra)
            grid->Add(extra, 0);
        else
            grid->AddSpacer(0);
        return field;
    }

    // Rebuilds the rows from tools_ and selects the nearest valid one. Deleting row 2 of three
    // tools leaves two, so clamp(2, 0, 1) selects row 1. An empty list gets no selection, which
    // also keeps clamp from an upper bound of -1.
    void FillList(int select) {
        list_->Clear();
        for (const UserTool& tool : tools_.Tools()) list_->Append(wxString::FromUTF8(tool.menuText));
        if (!tools_.Empty()) list_->SetSelection(std::clamp(select, 0, static_cast<int>(tools_.Size()) - 1));
        add_->Enable(tools_.Size() < UserToolList::kMaxTools);
        // A selection made in code sends no wxEVT_LISTBOX, so the fields are updated by hand.
        ShowSelected();
    }

    // With nothing selected, an empty tool blanks the fields and they are disabled.
    void ShowSelected() {
        const int selected = list_->GetSelection();
        const bool any = selected != wxNOT_FOUND;
        const UserTool tool = any ? tools_.At(static_cast<std::size_t>(selected)) : UserTool{};
        // FieldChanged returns at once while this is set, so a half-filled set of fields cannot be
        // written back over the tool.
        showing_ = true;
        text_->ChangeValue(wxString::FromUTF8(tool.menuText));
        command_->ChangeValue(wxString::FromUTF8(tool.command));
        arguments_->ChangeValue(wxString::FromUTF8(tool.arguments));
        folder_->ChangeValue(wxString::FromUTF8(tool.initialFolder));
        showing_ = false;
        for (wxTextCtrl* field : {text_, command_, arguments_, folder_}) field->Enable(any);
    }

    // Rebuilds the whole tool from the four fields, so it need not know which one changed. The
    // values in the braces must follow the member order of UserTool.
    void FieldChanged() {
        const int selected = list_->GetSelection();
        if (showing_ || selected == wxNOT_FOUND) return;
        tools_.Replace(static_cast<std::size_t>(selected),
                       {text_->GetValue().utf8_string(), command_->GetValue().utf8_string(),
                        arguments_->GetValue().utf8_string(), folder_->GetValue().utf8_string()});
        list_->SetString(static_cast<unsigned>(selected), text_->GetValue());
        Keep();
    }

    // The last row is selected and its placeholder text marked, so that typing replaces it. A
    // refused Add changes nothing.
    void AddTool() {
        if (!tools_.Add({"New Tool", "", "", ""})) return;
        Keep();
        FillList(static_cast<int>(tools_.Size()) - 1);
        text_->SetFocus();
        text_->SelectAll();
    }

    void RemoveTool() {
        const int selected = list_->GetSelection();
        if (selected == wxNOT_FOUND || !tools_.Remove(static_cast<std::size_t>(selected))) return;
        Keep();
        // The same index now stands for the tool after the deleted one, or is clamped to the last
        // row.
        FillList(selected);
    }

    // The step is -1 or +1, and the selection follows the tool: moving row 3 up selects row 2. A
    // refused move saves nothing.
    void Move(int step) {
        const int selected = list_->GetSelection();
        if (selected == wxNOT_FOUND) return;
        const auto index = static_cast<std::size_t>(selected);
        if (!(step < 0 ? tools_.MoveUp(index) : tools_.MoveDown(index))) return;
        Keep();
        FillList(selected + step);
    }

    void Browse() {
        wxFileDialog dialog(this, "Choose the tool's program", wxEmptyString, wxEmptyString, "All Files|*",
                            wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        // SetValue sends a text event, unlike ChangeValue, and that event stores the chosen path
        // through FieldChanged.
        if (dialog.ShowModal() == wxID_OK) command_->SetValue(dialog.GetPath());
    }

    void ChooseMacro(wxTextCtrl* field) {
        wxMenu menu;
        const auto& macros = ToolMacros();
        for (std::size_t i = 0; i < macros.size(); ++i)
            menu.Append(static_cast<int>(i) + 1, wxString::FromUTF8(std::string(macros[i].name) + "  " + macros[i].description));
        // Menu ids are the macro index plus one, so macro 0 has id 1. A dismissed menu gives
        // wxID_NONE, which is negative and fails the range check.
        const int chosen = GetPopupMenuSelectionFromUser(menu);
        if (chosen < 1 || chosen > static_cast<int>(macros.size())) return;
        // Goes in at the insertion point and keeps the text around it; the text event then saves
        // the tool.
        field->WriteText(macros[static_cast<std::size_t>(chosen - 1)].name);
    }

    // Each change is kept at once, and the Tools menu follows it.
    void Keep() {
        tools_.Save(GetProfile());
        frame_.RefreshToolsMenu();
    }

    CMainFrame& frame_;
    UserToolList tools_;
    wxListBox* list_ = nullptr;
    wxButton* add_ = nullptr;
    wxTextCtrl* text_ = nullptr;
    wxTextCtrl* command_ = nullptr;
    wxTextCtrl* arguments_ = nullptr;
    wxTextCtrl* folder_ = nullptr;
    bool showing_ = false;
};

}  // namespace

wxWindow* MakeToolsPage(wxWindow* parent, CMainFrame& frame) { return new ToolsPage(parent, frame); }

}  // namespace workbench

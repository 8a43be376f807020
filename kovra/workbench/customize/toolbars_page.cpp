// The Toolbars page: the Standard toolbar and the developer's own, shown or hidden by their
// check marks; new, renamed and deleted toolbars; the selected toolbar's buttons; the Standard
// toolbar's arrangement and reset.
#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>
#include <wx/toolbar.h>

#include "kovra/project/profile.h"
#include "kovra/project/studio_ui.h"
#include "kovra/workbench/controls/keys_from_grey.h"
#include "kovra/workbench/customize/customize_pages.h"
#include "kovra/workbench/customize/page_button.h"
#include "kovra/workbench/frame/command_catalog.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/main_frame.h"
#include "kovra/workbench/frame/user_toolbar_host.h"
#include "kovra/workbench/frame/user_toolbars.h"

namespace workbench {
namespace {

// The page keeps no toolbar list between actions. Each change loads one from the profile, alters
// it and passes it to Keep, then refills the controls from the stored state, so that rows and
// stored indexes agree again before the next action.
class ToolbarsPage : public wxPanel {
public:
    ToolbarsPage(wxWindow* parent, CMainFrame& frame) : wxPanel(parent, wxID_ANY), frame_(frame) {
        SetName("toolbarsPage");
        list_ = new wxCheckListBox(this, wxID_ANY);
        list_->SetName("toolbarList");
        buttonsList_ = new wxListBox(this, wxID_ANY);
        buttonsList_->SetName("toolbarButtons");
        newButton_ = PageButton(this, "&New...", "newToolbar", [this] { NewToolbar(); });
        rename_ = PageButton(this, "&Rename...", "renameToolbar", [this] { RenameToolbar(); });
        delete_ = PageButton(this, "&Delete", "deleteToolbar", [this] { DeleteToolbar(); });
        reset_ = PageButton(this, "R&eset", "resetToolbar", [this] { ResetToolbar(); });
        arrange_ = PageButton(this, "&Arrange...", "arrangeToolbar", [this] { ArrangeStandardToolbar(frame_, this); });
        removeButton_ = PageButton(this, "Remove &Button", "removeButton", [this] { RemoveButton(); });

        auto* side = new wxBoxSizer(wxVERTICAL);
        for (wxButton* button : {newButton_, rename_, delete_, reset_, arrange_})
            side->Add(button, 0, wxEXPAND | wxBOTTOM, 4);
        auto* top = new wxBoxSizer(wxHORIZONTAL);
        top->Add(list_, 1, wxEXPAND | wxRIGHT, 8);
        top->Add(side, 0);
        auto* lower = new wxBoxSizer(wxHORIZONTAL);
        lower->Add(buttonsList_, 1, wxEXPAND | wxRIGHT, 8);
        lower->Add(removeButton_, 0);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(new wxStaticText(this, wxID_ANY, "&Toolbars (a check mark shows one):"), 0, wxALL, 8);
        sizer->Add(top, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
        sizer->Add(new wxStaticText(this, wxID_ANY, "Buttons of the selected toolbar:"), 0, wxALL, 8);
        sizer->Add(lower, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
        SetSizer(sizer);

        // Selecting a row and toggling its check mark are separate events: the first changes what
        // the buttons act on, the second shows or hides the toolbar.
        list_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ShowSelected(); });
        list_->Bind(wxEVT_CHECKLISTBOX, [this](wxCommandEvent& event) { Checked(event.GetInt()); });
        Fill(0);
    }

private:
    // Row 0 is the Standard toolbar; row n the developer's toolbar n - 1.
    void Fill(int select) {
        const UserToolbarList toolbars = UserToolbarList::Load(GetProfile());
        list_->Clear();
        list_->Append("Standard");
        list_->Check(0, frame_.IsStandardToolbarShown());
        for (std::size_t i = 0; i < toolbars.Size(); ++i) {
            list_->Append(wxString::FromUTF8(toolbars.At(i).name));
            // The index of the stored list is used for the frame's toolbars too, so a changed list
            // must be applied before the page is filled; callers run Keep first.
            list_->Check(static_cast<unsigned>(i + 1), frame_.UserToolbars().IsShown(i));
        }
        // The Standard row is always present, so the upper bound is never below 0. SetSelection
        // sends no event, which is why ShowSelected is called by hand below.
        list_->SetSelection(std::clamp(select, 0, static_cast<int>(list_->GetCount()) - 1));
        // At the limit New goes grey, and deleting a toolbar enables it again through this same
        // refill.
        newButton_->Enable(toolbars.Size() < UserToolbarList::kMaxToolbars);
        ShowSelected();
    }

    void ShowSelected() {
        // The focused window is noted before the buttons below can go grey, so that
        // PassKeysFromGrey is told which one had the keys.
        const wxWindow* keys = FindFocus();
        const int row = list_->GetSelection();
        const bool standard = row == 0;
        // With no selection the row is -1, which is neither the Standard toolbar nor one of the
        // developer's, so these four buttons all go grey.
        rename_->Enable(row > 0);
        delete_->Enable(row > 0);
        reset_->Enable(standard);
        arrange_->Enable(standard);
        buttonsList_->Clear();
        if (row > 0) {
            const UserToolbarList toolbars = UserToolbarList::Load(GetProfile());
            const auto catalog = CommandCatalog(frame_);
            // One row is added for each command, in stored order, because RemoveButton uses the
            // row as the index of the button to remove.
            for (int command : toolbars.At(static_cast<std::size_t>(row - 1)).commands)
                buttonsList_->Append(wxString::FromUTF8(CommandName(catalog, command)));
        }
        // Enabled as soon as the toolbar has buttons, even with none selected; RemoveButton checks
        // the selection itself.
        removeButton_->Enable(row > 0 && buttonsList_->GetCount() > 0);
        // Delete on the last toolbar, Remove Button on the last button.
        controls::PassKeysFromGrey(keys, *list_);
    }

    void Checked(int row) {
        // The list already holds the new state of the mark when the event arrives, so it is read
        // and passed on, not inverted.
        const bool show = list_->IsChecked(static_cast<unsigned>(row));
        if (row == 0) {
            frame_.ShowStandardToolbar(show);
        } else {
            frame_.UserToolbars().Show(static_cast<std::size_t>(row - 1), show);
        }
    }

    // No value means the question was cancelled. An empty text confirmed with OK is a value, and
    // is left to NameProblem to judge.
    std::optional<std::string> AskName(const wxString& title, const std::string& current) {
        wxTextEntryDialog dialog(this, "Toolbar name:", title, wxString::FromUTF8(current));
        if (dialog.ShowModal() != wxID_OK) return std::nullopt;
        return dialog.GetValue().utf8_string();
    }

    void NewToolbar() {
        UserToolbarList toolbars = UserToolbarList::Load(GetProfile());
        const auto name = AskName("New Toolbar", toolbars.FreshName());
        if (!name) return;
        // An empty text means there is no problem. Otherwise the reason is shown and the action
        // ends with nothing saved, so the developer has to start it again.
        if (const std::string problem = toolbars.NameProblem(*name); !problem.empty()) {
            frame_.Prompts().Show(problem, studio::MessageKind::Error);
            return;
        }
        const auto added = toolbars.Add(*name);
        if (!added) return;
        Keep(toolbars);
        // Add gives the index in the list, and the Standard row shifts it by one: index 2 is
        // selected as row 3.
        Fill(static_cast<int>(*added) + 1);
    }

    void RenameToolbar() {
        const int row = list_->GetSelection();
        // Turns away both no selection (-1) and the Standard row (0) before the row becomes an
        // index.
        if (row < 1) return;
        const auto index = static_cast<std::size_t>(row - 1);
        UserToolbarList toolbars = UserToolbarList::Load(GetProfile());
        const auto name = AskName("Rename Toolbar", toolbars.At(index).name);
        if (!name) return;
        // The index tells the check which toolbar is being renamed; a new toolbar has none to
        // give.
        if (const std::string problem = toolbars.NameProblem(*name, index); !problem.empty()) {
            frame_.Prompts().Show(problem, studio::MessageKind::Error);
            return;
        }
        toolbars.Rename(index, *name);
        Keep(toolbars);
        Fill(row);
    }

    void DeleteToolbar() {
        const int row = list_->GetSelection();
        if (row < 1) return;
        UserToolbarList toolbars = UserToolbarList::Load(GetProfile());
        // The toolbar and the buttons put on it go for good: the developer says so first, and a
        // Return on the question keeps them.
        const std::string question =
            "Are you sure you want to delete the \"" + toolbars.At(static_cast<std::size_t>(row - 1)).name + "\" toolbar?";
        if (frame_.Prompts().Ask(question, studio::Buttons::YesNoDefaultNo) != studio::kAnswerYes) return;
        toolbars.Remove(static_cast<std::size_t>(row - 1));
        Keep(toolbars);
        // The selection moves to the row above: deleting row 3 selects row 2, and deleting row 1
        // selects the Standard toolbar, where Delete goes grey.
        Fill(row - 1);
        // Delete was pressed, so it had the keys before the question took them; the toolkit gives
        // them back to it, grey now. (Where the toolkit says the keys were is no guide: in a
        // dialog opened from a popup menu it names the main window.)
        controls::PassKeysFromGrey(delete_, *list_);
    }

    void ResetToolbar() {
        // The buttons the developer chose and ordered go back to the first ones: asked first, and
        // a Return on the question keeps them.
        if (frame_.Prompts().Ask("Are you sure you want to reset the changes made to the Standard toolbar?",
                                 studio::Buttons::YesNoDefaultNo) != studio::kAnswerYes)
            return;
        // Nothing on the page needs refilling, since the button list stays empty for the Standard
        // row.
        ResetStandardToolbar(frame_);
    }

    void RemoveButton() {
        const int row = list_->GetSelection();
        const int button = buttonsList_->GetSelection();
        if (row < 1 || button == wxNOT_FOUND) return;
        UserToolbarList toolbars = UserToolbarList::Load(GetProfile());
        toolbars.RemoveButton(static_cast<std::size_t>(row - 1), static_cast<std::size_t>(button));
        Keep(toolbars);
        // The refilled list has no selection, so another press removes nothing until a button is
        // chosen again.
        ShowSelected();
        controls::PassKeysFromGrey(removeButton_, *list_);
    }

    // Saved before the frame applies it, since that call is handed no list. Refilling the page is
    // left to the caller, which knows the row to select.
    void Keep(const UserToolbarList& toolbars) {
        toolbars.Save(GetProfile());
        frame_.ApplyUserToolbars();
    }

    // The frame is held by reference and must outlive the page.
    CMainFrame& frame_;
    wxCheckListBox* list_ = nullptr;
    wxListBox* buttonsList_ = nullptr;
    wxButton* newButton_ = nullptr;
    wxButton* rename_ = nullptr;
    wxButton* delete_ = nullptr;
    wxButton* reset_ = nullptr;
    wxButton* arrange_ = nullptr;
    wxButton* removeButton_ = nullptr;
};

}  // namespace

wxWindow* MakeToolbarsPage(wxWindow* parent, CMainFrame& frame) { return new ToolbarsPage(parent, frame); }

}  // namespace workbench

// The Commands page: the frame's commands by menu; the chosen command goes onto one of the
// developer's toolbars with a button, or is dragged with the mouse onto the toolbar itself.
#include <cstdlib>

#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>

#include "kovra/project/profile.h"
#include "kovra/workbench/customize/customize_pages.h"
#include "kovra/workbench/frame/command_catalog.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/main_frame.h"
#include "kovra/workbench/frame/user_toolbar_host.h"
#include "kovra/workbench/frame/user_toolbars.h"

namespace workbench {
namespace {

// The space around the page's lists and message.
constexpr int kMargin = 8;

// Row numbers are the page's state: the category row indexes catalog_, the command row indexes
// that category's commands, and the toolbar row indexes the stored toolbar list. The lists must
// therefore stay in the order of their sources. The button and a drop on one of the developer's
// toolbars both end in AddToToolbar.
class CommandsPage : public wxPanel {
public:
    CommandsPage(wxWindow* parent, CMainFrame& frame) : wxPanel(parent, wxID_ANY), frame_(frame) {
        SetName("commandsPage");
        // The editor's own commands act on the focused editor only: they cannot go on a toolbar.
        catalog_ = CommandCatalog(frame);
        // Relies on the editor's category being the last one; a category placed after it would be
        // removed in its stead. The catalog must not be empty here.
        catalog_.pop_back();
        categories_ = new wxListBox(this, wxID_ANY);
        categories_->SetName("categories");
        commands_ = new wxListBox(this, wxID_ANY);
        commands_->SetName("commands");
        toolbars_ = new wxChoice(this, wxID_ANY);
        toolbars_->SetName("targetToolbar");
        add_ = new wxButton(this, wxID_ANY, "&Add to Toolbar");
        add_->SetName("addToToolbar");
        hint_ = new wxStaticText(this, wxID_ANY, wxEmptyString);
        hint_->SetName("commandsHint");

        auto* lists = new wxFlexGridSizer(2, 2, wxSize(8, 4));
        lists->AddGrowableCol(1);
        lists->AddGrowableRow(1);
        lists->Add(new wxStaticText(this, wxID_ANY, "Categor&ies:"));
        lists->Add(new wxStaticText(this, wxID_ANY, "Co&mmands:"));
        lists->Add(categories_, 1, wxEXPAND);
        lists->Add(commands_, 1, wxEXPAND);
        auto* target = new wxBoxSizer(wxHORIZONTAL);
        target->Add(new wxStaticText(this, wxID_ANY, "T&oolbar:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
        target->Add(toolbars_, 1, wxRIGHT, 8);
        target->Add(add_, 0);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(lists, 1, wxEXPAND | wxALL, kMargin);
        sizer->Add(target, 0, wxEXPAND | wxLEFT | wxRIGHT, kMargin);
        sizer->Add(hint_, 0, wxALL, kMargin);
        SetSizer(sizer);

        for (const CommandCategory& category : catalog_) categories_->Append(wxString::FromUTF8(category.name));
        categories_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ShowCategory(); });
        commands_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { UpdateButton(); });
        add_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AddToToolbar(toolbars_->GetSelection()); });
        // The three drag handlers skip their events, so the list still selects rows as usual.
        commands_->Bind(wxEVT_LEFT_DOWN, &CommandsPage::OnPress, this);
        commands_->Bind(wxEVT_MOTION, &CommandsPage::OnDrag, this);
        commands_->Bind(wxEVT_LEFT_UP, &CommandsPage::OnRelease, this);
        // The page holds the mouse while a command is dragged (the list's own window is the
        // toolkit's and keeps the mouse to itself).
        Bind(wxEVT_LEFT_UP, &CommandsPage::OnRelease, this);
        // wx requires a window that captures the mouse to handle losing it. The drag then ends
        // without a drop.
        Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { EndDrag(); });
        Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
            event.Skip();
            WrapHint();
        });
        // The toolbars may have changed on the Toolbars page meanwhile.
        parent->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
            // This is bound on the notebook, so it runs on each page change, not only when this
            // page comes up. Skip lets other handlers see the event.
            event.Skip();
            FillToolbars();
        });
        if (!catalog_.empty()) categories_->SetSelection(0);
        ShowCategory();
        FillToolbars();
    }

private:
    void ShowCategory() {
        commands_->Clear();
        const int category = categories_->GetSelection();
        if (category != wxNOT_FOUND)
            for (const CatalogEntry& entry : catalog_[static_cast<std::size_t>(category)].commands)
                commands_->Append(wxString::FromUTF8(entry.text));
        // Clearing the list dropped its selection, so the button goes grey until a command is
        // chosen.
        UpdateButton();
    }

    void FillToolbars() {
        // Read before Clear, which forgets the selection.
        const int selected = toolbars_->GetSelection();
        toolbars_->Clear();
        const UserToolbarList list = UserToolbarList::Load(GetProfile());
        for (const UserToolbar& toolbar : list.Toolbars()) toolbars_->Append(wxString::FromUTF8(toolbar.name));
        // The choice is kept by position, not by name, and clamped to the new last row: with row 3
        // chosen and two toolbars left, min(3, 1) selects row 1.
        if (!list.Toolbars().empty())
            toolbars_->SetSelection(selected == wxNOT_FOUND ? 0 : std::min<int>(selected, list.Size() - 1));
        ShowHint(list.Toolbars().empty() ? "Make a toolbar of your own on the Toolbars page first." : "");
        UpdateButton();
    }

    // The message under the lists, wrapped to the page's width so that a long one shows whole.
    void ShowHint(const wxString& text) {
        hintText_ = text;
        WrapHint();
    }

    // Wrap puts line breaks into the label itself, so each pass starts again from the unbroken
    // hintText_; otherwise breaks made for a narrow page would remain after it is widened. A page
    // without a size yet gives 0 - 16 = -16, and wrapping is left out.
    void WrapHint() {
        hint_->SetLabel(hintText_);
        if (const int width = GetClientSize().x - 2 * kMargin; width > 0) hint_->Wrap(width);
        Layout();
    }

    void UpdateButton() {
        add_->Enable(commands_->GetSelection() != wxNOT_FOUND && toolbars_->GetSelection() != wxNOT_FOUND);
    }

    // The command of the selected row onto the developer's toolbar of that index.
    void AddToToolbar(int toolbar) {
        const int category = categories_->GetSelection();
        const int command = commands_->GetSelection();
        // Checked before the casts below: wxNOT_FOUND is -1 and would become a huge index as
        // std::size_t.
        if (category == wxNOT_FOUND || command == wxNOT_FOUND || toolbar == wxNOT_FOUND) return;
        const CatalogEntry& entry = catalog_[static_cast<std::size_t>(category)].commands[static_cast<std::size_t>(command)];
        // Loaded afresh because the list is saved whole: an older copy would undo changes made on
        // the Toolbars page.
        UserToolbarList list = UserToolbarList::Load(GetProfile());
        if (!list.AddCommand(static_cast<std::size_t>(toolbar), entry.command)) {
            ShowHint(wxString::FromUTF8("\"" + entry.text + "\" is on that toolbar already."));
            return;
        }
        // Stored before the frame applies the toolbars, since that call is handed no list.
        list.Save(GetProfile());
        frame_.ApplyUserToolbars();
        ShowHint(wxString::FromUTF8("\"" + entry.text + "\" added to " + list.At(static_cast<std::size_t>(toolbar)).name + "."));
    }

    // A drag starts once the pressed mouse has moved a little from a row; while it lasts the
    // list holds the mouse, so that the release is seen wherever it happens on the screen.
    void OnPress(wxMouseEvent& event) {
        event.Skip();
        pressedAt_ = event.GetPosition();
        // A press on the blank space below the rows leaves this false, and no drag can start from
        // it.
        pressed_ = commands_->HitTest(pressedAt_) != wxNOT_FOUND;
    }

    void OnDrag(wxMouseEvent& event) {
        event.Skip();
        if (!pressed_ || dragging_ || !event.LeftIsDown()) return;
        const wxPoint moved = event.GetPosition() - pressedAt_;
        // Both distances must stay within the system's drag size for the move to count as a click:
        // with a size of 4, a move of (4, 3) is still a click and (5, 0) starts a drag. Where the
        // system has no such size, GetMetric gives -1 and the first motion starts one.
        if (std::abs(moved.x) <= wxSystemSettings::GetMetric(wxSYS_DRAG_X, commands_) &&
            std::abs(moved.y) <= wxSystemSettings::GetMetric(wxSYS_DRAG_Y, commands_))
            return;
        // The row comes from where the button went down, not from where the mouse is now, so a
        // quick move across other rows still carries the pressed command. It is selected because
        // the drop reads the command from the selection.
        const int row = commands_->HitTest(pressedAt_);
        if (row == wxNOT_FOUND) return;
        commands_->SetSelection(row);
        UpdateButton();
        dragging_ = true;
        SetCursor(wxCursor(wxCURSOR_HAND));
        // The capture belongs to the page, not to the list, so EndDrag releases it on the page.
        CaptureMouse();
    }

    void OnRelease(wxMouseEvent& event) {
        event.Skip();
        // Cleared for a plain click too, so that later motion cannot start a drag from an old
        // press.
        pressed_ = false;
        if (!dragging_) return;
        EndDrag();
        // Taken in screen coordinates because the event's own position is relative to the window
        // that sent it, which may be the list or the page.
        const wxPoint point = wxGetMousePosition();
        // The developer's toolbars are tried first, then the Standard one, which counts only while
        // it is shown. A drop elsewhere changes nothing and leaves a hint.
        if (const int toolbar = ToolbarAt(point); toolbar != wxNOT_FOUND) {
            AddToToolbar(toolbar);
        } else if (const wxAuiToolBar* standard = frame_.StandardToolbar();
                   frame_.IsStandardToolbarShown() && standard->GetScreenRect().Contains(point)) {
            DropOnStandardToolbar();
        } else {
            ShowHint("Drop the command on a toolbar.");
        }
    }

    void DropOnStandardToolbar() {
        const int category = categories_->GetSelection();
        const int command = commands_->GetSelection();
        if (category == wxNOT_FOUND || command == wxNOT_FOUND) return;
        const CatalogEntry& entry = catalog_[static_cast<std::size_t>(category)].commands[static_cast<std::size_t>(command)];
        const std::string quoted = "\"" + entry.text + "\"";
        // The call both tries the change and reports how it went; this page saves nothing itself
        // for the Standard toolbar.
        switch (ShowOnStandardToolbar(frame_, entry.command)) {
            case StandardDrop::Shown: ShowHint(wxString::FromUTF8(quoted + " added to Standard.")); break;
            case StandardDrop::AlreadyThere: ShowHint(wxString::FromUTF8(quoted + " is on that toolbar already.")); break;
            case StandardDrop::NotItsOwn:
                ShowHint(wxString::FromUTF8("The Standard toolbar holds its own buttons only: drop " + quoted +
                                                   " on a toolbar of your own."));
                break;
        }
    }

    // Reached from a release and from a lost capture; the flag makes a second call do nothing.
    // HasCapture is asked because ReleaseMouse is valid only while the page still holds the mouse.
    void EndDrag() {
        if (!dragging_) return;
        dragging_ = false;
        if (HasCapture()) ReleaseMouse();
        SetCursor(wxNullCursor);
    }

    // The developer's toolbar shown at the screen point; wxNOT_FOUND when there is none.
    int ToolbarAt(const wxPoint& point) const {
        // The host's index is returned and then used by AddToToolbar as an index into the stored
        // list, so both must keep the same order. A slot may have no bar, hence the null test
        // before the others.
        const UserToolbarHost& bars = frame_.UserToolbars();
        for (std::size_t i = 0; i < bars.Count(); ++i)
            if (const wxAuiToolBar* bar = bars.Bar(i); bar && bars.IsShown(i) && bar->GetScreenRect().Contains(point))
                return static_cast<int>(i);
        return wxNOT_FOUND;
    }

    CMainFrame& frame_;
    std::vector<CommandCategory> catalog_;
    wxListBox* categories_ = nullptr;
    wxListBox* commands_ = nullptr;
    wxChoice* toolbars_ = nullptr;
    wxButton* add_ = nullptr;
    wxStaticText* hint_ = nullptr;
    // The hint without the line breaks that wrapping adds.
    wxString hintText_;
    // In the list's own coordinates, as HitTest needs them.
    wxPoint pressedAt_;
    bool pressed_ = false;
    bool dragging_ = false;
};

}  // namespace

// The parent is expected to be the notebook, since the page listens for its page changes; as the
// parent window it also destroys the page.
wxWindow* MakeCommandsPage(wxWindow* parent, CMainFrame& frame) { return new CommandsPage(parent, frame); }

}  // namespace workbench

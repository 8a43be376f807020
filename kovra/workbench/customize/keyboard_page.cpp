// The Keyboard page: the keys of each command; a key pressed in the new-key field is given to
// the chosen command, unless another command has it already, which the page names.
#include <wx/accel.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "kovra/project/profile.h"
#include "kovra/project/studio_ui.h"
#include "kovra/workbench/customize/customize_pages.h"
#include "kovra/workbench/customize/page_button.h"
#include "kovra/workbench/frame/command_catalog.h"
#include "kovra/workbench/frame/key_bindings.h"
#include "kovra/workbench/frame/main_frame.h"

namespace workbench {
namespace {

// Two catalogs are kept: catalog_ holds what can be chosen, while allCommands_ still has the
// editor's category, so that a key owned by an editor command can be named. Assign, Remove and
// ResetAll change the frame's key table and then go through Keep, which stores and applies it and
// refreshes the page.
class KeyboardPage : public wxPanel {
public:
    KeyboardPage(wxWindow* parent, CMainFrame& frame) : wxPanel(parent, wxID_ANY), frame_(frame) {
        SetName("keyboardPage");
        allCommands_ = CommandCatalog(frame);
        catalog_ = allCommands_;
        catalog_.pop_back();  // the editor's keys are the editor's own
        category_ = new wxChoice(this, wxID_ANY);
        category_->SetName("keyCategory");
        commands_ = new wxListBox(this, wxID_ANY);
        commands_->SetName("keyCommands");
        keys_ = new wxListBox(this, wxID_ANY);
        keys_->SetName("currentKeys");
        // Without these styles Tab and Return could serve the dialog's navigation instead of
        // reaching the field as keys to assign.
        newKey_ = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_TAB | wxTE_PROCESS_ENTER);
        newKey_->SetName("newKey");
        owner_ = new wxStaticText(this, wxID_ANY, wxEmptyString);
        owner_->SetName("keyOwner");
        assign_ = PageButton(this, "&Assign", "assignKey", [this] { Assign(); });
        remove_ = PageButton(this, "&Remove", "removeKey", [this] { Remove(); });
        auto* resetAll = PageButton(this, "Reset A&ll", "resetKeys", [this] { ResetAll(); });

        auto* left = new wxBoxSizer(wxVERTICAL);
        left->Add(new wxStaticText(this, wxID_ANY, "Categor&y:"));
        left->Add(category_, 0, wxEXPAND | wxBOTTOM, 6);
        left->Add(new wxStaticText(this, wxID_ANY, "Co&mmands:"));
        left->Add(commands_, 1, wxEXPAND);
        auto* right = new wxBoxSizer(wxVERTICAL);
        right->Add(new wxStaticText(this, wxID_ANY, "C&urrent keys:"));
        right->Add(keys_, 1, wxEXPAND | wxBOTTOM, 6);
        right->Add(new wxStaticText(this, wxID_ANY, "Press &new shortcut key:"));
        right->Add(newKey_, 0, wxEXPAND | wxBOTTOM, 4);
        right->Add(owner_, 0, wxEXPAND | wxBOTTOM, 6);
        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        for (wxButton* button : {assign_, remove_, resetAll}) buttons->Add(button, 0, wxRIGHT, 4);
        right->Add(buttons);
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        sizer->Add(left, 1, wxEXPAND | wxALL, 8);
        sizer->Add(right, 1, wxEXPAND | wxALL, 8);
        SetSizer(sizer);

        for (const CommandCategory& category : catalog_) category_->Append(wxString::FromUTF8(category.name));
        category_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ShowCategory(); });
        commands_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ShowKeys(); });
        keys_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { UpdateButtons(); });
        newKey_->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) { KeyPressed(event); });
        newKey_->Bind(wxEVT_CHAR, [](wxKeyEvent&) {});  // the field shows the key, not its character
        if (!catalog_.empty()) category_->SetSelection(0);
        ShowCategory();
    }

private:
    // The pointer leads into catalog_, which does not change after the constructor, so it stays
    // valid as long as the page. It is null when either list has no selection.
    const CatalogEntry* Selected() const {
        const int category = category_->GetSelection();
        const int command = commands_->GetSelection();
        if (category == wxNOT_FOUND || command == wxNOT_FOUND) return nullptr;
        return &catalog_[static_cast<std::size_t>(category)].commands[static_cast<std::size_t>(command)];
    }

    // Owner 0 gets its wording here instead of from the catalog; other numbers are looked up in
    // the full one.
    std::string NameOf(int command) const {
        return command == 0 ? std::string("switching documents") : CommandName(allCommands_, command);
    }

    void ShowCategory() {
        commands_->Clear();
        const int category = category_->GetSelection();
        if (category != wxNOT_FOUND)
            for (const CatalogEntry& entry : catalog_[static_cast<std::size_t>(category)].commands)
                commands_->Append(wxString::FromUTF8(entry.text));
        // The first command is chosen at once so that its keys show. An empty category leaves
        // nothing selected, and the key list stays empty.
        if (commands_->GetCount() > 0) commands_->SetSelection(0);
        ShowKeys();
    }

    void ShowKeys() {
        keys_->Clear();
        if (const CatalogEntry* entry = Selected())
            for (const std::string& key : frame_.Keys().KeysOf(entry->command)) keys_->Append(wxString::FromUTF8(key));
        // The refilled list has no selection, so Remove goes grey until a key is chosen.
        UpdateButtons();
    }

    void UpdateButtons() {
        const int key = keys_->GetSelection();
        // The row is tested before its text is read. A key the table calls fixed can be looked at
        // but not removed.
        remove_->Enable(key != wxNOT_FOUND && !frame_.Keys().IsFixed(keys_->GetString(static_cast<unsigned>(key)).utf8_string()));
        // Assign stays enabled for a key that is taken or unsuitable; pressing it then gives the
        // reason.
        assign_->Enable(Selected() != nullptr && !pressed_.empty());
    }

    // The event is never skipped, so the key does not go on to the text field's own handling.
    void KeyPressed(wxKeyEvent& event) {
        const int code = event.GetKeyCode();
        // Pressing Ctrl+K sends a key-down for Ctrl first; a modifier alone must not replace the
        // key in the field.
        if (code == WXK_SHIFT || code == WXK_CONTROL || code == WXK_ALT || code == WXK_RAW_CONTROL) return;
        // wx gives these three modifiers the same values as key flags and as accelerator flags, so
        // the masked bits can be passed straight on. The mask drops other modifiers.
        const wxAcceleratorEntry accel(event.GetModifiers() & (wxMOD_CONTROL | wxMOD_ALT | wxMOD_SHIFT), code);
        // This normalized spelling is the one shown in the field and used for the lookups in the
        // key table.
        pressed_ = NormalizeKey(accel.ToString().utf8_string());
        // ChangeValue sets the text without sending a text event, which SetValue would do.
        newKey_->ChangeValue(wxString::FromUTF8(pressed_));
        ShowOwner();
        UpdateButtons();
    }

    // What the key in the field does now; told again after every change of the keys.
    void ShowOwner() {
        // The order matters: a key that cannot be assigned gets the advice even when some command
        // already owns it.
        if (pressed_.empty())
            owner_->SetLabel(wxEmptyString);
        else if (!IsAssignableKey(pressed_))
            owner_->SetLabel("Choose a key with Ctrl or Alt, or a function key.");
        else if (const auto owner = frame_.Keys().CommandOf(pressed_))
            owner_->SetLabel(wxString::FromUTF8("Currently assigned to: " + NameOf(*owner)));
        else
            owner_->SetLabel("Currently unassigned");
    }

    void Assign() {
        const CatalogEntry* entry = Selected();
        if (!entry || pressed_.empty()) return;
        // A returned value means the key was refused, and names its owner; an empty result means
        // success. On refusal nothing is saved.
        if (const auto owner = frame_.Keys().Assign(pressed_, entry->command)) {
            // Owner 0 has two meanings here. If CommandOf finds an owner, the key really belongs
            // to command 0; if it finds none, the key itself is unsuitable and the advice is
            // shown.
            const std::string text = *owner == 0 && !frame_.Keys().CommandOf(pressed_)
                                         ? "Choose a key with Ctrl or Alt, or a function key."
                                         : "The key " + pressed_ + " is already assigned to \"" + NameOf(*owner) + "\".";
            owner_->SetLabel(wxString::FromUTF8(text));
            frame_.Prompts().Show(text, studio::MessageKind::Warning);
            return;
        }
        Keep();
    }

    void Remove() {
        const int key = keys_->GetSelection();
        if (key == wxNOT_FOUND) return;
        // When the table refuses the removal, nothing is saved or redrawn.
        if (frame_.Keys().Remove(keys_->GetString(static_cast<unsigned>(key)).utf8_string())) Keep();
    }

    void ResetAll() {
        frame_.Keys().ResetAssigned();
        Keep();
    }

    // Called after the table has changed. ShowOwner runs as well because the key still in the
    // field may have gained or lost its owner: just after an assignment its text turns from
    // unassigned to the command's name.
    void Keep() {
        frame_.Keys().SaveAssigned(GetProfile());
        frame_.ApplyKeys();
        ShowKeys();
        ShowOwner();
    }

    CMainFrame& frame_;
    std::vector<CommandCategory> allCommands_;
    std::vector<CommandCategory> catalog_;
    wxChoice* category_ = nullptr;
    wxListBox* commands_ = nullptr;
    wxListBox* keys_ = nullptr;
    wxTextCtrl* newKey_ = nullptr;
    wxStaticText* owner_ = nullptr;
    wxButton* assign_ = nullptr;
    wxButton* remove_ = nullptr;
    // Empty until a first key is pressed; it survives an assignment, a reset and a change of
    // command.
    std::string pressed_;
};

}  // namespace

wxWindow* MakeKeyboardPage(wxWindow* parent, CMainFrame& frame) { return new KeyboardPage(parent, frame); }

}  // namespace workbench

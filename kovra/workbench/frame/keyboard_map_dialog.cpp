/*
 * Collects the keyboard map from the frame's menus and key tables and shows it in a dialog that
 * can be filtered, copied and printed. GatherKeyboardMap builds the map once and the dialog keeps
 * its own, so keys changed afterwards do not appear in it. A change of category or search text
 * runs Refill, which stores the matching rows in shown_ and fills the list from them. Copy and
 * Print work from shown_ too, so they give out the filtered rows and not the whole map.
 */
#include "kovra/workbench/frame/keyboard_map_dialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "kovra/project/gui/object_clipboard.h"
#include "kovra/workbench/editor/source_printing.h"
#include "kovra/workbench/frame/command_catalog.h"
#include "kovra/workbench/frame/command_descriptions.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/key_bindings.h"
#include "kovra/workbench/frame/main_frame.h"
#include "kovra/workbench/frame/tab_group_rules.h"

namespace workbench {
namespace {

// Entries whose text changes with the program's state list no command of their own.
bool IsListEntry(int command) {
    // Both ends of each range belong to it.
    return (command >= cmd::kRecentProjectFirst && command <= cmd::kRecentProjectLast) ||
           (command >= cmd::kWindowFirst && command <= cmd::kWindowLast);
}

// The command's keys: the one its menu entry names first, as it names it, then the others the
// program and the developer gave it.
std::vector<std::string> KeysOf(CMainFrame& frame, const CatalogEntry& entry) {
    // The menu's key may be empty; AddKeys then skips it.
    std::vector<std::string> keys{entry.key};
    // The key tables hold normalized names, so the menu's key is normalized before the comparison.
    // A menu's "Del" becomes "Delete" and the same key from the table is left out; AddKeys
    // compares only the spelling and would list both.
    const std::string own = NormalizeKey(entry.key);
    for (std::string& key : frame.Keys().KeysOf(entry.command))
        if (key != own) keys.push_back(std::move(key));
    return keys;
}

}  // namespace

// The menus come first, so where a later entry repeats a category and command, the menu's row and
// description stay and only the keys are added.
KeyboardMap GatherKeyboardMap(CMainFrame& frame) {
    KeyboardMap map;
    for (const CommandCategory& category : MenuCatalog(frame))
        for (const CatalogEntry& entry : category.commands)
            if (!IsListEntry(entry.command))
                map.AddCommand(category.name, entry.text, CommandDescription(entry.command), KeysOf(frame, entry));
    // The tab menu of the editor area, and the keys that walk the editors.
    for (int command : {cmd::kTabClose, cmd::kNewHorizontalGroup, cmd::kNewVerticalGroup, cmd::kMoveToPreviousGroup, cmd::kMoveToNextGroup})
        map.AddEntry("Tab", TabMenuText(command), CommandDescription(command));
    // These two rows are written out by hand with their keys as part of the label. The second is
    // listed as "Shift+Ctrl+Tab", since AddKeys respells it, and both join the menu's own category
    // if it is also named "Window".
    map.AddEntry("Window", "Next Editor\tCtrl+Tab", "Activates the editor used before the active one");
    map.AddEntry("Window", "Previous Editor\tCtrl+Shift+Tab", "Walks the editors in the other direction");
    return map;
}

KeyboardMapDialog::KeyboardMapDialog(wxWindow* parent, KeyboardMap map)
    : wxDialog(parent, wxID_ANY, "Keyboard Map", wxDefaultPosition, wxSize(760, 480), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      map_(std::move(map)) {
    SetName("keyboardmap");
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(new wxStaticText(this, wxID_ANY, "&Category:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    wxArrayString categories;
    for (const std::string& category : map_.Categories()) categories.Add(wxString::FromUTF8(category));
    category_ = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, categories);
    // Entry 0 is the one for all commands, as Categories puts it first. Refill reads the
    // selection, so it has to be set before the first fill.
    category_->SetSelection(0);
    top->Add(category_, 0, wxRIGHT, 12);
    top->Add(new wxStaticText(this, wxID_ANY, "&Show commands containing:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    find_ = new wxTextCtrl(this, wxID_ANY);
    top->Add(find_, 1);

    // The columns need the report style. Their order here is the one Refill counts on when it sets
    // texts by column number.
    list_ = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
    list_->AppendColumn("Command", wxLIST_FORMAT_LEFT, 200);
    list_->AppendColumn("Keys", wxLIST_FORMAT_LEFT, 150);
    list_->AppendColumn("Description", wxLIST_FORMAT_LEFT, 300);
    list_->AppendColumn("Category", wxLIST_FORMAT_LEFT, 80);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* copy = new wxButton(this, wxID_ANY, "C&opy");
    auto* print = new wxButton(this, wxID_ANY, "&Print...");
    buttons->Add(copy, 0, wxRIGHT, 6);
    buttons->Add(print, 0, wxRIGHT, 6);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_CLOSE, "Close"));
    // Escape now acts as the Close button and ends the dialog through the same handler.
    SetEscapeId(wxID_CLOSE);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(top, 0, wxEXPAND | wxALL, 10);
    // The list alone has a proportion of 1, so it takes up the height gained when the dialog is
    // resized.
    sizer->Add(list_, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 10);
    SetSizer(sizer);

    category_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { Refill(); });
    find_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { Refill(); });
    copy->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Copy(); });
    print->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Print(); });
    // The button's event travels up to the dialog, where it is caught by its id. EndModal requires
    // that the dialog was opened with ShowModal.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CLOSE); }, wxID_CLOSE);
    // The first fill waits until the controls exist, because Refill reads the choice and the text
    // field and writes to the list.
    Refill();
    find_->SetFocus();
}

void KeyboardMapDialog::Refill() {
    // An empty search text lets every row of the category through. shown_ is replaced as a whole,
    // in the same order as the list's lines.
    shown_ = map_.Filter(category_->GetStringSelection().utf8_string(), find_->GetValue().utf8_string());
    // Repainting is held back while the rows are replaced, so typing in the search field does not
    // make the list flicker; each Freeze needs its Thaw.
    list_->Freeze();
    list_->DeleteAllItems();
    for (size_t i = 0; i < shown_.size(); ++i) {
        // InsertItem sets the first column and returns the index of the new line, which the other
        // columns are then set by.
        const long row = list_->InsertItem(static_cast<long>(i), wxString::FromUTF8(shown_[i].command));
        list_->SetItem(row, 1, wxString::FromUTF8(shown_[i].keys));
        list_->SetItem(row, 2, wxString::FromUTF8(shown_[i].description));
        list_->SetItem(row, 3, wxString::FromUTF8(shown_[i].category));
    }
    list_->Thaw();
}

// The copied text starts with the header line even when no row matches.
void KeyboardMapDialog::Copy() { CObjectClipboard::SetText(KeyboardMap::AsText(shown_)); }

void KeyboardMapDialog::Print() {
    SourcePrinting printing(this);
    // The page lists the columns in the map's order, with the category first, unlike the list on
    // screen.
    printing.PrintHtml(KeyboardMap::AsHtml(shown_, "Kovra Keyboard Map"), "Keyboard Map", SourcePrinting::Mode::Dialog);
}

}  // namespace workbench

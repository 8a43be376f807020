/*
 * Builds the find dialog, fills it from the stored settings and turns its state into a
 * FindRequest. The constructor loads the remembered lists, and OnOK saves them with the request
 * before it closes the dialog, so cancelling saves nothing. The two ">" buttons open popup menus
 * whose chosen command changes the search text or the folder. The search box's handlers and
 * ApplyToken share caret_, which counts characters, while InsertToken works on UTF-8 text and
 * counts bytes.
 */
#include "kovra/workbench/find/find_in_files_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dirdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>

#include <algorithm>

#include "kovra/project/profile.h"
#include "kovra/workbench/controls/command_popup.h"
#include "kovra/workbench/controls/input_error_balloon.h"
#include "kovra/workbench/find/find_settings.h"
#include "kovra/workbench/find/find_tokens.h"
#include "kovra/workbench/frame/command_descriptions.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/main_frame.h"

namespace workbench {

namespace {

constexpr const char* kTextNothingToFind = "Type the text or the expression to find.";

// FromUTF8 gives an empty string for bytes that are not valid UTF-8, so such an entry would show
// as blank.
wxString FromUtf8(const std::string& text) { return wxString::FromUTF8(text.c_str()); }

// The entry of a command of the ">" menus, with what it does.
controls::PopupEntry EntryOf(int command, std::string text) { return {command, std::move(text), CommandDescription(command)}; }

// The dialog stands over the main frame, whose status bar says what the highlighted entry does.
void GiveHelpInFrame(wxMenu& menu) {
    if (CMainFrame* frame = GetMainFrame()) frame->GiveHelpOfMenu(menu);
}

// Expects the text used last at index 0. The boxes sort their lists, so that text need not be the
// top row and is set by value; with no entries the box keeps its text.
void Fill(wxComboBox* box, const std::vector<std::string>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        box->Append(FromUtf8(entries[i]));
        // The box starts with the text used last.
        if (i == 0) box->SetValue(FromUtf8(entries[0]));
    }
}

// Gives the list in byte order, whatever order the control shows. Text that was typed but is not
// in the list is missing here; OnOK passes it on through the request.
std::vector<std::string> Entries(const wxComboBox* box) {
    std::vector<std::string> entries;
    for (const wxString& entry : box->GetStrings()) entries.push_back(entry.utf8_string());
    std::sort(entries.begin(), entries.end());
    return entries;
}

}  // namespace

CFindInFilesDlg::CFindInFilesDlg(wxWindow* parent, Profile& profile, std::string projectFolder)
    : wxDialog(parent, wxID_ANY, "Find In Files"), profile_(profile), projectFolder_(std::move(projectFolder)) {
    const FindSettings settings = FindSettings::Load(profile_);
    auto* grid = new wxFlexGridSizer(3, 6, 6);
    grid->AddGrowableCol(1);
    // Adds exactly three cells per row, since the grid has three columns. The box and button
    // members are set through the references, so they are valid only after their row was made.
    const auto row = [&](const char* label, wxComboBox*& box, long style, wxButton** button) {
        grid->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
        box = new wxComboBox(this, wxID_ANY, "", wxDefaultPosition, wxSize(320, -1), 0, nullptr, style | wxCB_SORT);
        grid->Add(box, 1, wxEXPAND);
        if (button) {
            // As narrow as its label allows: a fixed narrow width leaves GTK no room to draw it.
            *button = new wxButton(this, wxID_ANY, ">", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
            grid->Add(*button, 0, wxEXPAND);  // as tall as the box beside it
        } else {
            // Fills the third cell of a row without a button; otherwise the next label would move
            // up into it.
            grid->AddSpacer(0);
        }
    };
    row("Find what:", find_, wxCB_DROPDOWN, &tokenButton_);
    row("In files/file types:", types_, wxCB_DROPDOWN, nullptr);
    row("In folder:", folder_, wxCB_DROPDOWN, &folderButton_);

    auto* checks = new wxBoxSizer(wxHORIZONTAL);
    matchCase_ = new wxCheckBox(this, wxID_ANY, "Match case");
    subFolders_ = new wxCheckBox(this, wxID_ANY, "Look in subfolders");
    regex_ = new wxCheckBox(this, wxID_ANY, "Regular expression");
    for (wxCheckBox* box : {matchCase_, subFolders_, regex_}) checks->Add(box, 0, wxRIGHT, 12);

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    auto* findButton = new wxButton(this, wxID_OK, "&Find");
    findButton->SetDefault();
    buttons->Add(findButton, 0, wxEXPAND | wxBOTTOM, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxEXPAND);

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(grid, 0, wxEXPAND);
    left->Add(checks, 0, wxTOP, 8);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(left, 1, wxEXPAND | wxALL, 8);
    sizer->Add(buttons, 0, wxALL, 8);
    SetSizerAndFit(sizer);

    matchCase_->SetValue(settings.matchCase);
    subFolders_->SetValue(settings.subFolders);
    regex_->SetValue(settings.regularExpression);
    Fill(find_, settings.finds);
    Fill(types_, settings.types);
    Fill(folder_, settings.folders);
    // The project folder is only a fallback for when no folder was ever remembered.
    if (settings.folders.empty() && !projectFolder_.empty()) {
        folder_->Append(FromUtf8(projectFolder_));
        folder_->SetValue(FromUtf8(projectFolder_));
    }
    // Until the box is used, a token goes to the end of the text: with "abc" the caret starts at
    // 3.
    caret_ = static_cast<long>(find_->GetValue().length());

    // The caret of the search text is remembered as the developer leaves it, because the token
    // button takes the focus before its menu opens.
    find_->Bind(wxEVT_KEY_UP, [this](wxKeyEvent& event) {
        // Skip lets the box handle the event itself as well; the same holds for the two handlers
        // below.
        RememberCaret();
        event.Skip();
    });
    find_->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
        RememberCaret();
        event.Skip();
    });
    // Catches changes that come without a key or a click in the box, such as a paste from a menu.
    find_->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        RememberCaret();
        event.Skip();
    });
    tokenButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnTokenMenu(); });
    folderButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnFolderMenu(); });
    // OnOK does not skip the event, so wxDialog's own OK handling does not run and OnOK has to
    // close the dialog itself.
    Bind(wxEVT_BUTTON, &CFindInFilesDlg::OnOK, this, wxID_OK);
}

void CFindInFilesDlg::RememberCaret() {
    long from = 0, to = 0;
    find_->GetSelection(&from, &to);
    // With a selection its start counts, so a selection from 2 to 5 gives 2, and the token goes in
    // front of the selected text.
    caret_ = from < to ? from : find_->GetInsertionPoint();
}

FindRequest CFindInFilesDlg::GetRequest() const {
    FindRequest request;
    request.text = find_->GetValue().utf8_string();
    request.types = types_->GetValue().utf8_string();
    request.folder = folder_->GetValue().utf8_string();
    // Each checked box adds its own bit: match case and subfolders without regular expression give
    // 4 | 1 = 5.
    request.flags = (matchCase_->GetValue() ? FindRequest::kMatchCase : 0) |
                    (subFolders_->GetValue() ? FindRequest::kSubFolders : 0) |
                    (regex_->GetValue() ? FindRequest::kRegularExpression : 0);
    return request;
}

void CFindInFilesDlg::ApplyToken(int command) {
    const wxString text = find_->GetValue();
    // Keeps a remembered position that no longer fits the text within its bounds.
    const long caret = std::clamp(caret_, 0L, static_cast<long>(text.length()));
    // Turns the character position into a byte offset by measuring the text before it: in "äb" a
    // caret of 1 becomes offset 2.
    const std::string before = text.Left(static_cast<std::size_t>(caret)).utf8_string();
    const TokenInsertion inserted = InsertToken(text.utf8_string(), before.size(), command);
    // ChangeValue sends no text event, so RememberCaret does not overwrite caret_ in the middle of
    // the insertion.
    find_->ChangeValue(FromUtf8(inserted.text));
    // Adds the caret's movement in bytes to a position in characters, which agrees as long as the
    // text it moved over is ASCII. From caret 1 at offset 2, a returned offset of 4 gives 1 + 2 =
    // 3.
    const long newCaret = caret + static_cast<long>(inserted.caret - before.size());
    find_->SetFocus();
    find_->SetInsertionPoint(newCaret);
    caret_ = newCaret;
    // A token has its meaning only in an expression, so the search is switched to one.
    regex_->SetValue(true);
}

void CFindInFilesDlg::ApplyFolderChoice(const std::string& folder) {
    std::string text = folder;
    // "/src" becomes "/src/" and "/src/" stays as it is. The empty test comes first because back()
    // must not be called on an empty string.
    if (text.empty() || text.back() != '/') text += '/';
    folder_->SetValue(FromUtf8(text));
}

void CFindInFilesDlg::OnTokenMenu() {
    std::vector<controls::PopupEntry> entries;
    for (const FindToken& token : FindTokens()) entries.push_back(EntryOf(token.command, TokenMenuLabel(token)));
    const wxRect box = find_->GetRect();
    // The box's rectangle is relative to the dialog, which is also the window passed here, so the
    // menu opens at the box's top right corner. A result of 0 means that nothing was chosen.
    const int chosen = controls::ChoosePopupCommand(*this, entries, wxPoint(box.GetRight(), box.GetTop()), GiveHelpInFrame);
    if (chosen != 0) ApplyToken(chosen);
}

void CFindInFilesDlg::OnFolderMenu() {
    std::vector<controls::PopupEntry> entries;
    if (!projectFolder_.empty()) entries.push_back(EntryOf(cmd::kFindFolderProject, "Project Folder"));
    entries.push_back(EntryOf(cmd::kFindFolderDocuments, "My Documents Folder"));
    entries.push_back(EntryOf(cmd::kFindFolderBrowse, "Browse ..."));
    const wxRect box = folder_->GetRect();
    const int chosen = controls::ChoosePopupCommand(*this, entries, wxPoint(box.GetRight(), box.GetTop()), GiveHelpInFrame);
    if (chosen == cmd::kFindFolderProject) {
        ApplyFolderChoice(projectFolder_);
    } else if (chosen == cmd::kFindFolderDocuments) {
        ApplyFolderChoice(wxStandardPaths::Get().GetDocumentsDir().utf8_string());
    } else if (chosen == cmd::kFindFolderBrowse) {
        // Starts at the folder now in the box and accepts only an existing one; cancelling leaves
        // the box as it was.
        wxDirDialog dialog(this, wxDirSelectorPromptStr, folder_->GetValue(), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
        if (dialog.ShowModal() == wxID_OK) ApplyFolderChoice(dialog.GetPath().utf8_string());
    }
}

void CFindInFilesDlg::OnOK(wxCommandEvent&) {
    // An empty text would match every line of every file.
    if (find_->GetValue().empty()) {
        // The rectangle covers the whole box in the box's own coordinates. The dialog stays open
        // and nothing is saved.
        controls::ShowInputError(find_, wxRect(find_->GetSize()), kTextNothingToFind);
        find_->SetFocus();
        return;
    }
    SaveFindSettings(profile_, GetRequest(), Entries(find_), Entries(types_), Entries(folder_));
    // EndModal may only be called while the dialog runs modally; shown any other way, it is hidden
    // with the same return code.
    if (IsModal())
        EndModal(wxID_OK);
    else {
        SetReturnCode(wxID_OK);
        Hide();
    }
}

}  // namespace workbench

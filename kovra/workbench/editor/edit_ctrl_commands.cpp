// The editor's commands: the context menu, searching (Find Next and Previous, Find Current Word,
// the Find dialog) and the one place that runs each command, whether a key or the menu asked.
#include <wx/fdrepdlg.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include "kovra/workbench/editor/edit_ctrl.h"
#include "kovra/workbench/editor/text_rules.h"
#include "kovra/workbench/editor/view_commands.h"
#include "kovra/workbench/frame/command_descriptions.h"

namespace workbench {

namespace {

// The last search of all editors: Find Next and Find Previous repeat it.
struct LastSearch {
    std::string text;
    bool matchCase = true;
    bool wholeWord = false;
};

LastSearch& TheLastSearch() {
    static LastSearch search;
    return search;
}

// What the Find dialogs show and report; the dialog keeps a pointer to it, so it outlives them.
wxFindReplaceData& FindData() {
    static wxFindReplaceData data(wxFR_DOWN);
    return data;
}

}  // namespace

void CKovraEditCtrl::FindCurrentWord() {
    std::string word = GetSelectedText().utf8_string();
    if (word.empty()) word = WordAtOffset(Utf8Text(), GetCurrentPos());
    if (word.empty()) return;
    // The word becomes the text that Find Next repeats; the match-case and whole-word choices
    // stay those of the last Find dialog.
    TheLastSearch().text = word;
    SearchFor(word, wxSTC_FIND_MATCHCASE, true);
}

bool CKovraEditCtrl::FindNextMatch(bool forwards) {
    const LastSearch& search = TheLastSearch();
    const int flags = (search.matchCase ? wxSTC_FIND_MATCHCASE : 0) | (search.wholeWord ? wxSTC_FIND_WHOLEWORD : 0);
    return SearchFor(search.text, flags, forwards);
}

bool CKovraEditCtrl::SearchFor(const std::string& text, int flags, bool forwards) {
    if (text.empty()) {
        wxBell();
        return false;
    }
    const wxString what = wxString::FromUTF8(text);
    int found = -1;
    if (forwards) {
        found = FindText(GetSelectionEnd(), GetLength(), what, flags);
        if (found < 0) found = FindText(0, GetLength(), what, flags);
    } else {
        found = FindText(GetSelectionStart(), 0, what, flags);
        if (found < 0) found = FindText(GetLength(), 0, what, flags);
    }
    if (found < 0) {
        wxBell();
        return false;
    }
    SetSelection(found, found + static_cast<int>(text.size()));
    EnsureCaretVisible();
    return true;
}

void CKovraEditCtrl::OpenFindDialog() {
    if (findDialog_) {
        findDialog_->Raise();
        return;
    }
    const LastSearch& search = TheLastSearch();
    std::string initial = GetSelectedText().utf8_string();
    if (initial.find('\n') != std::string::npos) initial.clear();
    if (initial.empty()) initial = WordAtOffset(Utf8Text(), GetCurrentPos());
    if (initial.empty()) initial = search.text;
    wxFindReplaceData& data = FindData();
    data.SetFindString(wxString::FromUTF8(initial));
    data.SetFlags(wxFR_DOWN | (search.matchCase ? wxFR_MATCHCASE : 0) | (search.wholeWord ? wxFR_WHOLEWORD : 0));
    findDialog_ = new wxFindReplaceDialog(this, &data, "Find");
    findDialog_->Bind(wxEVT_FIND, &CKovraEditCtrl::OnFindDialog, this);
    findDialog_->Bind(wxEVT_FIND_NEXT, &CKovraEditCtrl::OnFindDialog, this);
    findDialog_->Bind(wxEVT_FIND_CLOSE, [this](wxFindDialogEvent&) {
        findDialog_->Destroy();
        findDialog_ = nullptr;
    });
    findDialog_->Show();
}

void CKovraEditCtrl::OnFindDialog(wxFindDialogEvent& event) {
    LastSearch& search = TheLastSearch();
    search.text = event.GetFindString().utf8_string();
    search.matchCase = (event.GetFlags() & wxFR_MATCHCASE) != 0;
    search.wholeWord = (event.GetFlags() & wxFR_WHOLEWORD) != 0;
    FindNextMatch((event.GetFlags() & wxFR_DOWN) != 0);
}

bool CKovraEditCtrl::RunViewCommand(int command) {
    using namespace viewcmd;
    switch (command) {
        case kListSymbols: ListSymbols(); break;
        case kParameterInfo: ShowParameterInfo(); break;
        case kFindDefinition: if (host_) host_->FindDefinitionAt(*this); break;
        case kToggleAllOutlining: ToggleAllOutlining(); break;
        case kToggleSelection: ToggleOutliningAtCaret(); break;
        case kCollapseToDefinitions: CollapseToDefinitions(); break;
        case kGotoLine: if (host_) host_->GoToLineIn(*this); break;
        case kToggleBookmark: ToggleBookmark(); break;
        case kNextBookmark: NextBookmark(true); break;
        case kPreviousBookmark: NextBookmark(false); break;
        case kClearBookmarks: ClearBookmarks(); break;
        case kFindCurrentWord: FindCurrentWord(); break;
        case kFind: OpenFindDialog(); break;
        case kFindNext:
            // Before any search there is nothing to repeat: the Find dialog asks for the text.
            if (TheLastSearch().text.empty()) {
                OpenFindDialog();
            } else {
                FindNextMatch(true);
            }
            break;
        case kFindPrevious: FindNextMatch(false); break;
        case kCopy: Copy(); break;
        case kCut: Cut(); break;
        case kPaste: Paste(); break;
        case kSelectAll: SelectAll(); break;
        case kUndo: Undo(); break;
        case kRedo: Redo(); break;
        default: return false;
    }
    return true;
}

bool CKovraEditCtrl::IsViewCommandEnabled(int command) const {
    using namespace viewcmd;
    auto& self = const_cast<CKovraEditCtrl&>(*this);
    switch (command) {
        case kUndo: return self.CanUndo();
        case kRedo: return self.CanRedo();
        case kCut: return !GetReadOnly() && GetSelectionStart() != GetSelectionEnd();
        case kCopy: return GetSelectionStart() != GetSelectionEnd();
        case kPaste: return self.CanPaste();
        case kFindPrevious: return !TheLastSearch().text.empty();
        default: return true;
    }
}

void CKovraEditCtrl::OnContextMenu(wxContextMenuEvent& event) {
    const auto entries = viewcmd::ContextMenu();
    wxMenu menu;
    // The menu's item ids are places in the table; the command ids stay the editor's own.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].command == 0) {
            menu.AppendSeparator();
            continue;
        }
        wxMenuItem* item = menu.Append(static_cast<int>(i) + 1, wxString::FromUTF8(entries[i].text),
                                       wxString::FromUTF8(CommandDescription(entries[i].command)));
        item->Enable(IsViewCommandEnabled(entries[i].command));
    }
    // From the keyboard the menu opens at the caret.
    const wxPoint at = event.GetPosition() == wxDefaultPosition ? PointFromPosition(GetCurrentPos())
                                                                 : ScreenToClient(event.GetPosition());
    const int chosen = GetPopupMenuSelectionFromUser(menu, at);
    if (chosen >= 1 && chosen <= static_cast<int>(entries.size())) RunViewCommand(entries[chosen - 1].command);
}

}  // namespace workbench

// Completion, parameter and declaration tips, the editor's keys and its word search.
#include <wx/utils.h>

#include <algorithm>

#include "kovra/res/string_table.h"
#include "kovra/support/cp1252.h"
#include "kovra/workbench/editor/edit_ctrl.h"
#include "kovra/workbench/editor/editor_strings.h"
#include "kovra/workbench/editor/text_rules.h"
#include "qencompiler/compiler.h"

namespace workbench {

namespace {

bool IsWordChar(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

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

}  // namespace

std::string CKovraEditCtrl::LibraryText(int position, int& offset) const {
    const std::string text = Utf8Text();
    const int clamped = std::clamp(position, 0, static_cast<int>(text.size()));
    offset = FileOffsetOf(text, clamped, encoding_);
    return encoding_ == TextEncoding::Utf8 ? text : EncodeFileText(text, encoding_);
}

std::string CKovraEditCtrl::FromLibrary(const std::string& text) const {
    if (encoding_ == TextEncoding::Utf8) return ToUtf8FromUtf8OrCp1252(text);
    return ToUtf8FromCp1252(text);
}

bool CKovraEditCtrl::FillCompletionList(bool typed) {
    lastCompletion_.clear();
    if (!symbols_) return false;
    int offset = 0;
    const std::string text = LibraryText(GetCurrentPos(), offset);
    std::vector<SPSymbol> symbols;
    QenSymParser().FindSyms(path_, text, offset, typed, symbols);
    lastCompletion_ = CompletionEntries(symbols);
    for (auto& entry : lastCompletion_) {
        entry.name = FromLibrary(entry.name);
        entry.tip = FromLibrary(entry.tip);
    }
    return true;
}

void CKovraEditCtrl::ListSymbols() {
    const std::string utf8 = Utf8Text();
    const int caret = GetCurrentPos();
    const std::string prefix = TrimBlanks(WordAtOffset(utf8, caret));
    int offset = 0;
    const std::string text = LibraryText(caret, offset);
    std::vector<SPSymbol> symbols;
    if (!QenSymParser().FindSyms(path_, text, offset, false, symbols)) {
        if (host_) host_->StatusText(res::LoadString(IDS_NO_SYMBOLS_FOUND));
        return;
    }
    if (symbols.empty()) return;
    if (const auto name = UniqueCompletion(symbols, prefix)) {
        const std::string full = FromLibrary(*name);
        int at = caret;
        while (at < GetLength() && IsWordChar(GetCharAt(at))) ++at;
        GotoPos(at);
        const std::string missing = full.substr(std::min(full.size(), prefix.size()));
        if (AutoCompActive()) AutoCompCancel();
        if (!missing.empty()) {
            AddTextRaw(missing.c_str(), static_cast<int>(missing.size()));
        }
        return;
    }
    FillCompletionList(false);
    if (lastCompletion_.empty()) {
        wxBell();
        return;
    }
    wxString list;
    for (const CompletionEntry& entry : lastCompletion_) {
        if (!list.empty()) list += '\n';
        list += wxString::FromUTF8(entry.name) + '\t' + wxString::Format("%d", entry.image);
    }
    int typedBefore = 0;
    while (caret - typedBefore > 0 && IsWordChar(GetCharAt(caret - typedBefore - 1))) ++typedBefore;
    AutoCompShow(typedBefore, list);
}

void CKovraEditCtrl::ShowParameterInfo() {
    int offset = 0;
    const std::string text = LibraryText(GetCurrentPos(), offset);
    std::string declaration;
    if (!QenSymParser().FindMethodDecl(path_, text, offset, declaration) || declaration.empty()) return;
    ShowTip(Tip::Parameter, GetCurrentPos(), FromLibrary(declaration));
}

void CKovraEditCtrl::ShowErrorTip(const std::string& text) { ShowTip(Tip::Error, GetCurrentPos(), text); }

void CKovraEditCtrl::ShowTip(Tip kind, int position, const std::string& text) {
    if (CallTipActive()) CallTipCancel();
    tipShown_ = kind;
    tipText_ = text;
    CallTipShow(position, wxString::FromUTF8(text));
}

void CKovraEditCtrl::HideTip() {
    if (CallTipActive()) CallTipCancel();
    tipShown_ = Tip::None;
    tipText_.clear();
}

void CKovraEditCtrl::OnCharAdded(wxStyledTextEvent& event) {
    event.Skip();
    if (!symbols_) return;
    const int c = event.GetKey();
    if (c == '.' || c == '>') {
        // Opens the list after "." and "->"; an empty list opens nothing and beeps.
        if (c == '>' && (GetCurrentPos() < 2 || GetCharAt(GetCurrentPos() - 2) != '-')) return;
        FillCompletionList(true);
        if (lastCompletion_.empty()) {
            wxBell();
            return;
        }
        wxString list;
        for (const CompletionEntry& entry : lastCompletion_) {
            if (!list.empty()) list += '\n';
            list += wxString::FromUTF8(entry.name) + '\t' + wxString::Format("%d", entry.image);
        }
        AutoCompShow(0, list);
    } else if (c == '(') {
        if (ParameterTipVisible()) HideTip();
        ShowParameterInfo();
        nesting_.Opened(ParameterTipVisible());
    } else if (c == ')') {
        if (!ParameterTipVisible()) return;
        HideTip();
        if (nesting_.Closed()) ShowParameterInfo();
    }
}

void CKovraEditCtrl::OnDwellStart(wxStyledTextEvent& event) {
    event.Skip();
    const int position = event.GetPosition();
    if (position < 0 || !language_ || tipShown_ == Tip::Parameter || tipShown_ == Tip::Error) return;
    if (!HasExtension(path_, ".qc")) return;
    int offset = 0;
    const std::string text = LibraryText(position, offset);
    std::string declaration;
    if (!QenSymParser().FindSymbolDecl(path_, text, offset, declaration) || declaration.empty()) return;
    ShowTip(Tip::Declaration, position, FromLibrary(declaration));
}

void CKovraEditCtrl::OnDwellEnd(wxStyledTextEvent& event) {
    event.Skip();
    if (tipShown_ == Tip::Declaration) HideTip();
}

void CKovraEditCtrl::FindCurrentWord() {
    std::string word = GetSelectedText().utf8_string();
    if (word.empty()) word = WordAtOffset(Utf8Text(), GetCurrentPos());
    if (word.empty()) return;
    LastSearch& search = TheLastSearch();
    search.text = word;
    search.matchCase = true;
    search.wholeWord = false;
    FindNextMatch(true);
}

void CKovraEditCtrl::FindNextMatch(bool forwards) {
    const LastSearch& search = TheLastSearch();
    if (search.text.empty()) return;
    const int flags = (search.matchCase ? wxSTC_FIND_MATCHCASE : 0) | (search.wholeWord ? wxSTC_FIND_WHOLEWORD : 0);
    const wxString what = wxString::FromUTF8(search.text);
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
        return;
    }
    SetSelection(found, found + static_cast<int>(search.text.size()));
    EnsureCaretVisible();
}

void CKovraEditCtrl::OnKeyDown(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const bool ctrl = event.ControlDown();
    const bool shift = event.ShiftDown();
    const bool alt = event.AltDown();
    if (key == WXK_ESCAPE) {
        if (tipShown_ != Tip::None) HideTip();
        event.Skip();
        return;
    }
    if (key == WXK_SPACE && ctrl && !alt) {
        if (shift) {
            ShowParameterInfo();
        } else {
            ListSymbols();
        }
        return;
    }
    if (ctrl && !alt && !shift && (key == '\'' || key == '"')) {
        if (host_) host_->FindDefinitionAt(*this);
        return;
    }
    if (ctrl && !alt && key == 'T') {
        if (shift) {
            ToggleAllOutlining();
        } else {
            ToggleOutliningAtCaret();
        }
        return;
    }
    if (ctrl && !alt && !shift && key == 'D') {
        CollapseToDefinitions();
        return;
    }
    if (ctrl && !alt && !shift && key == 'G') {
        if (host_) host_->GoToLineIn(*this);
        return;
    }
    if (key == WXK_F2) {
        if (alt) {
            ClearBookmarks();
        } else if (ctrl) {
            ToggleBookmark();
        } else {
            NextBookmark(!shift);
        }
        return;
    }
    if (key == WXK_F3) {
        if (ctrl) {
            FindCurrentWord();
        } else {
            FindNextMatch(!shift);
        }
        return;
    }
    if (key == WXK_INSERT) {
        if (shift && !ctrl) Paste();
        return;
    }
    if (key == WXK_DELETE && shift && !ctrl) {
        Cut();
        return;
    }
    event.Skip();
}

}  // namespace workbench

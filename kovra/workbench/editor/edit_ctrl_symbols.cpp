// Completion, parameter and declaration tips, the balloon, and the editor's keys.
#include <wx/popupwin.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>

#include "kovra/res/string_table.h"
#include "kovra/support/cp1252.h"
#include "kovra/workbench/editor/edit_ctrl.h"
#include "kovra/workbench/editor/editor_strings.h"
#include "kovra/workbench/editor/text_rules.h"
#include "kovra/workbench/editor/view_commands.h"
#include "kovra/workbench/controls/balloon_time.h"
#include "qencompiler/compiler.h"

namespace workbench {

namespace {

// Only ASCII counts here. A byte of an accented letter in the UTF-8 text is no word character, so
// the loops in ListSymbols stop at it.
bool IsWordChar(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

}  // namespace

// The symbol parser gets the text in the file's own encoding, so offset has to count bytes of that
// text, not of the control's UTF-8. In a CP1252 file an "é" before the position is two bytes in
// the control but one in the file, which turns position 2 into offset 1.
std::string CKovraEditCtrl::LibraryText(int position, int& offset) const {
    const std::string text = Utf8Text();
    const int clamped = std::clamp(position, 0, static_cast<int>(text.size()));
    offset = FileOffsetOf(text, clamped, encoding_);
    return encoding_ == TextEncoding::Utf8 ? text : EncodeFileText(text, encoding_);
}

// The way back from LibraryText: names and declarations found by the parser must pass through here
// before they are shown, as the list and the tips take UTF-8.
std::string CKovraEditCtrl::FromLibrary(const std::string& text) const {
    if (encoding_ == TextEncoding::Utf8) return ToUtf8FromUtf8OrCp1252(text);
    return ToUtf8FromCp1252(text);
}

// True means only that symbols are switched on. The result of FindSyms is not tested, so a search
// that finds nothing leaves lastCompletion_ empty and ShowCompletionList beeps.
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
        // With "Pri" typed and "Print" the only candidate, substr(3) gives "nt", which goes in at
        // the end of the word. The min keeps substr from throwing when the name is shorter than
        // the prefix; nothing is added then.
        const std::string missing = full.substr(std::min(full.size(), prefix.size()));
        if (AutoCompActive()) AutoCompCancel();
        if (!missing.empty()) {
            AddTextRaw(missing.c_str(), static_cast<int>(missing.size()));
        }
        return;
    }
    FillCompletionList(false);
    // Counts the word characters left of the caret, which the control takes as already entered. In
    // "a.Fo" with the caret at the end the count is 2, because the dot stops the loop.
    int typedBefore = 0;
    while (caret - typedBefore > 0 && IsWordChar(GetCharAt(caret - typedBefore - 1))) ++typedBefore;
    ShowCompletionList(typedBefore);
}

void CKovraEditCtrl::ShowCompletionList(int typedBefore) {
    // An empty list opens nothing and beeps.
    if (lastCompletion_.empty()) {
        wxBell();
        return;
    }
    wxString list;
    for (const CompletionEntry& entry : lastCompletion_) {
        // A line feed parts the entries and a tab sets off the image number. Scintilla's defaults
        // are a space and "?", so the control must be set to these two separators for the list to
        // split correctly.
        if (!list.empty()) list += '\n';
        list += wxString::FromUTF8(entry.name) + '\t' + wxString::Format("%d", entry.image);
    }
    AutoCompShow(typedBefore, list);
    ShowEntryTip(AutoCompGetCurrent());
}

// The index in the control's list is used directly in lastCompletion_, so both must keep the same
// order. An index out of range, an entry without a tip or a closed list hides the window.
void CKovraEditCtrl::ShowEntryTip(int index) {
    const std::string tip = index >= 0 && index < static_cast<int>(lastCompletion_.size())
                                ? lastCompletion_[static_cast<size_t>(index)].tip
                                : std::string();
    if (tip.empty() || !AutoCompActive()) {
        HideEntryTip();
        return;
    }
    // Created on first use and kept for later tips; as a child window it is destroyed along with
    // the control.
    if (!entryTip_) {
        entryTip_ = new wxPopupWindow(this, wxBORDER_SIMPLE);
        entryTip_->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
        entryTipLabel_ = new wxStaticText(entryTip_, wxID_ANY, wxEmptyString, wxPoint(4, 2));
        entryTipLabel_->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
    }
    entryTipLabel_->SetLabel(wxString::FromUTF8(tip));
    // The label sits at (4, 2), so 8 and 4 more pixels leave the same margin on the opposite
    // sides.
    entryTip_->SetClientSize(entryTipLabel_->GetBestSize() + wxSize(8, 4));
    // Above the line of the word being completed: the list opens below it.
    const wxPoint word = PointFromPosition(AutoCompPosStart());
    entryTip_->Position(ClientToScreen(wxPoint(word.x, word.y - entryTip_->GetSize().y - 2)), wxSize(0, 0));
    entryTip_->Show();
}

void CKovraEditCtrl::HideEntryTip() {
    if (entryTip_) entryTip_->Hide();
}

std::string CKovraEditCtrl::EntryTipText() const {
    if (!entryTip_ || !entryTip_->IsShown()) return {};
    return entryTipLabel_->GetLabel().utf8_string();
}

// When no declaration is found, a tip already on screen stays. Callers that want it gone must hide
// it first, as OnCharAdded does.
void CKovraEditCtrl::ShowParameterInfo() {
    int offset = 0;
    const std::string text = LibraryText(GetCurrentPos(), offset);
    std::string declaration;
    if (!QenSymParser().FindMethodDecl(path_, text, offset, declaration) || declaration.empty()) return;
    ShowTip(Tip::Parameter, GetCurrentPos(), FromLibrary(declaration));
}

void CKovraEditCtrl::ShowBalloon(const std::string& title, const std::string& text) {
    ShowTip(Tip::Error, GetCurrentPos(), title + "\n" + text);
    // The title stands out in the tip's highlight colour (positions count bytes of the text).
    CallTipSetHighlight(0, static_cast<int>(title.size()));
    // Must come after ShowTip, which stops this timer; started earlier, the balloon would lose its
    // time limit.
    balloonTimer_.StartOnce(controls::GetBalloonDisplayTime(text));
}

// Both checks are needed: the control can close a call tip by itself, and tipShown_ then still
// says Error. The cast is there because CallTipActive is not a const method.
std::string CKovraEditCtrl::BalloonText() const {
    if (tipShown_ != Tip::Error || !const_cast<CKovraEditCtrl*>(this)->CallTipActive()) return {};
    return tipText_;
}

// The control has a single call tip, so the old one is cancelled first. Stopping the timer keeps
// the time limit of an earlier balloon from ending the new tip.
void CKovraEditCtrl::ShowTip(Tip kind, int position, const std::string& text) {
    balloonTimer_.Stop();
    if (CallTipActive()) CallTipCancel();
    tipShown_ = kind;
    tipText_ = text;
    CallTipShow(position, wxString::FromUTF8(text));
}

void CKovraEditCtrl::HideTip() {
    balloonTimer_.Stop();
    if (CallTipActive()) CallTipCancel();
    tipShown_ = Tip::None;
    tipText_.clear();
}

void CKovraEditCtrl::OnCharAdded(wxStyledTextEvent& event) {
    event.Skip();
    if (!symbols_) return;
    const int c = event.GetKey();
    // The caret is already behind the new character, so the one before ">" is two back: in "p->"
    // the caret is at 3 and position 1 holds the "-".
    if (c == '.' || c == '>') {
        // Opens the list after "." and "->", once the character is in: while the control is still
        // adding it, an open list would take the character as the one that accepts its first entry.
        if (c == '>' && (GetCurrentPos() < 2 || GetCharAt(GetCurrentPos() - 2) != '-')) return;
        CallAfter([this] {
            FillCompletionList(true);
            ShowCompletionList(0);
        });
    } else if (c == '(') {
        // The outer call's tip goes first, because ShowParameterInfo leaves it up when it finds
        // nothing. ParameterTipVisible then tells nesting_ whether this very bracket got a tip.
        if (ParameterTipVisible()) HideTip();
        ShowParameterInfo();
        nesting_.Opened(ParameterTipVisible());
    } else if (c == ')') {
        if (!ParameterTipVisible()) return;
        HideTip();
        // Asks again at the caret, now behind the bracket: after "f(g()" it stands among the
        // arguments of f.
        if (nesting_.Closed()) ShowParameterInfo();
    }
}

void CKovraEditCtrl::OnDwellStart(wxStyledTextEvent& event) {
    event.Skip();
    const int position = event.GetPosition();
    // A hover never replaces a parameter tip or a balloon. The position is negative when the mouse
    // is not over text.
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

// Keys handled here are not skipped, so the control does not act on them a second time. Escape is
// the exception: it hides the tip and still goes on to the control.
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
    const int command = viewcmd::KeyCommand(key, ctrl, shift, alt);
    if (command != 0) {
        RunViewCommand(command);
        return;
    }
    // Every Insert key that is not a view command ends here, so plain Insert does not switch the
    // control to overtyping.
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

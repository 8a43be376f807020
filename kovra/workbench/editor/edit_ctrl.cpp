#include "kovra/workbench/editor/edit_ctrl.h"

#include <algorithm>

#include <wx/popupwin.h>

#include "kovra/workbench/editor/symbol_images.h"
#include "kovra/workbench/editor/text_rules.h"

namespace workbench {

namespace {

constexpr int kMarginLineNumbers = 0;
constexpr int kMarginOutline = 2;
constexpr int kOutlineWidth = 14;
constexpr int kBookmarkMarker = 1;
// The lines parsed for folding in one idle slice (a few milliseconds).
constexpr int kIdleRefoldLines = 1500;

// Keywords of the language (the "#" words are coloured as preprocessor lines).
constexpr const char* kKeywords =
    "library void float char int bool string struct object interface virtual handler this base const enum true "
    "false null new delete sizeof typeof if else while do for break continue return switch case default funcptr "
    "assert debug debuglog";

}  // namespace

CKovraEditCtrl::CKovraEditCtrl(wxWindow* parent, EditorHost* host)
    : wxStyledTextCtrl(parent, wxID_ANY), host_(host) {
    SetCodePage(wxSTC_CP_UTF8);
    SetEOLMode(wxSTC_EOL_LF);
    SetMarginWidth(1, 0);
    SetMarginType(kMarginLineNumbers, wxSTC_MARGIN_NUMBER);
    SetMarginWidth(kMarginLineNumbers, 0);
    MarkerDefine(kBookmarkMarker, wxSTC_MARK_BOOKMARK, *wxBLACK, wxColour(0x80, 0xC0, 0xFF));
    SetMarginType(kMarginOutline, wxSTC_MARGIN_SYMBOL);
    SetMarginMask(kMarginOutline, wxSTC_MASK_FOLDERS);
    SetMarginSensitive(kMarginOutline, true);
    SetMarginWidth(kMarginOutline, 0);
    SetMarginMask(1, 1 << kBookmarkMarker);
    const wxColour grey(128, 128, 128);
    MarkerDefine(wxSTC_MARKNUM_FOLDEROPEN, wxSTC_MARK_BOXMINUS, *wxWHITE, grey);
    MarkerDefine(wxSTC_MARKNUM_FOLDER, wxSTC_MARK_BOXPLUS, *wxWHITE, grey);
    MarkerDefine(wxSTC_MARKNUM_FOLDERSUB, wxSTC_MARK_VLINE, *wxWHITE, grey);
    MarkerDefine(wxSTC_MARKNUM_FOLDERTAIL, wxSTC_MARK_LCORNER, *wxWHITE, grey);
    MarkerDefine(wxSTC_MARKNUM_FOLDEREND, wxSTC_MARK_BOXPLUSCONNECTED, *wxWHITE, grey);
    MarkerDefine(wxSTC_MARKNUM_FOLDEROPENMID, wxSTC_MARK_BOXMINUSCONNECTED, *wxWHITE, grey);
    MarkerDefine(wxSTC_MARKNUM_FOLDERMIDTAIL, wxSTC_MARK_TCORNER, *wxWHITE, grey);
    FoldDisplayTextSetStyle(wxSTC_FOLDDISPLAYTEXT_BOXED);
    SetAutomaticFold(0);
    // Only text changes are needed as events; a notice for each fold level set would cost more
    // than setting it.
    SetModEventMask(wxSTC_MOD_INSERTTEXT | wxSTC_MOD_DELETETEXT);

    // Keys whose Scintilla meaning clashes with the editor's commands; they are handled in
    // OnKeyDown. Insert has no overwrite mode here.
    CmdKeyClear('D', wxSTC_KEYMOD_CTRL);
    CmdKeyClear('T', wxSTC_KEYMOD_CTRL);
    CmdKeyClear('T', wxSTC_KEYMOD_CTRL | wxSTC_KEYMOD_SHIFT);
    CmdKeyClear('G', wxSTC_KEYMOD_CTRL);
    CmdKeyClear(wxSTC_KEY_INSERT, 0);
    CmdKeyClear(' ', wxSTC_KEYMOD_CTRL);
    CmdKeyClear(' ', wxSTC_KEYMOD_CTRL | wxSTC_KEYMOD_SHIFT);

    AutoCompSetSeparator('\n');
    AutoCompSetTypeSeparator('\t');
    AutoCompSetIgnoreCase(false);
    AutoCompSetOrder(wxSTC_ORDER_CUSTOM);
    AutoCompSetCancelAtStart(false);
    // A printable character that cannot continue a name accepts the selected entry and is then
    // typed itself.
    AutoCompSetFillUps(" !\"#$%&'()*+,-./:;<=>?@[\\]^`{|}~");
    CallTipSetPosition(false);
    // Tips read in black (Scintilla's grey is faint), a balloon's title in dark red.
    CallTipSetForeground(*wxBLACK);
    CallTipSetForegroundHighlight(wxColour(0x80, 0x00, 0x00));
    SetMouseDwellTime(600);
    // The editor's own context menu replaces Scintilla's.
    UsePopUp(wxSTC_POPUP_NEVER);
    RegisterSymbolImages(*this);

    Bind(wxEVT_KEY_DOWN, &CKovraEditCtrl::OnKeyDown, this);
    Bind(wxEVT_STC_CHARADDED, &CKovraEditCtrl::OnCharAdded, this);
    Bind(wxEVT_STC_MODIFIED, &CKovraEditCtrl::OnModified, this);
    Bind(wxEVT_STC_MARGINCLICK, &CKovraEditCtrl::OnMarginClick, this);
    Bind(wxEVT_STC_DWELLSTART, &CKovraEditCtrl::OnDwellStart, this);
    Bind(wxEVT_STC_DWELLEND, &CKovraEditCtrl::OnDwellEnd, this);
    Bind(wxEVT_MOUSEWHEEL, &CKovraEditCtrl::OnMouseWheel, this);
    Bind(wxEVT_LEFT_DOWN, &CKovraEditCtrl::OnLeftDown, this);
    Bind(wxEVT_STC_UPDATEUI, &CKovraEditCtrl::OnUpdateUi, this);
    Bind(wxEVT_CONTEXT_MENU, &CKovraEditCtrl::OnContextMenu, this);
    // The selected completion entry's description follows the selection.
    Bind(wxEVT_STC_AUTOCOMP_SELECTION_CHANGE, [this](wxStyledTextEvent& event) {
        event.Skip();
        ShowEntryTip(event.GetListType() == 0 ? AutoCompGetCurrent() : -1);
    });
    // The list closes in many ways (a choice, Escape, a click elsewhere, a call), not all of them
    // told: the description goes once the list is seen gone.
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        event.Skip();
        if (entryTip_ && entryTip_->IsShown() && !AutoCompActive()) HideEntryTip();
        // The lines below the window that still wait for their fold levels, a slice at a time.
        if (waitFrom_ != kNothingWaits && !refoldQueued_ && !RefoldSome(kIdleRefoldLines)) event.RequestMore();
    });
    balloonTimer_.SetOwner(this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        if (tipShown_ == Tip::Error) HideTip();
    });
    ConfigurePlain();
}

void CKovraEditCtrl::SetFilePath(const std::string& path) {
    path_ = path;
    const bool language = HasExtension(path, ".qc") || HasExtension(path, ".qen");
    if (language == language_) return;
    language_ = language;
    if (language_) {
        ConfigureLanguage();
    } else {
        ConfigurePlain();
    }
}

void CKovraEditCtrl::ConfigurePlain() {
    symbols_ = false;
    SetLexer(wxSTC_LEX_NULL);
    StyleClearAll();
    outline_ = false;
    SetMarginWidth(kMarginOutline, 0);
    ClearFolding();
}

void CKovraEditCtrl::ConfigureLanguage() {
    SetLexer(wxSTC_LEX_CPP);
    // Folding comes from the outline parser, never from the lexer; and no code is greyed out.
    SetProperty("fold", "0");
    SetProperty("lexer.cpp.track.preprocessor", "0");
    SetKeyWords(0, kKeywords);
    StyleClearAll();
    const wxColour blue(0x00, 0x00, 0xFF);
    const wxColour darkGreen(0x00, 0x64, 0x00);
    const wxColour darkBlue(0x00, 0x00, 0x8B);
    const wxColour darkRed(0x8B, 0x00, 0x00);
    StyleSetForeground(wxSTC_C_WORD, blue);
    for (int style : {wxSTC_C_COMMENT, wxSTC_C_COMMENTLINE, wxSTC_C_COMMENTDOC, wxSTC_C_COMMENTLINEDOC,
                      wxSTC_C_COMMENTDOCKEYWORD, wxSTC_C_COMMENTDOCKEYWORDERROR})
        StyleSetForeground(style, darkGreen);
    for (int style : {wxSTC_C_STRING, wxSTC_C_CHARACTER, wxSTC_C_STRINGEOL, wxSTC_C_VERBATIM})
        StyleSetForeground(style, darkBlue);
    StyleSetForeground(wxSTC_C_PREPROCESSOR, darkRed);
    symbols_ = true;
    // No colouring of the whole text here: Scintilla colours the lines it shows as it paints
    // them, from where the text or the language last changed.
}

void CKovraEditCtrl::ApplyOptions(const EditorOptions& options) {
    if (!options.font.face.empty() && options.font.size > 0) {
        wxFont font(wxFontInfo(options.font.size).FaceName(wxString::FromUTF8(options.font.face)));
        for (int style = 0; style < wxSTC_STYLE_DEFAULT; ++style) StyleSetFont(style, font);
        StyleSetFont(wxSTC_STYLE_DEFAULT, font);
        StyleSetFont(wxSTC_STYLE_LINENUMBER, font);
    }
    lineNumbers_ = options.lineNumbers;
    lineNumberDigits_ = 0;  // the font may have changed
    FitLineNumberMargin();
    SetUseTabs(options.keepTabs);
    SetTabWidth(std::max(1, options.tabSize));
    SetIndent(std::max(1, options.tabSize));
    const bool wasOutlined = outline_;
    outline_ = language_ && options.outline;
    SetMarginWidth(kMarginOutline, outline_ ? kOutlineWidth : 0);
    if (outline_ && !wasOutlined) {
        RefoldEverything();
        RefoldToWindow();
    } else if (!outline_ && wasOutlined) {
        ClearFolding();
    }
    EnsureCaretVisible();
    Refresh();
}

void CKovraEditCtrl::FitLineNumberMargin() {
    if (!lineNumbers_) {
        SetMarginWidth(kMarginLineNumbers, 0);
        lineNumberDigits_ = 0;
        return;
    }
    const int digits = static_cast<int>(std::to_string(std::max(1, GetLineCount())).size());
    if (digits == lineNumberDigits_) return;
    lineNumberDigits_ = digits;
    // At least three digits, so that the margin does not jump while a small file grows; a
    // little room on either side of the widest number.
    const wxString widest(wxUniChar('9'), static_cast<size_t>(std::max(3, digits)));
    SetMarginWidth(kMarginLineNumbers, TextWidth(wxSTC_STYLE_LINENUMBER, widest) + 8);
}

void CKovraEditCtrl::LoadText(const std::string& utf8) {
    // The change notices of a whole new text would only copy it once more.
    const int mask = GetModEventMask();
    SetModEventMask(0);
    // By length: a file may hold NUL bytes, and the text must keep them.
    ClearAll();
    AppendTextRaw(utf8.data(), static_cast<int>(utf8.size()));
    SetModEventMask(mask);
    EmptyUndoBuffer();
    SetSavePoint();
    GotoPos(0);
    FitLineNumberMargin();
    refoldQueued_ = false;
    if (outline_) {
        RefoldEverything();
        RefoldToWindow();
    }
}

std::string CKovraEditCtrl::Utf8Text() const {
    const char* text = GetCharacterPointer();
    return text ? std::string(text, static_cast<size_t>(GetLength())) : std::string();
}

void CKovraEditCtrl::ClearFolding() {
    // Without the outline margin nothing could open a collapsed block again: every block is
    // opened and every line shown before the levels go.
    const int lines = GetLineCount();
    for (int line = 0; line < lines; ++line)
        if ((GetFoldLevel(line) & wxSTC_FOLDLEVELHEADERFLAG) && !GetFoldExpanded(line)) SetFoldExpanded(line, true);
    if (lines > 0) ShowLines(0, lines - 1);
    levels_.clear();
    states_.clear();
    waitFrom_ = kNothingWaits;
    waitUntil_ = -1;
    for (int line = 0; line < GetLineCount(); ++line) SetFoldLevel(line, wxSTC_FOLDLEVELBASE);
}

void CKovraEditCtrl::RefoldEverything() {
    const auto lines = static_cast<size_t>(GetLineCount());
    levels_.assign(lines, -1);
    states_.assign(lines, OutlineState{});
    waitFrom_ = 0;
    waitUntil_ = static_cast<int>(lines) - 1;
}

void CKovraEditCtrl::Refold() {
    refoldQueued_ = false;
    while (!RefoldSome(kNothingWaits)) {
    }
}

void CKovraEditCtrl::RefoldToWindow() {
    refoldQueued_ = false;
    if (waitFrom_ == kNothingWaits) return;
    const int lastShown = DocLineFromVisible(GetFirstVisibleLine() + LinesOnScreen());
    // The window's lines, and some below it for scrolling on; the rest in idle time.
    RefoldSome(std::max(0, lastShown - waitFrom_) + 300);
}

bool CKovraEditCtrl::RefoldSome(int budget) {
    if (!outline_) {
        waitFrom_ = kNothingWaits;
        return true;
    }
    if (waitFrom_ == kNothingWaits) return true;
    const int lines = GetLineCount();
    levels_.resize(static_cast<size_t>(lines), -1);
    states_.resize(static_cast<size_t>(lines));
    int line = std::min(waitFrom_, lines - 1);
    OutlineState state = states_[static_cast<size_t>(line)];
    const int firstPosition = PositionFromLine(line);
    const int stop = budget >= lines - line ? lines : line + budget;
    const int lastPosition = stop >= lines ? GetLength() : PositionFromLine(stop);
    const char* raw = lastPosition > firstPosition ? GetRangePointer(firstPosition, lastPosition - firstPosition) : "";
    const std::string_view text(raw ? raw : "", static_cast<size_t>(std::max(0, lastPosition - firstPosition)));
    for (; line < stop; ++line) {
        // Past the edited lines, a line that starts as it did before ends as before, and so do
        // all after it.
        if (line > waitUntil_ && line > waitFrom_ && states_[static_cast<size_t>(line)] == state) break;
        states_[static_cast<size_t>(line)] = state;
        // Scintilla's own line ends (a file may hold carriage returns, which end lines too).
        const auto at = static_cast<size_t>(PositionFromLine(line) - firstPosition);
        const auto end = std::min(text.size(), static_cast<size_t>(GetLineEndPosition(line) - firstPosition));
        const LineOutline outline = outlineParser_.ParseLine(text.substr(at, end > at ? end - at : 0), state);
        const int level = (wxSTC_FOLDLEVELBASE + outline.depth) | (outline.header ? wxSTC_FOLDLEVELHEADERFLAG : 0);
        const int previous = levels_[static_cast<size_t>(line)];
        if (previous != level) {
            // A collapsed block that is a block no more would leave its lines hidden with no
            // marker to show them by; it is opened while the lines below still have the levels
            // that say what it held.
            if ((level & wxSTC_FOLDLEVELHEADERFLAG) == 0 &&
                ((previous >= 0 ? previous : GetFoldLevel(line)) & wxSTC_FOLDLEVELHEADERFLAG) != 0 &&
                !GetFoldExpanded(line))
                ShowWhatItHid(line);
            levels_[static_cast<size_t>(line)] = level;
            SetFoldLevel(line, level);
        }
    }
    if (line < lines && !(line > waitUntil_ && line > waitFrom_ && states_[static_cast<size_t>(line)] == state)) {
        // Out of budget: the state reached is right; the lines after it still wait, all of
        // them down to here, as the stored states past this line belong to the text before.
        states_[static_cast<size_t>(line)] = state;
        waitFrom_ = line;
        waitUntil_ = std::max(waitUntil_, line);
        return false;
    }
    waitFrom_ = kNothingWaits;
    waitUntil_ = -1;
    return true;
}

void CKovraEditCtrl::ShowWhatItHid(int header) {
    SetFoldExpanded(header, true);
    const int last = GetLastChild(header, -1);
    for (int line = header + 1; line <= last; ++line) {
        ShowLines(line, line);
        // A block collapsed inside it stays collapsed.
        if ((GetFoldLevel(line) & wxSTC_FOLDLEVELHEADERFLAG) && !GetFoldExpanded(line)) line = GetLastChild(line, -1);
    }
}

std::string CKovraEditCtrl::FoldText(int line) const {
    auto* self = const_cast<CKovraEditCtrl*>(this);
    if (!outline_ || line < 0 || line >= self->GetLineCount()) return {};
    if (line >= waitFrom_) self->Refold();
    if (static_cast<size_t>(line) >= states_.size()) return {};
    const bool lineFeedFollows = line + 1 < self->GetLineCount();
    const int start = self->PositionFromLine(line);
    const int end = self->GetLineEndPosition(line);
    const char* raw = end > start ? self->GetRangePointer(start, end - start) : "";
    return outlineParser_.FoldText(std::string_view(raw ? raw : "", static_cast<size_t>(std::max(0, end - start))),
                                   states_[static_cast<size_t>(line)], lineFeedFollows);
}

void CKovraEditCtrl::ToggleBlock(int headerLine) {
    // A block may run on into lines that still wait for their levels.
    if (waitFrom_ != kNothingWaits) Refold();
    if (headerLine < 0 || !(GetFoldLevel(headerLine) & wxSTC_FOLDLEVELHEADERFLAG)) return;
    if (GetFoldExpanded(headerLine)) {
        ToggleFoldShowText(headerLine, wxString::FromUTF8(FoldText(headerLine)));
    } else {
        ToggleFold(headerLine);
    }
}

void CKovraEditCtrl::ToggleAllOutlining() {
    if (!outline_) return;
    Refold();
    const bool anyExpanded = [&] {
        for (int line = 0; line < GetLineCount(); ++line)
            if ((GetFoldLevel(line) & wxSTC_FOLDLEVELHEADERFLAG) && !GetFoldExpanded(line)) return false;
        return true;
    }();
    for (int line = 0; line < GetLineCount(); ++line) {
        if (!(GetFoldLevel(line) & wxSTC_FOLDLEVELHEADERFLAG)) continue;
        if (GetFoldExpanded(line) == anyExpanded) ToggleBlock(line);
    }
}

void CKovraEditCtrl::ToggleOutliningAtCaret() {
    if (!outline_) return;
    Refold();
    int line = GetCurrentLine();
    if (!(GetFoldLevel(line) & wxSTC_FOLDLEVELHEADERFLAG)) line = GetFoldParent(line);
    ToggleBlock(line);
}

void CKovraEditCtrl::CollapseToDefinitions() {
    if (!outline_) return;
    Refold();
    for (int line = 0; line < GetLineCount(); ++line) {
        const int level = GetFoldLevel(line);
        if (!(level & wxSTC_FOLDLEVELHEADERFLAG)) continue;
        const bool outermost = (level & wxSTC_FOLDLEVELNUMBERMASK) == wxSTC_FOLDLEVELBASE;
        if (outermost == GetFoldExpanded(line)) ToggleBlock(line);
    }
}

void CKovraEditCtrl::GoTo(int line, int column) {
    const int last = std::max(0, GetLineCount() - 1);
    line = std::clamp(line, 0, last);
    const int start = PositionFromLine(line);
    if (start < 0) return;
    EnsureVisible(line);
    GotoLine(std::max(0, line - 5));
    GotoLine(std::min(last, line + 5));
    const int lineEnd = GetLineEndPosition(line);
    GotoPos(std::min(start + std::max(0, column), lineEnd));
    EnsureCaretVisible();
    Update();
}

void CKovraEditCtrl::OnModified(wxStyledTextEvent& event) {
    event.Skip();
    const int type = event.GetModificationType();
    if (!(type & (wxSTC_MOD_INSERTTEXT | wxSTC_MOD_DELETETEXT))) return;
    if (event.GetLinesAdded() != 0) FitLineNumberMargin();
    if (!outline_) return;
    // The line caches follow Scintilla's lines, so that the lines after an edit keep theirs.
    const int linesAdded = event.GetLinesAdded();
    const int line = std::max(0, LineFromPosition(event.GetPosition()));
    const auto at = static_cast<size_t>(line);
    if (linesAdded > 0 && at < levels_.size()) {
        levels_.insert(levels_.begin() + static_cast<long>(at) + 1, static_cast<size_t>(linesAdded), -1);
        states_.insert(states_.begin() + static_cast<long>(at) + 1, static_cast<size_t>(linesAdded), OutlineState{});
    } else if (linesAdded < 0 && at + 1 < levels_.size()) {
        const size_t removed = std::min(static_cast<size_t>(-linesAdded), levels_.size() - at - 1);
        levels_.erase(levels_.begin() + static_cast<long>(at) + 1, levels_.begin() + static_cast<long>(at + 1 + removed));
        states_.erase(states_.begin() + static_cast<long>(at) + 1, states_.begin() + static_cast<long>(at + 1 + removed));
    }
    if (at < levels_.size()) levels_[at] = -1;
    // The waiting lines move with the text; the edited ones join them.
    const auto shifted = [&](int waiting) { return waiting > line ? std::max(line, waiting + linesAdded) : waiting; };
    if (waitFrom_ != kNothingWaits) waitFrom_ = shifted(waitFrom_);
    waitUntil_ = std::max(shifted(waitUntil_), line + std::max(0, linesAdded));
    waitFrom_ = std::min(waitFrom_, line);
    if (refoldQueued_) return;
    refoldQueued_ = true;
    // Fold levels may not change inside the change notification itself.
    CallAfter([this] {
        if (refoldQueued_) RefoldToWindow();
    });
}

void CKovraEditCtrl::OnMarginClick(wxStyledTextEvent& event) {
    if (event.GetMargin() != kMarginOutline) {
        event.Skip();
        return;
    }
    ToggleBlock(LineFromPosition(event.GetPosition()));
}

void CKovraEditCtrl::OnMouseWheel(wxMouseEvent& event) {
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || event.ControlDown()) {
        event.Skip();
        return;
    }
    const int displayLines = VisibleFromDocLine(std::max(0, GetLineCount() - 1)) + 1;
    const int maxFirst = std::max(0, displayLines - LinesOnScreen());
    const int target = WheelTargetLine(GetFirstVisibleLine(), maxFirst, event.GetWheelRotation(), event.GetLinesPerAction());
    SetFirstVisibleLine(target);
}

void CKovraEditCtrl::OnLeftDown(wxMouseEvent& event) {
    if (tipShown_ == Tip::Parameter) HideTip();
    event.Skip();
}

void CKovraEditCtrl::OnUpdateUi(wxStyledTextEvent& event) {
    event.Skip();
    const int line = GetCurrentLine();
    const int column = GetColumn(GetCurrentPos());
    if (line == caretLine_ && column == caretColumn_) return;
    caretLine_ = line;
    caretColumn_ = column;
    if (host_) host_->CaretMoved(line, column);
}

void CKovraEditCtrl::ToggleBookmark() {
    const int line = GetCurrentLine();
    if (MarkerGet(line) & (1 << kBookmarkMarker)) {
        MarkerDelete(line, kBookmarkMarker);
    } else {
        MarkerAdd(line, kBookmarkMarker);
    }
}

void CKovraEditCtrl::NextBookmark(bool forwards) {
    const int mask = 1 << kBookmarkMarker;
    const int line = GetCurrentLine();
    int found = forwards ? MarkerNext(line + 1, mask) : MarkerPrevious(line - 1, mask);
    if (found < 0) found = forwards ? MarkerNext(0, mask) : MarkerPrevious(GetLineCount() - 1, mask);
    if (found < 0) return;
    EnsureVisible(found);
    GotoLine(found);
}

void CKovraEditCtrl::ClearBookmarks() { MarkerDeleteAll(kBookmarkMarker); }

}  // namespace workbench

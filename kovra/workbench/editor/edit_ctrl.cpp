#include "kovra/workbench/editor/edit_ctrl.h"

#include <algorithm>

#include <wx/popupwin.h>

#include "kovra/workbench/editor/outline_parser.h"
#include "kovra/workbench/editor/symbol_images.h"
#include "kovra/workbench/editor/text_rules.h"

namespace workbench {

namespace {

constexpr int kMarginLineNumbers = 0;
constexpr int kMarginOutline = 2;
constexpr int kLineNumberWidth = 45;
constexpr int kOutlineWidth = 14;
constexpr int kBookmarkMarker = 1;

// Keywords of the language (the "#" words are coloured as preprocessor lines).
constexpr const char* kKeywords =
    "library void float char int bool string struct object interface virtual handler this base const enum true "
    "false null new delete sizeof typeof if else while do for break continue return switch case default funcptr "
    "assert debug debuglog";

}  // namespace

void ParseFontSpec(const std::string& spec, std::string& face, int& size) {
    const size_t open = spec.find('(');
    if (open == std::string::npos) {
        face.clear();
        size = 0;
        return;
    }
    face = spec.substr(0, open);
    std::string rest = spec.substr(open);
    while (!rest.empty() && rest.front() == '(') rest.erase(rest.begin());
    while (!rest.empty() && rest.back() == ')') rest.pop_back();
    try {
        size_t used = 0;
        size = std::stoi(rest, &used);
        if (used != rest.size()) size = 0;
    } catch (...) {
        size = 0;
    }
}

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
    levels_.clear();
    nodes_.clear();
    for (int line = 0; line < GetLineCount(); ++line) SetFoldLevel(line, wxSTC_FOLDLEVELBASE);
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
    Colourise(0, -1);
}

void CKovraEditCtrl::ApplyOptions(const EditorOptions& options) {
    if (!options.face.empty() && options.size > 0) {
        const wxFont font(wxFontInfo(options.size).FaceName(wxString::FromUTF8(options.face)));
        for (int style = 0; style < wxSTC_STYLE_DEFAULT; ++style) StyleSetFont(style, const_cast<wxFont&>(font));
        StyleSetFont(wxSTC_STYLE_DEFAULT, const_cast<wxFont&>(font));
        StyleSetFont(wxSTC_STYLE_LINENUMBER, const_cast<wxFont&>(font));
    }
    SetMarginWidth(kMarginLineNumbers, options.lineNumbers ? kLineNumberWidth : 0);
    SetUseTabs(options.keepTabs);
    SetTabWidth(std::max(1, options.tabWidth));
    SetIndent(std::max(1, options.tabWidth));
    outline_ = language_ && options.outline;
    SetMarginWidth(kMarginOutline, outline_ ? kOutlineWidth : 0);
    if (outline_) {
        Refold();
    } else {
        levels_.clear();
        nodes_.clear();
        for (int line = 0; line < GetLineCount(); ++line) SetFoldLevel(line, wxSTC_FOLDLEVELBASE);
    }
    EnsureCaretVisible();
    Refresh();
}

void CKovraEditCtrl::LoadText(const std::string& utf8) {
    levels_.clear();
    nodes_.clear();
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
    pendingEdits_ = 0;
    if (outline_) RefoldAll();
    refoldPending_ = false;
}

std::string CKovraEditCtrl::Utf8Text() const {
    const char* text = GetCharacterPointer();
    return text ? std::string(text, static_cast<size_t>(GetLength())) : std::string();
}

void CKovraEditCtrl::Refold() {
    refoldPending_ = false;
    const bool single = pendingEdits_ == 1;
    pendingEdits_ = 0;
    if (!outline_) return;
    if (single && !nodes_.empty() && RefoldAroundEdit()) return;
    RefoldAll();
}

void CKovraEditCtrl::RefoldAll() {
    const char* raw = GetCharacterPointer();
    const std::string_view text(raw ? raw : "", static_cast<size_t>(GetLength()));
    std::vector<int> lineStarts;
    lineStarts.reserve(static_cast<size_t>(GetLineCount()));
    lineStarts.push_back(0);
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') lineStarts.push_back(static_cast<int>(i + 1));
    CKovraOutlineParser parser;
    nodes_ = parser.Parse(text);
    const FoldLevels fold = ComputeFoldLevels(nodes_, lineStarts);
    levels_.assign(fold.depth.size(), -1);
    ApplyLevels(0, fold, fold.depth.size());
}

void CKovraEditCtrl::ApplyLevels(int firstLine, const FoldLevels& fold, size_t count) {
    if (levels_.size() != static_cast<size_t>(GetLineCount())) levels_.resize(static_cast<size_t>(GetLineCount()), -1);
    for (size_t i = 0; i < count && i < fold.depth.size(); ++i) {
        const size_t line = static_cast<size_t>(firstLine) + i;
        if (line >= levels_.size()) break;
        const int level = (wxSTC_FOLDLEVELBASE + fold.depth[i]) | (fold.header[i] ? wxSTC_FOLDLEVELHEADERFLAG : 0);
        if (levels_[line] == level) continue;
        levels_[line] = level;
        SetFoldLevel(static_cast<int>(line), level);
    }
}

bool CKovraEditCtrl::RefoldAroundEdit() {
    const int length = GetLength();
    const int delta = edit_.delta;
    const int oldLength = length - delta;
    const int p = edit_.position;
    const int pe = p + std::max(0, -delta);  // end of the deleted range, in old offsets
    // The outermost blocks: the window runs from the end of the last one before the edit (or the
    // start of the first one it touches) to the start of the first one after it.
    int windowStart = 0;
    bool started = false;
    int oldWindowEnd = oldLength;
    size_t afterIndex = nodes_.size();
    int outerEnd = -1;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const OutlineNode& node = nodes_[i];
        if (node.start < outerEnd) continue;
        outerEnd = node.end;
        if (node.end < p) {
            windowStart = node.end;
            continue;
        }
        if (node.start > pe) {
            oldWindowEnd = node.start;
            afterIndex = i;
            break;
        }
        if (!started) {
            windowStart = node.start;
            started = true;
        }
    }
    const int windowEnd = oldWindowEnd + delta;
    if (windowStart > p || windowEnd < p || windowEnd > length) return false;
    const char* raw = windowEnd > windowStart ? GetRangePointer(windowStart, windowEnd - windowStart) : "";
    if (!raw) return false;
    const std::string_view window(raw, static_cast<size_t>(windowEnd - windowStart));
    CKovraOutlineParser parser;
    std::vector<OutlineNode> inside = parser.Parse(window);
    if (windowEnd < length) {
        for (const OutlineNode& node : inside)
            if (node.end >= static_cast<int>(window.size())) return false;  // may run on past the window
    }
    int followingStart = -1;
    int followingEnd = -1;
    if (afterIndex < nodes_.size()) {
        followingStart = nodes_[afterIndex].start + delta;
        followingEnd = nodes_[afterIndex].end + delta;
    }
    // Splice: blocks before the window stay, the window's are new, those after move by delta.
    const auto firstInside = std::lower_bound(nodes_.begin(), nodes_.end(), windowStart,
                                              [](const OutlineNode& n, int at) { return n.start < at; });
    std::vector<OutlineNode> spliced(std::make_move_iterator(nodes_.begin()), std::make_move_iterator(firstInside));
    spliced.reserve(nodes_.size() + inside.size());
    for (OutlineNode& node : inside) {
        node.start += windowStart;
        node.end += windowStart;
        spliced.push_back(node);
    }
    for (size_t i = afterIndex; i < nodes_.size(); ++i) {
        OutlineNode node = std::move(nodes_[i]);
        node.start += delta;
        node.end += delta;
        spliced.push_back(std::move(node));
    }
    nodes_ = std::move(spliced);

    const int firstLine = LineFromPosition(windowStart);
    const int lastLine = LineFromPosition(std::max(windowStart, windowEnd - 1));
    std::vector<int> lineStarts{windowStart};
    for (int line = firstLine + 1; line <= lastLine; ++line) lineStarts.push_back(PositionFromLine(line));
    FoldLevels fold = ComputeFoldLevels(inside, lineStarts);
    // A block after the window may begin on the window's last line.
    if (followingStart >= 0 && !fold.header.empty() && LineFromPosition(followingStart) == lastLine &&
        LineFromPosition(std::max(followingStart, followingEnd - 1)) > lastLine)
        fold.header.back() = 1;
    ApplyLevels(firstLine, fold, fold.depth.size());
    return true;
}

std::string CKovraEditCtrl::FoldText(int line) const {
    auto* self = const_cast<CKovraEditCtrl*>(this);
    const int start = self->PositionFromLine(line);
    const int next = line + 1 < self->GetLineCount() ? self->PositionFromLine(line + 1) : self->GetLength();
    auto it = std::lower_bound(nodes_.begin(), nodes_.end(), start, [](const OutlineNode& n, int at) { return n.start < at; });
    for (; it != nodes_.end() && it->start < next; ++it)
        if (self->LineFromPosition(std::max(it->start, it->end - 1)) > line) return it->text;
    return {};
}

void CKovraEditCtrl::ToggleBlock(int headerLine) {
    if (headerLine < 0 || !(GetFoldLevel(headerLine) & wxSTC_FOLDLEVELHEADERFLAG)) return;
    if (GetFoldExpanded(headerLine)) {
        ToggleFoldShowText(headerLine, wxString::FromUTF8(FoldText(headerLine)));
    } else {
        ToggleFold(headerLine);
    }
}

void CKovraEditCtrl::ToggleAllOutlining() {
    if (!outline_) return;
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
    int line = GetCurrentLine();
    if (!(GetFoldLevel(line) & wxSTC_FOLDLEVELHEADERFLAG)) line = GetFoldParent(line);
    ToggleBlock(line);
}

void CKovraEditCtrl::CollapseToDefinitions() {
    if (!outline_) return;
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
    if (!outline_ || !(type & (wxSTC_MOD_INSERTTEXT | wxSTC_MOD_DELETETEXT))) return;
    // The line cache follows Scintilla's lines, so that the lines after an edit keep their levels.
    const int linesAdded = event.GetLinesAdded();
    const auto line = static_cast<size_t>(std::max(0, LineFromPosition(event.GetPosition())));
    if (linesAdded > 0 && line < levels_.size()) {
        levels_.insert(levels_.begin() + static_cast<long>(line) + 1, static_cast<size_t>(linesAdded), -1);
    } else if (linesAdded < 0 && line + 1 < levels_.size()) {
        const size_t removed = std::min(static_cast<size_t>(-linesAdded), levels_.size() - line - 1);
        levels_.erase(levels_.begin() + static_cast<long>(line) + 1, levels_.begin() + static_cast<long>(line + 1 + removed));
    }
    if (line < levels_.size()) levels_[line] = -1;
    edit_ = {event.GetPosition(), (type & wxSTC_MOD_INSERTTEXT) ? event.GetLength() : -event.GetLength()};
    ++pendingEdits_;
    if (refoldPending_) return;
    refoldPending_ = true;
    // Fold levels may not change inside the change notification itself.
    CallAfter([this] {
        if (refoldPending_) Refold();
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

#include "kovra/workbench/output/output_pane.h"

#include <wx/settings.h>

#include "kovra/support/cp1252.h"
#include "kovra/workbench/find/result_line.h"
#include "kovra/workbench/frame/window_messages.h"
#include "kovra/workbench/output/output_sink.h"

namespace workbench {
namespace {

// The output window's face: a monospaced one at 10 points, as compiler output is read in
// columns.
wxFont OutputFont() {
    wxFont font(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE).FaceName("Monospace"));
    if (!font.IsOk()) font = wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE));
    return font;
}

// The batch as the pane shows it: each line kept when it is UTF-8, else read as Windows-1252 (a
// file name in another encoding), and NUL bytes shown as the NUL symbol, so that no line is
// ever lost or cut.
std::string Displayable(const std::string& text) {
    if (IsValidUtf8(text) && text.find('\0') == std::string::npos) return text;
    std::string shown;
    shown.reserve(text.size() + text.size() / 8);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        for (const char c : ToUtf8FromUtf8OrCp1252(std::string_view(text).substr(start, end - start))) {
            if (c == '\0') shown += "\xE2\x90\x80";
            else shown += c;
        }
        start = end;
    }
    return shown;
}

}  // namespace

OutputPane::OutputPane(wxWindow* parent, OutputSink& sink)
    // Made at a token size: at its default one, the control would lay its text out in the
    // default font, measured for nothing as the lines below set the pane's own. The sizer gives
    // it its room; the minimum stays the control's best size, as for one made at its default size.
    : ClassLook(parent, wxID_ANY, wxDefaultPosition, wxSize(1, 1), wxBORDER_NONE), sink_(sink) {
    SetMinSize(wxDefaultSize);
    const wxFont font = OutputFont();
    StyleSetFont(wxSTC_STYLE_DEFAULT, font);
    StyleSetForeground(wxSTC_STYLE_DEFAULT, wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    StyleSetBackground(wxSTC_STYLE_DEFAULT, wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    StyleClearAll();
    SetFont(font);
    SetCodePage(wxSTC_CP_UTF8);
    for (int margin = 0; margin < 5; ++margin) SetMarginWidth(margin, 0);
    SetMarginLeft(2);
    SetUndoCollection(false);
    SetCaretLineVisible(false);
    SetReadOnly(true);
    // The scroll width measures the styles; set last, as the caret line's setting above drops
    // what was measured and the first paint would measure it all again.
    SetScrollWidthTracking(true);
    SetScrollWidth(1);
    clearsSeen_ = sink_.ClearCount();
    Bind(wxEVT_LEFT_DCLICK, &OutputPane::OnDoubleClick, this);
    // The wake-up may come from any thread; CallAfter is the one safe way onto the UI thread,
    // and a pane that is gone takes its pending calls with it.
    sink_.SetWakeup([this] { CallAfter(&OutputPane::Drain); });
    sink_.SetShowNow([this] {
        Drain();
        Update();
    });
    Drain();
}

OutputPane::~OutputPane() {
    sink_.SetWakeup({});
    sink_.SetShowNow({});
}

void OutputPane::Drain() {
    unsigned clears = 0;
    const std::string text = sink_.TakePending(&clears);
    const bool cleared = clears != clearsSeen_;
    if (!cleared && text.empty()) return;
    SetReadOnly(false);
    if (cleared) {
        clearsSeen_ = clears;
        ClearAll();
    }
    if (!text.empty()) {
        // One append for the whole batch, whatever its size.
        const std::string shown = Displayable(text);
        const bool atEnd = GetCurrentPos() == GetLength();
        AppendTextRaw(shown.data(), static_cast<int>(shown.size()));
        if (atEnd) GotoPos(GetLength());
    }
    EmptyUndoBuffer();
    SetReadOnly(true);
}

std::string OutputPane::LineAt(long position) const {
    const int line = LineFromPosition(static_cast<int>(position));
    return GetLineText(line).utf8_string();
}

bool OutputPane::JumpFromLine(long lineNumber) {
    return JumpToResultLine(GetLineText(lineNumber).utf8_string(),
                            [](const std::string& path, int line) { PostGotoSymbol(path, line, 0); });
}

bool OutputPane::HasSelection() const { return GetSelectionStart() != GetSelectionEnd(); }

void OutputPane::OnDoubleClick(wxMouseEvent& event) {
    const int position = PositionFromPointClose(event.GetX(), event.GetY());
    if (position >= 0) JumpFromLine(LineFromPosition(position));
    event.Skip();
}

}  // namespace workbench

#include "kovra/workbench/output/output_pane.h"

#include <wx/settings.h>

#include "kovra/workbench/frame/window_messages.h"
#include "kovra/workbench/find/result_line.h"
#include "kovra/workbench/output/output_sink.h"

namespace workbench {

OutputPane::OutputPane(wxWindow* parent, OutputSink& sink)
    : wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                 wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP | wxHSCROLL | wxVSCROLL),
      sink_(sink) {
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    clearsSeen_ = sink_.ClearCount();
    Bind(wxEVT_LEFT_DCLICK, &OutputPane::OnDoubleClick, this);
    // The wake-up may come from any thread; CallAfter is the one safe way onto the UI thread,
    // and a pane that is gone takes its pending calls with it.
    sink_.SetWakeup([this] { CallAfter(&OutputPane::Drain); });
    Drain();
}

OutputPane::~OutputPane() { sink_.SetWakeup({}); }

void OutputPane::Drain() {
    unsigned clears = 0;
    const std::string text = sink_.TakePending(&clears);
    if (clears != clearsSeen_) {
        clearsSeen_ = clears;
        Clear();
    }
    if (!text.empty()) AppendText(wxString::FromUTF8(text.data(), text.size()));
}

std::string OutputPane::LineAt(long position) const {
    long column = 0, line = 0;
    if (!PositionToXY(position, &column, &line)) return {};
    return GetLineText(line).utf8_string();
}

bool OutputPane::JumpFromLine(long lineNumber) {
    return JumpToResultLine(GetLineText(lineNumber).utf8_string(),
                            [](const std::string& path, int line) { PostGotoSymbol(path, line, 0); });
}

bool OutputPane::HasSelection() const {
    long from = 0, to = 0;
    GetSelection(&from, &to);
    return from != to;
}

void OutputPane::OnDoubleClick(wxMouseEvent& event) {
    long position = 0;
    if (HitTest(event.GetPosition(), &position) != wxTE_HT_UNKNOWN) {
        long column = 0, line = 0;
        if (PositionToXY(position, &column, &line)) JumpFromLine(line);
    }
    event.Skip();
}

}  // namespace workbench

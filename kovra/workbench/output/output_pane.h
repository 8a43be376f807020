// One read-only text pane of the output window, showing an output sink. The sink wakes it from
// any thread; it drains the sink on the UI thread. A double-click on a line that names a file
// and line posts "GOTOSYMBOL" to the main frame.
//
// The pane is a Scintilla control: a search can report hundreds of thousands of lines, which
// GTK's text view takes tens of seconds to lay out, and the text view also keeps keys such as F7
// (caret browsing) from the main window's accelerators.
#pragma once

#include <string>

#include <wx/stc/stc.h>

#include "kovra/workbench/controls/class_look.h"

namespace workbench {

class OutputSink;

class OutputPane : public controls::ClassLook<wxStyledTextCtrl> {
public:
    OutputPane(wxWindow* parent, OutputSink& sink);
    ~OutputPane() override;

    // Shows what the sink holds now (normally done by the sink's wake-up).
    void Drain();
    // The text of the line at the position.
    std::string LineAt(long position) const;
    // Posts the jump of the line of that number (0-based); false when it names no file.
    bool JumpFromLine(long lineNumber);
    bool HasSelection() const;

private:
    void OnDoubleClick(wxMouseEvent& event);

    OutputSink& sink_;
    unsigned clearsSeen_ = 0;
};

}  // namespace workbench

// One tab of the output window: the pane that shows its sink. Shown empty, the page first shows
// a stand-in in the pane's looks and makes the pane once it is drawn and the program is idle
// (earlier when text arrives or the user goes into it), so that the first draw of the window
// waits for no text control and no monospaced font that would only draw white. Like the pane,
// the stand-in is made when the page first comes on the screen (a tab behind another costs
// nothing).
#pragma once

#include <wx/panel.h>

namespace workbench {

class OutputPane;
class OutputSink;

class OutputPage : public wxPanel {
public:
    OutputPage(wxWindow* parent, OutputSink& sink);
    ~OutputPage() override;

    // The pane, made now if it is not yet.
    OutputPane* Pane();
    // The pane; null while it is not made.
    OutputPane* MadePane() const { return pane_; }
    // Makes the pane when its sink holds text to show, else the stand-in, when neither is
    // made (the page is coming on the screen); true when the pane is there.
    bool MakeShownWindows();

private:
    // Makes the pane when its sink holds text to show; true when the pane is there.
    bool MakeIfText();
    // The sink's text makes the pane when the page is on the screen; a hidden page waits for
    // its bar or tab to show it.
    void OnSinkText();

    OutputSink& sink_;
    wxWindow* standIn_ = nullptr;
    OutputPane* pane_ = nullptr;
};

}  // namespace workbench

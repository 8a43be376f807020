// One tab of the output window: the pane that shows its sink, made only when there is something
// to show or the user goes into it. Until then an empty stand-in in the pane's looks holds its
// place, so that the program starts without the text control and the monospaced font that an
// empty pane would load only to draw white. Like the pane, the stand-in is made when the page
// first comes on the screen (a tab behind another costs nothing).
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

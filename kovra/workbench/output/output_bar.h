// The Output bar: the "Build" and "Find In Files" panes on tabs. While it lives, std::cout and
// std::wcout write into the Build pane through its sink; it gives the streams their own
// buffers back when it goes. Each pane is made when its tab shows text, when the user goes into
// it or when the pane is asked for: until then its text waits in its sink, and the program
// starts without a text control (and its font) that would only show white.
#pragma once

#include <memory>

#include <wx/panel.h>

#include "kovra/project/services/control_bar.h"
#include "kovra/workbench/frame/bar_content.h"

class wxNotebook;

namespace workbench {

class OutputPage;
class OutputPane;
class StreamRedirect;

class COutputBar : public wxPanel, public ide::ControlBar, public MadeWhenShown {
public:
    enum Tab { kBuildTab = 0, kFindTab = 1 };

    explicit COutputBar(wxWindow* parent);
    ~COutputBar() override;

    int GetBarKind() const override { return ide::kOutputBar; }
    void Copy() override;
    bool CanCopy() const override;

    // Made when first asked for (or when its tab is first shown).
    OutputPane* BuildPane();
    OutputPane* FindPane();
    // The pane of the tab in front, when it has text to show.
    void MakeShownWindows() override;
    void ShowTab(Tab tab);
    int ActiveTab() const;
    // Puts the streams' own buffers back now (the shutdown does it before workers are joined
    // would be too late; it is also done when the bar goes).
    void RestoreStreams();

private:
    // The pane of the tab in front; null while it is not made.
    OutputPane* ActivePane() const;

    wxNotebook* tabs_ = nullptr;
    OutputPage* buildPage_ = nullptr;
    OutputPage* findPage_ = nullptr;
    std::unique_ptr<StreamRedirect> redirect_;
};

// Empties the Build pane and drops the text still pending for it.
void ClearBuildOutput();

}  // namespace workbench

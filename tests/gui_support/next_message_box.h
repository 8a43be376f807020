// Puts away the next message box as a person does who does not answer it: once the box is up,
// active and settled, Escape or Return on the keyboard, or a click on the close box the window
// manager drew on its title bar. The box runs a loop of its own until it is answered, so the
// keys and the click are sent from a timer inside that loop. Keeps what the box showed.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/timer.h>

class wxDialog;

namespace guitest {

enum class BoxRoad { Escape, Return, CloseBox };

const char* NameOf(BoxRoad road);

class NextMessageBox : public wxEvtHandler {
public:
    explicit NextMessageBox(BoxRoad road, std::chrono::milliseconds deadline = std::chrono::milliseconds(10000));
    ~NextMessageBox() override;
    NextMessageBox(const NextMessageBox&) = delete;
    NextMessageBox& operator=(const NextMessageBox&) = delete;

    // The box came up and the road was taken on it.
    bool Taken() const { return taken_; }
    // The box was still up at the deadline, and the test closed it.
    bool Stuck() const { return stuck_; }
    // The box's lines as it showed them, one a line.
    const std::vector<std::string>& Lines() const { return lines_; }
    // Where the lines' texts reach, the box with its frame, and the screen's work area, in screen
    // coordinates.
    const std::vector<wxRect>& LineRects() const { return lineRects_; }
    const wxRect& BoxRect() const { return boxRect_; }
    const wxRect& WorkArea() const { return workArea_; }

private:
    void OnTick(wxTimerEvent& event);
    void Take(wxDialog& box);

    BoxRoad road_;
    wxTimer timer_;
    std::chrono::steady_clock::time_point end_;
    std::chrono::steady_clock::time_point changed_;
    wxRect lastRect_;
    bool taken_ = false;
    bool stuck_ = false;
    bool clickPending_ = false;
    std::vector<std::string> lines_;
    std::vector<wxRect> lineRects_;
    wxRect boxRect_;
    wxRect workArea_;
};

}  // namespace guitest

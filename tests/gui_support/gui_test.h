// What tests of real windows share: waiting for a condition with a deadline while the event
// loop runs, and a real X screenshot of a window.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class wxTopLevelWindow;
class wxWindow;
class wxMenuEvent;
class wxRect;
class wxPoint;

namespace guitest {

// Runs the event loop until ready() holds or the deadline passes; returns ready()'s last answer.
bool WaitFor(const std::function<bool()>& ready,
             std::chrono::milliseconds deadline = std::chrono::milliseconds(5000));

// Shows the top-level window and waits until a user could work in it: mapped by the X server,
// placed by the window manager when one runs (which shows a window only after it has learnt its
// frame's size, some time after Show returns), and active, so that the keys typed go to it.
// Without a window manager the window takes the focus itself, as a raised window does there.
// False when that did not happen before the deadline.
bool ShowAndActivate(wxTopLevelWindow* window, std::chrono::milliseconds deadline = std::chrono::milliseconds(5000));

// Runs the event loop until nothing is pending (bounded), for the effects of posted events.
void Pump();

// Moves the mouse to a point of the screen and clicks there, once or twice, as a developer does,
// letting the window see the move and the click.
void ClickAt(const wxPoint& screen, bool twice = false);

// Saves a PNG of the window's area of the X screen, taken from the X server itself (xwd and
// ImageMagick's convert), after the window has been painted. False when the capture failed.
bool CaptureWindow(wxWindow* window, const std::string& pngPath);
// Saves a PNG of an area of the X screen (screen coordinates) as it is now, without running
// the event loop first.
bool CaptureScreen(const wxRect& area, const std::string& pngPath);

// Opens a menu of the active window's menu bar with Alt and the menu's key, as a developer does,
// and waits until the menu is up and holds the keyboard, so that the keys sent next reach the menu
// and not the window under it. False when no menu opened before the deadline.
bool OpenMenuWithKey(char key);

// Chooses an entry of the next popup menu that opens for owner as a developer does: once the
// menu is up, Home, Down to the entry's place (0 the first) and Return, sent through the X
// server. Holds the texts the menu showed.
class PopupChooser {
public:
    PopupChooser(wxWindow& owner, int place);
    ~PopupChooser();
    PopupChooser(const PopupChooser&) = delete;
    PopupChooser& operator=(const PopupChooser&) = delete;

    bool Opened() const { return opened_; }
    const std::vector<std::string>& Shown() const { return shown_; }

private:
    void OnOpen(wxMenuEvent& event);

    wxWindow& owner_;
    int place_;
    bool opened_ = false;
    std::vector<std::string> shown_;
};

// The desktop's theme switched to its dark variant while the program runs, as a user does, and
// back to the light one when it goes.
class DarkTheme {
public:
    DarkTheme() { Set(true); }
    ~DarkTheme() { Set(false); }
    DarkTheme(const DarkTheme&) = delete;
    DarkTheme& operator=(const DarkTheme&) = delete;

private:
    static void Set(bool dark);
};

}  // namespace guitest

// Synthetic mouse and keyboard input for the verification suite: the events go through the X
// server's input queue, as a person's would, and reach the program's windows only while
// messages are pumped. Every function first checks that Kovra is still the active program; the
// suite must never type into another one.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace verification {

// Mouse flags of one input event, numbered as the suite's callers number them.
enum MouseFlags : unsigned {
    kMouseMove = 0x1,
    kLeftDown = 0x2,
    kLeftUp = 0x4,
    kRightDown = 0x8,
    kRightUp = 0x10,
    kMouseAbsolute = 0x8000,
};

// Virtual key codes the fixtures use.
enum VirtualKey : int {
    kVkReturn = 13,
    kVkShift = 16,
    kVkControl = 17,
    kVkHome = 36,
    kVkDown = 40,
    kVkDelete = 46,
    kVkA = 'A',
};

// Thrown by the input functions when Kovra is no longer the active program; the runner stops.
struct LostActivation {};

// Dispatches what is waiting for the user-interface thread; returns at once when the program
// is quitting.
void PumpMessages();
// Pumps messages for the given time: the suite's fixed pauses, during which the program runs.
void Pause(int milliseconds);
// Pumps messages until ready() holds or the time is up; whether it holds.
bool WaitUntil(const std::function<bool()>& ready, int milliseconds);

// One mouse event: a move by (dx, dy), or to (dx, dy) in screen pixels with kMouseAbsolute, and
// the button flags.
void SendMouseInput(unsigned flags, int dx, int dy);
// Moves the cursor to a point of the screen.
void MoveCursorTo(int screenX, int screenY);
void SimulateLeftClick();
void SimulateRightClick();
void SimulateKeyDown(int virtualKey);
void SimulateKeyUp(int virtualKey);
// Types the text key by key; upper-case letters with Shift around them.
void SimulateTyping(const std::string& text);

// One key event of a typed text: a wx key code going down or up.
struct KeyStroke {
    int keyCode = 0;
    bool down = true;
    bool operator==(const KeyStroke&) const = default;
};
// The key events SimulateTyping sends for one character, in order: an upper-case letter is
// Shift down, key down, key up, Shift up; anything else key down, key up.
std::vector<KeyStroke> KeyStrokesFor(char c);

// Whether the program is the active one; the input functions refuse to act otherwise.
bool ProgramIsActive();

}  // namespace verification

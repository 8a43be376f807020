// What tests of real windows share: waiting for a condition with a deadline while the event
// loop runs, and a real X screenshot of a window.
#pragma once

#include <chrono>
#include <functional>
#include <string>

class wxWindow;

namespace guitest {

// Runs the event loop until ready() holds or the deadline passes; returns ready()'s last answer.
bool WaitFor(const std::function<bool()>& ready,
             std::chrono::milliseconds deadline = std::chrono::milliseconds(5000));

// Runs the event loop until nothing is pending (bounded), for the effects of posted events.
void Pump();

// Saves a PNG of the window's area of the X screen, taken from the X server itself (xwd and
// ImageMagick's convert), after the window has been painted. False when the capture failed.
bool CaptureWindow(wxWindow* window, const std::string& pngPath);

}  // namespace guitest

/*
 * Turns the suite's mouse flags and key codes into wxUIActionSimulator calls and gives the program
 * time to react. Input passes RequireActive first, which throws LostActivation once the program is
 * no longer active. SendMouseInput and the two key functions only queue events, so their caller
 * has to pump afterwards; the clicks, MoveCursorTo and SimulateTyping pump by themselves.
 */
#include "kovra/verification/synthetic_input.h"

#include "kovra/verification/activation_guard.h"
#include "kovra/workbench/frame/main_frame.h"

#include <cctype>
#include <chrono>
#include <thread>

#include <wx/app.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace verification {
namespace {

wxUIActionSimulator& Simulator() {
    static wxUIActionSimulator simulator;
    return simulator;
}

// Meant for key codes, not typed text: 46 becomes WXK_DELETE although it is also the character
// code of '.'. 'A' (65) becomes 'a' (97), and '5' (53) stays as it is.
int ToWxKey(int virtualKey) {
    switch (virtualKey) {
    case kVkReturn: return WXK_RETURN;
    case kVkShift: return WXK_SHIFT;
    case kVkControl: return WXK_CONTROL;
    case kVkHome: return WXK_HOME;
    case kVkDown: return WXK_DOWN;
    case kVkDelete: return WXK_DELETE;
    default: break;
    }
    // Letters and digits share their codes with the characters.
    return virtualKey >= 'A' && virtualKey <= 'Z' ? std::tolower(virtualKey) : virtualKey;
}

void RequireActive() {
    // The mark is tested as well as the present state, so input stays refused even if the program
    // becomes active again later in the run.
    if (ActivationLost() || !ProgramIsActive()) {
        MarkActivationLost();
        throw LostActivation{};
    }
}

}  // namespace

bool ProgramIsActive() {
    if (wxTheApp == nullptr) return false;
    // While one of our popup menus runs, focus sits in the menu, which is ours as well.
    return wxTheApp->IsActive() || wxWindow::FindFocus() != nullptr;
}

void PumpMessages() {
    if (wxTheApp == nullptr) return;
    // The cap ends the call even if handlers keep posting new events.
    for (int round = 0; round < 50; ++round) {
        wxTheApp->ProcessPendingEvents();
        if (!wxTheApp->Yield(true)) break;
        if (!wxTheApp->HasPendingEvents()) break;
    }
}

void Pause(int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    do {
        PumpMessages();
        // Between its steps the suite is the user waiting: work that waits for the user's idle
        // moments (a file handed over by a second instance) runs here.
        if (workbench::CMainFrame* frame = workbench::GetMainFrame()) frame->Gate().AtIdlePoint();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < end);
}

bool WaitUntil(const std::function<bool()>& ready, int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // The condition is tested before the clock, so one that comes true during the last Pause still
    // counts, and a limit of 0 tests it once without pumping.
    while (!ready()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        Pause(10);
    }
    return true;
}

void SendMouseInput(unsigned flags, int dx, int dy) {
    RequireActive();
    wxUIActionSimulator& sim = Simulator();
    // The move goes before the buttons, so a press lands at the new place. With the pointer at
    // (100, 200), a relative (5, -3) leads to (105, 197).
    if (flags & kMouseAbsolute) {
        sim.MouseMove(dx, dy);
    } else if ((flags & kMouseMove) && (dx != 0 || dy != 0)) {
        sim.MouseMove(wxGetMousePosition() + wxPoint(dx, dy));
    }
    if (flags & kLeftDown) sim.MouseDown(wxMOUSE_BTN_LEFT);
    if (flags & kLeftUp) sim.MouseUp(wxMOUSE_BTN_LEFT);
    if (flags & kRightDown) sim.MouseDown(wxMOUSE_BTN_RIGHT);
    if (flags & kRightUp) sim.MouseUp(wxMOUSE_BTN_RIGHT);
}

void MoveCursorTo(int screenX, int screenY) {
    SendMouseInput(kMouseMove | kMouseAbsolute, screenX, screenY);
    PumpMessages();
}

void SimulateLeftClick() {
    SendMouseInput(kLeftDown, 0, 0);
    SendMouseInput(kLeftUp, 0, 0);
    PumpMessages();
    Pause(2000);
}

void SimulateRightClick() {
    SendMouseInput(kRightDown, 0, 0);
    SendMouseInput(kRightUp, 0, 0);
    PumpMessages();
    Pause(2000);
}

void SimulateKeyDown(int virtualKey) {
    RequireActive();
    Simulator().KeyDown(ToWxKey(virtualKey));
}

void SimulateKeyUp(int virtualKey) {
    RequireActive();
    Simulator().KeyUp(ToWxKey(virtualKey));
}

std::vector<KeyStroke> KeyStrokesFor(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isupper(u)) {
        const int key = std::tolower(u);
        return {{WXK_SHIFT, true}, {key, true}, {key, false}, {WXK_SHIFT, false}};
    }
    return {{u, true}, {u, false}};
}

void SimulateTyping(const std::string& text) {
    for (char c : text) {
        for (const KeyStroke& stroke : KeyStrokesFor(c)) {
            // Checked again for each stroke, because the Pause after every character runs handlers
            // that may change what is active.
            RequireActive();
            if (stroke.down) {
                Simulator().KeyDown(stroke.keyCode);
            } else {
                Simulator().KeyUp(stroke.keyCode);
            }
        }
        Pause(250);
    }
}

}  // namespace verification

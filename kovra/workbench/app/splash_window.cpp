#include "kovra/workbench/app/splash_window.h"

#include <wx/dcbuffer.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include "kovra/workbench/app/splash_gate.h"

namespace workbench {
namespace {

SplashGate gate;
wxFrame* splash = nullptr;

// The picture is drawn, not loaded: nothing beside the program can be missing.
wxBitmap MakePicture() {
    wxBitmap picture(420, 220);
    wxMemoryDC dc(picture);
    dc.GradientFillLinear(wxRect(0, 0, 420, 220), wxColour(32, 64, 112), wxColour(12, 20, 40), wxSOUTH);
    dc.SetTextForeground(*wxWHITE);
    dc.SetFont(wxFont(wxFontInfo(36).Bold()));
    dc.DrawText("Kovra", 30, 50);
    dc.SetFont(wxFont(wxFontInfo(11)));
    dc.DrawText("Palm OS application development", 34, 120);
    dc.SelectObject(wxNullBitmap);
    return picture;
}

class SplashFrame : public wxFrame {
public:
    SplashFrame()
        : wxFrame(nullptr, wxID_ANY, "Kovra", wxDefaultPosition, wxDefaultSize,
                  wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP | wxBORDER_NONE),
          picture_(MakePicture()) {
        SetClientSize(picture_.GetSize());
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxAutoBufferedPaintDC dc(this);
            dc.DrawBitmap(picture_, 0, 0);
        });
        timer_.Bind(wxEVT_TIMER, [](wxTimerEvent&) { CSplashWnd::HideSplashScreen(true); });
        timer_.StartOnce(1000);
        CentreOnScreen();
    }

private:
    wxBitmap picture_;
    wxTimer timer_;
};

}  // namespace

void CSplashWnd::EnableSplashScreen(bool enable) {
    gate.Enable(enable);
    if (!enable && splash) HideSplashScreen(false);
}

void CSplashWnd::ShowSplashScreen() {
    if (!gate.TakeShow()) return;
    splash = new SplashFrame;
    splash->Show();
    splash->Update();
}

void CSplashWnd::HideSplashScreen(bool fromTimer) {
    const bool close = fromTimer ? gate.TimerFired() : gate.FrameReady();
    if (!close || !splash) return;
    splash->Destroy();
    splash = nullptr;
}

bool CSplashWnd::IsShown() { return splash != nullptr; }

}  // namespace workbench

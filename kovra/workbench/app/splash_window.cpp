#include "kovra/workbench/app/splash_window.h"

#include <wx/dcbuffer.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include "kovra/workbench/app/splash_gate.h"
#include "kovra/workbench/app/splash_picture.h"

namespace workbench {
namespace {

SplashGate gate;
wxFrame* splash = nullptr;

// The picture is made from what is built in (splash_picture.h): nothing beside the program can be
// missing, and no font is loaded to draw its text while the program starts.
wxBitmap MakePicture() { return wxBitmap(SplashPicture()); }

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

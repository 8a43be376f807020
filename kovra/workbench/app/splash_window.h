// The splash window: a borderless picture in the middle of the screen while the program
// starts. It stays at least one second and until the main frame is ready.
#pragma once

namespace workbench {

class SplashWindow;

class CSplashWnd {
public:
    static void EnableSplashScreen(bool enable);
    static void ShowSplashScreen();
    // fromTimer: the timer fired; otherwise the frame is ready. Closes once both are.
    static void HideSplashScreen(bool fromTimer);
    static bool IsShown();
};

}  // namespace workbench

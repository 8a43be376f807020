// The application: starts the program in a fixed order (start-up lock, log, profile, options,
// the splash, the main frame, the command line), refreshes the symbol database while idle,
// hands a file (not a project) given on the command line to a running instance, and ends it
// along the main frame's one shutdown path, whichever way the end comes (Exit, closing the
// window, SIGINT or SIGTERM).
#pragma once

#include <memory>

#include <wx/app.h>

#include "kovra/workbench/app/start_request.h"

class CDevStudio;

namespace workbench {

class CEditDialogs;
class CKovraService;
class EndSignalWatch;
class StartWarmUp;
}

namespace workbench {

class CKovraApp : public wxApp {
public:
    CKovraApp();
    ~CKovraApp() override;

    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;

private:
    void OnIdle(wxIdleEvent& event);
    void HandleCommandLine(const StartRequest& request);

    std::unique_ptr<CDevStudio> studio_;
    std::unique_ptr<CKovraService> service_;
    std::unique_ptr<CEditDialogs> editDialogs_;
    bool handedOver_ = false;  // a running instance took the file: end at once, with success
    IdleRefreshClock refresh_;
    std::unique_ptr<EndSignalWatch> signalWatch_;
    std::unique_ptr<StartWarmUp> warmUp_;
};

}  // namespace workbench

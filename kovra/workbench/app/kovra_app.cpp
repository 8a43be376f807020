#include "kovra/workbench/app/kovra_app.h"

#include "kovra/project/services/bar_registry.h"
#include "kovra/workbench/dialogs/edit_dialogs_impl.h"

#include <filesystem>
#include <vector>

#include "kovra/project/dev_studio.h"
#include "kovra/project/profile.h"
#include "kovra/support/log_file.h"
#include "kovra/workbench/app/assert_logging.h"
#include "kovra/workbench/app/end_signals.h"
#include "kovra/workbench/app/splash_window.h"
#include "kovra/workbench/app/start_warm_up.h"
#include "kovra/workbench/app/startup_lock.h"
#include "kovra/workbench/app/user_folders.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/main_frame.h"
#include "kovra/workbench/frame/window_messages.h"
#include "kovra/workbench/instance/handoff_event.h"
#include "kovra/workbench/instance/kovra_service.h"
#include "kovra/workbench/options/options_observers.h"

namespace workbench {

// Before the toolkit starts: the warm-up runs beside all of the start-up.
CKovraApp::CKovraApp() : warmUp_(std::make_unique<StartWarmUp>()) {}
CKovraApp::~CKovraApp() = default;

bool CKovraApp::OnInit() {
#ifdef NDEBUG
    // The shipped build never stops at an assertion dialog; a developer's build does.
    LogAssertionsInsteadOfAsking();
#endif
    // First of all: a signal during the start-up is kept and handled once the frame is up.
    CatchEndSignals();
    const StartupLock lock(RuntimeFolder());
    CLogFile& log = GetLog();
    log.OpenAt((StateFolder() / "kovra.log").string());
    log.Enable(0);
    log.SetTimeStamps(1);
    log.Write("InitInstance");
    SetAppName("kovra");
    SetVendorName("Kovra");

    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(argv[i].utf8_string());
    std::error_code ec;
    const StartRequest request = ParseCommandLine(args, std::filesystem::current_path(ec).string());
    // A project is opened by this instance itself; only other files are offered to a running one.
    service_ = std::make_unique<CKovraService>();
    if (!request.filePath.empty() && service_->SendOpenFilePath(request.filePath)) {
        log.Write("The running instance took %s", request.filePath.c_str());
        handedOver_ = true;
        return true;
    }

    studio_ = std::make_unique<CDevStudio>();
    studio_->CreateOptions();
    if (const auto options = studio_->GetOptions()) ApplyEditorOptions(*options);

    CSplashWnd::EnableSplashScreen(true);
    CSplashWnd::ShowSplashScreen();
    FrameSetup setup;
    setup.studio = studio_.get();
    auto* frame = new CMainFrame(std::move(setup));
    SetTopWindow(frame);
    // Watched from here on; a signal that came earlier is handed on at the first look.
    signalWatch_ = std::make_unique<EndSignalWatch>([](int signal) {
        if (CMainFrame* main = GetMainFrame()) main->EndBySignal(signal);
    });
    HandleCommandLine(request);

    // The input box and the file chooser that adding forms and files asks for.
    editDialogs_ = std::make_unique<CEditDialogs>(frame);
    ide::SetEditDialogs(editDialogs_.get());
    frame->AddShutdownStep([] { ide::SetEditDialogs(nullptr); });
    frame->AddShutdownStep([this] { warmUp_->Join(); });
    frame->Show();
    // Once the frame shows, later instances hand their files to it; the service stops on the
    // frame's shutdown path, before the frame goes.
    service_->Start(PostHandoffsTo(frame));
    frame->AddShutdownStep([this] { service_->Stop(); });
    CSplashWnd::EnableSplashScreen(false);
    Bind(wxEVT_IDLE, &CKovraApp::OnIdle, this);
    log.Write("InitInstance Complete");
    if (request.runTests) PostToFrame(FrameMessageEvent(EVT_KOVRA_RUNUNITTESTS));
    return true;
}

void CKovraApp::HandleCommandLine(const StartRequest& request) {
    CMainFrame* frame = GetMainFrame();
    if (!request.projectPath.empty())
        frame->OpenOutsideFile(request.projectPath);
    else if (!request.filePath.empty())
        frame->OpenOutsideFile(request.filePath);
}

void CKovraApp::OnIdle(wxIdleEvent& event) {
    event.Skip();
    const unsigned long now = static_cast<unsigned long>(wxGetLocalTimeMillis().GetValue());
    if (!refresh_.Due(now)) return;
    if (CMainFrame* frame = GetMainFrame()) {
        frame->RefreshSymbols();
    } else {
        studio_->RefreshSymbols();
    }
    refresh_.Mark(now);
}

int CKovraApp::OnRun() {
    if (handedOver_) return 0;
    return wxApp::OnRun();
}

int CKovraApp::OnExit() {
    signalWatch_.reset();
    warmUp_.reset();
    GetLog().Write("ExitInstance");
    QenSymParser(false).Clear();
    if (service_) service_->Stop();
    if (studio_) studio_->Reset();
    studio_.reset();
    return wxApp::OnExit();
}

}  // namespace workbench

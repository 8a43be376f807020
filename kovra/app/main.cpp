// The program Kovra: the designers' bars are registered with the frame before it is made, and
// the verification suite, when the program is built with it, is plugged into the frame's hook
// (the workbench never includes the suite). With the suite, "--exit-with-result" ends the
// program after the suite with its result as the exit status, and "--bvt-folder=<folder>" is
// where the suite's fixtures make their projects.
#include <string>

#include <wx/app.h>
#include <wx/init.h>

#include "kovra/designers/designer_bars.h"
#include "kovra/workbench/app/kovra_app.h"
#include "kovra/workbench/frame/main_frame.h"
#include "kovra/workbench/frame/verification_hook.h"
#if KOVRA_WITH_VERIFICATION
#include "kovra/verification/test_runner.h"
#endif

int main(int argc, char** argv) {
    bool exitWithResult = false;
    int suiteResult = 1;
    const std::string folderOption = "--bvt-folder=";
    std::string fixtureFolder;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--exit-with-result") exitWithResult = true;
        if (arg.rfind(folderOption, 0) == 0) fixtureFolder = arg.substr(folderOption.size());
    }
    designers::RegisterDesignerBars();
#if KOVRA_WITH_VERIFICATION
    if (!fixtureFolder.empty()) verification::SetFixtureFolder(fixtureFolder);
    workbench::SetVerificationRunner([&](workbench::CMainFrame& frame) {
        verification::RunAllTests();
        if (!exitWithResult) return;
        suiteResult = verification::LastRunPassed() ? 0 : 1;
        frame.CloseFrame(true);
    });
#else
    // Without the suite, a run that waits for its result must not wait forever.
    workbench::SetVerificationRunner([&](workbench::CMainFrame& frame) {
        if (exitWithResult) frame.CloseFrame(true);
    });
#endif
    wxApp::SetInstance(new workbench::CKovraApp);
    const int status = wxEntry(argc, argv);
    return exitWithResult ? suiteResult : status;
}

// The program Kovra: the designers' bars and the verification suite are registered with the
// frame before it is made.
#include <cstring>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/init.h>

#include "kovra/designers/designer_bars.h"
#include "kovra/verification/synthetic_input.h"
#include "kovra/verification/test_runner.h"
#include "kovra/workbench/app/kovra_app.h"
#include "kovra/workbench/frame/main_frame.h"
#include "kovra/workbench/frame/verification_hook.h"

namespace {

// Options of the verification suite, taken off the command line before the program sees it:
// "--exit-with-result" ends the program after the suite with its result as the exit code, and
// "--bvt-folder=DIR" makes the suite's projects there.
struct SuiteOptions {
    bool exitWithResult = false;
    std::string folder;
};

SuiteOptions TakeSuiteOptions(int& argc, char** argv) {
    SuiteOptions options;
    static const char kFolder[] = "--bvt-folder=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--exit-with-result") == 0) {
            options.exitWithResult = true;
        } else if (std::strncmp(argv[i], kFolder, sizeof kFolder - 1) == 0) {
            options.folder = argv[i] + sizeof kFolder - 1;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return options;
}

int suiteExitCode = 0;

}  // namespace

int main(int argc, char** argv) {
    const SuiteOptions suite = TakeSuiteOptions(argc, argv);
    if (!suite.folder.empty()) verification::SetFixtureFolder(suite.folder);
    designers::RegisterDesignerBars();
    workbench::SetVerificationRunner([exitWithResult = suite.exitWithResult](workbench::CMainFrame& frame) {
        // The suite clicks rows and nodes as a person would, on a window that uses the screen.
        frame.Maximize();
        verification::Pause(1000);
        verification::RunAllTests(exitWithResult);
        if (!exitWithResult) return;
        suiteExitCode = verification::LastRunPassed() ? 0 : 1;
        frame.CloseFrame(true);
    });
    wxApp::SetInstance(new workbench::CKovraApp);
    const int result = wxEntry(argc, argv);
    return result != 0 ? result : suiteExitCode;
}

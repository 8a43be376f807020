// Find in Files, Options and the commands that add files to the project.
#include "kovra/project/dev_studio.h"
#include "kovra/project/ide_options.h"
#include "kovra/project/profile.h"
#include "kovra/workbench/dialogs/add_file_dialog.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/find/find_in_files_launcher.h"
#include "kovra/workbench/find/find_in_files_worker.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/main_frame.h"
#include "kovra/workbench/options/options_dialog.h"
#include "kovra/workbench/output/find_pane_results.h"
#include "kovra/workbench/output/output_bar.h"

namespace workbench {
namespace {

// The command starts a search, or cancels the one that runs (its check mark shows which).
void FindInFiles(CMainFrame& frame) {
    // Comes before the check for a running search, so a press that only cancels goes through it
    // too.
    frame.Documents().SaveAllForBuild();
    FindInFilesWorker& worker = frame.FindWorker();
    if (worker.IsRunning()) {
        worker.Cancel();
        worker.Join();
        // A press during a search only ends that one; starting another takes a second press.
        return;
    }
    // When the launcher returns false, the output bar is left as it was.
    if (!FindInFilesLauncher(&frame, GetProfile(), frame.Studio().GetProjectFolder(), worker, FindPaneResults()))
        return;
    frame.Bars().Show(BarSlot::Output);
    // The bar's window can be null here, so it is checked even though its slot was just shown.
    if (COutputBar* output = frame.Output()) output->ShowTab(COutputBar::kFindTab);
}

void Options(CMainFrame& frame) {
    // Fetched anew on each run; without options the command does nothing.
    const auto options = frame.Studio().GetOptions();
    if (!options) return;
    RunOptionsDialog(&frame, *options, GetProfile(), frame.Prompts());
}

}  // namespace

// The handlers hold the frame by reference, so it must outlive them. They ask it for the studio
// only when they run, not when they are registered.
void AddToolCommands(CMainFrame& frame) {
    using namespace cmd;
    frame.AddCommand(kFindInFiles, [&frame] { FindInFiles(frame); });
    frame.AddCommand(kOptions, [&frame] { Options(frame); });
    frame.AddCommand(kInsertNewFile, [&frame] { ShowAddFileDialog(&frame, frame.Studio()); });
    frame.AddCommand(kAddSourceFile, [&frame] { frame.Studio().AddSourceFiles(); });
    frame.AddCommand(kAddGadgetFile, [&frame] { frame.Studio().AddGadgetFiles(); });
    frame.AddCommand(kAddLanguageFile, [&frame] { frame.Studio().AddLanguageFiles(); });
}

}  // namespace workbench

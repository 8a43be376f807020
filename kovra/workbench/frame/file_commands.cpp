// Save, Save As and Close of the active source file.
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/main_frame.h"

namespace workbench {

void AddFileCommands(CMainFrame& frame) {
    frame.AddCommand(cmd::kFileSave, [&frame] {
        frame.Documents().SaveActive(false);
        frame.UpdateTitle();
    });
    frame.AddCommand(cmd::kFileSaveAs, [&frame] {
        frame.Documents().SaveActive(true);
        frame.UpdateTitle();
    });
    frame.AddCommand(cmd::kFileClose, [&frame] {
        // The page goes without the notebook's close notice, so the frame forgets it here.
        if (frame.Documents().CloseActive()) frame.ForgetClosedPages();
        frame.UpdateTitle();
    });
}

}  // namespace workbench

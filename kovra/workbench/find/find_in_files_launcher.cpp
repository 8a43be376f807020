/*
 * Checks for a running search before it shows the dialog, so that nobody fills it in for nothing.
 * The request is read while the closed dialog's controls still exist.
 */
#include "kovra/workbench/find/find_in_files_launcher.h"

#include "kovra/workbench/find/find_in_files_dlg.h"
#include "kovra/workbench/find/find_in_files_worker.h"

namespace workbench {

bool FindInFilesLauncher(wxWindow* parent, Profile& profile, const std::string& projectFolder,
                         FindInFilesWorker& worker, FindResultSink& sink) {
    if (worker.IsRunning()) return false;
    CFindInFilesDlg dialog(parent, profile, projectFolder);
    if (dialog.ShowModal() != wxID_OK) return false;
    return worker.Start(dialog.GetRequest(), sink);
}

}  // namespace workbench

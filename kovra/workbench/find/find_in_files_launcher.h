// The Find in Files command's start: the dialog, then the search on the worker's thread with
// its lines going to the Find pane.
#pragma once

#include <string>

class Profile;
class wxWindow;

namespace workbench {

class FindInFilesWorker;
class FindResultSink;

// Shows the dialog modally; after Find empties the sink and starts the search. False when the
// dialog was cancelled or a search still runs (the caller cancels that one instead).
bool FindInFilesLauncher(wxWindow* parent, Profile& profile, const std::string& projectFolder,
                         FindInFilesWorker& worker, FindResultSink& sink);

}  // namespace workbench

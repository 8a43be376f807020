// The file monitor: notices when a file open in an editor is changed on disk by another
// program. One process-wide table of watched files, served by one worker thread that waits on
// inotify watches of the files' folders and compares each file's modification stamp.
//
// The notify function of an entry runs on the worker thread while the monitor's lock is held,
// so once RemoveFile or Stop has returned it is never called again for that entry; it should
// only hand the id over to the user-interface thread (wxQueueEvent, CallAfter).
#pragma once

#include <functional>
#include <string>

namespace studio {
class Prompts;
}

namespace FileWatch {

using Notify = std::function<void(unsigned watchId)>;

// Watches the file; the id (never 0, never reused in a run), or 0 when the file cannot be read.
unsigned AddFile(const std::string& path, Notify notify);
// Stops watching; an unknown id is ignored. The worker stops with the last entry.
void RemoveFile(unsigned watchId);
// Asks whether to reload the entry's file; false for an unknown id or a No.
bool AskReload(unsigned watchId, studio::Prompts& prompts);
// Ends the worker (joined before returning) and forgets every entry. Safe to call at any time.
void Stop();
// Starts the worker when it is not running.
void StartThread();
bool IsRunning();

}  // namespace FileWatch

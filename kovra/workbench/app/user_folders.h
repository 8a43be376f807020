// The per-user folders of the program, after the XDG conventions: the state folder that holds
// the log, and the runtime folder that holds the start-up lock.
#pragma once

#include <filesystem>

namespace workbench {

// $XDG_STATE_HOME/kovra, else ~/.local/state/kovra; created (mode 0700) when missing.
std::filesystem::path StateFolder();
// $XDG_RUNTIME_DIR, else a folder of this user below the temporary folder.
std::filesystem::path RuntimeFolder();

}  // namespace workbench

// When the main frame's commands are enabled: the rules in one plain class over a snapshot of
// the program's state, so that they are tested without a display. The frame's update handlers
// fill the snapshot and ask.
#pragma once

#include <optional>

namespace workbench {

struct CommandState {
    bool projectOpen = false;
    bool uploadBusy = false;  // the emulator thread is uploading (or has an upload queued)
    bool canUndo = false;
    bool canRedo = false;
    int recentCount = 0;  // entries in the recent-project list
};

class CommandEnabling {
public:
    // Whether the command is enabled; nothing for a command these rules do not cover (its own
    // update handler, or the default, decides).
    static std::optional<bool> IsEnabled(int command, const CommandState& state);
};

}  // namespace workbench

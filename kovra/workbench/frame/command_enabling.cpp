#include "kovra/workbench/frame/command_enabling.h"

#include "kovra/workbench/frame/command_ids.h"

namespace workbench {

std::optional<bool> CommandEnabling::IsEnabled(int command, const CommandState& state) {
    using namespace cmd;
    // Build and the add-file commands change or read the project's files on disk while an
    // upload may still be reading the built application.
    const bool projectIdle = state.projectOpen && !state.uploadBusy;
    switch (command) {
    case kProjectNew:
    case kProjectOpen:
    case kFindInFiles:
    case kOptions:
    case kRunTests:
    case kDefaultLayout:
        return true;
    case kProjectClose:
    case kProjectSave:
    case kInsertNewFile:
        return state.projectOpen;
    case kBuild:
    case kAddSourceFile:
    case kAddGadgetFile:
    case kAddLanguageFile:
        return projectIdle;
    case kEditUndo:
        return state.canUndo;
    case kEditRedo:
        return state.canRedo;
    default:
        break;
    }
    if (command >= kRecentProjectFirst && command <= kRecentProjectLast)
        return command - kRecentProjectFirst < state.recentCount;
    return std::nullopt;
}

}  // namespace workbench

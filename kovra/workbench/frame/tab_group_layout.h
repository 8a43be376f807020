// The tab groups of the editor area as the profile keeps them: their direction, each group's
// share of the area, the files of its pages and the one in front, and the active editor's file.
// A project's editors open again in the groups they were in when it closed, each group showing
// the same one in front, as far as those files open again.
#pragma once

#include <string>
#include <vector>

#include "kovra/workbench/frame/tab_group_rules.h"

class Profile;

namespace workbench {

inline constexpr const char* kTabGroupsSection = "TabGroups";

struct TabGroupLayout {
    struct Group {
        double share = 0;  // of the area along the split direction
        std::vector<std::string> files;
        std::string front;  // the file shown in front of the group's others
    };
    GroupOrientation orientation = GroupOrientation::None;
    std::vector<Group> groups;  // none for a single group
    std::string active;         // kept with a single group too

    void Write(Profile& profile) const;
    // A missing or damaged entry gives one group (and the active file, when that reads).
    static TabGroupLayout Read(const Profile& profile);

    // The groups that hold at least one of the open files, in order, each with only those
    // files, their shares made to add up to 1 again; fewer than two groups give none. A front
    // file that is not open gives way to its open neighbour in the group's tabs, an active one
    // that is not open to the first group's front file.
    TabGroupLayout KeepOnly(const std::vector<std::string>& openFiles) const;
};

}  // namespace workbench

// The tab groups of the editor area as the profile keeps them: their direction, each group's
// share of the area and the files of its pages. A project's editors open again in the groups
// they were in when it closed, as far as those files open again.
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
    };
    GroupOrientation orientation = GroupOrientation::None;
    std::vector<Group> groups;

    void Write(Profile& profile) const;
    // A missing or damaged entry gives one group.
    static TabGroupLayout Read(const Profile& profile);

    // The groups that hold at least one of the open files, in order, each with only those
    // files, their shares made to add up to 1 again; fewer than two groups give none.
    TabGroupLayout KeepOnly(const std::vector<std::string>& openFiles) const;
};

}  // namespace workbench

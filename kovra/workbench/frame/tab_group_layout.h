// The tab groups of the editor area as the profile keeps them: their direction, each group's
// share of the area, the files of its pages in their tab order and the one in front, and the
// active editor's file. A project's editors open again in the groups they were in when it
// closed, in the same order, each group showing the same one in front, as far as those files
// open again.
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
    GroupOrientation orientation = GroupOrientation::None;  // None for a single group
    std::vector<Group> groups;  // one for an area not split, which keeps its tabs' order
    std::string active;

    void Write(Profile& profile) const;
    // A missing or damaged entry gives no groups (and the active file, when that reads).
    static TabGroupLayout Read(const Profile& profile);

    // The groups that hold at least one of the open files, in order, each with only those
    // files, their shares made to add up to 1 again; a single group left has no direction. A
    // front file that is not open gives way to its open neighbour in the group's tabs, an
    // active one that is not open to the first group's front file.
    TabGroupLayout KeepOnly(const std::vector<std::string>& openFiles) const;
};

}  // namespace workbench

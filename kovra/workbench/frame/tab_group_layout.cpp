#include "kovra/workbench/frame/tab_group_layout.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "kovra/project/profile.h"

namespace workbench {
namespace {

// A profile holds a few groups of a few tabs; anything beyond is not a layout of ours.
constexpr int kMaxGroups = 32;
constexpr int kMaxFiles = 256;
// A share is kept in hundred-thousandths, finer than a pixel of any screen's editor area, so that
// the sizes a reopened project's groups get measure the same shares again. (Older profiles kept
// thousandths; the shares are of their sum, so those read the same.)
constexpr int kShareScale = 100000;

std::string GroupKey(size_t group, const char* what) { return "Group" + std::to_string(group + 1) + what; }

// The group's front file, or when it did not open again the tab beside it, as a closed tab
// leaves its neighbour in front: the next one that opened, else the one before.
template <class IsOpen>
std::string FrontLeft(const TabGroupLayout::Group& group, const IsOpen& isOpen) {
    if (isOpen(group.front)) return group.front;
    const auto at = std::find(group.files.begin(), group.files.end(), group.front);
    if (at == group.files.end()) return {};
    if (const auto next = std::find_if(at, group.files.end(), isOpen); next != group.files.end()) return *next;
    const auto before = std::find_if(std::make_reverse_iterator(at), group.files.rend(), isOpen);
    return before != group.files.rend() ? *before : std::string();
}

}  // namespace

void TabGroupLayout::Write(Profile& profile) const {
    Profile::Batch batch(profile);
    profile.WriteString(kTabGroupsSection, "Active", active);
    profile.WriteInt(kTabGroupsSection, "Orientation", static_cast<int>(orientation));
    profile.WriteInt(kTabGroupsSection, "Count", static_cast<int>(groups.size()));
    for (size_t g = 0; g < groups.size(); ++g) {
        profile.WriteInt(kTabGroupsSection, GroupKey(g, "Share"), static_cast<int>(std::lround(groups[g].share * kShareScale)));
        profile.WriteInt(kTabGroupsSection, GroupKey(g, "Files"), static_cast<int>(groups[g].files.size()));
        profile.WriteString(kTabGroupsSection, GroupKey(g, "Front"), groups[g].front);
        for (size_t f = 0; f < groups[g].files.size(); ++f)
            profile.WriteString(kTabGroupsSection, GroupKey(g, ("File" + std::to_string(f + 1)).c_str()), groups[g].files[f]);
    }
}

TabGroupLayout TabGroupLayout::Read(const Profile& profile) {
    TabGroupLayout layout;
    layout.active = profile.ReadString(kTabGroupsSection, "Active", "");
    const int orientation = profile.ReadInt(kTabGroupsSection, "Orientation", 0);
    const int count = profile.ReadInt(kTabGroupsSection, "Count", 0);
    // One group has no direction; several have one.
    const bool single = count == 1 && orientation == 0;
    if (!single && (orientation < 1 || orientation > 2 || count < 2 || count > kMaxGroups)) return layout;
    layout.orientation = static_cast<GroupOrientation>(orientation);
    for (int g = 0; g < count; ++g) {
        Group group;
        group.share = std::clamp(profile.ReadInt(kTabGroupsSection, GroupKey(g, "Share"), 0), 0, kShareScale) / double{kShareScale};
        const int files = std::clamp(profile.ReadInt(kTabGroupsSection, GroupKey(g, "Files"), 0), 0, kMaxFiles);
        for (int f = 0; f < files; ++f) {
            const std::string file = profile.ReadString(kTabGroupsSection, GroupKey(g, ("File" + std::to_string(f + 1)).c_str()), "");
            if (!file.empty()) group.files.push_back(file);
        }
        group.front = profile.ReadString(kTabGroupsSection, GroupKey(g, "Front"), "");
        layout.groups.push_back(std::move(group));
    }
    return layout;
}

TabGroupLayout TabGroupLayout::KeepOnly(const std::vector<std::string>& openFiles) const {
    const auto isOpen = [&](const std::string& file) {
        return std::find(openFiles.begin(), openFiles.end(), file) != openFiles.end();
    };
    TabGroupLayout kept;
    kept.orientation = orientation;
    for (const Group& group : groups) {
        Group left{group.share, {}, FrontLeft(group, isOpen)};
        for (const std::string& file : group.files)
            if (isOpen(file)) left.files.push_back(file);
        if (!left.files.empty()) kept.groups.push_back(std::move(left));
    }
    // Without the active file, the first group's front editor is the one to work in.
    if (isOpen(active)) kept.active = active;
    else if (!kept.groups.empty()) kept.active = kept.groups.front().front;
    if (kept.groups.size() < 2) {
        kept.orientation = GroupOrientation::None;
        for (Group& group : kept.groups) group.share = 1;
        return kept;
    }
    double total = 0;
    for (const Group& group : kept.groups) total += group.share;
    for (Group& group : kept.groups) group.share = total > 0 ? group.share / total : 1.0 / static_cast<double>(kept.groups.size());
    return kept;
}

}  // namespace workbench

#include "kovra/workbench/frame/recent_projects.h"

#include <algorithm>

#include "kovra/project/profile.h"

namespace workbench {
namespace {
constexpr const char* kSection = "Recent Projects";
constexpr std::size_t kDisplayLength = 30;

std::string ValueName(int index) { return "project" + std::to_string(index + 1); }
}  // namespace

void RecentProjectList::Load(const Profile& profile) {
    paths_.clear();
    for (int i = 0; i < kSize; ++i) {
        const std::string path = profile.ReadString(kSection, ValueName(i), "");
        if (!path.empty() && std::find(paths_.begin(), paths_.end(), path) == paths_.end()) paths_.push_back(path);
    }
}

void RecentProjectList::Save(Profile& profile) const {
    for (int i = 0; i < kSize; ++i) profile.WriteString(kSection, ValueName(i), At(i));
}

void RecentProjectList::Add(const std::string& path) {
    if (path.empty()) return;
    Remove(path);
    paths_.insert(paths_.begin(), path);
    if (paths_.size() > static_cast<std::size_t>(kSize)) paths_.resize(kSize);
}

void RecentProjectList::Remove(const std::string& path) {
    paths_.erase(std::remove(paths_.begin(), paths_.end(), path), paths_.end());
}

std::string RecentProjectList::At(int index) const {
    return index >= 0 && index < static_cast<int>(paths_.size()) ? paths_[index] : std::string();
}

std::string RecentProjectList::MenuText(int index, const std::string& path) {
    std::string shown = path;
    if (shown.size() > kDisplayLength) {
        const std::size_t keep = kDisplayLength - 3;
        shown = shown.substr(0, keep / 3) + "..." + shown.substr(shown.size() - (keep - keep / 3));
    }
    // A "&" in a path would be taken for a mnemonic.
    std::string escaped;
    for (char c : shown) {
        if (c == '&') escaped += '&';
        escaped += c;
    }
    return "&" + std::to_string(index + 1) + " " + escaped;
}

}  // namespace workbench

// The recently opened projects, most recent first, kept in the profile's section
// "Recent Projects" as "project1" to "project8".
#pragma once

#include <string>
#include <vector>

class Profile;

namespace workbench {

class RecentProjectList {
public:
    static constexpr int kSize = 8;

    void Load(const Profile& profile);
    void Save(Profile& profile) const;

    // Puts the path at the top; an entry with the same path moves there.
    void Add(const std::string& path);
    void Remove(const std::string& path);
    const std::vector<std::string>& Paths() const { return paths_; }
    // The entry of the index; empty outside the list.
    std::string At(int index) const;
    // The menu text of an entry: its number, and the path shortened to at most 30 characters
    // (the start and the end, joined by "...").
    static std::string MenuText(int index, const std::string& path);

private:
    std::vector<std::string> paths_;
};

}  // namespace workbench

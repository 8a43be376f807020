// The developer's own toolbars: up to ten, each a name and the commands of its buttons in
// order, kept in the profile. Plain data, tested without a display; UserToolbarHost makes the
// docked toolbars of it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class Profile;

namespace workbench {

struct UserToolbar {
    std::string name;
    std::vector<int> commands;
    bool operator==(const UserToolbar&) const = default;
};

class UserToolbarList {
public:
    static constexpr std::size_t kMaxToolbars = 10;

    const std::vector<UserToolbar>& Toolbars() const { return toolbars_; }
    std::size_t Size() const { return toolbars_.size(); }
    const UserToolbar& At(std::size_t index) const { return toolbars_.at(index); }

    // Why a name cannot be given to a toolbar (taken by another one, or blank); empty when it can.
    // except is the toolbar being renamed.
    std::string NameProblem(const std::string& name, std::optional<std::size_t> except = std::nullopt) const;
    // The index of the new toolbar; none when the list is full or the name has a problem.
    std::optional<std::size_t> Add(const std::string& name);
    bool Rename(std::size_t index, const std::string& name);
    bool Remove(std::size_t index);
    // Appends a button; false for a toolbar that is not there or already has the command.
    bool AddCommand(std::size_t index, int command);
    bool RemoveButton(std::size_t index, std::size_t button);

    // The first name "Custom N" that no toolbar has.
    std::string FreshName() const;

    static UserToolbarList Load(const Profile& profile);
    bool Save(Profile& profile) const;

private:
    std::vector<UserToolbar> toolbars_;
};

}  // namespace workbench

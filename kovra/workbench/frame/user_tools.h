// The user-defined tools of the Tools menu: up to twenty programs, each with its menu text,
// command, arguments and initial folder, in the developer's order, kept in the profile. Plain
// data, tested without a display.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class Profile;

namespace workbench {

struct UserTool {
    std::string menuText;
    std::string command;
    std::string arguments;      // split into words and expanded (tool_arguments.h)
    std::string initialFolder;  // may hold macros; empty: the program's own current folder
    bool operator==(const UserTool&) const = default;
};

class UserToolList {
public:
    static constexpr std::size_t kMaxTools = 20;

    const std::vector<UserTool>& Tools() const { return tools_; }
    std::size_t Size() const { return tools_.size(); }
    bool Empty() const { return tools_.empty(); }
    const UserTool& At(std::size_t index) const { return tools_.at(index); }

    // Appends a tool; false when the list is full.
    bool Add(UserTool tool);
    // Each is false, changing nothing, for an index outside the list or a move past an end.
    bool Remove(std::size_t index);
    bool MoveUp(std::size_t index);
    bool MoveDown(std::size_t index);
    bool Replace(std::size_t index, UserTool tool);

    // The profile's list; a missing or empty one reads as empty.
    static UserToolList Load(const Profile& profile);
    bool Save(Profile& profile) const;

    // The three tools of a first start: the desktop's terminal, an image editor and the file
    // manager on the project folder. findProgram answers the full path of a program on the
    // search path, or empty; imageEditor is the path of the system's image editor, or empty.
    static UserToolList Defaults(const std::function<std::string(const std::string&)>& findProgram,
                                 const std::string& imageEditor);

private:
    std::vector<UserTool> tools_;
};

inline constexpr const char* kUserToolsSection = "Tools";

}  // namespace workbench

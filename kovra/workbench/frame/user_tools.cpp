/*
 * Keeps the ordered list of external tools, edits it by position and stores it in the profile. The
 * edits change memory alone, and nothing is kept until Save is called. Load and Save share the
 * numbered keys, so a change to one needs the same change in the other. Defaults builds a list
 * without touching the profile; its caller saves it.
 */
#include "kovra/workbench/frame/user_tools.h"

#include <utility>

#include "kovra/project/profile.h"

namespace workbench {
namespace {

// Keys count from 1: index 0 with "Text" gives "Tool1Text".
std::string Key(std::size_t index, const char* what) { return "Tool" + std::to_string(index + 1) + what; }

}  // namespace

bool UserToolList::Add(UserTool tool) {
    if (tools_.size() >= kMaxTools) return false;
    tools_.push_back(std::move(tool));
    return true;
}

bool UserToolList::Remove(std::size_t index) {
    if (index >= tools_.size()) return false;
    tools_.erase(tools_.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

bool UserToolList::MoveUp(std::size_t index) {
    // Index 0 is refused first, since index - 1 would wrap around.
    if (index == 0 || index >= tools_.size()) return false;
    std::swap(tools_[index - 1], tools_[index]);
    return true;
}

bool UserToolList::MoveDown(std::size_t index) {
    // Adding to index rather than taking 1 from the size keeps the test right for an empty list,
    // where size() - 1 would wrap around.
    if (index + 1 >= tools_.size()) return false;
    std::swap(tools_[index], tools_[index + 1]);
    return true;
}

bool UserToolList::Replace(std::size_t index, UserTool tool) {
    if (index >= tools_.size()) return false;
    tools_[index] = std::move(tool);
    return true;
}

UserToolList UserToolList::Load(const Profile& profile) {
    UserToolList list;
    const int count = profile.ReadInt(kUserToolsSection, "Count", 0);
    // The limit counts the tools kept, not the entries read: of 21 entries with one lacking a menu
    // text, all 20 others load.
    for (int i = 0; i < count && list.Size() < kMaxTools; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // The values fill the members by position, so their order has to follow that of UserTool.
        UserTool tool{profile.ReadString(kUserToolsSection, Key(index, "Text"), ""),
                      profile.ReadString(kUserToolsSection, Key(index, "Command"), ""),
                      profile.ReadString(kUserToolsSection, Key(index, "Arguments"), ""),
                      profile.ReadString(kUserToolsSection, Key(index, "Folder"), "")};
        // A tool needs a menu entry to be reached; an entry without one is not a tool.
        if (!tool.menuText.empty()) list.tools_.push_back(std::move(tool));
    }
    return list;
}

bool UserToolList::Save(Profile& profile) const {
    Profile::Batch batch(profile);
    // A shorter list leaves the old higher-numbered keys in place; Load reads no further than this
    // count.
    bool ok = profile.WriteInt(kUserToolsSection, "Count", static_cast<int>(tools_.size()));
    for (std::size_t i = 0; i < tools_.size(); ++i) {
        // Each write stands before "&& ok" so that a failure does not keep the later ones from
        // being tried.
        ok = profile.WriteString(kUserToolsSection, Key(i, "Text"), tools_[i].menuText) && ok;
        ok = profile.WriteString(kUserToolsSection, Key(i, "Command"), tools_[i].command) && ok;
        ok = profile.WriteString(kUserToolsSection, Key(i, "Arguments"), tools_[i].arguments) && ok;
        ok = profile.WriteString(kUserToolsSection, Key(i, "Folder"), tools_[i].initialFolder) && ok;
    }
    return batch.End() && ok;
}

UserToolList UserToolList::Defaults(const std::function<std::string(const std::string&)>& findProgram,
                                    const std::string& imageEditor) {
    UserToolList list;
    const std::string terminal = findProgram("x-terminal-emulator");
    // "xterm" is put in without a search, so if it is missing this shows only when the tool is
    // run.
    list.Add({"Co&mmand Line", terminal.empty() ? "xterm" : terminal, "", "$(ProjectDir)"});
    // Without an image editor the desktop's opener gets the active file as its argument; a known
    // editor is started with no file.
    if (imageEditor.empty())
        list.Add({"&Paint Brush", "xdg-open", "$(FilePath)", ""});
    else
        list.Add({"&Paint Brush", imageEditor, "", ""});
    // Given a folder, xdg-open hands it to the desktop's file manager.
    list.Add({"Windows &Explorer", "xdg-open", "$(ProjectDir)", ""});
    return list;
}

}  // namespace workbench

/*
 * Edits the list of toolbars under fixed rules and moves it to and from the profile. Add, Rename
 * and FreshName all ask NameProblem, so a stored name is trimmed, not blank, not "Standard" and
 * unlike the others. Load builds its list through Add and AddCommand, so the profile's text has to
 * meet the same rules as an edit.
 */
#include "kovra/workbench/frame/user_toolbars.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "kovra/project/profile.h"
#include "kovra/workbench/frame/frame_commands.h"

namespace workbench {
namespace {

// Keys count from 1: index 0 with "Name" gives "User1Name".
std::string Key(std::size_t index, const char* what) { return "User" + std::to_string(index + 1) + what; }

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    // Both positions are inclusive, hence the + 1: in " ab " they are 1 and 2, which gives a
    // length of 2.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string UserToolbarList::NameProblem(const std::string& name, std::optional<std::size_t> except) const {
    const std::string wanted = Trimmed(name);
    if (wanted.empty()) return "A toolbar needs a name.";
    if (wanted == "Standard") return "The name \"Standard\" is the Standard toolbar's.";
    // Without an exception the comparison with except is true for every index, so each toolbar is
    // checked. With one, a toolbar may keep its own name. Case counts: "custom 1" and "Custom 1"
    // are two names.
    for (std::size_t i = 0; i < toolbars_.size(); ++i)
        if (i != except && toolbars_[i].name == wanted) return "A toolbar named \"" + wanted + "\" already exists.";
    return {};
}

std::optional<std::size_t> UserToolbarList::Add(const std::string& name) {
    if (toolbars_.size() >= kMaxToolbars || !NameProblem(name).empty()) return std::nullopt;
    toolbars_.push_back({Trimmed(name), {}});
    return toolbars_.size() - 1;
}

bool UserToolbarList::Rename(std::size_t index, const std::string& name) {
    if (index >= toolbars_.size() || !NameProblem(name, index).empty()) return false;
    toolbars_[index].name = Trimmed(name);
    return true;
}

bool UserToolbarList::Remove(std::size_t index) {
    if (index >= toolbars_.size()) return false;
    // The toolbars behind the removed one move down, so an index kept from before may now mean
    // another toolbar.
    toolbars_.erase(toolbars_.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

bool UserToolbarList::AddCommand(std::size_t index, int command) {
    // A command is a positive id and appears at most once in a toolbar.
    if (index >= toolbars_.size() || command <= 0) return false;
    auto& commands = toolbars_[index].commands;
    if (std::find(commands.begin(), commands.end(), command) != commands.end()) return false;
    commands.push_back(command);
    return true;
}

bool UserToolbarList::RemoveButton(std::size_t index, std::size_t button) {
    if (index >= toolbars_.size() || button >= toolbars_[index].commands.size()) return false;
    auto& commands = toolbars_[index].commands;
    commands.erase(commands.begin() + static_cast<std::ptrdiff_t>(button));
    return true;
}

std::string UserToolbarList::FreshName() const {
    // Add allows ten toolbars, which can take at most ten of these names, so the loop ends by
    // "Custom 11".
    for (int n = 1;; ++n) {
        const std::string name = "Custom " + std::to_string(n);
        if (NameProblem(name).empty()) return name;
    }
}

UserToolbarList UserToolbarList::Load(const Profile& profile) {
    UserToolbarList list;
    const int count = std::min<int>(profile.ReadInt(kToolbarSection, "UserCount", 0), kMaxToolbars);
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // The number in the profile and the place in the list part once an entry is skipped: with
        // a blank User1Name, User2 has index 1 but lands at 0. Buttons are therefore read by index
        // and added by *added.
        const auto added = list.Add(profile.ReadString(kToolbarSection, Key(index, "Name"), ""));
        if (!added) continue;  // a blank or repeated name is not kept
        std::istringstream buttons(profile.ReadString(kToolbarSection, Key(index, "Buttons"), ""));
        for (std::string item; std::getline(buttons, item, ',');) {
            int command = 0;
            const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), command);
            // An item that is not wholly a number, such as "12x", is dropped by itself and the
            // other buttons stay.
            if (error == std::errc() && end == item.data() + item.size()) list.AddCommand(*added, command);
        }
    }
    return list;
}

bool UserToolbarList::Save(Profile& profile) const {
    Profile::Batch batch(profile);
    // Keys left from a longer list are not erased here; Load stops at this count and does not read
    // them.
    bool ok = profile.WriteInt(kToolbarSection, "UserCount", static_cast<int>(toolbars_.size()));
    for (std::size_t i = 0; i < toolbars_.size(); ++i) {
        std::string buttons;
        for (int command : toolbars_[i].commands) buttons += (buttons.empty() ? "" : ",") + std::to_string(command);
        // The write stands before "&& ok" so that it is still tried after an earlier one failed.
        ok = profile.WriteString(kToolbarSection, Key(i, "Name"), toolbars_[i].name) && ok;
        ok = profile.WriteString(kToolbarSection, Key(i, "Buttons"), buttons) && ok;
    }
    // End comes first so that the batch is ended even when a write failed.
    return batch.End() && ok;
}

}  // namespace workbench

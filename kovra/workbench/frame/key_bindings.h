// The keys of the frame's commands: the program's own (from the menus and its accelerator
// table) and those the developer assigns in the Customize dialog, kept in the profile. A key
// reaches one command only: an assignment of a key already taken is refused, naming the command
// that has it. Plain data, tested without a display.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

class Profile;

namespace workbench {

// The key in one spelling ("Ctrl+Alt+Shift+K", "F7", "Shift+Delete"), whatever the order of the
// modifiers, their case or the key's synonyms in the text; empty when the text names no key.
std::string NormalizeKey(const std::string& text);
// Whether a developer may give the key to a command: it must hold Ctrl or Alt, or be a
// function key, so that typing text is never taken.
bool IsAssignableKey(const std::string& normalizedKey);

class KeyBindings {
public:
    // The program's own key of a command; it cannot be taken away.
    void AddFixed(const std::string& key, int command);

    // Gives the key to the command; the command that already has it, when one does (nothing
    // changes then). A key that cannot be assigned gives 0.
    std::optional<int> Assign(const std::string& key, int command);
    // Takes a developer's key away; false for a key that is not one.
    bool Remove(const std::string& key);
    void ResetAssigned() { assigned_.clear(); }

    std::optional<int> CommandOf(const std::string& key) const;
    bool IsFixed(const std::string& key) const;
    // The command's keys, its own first, then the developer's.
    std::vector<std::string> KeysOf(int command) const;
    const std::map<std::string, int>& Assigned() const { return assigned_; }

    // The developer's keys of the profile; a key taken by the program, or repeated, is dropped.
    void LoadAssigned(const Profile& profile);
    bool SaveAssigned(Profile& profile) const;

private:
    std::map<std::string, int> fixed_;
    std::map<std::string, int> assigned_;
};

inline constexpr const char* kKeyboardSection = "Keyboard";

}  // namespace workbench

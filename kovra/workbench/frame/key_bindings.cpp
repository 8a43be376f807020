/*
 * Turns key texts into one spelling and looks commands up by it in two tables, the program's fixed
 * keys and the developer's assigned ones. The public methods of KeyBindings that take a key pass
 * it through NormalizeKey first, so the tables hold normalized text and callers may spell a key as
 * they like. Assign refuses a key that either table already has, and LoadAssigned goes through
 * Assign, so the fixed keys must be added before the profile is loaded.
 */
#include "kovra/workbench/frame/key_bindings.h"

#include <cctype>
#include <sstream>

#include "kovra/project/profile.h"
#include "kovra/support/text_case.h"

namespace workbench {
namespace {

// The key's own name in one spelling; empty when it is none we know.
std::string KeyName(const std::string& text) {
    // A single character is its own name, with letters in upper case; a blank or a control
    // character is refused here, and the space bar is reached by the word "Space". The cast keeps
    // characters above 127 from reaching isgraph as negative numbers.
    if (text.size() == 1) {
        const auto c = static_cast<unsigned char>(text[0]);
        if (std::isgraph(c)) return std::string(1, static_cast<char>(std::toupper(c)));
        return {};
    }
    const std::string lower = AsciiLower(text);
    // An "f" followed by digits alone is a function key, and going through the number drops
    // leading zeros: "f07" gives "F7", while "f25" is out of range and gives an empty name. A lone
    // "f" was taken as a letter above.
    if (lower.size() >= 2 && lower[0] == 'f' && lower.find_first_not_of("0123456789", 1) == std::string::npos) {
        const int n = std::stoi(lower.substr(1));
        return n >= 1 && n <= 24 ? "F" + std::to_string(n) : std::string();
    }
    static const std::map<std::string, std::string> names{
        {"del", "Delete"},     {"delete", "Delete"}, {"ins", "Insert"},    {"insert", "Insert"},
        {"enter", "Enter"},    {"return", "Enter"},  {"esc", "Escape"},    {"escape", "Escape"},
        {"back", "Back"},      {"backspace", "Back"}, {"tab", "Tab"},      {"space", "Space"},
        {"home", "Home"},      {"end", "End"},       {"pgup", "PgUp"},     {"pageup", "PgUp"},
        {"pgdn", "PgDn"},      {"pagedown", "PgDn"}, {"left", "Left"},     {"right", "Right"},
        {"up", "Up"},          {"down", "Down"},
    };
    const auto found = names.find(lower);
    return found == names.end() ? std::string() : found->second;
}

}  // namespace

std::string NormalizeKey(const std::string& text) {
    bool ctrl = false, alt = false, shift = false;
    std::string rest = text;
    // The modifiers before the key, joined by "+" or "-"; a "+" or "-" as the key itself stays
    // ("Ctrl++", "Ctrl+-").
    for (;;) {
        const auto plus = rest.find_first_of("+-");
        // A sign at the start or the end does not separate a modifier. "Ctrl++" is cut at its
        // first "+", leaving "+", whose sign is at 0, so the loop stops with "+" as the key.
        // "Ctrl+" stops at once and then fails in KeyName.
        if (plus == std::string::npos || plus + 1 == rest.size() || plus == 0) break;
        const std::string modifier = AsciiLower(rest.substr(0, plus));
        if (modifier == "ctrl" || modifier == "control") ctrl = true;
        else if (modifier == "alt") alt = true;
        else if (modifier == "shift") shift = true;
        else return {};
        rest = rest.substr(plus + 1);
    }
    const std::string key = KeyName(rest);
    if (key.empty()) return {};
    // The order Ctrl, Alt, Shift is fixed, and IsAssignableKey strips the prefixes in the same
    // order. "shift-control-k" sets shift, then ctrl, and comes out as "Ctrl+Shift+K".
    return std::string(ctrl ? "Ctrl+" : "") + (alt ? "Alt+" : "") + (shift ? "Shift+" : "") + key;
}

bool IsAssignableKey(const std::string& key) {
    if (key.empty()) return false;
    std::string name = key;
    bool heldDown = false;  // Ctrl or Alt
    // Each prefix is tried once, so the key must already be normalized. "Shift+F7" is left as "F7"
    // and passes as a function key; "Shift+K" is left as "K" with neither Ctrl nor Alt held and is
    // refused.
    for (const std::string prefix : {"Ctrl+", "Alt+", "Shift+"}) {
        if (name.size() > prefix.size() && name.rfind(prefix, 0) == 0) {
            heldDown = heldDown || prefix != "Shift+";
            name = name.substr(prefix.size());
        }
    }
    const bool functionKey = name.size() >= 2 && name[0] == 'F' && std::isdigit(static_cast<unsigned char>(name[1]));
    return heldDown || functionKey;
}

void KeyBindings::AddFixed(const std::string& key, int command) {
    const std::string normal = NormalizeKey(key);
    // emplace leaves an existing entry alone: the first command given a fixed key keeps it. A text
    // that names no key is ignored.
    if (!normal.empty()) fixed_.emplace(normal, command);
}

std::optional<int> KeyBindings::Assign(const std::string& key, int command) {
    const std::string normal = NormalizeKey(key);
    if (!IsAssignableKey(normal)) return 0;
    // The owner may be this same command: assigning a key twice gives the command back the second
    // time, not an empty result.
    if (const auto owner = CommandOf(normal)) return owner;
    assigned_[normal] = command;
    return std::nullopt;
}

bool KeyBindings::Remove(const std::string& key) { return assigned_.erase(NormalizeKey(key)) > 0; }

std::optional<int> KeyBindings::CommandOf(const std::string& key) const {
    const std::string normal = NormalizeKey(key);
    // The fixed table is asked first, so a program key wins even if it was added after the
    // developer had assigned it.
    if (const auto found = fixed_.find(normal); found != fixed_.end()) return found->second;
    if (const auto found = assigned_.find(normal); found != assigned_.end()) return found->second;
    return std::nullopt;
}

bool KeyBindings::IsFixed(const std::string& key) const { return fixed_.count(NormalizeKey(key)) > 0; }

std::vector<std::string> KeyBindings::KeysOf(int command) const {
    std::vector<std::string> keys;
    // Within each table the keys come in the map's text order, not in the order they were added.
    for (const auto* table : {&fixed_, &assigned_})
        for (const auto& [key, owner] : *table)
            if (owner == command) keys.push_back(key);
    return keys;
}

void KeyBindings::LoadAssigned(const Profile& profile) {
    assigned_.clear();
    const int count = profile.ReadInt(kKeyboardSection, "Count", 0);
    for (int i = 1; i <= count; ++i) {
        const std::string key = profile.ReadString(kKeyboardSection, "Key" + std::to_string(i), "");
        const int command = profile.ReadInt(kKeyboardSection, "Command" + std::to_string(i), 0);
        // A missing command reads as 0 and is skipped. The result of Assign is ignored on purpose:
        // a refused key is dropped, and of two entries for one key the first stays.
        if (command > 0) Assign(key, command);
    }
}

bool KeyBindings::SaveAssigned(Profile& profile) const {
    Profile::Batch batch(profile);
    // Loading reads entries 1 to Count, so leftovers of a longer list saved earlier have no
    // effect.
    bool ok = profile.WriteInt(kKeyboardSection, "Count", static_cast<int>(assigned_.size()));
    int i = 0;
    for (const auto& [key, command] : assigned_) {
        ++i;
        // The write stands before "&& ok" so that it is still tried after an earlier one has
        // failed.
        ok = profile.WriteString(kKeyboardSection, "Key" + std::to_string(i), key) && ok;
        ok = profile.WriteInt(kKeyboardSection, "Command" + std::to_string(i), command) && ok;
    }
    // End comes first for the same reason: the batch is closed whatever the writes returned.
    return batch.End() && ok;
}

}  // namespace workbench

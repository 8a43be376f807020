/*
 * Builds a table of commands and their keys, then filters it and writes it out. AddEntry splits a
 * menu label into text and key and passes them to AddCommand, which makes the row if it is new and
 * hands each key to AddKeys, where the spelling is settled and repeats are dropped. A row is
 * identified by category and command text together. Filter returns copies, which AsText and AsHtml
 * take, so an export can hold just the rows a user sees.
 */
#include "kovra/workbench/frame/keyboard_map.h"

#include <algorithm>
#include <cctype>

#include "kovra/support/text_case.h"
#include "kovra/workbench/editor/source_printing.h"

namespace workbench {
namespace {

// The second argument must already be in lower case; only the field is lowered here.
bool Holds(const std::string& field, const std::string& lowered) { return AsciiLower(field).find(lowered) != std::string::npos; }

}  // namespace

std::string KeyboardMap::PlainText(const std::string& label) {
    const std::string text = label.substr(0, label.find('\t'));
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            // A doubled mark yields one "&" and skips its partner; a single one is dropped. "Save
            // &As..." gives "Save As..." and "Cut && Paste" gives "Cut & Paste".
            if (i + 1 < text.size() && text[i + 1] == '&') plain += text[++i];
            continue;
        }
        plain += text[i];
    }
    return plain;
}

std::string KeyboardMap::KeyOf(const std::string& label) {
    const size_t tab = label.find('\t');
    return tab == std::string::npos ? std::string() : label.substr(tab + 1);
}

std::string KeyboardMap::SpelledAsMenus(const std::string& key) {
    static constexpr const char* kOrder[] = {"Shift+", "Ctrl+", "Alt+"};
    bool held[3] = {false, false, false};
    size_t at = 0;
    // Passes are repeated until one finds no modifier, since they may come in any order. For
    // "Ctrl+Shift+O" the first pass takes Ctrl, the second Shift, the third nothing, and the
    // result is "Shift+Ctrl+O".
    for (bool found = true; found;) {
        found = false;
        for (int m = 0; m < 3; ++m) {
            const std::string modifier = kOrder[m];
            // Something must be left after the modifier, so a bare "Ctrl+" stays as it is. The
            // match is case-sensitive.
            if (key.compare(at, modifier.size(), modifier) == 0 && key.size() > at + modifier.size()) {
                held[m] = found = true;
                at += modifier.size();
            }
        }
    }
    std::string spelled;
    for (int m = 0; m < 3; ++m)
        if (held[m]) spelled += kOrder[m];
    return spelled + key.substr(at);
}

// The pointer goes into rows_ and is good only until a row is added, which is why AddKeys looks
// the row up again after AddCommand may have added one.
KeyboardMapRow* KeyboardMap::Find(const std::string& category, const std::string& command) {
    for (KeyboardMapRow& row : rows_)
        if (row.category == category && row.command == command) return &row;
    return nullptr;
}

void KeyboardMap::AddEntry(const std::string& category, const std::string& label, const std::string& description) {
    AddCommand(category, PlainText(label), description, {KeyOf(label)});
}

void KeyboardMap::AddCommand(const std::string& category, const std::string& command, const std::string& description,
                             const std::vector<std::string>& keys) {
    // Without a description the command's text takes its place. A row that exists keeps the
    // description it was first given.
    if (!Find(category, command)) rows_.push_back({category, command, description.empty() ? command : description, {}});
    for (const std::string& key : keys) AddKeys(category, command, key);
}

void KeyboardMap::AddKeys(const std::string& category, const std::string& command, const std::string& key) {
    KeyboardMapRow* row = Find(category, command);
    // Labels without a key arrive here with an empty one, which adds nothing.
    if (!row || key.empty()) return;
    const std::string keys = SpelledAsMenus(key);
    if (row->keys.empty()) {
        row->keys = keys;
        return;
    }
    // The same key named twice (by the menu and by the key table) is listed once.
    const std::string listed = ", " + row->keys + ", ";
    // The separators on both sides make whole keys match: "F1" is not found in ", F12, " and so is
    // added, giving "F12, F1".
    if (listed.find(", " + keys + ", ") == std::string::npos) row->keys += ", " + keys;
}

std::vector<std::string> KeyboardMap::Categories() const {
    std::vector<std::string> categories{kAllCategories};
    // The linear search keeps the categories in the order of their first row, which a sorted set
    // would lose.
    for (const KeyboardMapRow& row : rows_)
        if (std::find(categories.begin(), categories.end(), row.category) == categories.end()) categories.push_back(row.category);
    return categories;
}

std::vector<KeyboardMapRow> KeyboardMap::Filter(const std::string& category, const std::string& text) const {
    const bool all = category.empty() || category == kAllCategories;
    const std::string lowered = AsciiLower(text);
    std::vector<KeyboardMapRow> found;
    for (const KeyboardMapRow& row : rows_) {
        if (!all && row.category != category) continue;
        // Keys are searched as the menus spell them: "shift+ctrl" finds "Shift+Ctrl+O", but
        // "ctrl+shift" does not.
        if (!lowered.empty() && !Holds(row.command, lowered) && !Holds(row.description, lowered) && !Holds(row.keys, lowered))
            continue;
        found.push_back(row);
    }
    return found;
}

std::string KeyboardMap::AsText(const std::vector<KeyboardMapRow>& rows) {
    std::string text = "Category\tCommand\tDescription\tKeys\n";
    for (const KeyboardMapRow& row : rows) text += row.category + '\t' + row.command + '\t' + row.description + '\t' + row.keys + '\n';
    return text;
}

std::string KeyboardMap::AsHtml(const std::vector<KeyboardMapRow>& rows, const std::string& title) {
    // The title and each field are escaped, as a command text may hold a plain "&" once PlainText
    // has reduced "&&".
    std::string html = "<html><body><h3>" + HtmlEscaped(title) + "</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                       "<tr><th>Category</th><th>Command</th><th>Description</th><th>Keys</th></tr>";
    for (const KeyboardMapRow& row : rows)
        html += "<tr><td>" + HtmlEscaped(row.category) + "</td><td>" + HtmlEscaped(row.command) + "</td><td>" +
                HtmlEscaped(row.description) + "</td><td>" + HtmlEscaped(row.keys) + "</td></tr>";
    html += "</table></body></html>";
    return html;
}

}  // namespace workbench

// The keyboard map: every command of the menus with its menu (the category), what it does and
// the keys that reach it, filtered by category and by a text, and written out as plain text
// (for the clipboard) or as an HTML page (for the printer).
#pragma once

#include <string>
#include <vector>

namespace workbench {

struct KeyboardMapRow {
    std::string category;     // the menu, without its mnemonic mark: "File"
    std::string command;      // the entry, without mnemonic mark and key: "Save As..."
    std::string description;
    std::string keys;         // "Ctrl+S", several separated by ", ", spelled as the menus show them; empty when none
    bool operator==(const KeyboardMapRow&) const = default;
};

class KeyboardMap {
public:
    // The category that shows every row.
    static constexpr const char* kAllCategories = "All Commands";

    // Adds the row of a menu entry's label ("Save &As...\tCtrl+S"); an entry seen before (the
    // same command text in the same category) only adds its keys.
    void AddEntry(const std::string& category, const std::string& label, const std::string& description);
    // The same for a command's text without marks and its keys (the first names the row's key).
    void AddCommand(const std::string& category, const std::string& command, const std::string& description,
                    const std::vector<std::string>& keys);
    // Adds a further key to the row of that command. Keys are listed as the menus show them.
    void AddKeys(const std::string& category, const std::string& command, const std::string& key);

    const std::vector<KeyboardMapRow>& Rows() const { return rows_; }
    // kAllCategories first, then the categories in the order they came.
    std::vector<std::string> Categories() const;
    // The rows of the category (kAllCategories or empty: all) whose command, description or
    // keys hold text, case ignored.
    std::vector<KeyboardMapRow> Filter(const std::string& category, const std::string& text) const;

    // A header line and one line per row, the fields separated by tabs.
    static std::string AsText(const std::vector<KeyboardMapRow>& rows);
    // A page with a table of the rows, reserved characters escaped.
    static std::string AsHtml(const std::vector<KeyboardMapRow>& rows, const std::string& title);

    // The label without its mnemonic marks ("&&" stays one "&") and without its key.
    static std::string PlainText(const std::string& label);
    // The key as the menus show it: its modifiers in the order Shift, Ctrl, Alt ("Ctrl+Shift+O"
    // reads "Shift+Ctrl+O").
    static std::string SpelledAsMenus(const std::string& key);
    // The key part of a label (after its tab); empty when none.
    static std::string KeyOf(const std::string& label);

private:
    KeyboardMapRow* Find(const std::string& category, const std::string& command);
    std::vector<KeyboardMapRow> rows_;
};

}  // namespace workbench

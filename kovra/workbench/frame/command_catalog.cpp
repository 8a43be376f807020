/*
 * Builds lists of commands by category, with display text and key, from the main menus and the
 * editor's context menu. MenuCatalog makes one category per menu and flattens its submenus and
 * lists into it through AddEntries and Add; CommandCatalog puts the editor's category last.
 * CommandName then looks a command up in such a catalog.
 */
#include "kovra/workbench/frame/command_catalog.h"

#include "kovra/workbench/editor/view_commands.h"
#include "kovra/workbench/frame/main_frame.h"
#include "kovra/workbench/frame/main_menus.h"

namespace workbench {
namespace {

// Splits a label at its tab and drops the mnemonic marks: "Save &As\tF12" gives "Save As" and
// "F12". "&&" leaves one "&", and a lone "&" at the very end is kept.
CatalogEntry EntryOf(int command, const std::string& label) {
    CatalogEntry entry{command, {}, {}};
    const auto tab = label.find('\t');
    const std::string text = label.substr(0, tab);
    if (tab != std::string::npos) entry.key = label.substr(tab + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        entry.text += text[i];
    }
    return entry;
}

// Within one category the first entry of a command wins; the same command may still appear under
// another menu.
void Add(CMainFrame& frame, int command, const std::string& text, std::vector<CatalogEntry>& entries) {
    for (const CatalogEntry& entry : entries)
        if (entry.command == command) return;
    // The key is the command's own, whatever key the entry shows beside it.
    CatalogEntry entry = EntryOf(command, text);
    entry.key = frame.OwnKeyOf(command);
    entries.push_back(std::move(entry));
}

void AddEntries(CMainFrame& frame, const std::vector<MenuEntry>& menu, std::vector<CatalogEntry>& entries) {
    for (const MenuEntry& entry : menu) {
        if (entry.isSubmenu) {
            AddEntries(frame, entry.submenu, entries);
        } else if (entry.list != MenuList::None) {
            // Lists are read at the time of the call, so a catalog shows them as they stood then.
            for (const ListedEntry& listed : frame.EntriesOf(entry.list))
                if (listed.command) Add(frame, listed.command, listed.text, entries);
        } else if (entry.command) {
            Add(frame, entry.command, entry.text, entries);
        }
    }
}

}  // namespace

std::vector<CommandCategory> MenuCatalog(CMainFrame& frame) {
    std::vector<CommandCategory> catalog;
    for (const MenuTitle& menu : MainMenus()) {
        CommandCategory category{EntryOf(0, menu.title).text, {}};
        AddEntries(frame, menu.entries, category.commands);
        catalog.push_back(std::move(category));
    }
    return catalog;
}

// These entries bypass Add, so their keys are the ones written in the labels.
CommandCategory EditorCategory() {
    CommandCategory editor{"Editor", {}};
    for (const viewcmd::MenuEntry& entry : viewcmd::ContextMenu())
        if (entry.command) editor.commands.push_back(EntryOf(entry.command, entry.text));
    return editor;
}

std::vector<CommandCategory> CommandCatalog(CMainFrame& frame) {
    std::vector<CommandCategory> catalog = MenuCatalog(frame);
    catalog.push_back(EditorCategory());
    return catalog;
}

// The first match counts, so in a full catalog a menu's wording comes before the editor's. An
// unknown command 57 gives "command 57".
std::string CommandName(const std::vector<CommandCategory>& catalog, int command) {
    for (const CommandCategory& category : catalog)
        for (const CatalogEntry& entry : category.commands)
            if (entry.command == command) return entry.text;
    return "command " + std::to_string(command);
}

}  // namespace workbench

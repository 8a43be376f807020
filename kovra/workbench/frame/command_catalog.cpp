#include "kovra/workbench/frame/command_catalog.h"

#include <wx/menu.h>

#include "kovra/workbench/editor/view_commands.h"
#include "kovra/workbench/frame/main_frame.h"

namespace workbench {
namespace {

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

void AddEntries(CMainFrame& frame, const wxMenu& menu, std::vector<CatalogEntry>& entries) {
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSeparator()) continue;
        if (const wxMenu* sub = item->GetSubMenu()) {
            AddEntries(frame, *sub, entries);
            continue;
        }
        const int command = frame.CommandOf(item->GetId());
        bool known = false;
        for (const CatalogEntry& entry : entries) known = known || entry.command == command;
        if (known) continue;
        // The label names a key the developer gave when the command has none of its own.
        CatalogEntry entry = EntryOf(command, item->GetItemLabel().utf8_string());
        entry.key = frame.OwnKeyOf(command);
        entries.push_back(std::move(entry));
    }
}

}  // namespace

std::vector<CommandCategory> MenuCatalog(CMainFrame& frame) {
    // The lists among the entries (recent projects, tools, toolbars, editors) are the menus'.
    frame.MakeMenuItems();
    std::vector<CommandCategory> catalog;
    if (wxMenuBar* bar = frame.GetMenuBar()) {
        for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
            CommandCategory category{bar->GetMenuLabelText(i).utf8_string(), {}};
            AddEntries(frame, *bar->GetMenu(i), category.commands);
            catalog.push_back(std::move(category));
        }
    }
    return catalog;
}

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

std::string CommandName(const std::vector<CommandCategory>& catalog, int command) {
    for (const CommandCategory& category : catalog)
        for (const CatalogEntry& entry : category.commands)
            if (entry.command == command) return entry.text;
    return "command " + std::to_string(command);
}

}  // namespace workbench

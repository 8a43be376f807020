/*
 * Builds the menu bar's tree as constant data and derives from it a table of command ids and
 * shortcut keys. Small helpers each make one kind of entry, Describe nests them into the titled
 * menus, and the two public functions keep one result each, made on first request. The keys are
 * read out of the entry texts, so changing what follows the tab in a label also changes the key
 * recorded for that command.
 */
#include "kovra/workbench/frame/main_menus.h"

#include <cstring>

#include "kovra/workbench/frame/command_ids.h"

namespace workbench {
namespace {

// The text pointer is kept as it is, so it must outlive the entry; the string literals passed
// below do. The list member is not named here and stays at None.
MenuEntry Item(int command, const char* text, wxItemKind kind = wxITEM_NORMAL) { return {command, text, kind, {}, false}; }
MenuEntry Check(int command, const char* text) { return Item(command, text, wxITEM_CHECK); }
// A default entry has command 0, which marks it as a separator and keeps it out of the key table.
MenuEntry Separator() { return {}; }
MenuEntry List(MenuList list) {
    MenuEntry entry;
    entry.list = list;
    return entry;
}
// The flag tells a submenu that has a command of its own, as the toolbars one does, from an item
// with that command.
MenuEntry Submenu(int command, const char* text, std::vector<MenuEntry> entries) {
    return {command, text, wxITEM_NORMAL, std::move(entries), true};
}

std::vector<MenuTitle> Describe() {
    using namespace cmd;
    return {
        {"&File",
         {Item(kFileOpen, "&Open...\tCtrl+O"), Item(kFileClose, "&Close"), Separator(), Item(kFileSave, "&Save\tCtrl+S"),
          Item(kFileSaveAs, "Save &As..."), Separator(), Item(kFilePrint, "&Print...\tCtrl+P"),
          Item(kFilePrintPreview, "Print Pre&view..."), Item(kFilePrintSetup, "P&rint Setup..."), Separator(),
          Item(kAppExit, "E&xit\tCtrl+Q")}},
        {"&Edit",
         {Item(kEditUndo, "&Undo\tCtrl+Z"), Item(kEditRedo, "&Redo\tCtrl+Y"), Separator(), Item(kEditCut, "Cu&t\tCtrl+X"),
          Item(kEditCopy, "&Copy\tCtrl+C"), Item(kEditPaste, "&Paste\tCtrl+V"), Item(kEditSelectAll, "Select &All\tCtrl+A"),
          Separator(), Check(kFindInFiles, "Find &In Files...\tCtrl+I")}},
        {"&View",
         {Check(kToggleToolbar, "Standard Toolbar"), Check(kToggleStatusBar, "Status Bar"), Separator(),
          Check(kToggleProject, "Project &Resource"), Check(kToggleSource, "Project &Source"), Check(kToggleToolBox, "Tool &Box"),
          Check(kToggleFormDesigner, "&Form Designer"), Check(kToggleMenuDesigner, "&Menu Designer"),
          Check(kToggleInspection, "&Inspection"), Check(kToggleOutput, "&Output"), Separator(),
          Item(kActivateProject, "Activate Project Resource\tAlt+0"), Item(kActivateSource, "Activate Project Source\tAlt+1"),
          Item(kActivateInspection, "Activate Inspection\tAlt+2"), Item(kActivateFormDesigner, "Activate Form Designer\tAlt+3"),
          Item(kActivateOutput, "Activate Output\tAlt+4"), Item(kActivateToolBox, "Activate ToolBox\tAlt+5"),
          Item(kActivateMenuDesigner, "Activate Menu Designer\tAlt+6"), Separator(), Item(kDefaultLayout, "Default Layout\tAlt+D"),
          Check(kMagnify, "Magnify Mode\tCtrl+M"), Separator(),
          Submenu(kToolbarsPlaceholder, "&Toolbars", {List(MenuList::Toolbars)})}},
        {"&Project",
         {Item(kProjectNew, "&New Project..."), Item(kProjectOpen, "&Open Project...\tCtrl+Shift+O"),
          Item(kProjectClose, "&Close Project"), Item(kProjectSave, "&Save Project\tCtrl+Shift+S"), Separator(),
          Submenu(0, "&Add",
                  {Item(kAddSourceFile, "&Source Code..."), Item(kAddGadgetFile, "&Gadget Declaration..."),
                   Item(kAddLanguageFile, "Language File...")}),
          Item(kInsertNewFile, "Insert N&ew File..."), Separator(), Item(kBuild, "&Build\tF7"), Separator(),
          List(MenuList::RecentProjects)}},
        {"&Tools", {Item(kOptions, "&Options..."), Item(kCustomize, "&Customize..."), Separator(), List(MenuList::UserTools)}},
        // The open editors, when there are any, with a separator after them.
        {"&Window", {List(MenuList::OpenEditors), Item(kWindowsDialog, "Windows...")}},
        {"&Help",
         {Item(kHelpTopics, "Help &Topics..."), Item(kKeyboardMap, "&Keyboard Map..."), Separator(),
          Item(kEmulatorWebPage, "Palm OS &Emulator"), Item(kSimulatorWebPage, "Palm OS &Simulator"),
          Item(kCreatorIdWebPage, "Palm OS &Creator ID"), Separator(), Item(kAppAbout, "&About Kovra...")}},
    };
}

// Walks the tree depth first, going into a submenu's entries before deciding on the entry itself,
// so the commands under Add are collected although Add itself is left out.
void AddOwnKeys(const std::vector<MenuEntry>& entries, std::map<int, std::string>& keys) {
    for (const MenuEntry& entry : entries) {
        AddOwnKeys(entry.submenu, keys);
        if (!entry.command || entry.isSubmenu) continue;
        const char* tab = std::strchr(entry.text, '\t');
        // For "&Save\tCtrl+S" the text after the tab gives "Ctrl+S"; "&Close" has no tab and gets
        // an empty key. Should a command stand in more than one entry, emplace keeps the first key
        // met.
        keys.emplace(entry.command, tab ? tab + 1 : "");
    }
}

}  // namespace

const std::vector<MenuTitle>& MainMenus() {
    static const std::vector<MenuTitle> menus = Describe();
    return menus;
}

const std::map<int, std::string>& MenuOwnKeys() {
    // The map owns copies of the key strings and is complete before a caller sees it, since the
    // lambda fills it while the static is initialised.
    static const std::map<int, std::string> keys = [] {
        std::map<int, std::string> all;
        for (const MenuTitle& menu : MainMenus()) AddOwnKeys(menu.entries, all);
        return all;
    }();
    return keys;
}

}  // namespace workbench

// The main frame's menu bar, Standard toolbar, status bar and accelerators.
#include <wx/accel.h>
#include <wx/bitmap.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/toolbar.h>

#include "kovra/project/profile.h"
#include "kovra/workbench/frame/command_catalog.h"
#include "kovra/workbench/frame/command_descriptions.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/main_menus.h"
#include "kovra/workbench/frame/main_frame.h"
#include "kovra/workbench/frame/message_pane.h"
#include "kovra/workbench/controls/accelerator_refresh.h"
#include "kovra/workbench/controls/menu_bar_press.h"
#include "kovra/workbench/controls/menu_images.h"

namespace workbench {

wxMenuItem* CMainFrame::Append(wxMenu* menu, int id, const char* text, wxItemKind kind) {
    ownCommandIds_.insert(id);
    auto* item = new wxMenuItem(menu, WxIdOf(id), wxString::FromUTF8(text), CommandDescription(id), kind);
    // A command with a toolbar image shows it in the menus too (a check mark has no room for one).
    const char* art = kind == wxITEM_NORMAL ? CommandArt(id) : nullptr;
    if (art) item->SetBitmap(CommandImage(art, 16));
    menu->Append(item);
    if (art) controls::AlwaysShowMenuImage(*item);
    return item;
}

void CMainFrame::CreateMenus() {
    // Only the titles: the entries are not on the screen until a menu opens, so they are made
    // once the window is drawn and idle, or the moment anything needs them (MakeMenuItems).
    auto* bar = new wxMenuBar;
    for (const MenuTitle& menu : MainMenus()) bar->Append(new wxMenu, menu.title);
    for (const auto& [command, key] : MenuOwnKeys()) ownCommandIds_.insert(command);
    SetMenuBar(bar);
    // A key reaches the frame's key hook before the toolkit's accelerators and mnemonics (see
    // OnCharHook); a press on a title comes here before the toolkit opens its menu.
    controls::OnMenuBarPress(*bar, [this] { MakeMenuItems(); });
    // The frame's own paint goes to the layout manager, which keeps it: its handlers hear of it
    // first.
    manager_.Bind(wxEVT_PAINT, &CMainFrame::MakeMenuItemsWhenDrawn, this);
}

void CMainFrame::MakeMenuItemsWhenDrawn(wxPaintEvent& event) {
    event.Skip();
    manager_.Unbind(wxEVT_PAINT, &CMainFrame::MakeMenuItemsWhenDrawn, this);
    // After the rest of this draw, once the program is idle.
    CallAfter([this] { MakeMenuItems(); });
}

void CMainFrame::AppendEntries(wxMenu& menu, const std::vector<MenuEntry>& entries) {
    for (const MenuEntry& entry : entries) {
        if (entry.list != MenuList::None) continue;  // filled by the lists' refreshes
        if (entry.isSubmenu) {
            auto* sub = new wxMenu;
            AppendEntries(*sub, entry.submenu);
            menu.Append(entry.command ? WxIdOf(entry.command) : wxID_ANY, wxString::FromUTF8(entry.text), sub);
        } else if (entry.command) {
            Append(&menu, entry.command, entry.text, entry.kind);
        } else {
            menu.AppendSeparator();
        }
    }
}

void CMainFrame::AppendListed(wxMenu& menu, const std::vector<ListedEntry>& entries) {
    for (const ListedEntry& entry : entries) {
        if (entry.command)
            Append(&menu, entry.command, entry.text.c_str(), entry.kind);
        else
            menu.AppendSeparator();
    }
}

std::vector<ListedEntry> CMainFrame::EntriesOf(MenuList list) {
    switch (list) {
        case MenuList::Toolbars: return ToolbarMenuEntries();
        case MenuList::UserTools: return UserToolEntries();
        case MenuList::OpenEditors: return OpenEditorEntries(*this);
        case MenuList::RecentProjects: {
            const auto& paths = recent_.Paths();
            if (paths.empty()) return {{cmd::kRecentProjectFirst, "Recent Project", wxITEM_NORMAL}};
            std::vector<ListedEntry> entries;
            for (std::size_t i = 0; i < paths.size(); ++i)
                entries.push_back({cmd::kRecentProjectFirst + static_cast<int>(i),
                                   RecentProjectList::MenuText(static_cast<int>(i), paths[i]), wxITEM_NORMAL});
            return entries;
        }
        case MenuList::None: break;
    }
    return {};
}

void CMainFrame::MakeMenuItems() {
    if (menuItemsMade_) return;
    menuItemsMade_ = true;
    wxMenuBar* bar = GetMenuBar();
    if (!bar) return;
    const std::vector<MenuTitle>& menus = MainMenus();
    for (std::size_t i = 0; i < menus.size(); ++i) AppendEntries(*bar->GetMenu(i), menus[i].entries);
    auto menuTitled = [bar](const char* title) { return bar->GetMenu(static_cast<std::size_t>(bar->FindMenu(title))); };
    projectMenu_ = menuTitled("Project");
    toolsMenu_ = menuTitled("Tools");
    windowMenu_ = menuTitled("Window");
    toolbarsMenu_ = bar->FindItem(WxIdOf(cmd::kToolbarsPlaceholder))->GetSubMenu();
    // The lists, as they are now.
    RefreshToolbarMenus();
    RefreshRecentMenu();
    RefreshToolsMenu();
    RefreshWindowMenu();
    for (std::size_t i = 0; i < bar->GetMenuCount(); ++i) ShowKeys(*bar->GetMenu(i));
    // The key being handled now may be one of the entries'.
    controls::RefreshAccelerators(*this);
}

namespace {

// The program's keys that no menu names: the bar activations also answer Alt+Shift with the
// digit; Cut, Paste and Undo have second keys.
std::vector<std::pair<const char*, int>> ProgramKeys() {
    using namespace cmd;
    return {{"Alt+Shift+0", kActivateProject},   {"Alt+Shift+1", kActivateSource},
            {"Alt+Shift+2", kActivateInspection}, {"Alt+Shift+3", kActivateFormDesigner},
            {"Alt+Shift+4", kActivateOutput},     {"Alt+Shift+5", kActivateToolBox},
            {"Alt+Shift+6", kActivateMenuDesigner}, {"Shift+Delete", kEditCut},
            {"Shift+Insert", kEditPaste},         {"Alt+Back", kEditUndo}};
}

}  // namespace

void CMainFrame::ApplyKeys() {
    keys_ = KeyBindings{};
    // The menus' own keys first: where the editor's commands name the same key, the menu's
    // command has it.
    for (const auto& [command, key] : MenuOwnKeys())
        if (!key.empty()) keys_.AddFixed(key, command);
    for (const CatalogEntry& entry : EditorCategory().commands)
        if (!entry.key.empty()) keys_.AddFixed(entry.key, entry.command);
    // Ctrl+Tab goes through the documents in their most recent order.
    keys_.AddFixed("Ctrl+Tab", 0);
    keys_.AddFixed("Ctrl+Shift+Tab", 0);
    for (const auto& [key, command] : ProgramKeys()) keys_.AddFixed(key, command);
    keys_.LoadAssigned(GetProfile());

    std::vector<wxAcceleratorEntry> table;
    auto add = [&](const std::string& key, int command) {
        wxAcceleratorEntry entry;
        if (entry.FromString(wxString::FromUTF8("x\t" + key))) table.emplace_back(entry.GetFlags(), entry.GetKeyCode(), WxIdOf(command));
    };
    for (const auto& [key, command] : ProgramKeys()) add(key, command);
    for (const auto& [key, command] : keys_.Assigned()) add(key, command);
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(table.size()), table.data()));
    // Menus not made yet show the keys as they are made.
    if (wxMenuBar* bar = GetMenuBar(); bar && menuItemsMade_)
        for (size_t i = 0; i < bar->GetMenuCount(); ++i) ShowKeys(*bar->GetMenu(i));
}

void CMainFrame::ShowKeys(wxMenu& menu) {
    for (wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSeparator()) continue;
        if (wxMenu* sub = item->GetSubMenu()) {
            ShowKeys(*sub);
            continue;
        }
        const int command = CommandOf(item->GetId());
        std::string key = OwnKeyOf(command);
        if (key.empty())
            for (const auto& [assigned, to] : keys_.Assigned())
                if (to == command) {
                    key = assigned;
                    break;
                }
        const wxString label = item->GetItemLabel();
        const wxString shown = label.BeforeFirst('\t') + (key.empty() ? wxString() : "\t" + wxString::FromUTF8(key));
        if (shown != label) item->SetItemLabel(shown);
    }
}

std::string CMainFrame::OwnKeyOf(int command) const {
    const auto found = MenuOwnKeys().find(command);
    return found == MenuOwnKeys().end() ? std::string() : found->second;
}

void CMainFrame::RefreshRecentMenu() {
    if (!projectMenu_) return;
    for (int id = cmd::kRecentProjectFirst; id <= cmd::kRecentProjectLast; ++id)
        if (projectMenu_->FindItem(WxIdOf(id))) projectMenu_->Destroy(WxIdOf(id));
    AppendListed(*projectMenu_, EntriesOf(MenuList::RecentProjects));
}

void CMainFrame::CreateStatusPanes() {
    // The message pane, the caret position, then the Caps, Num and Scroll lock states.
    wxStatusBar* status = CreateStatusBar(5, wxSTB_DEFAULT_STYLE, WxIdOf(cmd::kToggleStatusBar));
    const int caretWidth = status->GetTextExtent("Ln 0000, Col 0000").GetWidth() + 16;
    const int lockWidth = status->GetTextExtent("SCRL").GetWidth() + 16;
    const int widths[5] = {-1, caretWidth, lockWidth, lockWidth, lockWidth};
    status->SetStatusWidths(5, widths);
    SetStatusText(kIdleMessage, 0);
    statusTimer_ = std::make_unique<wxTimer>();
    statusTimer_->Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        UpdateCaretPane();
        UpdateTitle();
        SetStatusText(wxGetKeyState(WXK_CAPITAL) ? "CAP" : "", 2);
        SetStatusText(wxGetKeyState(WXK_NUMLOCK) ? "NUM" : "", 3);
    });
    statusTimer_->Start(300);
}

}  // namespace workbench

// The main frame's menu bar, Standard toolbar, status bar and accelerators.
#include <cstring>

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
#include "kovra/workbench/frame/main_frame.h"
#include "kovra/workbench/frame/message_pane.h"
#include "kovra/workbench/controls/menu_images.h"

namespace workbench {

wxMenuItem* CMainFrame::Append(wxMenu* menu, int id, const char* text, wxItemKind kind) {
    ownCommandIds_.insert(id);
    if (const char* tab = std::strchr(text, '\t')) ownKeys_[id] = tab + 1;
    auto* item = new wxMenuItem(menu, WxIdOf(id), wxString::FromUTF8(text), CommandDescription(id), kind);
    // A command with a toolbar image shows it in the menus too (a check mark has no room for one).
    const char* art = kind == wxITEM_NORMAL ? CommandArt(id) : nullptr;
    if (art) item->SetBitmap(CommandImage(art, 16));
    menu->Append(item);
    if (art) controls::AlwaysShowMenuImage(*item);
    return item;
}

void CMainFrame::CreateMenus() {
    using namespace cmd;
    auto* file = new wxMenu;
    Append(file, kFileOpen, "&Open...\tCtrl+O");
    Append(file, kFileClose, "&Close");
    file->AppendSeparator();
    Append(file, kFileSave, "&Save\tCtrl+S");
    Append(file, kFileSaveAs, "Save &As...");
    file->AppendSeparator();
    Append(file, kFilePrint, "&Print...\tCtrl+P");
    Append(file, kFilePrintPreview, "Print Pre&view...");
    Append(file, kFilePrintSetup, "P&rint Setup...");
    file->AppendSeparator();
    Append(file, kAppExit, "E&xit\tCtrl+Q");

    auto* edit = new wxMenu;
    Append(edit, kEditUndo, "&Undo\tCtrl+Z");
    Append(edit, kEditRedo, "&Redo\tCtrl+Y");
    edit->AppendSeparator();
    Append(edit, kEditCut, "Cu&t\tCtrl+X");
    Append(edit, kEditCopy, "&Copy\tCtrl+C");
    Append(edit, kEditPaste, "&Paste\tCtrl+V");
    Append(edit, kEditSelectAll, "Select &All\tCtrl+A");
    edit->AppendSeparator();
    Append(edit, kFindInFiles, "Find &In Files...\tCtrl+I", wxITEM_CHECK);

    auto* view = new wxMenu;
    Append(view, kToggleToolbar, "Standard Toolbar", wxITEM_CHECK);
    Append(view, kToggleStatusBar, "Status Bar", wxITEM_CHECK);
    view->AppendSeparator();
    Append(view, kToggleProject, "Project &Resource", wxITEM_CHECK);
    Append(view, kToggleSource, "Project &Source", wxITEM_CHECK);
    Append(view, kToggleToolBox, "Tool &Box", wxITEM_CHECK);
    Append(view, kToggleFormDesigner, "&Form Designer", wxITEM_CHECK);
    Append(view, kToggleMenuDesigner, "&Menu Designer", wxITEM_CHECK);
    Append(view, kToggleInspection, "&Inspection", wxITEM_CHECK);
    Append(view, kToggleOutput, "&Output", wxITEM_CHECK);
    view->AppendSeparator();
    Append(view, kActivateProject, "Activate Project Resource\tAlt+0");
    Append(view, kActivateSource, "Activate Project Source\tAlt+1");
    Append(view, kActivateInspection, "Activate Inspection\tAlt+2");
    Append(view, kActivateFormDesigner, "Activate Form Designer\tAlt+3");
    Append(view, kActivateOutput, "Activate Output\tAlt+4");
    Append(view, kActivateToolBox, "Activate ToolBox\tAlt+5");
    Append(view, kActivateMenuDesigner, "Activate Menu Designer\tAlt+6");
    view->AppendSeparator();
    Append(view, kDefaultLayout, "Default Layout\tAlt+D");
    Append(view, kMagnify, "Magnify Mode\tCtrl+M", wxITEM_CHECK);
    view->AppendSeparator();
    // The toolbars' menu stands at the place of its placeholder (RefreshToolbarMenus).
    toolbarsMenu_ = new wxMenu;
    view->Append(WxIdOf(kToolbarsPlaceholder), "&Toolbars", toolbarsMenu_);

    projectMenu_ = new wxMenu;
    Append(projectMenu_, kProjectNew, "&New Project...");
    Append(projectMenu_, kProjectOpen, "&Open Project...\tCtrl+Shift+O");
    Append(projectMenu_, kProjectClose, "&Close Project");
    Append(projectMenu_, kProjectSave, "&Save Project\tCtrl+Shift+S");
    projectMenu_->AppendSeparator();
    auto* add = new wxMenu;
    Append(add, kAddSourceFile, "&Source Code...");
    Append(add, kAddGadgetFile, "&Gadget Declaration...");
    Append(add, kAddLanguageFile, "Language File...");
    projectMenu_->AppendSubMenu(add, "&Add");
    Append(projectMenu_, kInsertNewFile, "Insert N&ew File...");
    projectMenu_->AppendSeparator();
    Append(projectMenu_, kBuild, "&Build\tF7");
    projectMenu_->AppendSeparator();
    // The recent projects follow this separator (RefreshRecentMenu).

    toolsMenu_ = new wxMenu;
    auto* tools = toolsMenu_;
    Append(tools, kOptions, "&Options...");
    Append(tools, kCustomize, "&Customize...");
    tools->AppendSeparator();
    // The user-defined tools follow this separator (RefreshToolsMenu).

    // The open editors come first, filled in as the menu opens.
    auto* window = new wxMenu;
    Append(window, kWindowsDialog, "Windows...");

    auto* help = new wxMenu;
    Append(help, kHelpTopics, "Help &Topics...");
    Append(help, kKeyboardMap, "&Keyboard Map...");
    help->AppendSeparator();
    Append(help, kEmulatorWebPage, "Palm OS &Emulator");
    Append(help, kSimulatorWebPage, "Palm OS &Simulator");
    Append(help, kCreatorIdWebPage, "Palm OS &Creator ID");
    help->AppendSeparator();
    Append(help, kAppAbout, "&About Kovra...");

    auto* bar = new wxMenuBar;
    bar->Append(file, "&File");
    bar->Append(edit, "&Edit");
    bar->Append(view, "&View");
    bar->Append(projectMenu_, "&Project");
    bar->Append(tools, "&Tools");
    bar->Append(window, "&Window");
    bar->Append(help, "&Help");
    SetMenuBar(bar);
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
    for (const CommandCategory& category : CommandCatalog(*this))
        for (const CatalogEntry& entry : category.commands)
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
    if (wxMenuBar* bar = GetMenuBar())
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
    const auto found = ownKeys_.find(command);
    return found == ownKeys_.end() ? std::string() : found->second;
}

void CMainFrame::RefreshRecentMenu() {
    if (!projectMenu_) return;
    for (int id = cmd::kRecentProjectFirst; id <= cmd::kRecentProjectLast; ++id)
        if (projectMenu_->FindItem(WxIdOf(id))) projectMenu_->Destroy(WxIdOf(id));
    const auto& paths = recent_.Paths();
    if (paths.empty()) {
        Append(projectMenu_, cmd::kRecentProjectFirst, "Recent Project");
        return;
    }
    for (std::size_t i = 0; i < paths.size(); ++i)
        Append(projectMenu_, cmd::kRecentProjectFirst + static_cast<int>(i),
               RecentProjectList::MenuText(static_cast<int>(i), paths[i]).c_str());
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

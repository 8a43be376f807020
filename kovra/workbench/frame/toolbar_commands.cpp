// The toolbars: the Standard toolbar's buttons in the developer's order, the toolbars' menu (on
// a right click and as View > Toolbars), the developer's own toolbars' View commands, and the
// Customize command. The profile keeps every choice.
#include <wx/artprov.h>
#include <wx/aui/auibar.h>
#include <wx/menu.h>
#include <wx/rearrangectrl.h>

#include "kovra/project/profile.h"
#include "kovra/workbench/controls/kovra_art.h"
#include "kovra/workbench/customize/customize_dialog.h"
#include <algorithm>

#include "kovra/workbench/frame/command_descriptions.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/frame_toolbar.h"
#include "kovra/workbench/frame/main_frame.h"
#include "kovra/workbench/frame/toolbar_layout.h"
#include "kovra/workbench/frame/toolbar_pane_fit.h"
#include "kovra/workbench/frame/user_toolbar_host.h"
#include "kovra/workbench/frame/user_toolbars.h"

namespace workbench {

// A button's position in this list is its identity in a saved layout, which stores indexes and not
// commands. Inserting or reordering entries therefore changes what layouts already in a profile
// mean. Command 0 marks a separator, which may occur more than once.
const std::vector<ToolbarButton>& StandardToolbarButtons() {
    using namespace cmd;
    using namespace controls;
    static const std::vector<ToolbarButton> buttons{
        {kProjectNew, "New Project", kArtNewProject},     {kProjectOpen, "Open Project", kArtOpenProject},
        {kProjectSave, "Save Project", kArtSaveProject},  {0, "Separator", ""},
        {kEditCut, "Cut", kArtCut},                       {kEditCopy, "Copy", kArtCopy},
        {kEditPaste, "Paste", kArtPaste},                 {kEditUndo, "Undo", kArtUndo},
        {kEditRedo, "Redo", kArtRedo},                    {0, "Separator", ""},
        {kBuild, "Build", kArtBuild},                     {kFindInFiles, "Find In Files", kArtFindInFiles},
    };
    return buttons;
}

const char* CommandArt(int command) {
    // Separators carry command 0, so without this test 0 would match the first of them and give
    // its empty art name instead of null.
    if (command == 0) return nullptr;
    for (const ToolbarButton& button : StandardToolbarButtons())
        if (button.command == command) return button.art;
    return nullptr;
}

wxBitmap CommandImage(const char* art, int side) {
    // Kovra's own pictures (InstallKovraArt). One client for every use: the provider keeps one
    // image per art, client and size.
    return wxArtProvider::GetBitmap(art, wxART_TOOLBAR, wxSize(side, side));
}

bool ToolbarTipsShown() { return GetProfile().ReadInt(kToolbarSection, kToolTipsEntry, 1) != 0; }

// Read from the profile on each call, so a changed icon size shows at the next FillToolbar.
int ToolbarImageSide() { return GetProfile().ReadInt(kToolbarSection, kLargeIconsEntry, 0) ? 24 : 16; }

namespace {

constexpr const char* kStandardPane = "standardtoolbar";

// Its place in the default layout: the first row at the top, above the editor toolbar.
wxAuiPaneInfo& AtStandardPlace(wxAuiPaneInfo& pane) { return pane.Dock().Top().Layer(10).Row(0).Position(0); }

// The bars whose toggles the toolbars' menu lists, in the View menu's order.
constexpr struct {
    int command;
    const char* text;
} kBarToggles[] = {
    {cmd::kToggleProject, "Project &Resource"},   {cmd::kToggleSource, "Project &Source"},
    {cmd::kToggleToolBox, "Tool &Box"},           {cmd::kToggleFormDesigner, "&Form Designer"},
    {cmd::kToggleMenuDesigner, "&Menu Designer"}, {cmd::kToggleInspection, "&Inspection"},
    {cmd::kToggleOutput, "&Output"},
};

// No copy of the layout is held in memory: whoever changes it writes the profile first and then
// calls FillToolbar, which reads it back through here.
ToolbarLayout SavedLayout() {
    const int count = static_cast<int>(StandardToolbarButtons().size());
    return ToolbarLayout::Parse(GetProfile().ReadString(kToolbarSection, kToolbarEntry, ""), count);
}

}  // namespace

// Lets the developer pick and order the buttons in a dialog, then stores the result and refills
// the bar. The layout's order and wxRearrangeDialog share one notation: a shown entry is its
// index, a hidden one the complement of it. Cut, at index 4, is 4 when shown and ~4 = -5 when
// hidden. Returns false on cancel, with the profile and the bar untouched.
bool ArrangeStandardToolbar(CMainFrame& frame, wxWindow* parent) {
    const auto& buttons = StandardToolbarButtons();
    wxArrayString labels;
    // Labels stay in the list's own order, separators included, because the entries of the order
    // are indexes into them.
    for (const ToolbarButton& button : buttons) labels.Add(button.command ? button.label : "--------");
    const std::vector<int> current = SavedLayout().Order();
    wxArrayInt order;
    for (int entry : current) order.Add(entry);
    wxRearrangeDialog dialog(parent, "Choose the buttons of the Standard toolbar and their order.",
                             "Standard Toolbar", order, labels);
    if (dialog.ShowModal() != wxID_OK) return false;
    // GetOrder gives its list by value: both ends must come from one copy.
    const wxArrayInt picked = dialog.GetOrder();
    const std::vector<int> chosen(picked.begin(), picked.end());
    const ToolbarLayout layout = ToolbarLayout::FromOrder(chosen, static_cast<int>(buttons.size()));
    GetProfile().WriteString(kToolbarSection, kToolbarEntry, layout.Format());
    frame.FillToolbar();
    return true;
}

// Brings a hidden button back at the place it holds in the saved order. A command the Standard
// toolbar does not have gives NotItsOwn, and so does 0, since a separator cannot be told from the
// others by its command.
StandardDrop ShowOnStandardToolbar(CMainFrame& frame, int command) {
    const auto& buttons = StandardToolbarButtons();
    int index = 0;
    while (index < static_cast<int>(buttons.size()) && (command == 0 || buttons[static_cast<size_t>(index)].command != command)) ++index;
    if (index == static_cast<int>(buttons.size())) return StandardDrop::NotItsOwn;
    std::vector<int> order = SavedLayout().Order();
    // Build has index 10, so when hidden it stands in the order as ~10 = -11; overwriting that
    // entry with 10 shows it without moving its neighbours.
    const auto hidden = std::find(order.begin(), order.end(), ~index);
    if (hidden == order.end()) return StandardDrop::AlreadyThere;
    *hidden = index;
    GetProfile().WriteString(kToolbarSection, kToolbarEntry,
                             ToolbarLayout::FromOrder(order, static_cast<int>(buttons.size())).Format());
    frame.FillToolbar();
    return StandardDrop::Shown;
}

// Stores the default layout and refills the bar before showing it, so a hidden bar appears with
// its buttons already in place.
void ResetStandardToolbar(CMainFrame& frame) {
    const int count = static_cast<int>(StandardToolbarButtons().size());
    GetProfile().WriteString(kToolbarSection, kToolbarEntry, ToolbarLayout::Default(count).Format());
    frame.FillToolbar();
    frame.ShowStandardToolbar(true);
}

void CMainFrame::CreateToolbar() {
    // Must be set before FillToolbar, which does nothing while there is no bar. The pane added
    // below is laid out at the manager's next Update, which is left to later code.
    standard_ = NewFrameToolbar(*this, "Standard", wxAUI_TB_OVERFLOW);
    FillToolbar();
    wxAuiPaneInfo pane = wxAuiPaneInfo().Name(kStandardPane).Caption("Standard").ToolbarPane();
    manager_.AddPane(standard_, AtStandardPlace(pane));
}

bool CMainFrame::IsStandardToolbarShown() const {
    // GetPane is not a const method of the manager, hence the cast; the pane is only read.
    return standard_ && const_cast<FrameAuiManager&>(manager_).GetPane(standard_).IsShown();
}

void CMainFrame::ShowStandardToolbar(bool show) {
    // Returning when nothing changes spares the whole frame a new layout.
    if (!standard_ || IsStandardToolbarShown() == show) return;
    manager_.GetPane(standard_).Show(show);
    manager_.Update();
}

void CMainFrame::DockStandardToolbar() {
    if (!standard_) return;
    // Also shows the bar if it was hidden. The pane's changes take effect only with the Update at
    // the end.
    AtStandardPlace(manager_.GetPane(standard_)).Show();
    // Lying at the top again, whichever side it stood at before.
    FitToolbarPane(manager_, *standard_);
    manager_.Update();
}

// Rebuilds the bar from the profile: layout, icon size and tips. Any change to one of these needs
// a call here to become visible. Calling it before the bar is made does no harm.
void CMainFrame::FillToolbar() {
    if (!standard_) return;
    // Without this, each refill would add a second set of buttons after the first.
    standard_->ClearTools();
    const wxSize size(ToolbarImageSide(), ToolbarImageSide());
    standard_->SetToolBitmapSize(size);
    const bool tips = ToolbarTipsShown();
    const auto& buttons = StandardToolbarButtons();
    // Shown gives indexes into the button list, hidden ones left out, in the order the developer
    // chose.
    for (int index : SavedLayout().Shown()) {
        const ToolbarButton& button = buttons[index];
        if (button.command == 0) {
            standard_->AddSeparator();
            continue;
        }
        const wxBitmap art = CommandImage(button.art, size.x);
        // Find in Files carries the check mark of a running search.
        const wxItemKind kind = button.command == cmd::kFindInFiles ? wxITEM_CHECK : wxITEM_NORMAL;
        // With tips off only the short help is empty; the longer description is still passed.
        standard_->AddTool(WxIdOf(button.command), button.label, art, wxNullBitmap, kind, tips ? button.label : "",
                           CommandDescription(button.command), nullptr);
    }
    // Works out the bar's size from its tools, so it has to follow the last AddTool and come
    // before the pane is fitted to that size.
    standard_->Realize();
    // The pane, or its floating window, takes the bar's new size; the bar is filled first while
    // the frame is made, before it has a pane.
    if (manager_.GetPane(standard_).IsOk()) {
        FitToolbarPane(manager_, *standard_);
        manager_.Update();
    }
}

// Lists the Standard toolbar, the bars' toggles, the developer's own toolbars and last Customize.
// The own toolbars are read from the profile on each call, so a list kept by a caller goes stale
// when one is added, renamed or removed.
std::vector<ListedEntry> ToolbarMenuEntries() {
    std::vector<ListedEntry> entries{{cmd::kToggleToolbar, "Standard Toolbar", wxITEM_CHECK}};
    for (const auto& toggle : kBarToggles) entries.push_back({toggle.command, toggle.text, wxITEM_CHECK});
    const UserToolbarList list = UserToolbarList::Load(GetProfile());
    for (std::size_t i = 0; i < list.Size(); ++i) {
        // A name is shown as it stands: an "&" in it is no mnemonic.
        wxString name = wxString::FromUTF8(list.At(i).name);
        // "R&D" becomes "R&&D", which the menu shows as "R&D".
        name.Replace("&", "&&");
        // The id carries the toolbar's position in the list; AddToolbarCommands subtracts the same
        // base to get it back.
        entries.push_back({cmd::kUserToolbarFirst + static_cast<int>(i), name.utf8_string(), wxITEM_CHECK});
    }
    entries.push_back({});
    entries.push_back({cmd::kCustomize, "&Customize...", wxITEM_NORMAL});
    return entries;
}

void CMainFrame::AppendToolbarEntries(wxMenu* menu) { AppendListed(*menu, EntriesOf(MenuList::Toolbars)); }

void CMainFrame::RefreshToolbarMenus() {
    if (!toolbarsMenu_) return;
    // Empties the menu from the front, since the items behind move up each time. The menu object
    // itself stays, so whatever holds it remains valid.
    while (toolbarsMenu_->GetMenuItemCount() > 0)
        toolbarsMenu_->Destroy(toolbarsMenu_->FindItemByPosition(0));
    AppendToolbarEntries(toolbarsMenu_);
}

void CMainFrame::ApplyUserToolbars() {
    // Works from the list in the profile, so a change to the toolbars must be written there before
    // this is called.
    userToolbars_->Sync(UserToolbarList::Load(GetProfile()));
    RefreshToolbarMenus();
}

void ShowToolbarMenu(CMainFrame& frame) {
    wxMenu menu;
    frame.AppendToolbarEntries(&menu);
    // PopupMenu returns only once the menu is closed, so a menu on the stack lives long enough.
    frame.PopupMenu(&menu);
}

// Registers a command for every id in the own toolbars' range, whether or not a toolbar has it
// yet. A toolbar added later thus works without a new registration, and ids beyond the present
// count are merely disabled.
void AddToolbarCommands(CMainFrame& frame) {
    frame.AddCommand(cmd::kCustomize, [&frame] { RunCustomizeDialog(frame); });
    for (int id = cmd::kUserToolbarFirst; id <= cmd::kUserToolbarLast; ++id) {
        const auto index = static_cast<std::size_t>(id - cmd::kUserToolbarFirst);
        frame.AddCommand(
            id, [&frame, index] { frame.UserToolbars().Toggle(index); },
            [&frame, index](wxUpdateUIEvent& event) {
                // The check mark is asked for even when the index is past the count, so IsShown
                // has to accept such an index.
                event.Enable(index < frame.UserToolbars().Count());
                event.Check(frame.UserToolbars().IsShown(index));
            });
    }
    // Brings the own toolbars and their menu entries in line with the profile for the first time,
    // once their commands exist.
    frame.ApplyUserToolbars();
}

}  // namespace workbench

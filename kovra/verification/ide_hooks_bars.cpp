// The hooks that act on the live bars: the project trees, the form designer and the inspector.
// Each looks its bar up in the registry at every call; the inspector hooks work as a person
// would, with the mouse and the keyboard on the row's screen rectangle.
#include <algorithm>

#include <wx/odcombo.h>
#include <wx/propgrid/propgrid.h>
#include <wx/settings.h>
#include <wx/treectrl.h>

#include "kovra/designers/form/form_designer_bar.h"
#include "kovra/designers/inspector/properties_list.h"
#include "kovra/designers/inspector/properties_view_bar.h"
#include "kovra/designers/inspector/property_rows.h"
#include "kovra/designers/inspector/row_classes.h"
#include "kovra/designers/tree/project_tree_bar.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_notify.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/verification/ide_hooks.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/main_frame.h"
#include "kovra/verification/popup_menu_keys.h"
#include "kovra/verification/synthetic_input.h"

namespace {

using verification::MoveCursorTo;
using verification::Pause;
using verification::PumpMessages;

constexpr int kCmdActivateProjectResource = 35017;
constexpr int kCmdActivateProjectSource = 35039;
// How long a context menu may take to open on a busy machine.
constexpr int kMenuDeadlineMs = 30000;

designers::CProjectTreeBar* ResourceBar() {
    return dynamic_cast<designers::CProjectTreeBar*>(ide::bars::ResourceTree());
}

designers::CFormDesignerBar* FormBar() {
    return dynamic_cast<designers::CFormDesignerBar*>(ide::bars::FormDesigner());
}

wxPropertyGrid* InspectorGrid() {
    auto* bar = dynamic_cast<designers::CPropertiesViewBar*>(ide::bars::Inspector());
    return bar != nullptr ? &bar->Grid() : nullptr;
}

// The row of the property, searched through sub-rows too.
wxPGProperty* RowOf(wxPropertyGrid& grid, int propId) {
    return grid.GetPropertyByName(wxString::FromUTF8(designers::PropertyRowName(propId)));
}

wxPGProperty* RowByName(wxPropertyGrid& grid, const std::string& name) {
    if (wxPGProperty* row = grid.GetPropertyByName(wxString::FromUTF8(designers::kEventRowPrefix + name))) return row;
    if (wxPGProperty* row = grid.GetPropertyByName(wxString::FromUTF8(name))) return row;
    for (wxPropertyGridIterator it = grid.GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it) {
        if ((*it)->GetLabel().utf8_string() == name) return *it;
    }
    return nullptr;
}

// The row's rectangle in screen coordinates, after it was scrolled into view; it ends where
// the visible cells end, left of a vertical scroll bar. No message is pumped here: the inspector
// may rebuild its rows in answer to one, and the row would go with them.
wxRect RowScreenRect(wxPropertyGrid& grid, wxPGProperty* row) {
    grid.EnsureVisible(row);
    wxRect rect = grid.GetPropertyRect(row, row);
    rect.SetPosition(grid.CalcScrolledPosition(rect.GetPosition()));
    int visibleWidth = grid.GetClientSize().x;
    if (grid.HasScrollbar(wxVERTICAL)) visibleWidth -= wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, &grid);
    rect.width = std::min(rect.width, std::max(1, visibleWidth - rect.x));
    if (rect.IsEmpty() || rect.GetBottom() < 0 || rect.GetTop() >= grid.GetClientSize().y) return {};
    rect.SetPosition(grid.ClientToScreen(rect.GetPosition()));
    return rect;
}

// The screen point of the n-th entry (1-based) of the row's opened drop-down list; the
// entries below the row, one row height each, when no list is open.
wxPoint ListEntryPoint(wxPropertyGrid& grid, const wxRect& rowScreen, int valueStart, int n) {
    if (auto* combo = dynamic_cast<wxOwnerDrawnComboBox*>(grid.GetEditorControl())) {
        if (combo->IsPopupShown() && combo->GetCount() > 0 && combo->GetPopupWindow() != nullptr) {
            const wxRect list = combo->GetPopupWindow()->GetScreenRect();
            const int entryHeight = list.height / static_cast<int>(combo->GetCount());
            return {list.x + std::min(20, list.width / 2), list.y + (n - 1) * entryHeight + entryHeight / 2};
        }
    }
    const int rowHeight = grid.GetRowHeight();
    return {valueStart + 20, rowScreen.GetTop() + n * rowHeight + rowHeight / 2};
}

int ValueColumnStart(wxPropertyGrid& grid, const wxRect& rowScreen) {
    return rowScreen.GetLeft() + grid.GetSplitterPosition();
}

}  // namespace

namespace ide {

namespace SourceView {

void SaveAll() {
    if (workbench::CMainFrame* frame = workbench::GetMainFrame()) frame->Documents().SaveAllForBuild();
    PumpMessages();
}

void Activate() {
    ide::Frame().RunCommand(kCmdActivateProjectSource);
    if (ProjectTreeBar* bar = bars::SourceTree()) bar->FocusTreeControl();
    PumpMessages();
}

}  // namespace SourceView

namespace ResourceView {

bool Select(int id) {
    designers::CProjectTreeBar* bar = ResourceBar();
    if (bar == nullptr || !bar->Tree().SelectNode(id)) return false;
    // The tree does not announce a selection it was told to make; the other bars follow the
    // object as they would after a click.
    ide::NotifyObjectSelected(id, kResourceTreeBar);
    return true;
}

std::string ItemText(int id) {
    designers::CProjectTreeBar* bar = ResourceBar();
    return bar != nullptr ? bar->Tree().GetNodeText(id) : std::string();
}

bool HasNode(int id) {
    designers::CProjectTreeBar* bar = ResourceBar();
    return bar != nullptr && bar->Tree().FindNode(id).IsOk();
}

bool ItemScreenRect(int id, wxRect& rect) {
    designers::CProjectTreeBar* bar = ResourceBar();
    if (bar == nullptr) return false;
    designers::CKovraTreeCtrl& tree = bar->Tree();
    const wxTreeItemId item = tree.FindNode(id);
    if (!item.IsOk()) return false;
    tree.EnsureVisible(item);
    PumpMessages();
    if (!tree.GetBoundingRect(item, rect, false)) return false;
    rect.SetPosition(tree.ClientToScreen(rect.GetPosition()));
    return true;
}

}  // namespace ResourceView

namespace FormDesigner {

bool Select(int id) {
    designers::CFormDesignerBar* bar = FormBar();
    if (bar == nullptr) return false;
    designers::CControlRect* tracker = bar->Tracker().FindRect(id);
    if (tracker == nullptr) return false;
    bar->Tracker().AddToSelection(tracker);
    bar->Refresh();
    return true;
}

}  // namespace FormDesigner

namespace PropertyView {

bool IsPropertyEnabled(int propId) {
    PumpMessages();
    wxPropertyGrid* grid = InspectorGrid();
    if (grid == nullptr) return false;
    wxPGProperty* row = RowOf(*grid, propId);
    return row != nullptr && row->IsEnabled();
}

bool ChooseValue(int propId, int n) {
    PumpMessages();
    wxPropertyGrid* grid = InspectorGrid();
    if (grid == nullptr) return false;
    wxPGProperty* row = RowOf(*grid, propId);
    if (row == nullptr) return false;
    wxRect rect = RowScreenRect(*grid, row);
    if (rect.IsEmpty()) return false;
    const int valueStart = ValueColumnStart(*grid, rect);
    MoveCursorTo(valueStart + 20, rect.GetTop() + rect.GetHeight() / 2);
    verification::SimulateLeftClick();
    Pause(500);
    // The drop-down button sits at the right end of the row (looked up again: the click may
    // have rebuilt the rows). On a row that was selected already, the first click opened the
    // list itself, and a click on the button would close it again.
    row = RowOf(*grid, propId);
    if (row == nullptr) return false;
    rect = RowScreenRect(*grid, row);
    if (rect.IsEmpty()) return false;
    auto* combo = dynamic_cast<wxOwnerDrawnComboBox*>(grid->GetEditorControl());
    if (combo == nullptr || !combo->IsPopupShown()) {
        MoveCursorTo(rect.GetRight() - 3, rect.GetTop() + rect.GetHeight() / 2);
        verification::SimulateLeftClick();
        Pause(500);
    }
    const wxPoint entry = ListEntryPoint(*grid, rect, valueStart, n);
    MoveCursorTo(entry.x, entry.y);
    verification::SimulateLeftClick();
    Pause(500);
    PumpMessages();
    return true;
}

bool ClickButton(const std::string& rowName) {
    PumpMessages();
    wxPropertyGrid* grid = InspectorGrid();
    if (grid == nullptr) return false;
    wxPGProperty* row = RowByName(*grid, rowName);
    if (row == nullptr) return false;
    const wxRect rect = RowScreenRect(*grid, row);
    if (rect.IsEmpty()) return false;
    MoveCursorTo(rect.GetRight() - 5, rect.GetBottom() - rect.GetHeight() / 2);
    verification::SimulateLeftClick();
    PumpMessages();
    Pause(500);
    return true;
}

bool TypeProperty(int propId, const std::string& text) {
    PumpMessages();
    wxPropertyGrid* grid = InspectorGrid();
    if (grid == nullptr) return false;
    wxPGProperty* row = RowOf(*grid, propId);
    if (row == nullptr) return false;
    const wxRect rect = RowScreenRect(*grid, row);
    if (rect.IsEmpty()) return false;
    MoveCursorTo(ValueColumnStart(*grid, rect) + 20, rect.GetTop() + rect.GetHeight() / 2);
    verification::SimulateLeftClick();
    PumpMessages();
    Pause(500);
    verification::SimulateKeyDown(verification::kVkControl);
    verification::SimulateKeyDown(verification::kVkA);
    verification::SimulateKeyUp(verification::kVkA);
    verification::SimulateKeyUp(verification::kVkControl);
    Pause(500);
    verification::SimulateTyping(text);
    verification::SimulateKeyDown(verification::kVkReturn);
    verification::SimulateKeyUp(verification::kVkReturn);
    PumpMessages();
    Pause(250);
    return true;
}

}  // namespace PropertyView

}  // namespace ide

namespace verification {

bool ChooseContextCommand(int id, int n) {
    designers::CProjectTreeBar* bar = ResourceBar();
    wxRect rect;
    if (bar == nullptr || !ide::ResourceView::ItemScreenRect(id, rect)) return false;
    MoveCursorTo(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
    SendMouseInput(kLeftDown, 0, 0);
    SendMouseInput(kLeftUp, 0, 0);
    // The menu runs a loop of its own until it closes, and the keys that choose the command are
    // sent from inside it; seen from here, once the menu has opened it has closed again and its
    // command has run.
    const PopupMenuKeys keys(bar->Tree(), n);
    SendMouseInput(kRightDown, 0, 0);
    SendMouseInput(kRightUp, 0, 0);
    const bool chosen = WaitUntil([&keys] { return keys.Opened(); }, kMenuDeadlineMs);
    PumpMessages();
    return chosen;
}

}  // namespace verification

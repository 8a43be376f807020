#include "kovra/designers/menu/menu_designer_bar.h"

#include <wx/menu.h>

#include "kovra/designers/designer_bars.h"
#include "kovra/designers/form/clipboard_text.h"
#include "kovra/designers/form/undo_gesture.h"
#include "kovra/designers/menu/menu_drop.h"
#include "kovra/model/menu/menu.h"
#include "kovra/model/menu/menu_bar.h"
#include "kovra/model/menu/menu_item.h"
#include "kovra/project/gui/object_clipboard.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_dispatch.h"
#include "kovra/project/services/ide_services.h"

namespace designers {
CMenuDesignerBar::CMenuDesignerBar(wxWindow* parent) : TrackerWindow(parent, ide::kMenuDesignerBar) {}

int CMenuDesignerBar::ViewZoom() const { return ide::FormDesigner::Zoom(); }

FormPoints CMenuDesignerBar::ToForm(const wxPoint& point) const {
    // The form designer's zoom and grid hold here too.
    GridSettings grid;
    grid.drawGrid = ide::FormDesigner::GetDrawGrid();
    grid.snapToGrid = ide::FormDesigner::GetSnapToGrid();
    ui::Size cell{grid.cellWidth, grid.cellHeight};
    ide::FormDesigner::GridCell(cell);
    grid.SetCell(cell.cx, cell.cy);
    const int zoom = ViewZoom();
    return {ToFormPoint(point.x, point.y, zoom, GridSettings{}), ToFormPoint(point.x, point.y, zoom, grid)};
}

PaintRequest CMenuDesignerBar::MakePaintRequest(int width, int height) const {
    return {width, height, 0xFFFFFF, PaintOrder::ListOrder, nullptr};
}

void CMenuDesignerBar::LayOutAgain(ui::Defined& bar) {
    if (auto* drawable = dynamic_cast<ui::IDrawable*>(&bar)) drawable->Layout();
    Tracker().SyncRects();
    Refresh(false);
}

bool CMenuDesignerBar::ShowBar(ui::IDrawable& bar) {
    bar.Layout();
    barId_ = bar.Id();
    CControlTracker& tracker = Tracker();
    tracker.RemoveAll();
    // Each menu comes before its items, so that its box is drawn under them.
    tracker.AddRect(std::make_unique<CControlRect>(barId_), false);
    for (const auto& menu : bar.Children()) {
        if (!dynamic_cast<ui::IDrawable*>(menu.get())) continue;
        tracker.AddRect(std::make_unique<CControlRect>(menu->Id()), false);
        for (const auto& item : menu->Children())
            if (dynamic_cast<ui::IDrawable*>(item.get())) tracker.AddRect(std::make_unique<CControlRect>(item->Id()), false);
    }
    Refresh(false);
    return true;
}

bool CMenuDesignerBar::ShowObjectOf(int id) {
    ui::Defined* object = ide::GetObject(id);
    if (ui::IDrawable* bar = FindOwningMenuBar(object)) {
        if (!ShowBar(*bar)) return false;
        // A part of the bar shown is selected here as in every other bar.
        CControlTracker& tracker = Tracker();
        tracker.ClearSelection();
        tracker.SelectObject(id);
        return true;
    }
    // A form, or a control on one, brings its form's menu bar, or an empty designer: the
    // designer never goes on showing the menus of a form the developer has left.
    auto* drawable = dynamic_cast<ui::IDrawable*>(object);
    const ui::Defined* form = drawable ? drawable->OwnerForm() : nullptr;
    if (!form) return false;
    int formBar = 0;
    for (const auto& child : form->Children())
        if (dynamic_cast<const ui::MenuBar*>(child.get()) && child->HasId()) {
            formBar = child->Id();
            break;
        }
    if (formBar == 0) {
        if (barId_ != 0) {
            Clear();
            Refresh(false);
        }
        return false;
    }
    // The bar already shown keeps its selection.
    if (formBar == barId_) return true;
    ui::IDrawable* bar = FindOwningMenuBar(ide::GetObject(formBar));
    return bar && ShowBar(*bar);
}

void CMenuDesignerBar::AddObject(int id) {
    ui::Defined* object = ide::GetObject(id);
    ui::IDrawable* bar = dynamic_cast<ui::IDrawable*>(object) ? FindOwningMenuBar(object) : nullptr;
    if (!bar) return;
    if (bar->Id() != barId_) {
        // Another bar: shown whole, with the new object among its trackers.
        ShowBar(*bar);
    } else {
        // The new row is drawn at once in its place.
        ShowBarKeepingSelection(*bar);
    }
    // The inspector and the trees show the new object: it is the one selected here too, as in
    // the form designer, so that a click on the object selected before announces it again.
    CControlTracker& tracker = Tracker();
    tracker.ClearSelection();
    tracker.SelectObject(id);
}

void CMenuDesignerBar::ShowBarKeepingSelection(ui::IDrawable& bar) {
    // The trackers are made again in the model's order, each menu's box before its rows, so
    // that every row is drawn over the box of the menu it is in now.
    const std::vector<int> selected = Tracker().SelectedIds();
    ShowBar(bar);
    SelectTrackedIds(Tracker(), selected);
}

void CMenuDesignerBar::ObjectRemoved(int id, int) {
    if (id == barId_)
        Clear();
    else
        Tracker().RemoveObject(id);
}

void CMenuDesignerBar::Clear() {
    barId_ = 0;
    Tracker().RemoveAll();
}

void CMenuDesignerBar::Reload() {
    const int shown = barId_;
    barId_ = -1;
    ui::IDrawable* bar = shown > 0 ? FindOwningMenuBar(ide::GetObject(shown)) : nullptr;
    if (bar && bar->Id() == shown) {
        ShowBarKeepingSelection(*bar);
    } else {
        Clear();
    }
}

void CMenuDesignerBar::DragFinished(const DragOutcome& outcome) {
    ui::Defined* bar = ide::GetObject(ShownBarId());
    CControlTracker& tracker = Tracker();
    if (!bar || tracker.Selection().empty()) return;
    const MenuOrder before = MenuOrderOf(*bar);
    ui::Defined* first = ide::GetObject(tracker.Selection().front()->ObjectId());
    MenuDropResult drop;
    if (auto* menu = dynamic_cast<ui::Menu*>(first)) {
        SortMenusIfInStrip(*bar, menu->GetRect());
    } else if (dynamic_cast<ui::MenuItem*>(first)) {
        std::vector<ui::Defined*> items;
        for (int id : tracker.SelectedIds())
            if (ui::Defined* item = ide::GetObject(id)) items.push_back(item);
        drop = DropMenuItems(*bar, items);
    }
    // Whatever was dropped springs back into the layout; an item moved to another menu is drawn
    // with that menu.
    auto* drawable = dynamic_cast<ui::IDrawable*>(bar);
    if (drop.firstMovedId != 0 && drawable)
        ShowBarKeepingSelection(*drawable);
    else
        LayOutAgain(*bar);
    if (auto* tree = ide::bars::ResourceTree()) {
        if (drop.firstMovedId != 0) {
            tree->RefreshNode(drop.oldParentId);
            if (drop.newMenuId != drop.oldParentId) tree->RefreshNode(drop.newMenuId);
            tree->SelectNode(drop.firstMovedId);
        } else if (MenuOrderOf(*bar) != before) {
            tree->RefreshNode(bar->Id());
        }
    }
    // One undo step for the whole drag, and only when the menus changed.
    if (MenuOrderOf(*bar) != before) TakeCheckPoint(0);
    (void)outcome;
}

void CMenuDesignerBar::DeleteKey() {
    const std::vector<int> ids = Tracker().SelectedIds();
    if (ids.empty()) return;
    UndoGesture gesture(ide::GetStudio());  // one step for the whole key press
    for (int id : ids) IdeDispatch(ide::kFormDesignerBar, kActionDeleteObject, id, 0, 0);
}

void CMenuDesignerBar::RunContextCommand(int command, int objectId, const ui::Point& point) {
    // Inserting an item or a separator is a structural edit like any other: the dispatcher
    // announces it to every bar and records it.
    IdeDispatch(ide::kFormDesignerBar, command, objectId, point.x, point.y);
    Refresh(false);
}

void CMenuDesignerBar::Copy() {
    std::vector<const ui::Defined*> objects;
    for (int id : Tracker().SelectedIds())
        if (const ui::Defined* object = ide::GetObject(id)) objects.push_back(object);
    if (!objects.empty()) CObjectClipboard::SetText(CopyText(objects));
}

void CMenuDesignerBar::Cut() {
    const std::vector<int> ids = Tracker().SelectedIds();
    if (ids.empty()) return;
    UndoGesture gesture(ide::GetStudio());  // the copy and every deletion are one step
    Copy();
    for (int id : ids) IdeDispatch(ide::kFormDesignerBar, kActionDeleteObject, id, 0, 0);
}

bool CMenuDesignerBar::CanPaste() const {
    if (ShownBarId() <= 0 && Tracker().Trackers().empty()) return false;
    if (!ide::GetObject(ShownBarId())) return false;
    return pasteAnswer_.Get([](const std::string& text) {
        auto container = ReadClipboardContainer(text);
        const bool fits = container && HoldsOnlyMenuObjects(*container);
        DiscardTree(std::move(container), StudioResolver());
        return fits;
    });
}

void CMenuDesignerBar::Paste() {
    if (!CanPaste()) return;
    UndoGesture gesture(ide::GetStudio());
    auto container = ReadClipboardContainer(CObjectClipboard::GetText());
    ui::Defined* bar = ide::GetObject(ShownBarId());
    if (!container || !bar) {
        DiscardTree(std::move(container), StudioResolver());
        return;
    }
    const int barId = bar->Id();
    Tracker().ClearSelection();
    PasteMenuObjects(std::move(container), *bar, StudioResolver());
    ShowObjectOf(barId);
}

wxWindow* CreateMenuDesignerBar(wxWindow* parent) { return new CMenuDesignerBar(parent); }

}  // namespace designers

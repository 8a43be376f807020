#include "kovra/designers/form/form_designer_bar.h"

#include <algorithm>
#include <utility>

#include <wx/menu.h>

#include "kovra/designers/designer_bars.h"
#include "kovra/designers/form/clipboard_text.h"
#include "kovra/designers/form/designer_editing.h"
#include "kovra/designers/form/undo_gesture.h"
#include "kovra/designers/toolbox/kovra_toolbox.h"
#include "kovra/designers/toolbox/toolbox_tools.h"
#include "kovra/model/menu/menu.h"
#include "kovra/model/menu/menu_bar.h"
#include "kovra/model/menu/menu_item.h"
#include "kovra/project/gui/object_clipboard.h"
#include "kovra/project/profile.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_dispatch.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/workbench/options/applied_options.h"

namespace designers {
namespace {

constexpr const char* kZoomSection = "UserPreference";
constexpr const char* kZoomValue = "ZoomFormDesign";
constexpr ui::Color kDesignerBackground = 0xFFFFFF;

bool IsMenuObject(const ui::Defined* object) {
    return dynamic_cast<const ui::MenuBar*>(object) || dynamic_cast<const ui::Menu*>(object) ||
           dynamic_cast<const ui::MenuItem*>(object);
}

// Where the object stands among its parent's children; 0 without a parent.
std::size_t ChildIndex(const ui::Defined& object) {
    const ui::Defined* parent = object.Parent();
    if (!parent) return 0;
    const auto& children = std::as_const(*parent).Children();
    const auto at = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == &object; });
    return static_cast<std::size_t>(at - children.begin());
}

bool Holds(const ui::Rect& r, const ui::Point& p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// The form's controls in the order of the tracker list: the last child first, so that the
// list's front (drawn last, hit first) is the control that the form draws last.
std::vector<int> ControlsTopFirst(const ui::Defined& form) {
    std::vector<int> ids;
    for (auto it = form.Children().rbegin(); it != form.Children().rend(); ++it)
        if (dynamic_cast<ui::IDrawable*>(it->get()) && !IsMenuObject(it->get())) ids.push_back((*it)->Id());
    return ids;
}

}  // namespace

CFormDesignerBar::CFormDesignerBar(wxWindow* parent) : TrackerWindow(parent, ide::kFormDesignerBar) {
    SetZoom(GetProfile().ReadInt(kZoomSection, kZoomValue, ide::FormDesigner::kMinZoom));
    Clear();
    optionsObserver_ = workbench::AddOptionsObserver(
        [this](const workbench::AppliedOptions& options) { ApplyGridOptions(options.grid); });
}

CFormDesignerBar::~CFormDesignerBar() {
    GetProfile().WriteInt(kZoomSection, kZoomValue, zoom_);
    Tracker().RemoveAll();
}

bool CFormDesignerBar::ShowForm(int formId) {
    auto* form = dynamic_cast<ui::IDrawable*>(ide::GetObject(formId));
    if (!form || form->OwnerForm() != form) return false;
    CControlTracker& tracker = Tracker();
    formId_ = formId;
    tracker.RemoveAll();
    auto frame = std::make_unique<CControlRect>(formId);
    frame->SetClampBounds(kFormBounds);
    tracker.AddRect(std::move(frame), false);
    for (int id : ControlsTopFirst(*form)) tracker.AddRect(std::make_unique<CControlRect>(id), false);
    KeepControlsOnForm();
    UpdateScrollRange();
    return true;
}

bool CFormDesignerBar::ShowObjectOf(int id) {
    auto* drawable = dynamic_cast<ui::IDrawable*>(ide::GetObject(id));
    if (!drawable) return false;
    auto* form = dynamic_cast<ui::IDrawable*>(drawable->OwnerForm());
    if (!form) return false;
    if (form->Id() != formId_ && !ShowForm(form->Id())) return false;
    CControlTracker& tracker = Tracker();
    tracker.SyncRects();
    tracker.ClearSelection();
    tracker.Select(tracker.FindRect(id));
    Refresh(false);
    return true;
}

void CFormDesignerBar::AddObject(int id) {
    ui::Defined* object = ide::GetObject(id);
    auto* drawable = dynamic_cast<ui::IDrawable*>(object);
    if (!drawable || IsMenuObject(object)) return;
    const ui::Defined* form = drawable->OwnerForm();
    if (!form || form->Id() != formId_ || form == object) {
        ShowObjectOf(id);
        return;
    }
    CControlTracker& tracker = Tracker();
    if (!tracker.ContainsObject(id)) tracker.AddRect(std::make_unique<CControlRect>(id), true);
    // The new control takes its place in the drawing order wherever the model put it.
    tracker.OrderLike(ControlsTopFirst(*form));
    KeepControlsOnForm();
    tracker.ClearSelection();
    tracker.SelectObject(id);
    Refresh(false);
}

void CFormDesignerBar::KeepControlsOnForm() {
    const ui::IDrawable* form = Tracker().Drawable(formId_);
    if (!form) return;
    const ui::Rect bounds = form->GetRect();
    for (const auto& t : Tracker().Trackers())
        if (t->ObjectId() != formId_) t->SetClampBounds(bounds);
}

ui::Size CFormDesignerBar::ContentSize() const {
    const ui::IDrawable* form = Tracker().Drawable(formId_);
    if (!form) return {0, 0};
    const ui::Rect r = Normalized(form->GetRect());
    // The form with its frame and the handles outside it.
    return {std::max(r.right, kFormBounds.right) + kHandleSize, std::max(r.bottom, kFormBounds.bottom) + kHandleSize};
}

void CFormDesignerBar::SyncRects() {
    Tracker().SyncRects();
    KeepControlsOnForm();
    Refresh(false);
}

void CFormDesignerBar::Clear() {
    formId_ = 0;
    Tracker().RemoveAll();
    UpdateScrollRange();
}

void CFormDesignerBar::Reload() {
    const int shown = formId_;
    const std::vector<int> selected = Tracker().SelectedIds();
    formId_ = -1;
    // The same objects stay selected, quietly: a reload selects nothing anew in the other bars.
    if (shown > 0 && ShowForm(shown)) {
        SelectTrackedIds(Tracker(), selected);
        Refresh(false);
    } else {
        Clear();
    }
}

void CFormDesignerBar::SetZoom(int zoom) {
    zoom_ = ide::FormDesigner::ClampZoom(zoom);
    UpdateScrollRange();
    Refresh(false);
    // The menu designer shows its bar at this zoom too.
    if (auto* menus = dynamic_cast<wxWindow*>(ide::bars::MenuDesigner())) menus->Refresh(false);
}

void CFormDesignerBar::SetGridSize(int width, int height) { grid_.SetCell(width, height); }
void CFormDesignerBar::SetDrawGrid(bool on) { grid_.drawGrid = on; }
void CFormDesignerBar::SetSnapToGrid(bool on) { grid_.snapToGrid = on; }

void CFormDesignerBar::ReadGridOptions() {
    CDevStudio* studio = ide::GetStudio();
    CountedPointer<CIDEOptions> options = studio ? studio->GetOptions() : CountedPointer<CIDEOptions>();
    if (!options) return;
    try {
        ApplyGridOptions(workbench::ReadAppliedOptions(*options).grid);
    } catch (const std::exception&) {
        // An option of the wrong type leaves the grid as it was.
    }
}

void CFormDesignerBar::ApplyGridOptions(const workbench::GridOptions& options) {
    grid_.drawGrid = options.draw;
    grid_.snapToGrid = options.snap;
    SetGridSize(options.width, options.height);
    Refresh(false);
}

void CFormDesignerBar::InvalidateObject(int id) { Tracker().RefreshObject(id); }

FormPoints CFormDesignerBar::ToForm(const wxPoint& point) const {
    return {ToFormPoint(point.x, point.y, zoom_, GridSettings{}), ToFormPoint(point.x, point.y, zoom_, grid_)};
}

PaintRequest CFormDesignerBar::MakePaintRequest(int width, int height) const {
    return {width, height, kDesignerBackground, PaintOrder::BackToFront, &grid_};
}

const wxCursor* CFormDesignerBar::OverrideCursor() const { return GetToolCursor(); }

bool CFormDesignerBar::PressHook(const FormPoints& point) {
    ide::FormDesigner::Activate();
    // The form may have moved or changed size since the trackers took their bounds.
    KeepControlsOnForm();
    if (!GetToolCursor()) return false;
    DropToolboxControl(point.snapped);
    return true;
}

void CFormDesignerBar::DropToolboxControl(const ui::Point& point) {
    const auto* toolbox = dynamic_cast<const CKovraToolBox*>(workbench::TheToolBox());
    const int action = toolbox ? ToolAction(toolbox->GetSelectedTool()) : 0;
    // A control goes only where the form is: outside it the mouse could never take it again.
    const ui::IDrawable* form = Tracker().Drawable(ShownFormId());
    if (action != 0 && form && Holds(Normalized(form->GetRect()), point))
        IdeDispatch(ide::kFormDesignerBar, action, ShownFormId(), point.x, point.y);
    ClearToolCursor();
    // The toolbox goes back to "None" whether or not it has the focus.
    if (workbench::ToolBoxLink* link = workbench::TheToolBox()) link->SelectNone();
    SetCursor(wxCursor(wxCURSOR_ARROW));
}

void CFormDesignerBar::DragFinished(const DragOutcome& outcome) {
    if (!outcome.moved) return;
    TakeCheckPoint(0);
    // A moved or resized form gives its controls new bounds and the scroll bars a new range.
    if (outcome.objectId == formId_) {
        KeepControlsOnForm();
        UpdateScrollRange();
    }
}

void CFormDesignerBar::ArrowKey(int dx, int dy) {
    MoveSelection(Tracker(), dx, dy);
    Refresh(false);
}

void CFormDesignerBar::DeleteKey() { DeleteSelection(Tracker()); }

void CFormDesignerBar::RunContextCommand(int command, int objectId, const ui::Point& point) {
    switch (command) {
        case kAlignLeft:
        case kAlignRight:
        case kAlignBottom:
        case kAlignTop: Align(Tracker(), command); break;
        case kAlignWidth: AlignWidth(Tracker()); break;
        case kAlignHeight: AlignHeight(Tracker()); break;
        default: IdeDispatch(ide::kFormDesignerBar, command, objectId, point.x, point.y); break;
    }
    Refresh(false);
}

void CFormDesignerBar::Copy() {
    std::vector<const ui::Defined*> objects;
    for (int id : Tracker().SelectedIds())
        if (const ui::Defined* object = ide::GetObject(id)) objects.push_back(object);
    // Copied in the form's order, whatever order they were selected in (Select All picks them
    // top first), so that a paste keeps the order the form has them in.
    std::stable_sort(objects.begin(), objects.end(),
                     [](const ui::Defined* a, const ui::Defined* b) { return ChildIndex(*a) < ChildIndex(*b); });
    if (!objects.empty()) CObjectClipboard::SetText(CopyText(objects));
}

void CFormDesignerBar::Cut() {
    Copy();
    DeleteSelection(Tracker());
}

bool CFormDesignerBar::CanPaste() const {
    if (ShownFormId() <= 0 && Tracker().Trackers().empty()) return false;
    return pasteAnswer_.Get([](const std::string& text) { return HoldsObjectText(text); });
}

void CFormDesignerBar::Paste() {
    UndoGesture gesture(ide::GetStudio());
    ui::WrittenNames names;
    auto container = ReadClipboardContainer(CObjectClipboard::GetText(), &names);
    ui::Defined* form = ide::GetObject(ShownFormId());
    if (!container || !form) {
        DiscardTree(std::move(container), StudioResolver());
        return;
    }
    const std::vector<int> pasted = PasteControls(std::move(container), *form, StudioResolver(), names);
    // Nothing pasted (no control on the clipboard): the selection every bar shows stays.
    if (pasted.empty()) return;
    CControlTracker& tracker = Tracker();
    tracker.ClearSelection();
    for (int id : pasted) tracker.SelectObject(id);
    Refresh(false);
}

void CFormDesignerBar::PasteInto(int formId) {
    if (ShownFormId() != formId && !ShowObjectOf(formId)) return;
    Paste();
}

wxWindow* CreateFormDesignerBar(wxWindow* parent) {
    auto* bar = new CFormDesignerBar(parent);
    bar->ReadGridOptions();
    return bar;
}

}  // namespace designers

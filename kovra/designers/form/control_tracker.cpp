/*
 * Keeps one rectangle per shown object next to the model's own and carries changes from one to the
 * other. A click goes through HitTest to the selection rules and may start a drag; each mouse step
 * then computes a rectangle that WriteRect stores in the tracker, the object and its children,
 * until EndDrag finishes or reverts it. The selection holds plain pointers into the owned tracker
 * list, so a tracker has to leave the selection before it is destroyed. Objects are looked up by
 * id at each use, so a lookup that finds nothing is an ordinary case.
 */
#include "kovra/designers/form/control_tracker.h"

#include <algorithm>

#include "kovra/project/dev_studio.h"
#include "kovra/project/services/ide_notify.h"
#include "kovra/project/services/ide_services.h"

namespace designers {

ObjectResolver StudioResolver() {
    return [](int id) -> ui::Defined* {
        // The studio is fetched on each call, so a resolver kept for long does not hold on to an
        // old one.
        CDevStudio* studio = ide::GetStudio();
        return studio ? studio->GetPtr(id) : nullptr;
    };
}

CControlTracker::CControlTracker(int mode, ObjectResolver resolver) : mode_(mode), resolve_(std::move(resolver)) {}

ui::IDrawable* CControlTracker::Drawable(int id) const {
    return dynamic_cast<ui::IDrawable*>(resolve_ ? resolve_(id) : nullptr);
}

void CControlTracker::AddRect(std::unique_ptr<CControlRect> tracker, bool insertSecond) {
    if (const ui::IDrawable* object = Drawable(*tracker)) tracker->SetTrackerRect(object->GetRect());
    // The second place is the first one a plain click tests, so the new object wins over those it
    // overlaps. In an empty list the tracker takes position 0 instead.
    if (insertSecond && !trackers_.empty())
        trackers_.insert(trackers_.begin() + 1, std::move(tracker));
    else
        trackers_.push_back(std::move(tracker));
}

void CControlTracker::RemoveAll() {
    drag_.reset();
    selection_.clear();
    trackers_.clear();
    Repaint();
}

void CControlTracker::RemoveObject(int id) {
    CControlRect* tracker = FindRect(id);
    if (!tracker) return;
    // This must come before the erase below, which deletes the tracker the selection still points
    // to.
    Deselect(tracker);
    if (drag_ && drag_->objectId == id) drag_.reset();
    std::erase_if(trackers_, [tracker](const auto& t) { return t.get() == tracker; });
    Repaint();
}

void CControlTracker::OrderLike(const std::vector<int>& ids) {
    if (trackers_.size() < 2) return;
    // An id not in the list ranks as its size, behind all named ones. With ids 7, 5 and trackers
    // 5, 9, 7 after position 0, the ranks are 1, 2, 0 and the order becomes 7, 5, 9.
    auto rank = [&ids](const std::unique_ptr<CControlRect>& t) {
        const auto it = std::find(ids.begin(), ids.end(), t->ObjectId());
        return it - ids.begin();
    };
    std::stable_sort(trackers_.begin() + 1, trackers_.end(),
                     [&rank](const auto& a, const auto& b) { return rank(a) < rank(b); });
}

CControlRect* CControlTracker::FindRect(int id) const {
    for (const auto& t : trackers_)
        if (t->ObjectId() == id) return t.get();
    return nullptr;
}

bool CControlTracker::IsObjectSelected(int id) const {
    const CControlRect* t = FindRect(id);
    return t && t->IsSelected();
}

std::vector<int> CControlTracker::SelectedIds() const {
    std::vector<int> ids;
    for (const CControlRect* t : selection_) ids.push_back(t->ObjectId());
    return ids;
}

// Changes the selection without repainting or notifying. The first selected object sets the parent
// that later ones must share; when either object cannot be found, the new one is refused.
bool CControlTracker::AddToSelection(CControlRect* tracker) {
    if (!tracker || tracker->IsSelected()) return false;
    if (!selection_.empty()) {
        const ui::Defined* first = resolve_ ? resolve_(selection_.front()->ObjectId()) : nullptr;
        const ui::Defined* object = resolve_ ? resolve_(tracker->ObjectId()) : nullptr;
        // Only siblings are selected together.
        if (!first || !object || first->Parent() != object->Parent()) return false;
    }
    selection_.push_back(tracker);
    tracker->SetSelected(true);
    return true;
}

// True means there was a tracker to act on, not that it is now selected. An object already
// selected causes no second notification.
bool CControlTracker::Select(CControlRect* tracker) {
    if (!tracker) return false;
    if (tracker->IsSelected()) return true;
    AddToSelection(tracker);
    Repaint();
    // The other bars follow the click even when the selection refused the object.
    ide::NotifyObjectSelected(tracker->ObjectId(), mode_);
    return true;
}

bool CControlTracker::Deselect(CControlRect* tracker) {
    if (!tracker || !tracker->IsSelected()) return false;
    std::erase(selection_, tracker);
    tracker->SetSelected(false);
    return true;
}

void CControlTracker::Toggle(CControlRect* tracker) {
    if (!tracker) return;
    if (tracker->IsSelected())
        Deselect(tracker);
    else
        Select(tracker);
}

int CControlTracker::ClearSelection() {
    const int count = static_cast<int>(selection_.size());
    // The flags are reset on all trackers, so that they agree with the emptied list.
    for (const auto& t : trackers_) t->SetSelected(false);
    selection_.clear();
    return count;
}

void CControlTracker::SelectAll() {
    ClearSelection();
    // Position 0 is skipped. The first object selected decides the parent, so objects nested in
    // others are refused by AddToSelection.
    for (std::size_t i = 1; i < trackers_.size(); ++i) Select(trackers_[i].get());
}

void CControlTracker::SelectNext(bool previous) {
    const int n = static_cast<int>(trackers_.size());
    if (n == 0) return;  // nothing shown, nothing to cycle through
    // n means that nothing is selected. With four trackers, forward gives (4 + 1) % 4 = 1, the
    // first after the form, and backward gives 3. From position 3, forward wraps to 0, so the form
    // takes part in the cycle.
    int b = n;
    if (!selection_.empty()) {
        for (int i = 0; i < n; ++i)
            if (trackers_[i].get() == selection_.front()) b = i;
    }
    ClearSelection();
    const int next = previous ? (b == 0 ? n - 1 : b - 1) : (b + 1) % n;
    Select(trackers_[next].get());
    Repaint();
}

ui::Rect CControlTracker::SelectionBounds() const {
    if (selection_.empty()) return {};
    // The rectangles are normalized first, because a tracker may hold one whose edges were dragged
    // past each other.
    ui::Rect bounds = Normalized(selection_.front()->Rect());
    for (const CControlRect* t : selection_) {
        const ui::Rect r = Normalized(t->Rect());
        bounds.left = std::min(bounds.left, r.left);
        bounds.top = std::min(bounds.top, r.top);
        bounds.right = std::max(bounds.right, r.right);
        bounds.bottom = std::max(bounds.bottom, r.bottom);
    }
    return bounds;
}

void CControlTracker::SyncRects() {
    for (const auto& t : trackers_) {
        // The dragged tracker keeps the rectangle of the gesture, which DragTo compares with the
        // next step; the object holds the normalized form of it.
        if (drag_ && drag_->objectId == t->ObjectId()) continue;
        if (const ui::IDrawable* object = Drawable(*t)) t->SetTrackerRect(object->GetRect());
    }
}

void CControlTracker::RefreshObject(int id) {
    if (CControlRect* t = FindRect(id)) {
        if (ui::IDrawable* object = Drawable(*t)) {
            // The object was moved elsewhere (the inspector), its children with it in the
            // model: the trackers only show where they now are.
            t->SetTrackerRect(object->GetRect());
            ShowGeometryIfInspected(id);
        }
    }
    Repaint();
}

void CControlTracker::MoveChildren(ui::Defined& object, int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    for (const auto& child : object.Children()) {
        auto* drawable = dynamic_cast<ui::IDrawable*>(child.get());
        if (!drawable) continue;
        ui::Rect r = drawable->GetRect();
        r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
        // A tracked child goes through WriteRect, which comes back here for its own children, so a
        // whole subtree moves by the same dx and dy.
        if (CControlRect* tracker = FindRect(child->Id()))
            WriteRect(*tracker, r);
        else {
            // No tracker shows it (a form's menu bar): it and its own children move in the model.
            child->SetInt(ui::kPropX, r.left);
            child->SetInt(ui::kPropY, r.top);
            ui::MoveDrawnChildren(*child, dx, dy);
        }
    }
}

// Children follow the top left corner only: moving left from 10 to 15 shifts them by 5, while
// dragging just the right or bottom edge gives 0, 0 and leaves them in place.
void CControlTracker::WriteRect(CControlRect& tracker, const ui::Rect& rect) {
    tracker.SetTrackerRect(rect);
    ui::IDrawable* object = Drawable(tracker);
    if (!object) return;
    // The old rectangle must be read before SetRect, or the shift for the children would be lost.
    const ui::Rect before = object->GetRect();
    MoveChildren(*object, rect.left - before.left, rect.top - before.top);
    object->SetRect(Normalized(rect));
    ShowGeometryIfInspected(tracker.ObjectId());
}

void CControlTracker::ShowGeometryIfInspected(int id) const {
    if (id != 0 && ide::PropertyView::Selected() == id) ide::PropertyView::UpdateGeometry();
}

HitResult CControlTracker::HitTest(const ui::Point& point, bool alt) const {
    const int n = static_cast<int>(trackers_.size());
    if (n == 0) return {};
    auto testWithMask = [this, &point](CControlRect* t) -> HitResult {
        const ui::IDrawable* object = Drawable(*t);
        // An object that cannot be found is tested with all handles.
        const int mask = object ? object->GetHandleMask() : kAllHandles;
        const int code = HitTestRect(t->Rect(), point, mask, t->IsSelected());
        return {code, code == kHitNothing ? nullptr : t};
    };
    // Where objects overlap, Alt picks from the end of the list and a plain click from its start,
    // so both can be reached.
    if (alt) {
        for (int i = n - 1; i >= 1; --i)
            if (HitResult r = testWithMask(trackers_[i].get()); r.tracker) return r;
    } else {
        for (int i = 1; i < n; ++i)
            if (HitResult r = testWithMask(trackers_[i].get()); r.tracker) return r;
    }
    // Position 0 is tested last in both directions, since it would otherwise hide the objects
    // lying on it.
    return testWithMask(trackers_[0].get());
}

bool CControlTracker::OnLButtonDown(const ui::Point& point, const ui::Point& grip, const ClickKeys& keys,
                                    bool dragFrame) {
    const HitResult hit = HitTest(point, keys.alt);
    if (!hit.tracker) {
        // With Shift or Ctrl held, a click that hits nothing keeps the selection.
        if (!keys.shift && !keys.ctrl) {
            ClearSelection();
            Repaint();
        }
        return false;
    }
    bool dragging = false;
    if (keys.ctrl) {
        Toggle(hit.tracker);
    } else if (keys.shift) {
        Select(hit.tracker);
    } else {
        // A plain click on an object already selected keeps the others selected too. Otherwise
        // clearing first means that Select cannot refuse the object for having another parent.
        if (!hit.tracker->IsSelected()) ClearSelection();
        Select(hit.tracker);
        const bool isFrame = !trackers_.empty() && trackers_.front().get() == hit.tracker;
        // With dragFrame false, the object at position 0 can be selected but not dragged.
        if (hit.tracker->IsSelected() && (dragFrame || !isFrame)) {
            if (ui::IDrawable* object = Drawable(*hit.tracker)) {
                hit.tracker->SetTrackerRect(object->GetRect());
                // The gesture starts from the model's rectangle, which is also the one a cancelled
                // drag returns to.
                drag_.emplace(Drag{hit.tracker->ObjectId(), TrackGesture(hit.code, object->GetRect(), grip)});
                dragging = true;
            }
        }
    }
    Repaint();
    return dragging;
}

bool CControlTracker::DragTo(const ui::Point& point) {
    if (!drag_) return false;
    CControlRect* tracker = FindRect(drag_->objectId);
    // The object may have been removed during the drag, which then simply ends.
    if (!tracker) {
        drag_.reset();
        return false;
    }
    const ui::Rect next = drag_->gesture.RectAt(point, tracker->Clamp());
    // A step that leaves the rectangle as it is, for example at a clamp bound or within one grid
    // step, writes nothing.
    if (next == tracker->Rect()) return false;
    WriteRect(*tracker, next);
    drag_->moved = true;
    Repaint();
    return true;
}

DragOutcome CControlTracker::EndDrag(bool cancel) {
    if (!drag_) return {};
    // The drag is copied and cleared first, so IsDragging is already false when the final write
    // and repaint run.
    const Drag drag = *drag_;
    drag_.reset();
    DragOutcome outcome{drag.objectId, drag.moved, cancel};
    CControlRect* tracker = FindRect(drag.objectId);
    if (tracker) {
        const ui::Rect start = drag.gesture.Start();
        // Going back through WriteRect also shifts the children back. A drag without a step never
        // touched the model, so only the tracker is reset.
        if (cancel && drag.moved)
            WriteRect(*tracker, start);  // the object and its children go back
        else if (!drag.moved)
            tracker->SetTrackerRect(start);
        // A drag that ends where it began changed nothing.
        if (!cancel && drag.moved) {
            // The moved flag stays set once a step changed something. Dragging 8 to the right and
            // 8 back sets it, yet the object is at its start again, so the outcome reports no
            // move.
            const ui::IDrawable* object = Drawable(*tracker);
            if (object && object->GetRect() == start) outcome.moved = false;
        }
    }
    if (cancel) outcome.moved = false;
    Repaint();
    return outcome;
}

// Uses AddToSelection rather than Select, so restoring a selection sends no notifications and does
// not repaint. The first id still tracked sets the parent; later ids under another parent are left
// out, and a repeated id changes nothing.
void SelectTrackedIds(CControlTracker& tracker, const std::vector<int>& ids) {
    tracker.ClearSelection();
    for (int id : ids) {
        if (CControlRect* rect = tracker.FindRect(id)) tracker.AddToSelection(rect);
    }
}

}  // namespace designers

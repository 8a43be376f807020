// The trackers of one designer window: one per shown drawable object, the selection (siblings
// only), hit testing, the click rules, and the live drag of one tracker. Holds object ids and
// looks the objects up at every use; no window code, so that it is tested without a display.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "kovra/designers/form/tracker_geometry.h"
#include "kovra/model/core/interfaces.h"

namespace designers {

// Finds an object of the current project by id; null when it is gone.
using ObjectResolver = std::function<ui::Defined*(int id)>;
// The resolver over the project service (ide::GetStudio()->GetPtr).
ObjectResolver StudioResolver();

// The tracker of one object.
class CControlRect {
public:
    explicit CControlRect(int objectId) : id_(objectId) {}

    int ObjectId() const { return id_; }
    const ui::Rect& Rect() const { return rect_; }
    void SetTrackerRect(const ui::Rect& rect) { rect_ = rect; }
    bool IsSelected() const { return selected_; }
    void SetSelected(bool selected) { selected_ = selected; }
    const ClampBounds& Clamp() const { return clamp_; }
    void SetClampBounds(const ui::Rect& bounds) { clamp_ = {true, bounds}; }

private:
    int id_;
    ui::Rect rect_;
    bool selected_ = false;
    ClampBounds clamp_;
};

// Modifier keys of a click.
struct ClickKeys {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

struct HitResult {
    int code = kHitNothing;
    CControlRect* tracker = nullptr;
};

// How a finished drag went.
struct DragOutcome {
    int objectId = 0;
    bool moved = false;      // a step changed the rectangle
    bool cancelled = false;  // Escape or the right button: the start was put back
};

class CControlTracker {
public:
    // mode: 4 form designer, 8 menu designer; also the sender kind of the selections.
    CControlTracker(int mode, ObjectResolver resolver);

    // Called after every change the window must show.
    void SetRepaint(std::function<void()> repaint) { repaint_ = std::move(repaint); }
    int Mode() const { return mode_; }

    // The list: position 0 holds the form (or the menu bar).
    void AddRect(std::unique_ptr<CControlRect> tracker, bool insertSecond);
    void RemoveAll();
    void RemoveObject(int id);
    CControlRect* FindRect(int id) const;
    // Puts the trackers after position 0 in the order of the ids; those not named follow, in
    // their order.
    void OrderLike(const std::vector<int>& ids);
    bool ContainsObject(int id) const { return FindRect(id) != nullptr; }
    bool IsObjectSelected(int id) const;
    const std::vector<std::unique_ptr<CControlRect>>& Trackers() const { return trackers_; }
    const std::vector<CControlRect*>& Selection() const { return selection_; }
    std::vector<int> SelectedIds() const;

    // Selection rules.
    bool AddToSelection(CControlRect* tracker);
    bool Select(CControlRect* tracker);
    void SelectObject(int id) { Select(FindRect(id)); }
    bool Deselect(CControlRect* tracker);
    void Toggle(CControlRect* tracker);
    int ClearSelection();
    void SelectAll();
    void SelectNext(bool previous);
    ui::Rect SelectionBounds() const;

    // Rectangles.
    void SyncRects();
    void RefreshObject(int id);
    // Writes the rectangle to the tracker and its object; children follow a moved object and
    // the inspector shows the new geometry when the object is the inspected one.
    void WriteRect(CControlRect& tracker, const ui::Rect& rect);

    HitResult HitTest(const ui::Point& point, bool alt) const;

    // The click rules; true when a drag began (the window then captures the mouse). The hit
    // test takes the mouse point as it is; the drag takes hold at the grip, the point as the
    // moves see it (snapped when the grid snaps).
    bool OnLButtonDown(const ui::Point& point, const ui::Point& grip, const ClickKeys& keys, bool dragFrame = true);
    bool OnLButtonDown(const ui::Point& point, const ClickKeys& keys) { return OnLButtonDown(point, point, keys); }
    bool IsDragging() const { return drag_.has_value(); }
    // One mouse step of the drag; true when the rectangle changed.
    bool DragTo(const ui::Point& point);
    // Ends the drag. A cancelled drag puts the object and its children back where they were.
    // The caller takes the undo checkpoint (the menu designer first sorts or drops).
    DragOutcome EndDrag(bool cancel);

    ui::IDrawable* Drawable(int id) const;
    ui::IDrawable* Drawable(const CControlRect& tracker) const { return Drawable(tracker.ObjectId()); }

private:
    void Repaint() const {
        if (repaint_) repaint_();
    }
    void MoveChildren(ui::Defined& object, int dx, int dy);
    // The inspector shows the geometry of the inspected object relative to its parent.
    void ShowGeometryIfInspected(int id) const;

    struct Drag {
        int objectId;
        TrackGesture gesture;
        bool moved = false;
    };

    int mode_;
    ObjectResolver resolve_;
    std::function<void()> repaint_;
    std::vector<std::unique_ptr<CControlRect>> trackers_;
    std::vector<CControlRect*> selection_;
    std::optional<Drag> drag_;
};

// Clears the tracker's selection and selects each object of the list that it still tracks.
void SelectTrackedIds(CControlTracker& tracker, const std::vector<int>& ids);

}  // namespace designers

/*
 * Changes the objects behind the selected trackers and groups each change for undo. Moves and edge
 * alignment work out new rectangles and write them through the tracker, size alignment sets a
 * property on the objects and calls SyncRects afterwards, and deletion is dispatched by object id.
 * A move ends in a merging check point keyed by the selected ids, whereas the other edits hold an
 * UndoGesture while they run. The remaining functions find a free paste position and turn a tool
 * index into an action.
 */
#include "kovra/designers/form/designer_editing.h"

#include <algorithm>
#include <cstdint>

#include "kovra/designers/form/undo_gesture.h"
#include "kovra/project/services/ide_dispatch.h"

namespace designers {
namespace {

constexpr int kPasteShift = 5;
constexpr int kToolCount = 15;

ui::Rect Offset(const ui::Rect& r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

}  // namespace

// Sorting first makes the key independent of the order in which the objects were picked, so the
// same selection keeps merging.
int MoveMergeKey(std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    std::uint32_t hash = 2166136261u;  // FNV-1a over the ids
    for (int id : ids)
        for (int shift = 0; shift < 32; shift += 8) hash = (hash ^ ((static_cast<std::uint32_t>(id) >> shift) & 0xFF)) * 16777619u;
    // The mask leaves 0 to 2147483646, so the key lies between -2147483647 and -1 and the
    // subtraction cannot overflow.
    return -1 - static_cast<int>(hash & 0x7FFFFFFE);
}

void MoveSelection(CControlTracker& tracker, int dx, int dy) {
    bool moved = false;
    for (CControlRect* t : std::vector<CControlRect*>(tracker.Selection())) {
        const ui::IDrawable* object = tracker.Drawable(*t);
        if (!object) continue;
        ui::Rect r = Offset(object->GetRect(), dx, dy);
        // A clamped object moves only as far as its bounds let it: one spanning 138 to 158 in
        // bounds ending at 160 gains 2, not 5, from dx = 5.
        if (t->Clamp().on) r = ClampRect(r, kHitInside, t->Clamp().bounds);
        // An object already against its edge comes back unchanged; when that holds for the whole
        // selection, no check point is taken.
        if (r == object->GetRect()) continue;
        tracker.WriteRect(*t, r);
        moved = true;
    }
    if (!moved) return;
    if (CDevStudio* studio = ide::GetStudio()) studio->CheckPointMerge(MoveMergeKey(tracker.SelectedIds()));
}

void DeleteSelection(CControlTracker& tracker) {
    const std::vector<int> ids = tracker.SelectedIds();
    if (ids.empty()) return;
    UndoGesture gesture(ide::GetStudio());
    for (int id : ids) IdeDispatch(4, kActionDeleteObject, id, 0, 0);
}

bool Align(CControlTracker& tracker, int command) {
    const auto selection = tracker.Selection();
    if (selection.size() < 2) return false;
    auto edge = [command](const ui::Rect& r) {
        switch (command) {
            case kAlignLeft: return r.left;
            case kAlignRight: return r.right;
            case kAlignBottom: return r.bottom;
            default: return r.top;
        }
    };
    std::vector<std::pair<CControlRect*, ui::Rect>> rects;
    for (CControlRect* t : selection)
        if (const ui::IDrawable* object = tracker.Drawable(*t)) rects.emplace_back(t, object->GetRect());
    // Trackers without a drawable have dropped out, so the count is tested again; front() below
    // relies on it.
    if (rects.size() < 2) return false;
    int reference = edge(rects.front().second);
    for (const auto& [t, r] : rects) {
        const int e = edge(r);
        // Lefts of 10, 25 and 40 give the reference 10 and later the shifts 0, -15 and -30.
        reference = (command == kAlignLeft || command == kAlignTop) ? std::min(reference, e) : std::max(reference, e);
    }
    UndoGesture gesture(ide::GetStudio());
    for (const auto& [t, r] : rects) {
        const int shift = reference - edge(r);
        const bool horizontal = command == kAlignLeft || command == kAlignRight;
        tracker.WriteRect(*t, horizontal ? Offset(r, shift, 0) : Offset(r, 0, shift));
    }
    return true;
}

namespace {

bool AlignSize(CControlTracker& tracker, int propId) {
    const auto selection = tracker.Selection();
    if (selection.size() < 2) return false;
    const ui::IDrawable* first = tracker.Drawable(*selection.front());
    if (!first) return false;
    const ui::Rect r = first->GetRect();
    const int size = propId == ui::kPropW ? r.Width() : r.Height();
    UndoGesture gesture(ide::GetStudio());
    for (std::size_t i = 1; i < selection.size(); ++i)
        if (ui::IDrawable* object = tracker.Drawable(*selection[i])) object->SetInt(propId, size);
    // SetInt went to the objects directly, so the tracker's rectangles are brought in line here.
    tracker.SyncRects();
    return true;
}

}  // namespace

bool AlignWidth(CControlTracker& tracker) { return AlignSize(tracker, ui::kPropW); }
bool AlignHeight(CControlTracker& tracker) { return AlignSize(tracker, ui::kPropH); }

bool IsPositionOccupied(int x, int y, const ui::Defined& form) {
    return std::any_of(form.Children().begin(), form.Children().end(), [x, y](const auto& child) {
        // A child without a position, or whose position does not read as an integer, blocks no
        // point.
        if (!child->HasProp(ui::kPropX) || !child->HasProp(ui::kPropY)) return false;
        try {
            return child->GetProp(ui::kPropX).GetInt() == x && child->GetProp(ui::kPropY).GetInt() == y;
        } catch (const std::exception&) {
            return false;
        }
    });
}

ui::Point FreePastePoint(int x, int y, const ui::Defined& form) {
    // Each child blocks at most one point of the diagonal, so the search ends.
    for (std::size_t i = 0; i <= form.Children().size() && IsPositionOccupied(x, y, form); ++i) {
        x += kPasteShift;
        y += kPasteShift;
    }
    return {x, y};
}

int ToolAction(int toolIndex) {
    return toolIndex >= 1 && toolIndex < kToolCount ? kActionAddForm + toolIndex : 0;
}

}  // namespace designers

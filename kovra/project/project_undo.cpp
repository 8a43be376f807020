/*
 * Keeps the undo and redo lists of project snapshots and moves the live project between them. A
 * checkpoint runs TakeState, IsCurrentState, CompleteState and then AddUndo or AddUndoMerge, and
 * that order matters: until CompleteState has run, unchanged forms are only indexes into the front
 * of undo_, so the front must not change before. Undo and Redo pass entries from one list to the
 * other once RestoreState has succeeded, and bar the next edit from merging into the entry they
 * bring back.
 */
#include "kovra/project/project_undo.h"

#include <new>

#include "kovra/project/project_record_equal.h"
#include "kovra/support/log_file.h"
#include "qencompiler/records.h"

CProjectUndo::CProjectUndo(int depth) : depth_(depth) {}

CProjectUndo::~CProjectUndo() = default;

void CProjectUndo::Reset() {
    depth_ = kDefaultDepth;
    suspendCount_ = 0;
    ClearUndo();
    ClearRedo();
    frontJoinable_ = false;
}

// Makes room for the push that follows: with depth 36 the list is cut to 36 entries and grows to
// 37, the current state and 36 earlier ones.
void CProjectUndo::TrimUndo() {
    while (undo_.size() > static_cast<std::size_t>(depth_)) undo_.pop_back();
}

void CProjectUndo::AddUndo(UndoState state) {
    TrimUndo();
    undo_.push_front(std::move(state));
}

void CProjectUndo::AddUndoMerge(UndoState state) {
    TrimUndo();
    // Forms and origins move over together, because the origins tell which forms those records
    // were made from.
    if (frontJoinable_ && !undo_.empty() && undo_.front().key == state.key && undo_.front().record && state.record) {
        undo_.front().record->forms = std::move(state.record->forms);
        undo_.front().origins = std::move(state.origins);
        return;
    }
    AddUndo(std::move(state));
}

bool CProjectUndo::TakeState(int key, UndoState& state) {
    try {
        state.record = CountedPointer<PalmProject>(new PalmProject);
    } catch (const std::bad_alloc&) {
        GetLog().Write("Run out of memory at CheckPoint");
        return false;
    }
    state.key = key;
    const UndoState* current = undo_.empty() || !undo_.front().record ? nullptr : &undo_.front();
    if (!SaveState(state, current)) return false;
    // The size stays and each entry becomes -1, so CompleteState never looks up a front record
    // that is not there.
    if (!current) state.taken.assign(state.taken.size(), -1);  // nothing to take over from
    return true;
}

bool CProjectUndo::IsCurrentState(const UndoState& state) const {
    if (undo_.empty()) return false;
    const UndoState& current = undo_.front();
    if (!current.record || !state.record || current.formSources != state.formSources ||
        !IsProjectRecordEqualBesideForms(*current.record, *state.record))
        return false;
    const std::vector<FormRecord>& currentForms = current.record->forms;
    const std::vector<FormRecord>& forms = state.record->forms;
    if (currentForms.size() != forms.size()) return false;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const int from = i < state.taken.size() ? state.taken[i] : -1;
        if (from == static_cast<int>(i)) continue;  // taken over from this very place
        // A taken-over record is still empty here, so its source stands in: taken[1] = 2 compares
        // current records 1 and 2.
        if (!IsFormRecordEqual(currentForms[i], from < 0 ? forms[i] : currentForms[from])) return false;
    }
    return true;
}

void CProjectUndo::CompleteState(UndoState& state) const {
    for (std::size_t i = 0; i < state.taken.size(); ++i)
        if (state.taken[i] >= 0) state.record->forms[i] = undo_.front().record->forms[state.taken[i]];
    state.taken.clear();
}

void CProjectUndo::CheckPoint(int key) {
    if (suspendCount_ > 0) return;
    UndoState state;
    if (!TakeState(key, state) || IsCurrentState(state)) return;
    CompleteState(state);
    AddUndo(std::move(state));
    ClearRedo();
    frontJoinable_ = true;
}

void CProjectUndo::CheckPointMerge(int key) {
    if (suspendCount_ > 0) return;
    UndoState state;
    if (!TakeState(key, state) || IsCurrentState(state)) return;
    CompleteState(state);
    AddUndoMerge(std::move(state));
    ClearRedo();
    frontJoinable_ = true;
}

void CProjectUndo::Undo() {
    if (!TakePendingEdits() || !CanUndo()) return;
    // The lists move only once the live project has been rebuilt, so a failed restore leaves
    // the step in place to be tried again.
    const UndoState previous = undo_[1];
    if (!RestoreState(previous, undo_.front())) return;
    PushRedo(undo_.front());
    undo_.pop_front();
    frontJoinable_ = false;
}

void CProjectUndo::Redo() {
    // Taking a pending edit can record a step, which empties the redo list, so CanRedo is asked
    // only afterwards.
    if (!TakePendingEdits() || !CanRedo()) return;
    const UndoState next = redo_.front();
    if (!RestoreState(next, undo_.front())) return;
    redo_.pop_front();
    AddUndo(next);
    frontJoinable_ = false;
}

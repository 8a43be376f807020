// Undo and redo of the resource model by whole-project snapshots. After each edit the editing
// code takes a checkpoint: the live project is converted into a compiler project record and put
// on the undo list. Undo and redo bring the live project to a neighbouring snapshot: a step that
// changed forms only rebuilds the forms it changed, any other step the whole project. The
// project service derives from this base and supplies how a snapshot is taken and restored.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "kovra/model/core/counted_pointer.h"
#include "kovra/model/record/form_record_origins.h"

struct PalmProject;

// One snapshot. Copies share the record, which is never copied deeply.
struct UndoState {
    CountedPointer<PalmProject> record;
    // 0, or the id of the object whose edit took the checkpoint (merged runs share one key).
    int key = 0;
    // (form id, the form's Source property) for each form, in the order of the forms folder:
    // the record does not carry the Source property.
    std::vector<std::pair<int, std::string>> formSources;
    // The forms the record's form records were made from, for the next snapshot to take over
    // those of the forms unchanged since.
    FormRecordOrigins origins;
    // While the snapshot is being taken: for each form record left empty, the index of the
    // current state's form record it equals; -1 for a form converted. Empty once complete.
    std::vector<int> taken;
};

class CProjectUndo {
public:
    // Snapshots kept besides the current state.
    static constexpr int kDefaultDepth = 36;
    // Longest Source text a snapshot keeps.
    static constexpr std::size_t kMaxSourceText = 259;

    explicit CProjectUndo(int depth = kDefaultDepth);
    virtual ~CProjectUndo();

    CProjectUndo(const CProjectUndo&) = delete;
    CProjectUndo& operator=(const CProjectUndo&) = delete;

    int GetDepth() const { return depth_; }
    int GetSuspendCount() const { return suspendCount_; }

    // Empties both lists; depth back to 36, no suspension. A close and shut-down call it.
    void Reset();

    // Stores the state of the live project as one step and empties the redo list; key names the
    // edited object (0 for edits of several objects). Ignored while suspended, and when the live
    // project is still the current state: an edit that changed nothing is no step to undo.
    void CheckPoint(int key);
    // The same, but when the newest step has the same key its forms are replaced instead, so
    // that a run of moves of one object is one step.
    void CheckPointMerge(int key);

    // An edit made of several steps suspends checkpoints, makes its steps, resumes and takes
    // one checkpoint itself. Resume never goes below 0.
    void SuspendUndo() { ++suspendCount_; }
    void ResumeUndo() {
        if (suspendCount_ > 0) --suspendCount_;
    }

    // The undo list holds the current state and at least one earlier state.
    bool CanUndo() const { return undo_.size() > 1; }
    bool CanRedo() const { return !redo_.empty(); }

    // Restore the previous or the next state. When the restore fails, the lists and the live
    // project stay as they were, so the step can be tried again. An edit still under way is
    // taken first (TakePendingEdits), so that an undo takes back the typed value itself; when it
    // is refused nothing is undone or redone.
    void Undo();
    void Redo();

    // Takes an edit under way outside the model (a value typed and not taken yet) as a step of
    // its own; false when it is refused. Without windows there is none.
    virtual bool TakePendingEdits() { return true; }

    // Number of entries on each list (the undo list counts the current state).
    std::size_t UndoCount() const { return undo_.size(); }
    std::size_t RedoCount() const { return redo_.size(); }

protected:
    // Rebuilds the live project from the snapshot; false when it could not, and then the live
    // project is untouched. `from` is the current state, which the step leaves.
    virtual bool RestoreState(const UndoState& state, const UndoState& from) = 0;
    // Fills the snapshot's record, form sources and origins from the live project; false when
    // there is no live project, and then no step is recorded. `current` (null when the list is
    // empty) is the state a form unchanged since it was taken may be taken over from (`taken`).
    virtual bool SaveState(UndoState& state, const UndoState* current) = 0;

    void AddUndo(UndoState state);
    void AddUndoMerge(UndoState state);
    void PushRedo(UndoState state) { redo_.push_front(std::move(state)); }
    void ClearUndo() { undo_.clear(); }
    void ClearRedo() { redo_.clear(); }

private:
    // A new state holding an empty record, filled by SaveState; false when out of memory or
    // when there was nothing to snapshot.
    bool TakeState(int key, UndoState& state);
    // Whether the state holds the same project as the current state (the front of the list).
    bool IsCurrentState(const UndoState& state) const;
    // Copies into the state the current state's form records it took over.
    void CompleteState(UndoState& state) const;
    void TrimUndo();

    std::deque<UndoState> undo_;  // newest first; the front is the current state
    std::deque<UndoState> redo_;  // most recently undone first
    int depth_;
    int suspendCount_ = 0;
    // Whether the current state was made by an edit, so that the next edit of the same object
    // may join it. A state brought back by undo or redo is a step the user already took as a
    // whole: an edit after it is a step of its own.
    bool frontJoinable_ = false;
};

// One gesture of several model changes, recorded as one undo step: checkpoints are suspended
// while it lasts, and when it ends (also by an exception) recording resumes and one checkpoint is
// taken. Without an undo service (null) it does nothing.
class UndoGesture {
public:
    explicit UndoGesture(CProjectUndo* undo) : undo_(undo) {
        if (undo_) undo_->SuspendUndo();
    }
    ~UndoGesture() {
        if (!undo_) return;
        undo_->ResumeUndo();
        undo_->CheckPoint(0);
    }
    UndoGesture(const UndoGesture&) = delete;
    UndoGesture& operator=(const UndoGesture&) = delete;

private:
    CProjectUndo* undo_;
};

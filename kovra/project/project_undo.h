// The undo base of the project service. The project service derives from it so that every
// lifecycle step (close, new) can reset the undo lists and take the first checkpoint.
#pragma once

class CProjectUndo {
public:
    // Snapshots kept besides the current state.
    static constexpr int kDefaultDepth = 36;

    explicit CProjectUndo(int depth = kDefaultDepth);
    virtual ~CProjectUndo();

    CProjectUndo(const CProjectUndo&) = delete;
    CProjectUndo& operator=(const CProjectUndo&) = delete;

    int GetDepth() const { return depth_; }

    // Stores the state of the current project as one step; key identifies the edited object
    // (0 for edits of several objects).
    virtual void CheckPoint(int key);

    // Empties the undo and redo lists (a close, a new project).
    virtual void Reset();

private:
    int depth_;
};

// The form designer's edits of the selected controls: keyboard moves, deletion, alignment of
// edges and sizes, and the toolbox drop. Each gesture is one undo step.
#pragma once

#include "kovra/designers/form/control_tracker.h"
#include "kovra/workbench/frame/command_ids.h"

namespace designers {

// The form's own tracker is kept on the 160 x 160 screen.
inline constexpr ui::Rect kFormBounds{0, 0, 160, 160};

// Alignment commands of the context menu.
enum AlignCommand : int {
    kAlignLeft = workbench::cmd::kAlignLeft,
    kAlignRight = workbench::cmd::kAlignRight,
    kAlignBottom = workbench::cmd::kAlignBottom,
    kAlignTop = workbench::cmd::kAlignTop,
    kAlignWidth = workbench::cmd::kAlignWidth,
    kAlignHeight = workbench::cmd::kAlignHeight,
};

// Moves every selected object by (dx, dy) form pixels as one undo step; a run of moves of the
// same selection merges into one step.
void MoveSelection(CControlTracker& tracker, int dx, int dy);
// The undo key under which the moves of a selection merge: negative, so never an object's id,
// and a move never joins the step that added or edited an object.
int MoveMergeKey(std::vector<int> ids);

// Deletes the selected objects through the dispatcher as one undo step.
void DeleteSelection(CControlTracker& tracker);

// Moves the selected objects so that the chosen edge meets the outermost one; fewer than two
// selected: nothing. True when it ran.
bool Align(CControlTracker& tracker, int command);
// Gives every selected object the width (or height) of the first one selected.
bool AlignWidth(CControlTracker& tracker);
bool AlignHeight(CControlTracker& tracker);

// True when some child of the form sits exactly at (x, y).
bool IsPositionOccupied(int x, int y, const ui::Defined& form);
// The point moved by 5 and 5 while it is occupied.
ui::Point FreePastePoint(int x, int y, const ui::Defined& form);

// The action that adds the control of the toolbox's tool (1 "Label" .. 14 "Graffiti"); 0 for
// "None" and anything else.
int ToolAction(int toolIndex);

}  // namespace designers

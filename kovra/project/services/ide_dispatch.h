// The action dispatcher: every structural edit of the model that a bar asks for (add, delete,
// move up or down, copy, paste, add files) arrives here as an action code.
#pragma once

// Action codes.
enum IdeAction : int {
    kActionSelect = 20000,
    kActionDeleteObject = 20001,
    kActionAddForm = 20003,
    kActionAddLabel = 20004,   // the first of the toolbox's controls ...
    kActionAddGraffiti = 20017,  // ... and the last
    kActionAddBitmapResource = 20018,
    kActionAddMenuBar = 20019,
    kActionAddMenu = 20020,
    kActionAddMenuItem = 20021,
    kActionAddStringResource = 20022,
    kActionAddGadgetFiles = 20023,
    kActionAddSourceFiles = 20024,
    kActionMoveUpObject = 20025,
    kActionMoveDownObject = 20026,
    kActionAddSeparator = 20027,
    kActionCopyObject = 20033,
    kActionPasteObject = 20034,
    kActionInsertSeparator = 20035,  // before the menu item of the id
    kActionInsertMenuItem = 20036,   // likewise
    kActionAddLanguageFiles = 20037,
};

// The factory's type code of the object an add action makes; 0 for every other action.
int ActionToTypeCode(int action);

// Carries out the action on the object of that id (the parent, for an add) as asked by the
// sender (a bar kind). x and y place a new control in its form's coordinates. Returns the id of
// the object made by an add of a control, menu bar, menu, menu item or separator; 0 otherwise.
int IdeDispatch(int senderKind, int action, int objectId, int x, int y);

// The change notifications: after every change of the model, the code that made it tells the
// bars, which bring themselves up to date. Objects pass by id; a sender kind names the bar (or
// service) that made the change, and that bar is not called back. UI thread only.
#pragma once

#include <string>

namespace ide {

// Both trees take the new object in, the designers add it, the inspector shows it; then one
// undo checkpoint keyed by the id. Nothing when the id does not resolve.
void NotifyObjectAdded(int id);
// The resource tree's node text and both designers; also for an id that no longer resolves.
void NotifyObjectRenamed(int id);
// Every bar but the sender's shows the object afresh; only when flag is 1 and the id resolves.
void NotifyObjectRefreshed(int id, int flag, int sender);
// Every bar but the sender's selects the object; a file node opens in an editor unless the
// project service sent it. Nothing when the id does not resolve.
void NotifyObjectSelected(int id, int sender);
// Before the object leaves its parent: the form's source-file node goes, and every bar lets go
// of the object, also when the id no longer resolves.
void NotifyObjectRemoved(int id, int menuFlag);
// The file's handlers and symbols are looked up again: the file is parsed, then the bars show
// it. The path is the notification's own copy.
void NotifySourceChanged(std::string path);
// The form designer's trackers take the objects' rectangles again.
void SyncTrackers();
// Every source and gadget file of the current project is parsed, so that its symbols are there
// for the Source tree and the function list whenever they are shown.
void TagProjectFiles();
// The project's files are parsed and both trees are filled from the current project.
void ShowProjectTrees();
// Every bar lets go of the project.
void ClearBars();
// The inspector takes the value typed into its open row and not yet taken, as one undo step;
// false when the row refuses it (the balloon says why, the editor keeps the text).
bool TakePendingEdits();
// Shows the designer of a drawable object: the menu designer for a part of a menu bar, else
// the form designer when the object has a form.
void OpenObject(int id);
// Puts the designer that shows the object (as OpenObject picks it) in front of the tab group it
// shares with the other designer, without the keyboard focus: selecting an object shows it where
// it can be edited.
void ShowDesignerOf(int id);
// The frame parses the functions of the file node before this returns.
void PostTagFile(int id);
// The frame's quick parse of the file node, for the function list.
void QuickParse(int id);

}  // namespace ide

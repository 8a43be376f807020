// The operations of each bar that the change notifications and the service functions call.
// Objects pass by id only: a bar looks each object up again when it needs it, and an id that no
// longer resolves makes it clear itself or ignore the call.
#pragma once

#include <string>
#include <vector>

#include "kovra/model/core/geometry.h"
#include "kovra/project/services/control_bar.h"

namespace ide {

// The project resource tree (kind 0) and the project source tree (kind 1).
class ProjectTreeBar : public ControlBar {
public:
    // The branch of the object's parent takes the new object in.
    virtual void UpdateParentBranch(int id) = 0;
    // The node of the object shows its current name.
    virtual void UpdateNodeText(int id) = 0;
    // The node and its children are filled again.
    virtual void RefreshNode(int id) = 0;
    virtual void SelectNode(int id) = 0;
    virtual void DeleteNode(int id) = 0;
    // The symbols below the file node of that path are read again.
    virtual void Retag(const std::string& path) = 0;
    // Fills the tree from the current project, or empties it.
    virtual void ShowProjectTree() = 0;
    virtual void RemoveProject() = 0;
    // Throws the tree away and builds it again from the current project (after undo, redo).
    virtual void Rebuild() = 0;
    // Another object than the one of that id has exactly the name.
    virtual bool IsNameUsed(const std::string& name, int id) const = 0;
    // Gives the keyboard focus to the tree control inside the bar.
    virtual void FocusTreeControl() = 0;
};

// The form designer (kind 4): the form it shows and the trackers of the selected controls.
class FormDesignerBar : public ControlBar {
public:
    int GetBarKind() const override { return kFormDesignerBar; }

    // A new control gets a tracker, which selects it in the other bars.
    virtual void AddObject(int id) = 0;
    // Shows the object's form and selects the object.
    virtual void ShowObject(int id) = 0;
    // The id of the form shown; 0 when none.
    virtual int ShownFormId() const = 0;
    virtual void RemoveAllTrackers() = 0;
    virtual void RemoveTracker(int id) = 0;
    // The trackers take the objects' rectangles again.
    virtual void SyncRects() = 0;
    virtual void Clear() = 0;
    // Shows the remembered form again, or clears itself when that form no longer exists.
    virtual void Reload() = 0;
    virtual int Zoom() const = 0;
    virtual void SetZoom(int zoom) = 0;
    virtual ui::Size GetGridSize() const = 0;
    virtual bool GetDrawGrid() const = 0;
    virtual bool GetSnapToGrid() const = 0;
    virtual ui::Point SnapPoint(int x, int y) const = 0;
    virtual void InvalidateObject(int id) = 0;
    // Takes the grid options (drawn, snapping, cell size) from the options again.
    virtual void ReadGridOptions() {}
    // The Edit menu's Select All and the selection kept across an undo. The designer's window
    // gives these; until it does they do nothing.
    virtual void SelectAll() {}
    virtual std::vector<int> SelectedIds() const { return {}; }
    // Clears the selection and selects each object of the list that still exists.
    virtual void SelectIds(const std::vector<int>& ids) { (void)ids; }
    // Shows the form and pastes the clipboard's controls into it as the designer's own Paste
    // does (a Paste chosen on the form elsewhere, in the Project tree).
    virtual void PasteInto(int formId) { (void)formId; }
};

// The menu designer (kind 8).
class MenuDesignerBar : public ControlBar {
public:
    int GetBarKind() const override { return kMenuDesignerBar; }

    virtual void AddObject(int id) = 0;
    virtual void ShowObject(int id) = 0;
    virtual void ObjectRemoved(int id, int menuFlag) = 0;
    virtual void Clear() = 0;
    virtual void Reload() = 0;
    // The selection kept across an undo; see FormDesignerBar.
    virtual std::vector<int> SelectedIds() const { return {}; }
    virtual void SelectIds(const std::vector<int>& ids) { (void)ids; }
};

// The property inspector (kind 7).
class PropertiesViewBar : public ControlBar {
public:
    int GetBarKind() const override { return kInspectionBar; }

    // Shows the object of that id afresh (a new object, its rows rebuilt).
    virtual void RefreshProperties(int id) = 0;
    // The rows take the inspected object's values again.
    virtual void UpdateRows() = 0;
    virtual void SetObject(int id) = 0;
    virtual void ObjectRemoved(int id) = 0;
    // The event rows look the handlers up again in the changed file.
    virtual void OnSourceFileChanged(const std::string& path) = 0;
    virtual void Clear() = 0;
    // The id of the inspected object; 0 when none.
    virtual int Selected() const = 0;
    // Sets the row of the property, when there is one, to the value and redraws it.
    virtual void PropertySet(int propId, int value) = 0;
    // A value typed into a row's open editor and not taken yet: its text differs from the row's.
    virtual bool HasPendingEdit() const = 0;
    // Takes that value as Return would, as one undo step; true when there was none. False when
    // the row refuses it: the balloon says why and the editor keeps the text to be mended.
    virtual bool TakePendingEdit() = 0;
    // Gives that value up: the editor shows the row's value again, and nothing is recorded.
    virtual void DropPendingEdit() = 0;
    // After something that took the keys while that value was refused (a file handed over from
    // outside opening in front): the row's editor takes them back with the typing, and the
    // balloon says again why it is refused. Nothing when no value is pending.
    virtual void GiveKeysBackToPendingEdit() = 0;
    // The typing given up last, while its editor is still open and nothing was typed there since:
    // Redo there brings it back, typed and not taken yet.
    virtual bool HasGivenUpEdit() const = 0;
    virtual void BringBackGivenUpEdit() = 0;
};

}  // namespace ide

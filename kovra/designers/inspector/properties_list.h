// The inspector's grid: the rows of the inspected object, its id, the "Input Error" balloon at a
// row's value cell, and the keys: the arrows do not move the selection, Tab and Shift+Tab do.
#pragma once

#include <string>

#include "kovra/workbench/controls/checked_property_grid.h"

namespace designers {

class CPropertiesList : public controls::CCheckedPropertyGrid {
public:
    explicit CPropertiesList(wxWindow* parent);

    int GetObjectId() const { return objectId_; }
    void SetObjectId(int id) { objectId_ = id; }

    // Ends an edit in progress, taking its text when asked to. A text refused on the way is
    // dropped: the grid is about to show something else.
    void EndEditItem(bool takeData);
    // The row of a property id; null when the grid has none.
    wxPGProperty* RowOfProperty(int propId) const;

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnKeyUp(wxKeyEvent& event);

    int objectId_ = 0;
    // A Tab pressed in the grid moves the selection when it is let go, in the direction it was
    // pressed in (Shift is not always reported on the release).
    bool tabPressed_ = false;
    bool tabUp_ = false;
};

}  // namespace designers

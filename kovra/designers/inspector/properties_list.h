// The inspector's grid: the rows of the inspected object, its id, and the "Input Error" balloon
// at a row's value cell.
#pragma once

#include <string>

#include <wx/propgrid/propgrid.h>

namespace designers {

class CPropertiesList : public wxPropertyGrid {
public:
    explicit CPropertiesList(wxWindow* parent);

    int GetObjectId() const { return objectId_; }
    void SetObjectId(int id) { objectId_ = id; }

    // Ends an edit in progress, taking its text when asked to.
    void EndEditItem(bool takeData);
    // The balloon at the screen point of the row's value cell.
    void ShowInputError(wxPGProperty* row, const std::string& message);
    // The row of a property id; null when the grid has none.
    wxPGProperty* RowOfProperty(int propId) const;

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnKeyUp(wxKeyEvent& event);

    int objectId_ = 0;
};

}  // namespace designers

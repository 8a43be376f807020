// The inspector's grid: the rows of the inspected object, its id, and the "Input Error" balloon
// at a row's value cell.
#pragma once

#include <functional>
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

    // Why the row refuses the text; empty when it takes it.
    using RefusalReason = std::function<std::string(wxPGProperty* row, const std::string& text)>;
    void SetRefusalReason(RefusalReason reason) { refusalReason_ = std::move(reason); }

protected:
    // Every refused value is reported here, also those the grid refuses before the change check
    // sees them (its own check of a number's text refuses an emptied one).
    bool DoOnValidationFailure(wxPGProperty* row, wxVariant& invalidValue) override;

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnKeyUp(wxKeyEvent& event);

    int objectId_ = 0;
    RefusalReason refusalReason_;
};

}  // namespace designers

// The options dialog's property list: four groups of rows, each row an option with its display
// name and description, editing the dialog's draft as the user changes a value.
#pragma once

#include <wx/propgrid/manager.h>

#include "kovra/workbench/options/options_draft.h"

namespace workbench {

class CIDEOptionsList : public wxPropertyGridManager {
public:
    // The list edits draft, which must outlive it.
    CIDEOptionsList(wxWindow* parent, wxWindowID id, OptionsDraft& draft);

    // The row of an option; null when the list has none.
    wxPGProperty* RowOf(int optionId) const;
    // The option of a row (or of a row inside it, as the font's parts); 0 for a group title.
    static int OptionOf(const wxPGProperty* row);

protected:
    wxPropertyGrid* CreatePropertyGrid() const override;

private:
    void Fill();
    wxPGProperty* MakeRow(int optionId) const;
    void OnChanged(wxPropertyGridEvent& event);

    OptionsDraft& draft_;
};

}  // namespace workbench

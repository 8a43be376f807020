#include "kovra/designers/inspector/properties_list.h"

#include <wx/textctrl.h>

#include "kovra/designers/inspector/property_rows.h"
#include "kovra/workbench/controls/input_error_balloon.h"

namespace designers {

CPropertiesList::CPropertiesList(wxWindow* parent)
    : wxPropertyGrid(parent, 2, wxDefaultPosition, wxDefaultSize, wxPG_DEFAULT_STYLE | wxPG_SPLITTER_AUTO_CENTER) {
    // A refusal is shown in the balloon; the grid itself only keeps the editor open.
    SetValidationFailureBehavior(wxPG_VFB_STAY_IN_PROPERTY);
    Bind(wxEVT_KEY_DOWN, &CPropertiesList::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &CPropertiesList::OnKeyUp, this);
    Bind(wxEVT_LEFT_DOWN, &CPropertiesList::OnLeftDown, this);
}

void CPropertiesList::EndEditItem(bool takeData) {
    if (!GetSelection() || !IsEditorFocused()) return;
    if (takeData)
        CommitChangesFromEditor();
    else
        UnfocusEditor();
}

void CPropertiesList::ShowInputError(wxPGProperty* row, const std::string& message) {
    if (!row) return;
    const wxRect rect = GetPropertyRect(row, row);
    const wxPoint at(GetSplitterPosition(), rect.y);
    controls::ShowInputError(this, wxRect(CalcScrolledPosition(at), wxSize(1, rect.height)), message);
}

bool CPropertiesList::DoOnValidationFailure(wxPGProperty* row, wxVariant& invalidValue) {
    const bool stay = wxPropertyGrid::DoOnValidationFailure(row, invalidValue);
    std::string message = m_validationInfo.GetFailureMessage().utf8_string();
    if (message.empty() && refusalReason_ && row) {
        // A text the grid's own check refused never became a value: the reason is the typed text's.
        const auto* typed = wxDynamicCast(GetEditorControl(), wxTextCtrl);
        const wxString text = typed               ? typed->GetValue()
                              : invalidValue.IsNull() ? wxString()
                                                      : row->ValueToString(invalidValue, wxPG_FULL_VALUE);
        message = refusalReason_(row, text.utf8_string());
    }
    // The message belongs to this refusal only.
    m_validationInfo.SetFailureMessage(wxString());
    if (!message.empty()) ShowInputError(row, message);
    return stay;
}

wxPGProperty* CPropertiesList::RowOfProperty(int propId) const {
    return GetPropertyByName(wxString::FromUTF8(PropertyRowName(propId)));
}

void CPropertiesList::OnKeyDown(wxKeyEvent& event) {
    // The arrows do not move the selection; Tab does, when it is let go.
    const int code = event.GetKeyCode();
    if (code == WXK_UP || code == WXK_DOWN || code == WXK_TAB) return;
    event.Skip();
}

void CPropertiesList::OnLeftDown(wxMouseEvent& event) {
    // The grid keeps the focus where it was when a row is picked without opening its editor;
    // the keys that follow (Tab to the next row) belong to the grid the user clicked.
    if (!HasFocus()) SetFocus();
    event.Skip();
}

void CPropertiesList::OnKeyUp(wxKeyEvent& event) {
    if (event.GetKeyCode() != WXK_TAB) {
        event.Skip();
        return;
    }
    wxPGProperty* row = GetSelection();
    if (!row) return;
    wxPropertyGridIterator it = GetIterator(wxPG_ITERATE_VISIBLE, row);
    if (event.ShiftDown())
        it.Prev();
    else
        it.Next();
    if (!it.AtEnd() && *it) SelectProperty(*it);
}

}  // namespace designers

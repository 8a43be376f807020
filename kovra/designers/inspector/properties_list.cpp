#include "kovra/designers/inspector/properties_list.h"

#include "kovra/designers/inspector/property_rows.h"
#include "kovra/workbench/controls/input_error_balloon.h"

namespace designers {

CPropertiesList::CPropertiesList(wxWindow* parent)
    : CCheckedPropertyGrid(parent, 2, wxPG_DEFAULT_STYLE | wxPG_SPLITTER_AUTO_CENTER) {
    Bind(wxEVT_CHAR_HOOK, &CPropertiesList::OnCharHook, this);
    Bind(wxEVT_KEY_DOWN, &CPropertiesList::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &CPropertiesList::OnKeyUp, this);
    Bind(wxEVT_LEFT_DOWN, &CPropertiesList::OnLeftDown, this);
}

void CPropertiesList::EndEditItem(bool takeData) {
    if (GetSelection() && GetEditorControl() && (!takeData || !CommitChangesFromEditor())) DropRefusedEdit();
    // The rows a balloon points at are about to give way to others.
    controls::CloseInputError(this);
}

wxPGProperty* CPropertiesList::RowOfProperty(int propId) const {
    return GetPropertyByName(wxString::FromUTF8(PropertyRowName(propId)));
}

void CPropertiesList::OnCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() != WXK_TAB || event.ControlDown() || event.AltDown()) {
        event.Skip();
        return;
    }
    if (IsEditorFocused()) {
        // The grid's own Tab of an open editor.
        tabPressed_ = false;
        event.Skip();
        return;
    }
    tabPressed_ = true;
    tabUp_ = event.ShiftDown();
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
    if (!tabPressed_) return;
    tabPressed_ = false;
    // From the grid too (a row picked by its name, or a value taken with Return) the next row's
    // editor takes the keys: what is typed next is the row's new value.
    MoveSelection(tabUp_);
}

}  // namespace designers

#include "kovra/workbench/controls/focus_edit_ctrl.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dnd.h>
#include <wx/utils.h>

namespace {

constexpr size_t kMaxDroppedPath = 259;

// Takes text and files; both are filtered by the edit before they reach it.
class FilteringDropTarget : public wxDropTarget {
public:
    explicit FilteringDropTarget(CFocusEditCtrl* edit) : edit_(edit) {
        auto* both = new wxDataObjectComposite;
        files_ = new wxFileDataObject;
        text_ = new wxTextDataObject;
        both->Add(files_, true);
        both->Add(text_);
        SetDataObject(both);
    }

    wxDragResult OnData(wxCoord, wxCoord, wxDragResult def) override {
        if (!GetData()) return wxDragNone;
        auto* both = static_cast<wxDataObjectComposite*>(GetDataObject());
        if (both->GetReceivedFormat() == files_->GetFormat()) {
            if (!edit_->DropFiles(files_->GetFilenames())) return wxDragNone;
        } else {
            edit_->DropText(text_->GetText());
        }
        return def;
    }

private:
    CFocusEditCtrl* edit_;
    wxFileDataObject* files_;  // owned by the composite
    wxTextDataObject* text_;   // owned by the composite
};

}  // namespace

CFocusEditCtrl::CFocusEditCtrl(wxWindow* parent, wxWindowID id, const wxString& value, long style)
    : wxTextCtrl(parent, id, value, wxDefaultPosition, wxDefaultSize, style) {
    Bind(wxEVT_CHAR, &CFocusEditCtrl::OnChar, this);
    // The platform's own paste (keys, context menu) arrives here first and is replaced.
    Bind(wxEVT_TEXT_PASTE, &CFocusEditCtrl::OnPasteRequest, this);
    Bind(wxEVT_MIDDLE_DOWN, &CFocusEditCtrl::OnMiddleDown, this);
    SetDropTarget(new FilteringDropTarget(this));
}

void CFocusEditCtrl::InsertFiltered(const wxString& text) {
    const wxString kept = filter_.Filter(text);
    long from = 0, to = 0;
    GetSelection(&from, &to);
    Replace(from, to, kept);
}

bool CFocusEditCtrl::DropFiles(const wxArrayString& files) {
    if (!fileDrop_ || files.empty()) return false;
    InsertFiltered(files[0].Left(kMaxDroppedPath));
    return true;
}

void CFocusEditCtrl::DropText(const wxString& text) { InsertFiltered(text); }

void CFocusEditCtrl::PasteFiltered(bool primarySelection) {
    wxClipboardLocker lock;
    if (!lock) {
        wxBell();
        return;
    }
    wxTheClipboard->UsePrimarySelection(primarySelection);
    wxTextDataObject data;
    const bool got = wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data);
    wxTheClipboard->UsePrimarySelection(false);
    if (got) InsertFiltered(data.GetText());
}

void CFocusEditCtrl::OnChar(wxKeyEvent& event) {
    // Shift+Insert and Ctrl+V paste through the filter, whatever the platform binds to them.
    const bool shiftInsert = event.GetKeyCode() == WXK_INSERT && event.ShiftDown();
    const bool ctrlV = event.ControlDown() && (event.GetKeyCode() == 'V' || event.GetKeyCode() == 'v' ||
                                               event.GetKeyCode() == WXK_CONTROL_V);
    if (shiftInsert || ctrlV) {
        PasteFiltered();
        return;
    }
    // Alt and Ctrl combinations go on to the menus and accelerators of the window.
    if (filter_.AcceptsKey(event)) event.Skip();
}

void CFocusEditCtrl::OnPasteRequest(wxClipboardTextEvent&) { PasteFiltered(); }

void CFocusEditCtrl::OnMiddleDown(wxMouseEvent& event) {
    SetFocus();
    long pos = 0;
    if (HitTest(event.GetPosition(), &pos) != wxTE_HT_UNKNOWN) SetInsertionPoint(pos);
    PasteFiltered(true);
}

#include "kovra/workbench/controls/message_box.h"

#include <wx/generic/msgdlgg.h>

#include "kovra/workbench/controls/kovra_art.h"

namespace controls {

int MessageBox(const wxString& text, const wxString& caption, long style, wxWindow* parent) {
    InstallKovraArt();
    // Without buttons named, a box has OK, as wxMessageBox gives it.
    if (!(style & (wxOK | wxYES_NO | wxCANCEL))) style |= wxOK;
    wxGenericMessageDialog dialog(parent, text, caption, style | wxCENTRE);
    switch (dialog.ShowModal()) {
    case wxID_YES: return wxYES;
    case wxID_NO: return wxNO;
    case wxID_OK: return wxOK;
    default: return wxCANCEL;
    }
}

}  // namespace controls

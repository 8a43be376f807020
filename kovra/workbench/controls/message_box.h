// Kovra's message boxes. GTK's own message dialogs show no icon, so a warning, an error and a
// question would look alike; these use wx's generic message dialog with Kovra's icons. They are
// modal dialogs like any other, so a wxModalDialogHook sees (and can answer) them.
#pragma once

#include <wx/string.h>

class wxWindow;

namespace controls {

// As wxMessageBox: style holds the buttons (wxOK, wxYES_NO, wxCANCEL) and one icon flag;
// returns wxOK, wxYES, wxNO or wxCANCEL.
int MessageBox(const wxString& text, const wxString& caption, long style, wxWindow* parent);

}  // namespace controls

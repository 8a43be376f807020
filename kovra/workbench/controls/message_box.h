// Kovra's message boxes. GTK's own message dialogs show no icon, so a warning, an error and a
// question would look alike; these use wx's generic message dialog with Kovra's icons. They are
// modal dialogs like any other, so a wxModalDialogHook sees (and can answer) them, with their
// text as given.
#pragma once

#include <string>

#include <wx/string.h>

#include "kovra/project/studio_ui.h"

class wxWindow;

namespace controls {

// As wxMessageBox: style holds the buttons (wxOK, wxYES_NO, wxCANCEL), one icon flag and, for a
// question whose Yes throws something away, wxNO_DEFAULT (Return then answers No); returns
// wxOK, wxYES, wxNO or wxCANCEL. Escape and the window's close box give the answer that changes
// nothing: Cancel where the box has it, else No, and OK in a box with OK alone. Every line is
// shown whole within a width that stays on the screen: long lines wrap at blanks, and a path
// too long for a line breaks after a "/".
int MessageBox(const wxString& text, const wxString& caption, long style, wxWindow* parent);

// A question with the question icon and the buttons asked for; one of studio::kAnswerYes,
// kAnswerNo and (with a Cancel button) kAnswerCancel.
int Ask(const std::string& text, const wxString& caption, studio::Buttons buttons, wxWindow* parent);

}  // namespace controls

#include "kovra/workbench/controls/message_box.h"

#include <algorithm>

#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/generic/msgdlgg.h>
#include <wx/modalhook.h>
#include <wx/stattext.h>

#include "kovra/workbench/controls/kovra_art.h"
#include "kovra/workbench/controls/paragraph_layout.h"

namespace controls {

namespace {

// Lines up to this many average characters read well; paths and long sentences wrap there.
constexpr int kLineChars = 90;
// What lies beside the lines in the box: the icon, the margins and the window's frame.
constexpr int kRoomBesideText = 140;

// The message with its lines wrapped for the box's text font on the parent's screen. The box's
// window does not exist before it is shown, so the text is measured on the screen.
wxString WrapForScreen(const wxString& text, const wxWindow* parent) {
    wxScreenDC dc;
    dc.SetFont(wxStaticText::GetClassDefaultAttributes().font);
    const int screenRoom = wxDisplay(parent).GetClientArea().width - kRoomBesideText;
    const int width = std::max(std::min(kLineChars * dc.GetCharWidth(), screenRoom), 10 * dc.GetCharWidth());
    const auto measure = [&dc](const std::string& line) {
        const wxSize extent = dc.GetTextExtent(wxString::FromUTF8(line));
        return TextExtent{extent.x, extent.y};
    };
    wxString wrapped;
    for (const std::string& line : WrapMessageLines(text.utf8_string(), width, measure)) {
        if (!wrapped.empty()) wrapped += '\n';
        wrapped += wxString::FromUTF8(line);
    }
    return wrapped;
}

class KovraMessageDialog : public wxGenericMessageDialog {
public:
    KovraMessageDialog(wxWindow* parent, const wxString& text, const wxString& caption, long style)
        : wxGenericMessageDialog(parent, text, caption, style) {
        // Without a Cancel button the toolkit gives Escape and the close box the box's
        // affirmative answer, Yes: a question put away unread would reload over the typing or
        // write over another program's file.
        if ((style & wxYES_NO) && !(style & wxCANCEL)) SetEscapeId(wxID_NO);
    }

    int ShowModal() override {
        WX_HOOK_MODAL_DIALOG();
        // Laid out with its lines wrapped; the box keeps the text as given for its hooks.
        const wxString given = GetMessage();
        SetMessage(WrapForScreen(given, GetParent()));
        DoCreateMsgdialog();
        SetMessage(given);
        return wxDialog::ShowModal();
    }
};

}  // namespace

int MessageBox(const wxString& text, const wxString& caption, long style, wxWindow* parent) {
    InstallKovraArt();
    // Without buttons named, a box has OK, as wxMessageBox gives it.
    if (!(style & (wxOK | wxYES_NO | wxCANCEL))) style |= wxOK;
    KovraMessageDialog dialog(parent, text, caption, style | wxCENTRE);
    switch (dialog.ShowModal()) {
    case wxID_YES: return wxYES;
    case wxID_NO: return wxNO;
    case wxID_OK: return wxOK;
    default: return wxCANCEL;
    }
}

int Ask(const std::string& text, const wxString& caption, studio::Buttons buttons, wxWindow* parent) {
    long style = wxYES_NO | wxICON_QUESTION;
    if (buttons == studio::Buttons::YesNoCancel) style |= wxCANCEL;
    if (buttons == studio::Buttons::YesNoDefaultNo) style |= wxNO_DEFAULT;
    switch (MessageBox(wxString::FromUTF8(text), caption, style, parent)) {
    case wxYES: return studio::kAnswerYes;
    case wxNO: return studio::kAnswerNo;
    default: return buttons == studio::Buttons::YesNoCancel ? studio::kAnswerCancel : studio::kAnswerNo;
    }
}

}  // namespace controls

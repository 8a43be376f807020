/*
 * Asks for one piece of text, on a single line or in a larger edit, and checks it before OK closes
 * the box. The setters keep their values in members, and OnInit brings the controls into line with
 * them when the dialog is shown. From then on value_ is the shared state: the transfer methods
 * move it to and from the edit, JudgeInput tests it on OK, and the browse dialogs replace it.
 * Callers set the starting value before the box is shown.
 */
#include "kovra/workbench/dialogs/input_box.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "kovra/project/services/edit_dialogs.h"
#include "kovra/workbench/controls/dialog_header_ctrl.h"
#include "kovra/workbench/controls/focus_edit_ctrl.h"
#include "kovra/workbench/controls/input_error_balloon.h"
#include "kovra/workbench/controls/message_box.h"
#include "kovra/workbench/dialogs/input_verdict.h"

namespace {

// Lies above wxID_HIGHEST, so it cannot clash with the stock ids such as wxID_OK.
constexpr int kBrowseButtonId = wxID_HIGHEST + 3;

// Zero means no picture; every other number gives the same information picture.
wxBitmap IconBitmap(int icon) {
    if (icon == 0) return wxNullBitmap;
    return wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX, wxSize(32, 32));
}

}  // namespace

CInputBox::CInputBox(int dialogId, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "InputBox", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE) {
    Build(dialogId);
}

// The delegated constructor builds the controls first, which the setters need because several of
// them write to header_, browse_ and edit_ directly.
CInputBox::CInputBox(int dialogId, wxWindow* parent, const std::string& title, const std::string& description,
                     const std::string& label, const std::string& value, int icon, int browseMode, int inputMode,
                     bool allowEmpty)
    : CInputBox(dialogId, parent) {
    SetTitle(title);
    SetDescription(description);
    SetLabel(label);
    SetValue(value);
    SetIcon(icon);
    SetBrowseMode(browseMode);
    SetInputMode(inputMode);
    SetAllowEmpty(allowEmpty);
}

// The dialog id picks the layout, and an id other than kInputBoxLongText gets the single-line one.
// Sizes are in dialog units, so they scale with the dialog's font.
void CInputBox::Build(int dialogId) {
    const bool longText = dialogId == ide::kInputBoxLongText;
    const wxSize box = ConvertDialogToPixels(longText ? wxSize(260, 172) : wxSize(240, 93));
    const wxSize headerSize = ConvertDialogToPixels(longText ? wxSize(260, 30) : wxSize(240, 41));
    const wxSize editSize = ConvertDialogToPixels(longText ? wxSize(249, 106) : wxSize(227, 12));

    header_ = new CDialogHeaderCtrl(this, wxID_ANY, headerSize);
    labelText_ = new wxStaticText(this, wxID_ANY, "Filename:");
    // A single-line edit reports Enter, which is bound to OnOK below. In the long text Enter has
    // to start a new line instead.
    const long editStyle = longText ? (wxTE_MULTILINE | wxVSCROLL) : wxTE_PROCESS_ENTER;
    edit_ = new CFocusEditCtrl(this, wxID_ANY, wxString(), editStyle);
    edit_->SetMinSize(wxSize(editSize.x, longText ? editSize.y : -1));
    browse_ = new wxButton(this, kBrowseButtonId, "Browse...");
    auto* ok = new wxButton(this, wxID_OK, "OK");
    auto* cancel = new wxButton(this, wxID_CANCEL, "Cancel");
    ok->SetDefault();

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(browse_, 0, wxALL, 5);
    buttons->AddStretchSpacer();
    buttons->Add(ok, 0, wxALL, 5);
    buttons->Add(cancel, 0, wxALL, 5);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(header_, 0, wxEXPAND);
    top->Add(labelText_, 0, wxLEFT | wxRIGHT | wxTOP, 8);
    top->Add(edit_, longText ? 1 : 0, wxEXPAND | wxALL, 8);
    top->Add(buttons, 0, wxEXPAND);
    SetSizer(top);
    SetMinSize(box);
    Fit();

    Bind(wxEVT_BUTTON, &CInputBox::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CInputBox::OnBrowse, this, kBrowseButtonId);
    Bind(wxEVT_INIT_DIALOG, &CInputBox::OnInit, this);
    if (!longText) edit_->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent& e) { OnOK(e); });
    // Hidden after Fit, so the fitted width already has room for the button when a browse mode
    // shows it later.
    browse_->Show(false);
}

// Skipping the event lets the default handler run after this one and call TransferDataToWindow,
// which fills in the label and the value.
void CInputBox::OnInit(wxInitDialogEvent& event) {
    event.Skip();  // the data goes into the controls
    browse_->Show(browseMode_ != kNoBrowse);
    SetInputMode(inputMode_);
    header_->SetTitle(title_);
    header_->SetDescription(description_);
    header_->SetIcon(IconBitmap(icon_));
    wxDialog::SetTitle(wxString::FromUTF8(title_));
    // From here on SetValue has no effect and SetLabel writes through to the controls.
    shown_ = true;
    if (readOnly_) edit_->Disable();
    Layout();
    // The value is typed at once, over the text that is there: once the default handling has
    // put the value into the edit, which would drop a selection made now.
    edit_->SetFocus();
    CallAfter([this] {
        edit_->SetFocus();
        edit_->SelectAll();
    });
}

bool CInputBox::TransferDataToWindow() {
    labelText_->SetLabel(wxString::FromUTF8(label_));
    edit_->ChangeValue(wxString::FromUTF8(value_));
    return wxDialog::TransferDataToWindow();
}

// The edit's text reaches value_ only through this call, so code that reads value_ after typing
// has to run it first.
bool CInputBox::TransferDataFromWindow() {
    value_ = edit_->GetValue().utf8_string();
    return wxDialog::TransferDataFromWindow();
}

void CInputBox::SetTitle(const std::string& title) {
    title_ = title;
    header_->SetTitle(title);
    wxDialog::SetTitle(wxString::FromUTF8(title));
}

void CInputBox::SetDescription(const std::string& description) {
    description_ = description;
    header_->SetDescription(description);
}

void CInputBox::SetLabel(const std::string& label) {
    label_ = label;
    if (shown_) TransferDataToWindow();
}

// Sets the starting text only; once the box is shown, the user's typing is not overwritten by a
// late call.
void CInputBox::SetValue(const std::string& value) {
    if (!shown_) value_ = value;
}

void CInputBox::SetIcon(int icon) {
    icon_ = icon;
    header_->SetIcon(IconBitmap(icon));
}

// Layout places the button row again, since showing or hiding a button does not move its
// neighbours.
void CInputBox::SetBrowseMode(int mode) {
    browseMode_ = mode;
    browse_->Show(mode != kNoBrowse);
    Layout();
}

// Digits mode limits the edit to 0 to 9. Other modes pass nullopt, which lifts a limit set
// earlier, and let files be dropped on the edit.
void CInputBox::SetInputMode(int mode) {
    inputMode_ = mode;
    if (mode == kInputDigits) {
        edit_->SetAllowedChars(wxString("0123456789"));
    } else {
        edit_->SetAllowedChars(std::nullopt);
        edit_->EnableFileDrop(true);
    }
}

void CInputBox::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    if (readOnly) edit_->Disable();
}

// Both strings are just stored here; OnOK passes them to JudgeInput, so typing is not held back by
// the pattern.
void CInputBox::SetRestriction(const std::string& pattern, const std::string& help) {
    restriction_ = pattern;
    restrictionHelp_ = help;
}

void CInputBox::ShowInputError(const std::string& text) {
    // The balloon points at the edit's left end and leaves the box's buttons free to click: it
    // hangs below the edit where there is room, else it stands above it.
    std::vector<wxRect> buttons;
    // A hidden Browse button is left out, so the balloon does not make room for something the user
    // cannot see.
    for (wxWindow* button : {FindWindow(wxID_OK), FindWindow(wxID_CANCEL), static_cast<wxWindow*>(browse_)})
        if (button && button->IsShown()) buttons.push_back(button->GetScreenRect());
    // The target is a strip one pixel wide and as high as the edit, in the edit's own coordinates,
    // while the button rectangles are in screen coordinates.
    controls::ShowInputError(edit_, wxRect(0, 0, 1, edit_->GetSize().y), text, buttons);
}

// Judges the current text and closes the box only when it is accepted. The verdict also decides
// whether a refusal appears in a message box or as a balloon at the edit.
void CInputBox::OnOK(wxCommandEvent&) {
    TransferDataFromWindow();
    const workbench::InputVerdict verdict =
        workbench::JudgeInput(value_, allowEmpty_, restriction_, restrictionHelp_, check_);
    if (!verdict.accepted) {
        if (verdict.shown == workbench::RefusalShown::MessageBox) {
            controls::MessageBox(wxString::FromUTF8(verdict.message), wxString::FromUTF8(title_), wxOK | wxICON_WARNING,
                                 this);
        } else {
            ShowInputError(verdict.message);
        }
        // Focus goes back to the edit, so the text can be corrected right away.
        edit_->SetFocus();
        return;
    }
    // A modeless box has no modal loop to end; its owner finds wxID_OK in the return code after it
    // is hidden.
    if (IsModal()) {
        EndModal(wxID_OK);
    } else {
        SetReturnCode(wxID_OK);
        Hide();
    }
}

// The typed text is fetched first, for two reasons: it is the name or folder the dialog starts
// with, and it survives a cancel, because the transfer at the end writes value_ back in either
// case.
void CInputBox::OnBrowse(wxCommandEvent&) {
    TransferDataFromWindow();
    if (browseMode_ == kBrowseOpenFile || browseMode_ == kBrowseSaveFile) {
        // Saving asks before an existing file is chosen.
        const long style = browseMode_ == kBrowseOpenFile ? wxFD_OPEN : (wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        wxFileDialog dialog(this, wxFileSelectorPromptStr, wxString(), wxString::FromUTF8(value_), "All files (*.*)|*",
                            style);
        if (dialog.ShowModal() == wxID_OK) value_ = dialog.GetPath().utf8_string();
    } else if (browseMode_ == kBrowseFolder) {
        wxDirDialog dialog(this, "Browse", wxString::FromUTF8(value_), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
        if (dialog.ShowModal() == wxID_OK) value_ = workbench::FolderWithOneSeparator(dialog.GetPath().utf8_string());
    }
    TransferDataToWindow();
}

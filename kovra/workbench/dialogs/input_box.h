// The small modal box that asks for one value, checks it against a restriction pattern and an
// optional check object on OK, and reports a refusal in a balloon at the edit, keeping the box
// open for correction.
#pragma once

#include <string>

#include <wx/dialog.h>

class CDialogHeaderCtrl;
class CFocusEditCtrl;
class CInputCheck;
class wxButton;
class wxStaticText;

class CInputBox : public wxDialog {
public:
    // Browse modes.
    enum BrowseMode : int { kNoBrowse = 0, kBrowseOpenFile = 1, kBrowseSaveFile = 2, kBrowseFolder = 3 };
    static constexpr int kInputDigits = 1;

    // dialogId: 8604 one line, 107 long text.
    CInputBox(int dialogId, wxWindow* parent);
    CInputBox(int dialogId, wxWindow* parent, const std::string& title, const std::string& description,
              const std::string& label, const std::string& value, int icon, int browseMode, int inputMode,
              bool allowEmpty);

    void SetTitle(const std::string& title);
    void SetDescription(const std::string& description);
    void SetLabel(const std::string& label);
    // Ignored while the box is shown.
    void SetValue(const std::string& value);
    void SetIcon(int icon);
    void SetBrowseMode(int mode);
    void SetInputMode(int mode);
    void SetAllowEmpty(bool allow) { allowEmpty_ = allow; }
    void SetReadOnly(bool readOnly);
    void SetRestriction(const std::string& pattern, const std::string& help);
    // Not owned.
    void SetInputCheck(CInputCheck* check) { check_ = check; }

    // The accepted value (after OK), or the initial one.
    const std::string& GetValue() const { return value_; }
    CFocusEditCtrl* Edit() const { return edit_; }

    void ShowInputError(const std::string& text);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    void Build(int dialogId);
    void OnOK(wxCommandEvent& event);
    void OnBrowse(wxCommandEvent& event);
    void OnInit(wxInitDialogEvent& event);

    std::string title_;
    std::string description_;
    std::string label_;
    std::string value_;
    int icon_ = 0;
    int browseMode_ = kNoBrowse;
    int inputMode_ = 0;
    bool allowEmpty_ = false;
    bool readOnly_ = false;
    std::string restriction_;
    std::string restrictionHelp_;
    CInputCheck* check_ = nullptr;
    bool shown_ = false;

    CDialogHeaderCtrl* header_ = nullptr;
    wxStaticText* labelText_ = nullptr;
    CFocusEditCtrl* edit_ = nullptr;
    wxButton* browse_ = nullptr;
};

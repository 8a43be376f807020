// The dialogs that adding forms and files asks for: the input box for a name and the
// multi-select dialog for files to add. The windows implement them; tests script the answers.
#pragma once

#include <optional>
#include <string>
#include <vector>

class CInputCheck;

namespace ide {

// Dialog ids of the input box: one line, and a long text.
inline constexpr int kInputBoxOneLine = 8604;
inline constexpr int kInputBoxLongText = 107;

struct InputBoxRequest {
    int dialogId = kInputBoxOneLine;
    std::string title;
    std::string description;
    std::string label;
    std::string value;
    int icon = 0;
    bool allowEmpty = false;
    // The pattern the value must pass, and the text shown when it does not.
    std::string restriction;
    std::string restrictionHelp;
    // Asked on OK; a refusal keeps the box open with its reason. Not owned.
    CInputCheck* check = nullptr;
};

struct AddFilesRequest {
    std::string defaultExtension;  // without the dot
    std::string filterName;        // e.g. "Quillmax Source File (*.qc)"
    std::string pattern;           // e.g. "*.qc"
};

class EditDialogs {
public:
    virtual ~EditDialogs() = default;
    // Runs the box modally: the accepted value, or nothing when cancelled.
    virtual std::optional<std::string> AskInput(const InputBoxRequest& request) = 0;
    // Existing files chosen to add, in the dialog's order, or nothing when cancelled.
    virtual std::optional<std::vector<std::string>> ChooseFilesToAdd(const AddFilesRequest& request) = 0;
};

}  // namespace ide

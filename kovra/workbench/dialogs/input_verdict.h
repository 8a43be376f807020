// What the input box decides on OK, as plain code: an empty value, a value against the pattern,
// then the optional check object.
#pragma once

#include <string>

class CInputCheck;

namespace workbench {

// How a refusal is told: an empty value in a message box, every other reason in the balloon
// at the edit.
enum class RefusalShown { None, MessageBox, Balloon };

struct InputVerdict {
    bool accepted = false;
    std::string message;  // the reason shown when refused
    RefusalShown shown = RefusalShown::None;
};

inline constexpr const char* kEmptyValueMessage = "Please enter a non-empty value!";

InputVerdict JudgeInput(const std::string& value, bool allowEmpty, const std::string& pattern,
                        const std::string& patternHelp, CInputCheck* check);

// A chosen folder with trailing separators removed and exactly one added.
std::string FolderWithOneSeparator(std::string folder);

}  // namespace workbench

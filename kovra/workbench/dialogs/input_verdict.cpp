/*
 * Judges a value by three tests in a fixed order, the first refusal ending the run, so the check
 * object sees only values that already passed the pattern.
 */
#include "kovra/workbench/dialogs/input_verdict.h"

#include "kovra/model/checks/restriction.h"
#include "kovra/project/services/input_check.h"

namespace workbench {

InputVerdict JudgeInput(const std::string& value, bool allowEmpty, const std::string& pattern,
                        const std::string& patternHelp, CInputCheck* check) {
    if (!allowEmpty && value.empty()) return {false, kEmptyValueMessage, RefusalShown::MessageBox};
    if (!CheckRestriction(value, pattern)) return {false, patternHelp, RefusalShown::Balloon};
    if (check) {
        std::string error;
        if (!check->Check(value, error)) return {false, error, RefusalShown::Balloon};
    }
    return {true, {}, RefusalShown::None};
}

// Slashes of either kind are stripped, so "/a/b//" and "/a/b" both give "/a/b/"; an empty folder
// and "/" both give "/".
std::string FolderWithOneSeparator(std::string folder) {
    while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    return folder + "/";
}

}  // namespace workbench

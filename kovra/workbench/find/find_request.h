// What one search in files looks for and where; the worker takes its own copy.
#pragma once

#include <string>

namespace workbench {

struct FindRequest {
    // Flag bits, as the dialog's check boxes give them.
    static constexpr int kSubFolders = 1;
    static constexpr int kRegularExpression = 2;
    static constexpr int kMatchCase = 4;

    std::string text;    // the search text or expression
    std::string types;   // file-name patterns separated by ";", each used as it stands
    std::string folder;  // the folder to start in
    int flags = kSubFolders;

    bool MatchCase() const { return (flags & kMatchCase) != 0; }
    bool SubFolders() const { return (flags & kSubFolders) != 0; }
    bool RegularExpression() const { return (flags & kRegularExpression) != 0; }
};

}  // namespace workbench

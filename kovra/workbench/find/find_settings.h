// The remembered settings of the find-in-files dialog, in the profile section "FindInFiles":
// the three check boxes and up to ten entries of each of the three lists.
#pragma once

#include <string>
#include <vector>

#include "kovra/workbench/find/find_request.h"

class Profile;

namespace workbench {

struct FindSettings {
    static constexpr int kRemembered = 10;  // entries read back per list
    static constexpr const char* kSection = "FindInFiles";

    bool matchCase = false;
    bool subFolders = true;
    bool regularExpression = false;
    // Entry 0 is the text used last; empty entries are left out.
    std::vector<std::string> finds;
    std::vector<std::string> types;
    std::vector<std::string> folders;

    static FindSettings Load(const Profile& profile);

    // The request of the dialog's current texts and check boxes.
    FindRequest ToRequest(const std::string& text, const std::string& fileTypes, const std::string& folder) const;
};

// What OK writes: the check values; each current text as entry 0; then every entry of that
// list (in its sorted order) whose text differs from the current one as entries 1, 2, ... up
// to entry 10 (the next opening reads 0 to 9 only).
void SaveFindSettings(Profile& profile, const FindRequest& request, const std::vector<std::string>& findList,
                      const std::vector<std::string>& typesList, const std::vector<std::string>& folderList);

}  // namespace workbench

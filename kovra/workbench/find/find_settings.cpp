/*
 * Moves the search choices between the profile and a FindRequest. Load fills the check values and
 * lists, ToRequest folds the check values into flag bits beside the texts it is given, and
 * SaveFindSettings unpacks those bits again to store them. Both directions share one section and
 * build list keys from a prefix and a number, such as "Find0", so a key name changed on one side
 * must change on the other.
 */
#include "kovra/workbench/find/find_settings.h"

#include "kovra/project/profile.h"

namespace workbench {

namespace {

std::vector<std::string> ReadList(const Profile& profile, const char* prefix, const std::string& first) {
    std::vector<std::string> list;
    for (int i = 0; i < FindSettings::kRemembered; ++i) {
        // Only number 0 falls back to first, so a profile without stored types gives a list
        // holding just "*.qc".
        const std::string value =
            profile.ReadString(FindSettings::kSection, prefix + std::to_string(i), i == 0 ? first : "");
        // Skipping empty values closes gaps: with only Find0 and Find2 filled, the text of Find2
        // becomes element 1.
        if (!value.empty()) list.push_back(value);
    }
    return list;
}

void WriteList(Profile& profile, const char* prefix, const std::string& current,
               const std::vector<std::string>& entries) {
    profile.WriteString(FindSettings::kSection, std::string(prefix) + "0", current);
    int index = 1;
    for (const std::string& entry : entries) {
        if (index > FindSettings::kRemembered) break;
        // A skipped entry does not advance index, so the numbers stay consecutive: current "b"
        // with entries a, b, c gives 0 = b, 1 = a, 2 = c.
        if (entry == current) continue;
        profile.WriteString(FindSettings::kSection, prefix + std::to_string(index++), entry);
    }
}

}  // namespace

FindSettings FindSettings::Load(const Profile& profile) {
    FindSettings settings;
    settings.matchCase = profile.ReadInt(kSection, "MatchCase", 0) != 0;
    settings.subFolders = profile.ReadInt(kSection, "SubFolders", 1) != 0;
    settings.regularExpression = profile.ReadInt(kSection, "RegularExpressions", 0) != 0;
    settings.finds = ReadList(profile, "Find", "");
    settings.types = ReadList(profile, "Types", "*.qc");
    settings.folders = ReadList(profile, "Folder", "");
    return settings;
}

FindRequest FindSettings::ToRequest(const std::string& text, const std::string& fileTypes,
                                    const std::string& folder) const {
    FindRequest request;
    request.text = text;
    request.types = fileTypes;
    request.folder = folder;
    request.flags = (matchCase ? FindRequest::kMatchCase : 0) | (subFolders ? FindRequest::kSubFolders : 0) |
                    (regularExpression ? FindRequest::kRegularExpression : 0);
    return request;
}

void SaveFindSettings(Profile& profile, const FindRequest& request, const std::vector<std::string>& findList,
                      const std::vector<std::string>& typesList, const std::vector<std::string>& folderList) {
    profile.WriteInt(FindSettings::kSection, "MatchCase", request.MatchCase() ? 1 : 0);
    profile.WriteInt(FindSettings::kSection, "SubFolders", request.SubFolders() ? 1 : 0);
    profile.WriteInt(FindSettings::kSection, "RegularExpressions", request.RegularExpression() ? 1 : 0);
    WriteList(profile, "Find", request.text, findList);
    WriteList(profile, "Types", request.types, typesList);
    WriteList(profile, "Folder", request.folder, folderList);
}

}  // namespace workbench

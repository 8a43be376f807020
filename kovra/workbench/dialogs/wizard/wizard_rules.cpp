/*
 * Turns the wizard's inputs into plain answers: strings, button bits and yes or no, with no state
 * kept between calls. The functions that depend on the disk read it afresh each time, so their
 * answers hold only for that moment. A "~" location has to be expanded before the folder check,
 * which accepts nothing but paths from "/". The two URL functions mirror each other: one escapes a
 * path's bytes, the other unescapes them before comparing folders.
 */
#include "kovra/workbench/dialogs/wizard/wizard_rules.h"

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "kovra/project/profile.h"
#include "kovra/res/string_table.h"
#include "kovra/support/file_name_check.h"
#include "kovra/support/file_ops.h"
#include "kovra/support/path_tests.h"
#include "kovra/support/text_case.h"

namespace workbench {

namespace fs = std::filesystem;

namespace {

constexpr int kTextProjectExists = 12236;

// The -1 for a character that is no hex digit lets the URL decoder test and convert with the same
// function.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string DefaultProjectsFolder(const std::string& documentsFolder) {
    return (fs::path(documentsFolder) / "Quillmax Projects").string();
}

std::string InitialLocation(const Profile& profile, const std::string& documentsFolder) {
    std::string location = profile.ReadString(kWizardProfileSection, kWizardLastFolderValue, "");
    if (!location.empty() && DirExists(location)) return location;
    location = DefaultProjectsFolder(documentsFolder);
    if (!DirExists(location)) CreateFolderPath(location);
    return location;
}

std::string DefaultProjectName(const std::string& location, const std::string& baseName) {
    long greatest = 0;
    // A folder that cannot be opened leaves greatest at 0, so the proposal ends in 1.
    if (DIR* dir = opendir(location.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            // A bare base name is skipped too, as no number follows it.
            if (name.size() <= baseName.size() || name.compare(0, baseName.size(), baseName) != 0) continue;
            long number = 0;
            // Digits are read up to the first other character: "myproject3" and "myproject12b"
            // give 3 and 12, so "myproject13" is proposed. The cap stops a long run of digits from
            // overflowing.
            for (std::size_t i = baseName.size(); i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i)
                number = std::min(number * 10 + (name[i] - '0'), 1000000000L);
            greatest = std::max(greatest, number);
        }
        closedir(dir);
    }
    return baseName + std::to_string(greatest + 1);
}

std::string ProjectFolderOf(const std::string& location, const std::string& name) {
    return (fs::path(location) / name).string();
}

std::string ExpandHomeFolder(const std::string& location, const std::string& home) {
    if (location == "~") return home;
    // "~/" is cut off whole, since joining a path that begins with "/" would replace home; "~name"
    // stays as it is.
    if (location.rfind("~/", 0) == 0) return (fs::path(home) / location.substr(2)).string();
    return location;
}

std::optional<std::string> CheckProjectFolder(const std::string& location, const std::string& name) {
    if (ValidateFileName(name.c_str()) != 0) return std::string("Invalid Project File Name");
    // A relative location would be taken from wherever the program was started.
    if (location.empty() || location.front() != '/')
        return "The location \"" + location + "\" is not a full path: give the folder from \"/\" (or \"~\" for your home folder).";
    const std::string folder = ProjectFolderOf(location, name);
    std::error_code ec;
    // A folder that does not exist yet sets ec, so the loop is skipped and the name is accepted.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (EndsWithNoCase(it->path().filename().string(), ".qen"))
            return res::LoadString(kTextProjectExists) + "\r\nFolder: " + folder;
    return std::nullopt;
}

int BeginPageButtons(bool wizardChosen, int formCount) {
    if (!wizardChosen) return kWizardDisabledFinish;
    return formCount > 0 ? kWizardNext | kWizardFinish : kWizardFinish;
}

int HtmlPageButtons(int index, int pageCount) {
    // With 3 pages, index 1 gets Next (2 < 3) and index 2, the last, does not.
    return kWizardBack | kWizardFinish | (index + 1 < pageCount ? kWizardNext : 0);
}

std::string FileUrl(const std::string& path) {
    std::string url = "file://";
    for (const char c : path) {
        // Unsigned, because a negative char would break both isalnum and the index into hex; a
        // space becomes "%20".
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += c;
        } else {
            static const char* hex = "0123456789ABCDEF";
            url += '%';
            url += hex[u >> 4];
            url += hex[u & 15];
        }
    }
    return url;
}

bool IsUrlInsideFolder(const std::string& url, const std::string& folder) {
    const std::string scheme = "file://";
    if (url.compare(0, scheme.size(), scheme) != 0) return false;
    std::string path;
    for (std::size_t i = scheme.size(); i < url.size(); ++i) {
        // Tested on the raw URL, so an escaped "%3F" remains part of the path.
        if (url[i] == '?' || url[i] == '#') break;
        if (url[i] == '%' && i + 2 < url.size() && HexValue(url[i + 1]) >= 0 && HexValue(url[i + 2]) >= 0) {
            path += static_cast<char>(HexValue(url[i + 1]) * 16 + HexValue(url[i + 2]));
            i += 2;
        } else {
            path += url[i];
        }
    }
    std::error_code ec;
    // Resolving after decoding means that ".." steps, escaped or not, and symbolic links count by
    // where they lead.
    const fs::path target = fs::weakly_canonical(path, ec);
    if (ec) return false;
    const fs::path base = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    // Compared by whole path components: "/w/ab" is not inside "/w/a", while the folder itself
    // counts as inside.
    const auto [baseEnd, targetAt] = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
    return baseEnd == base.end();
}

}  // namespace workbench

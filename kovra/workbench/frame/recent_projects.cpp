/*
 * Keeps the recent paths in memory in menu order, and copies them from and to numbered profile
 * values. Adding goes through removal, so a path appears once and the list never outgrows its
 * fixed size. Reading past the end gives an empty string, which saving relies on to blank unused
 * values. The menu text is built separately from a path handed in, without looking at the list.
 */
#include "kovra/workbench/frame/recent_projects.h"

#include <algorithm>
#include <vector>

#include "kovra/project/profile.h"

namespace workbench {
namespace {
constexpr const char* kSection = "Recent Projects";
constexpr std::size_t kDisplayLength = 30;

std::string ValueName(int index) { return "project" + std::to_string(index + 1); }

// Where each UTF-8 character of the text starts, and the text's end: a cut there never splits
// a character (the menu shows nothing of a label that is no UTF-8).
std::vector<std::size_t> CharacterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    // Bytes of the form 10xxxxxx continue a character and are passed over: "aé" is the bytes 61 C3
    // A9 and gives the starts 0 and 1, then the end 3.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}
}  // namespace

void RecentProjectList::Load(const Profile& profile) {
    paths_.clear();
    for (int i = 0; i < kSize; ++i) {
        const std::string path = profile.ReadString(kSection, ValueName(i), "");
        // Blank and repeated values are dropped and later ones move up, so an index here can be
        // lower than the number in the profile.
        if (!path.empty() && std::find(paths_.begin(), paths_.end(), path) == paths_.end()) paths_.push_back(path);
    }
}

void RecentProjectList::Save(Profile& profile) const {
    // All eight values are written, so entries removed since the last save don't come back at the
    // next load.
    for (int i = 0; i < kSize; ++i) profile.WriteString(kSection, ValueName(i), At(i));
}

void RecentProjectList::Add(const std::string& path) {
    if (path.empty()) return;
    Remove(path);
    paths_.insert(paths_.begin(), path);
    if (paths_.size() > static_cast<std::size_t>(kSize)) paths_.resize(kSize);
}

void RecentProjectList::Remove(const std::string& path) {
    paths_.erase(std::remove(paths_.begin(), paths_.end(), path), paths_.end());
}

std::string RecentProjectList::At(int index) const {
    return index >= 0 && index < static_cast<int>(paths_.size()) ? paths_[index] : std::string();
}

std::string RecentProjectList::MenuText(int index, const std::string& path) {
    std::string shown = path;
    const std::vector<std::size_t> starts = CharacterStarts(path);
    const std::size_t characters = starts.size() - 1;
    if (characters > kDisplayLength) {
        // Of the 30 characters 27 are left for the path: 9 from the start and 18 from the end. A
        // path of 40 characters is cut at characters 9 and 22.
        const std::size_t keep = kDisplayLength - 3;
        shown = path.substr(0, starts[keep / 3]) + "..." + path.substr(starts[characters - (keep - keep / 3)]);
    }
    // A "&" in a path would be taken for a mnemonic.
    std::string escaped;
    // Escaping comes after the shortening, so doubled signs don't count toward the length and no
    // pair is cut apart.
    for (char c : shown) {
        if (c == '&') escaped += '&';
        escaped += c;
    }
    return "&" + std::to_string(index + 1) + " " + escaped;
}

}  // namespace workbench

#include "kovra/support/documents_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view kDocumentsKey = "XDG_DOCUMENTS_DIR=";

std::string EnvText(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string HomeFolder() {
    std::string home = EnvText("HOME");
    if (home.empty())
        if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) home = entry->pw_dir;
    return home;
}

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The folder a line `XDG_DOCUMENTS_DIR="$HOME/Documents"` names. The value is quoted, may begin
// with "$HOME" and escapes '"', '\' and '$' with a backslash; any other form is ignored, as the
// desktop's own reader ignores it.
std::optional<std::string> ReadDocumentsLine(const std::string& line, const std::string& home) {
    const std::string_view key = kDocumentsKey;
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, key.size(), key) != 0) return std::nullopt;
    std::size_t at = start + key.size();
    if (at >= line.size() || line[at] != '"') return std::nullopt;
    ++at;
    std::string path;
    if (line.compare(at, 5, "$HOME") == 0) {
        path = home;
        at += 5;
    } else if (at >= line.size() || line[at] != '/') {
        return std::nullopt;  // only absolute folders or folders below home are allowed
    }
    for (; at < line.size() && line[at] != '"'; ++at) {
        if (line[at] == '\\' && at + 1 < line.size()) ++at;
        path += line[at];
    }
    if (at >= line.size()) return std::nullopt;  // no closing quote
    return WithoutTrailingSlashes(path);
}

}  // namespace

std::string DocumentsFolderOf(const std::string& home, const std::string& configHome) {
    const std::filesystem::path config =
        !configHome.empty() && configHome.front() == '/' ? std::filesystem::path(configHome)
                                                         : std::filesystem::path(home) / ".config";
    std::optional<std::string> named;
    std::ifstream dirs(config / "user-dirs.dirs");
    // The last line that names the folder wins, as when the file is read as shell assignments.
    for (std::string line; std::getline(dirs, line);)
        if (auto folder = ReadDocumentsLine(line, home)) named = std::move(folder);
    if (named && !named->empty()) return *named;
    std::error_code error;
    const std::filesystem::path documents = std::filesystem::path(home) / "Documents";
    if (!home.empty() && std::filesystem::is_directory(documents, error)) return documents.string();
    return WithoutTrailingSlashes(home);
}

std::string GetDocumentsFolder() { return DocumentsFolderOf(HomeFolder(), EnvText("XDG_CONFIG_HOME")); }

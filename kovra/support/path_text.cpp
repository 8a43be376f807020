/*
 * Takes folders, names and prefixes out of path texts; GetFileNameOfPath and GetModuleDir also ask
 * the system.
 */
#include "kovra/support/path_text.h"

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

std::string DirOfPath(const std::string& path) {
    // The slash is dropped too: "/p/a" gives "/p", while "/a" and "a" both give an empty text.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string GetFileNameOfPath(const std::string& path) {
    // A folder opens as a stream here, but it is no file.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) throw std::system_error(EISDIR, std::generic_category(), path);
    std::ifstream file(path, std::ios::binary);
    // A failed stream need not set errno, so ENOENT stands in when it is zero.
    if (!file) throw std::system_error(errno ? errno : ENOENT, std::generic_category(), path);
    return std::filesystem::path(path).filename().string();
}

bool StripPrefixNoCase(std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    // Reached only when the whole prefix matched, so a mismatch leaves the text unchanged.
    text.erase(0, prefix.size());
    return true;
}

std::string GetModuleDir() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::string();
    return exe.parent_path().string() + "/";
}

#include "kovra/support/path_parts.h"

#include <algorithm>

bool CPathParts::Split(const char* path) {
    path_.clear();
    drive_.clear();
    dir_.clear();
    fileName_.clear();
    ext_.clear();
    if (!path) return false;
    // Paths are at most 260 characters with their terminator.
    const std::size_t length = std::char_traits<char>::length(path);
    std::size_t kept = std::min<std::size_t>(length, 259);
    // A cut never splits a multi-byte character: its continuation bytes go with it.
    while (kept > 0 && kept < length && (static_cast<unsigned char>(path[kept]) & 0xC0) == 0x80) --kept;
    path_.assign(path, kept);
    const std::size_t slash = path_.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    dir_ = path_.substr(0, nameStart);
    const std::string name = path_.substr(nameStart);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        fileName_ = name;
    } else {
        fileName_ = name.substr(0, dot);
        ext_ = name.substr(dot);
    }
    return true;
}

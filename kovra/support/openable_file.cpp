#include "kovra/support/openable_file.h"

#include <sys/stat.h>

bool IsOpenableRegularFile(const std::string& path) {
    // An embedded zero would make the system see a different, shorter path.
    if (path.empty() || path.find('\0') != std::string::npos) return false;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    return S_ISREG(info.st_mode);
}

/*
 * Picks a base folder from the environment, else builds one from the home or temporary folder, and
 * creates the program's own folder there with mode 0700. A runtime folder named by the environment
 * is returned as it is, neither created nor changed.
 */
#include "kovra/workbench/app/user_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace workbench {
namespace {

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // The convention: a relative path is no valid value.
    if (!value || !*value || value[0] != '/') return {};
    return value;
}

std::filesystem::path Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
}

std::filesystem::path MakePrivate(const std::filesystem::path& folder) {
    std::error_code ec;
    // The error code keeps a failure from throwing. The path is returned either way, so it may
    // name a folder that does not exist.
    std::filesystem::create_directories(folder, ec);
    ::chmod(folder.c_str(), 0700);
    return folder;
}

}  // namespace

std::filesystem::path StateFolder() {
    std::filesystem::path base = FromEnvironment("XDG_STATE_HOME");
    if (base.empty()) base = Home() / ".local" / "state";
    return MakePrivate(base / "kovra");
}

std::filesystem::path RuntimeFolder() {
    std::filesystem::path base = FromEnvironment("XDG_RUNTIME_DIR");
    if (!base.empty()) return base;
    return MakePrivate(std::filesystem::temp_directory_path() / ("kovra-" + std::to_string(::getuid())));
}

}  // namespace workbench

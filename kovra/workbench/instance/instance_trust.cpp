/*
 * Decides which folder, peer and path the hand-off accepts, from what the system reports about
 * them. The folder tests work on owner and mode bits, the peer test on the user id the kernel
 * holds for the connection, and the path test on its form before the file system is asked.
 */
#include "kovra/workbench/instance/instance_trust.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "kovra/support/openable_file.h"

namespace workbench {

std::filesystem::path DefaultInstanceFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/') return std::filesystem::path(runtime) / "kovra";
    return std::filesystem::temp_directory_path() / ("kovra-" + std::to_string(::getuid()));
}

bool IsTrustedInstanceFolder(const std::filesystem::path& folder, uid_t ownUid) {
    struct stat info {};
    // lstat reports on a symbolic link itself, so a link to a directory fails S_ISDIR.
    if (::lstat(folder.c_str(), &info) != 0) return false;
    // The mask 0077 covers group and others: 0700 leaves 0 and passes, 0750 leaves 0050 and fails.
    return S_ISDIR(info.st_mode) && info.st_uid == ownUid && (info.st_mode & 0077) == 0;
}

bool PrepareInstanceFolder(const std::filesystem::path& folder, uid_t ownUid) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ownUid) return false;
    // Reached only for this user's own directory. Mode 0755 leaves 0055, so it is set to 0700, and
    // the last line reads the folder afresh.
    if ((info.st_mode & 0077) != 0 && ::chmod(folder.c_str(), 0700) != 0) return false;
    return IsTrustedInstanceFolder(folder, ownUid);
}

std::optional<uid_t> PeerUid(int socketFd) {
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    if (::getsockopt(socketFd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials)
        return std::nullopt;
    return credentials.uid;
}

bool IsTrustedPeer(int socketFd, uid_t ownUid) {
    const std::optional<uid_t> peer = PeerUid(socketFd);
    return peer && *peer == ownUid;
}

bool IsAcceptableHandoffPath(const std::string& path) {
    return !path.empty() && path.size() <= kMaxHandoffBytes && path.front() == '/' && IsOpenableRegularFile(path);
}

}  // namespace workbench

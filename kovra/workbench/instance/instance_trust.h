// What the hand-off between two instances of the program trusts: its socket folder, the user at
// the other end of a connection, and the path it carries. Another user may not hand this user a
// file, nor pose as the running instance.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace workbench {

// The longest path a hand-off carries, in bytes; a longer message is refused whole.
inline constexpr std::size_t kMaxHandoffBytes = 4096;

// The folder of the hand-off socket: $XDG_RUNTIME_DIR/kovra, else a folder of this user under
// the temporary folder.
std::filesystem::path DefaultInstanceFolder();

// Creates the folder with mode 0700 when it is missing, and makes an existing folder of this
// user private again. False when the folder cannot be used: it is a symbolic link, no folder,
// or belongs to another user.
bool PrepareInstanceFolder(const std::filesystem::path& folder, uid_t ownUid);

// The folder exists, is a real folder (no symbolic link), belongs to ownUid and only its owner
// may enter it.
bool IsTrustedInstanceFolder(const std::filesystem::path& folder, uid_t ownUid);

// The user of the process at the other end of a connected local socket; none when the system
// does not tell.
std::optional<uid_t> PeerUid(int socketFd);

// The other end of the connection runs as ownUid.
bool IsTrustedPeer(int socketFd, uid_t ownUid);

// A path that may be handed over: not longer than kMaxHandoffBytes, absolute, and naming an
// existing regular file.
bool IsAcceptableHandoffPath(const std::string& path);

}  // namespace workbench

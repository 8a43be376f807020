#pragma once
// Reading a whole file that came from outside the program (a project, a source, a settings or
// description file) without ever hanging on it or taking unbounded memory for it.
#include <cstdint>
#include <string>

// Sizes no real file of its kind reaches; anything larger is refused before a byte is read.
inline constexpr std::uint64_t kMaxSourceFileBytes = 64ull << 20;
inline constexpr std::uint64_t kMaxProjectFileBytes = 256ull << 20;
// Settings and description files: a few lines each.
inline constexpr std::uint64_t kMaxSettingsFileBytes = 16ull << 20;

struct FileReadResult {
    bool ok = false;
    std::string bytes;  // the whole file, zero bytes included, when ok
    std::string error;  // when not ok: "Cannot read the file <path>: <why>."
};

// Opens without blocking (a FIFO or a device returns at once), refuses everything but a regular
// file (symbolic links followed) and any file above `maxBytes`, then reads it whole. Never throws.
FileReadResult ReadRegularFile(const std::string& path, std::uint64_t maxBytes);

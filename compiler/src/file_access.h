// Reading and safely replacing files, and finding project files whatever their letter case.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qc {

// Sizes no real file of its kind reaches; larger ones are refused before a byte is read.
inline constexpr std::uint64_t maxSourceBytes = 64ull << 20;
inline constexpr std::uint64_t maxProjectBytes = 256ull << 20;

// The whole file, or nothing with the reason in `why` when it cannot be read. The file is opened
// without blocking (a FIFO or device answers at once) and only a regular file (links followed)
// of at most `maxBytes` is read. Never throws.
std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::uint64_t maxBytes, std::string& why);

// Writes a temporary file, created exclusively in the destination's folder, and renames it over
// `path`, so that readers never see half a file and a failure leaves the old file as it was. When
// `path` is a symbolic link the file it leads to is replaced and the link stays. False on any
// I/O error.
bool replaceFile(const std::filesystem::path& path, std::string_view content);

// An absolute name as given; otherwise the project's folder joined with the name. When that
// path does not exist but one whose components differ only in letter case does, that one.
std::filesystem::path findProjectFile(std::string_view name, std::string_view projectPath);

}  // namespace qc

// Reading and safely replacing files, and finding project files whatever their letter case.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qc {

// The whole file, or nothing when it cannot be read (or is not a regular file).
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Writes a temporary file in the same folder and renames it over `path`, so that readers never
// see half a file and a failure leaves the old file as it was. False on any I/O error.
bool replaceFile(const std::filesystem::path& path, std::string_view content);

// An absolute name as given; otherwise the project's folder joined with the name. When that
// path does not exist but one whose components differ only in letter case does, that one.
std::filesystem::path findProjectFile(std::string_view name, std::string_view projectPath);

}  // namespace qc

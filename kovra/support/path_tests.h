#pragma once
// Tests of paths for existence and kind. Missing paths give false; nothing throws.
#include <optional>
#include <string>

bool PathExists(const std::string& path);
bool PathExistsCStr(const char* path);  // false for null
bool IsDirectory(const std::string& path);
bool DirExists(const std::string& path);
bool IsExistingFile(const std::string& path);  // exists and is no directory
// Exists, and this user may not write it or its owner's write bit is off (a file marked
// read-only stays so even for a user who could write it anyway).
bool IsReadOnlyFile(const std::string& path);
bool FileExists(const std::string& path);      // not empty, exists and is no directory
bool IsAbsolutePath(const std::string& path);  // begins with "/"
// Whether both paths name one file (or folder), as the file system decides: names differing only
// in letter case are one file on some file systems and two on others. Paths of which either
// does not exist are compared as texts.
bool IsSameFile(const std::string& a, const std::string& b);
// The rest of the path below the folder when one of the path's parent folders is that folder
// (as IsSameFile decides), as a relative path with "/"; nothing otherwise.
std::optional<std::string> PathBelowFolder(const std::string& path, const std::string& folder);
// A ".qen" file name (case ignored) in an existing folder.
bool IsValidProjectPath(const char* path);

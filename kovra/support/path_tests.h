#pragma once
// Tests of paths for existence and kind. Missing paths give false; nothing throws.
#include <string>

bool PathExists(const std::string& path);
bool PathExistsCStr(const char* path);  // false for null
bool IsDirectory(const std::string& path);
bool DirExists(const std::string& path);
bool IsExistingFile(const std::string& path);  // exists and is no directory
bool IsReadOnlyFile(const std::string& path);  // exists and its owner may not write it
bool FileExists(const std::string& path);      // not empty, exists and is no directory
bool IsAbsolutePath(const std::string& path);  // begins with "/"
// A ".qen" file name (case ignored) in an existing folder.
bool IsValidProjectPath(const char* path);

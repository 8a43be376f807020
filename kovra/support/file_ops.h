#pragma once
// File and folder operations.
#include <string>

// Creates or truncates the file; whether it then exists.
bool CreateEmptyFile(const std::string& path);
// Creates the folder and its missing parents. False, with errno EEXIST, when the path or a
// parent is an existing file.
bool CreateFolderPath(const std::string& path);
// The whole file, up to its first zero byte. False (and the reason on standard output) when the
// file cannot be read: not a regular file, above the source-file size limit, or an I/O error.
bool ReadFileToString(const std::string& path, std::string& text);
// Logs both paths and copies, replacing the destination; std::runtime_error "failed to copy".
void CopyFileLogged(const std::string& source, const std::string& destination);
// Copies a folder tree into `destination` (made when missing, not its parents). False when the
// destination cannot be made; std::runtime_error "failed to copy" when a file cannot be copied.
bool CopyFolder(const std::string& source, const std::string& destination);

#pragma once
// Path texts: folders, names and prefixes.
#include <string>

// The part of the path before its last "/"; empty when it has none.
std::string DirOfPath(const std::string& path);
// The name, with extension, of the file at the path; std::system_error when it cannot be opened.
std::string GetFileNameOfPath(const std::string& path);
// Removes the prefix (case ignored) from the text when the text begins with it.
bool StripPrefixNoCase(std::string& text, const std::string& prefix);
// The folder of the running program, with its trailing "/".
std::string GetModuleDir();

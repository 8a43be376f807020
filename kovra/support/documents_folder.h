#pragma once
// The user's documents folder, where the new-project page starts ("My Documents Folder"), as the
// desktop names it: the XDG documents folder of "user-dirs.dirs", else "Documents" in the home
// folder when it exists, else the home folder itself.
#include <string>

// The documents folder of this user, without a trailing "/"; empty only when not even a home
// folder is known.
std::string GetDocumentsFolder();

// The same for the given home folder and configuration folder ($XDG_CONFIG_HOME; empty or
// relative means "<home>/.config").
std::string DocumentsFolderOf(const std::string& home, const std::string& configHome);

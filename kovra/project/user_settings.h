// The per-project user settings file "usersetting.cfg": one line of XML naming the files that
// were open in editors, so that the next open of the project reopens them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace user_settings {

inline constexpr const char* kFileName = "usersetting.cfg";

// "<SETTING><LASTOPENFILES><FILE><PATH>...</PATH></FILE>...</LASTOPENFILES></SETTING>" with one
// FILE per path in the given order; a path inside projectFolder is written relative to it, any
// other path in full. Texts are escaped as XML character data.
std::string MakeText(const std::vector<std::string>& openFiles, const std::filesystem::path& projectFolder);

// The PATH texts of the FILE elements under LASTOPENFILES, in order. Empty with a message in
// error (and no paths at all) when the text is no well-formed XML.
std::optional<std::vector<std::string>> ParseText(const std::string& text, std::string& error);

}  // namespace user_settings

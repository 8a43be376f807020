// Reading and writing a source file's bytes with the encoding it was read in.
#pragma once

#include <string>

#include "kovra/workbench/editor/text_codec.h"

namespace workbench {

// The editor text of the file (line rule of EditorTextFromFile) and its encoding; false, with the
// reason in the log, when the file cannot be read: no regular file, above the source size limit
// or an I/O error.
bool ReadSourceFile(const std::string& path, std::string& text, TextEncoding& encoding);

// Writes the file's bytes through an exclusive temporary file beside it: the old file is replaced
// only once the new bytes are complete, and a link at the path has its target written. False,
// with the reason in the log, when it cannot.
bool WriteSourceFile(const std::string& path, const std::string& bytes);

}  // namespace workbench

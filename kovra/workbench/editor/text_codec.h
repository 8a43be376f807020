// The two text encodings a source file may use on disk: UTF-8, and Windows-1252 for files
// written by older tools. The conversions are the handheld character set's (kovra/support/
// cp1252.h), under which every byte survives a trip through UTF-8 and back unchanged.
#pragma once

#include <string>
#include <string_view>

namespace workbench {

enum class TextEncoding { Utf8, Windows1252 };

// The file's bytes as UTF-8 text: as they are when valid UTF-8, else read as Windows-1252.
std::string DecodeFileBytes(std::string_view bytes, TextEncoding& encoding);
// The text in the file's own encoding; characters without a Windows-1252 byte become '?'.
std::string EncodeFileText(std::string_view utf8, TextEncoding encoding);

// The byte offset in the file's own encoding of a UTF-8 byte offset of its text.
int FileOffsetOf(std::string_view utf8, int utf8Offset, TextEncoding encoding);

}  // namespace workbench

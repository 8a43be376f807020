// The two text encodings a source file may use on disk: UTF-8, and Windows-1252 for files
// written by older tools. Every byte value of Windows-1252 has a code point (the five bytes the
// code page leaves undefined map to the C1 controls of the same value), so bytes survive a trip
// through UTF-8 and back unchanged.
#pragma once

#include <string>
#include <string_view>

namespace workbench {

enum class TextEncoding { Utf8, Windows1252 };

bool IsValidUtf8(std::string_view bytes);
std::string Cp1252ToUtf8(std::string_view bytes);
// Characters without a Windows-1252 byte become '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// The file's bytes as UTF-8 text: as they are when valid UTF-8, else read as Windows-1252.
std::string DecodeFileBytes(std::string_view bytes, TextEncoding& encoding);
std::string EncodeFileText(std::string_view utf8, TextEncoding encoding);

// The byte offset in the file's own encoding of a UTF-8 byte offset of its text.
int FileOffsetOf(std::string_view utf8, int utf8Offset, TextEncoding encoding);

}  // namespace workbench

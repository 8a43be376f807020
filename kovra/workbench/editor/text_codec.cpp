/*
 * Converts between a file's bytes and the editor's UTF-8 text. Decoding reports the encoding it
 * chose, which the caller passes back for encoding and offsets; a pure ASCII file counts as UTF-8.
 */
#include "kovra/workbench/editor/text_codec.h"

#include <algorithm>

#include "kovra/support/cp1252.h"

namespace workbench {

std::string DecodeFileBytes(std::string_view bytes, TextEncoding& encoding) {
    if (IsValidUtf8(bytes)) {
        encoding = TextEncoding::Utf8;
        return std::string(bytes);
    }
    encoding = TextEncoding::Windows1252;
    return ToUtf8FromCp1252(bytes);
}

std::string EncodeFileText(std::string_view utf8, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? std::string(utf8) : ToCp1252Replacing(utf8, '?');
}

int FileOffsetOf(std::string_view utf8, int utf8Offset, TextEncoding encoding) {
    if (utf8Offset <= 0) return 0;
    const size_t end = std::min(static_cast<size_t>(utf8Offset), utf8.size());
    if (encoding == TextEncoding::Utf8) return static_cast<int>(end);
    // Counts the characters that begin before the offset, since each takes one byte in
    // Windows-1252.
    int count = 0;
    for (size_t i = 0; i < end; ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace workbench

#pragma once
// The handheld's 8-bit character set (Windows-1252) to and from UTF-8, the text of the model and
// the windows.
//
// The five bytes the set leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// control characters U+0081, U+008D, U+008F, U+0090 and U+009D, so that every byte string
// converts to UTF-8 and back unchanged: a stored project round-trips byte for byte.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Every byte string is a Windows-1252 text; its UTF-8 form.
std::string ToUtf8FromCp1252(std::string_view cp1252);

// The Windows-1252 form of a UTF-8 text; nothing when the text is no valid UTF-8 or holds a
// character the set cannot hold.
std::optional<std::string> ToCp1252FromUtf8(std::string_view utf8);

// The Windows-1252 form of a UTF-8 text in which each character the set cannot hold, and each
// byte that breaks the UTF-8 encoding, becomes the replacement.
std::string ToCp1252Replacing(std::string_view utf8, char replacement);

// The first character of a valid UTF-8 text that Windows-1252 cannot hold, as UTF-8; nothing
// when the set holds every character. A text that is no valid UTF-8 gives its first byte
// that breaks the encoding.
std::optional<std::string> FirstCharNotInCp1252(std::string_view utf8);

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values beyond
// U+10FFFF). A reader that meets a text that is not takes it as Windows-1252.
bool IsValidUtf8(std::string_view text);

// The same judgement over a text that arrives in pieces (a file read a block at a time): a
// character split between two pieces counts as whole.
class Utf8Check {
public:
    // The next piece; false once the text so far breaks the encoding.
    bool Feed(std::string_view piece);
    // Whether the whole text, this piece the last, is well-formed: no character left unfinished.
    bool Finish() const { return valid_ && pendingSize_ == 0; }

private:
    bool valid_ = true;
    char pending_[4] = {};  // the start of a character that the next piece finishes
    std::size_t pendingSize_ = 0;
};

// A file's or a record's bytes as UTF-8: kept when they already are, else read as Windows-1252.
std::string ToUtf8FromUtf8OrCp1252(std::string_view bytes);

// Small text rules of the editor that need no window: the word around an offset, the line
// rule of loading a file, and the mouse wheel's scroll target.
#pragma once

#include <string>
#include <string_view>

namespace workbench {

// The identifier (ASCII letters, digits, "_") around offset; empty when it starts with a digit.
// An offset outside the text is taken as the nearest end of it.
std::string WordAtOffset(std::string_view text, int offset);

// The editor text of a file: each line (ending at a line feed, the carriage return before it
// dropped) followed by "\n"; so a last line without a line feed gets one.
std::string EditorTextFromFile(std::string_view fileText);

// Whether the path ends with the extension (".qc"), letter case ignored.
bool HasExtension(std::string_view path, std::string_view extension);

// The first visible line after turning the wheel by delta (120 a notch, forwards positive)
// with linesPerNotch lines a notch, kept within 0 .. maxFirstLine, so that the wheel always
// scrolls back from either end.
int WheelTargetLine(int firstLine, int maxFirstLine, int delta, int linesPerNotch);

}  // namespace workbench

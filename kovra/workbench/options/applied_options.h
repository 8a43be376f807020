// The options that windows apply at once when they change: the source editors' font, margins
// and tabs, and the form designer's grid.
#pragma once

#include <cstddef>
#include <string>

class CIDEOptions;

namespace workbench {

// The longest face name a font takes.
inline constexpr std::size_t kMaxFaceNameLength = 31;

// A font option's text is the face name, "(", the point size and ")".
struct FontSpec {
    std::string face;  // empty when the text has no "("
    int size = 0;      // 0 when the size is not a number
    bool operator==(const FontSpec&) const = default;
};

FontSpec ParseFontSpec(const std::string& text);
// The option text of a face and size; the face is cut to kMaxFaceNameLength.
std::string FormatFontSpec(const std::string& face, int size);

struct EditorOptions {
    FontSpec font;
    bool lineNumbers = false;
    bool keepTabs = true;
    int tabSize = 4;  // tab stops and indent
    bool outline = false;
    bool operator==(const EditorOptions&) const = default;
};

struct GridOptions {
    bool draw = false;
    bool snap = false;
    int width = 8;
    int height = 8;
    bool operator==(const GridOptions&) const = default;
};

struct AppliedOptions {
    EditorOptions editor;
    GridOptions grid;
};

AppliedOptions ReadAppliedOptions(const CIDEOptions& options);

}  // namespace workbench

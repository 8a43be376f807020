/*
 * Turns the stored options into the plain structs that windows apply, and converts a font between
 * its option text and a face and size. ReadAppliedOptions sends the font text through
 * ParseFontSpec, which reads back what FormatFontSpec writes. Tab and grid numbers are passed on
 * as stored; ApplyEditorSettings itself raises a tab size below 1.
 */
#include "kovra/workbench/options/applied_options.h"

#include <cstdlib>

#include "kovra/project/ide_options.h"

namespace workbench {

FontSpec ParseFontSpec(const std::string& text) {
    FontSpec spec;
    const std::size_t open = text.find('(');
    // Without a "(" the whole text is tried as the size: "12" gives size 12 and no face.
    std::string rest = text;
    if (open != std::string::npos) {
        spec.face = text.substr(0, open);
        rest = text.substr(open);
    }
    // "Courier New(10)" arrives here as "(10)", and stripping the brackets at both ends leaves
    // "10".
    const std::size_t first = rest.find_first_not_of('(');
    rest = first == std::string::npos ? std::string() : rest.substr(first);
    const std::size_t last = rest.find_last_not_of(')');
    rest = last == std::string::npos ? std::string() : rest.substr(0, last + 1);
    char* end = nullptr;
    const long size = std::strtol(rest.c_str(), &end, 10);
    // Only a whole number is a size: "Courier New" or "12pt" give 0.
    if (!rest.empty() && end && *end == '\0' && size > 0 && size < 1000) spec.size = static_cast<int>(size);
    return spec;
}

std::string FormatFontSpec(const std::string& face, int size) {
    return face.substr(0, kMaxFaceNameLength) + "(" + std::to_string(size) + ")";
}

AppliedOptions ReadAppliedOptions(const CIDEOptions& options) {
    AppliedOptions applied;
    applied.editor.font = ParseFontSpec(options.GetText(kOptFontType));
    applied.editor.lineNumbers = options.GetFlag(kOptLineNum);
    applied.editor.keepTabs = options.GetFlag(kOptKeepTab);
    applied.editor.tabSize = options.GetNumber(kOptTabSpace);
    applied.editor.outline = options.GetFlag(kOptOutline);
    applied.grid.draw = options.GetFlag(kOptGridEnable);
    applied.grid.snap = options.GetFlag(kOptGridSnap);
    applied.grid.width = options.GetNumber(kOptGridWidth);
    applied.grid.height = options.GetNumber(kOptGridHeight);
    return applied;
}

}  // namespace workbench

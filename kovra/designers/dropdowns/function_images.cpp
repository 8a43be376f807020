#include "kovra/designers/dropdowns/function_images.h"

#include <wx/bitmap.h>

#include <array>

#include "kovra/workbench/editor/symbol_images.h"

namespace designers {

const wxBitmap& FunctionKindImage(int kind) {
    // Drawn on first use: bitmaps need the running toolkit.
    static const std::array<wxBitmap, kFunctionKindCount> images = {
        workbench::DrawSymbolImage(0x800080, "F", true),   // global function
        workbench::DrawSymbolImage(0x008080, "M", true),   // member function
        workbench::DrawSymbolImage(0xC00000, "H", true),   // event handler
        workbench::DrawSymbolImage(0x0000C0, "V", true),   // global variable
        workbench::DrawSymbolImage(0x000000, "{}", false),  // structure
        workbench::DrawSymbolImage(0x808000, "E", true),   // enumeration
        workbench::DrawSymbolImage(0x404040, "#", false),  // include or library
    };
    if (kind < 0 || kind >= kFunctionKindCount) return wxNullBitmap;
    return images[static_cast<size_t>(kind)];
}

}  // namespace designers

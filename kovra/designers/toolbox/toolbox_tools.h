// The toolbox's one page: its tools in order, and the pictures of our own drawing for the tool
// buttons and the drag cursors. The armed drag cursor is one value for the whole program,
// shared by the toolbox and the form designer.
#pragma once

#include <array>
#include <string_view>

class wxBitmap;
class wxCursor;

namespace designers {

inline constexpr const char* kToolPageCaption = "Palm Controls";
inline constexpr int kToolCount = 15;
inline constexpr int kToolImageWidth = 16;
inline constexpr int kToolImageHeight = 15;

struct ToolInfo {
    std::string_view name;
    int cursorId;  // 0 for the pointer, which arms nothing
};

inline constexpr std::array<ToolInfo, kToolCount> kTools{{
    {"None", 0},        {"Label", 232},        {"Field", 233},    {"Button", 234},   {"CheckBox", 235},
    {"PushButton", 236}, {"RepeatButton", 237}, {"Selector", 238}, {"List", 239},     {"Popup", 240},
    {"ScrollBar", 241},  {"Slider", 242},       {"Bitmap", 243},   {"Gadget", 244},   {"Graffiti", 245},
}};

// The tool's button picture, 16 x 15.
wxBitmap ToolImage(int tool);

// The armed drag cursor; null when no tool is armed.
const wxCursor* GetToolCursor();
// Arms the cursor of the tool (a cursor armed before goes first); "None" arms nothing.
void ArmToolCursor(int tool);
void ClearToolCursor();

}  // namespace designers

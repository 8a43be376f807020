#include "kovra/workbench/controls/balloon_time.h"

#include <wx/string.h>

namespace controls {

int GetBalloonDisplayTime(const std::string& text) {
    constexpr int kUnit = 2500;
    // Characters, not bytes: a UTF-8 text is read as long as it looks.
    const auto length = static_cast<int>(wxString::FromUTF8(text).length());
    if (length < 16) return kUnit;
    return (length / 15) * kUnit;
}

}  // namespace controls

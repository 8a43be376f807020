/*
 * Stores the window's rectangle and maximised flag as integers in the profile and works out a
 * usable rectangle from them. Reading does not check sizes or positions, so its rectangle needs
 * the fitting step against the current displays. Where either step yields nothing, the centred
 * default takes over.
 */
#include "kovra/workbench/frame/frame_placement.h"

#include <algorithm>

#include "kovra/project/profile.h"

namespace workbench {
namespace {

constexpr const char* kSection = "Workspace";
constexpr int kSmallest = 200;

}  // namespace

void WriteFramePlacement(Profile& profile, const FramePlacement& placement) {
    profile.WriteInt(kSection, "WindowX", placement.normal.x);
    profile.WriteInt(kSection, "WindowY", placement.normal.y);
    profile.WriteInt(kSection, "WindowWidth", placement.normal.width);
    profile.WriteInt(kSection, "WindowHeight", placement.normal.height);
    profile.WriteInt(kSection, "WindowMaximized", placement.maximized ? 1 : 0);
}

std::optional<FramePlacement> ReadFramePlacement(const Profile& profile) {
    // The width alone marks a saved placement; another missing value reads as 0, and a zero height
    // is refused later by FitOnDisplays.
    if (!profile.HasValue(kSection, "WindowWidth")) return std::nullopt;
    FramePlacement placement;
    placement.normal = wxRect(profile.ReadInt(kSection, "WindowX", 0), profile.ReadInt(kSection, "WindowY", 0),
                              profile.ReadInt(kSection, "WindowWidth", 0), profile.ReadInt(kSection, "WindowHeight", 0));
    placement.maximized = profile.ReadInt(kSection, "WindowMaximized", 0) != 0;
    return placement;
}

std::optional<wxRect> FitOnDisplays(const wxRect& saved, const std::vector<wxRect>& displays) {
    if (saved.width < kSmallest || saved.height < kSmallest) return std::nullopt;
    // The display that holds most of it.
    const wxRect* home = nullptr;
    long most = 0;
    for (const wxRect& display : displays) {
        const wxRect common = saved.Intersect(display);
        const long area = common.IsEmpty() ? 0 : static_cast<long>(common.width) * common.height;
        // Strictly greater: equal shares keep the earlier display, and no overlap leaves home
        // null.
        if (area > most) {
            most = area;
            home = &display;
        }
    }
    if (!home) return std::nullopt;
    wxRect fitted = saved;
    // Size shrinks before the position is clamped, or the upper bound could fall below the lower,
    // which std::clamp does not allow.
    fitted.width = std::min(fitted.width, home->width);
    fitted.height = std::min(fitted.height, home->height);
    // GetRight is the last pixel inside, hence the 1: x 1800, width 800 on a 1920-wide display at
    // 0 gives 1120.
    fitted.x = std::clamp(fitted.x, home->x, home->GetRight() + 1 - fitted.width);
    fitted.y = std::clamp(fitted.y, home->y, home->GetBottom() + 1 - fitted.height);
    return fitted;
}

wxRect DefaultFramePlace(const wxSize& preferred, const wxRect& display) {
    const wxSize size(std::min(preferred.x, display.width), std::min(preferred.y, display.height));
    return wxRect(size).CentreIn(display);
}

}  // namespace workbench

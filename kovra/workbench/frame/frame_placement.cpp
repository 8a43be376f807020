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
    if (!profile.HasValue(kSection, "WindowWidth")) return std::nullopt;
    FramePlacement placement;
    placement.normal = wxRect(profile.ReadInt(kSection, "WindowX", 0), profile.ReadInt(kSection, "WindowY", 0),
                              profile.ReadInt(kSection, "WindowWidth", 0), profile.ReadInt(kSection, "WindowHeight", 0));
    placement.maximized = profile.ReadInt(kSection, "WindowMaximized", 0) != 0;
    if (placement.normal.width < kSmallest || placement.normal.height < kSmallest) return std::nullopt;
    return placement;
}

wxRect FitOnDisplay(const wxRect& saved, const wxRect& display) {
    wxRect fitted = saved;
    fitted.width = std::min(fitted.width, display.width);
    fitted.height = std::min(fitted.height, display.height);
    fitted.x = std::clamp(fitted.x, display.x, display.GetRight() + 1 - fitted.width);
    fitted.y = std::clamp(fitted.y, display.y, display.GetBottom() + 1 - fitted.height);
    return fitted;
}

}  // namespace workbench

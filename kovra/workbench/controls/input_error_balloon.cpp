#include "kovra/workbench/controls/input_error_balloon.h"

#include <wx/richtooltip.h>
#include <wx/window.h>

#include "kovra/workbench/controls/balloon_time.h"

namespace controls {
namespace {

std::vector<ShownBalloon>& Shown() {
    static std::vector<ShownBalloon> shown;
    return shown;
}

}  // namespace

void ShowInputError(wxWindow* owner, const wxRect& at, const std::string& text) {
    if (!owner) return;
    Shown().push_back({owner, text});
    wxRichToolTip tip("Input Error", wxString::FromUTF8(text));
    tip.SetIcon(wxICON_WARNING);
    tip.SetTimeout(GetBalloonDisplayTime(text));
    wxRect target = at;
    if (target.width <= 0) target.width = 1;
    if (target.height <= 0) target.height = 1;
    tip.ShowFor(owner, &target);
}

const std::vector<ShownBalloon>& ShownInputErrors() { return Shown(); }

void ForgetShownInputErrors() { Shown().clear(); }

}  // namespace controls

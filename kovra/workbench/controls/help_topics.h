// The text popups of a help text file: each topic begins with a line ".topic N" and runs to the
// next such line; the popup shows its text for the control the help was asked on.
#pragma once

#include <map>
#include <string>
#include <string_view>

class wxWindow;

namespace controls {

// The topics of a help text, by number, each without its surrounding blank lines.
std::map<int, std::string> ReadHelpTopics(std::string_view text);

// The topics of the help text file beside the program; none when it cannot be read.
std::map<int, std::string> LoadHelpTopics(const std::string& fileName);

// Shows a topic's text in a popup under the window; it closes at the next click or key.
void ShowHelpPopup(wxWindow& window, const std::string& text);

// The text of the help popup shown now; empty when none is up.
std::string ShownHelpPopup();

}  // namespace controls

/*
 * Splits a help text into numbered topics and shows a text in a popup, one at a time. The loader
 * reads a whole file and hands it to the parser, which works on any text. Showing and querying
 * share the tip pointer and the last text, and that text counts only while the pointer is set.
 */
#include "kovra/workbench/controls/help_topics.h"

#include <wx/tipwin.h>
#include <wx/window.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "kovra/support/path_text.h"

namespace controls {
namespace {

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The popup up now (wxTipWindow deletes itself and clears this) and its text.
wxTipWindow* shownTip = nullptr;
std::string shownText;

}  // namespace

// Text before the first topic line is dropped, because current is still -1. A number used twice
// keeps the later text.
std::map<int, std::string> ReadHelpTopics(std::string_view text) {
    std::map<int, std::string> topics;
    constexpr std::string_view kHead = ".topic ";
    int current = -1;
    std::string body;
    const auto close = [&] {
        if (current >= 0) topics[current] = Trimmed(body);
        body.clear();
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        if (line.substr(0, kHead.size()) == kHead) {
            close();
            // atoi stops at the first character that is not a digit, so ".topic 12 Colours" opens
            // topic 12.
            current = std::atoi(std::string(line.substr(kHead.size())).c_str());
        } else if (current >= 0) {
            body.append(line).push_back('\n');
        }
        pos = end + 1;
    }
    // No topic line follows the last topic, so it is stored here.
    close();
    return topics;
}

std::map<int, std::string> LoadHelpTopics(const std::string& fileName) {
    std::ifstream file(GetModuleDir() + fileName, std::ios::binary);
    if (!file) return {};
    std::stringstream text;
    text << file.rdbuf();
    return ReadHelpTopics(text.str());
}

void ShowHelpPopup(wxWindow& window, const std::string& text) {
    if (shownTip) shownTip->Close();
    shownText = text;
    // The popup owns itself: it is deleted when it closes and then clears shownTip.
    shownTip = new wxTipWindow(&window, wxString::FromUTF8(text), 320, &shownTip);
}

std::string ShownHelpPopup() { return shownTip ? shownText : std::string(); }

}  // namespace controls

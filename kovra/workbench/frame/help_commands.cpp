// Help Topics and the three pages of the Palm OS developer web site. The help file and the
// addresses go to the desktop's opener as one argument, never through a shell.
#include <filesystem>

#include <wx/utils.h>

#include "kovra/project/profile.h"
#include "kovra/project/studio_ui.h"
#include "kovra/res/string_table.h"
#include "kovra/support/log_file.h"
#include "kovra/support/path_text.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/main_frame.h"

namespace workbench {
namespace {

// The help file beside the program.
constexpr const char* kHelpFileName = "kovra-help.html";
constexpr int kFailedToLaunchHelp = 61703;
// Where the host of the web pages is kept, and its value when the profile has none.
constexpr const char* kWebSection = "Settings";
constexpr const char* kWebHostEntry = "DeveloperWebHost";
constexpr const char* kDefaultWebHost = "www.palmos.com";

bool OpenWithDesktop(const std::string& target) {
    if (target.rfind("https://", 0) == 0) return wxLaunchDefaultBrowser(wxString::FromUTF8(target));
    return wxLaunchDefaultApplication(wxString::FromUTF8(target));
}

DesktopOpener& TheOpener() {
    static DesktopOpener opener = OpenWithDesktop;
    return opener;
}

bool Open(const std::string& target) {
    if (TheOpener()(target)) return true;
    GetLog().Write("Failed to open %s", target.c_str());
    return false;
}

// The user guide beside the program, in the desktop's browser; a missing guide, or one the
// desktop cannot show, is said so.
void OpenHelp(CMainFrame& frame) {
    const std::filesystem::path guide = std::filesystem::path(GetModuleDir()) / kHelpFileName;
    std::error_code ec;
    if (std::filesystem::is_regular_file(guide, ec) && Open(guide.string())) return;
    frame.Prompts().Show(res::LoadString(kFailedToLaunchHelp), studio::MessageKind::Error);
}

// Only a plain host name is taken from the profile: a value with a scheme, a path or a port
// could send the address elsewhere than to a page of the site.
std::string WebHost() {
    const std::string host = GetProfile().ReadString(kWebSection, kWebHostEntry, kDefaultWebHost);
    const bool plain = !host.empty() && host.find_first_not_of("abcdefghijklmnopqrstuvwxyz"
                                                               "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-") ==
                                            std::string::npos;
    return plain ? host : kDefaultWebHost;
}

}  // namespace

void SetDesktopOpener(DesktopOpener opener) { TheOpener() = opener ? std::move(opener) : OpenWithDesktop; }

std::string WebPageAddress(int command) {
    const char* path = nullptr;
    switch (command) {
    case cmd::kCreatorIdWebPage: path = "/iws/creator/creatorRegistration.jsp"; break;
    case cmd::kEmulatorWebPage: path = "/dev/tools/emulator/"; break;
    case cmd::kSimulatorWebPage: path = "/dev/dl/dl_tools/dl_simulator/"; break;
    default: return {};
    }
    return "https://" + WebHost() + path;
}

void AddHelpCommands(CMainFrame& frame) {
    frame.AddCommand(cmd::kHelpTopics, [&frame] { OpenHelp(frame); });
    for (int id : {cmd::kEmulatorWebPage, cmd::kSimulatorWebPage, cmd::kCreatorIdWebPage})
        frame.AddCommand(id, [id] { Open(WebPageAddress(id)); });
}

}  // namespace workbench

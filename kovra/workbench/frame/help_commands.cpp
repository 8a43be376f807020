// Help Topics and the three pages of the Palm OS developer web site. The help file and the
// addresses go to the desktop's opener as one argument, never through a shell.
#include <filesystem>

#include <wx/utils.h>

#include "kovra/project/profile.h"
#include "kovra/support/log_file.h"
#include "kovra/support/path_text.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/main_frame.h"

namespace workbench {
namespace {

// The help file beside the program.
constexpr const char* kHelpFileName = "kovra-help.html";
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

void Open(const std::string& target) {
    if (!TheOpener()(target)) GetLog().Write("Failed to open %s", target.c_str());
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
    frame.AddCommand(cmd::kHelpTopics, [] { Open((std::filesystem::path(GetModuleDir()) / kHelpFileName).string()); });
    for (int id : {cmd::kEmulatorWebPage, cmd::kSimulatorWebPage, cmd::kCreatorIdWebPage})
        frame.AddCommand(id, [id] { Open(WebPageAddress(id)); });
}

}  // namespace workbench

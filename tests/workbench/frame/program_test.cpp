#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "kovra/project/dev_studio.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WaitUntil(const std::function<bool()>& ready, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// A new project from the shipped wizard in folder; its project file.
std::string MakeProject(const fs::path& folder, const std::string& name) {
    CDevStudio studio(KOVRA_STAGE_DIR);
    studio.GetWizard().DiscoverWizards();
    studio.GetWizard().SelectWizard(0);
    studio.ProjectNew(name, folder.string());
    return studio.GetProjectPath();
}

// The program's environment with its folders under home.
std::vector<std::string> EnvironmentIn(const fs::path& home) {
    std::vector<std::string> env = {"XDG_CONFIG_HOME=" + (home / "config").string(),
                                    "XDG_STATE_HOME=" + (home / "state").string(),
                                    "XDG_RUNTIME_DIR=" + (home / "run").string()};
    fs::create_directories(home / "run");
    fs::permissions(home / "run", fs::perms::owner_all);
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("XDG_", 0) != 0) env.emplace_back(*e);
    return env;
}

pid_t SpawnProgram(std::vector<std::string> env, std::string argument) {
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string program = std::string(KOVRA_STAGE_DIR) + "/kovra";
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), argument.data(), nullptr};
    pid_t pid = 0;
    EXPECT_EQ(::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()), 0);
    return pid;
}

// Ends the program with the signal, and for good when it does not end in time.
void EndProgram(pid_t pid, int signal) {
    ::kill(pid, signal);
    int status = -1;
    if (!WaitUntil([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, 20s)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
}

TEST(KovraProgram, ASignalEndsTheProgramAlongItsShutdownPath) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const fs::path home = fs::temp_directory_path() / ("kovra-program-" + std::to_string(::getpid()) + "-" +
                                                           std::to_string(signal));
        fs::remove_all(home);
        fs::create_directories(home / "projects");
        const std::string project = MakeProject(home / "projects", "Sample");
        ASSERT_FALSE(project.empty());
        const pid_t pid = SpawnProgram(EnvironmentIn(home), project);
        ASSERT_GT(pid, 0);

        // Started: the opened project is on the recent list.
        const fs::path profile = home / "config/kovra/profile.ini";
        const bool started = WaitUntil([&] { return ReadText(profile).find("project1=" + project) != std::string::npos; }, 30s);
        ::kill(pid, signal);
        int status = -1;
        const bool ended = WaitUntil([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, 20s);
        if (!ended) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        }
        ASSERT_TRUE(started);
        ASSERT_TRUE(ended);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        // The shutdown path saved the layout.
        EXPECT_NE(ReadText(profile).find("LayoutVersion=2"), std::string::npos);
        fs::remove_all(home);
    }
}

// A second "kovra some.qc" hands its file to the running program and ends at once with success;
// it does not open a window of its own.
TEST(KovraProgram, ASecondInstanceHandsItsFileOverAndEndsWithSuccess) {
    const fs::path home = fs::temp_directory_path() / ("kovra-second-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home / "projects");
    const std::string project = MakeProject(home / "projects", "Sample");
    ASSERT_FALSE(project.empty());
    const std::string source = (fs::path(project).parent_path() / "Sample.qc").string();
    ASSERT_TRUE(fs::exists(source));
    const auto env = EnvironmentIn(home);

    const pid_t running = SpawnProgram(env, project);
    const fs::path socket = home / "run/kovra/instance.sock";
    const bool listening = WaitUntil([&] { return fs::exists(socket); }, 30s);
    int status = -1;
    bool ended = false;
    if (listening) {
        const pid_t handing = SpawnProgram(env, source);
        ended = WaitUntil([&] { return ::waitpid(handing, &status, WNOHANG) == handing; }, 20s);
        if (!ended) EndProgram(handing, SIGKILL);
    }
    EndProgram(running, SIGTERM);
    ASSERT_TRUE(listening);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    fs::remove_all(home);
}

// A project named on the command line is opened by the new instance itself, in a window of its
// own, while another instance runs: only other files are offered to the running one.
TEST(KovraProgram, AProjectOnTheCommandLineIsOpenedByTheNewInstance) {
    const fs::path home = fs::temp_directory_path() / ("kovra-project-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home / "projects");
    const std::string first = MakeProject(home / "projects", "First");
    const std::string second = MakeProject(home / "projects", "Second");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    const auto env = EnvironmentIn(home);
    const pid_t running = SpawnProgram(env, first);
    const bool listening = WaitUntil([&] { return fs::exists(home / "run/kovra/instance.sock"); }, 30s);
    pid_t starting = 0;
    bool ownWindow = false;
    if (listening) {
        starting = SpawnProgram(env, second);
        // The new instance's own window (by its process id) shows the second project.
        const std::string search = "xdotool search --all --pid " + std::to_string(starting) + " --name 'Second.qen' >/dev/null 2>&1";
        ownWindow = WaitUntil([&] { return std::system(search.c_str()) == 0; }, 30s);
        EndProgram(starting, SIGTERM);
    }
    EndProgram(running, SIGTERM);
    ASSERT_TRUE(listening);
    EXPECT_TRUE(ownWindow);
    fs::remove_all(home);
}

// What a command prints; empty when it fails.
std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 256> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe)) text += buffer.data();
        if (::pclose(pipe) != 0) text.clear();
    }
    return text;
}

// The program's shown window with the project's name in its title; empty when there is none
// (or when a window went while the search looked).
std::string ShownWindow(pid_t pid, const std::string& projectName) {
    const std::string found =
        Output("xdotool search --all --onlyvisible --pid " + std::to_string(pid) + " --name '" + projectName + "' 2>/dev/null");
    return found.substr(0, found.find('\n'));
}

// The window's place and size as the X server has them ("X=..\nY=..\nWIDTH=..\nHEIGHT=..").
std::string Geometry(const std::string& window) {
    std::string geometry = Output("xdotool getwindowgeometry --shell " + window + " 2>/dev/null");
    geometry.erase(0, geometry.find("X="));
    return geometry.substr(0, geometry.find("SCREEN="));
}

// The window's geometry once it has held for several looks in a row and is not except.
std::string SettledGeometry(const std::string& window, const std::string& except = "") {
    std::string seen;
    int same = 0;
    WaitUntil([&] {
        const std::string now = Geometry(window);
        same = !now.empty() && now == seen && now != except ? same + 1 : 0;
        seen = now;
        return same >= 5;
    }, 10s);
    return same >= 5 ? seen : std::string();
}

// Moved and sized through the window manager, the window shows at that place again after a
// restart: the toolkit shows a new window only once it knows the window manager's frame, and
// the window manager had placed it by then.
TEST(KovraProgram, TheWindowComesBackWhereItWasLeft) {
    const fs::path home = fs::temp_directory_path() / ("kovra-place-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home / "projects");
    const std::string project = MakeProject(home / "projects", "Sample");
    ASSERT_FALSE(project.empty());
    const auto env = EnvironmentIn(home);

    pid_t pid = SpawnProgram(env, project);
    // Up: the opened project is on the recent list, and the window has its place.
    const fs::path profile = home / "config/kovra/profile.ini";
    WaitUntil([&] { return ReadText(profile).find("project1=" + project) != std::string::npos; }, 30s);
    std::string window;
    WaitUntil([&] { return !(window = ShownWindow(pid, "Sample.qen")).empty(); }, 30s);
    const std::string first = window.empty() ? "" : SettledGeometry(window);
    std::string left;
    // A request that reaches the window manager while it is still placing the window can be
    // lost: it is made again.
    for (int attempt = 0; attempt < 3 && !first.empty() && left.find("WIDTH=900\nHEIGHT=640") == std::string::npos; ++attempt) {
        std::system(("xdotool windowsize " + window + " 900 640 windowmove " + window + " 150 120").c_str());
        left = SettledGeometry(window, first);
    }
    EndProgram(pid, SIGTERM);
    ASSERT_FALSE(first.empty());
    ASSERT_NE(left.find("WIDTH=900\nHEIGHT=640"), std::string::npos) << left << "first at\n" << first;

    pid = SpawnProgram(env, project);
    std::string again;
    EXPECT_TRUE(WaitUntil([&] { return (again = Geometry(ShownWindow(pid, "Sample.qen"))) == left; }, 30s))
        << "left at\n" << left << "shown at\n" << again;
    EndProgram(pid, SIGTERM);
    fs::remove_all(home);
}

}  // namespace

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
#include <functional>
#include <sstream>
#include <thread>
#include <vector>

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
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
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

// The window's geometry once it has held for several looks in a row over a while, and is not
// except. On a loaded machine the window manager and the program each answer a change late: a
// window coming back from maximised shows the window manager's small size for most of a second
// before the program gives it its own, so a few quick looks alone would take that passing size.
std::string SettledGeometry(const std::string& window, const std::string& except = "") {
    std::string seen;
    int same = 0;
    auto since = std::chrono::steady_clock::now();
    const auto held = [&] { return same >= 5 && std::chrono::steady_clock::now() - since >= 1500ms; };
    WaitUntil([&] {
        const std::string now = Geometry(window);
        if (!now.empty() && now == seen && now != except) {
            ++same;
        } else {
            same = 0;
            since = std::chrono::steady_clock::now();
        }
        seen = now;
        return held();
    }, 15s);
    return held() ? seen : std::string();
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

namespace {

struct SavedPlace {
    int x, y, width, height, maximized;
};

void WritePlace(const fs::path& profile, const SavedPlace& place) {
    fs::create_directories(profile.parent_path());
    std::ofstream(profile) << "[Workspace]\nWindowX=" << place.x << "\nWindowY=" << place.y << "\nWindowWidth="
                           << place.width << "\nWindowHeight=" << place.height
                           << "\nWindowMaximized=" << place.maximized << "\n";
}

// The profile's saved window place.
SavedPlace ReadPlace(const fs::path& profile) {
    SavedPlace place{-1, -1, -1, -1, -1};
    std::ifstream in(profile);
    bool workspace = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == '[') workspace = line == "[Workspace]";
        const auto equals = line.find('=');
        if (!workspace || equals == std::string::npos) continue;
        const std::string key = line.substr(0, equals);
        const int value = std::atoi(line.c_str() + equals + 1);
        if (key == "WindowX") place.x = value;
        if (key == "WindowY") place.y = value;
        if (key == "WindowWidth") place.width = value;
        if (key == "WindowHeight") place.height = value;
        if (key == "WindowMaximized") place.maximized = value;
    }
    return place;
}

// The window covers the screen but for the window manager's title bar.
bool Maximised(const std::string& geometry) {
    const std::string screen = Output("xdotool getdisplaygeometry 2>/dev/null");
    const int width = std::atoi(screen.c_str());
    const auto at = geometry.find("WIDTH=");
    return width > 0 && at != std::string::npos && std::atoi(geometry.c_str() + at + 6) == width;
}

// Starts the program, waits for its window to settle, runs act on it, and ends it along its
// shutdown path (which saves the profile). The settled geometry after act.
std::string RunOnce(const std::vector<std::string>& env, const std::string& project, const std::function<void(const std::string&)>& act) {
    const pid_t pid = SpawnProgram(env, project);
    std::string window;
    WaitUntil([&] { return !(window = ShownWindow(pid, "Sample.qen")).empty(); }, 30s);
    std::string geometry = window.empty() ? "" : SettledGeometry(window);
    if (!geometry.empty() && act) {
        // The act changes the window. Under load the window manager can miss it (two clicks too
        // far apart to make a double click): it is made again.
        const std::string before = geometry;
        geometry.clear();
        for (int attempt = 0; attempt < 3 && geometry.empty(); ++attempt) {
            act(before);
            geometry = SettledGeometry(window, before);
        }
    }
    EndProgram(pid, SIGTERM);
    return geometry;
}

// A double click on the title bar of the maximised window brings it back from maximised.
void DoubleClickTopTitleBar(const std::string&) {
    std::system("xdotool mousemove 300 8 click --repeat 2 --delay 80 1");
}

// Starts the program maximised, brings it back from maximised and ends it at once, before the
// window has settled. The profile's saved place afterwards.
SavedPlace EndRightAfterUnmaximising(const std::vector<std::string>& env, const std::string& project,
                                     const fs::path& profile) {
    const pid_t pid = SpawnProgram(env, project);
    std::string window;
    WaitUntil([&] { return !(window = ShownWindow(pid, "Sample.qen")).empty(); }, 30s);
    if (!window.empty()) {
        const std::string maximised = SettledGeometry(window);
        DoubleClickTopTitleBar(maximised);
        // Ended as soon as the window manager has begun to bring it back.
        WaitUntil([&] { return !Maximised(Geometry(window)); }, 10s);
    }
    EndProgram(pid, SIGTERM);
    return ReadPlace(profile);
}

}  // namespace

// A window maximised when the program ended comes back maximised however often the program
// starts again, and brought back from maximised it takes the size and place it had before.
TEST(KovraProgram, AMaximisedWindowStaysMaximisedAndComesBackToItsNormalPlace) {
    const fs::path home = fs::temp_directory_path() / ("kovra-maximised-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home / "projects");
    const std::string project = MakeProject(home / "projects", "Sample");
    ASSERT_FALSE(project.empty());
    const auto env = EnvironmentIn(home);
    const fs::path profile = home / "config/kovra/profile.ini";
    WritePlace(profile, {150, 120, 900, 640, 1});

    for (int run = 0; run < 2; ++run) {
        const std::string shown = RunOnce(env, project, nullptr);
        EXPECT_TRUE(Maximised(shown)) << "run " << run << "\n" << shown;
        const SavedPlace saved = ReadPlace(profile);
        EXPECT_EQ(saved.maximized, 1) << "run " << run;
        EXPECT_EQ(std::vector<int>({saved.x, saved.y, saved.width, saved.height}), std::vector<int>({150, 120, 900, 640}))
            << "run " << run;
    }
    const std::string restored = RunOnce(env, project, DoubleClickTopTitleBar);
    SavedPlace saved = ReadPlace(profile);
    EXPECT_EQ(saved.maximized, 0);
    EXPECT_EQ(std::vector<int>({saved.x, saved.y, saved.width, saved.height}), std::vector<int>({150, 120, 900, 640}));
    // The window shown at that place from the start looks the same on the screen.
    const std::string normal = RunOnce(env, project, nullptr);
    EXPECT_FALSE(restored.empty());
    EXPECT_EQ(restored, normal);

    // Ended while the window is still settling back from maximised, the program keeps the normal
    // place, not one the window manager passes through on the way.
    WritePlace(profile, {150, 120, 900, 640, 1});
    saved = EndRightAfterUnmaximising(env, project, profile);
    EXPECT_EQ(saved.maximized, 0);
    EXPECT_EQ(std::vector<int>({saved.x, saved.y, saved.width, saved.height}), std::vector<int>({150, 120, 900, 640}));

    // A saved rectangle too small to work in, or on no screen, gives way to the default one; the
    // window still comes back maximised.
    for (const SavedPlace unusable : {SavedPlace{1, 20, 4, 26, 1}, SavedPlace{5000, 4000, 900, 640, 1}}) {
        WritePlace(profile, unusable);
        const std::string shown = RunOnce(env, project, DoubleClickTopTitleBar);
        saved = ReadPlace(profile);
        EXPECT_EQ(saved.maximized, 0) << unusable.x;
        EXPECT_EQ(std::vector<int>({saved.width, saved.height}), std::vector<int>({1200, 800})) << unusable.x << "\n" << shown;
    }
    fs::remove_all(home);
}

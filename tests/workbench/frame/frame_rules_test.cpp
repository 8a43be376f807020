#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <wx/log.h>
#include <wx/string.h>

#include "kovra/project/profile.h"
#include "kovra/support/cp1252.h"
#include "kovra/workbench/app/splash_gate.h"
#include "kovra/workbench/app/splash_picture.h"
#include "kovra/workbench/app/start_request.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/frame_placement.h"
#include "kovra/workbench/frame/page_order.h"
#include "kovra/workbench/frame/recent_projects.h"
#include "kovra/workbench/frame/toolbar_layout.h"

namespace {

using namespace workbench;

TEST(ToolbarLayout, TheChosenOrderRoundTripsAndAnythingIncompleteFallsBackToEveryButton) {
    const ToolbarLayout chosen = ToolbarLayout::Parse("2,~0,1,~3", 4);
    EXPECT_EQ(chosen.Order(), (std::vector<int>{2, ~0, 1, ~3}));
    EXPECT_EQ(chosen.Shown(), (std::vector<int>{2, 1}));
    EXPECT_EQ(chosen.Format(), "2,~0,1,~3");
    EXPECT_EQ(ToolbarLayout::Parse(chosen.Format(), 4).Order(), chosen.Order());
    const std::vector<int> everyButton{0, 1, 2, 3};
    // Missing, doubled, out of range or unreadable entries, or a list of another toolbar.
    for (const char* text : {"", "0,1,2", "0,1,2,2", "0,1,2,4", "0,1,x,3", "0,1,2,3,4", "0,-1,2,3", "0,1,2,3 "})
        EXPECT_EQ(ToolbarLayout::Parse(text, 4).Shown(), everyButton) << text;
    EXPECT_EQ(ToolbarLayout::FromOrder({0, 0, 1, 2}, 4).Shown(), everyButton);
    EXPECT_EQ(ToolbarLayout::FromOrder({3, ~2, 1, 0}, 4).Shown(), (std::vector<int>{3, 1, 0}));
}

// Without a saved place the window takes its default size in the middle of the work area, no
// larger than the work area (a small screen, a panel along an edge).
TEST(FramePlacement, TheDefaultPlaceFitsTheWorkArea) {
    const wxSize preferred(1200, 800);
    const struct {
        wxRect display;
        wxRect expected;
    } cases[] = {
        {{0, 0, 1920, 1080}, {360, 140, 1200, 800}},
        {{0, 0, 1024, 600}, {0, 0, 1024, 600}},
        {{0, 32, 1280, 768}, {40, 32, 1200, 768}},
        {{1920, 0, 1366, 720}, {1920 + 83, 0, 1200, 720}},
    };
    for (const auto& c : cases) EXPECT_EQ(workbench::DefaultFramePlace(preferred, c.display), c.expected) << c.display.x << "," << c.display.y;
}

TEST(RecentProjects, MostRecentFirstWithoutDuplicatesAtMostEightKeptInTheProfile) {
    const auto folder = std::filesystem::temp_directory_path() / ("kovra-recent-" + std::to_string(::getpid()));
    {
        Profile profile(folder / "profile.ini");
        RecentProjectList list;
        for (int i = 0; i < 10; ++i) list.Add("/p/" + std::to_string(i) + ".qen");
        list.Add("/p/5.qen");
        ASSERT_EQ(list.Paths().size(), 8u);
        EXPECT_EQ(list.At(0), "/p/5.qen");
        EXPECT_EQ(list.At(1), "/p/9.qen");
        list.Remove("/p/9.qen");
        list.Save(profile);
        RecentProjectList again;
        again.Load(profile);
        EXPECT_EQ(again.Paths(), list.Paths());
        EXPECT_EQ(profile.ReadString("Recent Projects", "project1", ""), "/p/5.qen");
        EXPECT_EQ(again.At(20), "");
    }
    std::filesystem::remove_all(folder);
    EXPECT_EQ(RecentProjectList::MenuText(0, "/a/b.qen"), "&1 /a/b.qen");
    const std::string shortened = RecentProjectList::MenuText(1, "/home/someone/projects/deep/folder/R&D.qen");
    EXPECT_EQ(shortened.substr(0, 3), "&2 ");
    EXPECT_NE(shortened.find("..."), std::string::npos);
    EXPECT_NE(shortened.find("R&&D.qen"), std::string::npos);
    // Paths of characters of two, three and four bytes are cut on whole characters, at 30.
    for (const std::string piece : {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"}) {
        std::string path = "/";
        for (int i = 0; i < 40; ++i) path += piece;
        path += ".qen";
        const std::string text = RecentProjectList::MenuText(0, path);
        EXPECT_TRUE(IsValidUtf8(text)) << path;
        EXPECT_EQ(wxString::FromUTF8(text).length(), 3u + 30u) << path;
        EXPECT_NE(text.find("..."), std::string::npos);
    }
}

TEST(PageOrder, CtrlTabWalksTheMostRecentOrder) {
    PageOrder order;
    int a = 0, b = 0, c = 0;  // only their addresses are keys
    order.Activate(&c);
    order.Activate(&b);
    order.Activate(&a);  // A, B, C
    EXPECT_EQ(order.Following(&a), &b);
    EXPECT_EQ(order.Following(&c), &a);
    EXPECT_EQ(order.Preceding(&a), &c);
    order.Activate(&c);  // Ctrl released on C: C, A, B
    EXPECT_EQ(order.Pages(), (std::vector<PageOrder::Key>{&c, &a, &b}));
    order.Remove(&c);
    EXPECT_EQ(order.Following(&c), nullptr);
    EXPECT_EQ(order.Following(&b), &a);
    PageOrder one;
    one.Activate(&a);
    EXPECT_EQ(one.Following(&a), &a);  // one editor: the same one again
}

TEST(StartRequest, ProjectsFilesAndTheVerificationToken) {
    const auto file = std::filesystem::temp_directory_path() / ("kovra-start-" + std::to_string(::getpid()) + ".qc");
    { std::ofstream(file) << "x"; }
    EXPECT_EQ(ParseCommandLine({"proj/A.QEN"}, "/home/me").projectPath, "/home/me/proj/A.QEN");
    EXPECT_EQ(ParseCommandLine({"/abs/b.qen"}, "/home/me").projectPath, "/abs/b.qen");
    EXPECT_EQ(ParseCommandLine({file.string()}, "/").filePath, file.string());
    EXPECT_FALSE(ParseCommandLine({file.string(), "bvt"}, "/").runTests);
    EXPECT_TRUE(ParseCommandLine({"-x", "BvT"}, "/").runTests);
    EXPECT_FALSE(ParseCommandLine({}, "/").runTests);
    std::filesystem::remove(file);
}

TEST(IdleRefreshClock, AtMostOnceEveryThirtySeconds) {
    IdleRefreshClock clock;
    EXPECT_TRUE(clock.Due(5000));
    clock.Mark(5000);
    EXPECT_FALSE(clock.Due(15000));
    EXPECT_FALSE(clock.Due(35000));
    EXPECT_TRUE(clock.Due(35001));
    EXPECT_TRUE(clock.Due(100));  // the clock went backwards
}

TEST(SplashGate, ClosesWhenBothTheTimerAndTheFrameAreDoneAndShowsOnce) {
    SplashGate gate;
    EXPECT_FALSE(gate.TakeShow());  // not enabled yet
    gate.Enable(true);
    EXPECT_TRUE(gate.TakeShow());
    EXPECT_FALSE(gate.TakeShow());
    EXPECT_FALSE(gate.FrameReady());  // the frame was quick: wait for the timer
    EXPECT_TRUE(gate.TimerFired());
    SplashGate slow;
    slow.Enable(true);
    EXPECT_FALSE(slow.TimerFired());
    EXPECT_TRUE(slow.FrameReady());
}

// The splash shows a picture made from what is built into the program: it comes out whole, at
// the window's size, with the gradient at its edges and the program's name drawn in white; a
// cover that cannot be read makes no picture.
TEST(SplashPicture, IsTheGradientWithTheLettersInWhiteAtTheSplashSize) {
    const wxImage picture = SplashPicture();
    ASSERT_TRUE(picture.IsOk());
    ASSERT_EQ(picture.GetSize(), wxSize(420, 220));
    auto near = [&](int x, int y, int r, int g, int b) {
        return std::abs(picture.GetRed(x, y) - r) <= 3 && std::abs(picture.GetGreen(x, y) - g) <= 3 &&
               std::abs(picture.GetBlue(x, y) - b) <= 3;
    };
    EXPECT_TRUE(near(0, 0, 32, 64, 112));
    EXPECT_TRUE(near(419, 219, 12, 20, 40));
    int white = 0;
    for (int y = 50; y < 110; ++y)
        for (int x = 30; x < 220; ++x) white += near(x, y, 255, 255, 255);
    EXPECT_GT(white, 500);
    const wxLogNull quiet;  // the cut file's error
    EXPECT_FALSE(SplashPicture({SplashTextCover().png.first(40), wxPoint(34, 60)}).IsOk());
}

}  // namespace

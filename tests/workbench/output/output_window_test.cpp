/*
 * Tests the output bar in a real frame, from text written on any thread to what the panes show.
 * Text for the Build pane comes through std::cout and text for the Find pane through
 * AppendFindLines or a search. It reaches the panes through the event loop, so the tests poll with
 * WaitFor or call Pump before they look. Other tests cover jumps from error lines, copying, odd
 * bytes, sizes and the return of the streams.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <iostream>
#include <thread>
#include <vector>

#include <wx/frame.h>
#include <wx/image.h>

#include "kovra/workbench/find/find_in_files_worker.h"
#include "kovra/workbench/frame/window_messages.h"
#include "kovra/workbench/output/find_pane_results.h"
#include "kovra/workbench/output/output_bar.h"
#include "kovra/workbench/output/output_pane.h"
#include "kovra/workbench/output/output_sink.h"
#include "tests/gui_support/gui_test.h"

namespace {

using workbench::COutputBar;

// Gives each test a shown frame with a COutputBar in it and makes that frame the target of the
// workbench's messages.
class OutputWindow : public ::testing::Test {
protected:
    OutputWindow() {
        frame = new wxFrame(nullptr, wxID_ANY, "output");
        bar = new COutputBar(frame);
        frame->Show();
        workbench::SetMessageTarget(frame);
    }
    ~OutputWindow() override {
        // The target is cleared before the frame goes, so no message is sent to a dying window.
        // Destroy only schedules the deletion of a top-level window; Pump gives the event loop the
        // chance to carry it out.
        workbench::SetMessageTarget(nullptr);
        frame->Destroy();
        guitest::Pump();
    }
    std::string BuildText() const { return bar->BuildPane()->GetText().utf8_string(); }

    wxFrame* frame;
    COutputBar* bar;
};

TEST_F(OutputWindow, StandardOutputOfAnyThreadShowsInTheBuildPaneAndClearingEmptiesIt) {
    EXPECT_EQ(bar->GetBarKind(), 9);
    std::cout << "Project Sample" << std::endl;
    // Joined at once, so that its line is certain to follow "Project Sample" and the whole text
    // can be compared.
    std::thread([] { std::cout << "from the emulator thread" << std::endl; }).join();
    ASSERT_TRUE(guitest::WaitFor([&] { return BuildText() == "Project Sample\nfrom the emulator thread\n"; }))
        << BuildText();
    workbench::ClearBuildOutput();
    std::cout << "Compiling..." << std::endl;
    ASSERT_TRUE(guitest::WaitFor([&] { return BuildText() == "Compiling...\n"; })) << BuildText();
    workbench::AppendFindLines("/tmp/a.qc(2): found");
    ASSERT_TRUE(guitest::WaitFor([&] { return bar->FindPane()->GetText() == "/tmp/a.qc(2): found\n"; }));
}

TEST_F(OutputWindow, CopyIsEnabledOnlyWithASelection) {
    std::cout << "some text" << std::endl;
    ASSERT_TRUE(guitest::WaitFor([&] { return !BuildText().empty(); }));
    EXPECT_FALSE(bar->CanCopy());
    bar->BuildPane()->SetSelection(0, 4);
    EXPECT_TRUE(bar->CanCopy());
    // The Build pane's selection is still there, but CanCopy asks about the tab on show, and the
    // Find pane has nothing selected.
    bar->ShowTab(COutputBar::kFindTab);
    EXPECT_FALSE(bar->CanCopy());
}

TEST_F(OutputWindow, ADoubleClickedErrorLinePostsTheJumpWithItsOwnPath) {
    std::string path;
    // Zero stands for no jump yet; the wait below ends when the handler stores a real line number.
    int line = 0;
    frame->Bind(workbench::EVT_KOVRA_GOTOSYMBOL, [&](workbench::FrameMessageEvent& event) {
        path = event.path;
        line = event.line;
    });
    // Only a line naming an existing file jumps; its folder may hold brackets.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kovra-jump (" + std::to_string(::getpid()) + ")");
    // The process id in the folder's name keeps test runs at the same time apart.
    std::filesystem::create_directories(folder);
    const std::string source = (folder / "mainForm.qc").string();
    { std::ofstream(source) << "x\n"; }
    std::cout << "Build failed\n" << source << "(7 ): unknown name" << std::endl;
    ASSERT_TRUE(guitest::WaitFor([&] { return BuildText().find("unknown") != std::string::npos; }));
    EXPECT_FALSE(bar->BuildPane()->JumpFromLine(0));
    EXPECT_TRUE(bar->BuildPane()->JumpFromLine(1));
    // The jump arrives as an event, so the handler has run only after the event loop has turned.
    ASSERT_TRUE(guitest::WaitFor([&] { return line != 0; }));
    EXPECT_EQ(path, source);
    EXPECT_EQ(line, 7);
    std::filesystem::remove_all(folder);
}

TEST_F(OutputWindow, LinesWithNulBytesOrNamesInAnotherEncodingAreShownAndNoLineIsLost) {
    std::string batch = "/tmp/a.qc(1): plain\n";
    // The NUL is added as a char, because a string literal converted to std::string would end at
    // it.
    batch += std::string("/tmp/b.qc(2): with a ") + '\0' + " byte\n";
    batch += "/tmp/caf\xE9.qc(3): a Latin-1 name\n";
    batch += "/tmp/d.qc(4): after them\n";
    workbench::AppendFindLines(batch);
    workbench::OutputPane* pane = bar->FindPane();
    // Four lines, each with its line end, make five in the control, the last one empty.
    ASSERT_TRUE(guitest::WaitFor([&] { return pane->GetLineCount() >= 5; })) << pane->GetText();
    EXPECT_EQ(pane->GetLineText(0), "/tmp/a.qc(1): plain");
    // The NUL byte is shown as U+2400, the visible symbol for null, whose UTF-8 form is E2 90 80.
    EXPECT_EQ(pane->GetLineText(1).utf8_string(), "/tmp/b.qc(2): with a \xE2\x90\x80 byte");
    // A lone E9 followed by a dot is not valid UTF-8, so the line is read as Latin-1 and its é
    // comes back as C3 A9.
    EXPECT_EQ(pane->GetLineText(2).utf8_string(), "/tmp/caf\xC3\xA9.qc(3): a Latin-1 name");
    EXPECT_EQ(pane->GetLineText(3), "/tmp/d.qc(4): after them");
}

// Pixels of text on the pane's light background, as the X server shows the pane.
int TextPixelsShown(wxWindow* pane, const std::string& png) {
    // Gives -1 when the picture cannot be taken or read back, which no count of pixels can be.
    if (!guitest::CaptureScreen(pane->GetScreenRect(), png)) return -1;
    wxImage image(png);
    if (!image.IsOk()) return -1;
    // A pixel counts as dark when its three channels add up to less than 240: black gives 0 and
    // counts, white gives 765 and does not.
    int dark = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 80) ++dark;
    return dark;
}

TEST_F(OutputWindow, ANewSearchEmptiesTheFindPaneOnTheScreenAsItStarts) {
    wxInitAllImageHandlers();
    frame->SetSize(700, 400);
    bar->ShowTab(COutputBar::kFindTab);
    workbench::OutputPane* pane = bar->FindPane();
    std::vector<std::string> previous(40, "/tmp/old.qc(1): a line of the previous search");
    workbench::FindPaneResults().AppendLines(previous);
    // Waits for the pane's size as well as its text, because a picture taken before the layout is
    // done would show too little of it.
    ASSERT_TRUE(guitest::WaitFor([&] {
        return pane->GetLineCount() > 40 && pane->IsShownOnScreen() && pane->GetSize().x > 400 && pane->GetSize().y > 100;
    }));
    const std::string png = testing::TempDir() + "find-pane.png";
    ASSERT_TRUE(guitest::CaptureWindow(pane, png));
    // Proves that the measurement sees text at all; without it, the low count after the search
    // starts would mean nothing.
    ASSERT_GT(TextPixelsShown(pane, png), 1000) << "the previous lines are on the screen";

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kovra-find-clear-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    workbench::FindInFilesWorker worker;
    workbench::FindRequest request;
    request.text = "nothing";
    request.types = "*.qc";
    request.folder = folder.string();
    // The folder is empty, so the search can add no found lines that would hide whether the pane
    // was cleared.
    ASSERT_TRUE(worker.Start(request, workbench::FindPaneResults()));
    // As the search starts, before the event loop runs again: the pane holds nothing, on the screen too.
    EXPECT_EQ(pane->GetText().utf8_string(), "");
    EXPECT_LT(TextPixelsShown(pane, png), 40) << "at most the caret";
    // The worker is shut down before the folder it searches is removed.
    worker.Shutdown();
    guitest::Pump();
    std::filesystem::remove_all(folder);
}

// The panes the window shows on screen below the bar, other than the Build pane.
std::vector<workbench::OutputPane*> OtherPanesShown(wxWindow* window, const workbench::OutputPane* build) {
    // Walks the window tree depth first, parent before children. The cast gives null for windows
    // of other types, which are then only searched for panes inside them.
    std::vector<workbench::OutputPane*> found;
    auto* pane = dynamic_cast<workbench::OutputPane*>(window);
    if (pane && pane != build && pane->IsShownOnScreen()) found.push_back(pane);
    for (wxWindow* child : window->GetChildren())
        for (workbench::OutputPane* inner : OtherPanesShown(child, build)) found.push_back(inner);
    return found;
}

TEST_F(OutputWindow, LinesFoundBeforeTheFindTabIsFirstShownAppearWhenItIs) {
    // The pane is made when its tab first shows; what was found before waits for it.
    workbench::AppendFindLines("/tmp/a.qc(1): found early");
    guitest::Pump();
    EXPECT_TRUE(OtherPanesShown(bar, bar->BuildPane()).empty());
    bar->ShowTab(COutputBar::kFindTab);
    // The size is tested before front() is called, since the list is empty until the pane is
    // shown.
    ASSERT_TRUE(guitest::WaitFor([&] {
        const auto shown = OtherPanesShown(bar, bar->BuildPane());
        return shown.size() == 1 && shown.front()->GetText() == "/tmp/a.qc(1): found early\n";
    }));
    // FindPane is first asked here, after the pane has been found among the bar's children, so the
    // earlier checks do not depend on that call.
    EXPECT_EQ(OtherPanesShown(bar, bar->BuildPane()).front(), bar->FindPane());
    // It fills its tab, as the Build pane does.
    workbench::OutputPane* pane = bar->FindPane();
    EXPECT_TRUE(guitest::WaitFor([&] { return pane->GetSize() == bar->BuildPane()->GetSize(); }))
        << pane->GetSize().x << "x" << pane->GetSize().y;
}

TEST_F(OutputWindow, ThePaneIsReadOnlyAndUsesAMonospacedFace) {
    std::cout << "text" << std::endl;
    ASSERT_TRUE(guitest::WaitFor([&] { return !BuildText().empty(); }));
    EXPECT_FALSE(bar->BuildPane()->IsEditable());
    const wxFont font = bar->BuildPane()->StyleGetFont(wxSTC_STYLE_DEFAULT);
    EXPECT_EQ(font.GetPointSize(), 10);
    EXPECT_TRUE(font.IsFixedWidth()) << font.GetFaceName();
}

TEST_F(OutputWindow, ThePanesAskTheRoomOfATextControlMadeAtItsDefaultSize) {
    // The layout of the Output group is measured from its panes' best and least sizes.
    // (in a frame of its own: the fixture's frame gives its room to its one child, the bar)
    auto* other = new wxFrame(nullptr, wxID_ANY, "plain");
    auto* plain = new wxStyledTextCtrl(other, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    bar->MakeShownWindows();
    for (wxStyledTextCtrl* pane : {static_cast<wxStyledTextCtrl*>(bar->BuildPane()), static_cast<wxStyledTextCtrl*>(bar->FindPane())}) {
        // wxDefaultSize means that no least size was set; the effective one then comes from the
        // best size, which is why both are compared with the plain control.
        EXPECT_EQ(pane->GetMinSize(), wxDefaultSize);
        EXPECT_EQ(pane->GetEffectiveMinSize(), plain->GetEffectiveMinSize());
        EXPECT_EQ(pane->GetBestSize(), plain->GetBestSize());
    }
    // and the pane takes the room its bar gives it, not the size it was made at
    frame->SetSize(600, 400);
    EXPECT_TRUE(guitest::WaitFor([&] {
        const wxSize room = bar->BuildPane()->GetSize();
        return room.x > 300 && room.y > 150;
    })) << bar->BuildPane()->GetSize().x << "x" << bar->BuildPane()->GetSize().y;
    // The fixture destroys only its own frame, so this one has to go here.
    other->Destroy();
}

TEST_F(OutputWindow, TheStreamsAreGivenBackWhenTheBarGoes) {
    // Kept only to be compared: after the bar is gone the pointer must not be followed.
    std::streambuf* redirected = std::cout.rdbuf();
    // Destroying the bar early is fine for the fixture, whose destructor touches only the frame.
    bar->Destroy();
    guitest::Pump();
    EXPECT_NE(std::cout.rdbuf(), redirected);
}

}  // namespace

// The real main frame with the sample project: a name okButton's row refuses, typed and not
// taken, while the row's editor loses the focus in ways no command of Kovra's sees coming (a click
// on another application's window, the toolkit's own Ctrl+Tab focus move with no source editor
// open) or the grid would be rebuilt (the Inspection bar's own order buttons). The typing stays in
// its editor, with the balloon, and is there when the user comes back to the row or to the window
// (before the click that brings it back is carried out); an accepted value is taken by the order
// buttons as one step.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/stc/stc.h>
#include <wx/textctrl.h>
#include <wx/aui/auibar.h>
#include <wx/uiaction.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "kovra/designers/designer_bars.h"
#include "kovra/designers/inspector/properties_list.h"
#include "kovra/designers/inspector/properties_view_bar.h"
#include "kovra/designers/tree/project_resource_bar.h"
#include "kovra/model/core/defined.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/command_descriptions.h"
#include "kovra/workbench/instance/handoff_event.h"
#include "kovra/workbench/controls/input_error_balloon.h"
#include "tests/designers/inspector/row_point.h"
#include "tests/designers/tree/tree_item_point.h"
#include "tests/gui_support/gui_test.h"
#include "tests/gui_support/tool_point.h"
#include "tests/workbench/frame/frame_fixture.h"

extern char** environ;

namespace {

// The name of another control of the form: the Name row refuses it.
constexpr const char* kRefusedName = "welcomeLabel";

// What a shell command prints, without its last line end.
std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 256> chunk{};
        while (std::fgets(chunk.data(), chunk.size(), pipe)) text += chunk.data();
        ::pclose(pipe);
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// Another X client's window, there for the test's life: a small xmessage window.
class OtherApplication {
public:
    explicit OtherApplication(const std::string& title) {
        std::string titleOption = title;
        const char* argv[] = {"xmessage", "-title", titleOption.c_str(), "-geometry", "+40+40", "Another application", nullptr};
        if (::posix_spawnp(&pid_, "xmessage", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) pid_ = 0;
    }
    ~OtherApplication() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    OtherApplication(const OtherApplication&) = delete;
    OtherApplication& operator=(const OtherApplication&) = delete;
    bool Started() const { return pid_ > 0; }

private:
    pid_t pid_ = 0;
};

class FocusLoss : public frametest::FrameTest {
protected:
    void SetUp() override {
        designers::RegisterDesignerBars();
        MakeFrame();
        frame->Raise();
        sample_ = MakeSample();
        auto* resources = dynamic_cast<designers::CProjectResourceBar*>(ide::bars::ResourceTree());
        inspector_ = dynamic_cast<designers::CPropertiesViewBar*>(ide::bars::Inspector());
        ASSERT_TRUE(resources && inspector_);
        ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("okButton", &button_));
        guitest::ClickAt(treetest::ItemPoint(resources->Tree(), button_));
        ASSERT_TRUE(guitest::WaitFor([&] { return inspector_->GetObjectId() == button_; }));
        steps_ = studio->UndoCount();
    }

    designers::CPropertiesList& Grid() { return inspector_->Grid(); }
    std::string EditorText() { return inspectortest::EditorText(Grid()); }
    std::string Prop(int propId) { return studio->GetPtr(button_)->GetProp(propId).ToString(); }

    static void XDo(const std::string& args) {
        ASSERT_EQ(std::system(("xdotool " + args).c_str()), 0) << args;
        guitest::Pump();
    }

    // Opens the row's editor with the mouse and types the text over its value, without Return.
    void Type(int propId, const std::string& text) {
        ASSERT_NO_FATAL_FAILURE(inspectortest::TypeOverRow(Grid(), Grid().RowOfProperty(propId), text));
        controls::ForgetShownInputErrors();
    }

    // The row lost the keys with the refused text: the balloon said why, and the editor, the
    // model and the undo list are as the user left them.
    void ExpectTypingKept() {
        EXPECT_TRUE(guitest::WaitFor([] { return !controls::ShownInputErrors().empty(); }));
        guitest::Pump();
        EXPECT_EQ(EditorText(), kRefusedName);
        EXPECT_EQ(Prop(ui::kPropName), "okButton");
        EXPECT_EQ(studio->UndoCount(), steps_);
    }

    // The user comes back to the row's editor with a click: the typing is there to be mended,
    // and Return says again why it is refused.
    void ExpectTypingBackInTheRow() {
        guitest::ClickAt(inspectortest::ValuePoint(Grid(), Grid().RowOfProperty(ui::kPropName)));
        EXPECT_TRUE(guitest::WaitFor([&] { return Grid().IsEditorFocused(); }));
        EXPECT_EQ(EditorText(), kRefusedName);
        controls::ForgetShownInputErrors();
        wxUIActionSimulator sim;
        sim.Char(WXK_RETURN);
        EXPECT_TRUE(guitest::WaitFor([] { return !controls::ShownInputErrors().empty(); }));
        EXPECT_EQ(EditorText(), kRefusedName);
        EXPECT_EQ(Prop(ui::kPropName), "okButton");
    }

    // The screen point of the Inspection bar's Alphabetical button.
    wxPoint AlphabeticalButtonPoint() {
        for (wxWindow* child : inspector_->GetChildren())
            if (auto* bar = wxDynamicCast(child, wxAuiToolBar))
                return guitest::ToolPoint(*bar, designers::kCmdSortAlphabetic).value_or(wxDefaultPosition);
        return wxDefaultPosition;
    }

    designers::CPropertiesViewBar* inspector_ = nullptr;
    std::string sample_;
    int button_ = 0;
    std::size_t steps_ = 0;
};

TEST_F(FocusLoss, ARefusedTextSurvivesAClickOnAnotherApplication) {
    OtherApplication other("kovra-focus-loss-other");
    ASSERT_TRUE(other.Started());
    const std::string window = Output("xdotool search --sync --name '^kovra-focus-loss-other$' | head -1");
    ASSERT_FALSE(window.empty());
    Type(ui::kPropName, kRefusedName);
    if (HasFatalFailure()) return;

    // A click into the other application's window: Kovra loses the focus to another client.
    XDo("mousemove --window " + window + " 20 10 click 1");
    ASSERT_TRUE(guitest::WaitFor([&] { return !frame->IsActive(); }));
    ExpectTypingKept();
    ExpectTypingBackInTheRow();
}

TEST_F(FocusLoss, ARefusedTextSurvivesCtrlTabWithNoSourceEditorOpen) {
    ASSERT_EQ(frame->DocumentBook()->GetPageCount(), 0u);
    Type(ui::kPropName, kRefusedName);
    if (HasFatalFailure()) return;

    // With no editor to go to, the toolkit moves the focus on by itself.
    XDo("key ctrl+Tab");
    ExpectTypingKept();
    ExpectTypingBackInTheRow();
}

// Back from another application with a click into the main frame, the typing is there before
// the click is looked at: refused again, the click is not carried out. Ctrl+Tab then leaves the
// typing in the row's editor, as straight after the balloon: with a source editor open the
// command refuses to go there and the row's editor keeps the keys, where Ctrl+Y is not the
// project's Redo while the typing is not given up; with none, the toolkit's focus move leaves the
// typing behind in the editor.
TEST_F(FocusLoss, ARefusedTextSurvivesCtrlTabAfterATripToAnotherApplication) {
    // One step to redo, so that a Redo run by mistake shows.
    const std::string width = Prop(ui::kPropW);
    Type(ui::kPropW, "33");
    if (HasFatalFailure()) return;
    XDo("key Return");
    ASSERT_TRUE(guitest::WaitFor([&] { return Prop(ui::kPropW) == "33"; })) << Prop(ui::kPropW);
    XDo("key ctrl+z");
    ASSERT_TRUE(guitest::WaitFor([&] { return Prop(ui::kPropW) == width; })) << Prop(ui::kPropW);
    ASSERT_EQ(studio->RedoCount(), 1u);
    steps_ = studio->UndoCount();

    int label = 0;
    ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName(kRefusedName, &label));
    auto* resources = dynamic_cast<designers::CProjectResourceBar*>(ide::bars::ResourceTree());
    OtherApplication other("kovra-focus-loss-trip");
    ASSERT_TRUE(other.Started());
    const std::string window = Output("xdotool search --sync --name '^kovra-focus-loss-trip$' | head -1");
    ASSERT_FALSE(window.empty());

    struct Case {
        bool sourceOpen;
        bool activatedFirst;  // the window manager brings Kovra back before the click
        bool onSource;        // the click goes to the source editor, else to the project tree
    };
    for (const auto [sourceOpen, activatedFirst, onSource] :
         {Case{true, false, true}, Case{true, false, false}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(sourceOpen ? "a source editor open" : "no source editor open");
        SCOPED_TRACE(activatedFirst ? "activated, then a click" : "a click");
        SCOPED_TRACE(onSource ? "on the source editor" : "on the project tree");
        if (sourceOpen) {
            ASSERT_TRUE(studio->OpenSourceFile("mainForm.qc"));
            ASSERT_TRUE(guitest::WaitFor([&] { return frame->DocumentBook()->GetPageCount() == 1; }));
        } else {
            frame->Documents().CloseAll();
            ASSERT_TRUE(guitest::WaitFor([&] { return frame->DocumentBook()->GetPageCount() == 0; }));
        }
        Type(ui::kPropName, kRefusedName);
        if (HasFatalFailure()) return;
        XDo("mousemove --window " + window + " 20 10 click 1");
        ASSERT_TRUE(guitest::WaitFor([&] { return !frame->IsActive(); }));
        ExpectTypingKept();

        // Back into Kovra with a click on the source editor or on another control in the tree,
        // which the window manager may have brought forward first.
        controls::ForgetShownInputErrors();
        if (activatedFirst) {
            const std::string kovra =
                Output("xdotool search --all --onlyvisible --pid " + std::to_string(::getpid()) + " --name ' - Kovra' | head -1");
            ASSERT_FALSE(kovra.empty());
            XDo("windowactivate --sync " + kovra);
            ASSERT_TRUE(guitest::WaitFor([&] { return frame->IsActive() && EditorText() == kRefusedName; }));
            guitest::Pump();
        }
        if (onSource) {
            wxWindow* source = frame->Documents().ActiveEditor();
            ASSERT_NE(source, nullptr);
            guitest::ClickAt(source->GetScreenRect().GetPosition() + source->GetSize() / 2);
        } else {
            guitest::ClickAt(treetest::ItemPoint(resources->Tree(), label));
        }
        ASSERT_TRUE(guitest::WaitFor([&] { return frame->IsActive(); }));
        ExpectTypingKept();
        EXPECT_EQ(inspector_->GetObjectId(), button_);
        EXPECT_TRUE(guitest::WaitFor([&] { return Grid().IsEditorFocused(); }));

        controls::ForgetShownInputErrors();
        XDo("key ctrl+Tab");
        ExpectTypingKept();
        if (sourceOpen) {
            EXPECT_TRUE(Grid().IsEditorFocused());
            EXPECT_TRUE(inspector_->HasPendingEdit());
            XDo("key ctrl+y");
            EXPECT_TRUE(guitest::WaitFor([&] { return Grid().IsEditorFocused(); }));
            EXPECT_EQ(EditorText(), kRefusedName);
            EXPECT_EQ(studio->RedoCount(), 1u);
            EXPECT_EQ(Prop(ui::kPropW), width);
        }
        ExpectTypingBackInTheRow();
        // Given up, for the next round.
        XDo("key Escape");
        ASSERT_TRUE(guitest::WaitFor([&] { return EditorText() != kRefusedName; }));
    }
}

// A click on Alphabetical or Categorized would rebuild the grid: a refused value stops it, the
// order staying as it is; an accepted one is taken as one step and the order changes.
TEST_F(FocusLoss, TheOrderButtonsTakeAValueFirstAndStopForARefusedOne) {
    ASSERT_FALSE(inspector_->IsAlphabetic());
    const wxPoint alphabetic = AlphabeticalButtonPoint();
    ASSERT_NE(alphabetic, wxDefaultPosition);

    Type(ui::kPropName, "welcomeLabel");
    if (HasFatalFailure()) return;
    guitest::ClickAt(alphabetic);
    EXPECT_TRUE(guitest::WaitFor([] { return !controls::ShownInputErrors().empty(); }));
    guitest::Pump();
    if (!controls::ShownInputErrors().empty())
        EXPECT_EQ(controls::ShownInputErrors().back().text, "Name welcomeLabel is already in use");
    EXPECT_FALSE(inspector_->IsAlphabetic());
    EXPECT_EQ(EditorText(), "welcomeLabel");
    EXPECT_EQ(Grid().GetSelection(), Grid().RowOfProperty(ui::kPropName));
    EXPECT_EQ(Prop(ui::kPropName), "okButton");
    EXPECT_EQ(studio->UndoCount(), steps_);

    // Mended, the same click takes the name as one step and shows the rows alphabetically.
    guitest::ClickAt(inspectortest::ValuePoint(Grid(), Grid().RowOfProperty(ui::kPropName)));
    ASSERT_TRUE(guitest::WaitFor([&] { return Grid().IsEditorFocused(); }));
    wxUIActionSimulator sim;
    sim.Char('A', wxMOD_CONTROL);
    sim.Text("goButton");
    ASSERT_TRUE(guitest::WaitFor([&] { return EditorText() == "goButton"; })) << EditorText();
    guitest::ClickAt(alphabetic);
    EXPECT_TRUE(guitest::WaitFor([&] { return inspector_->IsAlphabetic(); }));
    EXPECT_TRUE(guitest::WaitFor([&] { return Prop(ui::kPropName) == "goButton"; })) << Prop(ui::kPropName);
    EXPECT_EQ(studio->UndoCount(), steps_ + 1);
}

// Back from another application with a click into a source editor, the keys stay with the
// refused text: what is typed next, even Ctrl+A and a new text, goes into the row's editor, and
// the source is neither changed nor marked modified.
TEST_F(FocusLoss, TypingAfterAClickBackIntoASourceEditorStaysInTheRow) {
    ASSERT_TRUE(studio->OpenSourceFile("mainForm.qc"));
    ASSERT_TRUE(guitest::WaitFor([&] { return frame->DocumentBook()->GetPageCount() == 1; }));
    auto* source = dynamic_cast<wxStyledTextCtrl*>(frame->Documents().ActiveEditor());
    ASSERT_NE(source, nullptr);
    const wxString text = source->GetText();
    OtherApplication other("kovra-focus-loss-back");
    ASSERT_TRUE(other.Started());
    const std::string window = Output("xdotool search --sync --name '^kovra-focus-loss-back$' | head -1");
    ASSERT_FALSE(window.empty());
    Type(ui::kPropName, kRefusedName);
    if (HasFatalFailure()) return;
    XDo("key Return");
    ASSERT_TRUE(guitest::WaitFor([] { return !controls::ShownInputErrors().empty(); }));

    XDo("mousemove --window " + window + " 20 10 click 1");
    ASSERT_TRUE(guitest::WaitFor([&] { return !frame->IsActive(); }));
    controls::ForgetShownInputErrors();
    guitest::ClickAt(source->GetScreenRect().GetPosition() + source->GetSize() / 2);
    ASSERT_TRUE(guitest::WaitFor([&] { return frame->IsActive(); }));
    ExpectTypingKept();
    EXPECT_TRUE(guitest::WaitFor([&] { return Grid().IsEditorFocused(); }));

    // The typing goes on in the row's editor (over the text when it came back selected).
    XDo("type QQ");
    EXPECT_TRUE(guitest::WaitFor([&] { return EditorText().size() >= 2 && EditorText().substr(EditorText().size() - 2) == "QQ"; }))
        << EditorText();
    XDo("key ctrl+a");
    XDo("type SIGTEXT");
    EXPECT_TRUE(guitest::WaitFor([&] { return EditorText() == "SIGTEXT"; })) << EditorText();
    EXPECT_EQ(source->GetText(), text);
    EXPECT_FALSE(source->IsModified());
    EXPECT_EQ(Prop(ui::kPropName), "okButton");
    EXPECT_EQ(studio->UndoCount(), steps_);
}

// Back from another application, by the window manager (a click on the task bar, Alt+Tab) or
// with a click on the project tree that the typing refuses, the refused typing is there with the
// caret where the user left it and nothing selected: the next key goes on after the typing instead
// of replacing it.
TEST_F(FocusLoss, TheTypingComesBackFromAnotherApplicationWithItsCaret) {
    OtherApplication other("kovra-focus-loss-caret");
    ASSERT_TRUE(other.Started());
    const std::string window = Output("xdotool search --sync --name '^kovra-focus-loss-caret$' | head -1");
    ASSERT_FALSE(window.empty());
    std::string kovra;
    ASSERT_TRUE(guitest::WaitFor([&] {
        kovra = Output("xdotool search --all --onlyvisible --pid " + std::to_string(::getpid()) + " --name ' - Kovra' | head -1");
        return !kovra.empty();
    }));
    int label = 0;
    ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName(kRefusedName, &label));
    auto* resources = dynamic_cast<designers::CProjectResourceBar*>(ide::bars::ResourceTree());
    struct Case {
        bool returned;     // refused with Return before the trip, else only typed
        bool byClick;      // back with a click on the tree, else activated by the window manager
        const char* keys;  // pressed before the trip, where they leave the caret
        const char* expected;
    };
    for (const auto [returned, byClick, keys, expected] :
         {Case{true, false, "", "welcomeLabelHX"}, Case{false, false, "", "welcomeLabelHX"},
          Case{true, false, "Home Right", "wHXelcomeLabel"}, Case{true, true, "", "welcomeLabelHX"},
          Case{false, true, "Home Right", "wHXelcomeLabel"}}) {
        SCOPED_TRACE(returned ? "refused with Return" : "typed only");
        SCOPED_TRACE(byClick ? "back with a click" : "back by the window manager");
        SCOPED_TRACE(keys);
        Type(ui::kPropName, kRefusedName);
        if (HasFatalFailure()) return;
        if (returned) {
            XDo("key Return");
            ASSERT_TRUE(guitest::WaitFor([] { return !controls::ShownInputErrors().empty(); }));
        }
        if (*keys) XDo(std::string("key ") + keys);
        XDo("mousemove --window " + window + " 20 10 click 1");
        ASSERT_TRUE(guitest::WaitFor([&] { return !frame->IsActive(); }));
        ExpectTypingKept();

        if (byClick)
            guitest::ClickAt(treetest::ItemPoint(resources->Tree(), label));
        else
            XDo("windowactivate --sync " + kovra);
        ASSERT_TRUE(guitest::WaitFor([&] { return frame->IsActive() && Grid().IsEditorFocused(); }));
        guitest::Pump();
        XDo("type HX");
        EXPECT_TRUE(guitest::WaitFor([&] { return EditorText() == expected; })) << EditorText();
        EXPECT_EQ(inspector_->GetObjectId(), button_);
        EXPECT_EQ(Prop(ui::kPropName), "okButton");
        EXPECT_EQ(studio->UndoCount(), steps_);
        // Given up, for the next round.
        XDo("key Escape");
        ASSERT_TRUE(guitest::WaitFor([&] { return EditorText() == "okButton"; })) << EditorText();
    }
}

// A file manager's double-click hands a source over to Kovra while the user is in that other
// program and the row holds refused typing: the file opens and Kovra comes forward with the keys
// in the row's editor, the typing and its caret as they were, the balloon saying why.
TEST_F(FocusLoss, AFileHandedOverFromAnotherApplicationLeavesTheKeysInTheRow) {
    const std::string path = (std::filesystem::path(sample_).parent_path() / "mainForm.qc").string();
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
    OtherApplication other("kovra-focus-loss-handoff");
    ASSERT_TRUE(other.Started());
    const std::string window = Output("xdotool search --sync --name '^kovra-focus-loss-handoff$' | head -1");
    ASSERT_FALSE(window.empty());
    Type(ui::kPropName, kRefusedName);
    if (HasFatalFailure()) return;
    XDo("key Return");
    ASSERT_TRUE(guitest::WaitFor([] { return !controls::ShownInputErrors().empty(); }));
    XDo("mousemove --window " + window + " 20 10 click 1");
    ASSERT_TRUE(guitest::WaitFor([&] { return !frame->IsActive(); }));
    ExpectTypingKept();
    controls::ForgetShownInputErrors();

    workbench::PostHandoffsTo(frame)(path, workbench::HandoffReply());
    ASSERT_TRUE(guitest::WaitFor([&] { return frame->DocumentBook()->GetPageCount() == 1; }));
    auto* source = dynamic_cast<wxStyledTextCtrl*>(frame->Documents().ActiveEditor());
    ASSERT_NE(source, nullptr);
    const wxString text = source->GetText();
    ASSERT_TRUE(guitest::WaitFor([&] { return frame->IsActive() && Grid().IsEditorFocused(); }));
    EXPECT_TRUE(guitest::WaitFor([] { return controls::ShownBalloonWindow() != nullptr; }));
    guitest::Pump();
    XDo("type HX");
    EXPECT_TRUE(guitest::WaitFor([&] { return EditorText() == std::string(kRefusedName) + "HX"; })) << EditorText();
    EXPECT_EQ(source->GetText(), text);
    EXPECT_FALSE(source->IsModified());
    EXPECT_EQ(Prop(ui::kPropName), "okButton");
    EXPECT_EQ(studio->UndoCount(), steps_);
}

// The selected row's description is in the status bar while a row has the keys, its editor or the
// grid, and "Ready" once they have gone elsewhere: a click into a source editor or onto the
// project tree. A click back on a row says it again.
TEST_F(FocusLoss, TheStatusBarDescribesTheRowOnlyWhileARowHasTheKeys) {
    ASSERT_TRUE(studio->OpenSourceFile("mainForm.qc"));
    ASSERT_TRUE(guitest::WaitFor([&] { return frame->DocumentBook()->GetPageCount() == 1; }));
    wxWindow* source = frame->Documents().ActiveEditor();
    ASSERT_NE(source, nullptr);
    auto* resources = dynamic_cast<designers::CProjectResourceBar*>(ide::bars::ResourceTree());
    const auto message = [&] { return frame->GetStatusBar()->GetStatusText(0).utf8_string(); };
    wxPGProperty* width = Grid().RowOfProperty(ui::kPropW);
    ASSERT_NE(width, nullptr);
    const std::string described = width->GetHelpString().utf8_string();
    ASSERT_FALSE(described.empty());

    const auto clickOnTheRow = [&] {
        guitest::ClickAt(inspectortest::ValuePoint(Grid(), width));
        EXPECT_TRUE(guitest::WaitFor([&] { return Grid().IsEditorFocused(); }));
        EXPECT_TRUE(guitest::WaitFor([&] { return message() == described; })) << message();
    };
    clickOnTheRow();
    guitest::ClickAt(source->GetScreenRect().GetPosition() + source->GetSize() / 2);
    EXPECT_TRUE(guitest::WaitFor([&] { return source->HasFocus(); }));
    EXPECT_TRUE(guitest::WaitFor([&] { return message() == "Ready"; })) << message();
    clickOnTheRow();
    guitest::ClickAt(treetest::ItemPoint(resources->Tree(), button_));
    EXPECT_TRUE(guitest::WaitFor([&] { return resources->Tree().HasFocus(); }));
    EXPECT_TRUE(guitest::WaitFor([&] { return message() == "Ready"; })) << message();
    clickOnTheRow();
}

// The order buttons say what they do in the status bar while the pointer rests on them, as the
// main window's toolbar buttons do, and the pane says "Ready" again once the pointer has left.
TEST_F(FocusLoss, TheOrderButtonsSayWhatTheyDoInTheStatusBar) {
    const auto message = [&] { return frame->GetStatusBar()->GetStatusText(0).utf8_string(); };
    const wxPoint alphabetical = AlphabeticalButtonPoint();
    ASSERT_NE(alphabetical, wxDefaultPosition);
    wxUIActionSimulator sim;
    sim.MouseMove(alphabetical);
    const std::string said = workbench::CommandDescription(designers::kCmdSortAlphabetic);
    ASSERT_FALSE(said.empty());
    EXPECT_TRUE(guitest::WaitFor([&] { return message() == said; })) << message();
    wxWindow* book = frame->DocumentBook();
    sim.MouseMove(book->GetScreenRect().GetPosition() + book->GetSize() / 2);
    EXPECT_TRUE(guitest::WaitFor([&] { return message() == "Ready"; })) << message();
}

// The main window freezes itself while it takes a new size, and the grid is thawed with it: a
// value typed in a row and a value refused there stay in the row's editor through a resize of the
// window, with the keys, and are taken as typed.
TEST_F(FocusLoss, TypingInARowSurvivesAResizeOfTheMainWindow) {
    const wxSize first = frame->GetSize();
    wxUIActionSimulator sim;
    const struct {
        int propId;
        const char* typed;
        bool refused;
    } cases[] = {{ui::kPropX, "77", false}, {ui::kPropName, kRefusedName, true}};
    for (const auto& [propId, typed, refused] : cases) {
        SCOPED_TRACE(typed);
        Type(propId, typed);
        if (HasFatalFailure()) return;
        if (refused) {
            sim.Char(WXK_RETURN);
            ASSERT_TRUE(guitest::WaitFor([] { return !controls::ShownInputErrors().empty(); }));
        }
        for (const wxSize size : {first + wxSize(120, 60), first - wxSize(100, 50)}) {
            frame->SetSize(size);
            EXPECT_TRUE(guitest::WaitFor([&] { return frame->GetSize() == size; })) << frame->GetSize().x;
            guitest::Pump();
            EXPECT_EQ(EditorText(), typed);
            EXPECT_TRUE(Grid().IsEditorFocused());
        }
        frame->SetSize(first);
        EXPECT_TRUE(guitest::WaitFor([&] { return frame->GetSize() == first; }));
        if (refused) {
            // Mended with the keys the row kept, the value is taken as one step.
            sim.Char(WXK_BACK);
            sim.Text("X");
            EXPECT_TRUE(guitest::WaitFor([&] { return EditorText() == std::string(kRefusedName).substr(0, std::string(kRefusedName).size() - 1) + "X"; })) << EditorText();
        } else {
            sim.Text("8");
            EXPECT_TRUE(guitest::WaitFor([&] { return EditorText() == "778"; })) << EditorText();
        }
        const std::string taken = EditorText();
        sim.Char(WXK_RETURN);
        EXPECT_TRUE(guitest::WaitFor([&] { return Prop(propId) == taken; })) << Prop(propId);
    }
    EXPECT_EQ(studio->UndoCount(), steps_ + 2);
}

// A menu of the menu bar opened and closed with Escape while a row holds typing, refused or not
// yet taken: the keys come back to the row's editor, and with them the row's description in the
// status bar.
TEST_F(FocusLoss, AMenuClosedWithEscapeGivesTheRowItsDescriptionBack) {
    const auto message = [&] { return frame->GetStatusBar()->GetStatusText(0).utf8_string(); };
    wxUIActionSimulator sim;
    const struct {
        int propId;
        const char* typed;
        bool refused;
    } cases[] = {{ui::kPropName, kRefusedName, true}, {ui::kPropX, "77", false}};
    for (const auto& [propId, typed, refused] : cases) {
        SCOPED_TRACE(typed);
        const std::string described = Grid().RowOfProperty(propId)->GetHelpString().utf8_string();
        ASSERT_FALSE(described.empty());
        Type(propId, typed);
        if (HasFatalFailure()) return;
        if (refused) {
            sim.Char(WXK_RETURN);
            ASSERT_TRUE(guitest::WaitFor([] { return !controls::ShownInputErrors().empty(); }));
        }
        ASSERT_TRUE(guitest::WaitFor([&] { return message() == described; })) << message();
        ASSERT_TRUE(guitest::OpenMenuWithKey('E'));
        EXPECT_TRUE(guitest::WaitFor([&] { return message() != described; })) << message();
        sim.Char(WXK_ESCAPE);
        EXPECT_TRUE(guitest::WaitFor([&] { return Grid().IsEditorFocused(); }));
        EXPECT_TRUE(guitest::WaitFor([&] { return message() == described; })) << message();
        // The keys are the row's.
        sim.Text("5");
        EXPECT_TRUE(guitest::WaitFor([&] { return EditorText() == std::string(typed) + "5"; })) << EditorText();
        sim.Char(WXK_ESCAPE);
        EXPECT_TRUE(guitest::WaitFor([&] { return Prop(propId) == EditorText(); })) << EditorText();
    }
    EXPECT_EQ(studio->UndoCount(), steps_);
}

}  // namespace

// The real main frame with the sample project: a value typed into an inspector row and not taken
// with Return is taken, as one undo step, before whatever saves, builds, closes the project or the
// program, or undoes, from the menus, the keys, the window's close box or a second instance. A
// value the row refuses stops all of that: the balloon says why, the editor keeps the text, and
// nothing is saved, asked or closed; only a close asked for by a signal goes on past it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <wx/stc/stc.h>
#include <wx/textctrl.h>
#include <wx/aui/auibar.h>
#include <wx/uiaction.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <thread>
#include <sstream>

#include "kovra/designers/designer_bars.h"
#include "kovra/designers/inspector/properties_list.h"
#include "kovra/designers/inspector/properties_view_bar.h"
#include "kovra/designers/tree/project_resource_bar.h"
#include "kovra/model/core/defined.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/workbench/app/end_signals.h"
#include "kovra/workbench/controls/message_box.h"
#include "kovra/workbench/controls/input_error_balloon.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/instance/handoff_event.h"
#include "kovra/workbench/instance/kovra_service.h"
#include "tests/designers/inspector/row_point.h"
#include "tests/designers/tree/tree_item_point.h"
#include "tests/gui_support/gui_test.h"
#include "tests/gui_support/tool_point.h"
#include "tests/gui_support/next_message_box.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kProjectQuestion = "Do you want to save the current active project?";
constexpr const char* kWelcome = "Welcome to My Application";

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// How the developer ends up asking for the command while the row's editor holds the text.
enum class Road { SaveKey, SaveMenu, BuildKey, CloseProjectMenu, UndoMenu, CloseBox, HandOff };

const char* NameOf(Road road) {
    switch (road) {
    case Road::SaveKey: return "Shift+Ctrl+S";
    case Road::SaveMenu: return "Project > Save Project";
    case Road::BuildKey: return "F7";
    case Road::CloseProjectMenu: return "Project > Close Project";
    case Road::UndoMenu: return "Edit > Undo";
    case Road::CloseBox: return "the close box (Alt+F4)";
    case Road::HandOff: return "a project handed over by a second instance";
    }
    return "";
}

constexpr Road kRoads[] = {Road::SaveKey,  Road::SaveMenu, Road::BuildKey, Road::CloseProjectMenu,
                           Road::UndoMenu, Road::CloseBox, Road::HandOff};

class PendingEdit : public frametest::FrameTest {
protected:
    ~PendingEdit() override {
        if (service_) service_->Stop();
        if (Gone()) frame = nullptr;
    }

    // The frame is going, or gone already when the loop that closed it also deleted it.
    bool Gone() const { return frame && (workbench::GetMainFrame() != frame || wxTheApp->IsScheduledForDestruction(frame)); }

    // A frame of its own for each case, over two sample projects, "Other" made first so that the
    // second instance has a project to hand over; the welcome label shown in the inspector.
    void Start(int index) {
        if (service_) service_->Stop();
        service_.reset();
        if (Gone()) frame = nullptr;
        CloseFrame();
        MakeStudio(KOVRA_STAGE_DIR);
        designers::RegisterDesignerBars();
        MakeFrame();
        frame->Raise();
        other_ = MakeSample("Other" + std::to_string(index));
        sample_ = MakeSample("Sample" + std::to_string(index));
        settings_.folder = tmp / ("run" + std::to_string(index));
        settings_.ownUid = ::getuid();
        service_ = std::make_unique<workbench::CKovraService>(settings_);
        ASSERT_TRUE(service_->Start(workbench::PostHandoffsTo(frame)));

        auto* resources = dynamic_cast<designers::CProjectResourceBar*>(ide::bars::ResourceTree());
        inspector_ = dynamic_cast<designers::CPropertiesViewBar*>(ide::bars::Inspector());
        ASSERT_TRUE(resources && inspector_);
        ASSERT_TRUE(studio->GetCurrentProject()->ResourceRoot().FindIdByName("welcomeLabel", &label_));
        guitest::ClickAt(treetest::ItemPoint(resources->Tree(), label_));
        ASSERT_TRUE(guitest::WaitFor([&] { return inspector_->GetObjectId() == label_; }));
        prompts.asked.clear();
        prompts.shown.clear();
        prompts.answers.assign(4, studio::kAnswerYes);
        controls::ForgetShownInputErrors();
    }

    designers::CPropertiesList& Grid() { return inspector_->Grid(); }
    wxTextCtrl* Editor() { return wxDynamicCast(Grid().GetEditorControl(), wxTextCtrl); }
    std::string EditorText() { return Editor() ? Editor()->GetValue().utf8_string() : "(no editor)"; }
    std::string Prop(int propId) {
        const ui::Defined* object = studio->GetPtr(label_);
        return object ? object->GetProp(propId).ToString() : "(gone)";
    }

    // Opens the row's editor with the mouse and types the text over its value, without Return.
    void Type(int propId, const std::string& text) {
        ASSERT_NO_FATAL_FAILURE(inspectortest::TypeOverRow(Grid(), Grid().RowOfProperty(propId), text));
    }

    void Take(Road road) {
        wxUIActionSimulator sim;
        switch (road) {
        case Road::SaveKey:
            sim.Char('s', wxMOD_CONTROL | wxMOD_SHIFT);
            break;
        case Road::SaveMenu:
            ChooseFromMenu(sim, 'p', 's');
            break;
        case Road::BuildKey:
            sim.Char(WXK_F7);
            break;
        case Road::CloseProjectMenu:
            ChooseFromMenu(sim, 'p', 'c');
            break;
        case Road::UndoMenu:
            ChooseFromMenu(sim, 'e', 'u');
            break;
        case Road::CloseBox:
            // The window manager's key for the close box: it asks the window to close.
            sim.Char(WXK_F4, wxMOD_ALT);
            break;
        case Road::HandOff: {
            const std::string path = other_;
            auto sent = std::async(std::launch::async, [this, path] {
                return workbench::CKovraService(settings_).SendOpenFilePath(path);
            });
            EXPECT_TRUE(guitest::WaitFor([&] { return sent.wait_for(0ms) == std::future_status::ready; }, 10s));
            EXPECT_TRUE(sent.get());
            break;
        }
        }
        guitest::Pump();
    }

    static void ChooseFromMenu(wxUIActionSimulator& sim, char menu, char entry) {
        sim.Char(menu, wxMOD_ALT);
        guitest::Pump();
        sim.Char(entry);
    }

    std::string other_;
    std::string sample_;
    int label_ = 0;
    designers::CPropertiesViewBar* inspector_ = nullptr;
    workbench::ServiceSettings settings_;
    std::unique_ptr<workbench::CKovraService> service_;
};

// Each road takes the typed text: it is saved, built, asked about and saved at a close; Undo
// gives the typing up instead, recording nothing.
TEST_F(PendingEdit, ATypedValueIsTakenBeforeEveryRoadThatSavesClosesBuildsOrUndoes) {
    int index = 0;
    for (const Road road : kRoads) {
        SCOPED_TRACE(NameOf(road));
        Start(++index);
        const std::string saved = ReadText(sample_);
        ASSERT_NE(saved.find(std::string("text=") + kWelcome), std::string::npos);
        const std::size_t steps = studio->UndoCount();
        Type(ui::kPropText, "Unsaved9");
        Take(road);

        switch (road) {
        case Road::SaveKey:
        case Road::SaveMenu:
        case Road::BuildKey:
            EXPECT_TRUE(guitest::WaitFor([&] { return ReadText(sample_).find("text=Unsaved9") != std::string::npos; }));
            EXPECT_EQ(Prop(ui::kPropText), "Unsaved9");
            // One step of its own, and the row still shows it in its editor.
            EXPECT_EQ(studio->UndoCount(), steps + 1);
            EXPECT_EQ(EditorText(), "Unsaved9");
            EXPECT_TRUE(prompts.asked.empty());
            EXPECT_TRUE(prompts.shown.empty()) << prompts.shown.front();
            break;
        case Road::UndoMenu: {
            // The typing is given up, never taken as a step: the model, the editor and the file
            // hold the old text, and no Redo brings the thrown-away text back as a step; in the
            // editor it comes back as typing not taken yet, as a text field's redo would.
            EXPECT_TRUE(guitest::WaitFor([&] { return EditorText() == kWelcome; })) << EditorText();
            EXPECT_EQ(Prop(ui::kPropText), kWelcome);
            EXPECT_EQ(studio->UndoCount(), steps);
            EXPECT_EQ(studio->RedoCount(), 0u);
            EXPECT_EQ(ReadText(sample_), saved);
            wxUIActionSimulator sim;
            sim.Char('y', wxMOD_CONTROL);
            guitest::Pump();
            EXPECT_EQ(Prop(ui::kPropText), kWelcome);
            EXPECT_EQ(studio->UndoCount(), steps);
            EXPECT_TRUE(guitest::WaitFor([&] { return EditorText() == "Unsaved9"; })) << EditorText();
            EXPECT_TRUE(inspector_->HasPendingEdit());
            break;
        }
        case Road::CloseProjectMenu:
        case Road::HandOff:
        case Road::CloseBox:
            // The close asks about the edit as about any other, and Yes saves it.
            if (road == Road::CloseBox)
                EXPECT_TRUE(guitest::WaitFor([&] { return Gone(); }));
            else if (road == Road::HandOff)
                EXPECT_TRUE(guitest::WaitFor([&] { return studio->GetProjectPath() == other_; })) << studio->GetProjectPath();
            else
                EXPECT_TRUE(guitest::WaitFor([&] { return !studio->IsProjectOpen(); }));
            EXPECT_EQ(prompts.asked, std::vector<std::string>{kProjectQuestion});
            EXPECT_NE(ReadText(sample_).find("text=Unsaved9"), std::string::npos);
            break;
        }
    }
}

// A value the row refuses stops every road but Undo: the balloon says why, the editor keeps the
// text with the keys, and the project, its file and the program stay as they were.
TEST_F(PendingEdit, ARefusedValueStopsEveryRoadAndStaysInItsEditor) {
    int index = 0;
    for (const Road road : kRoads) {
        SCOPED_TRACE(NameOf(road));
        Start(++index);
        const std::string saved = ReadText(sample_);
        const std::size_t steps = studio->UndoCount();
        Type(ui::kPropName, "okButton");
        Take(road);
        if (road == Road::UndoMenu) {
            // Undo gives the typing up, refused or not: no balloon, the row's own name back.
            EXPECT_TRUE(guitest::WaitFor([&] { return EditorText() == "welcomeLabel"; })) << EditorText();
            EXPECT_TRUE(controls::ShownInputErrors().empty());
            EXPECT_TRUE(Grid().IsEditorFocused());
            EXPECT_EQ(Prop(ui::kPropName), "welcomeLabel");
            EXPECT_EQ(studio->UndoCount(), steps);
            continue;
        }

        EXPECT_TRUE(guitest::WaitFor([] { return !controls::ShownInputErrors().empty(); }));
        if (!controls::ShownInputErrors().empty())
            EXPECT_EQ(controls::ShownInputErrors().back().text, "Name okButton is already in use");
        guitest::Pump();
        EXPECT_FALSE(Gone());
        if (Gone()) {
            frame = nullptr;
            continue;
        }
        EXPECT_EQ(EditorText(), "okButton");
        EXPECT_TRUE(Grid().IsEditorFocused());
        EXPECT_EQ(Prop(ui::kPropName), "welcomeLabel");
        EXPECT_EQ(studio->UndoCount(), steps);
        EXPECT_EQ(studio->GetProjectPath(), sample_);
        EXPECT_EQ(ReadText(sample_), saved);
        EXPECT_TRUE(prompts.asked.empty()) << prompts.asked.front();
        EXPECT_TRUE(prompts.shown.empty()) << prompts.shown.front();
        EXPECT_EQ(BuildText(), "");

        // Mended, the same road goes on with the new name.
        wxUIActionSimulator sim;
        sim.Char('A', wxMOD_CONTROL);
        sim.Text("helloLabel");
        if (!guitest::WaitFor([&] { return EditorText() == "helloLabel"; })) {
            ADD_FAILURE() << "the editor holds " << EditorText();
            continue;
        }
        Take(road);
        if (road == Road::UndoMenu)
            EXPECT_TRUE(guitest::WaitFor([&] { return EditorText() == "welcomeLabel"; })) << EditorText();
        else
            EXPECT_TRUE(guitest::WaitFor([&] { return ReadText(sample_).find("name=helloLabel") != std::string::npos; }));
        if (road == Road::CloseBox) EXPECT_TRUE(guitest::WaitFor([&] { return Gone(); }));
    }
}

// While a row's editor is open Undo is offered in the menu and on the toolbar: with a typed value
// even before any step could be undone. Undoing the typing leaves no step to redo.
// Program output arriving while a row holds a refused value (an emulator's thread writing) shows
// in the Build pane and leaves the typing in its editor with the keys.
TEST_F(PendingEdit, OutputArrivingWhileARowRefusesItsValueLeavesTheTypingWithTheKeys) {
    Start(1);
    Type(ui::kPropName, "okButton");
    wxUIActionSimulator().Char(WXK_RETURN);
    ASSERT_TRUE(guitest::WaitFor([] { return !controls::ShownInputErrors().empty(); }));
    std::thread([] { std::cout << "from another thread" << std::endl; }).join();
    ASSERT_TRUE(guitest::WaitFor([&] { return BuildText() == "from another thread\n"; })) << BuildText();
    // Nothing the output brings about takes the typing away meanwhile.
    EXPECT_FALSE(guitest::WaitFor([&] { return EditorText() != "okButton" || !Grid().IsEditorFocused(); },
                                  std::chrono::milliseconds(500)))
        << EditorText();
    wxUIActionSimulator sim;
    sim.Char('A', wxMOD_CONTROL);
    sim.Text("helloLabel");
    EXPECT_TRUE(guitest::WaitFor([&] { return EditorText() == "helloLabel"; })) << EditorText();
    EXPECT_EQ(Prop(ui::kPropName), "welcomeLabel");
}

TEST_F(PendingEdit, UndoIsOfferedWhileARowsEditorIsOpen) {
    Start(1);
    Type(ui::kPropText, "Unsaved9");
    wxMenuItem* undo = frame->GetMenuBar()->FindItem(frame->WxIdOf(workbench::cmd::kEditUndo));
    wxMenuItem* redo = frame->GetMenuBar()->FindItem(frame->WxIdOf(workbench::cmd::kEditRedo));
    ASSERT_TRUE(undo && redo);
    wxAuiToolBar* toolbar = frame->StandardToolbar();
    ASSERT_NE(toolbar, nullptr);
    const auto offered = [&](wxMenuItem* item) {
        frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        const bool onToolbar = toolbar->FindTool(item->GetId()) == nullptr || toolbar->GetToolEnabled(item->GetId());
        return item->IsEnabled() && onToolbar;
    };
    EXPECT_TRUE(guitest::WaitFor([&] { return offered(undo); }));
    EXPECT_FALSE(offered(redo));
    wxUIActionSimulator sim;
    sim.Char('z', wxMOD_CONTROL);
    EXPECT_TRUE(guitest::WaitFor([&] { return EditorText() == kWelcome; })) << EditorText();
    // No step to redo: Redo there is the one that brings the typing back.
    EXPECT_EQ(studio->RedoCount(), 0u);
    EXPECT_TRUE(offered(redo));
    EXPECT_FALSE(offered(undo));
}

// A source file handed over by a second start (a file manager's double-click) while the row
// refuses its value opens, but as every other way out of the row it leaves the keys in the row's
// editor with the typing and the balloon: what the user types next goes on there, not into the
// source, and the typing is taken once it is mended.
TEST_F(PendingEdit, ARefusedValueKeepsTheKeysWhenASourceFileIsHandedOver) {
    Start(1);
    const std::string source = (fs::path(sample_).parent_path() / "mainForm.qc").string();
    ASSERT_TRUE(fs::is_regular_file(source));
    const std::size_t steps = studio->UndoCount();
    for (const bool returned : {true, false}) {
        SCOPED_TRACE(returned ? "refused with Return first" : "typed only");
        frame->Documents().CloseAll();
        ASSERT_TRUE(guitest::WaitFor([&] { return frame->DocumentBook()->GetPageCount() == 0; }));
        Type(ui::kPropName, "okButton");
        if (returned) {
            wxUIActionSimulator().Char(WXK_RETURN);
            ASSERT_TRUE(guitest::WaitFor([] { return !controls::ShownInputErrors().empty(); }));
        }
        controls::ForgetShownInputErrors();

        auto sent = std::async(std::launch::async, [this, source] { return workbench::CKovraService(settings_).SendOpenFilePath(source); });
        EXPECT_TRUE(guitest::WaitFor([&] { return sent.wait_for(0ms) == std::future_status::ready; }, 10s));
        EXPECT_TRUE(sent.get());
        ASSERT_TRUE(guitest::WaitFor([&] { return fs::path(frame->Documents().ActivePath()) == fs::path(source); }));
        auto* opened = dynamic_cast<wxStyledTextCtrl*>(frame->Documents().ActiveEditor());
        ASSERT_NE(opened, nullptr);
        const wxString text = opened->GetText();
        EXPECT_TRUE(guitest::WaitFor([&] { return Grid().IsEditorFocused(); }));
        EXPECT_TRUE(guitest::WaitFor([] { return controls::ShownBalloonWindow() != nullptr; }));
        EXPECT_EQ(EditorText(), "okButton");
        EXPECT_EQ(Prop(ui::kPropName), "welcomeLabel");
        EXPECT_EQ(studio->UndoCount(), steps);

        // The next keys go into the row, after the typing.
        ASSERT_EQ(std::system("xdotool type HX"), 0);
        EXPECT_TRUE(guitest::WaitFor([&] { return EditorText() == "okButtonHX"; })) << EditorText();
        EXPECT_EQ(opened->GetText(), text);
        EXPECT_FALSE(opened->IsModified());
        EXPECT_EQ(Prop(ui::kPropName), "welcomeLabel");
    }
    // Mended, the typing is taken.
    wxUIActionSimulator sim;
    sim.Char(WXK_RETURN);
    EXPECT_TRUE(guitest::WaitFor([&] { return Prop(ui::kPropName) == "okButtonHX"; })) << Prop(ui::kPropName);
    EXPECT_EQ(studio->UndoCount(), steps + 1);
}

// A close asked for by a signal (a session ending, a terminal closing) cannot wait for a refused
// value to be mended: whoever sent it ends the program for good next. It asks what Exit asks
// about the rest of the work, the refused text left in its row and out of the project.
class SignalClose : public PendingEdit {
protected:
    // The project's source typed into, a value taken into the project, then a name the row
    // refuses, its balloon up; the path of the source. Each start makes sample projects of its own.
    std::string StartWithWorkAndARefusal(int index = 1) {
        Start(index);
        const std::string source = (fs::path(sample_).parent_path() / "mainForm.qc").string();
        source_ = ReadText(source);
        EXPECT_TRUE(frame->Documents().Open(source));
        auto* editor = dynamic_cast<wxStyledTextCtrl*>(frame->DocumentBook()->GetCurrentPage());
        EXPECT_NE(editor, nullptr);
        if (editor) editor->AppendText("// typed\n");
        wxUIActionSimulator sim;
        Type(ui::kPropText, "Unsaved9");
        sim.Char(WXK_RETURN);
        EXPECT_TRUE(guitest::WaitFor([&] { return Prop(ui::kPropText) == "Unsaved9"; })) << Prop(ui::kPropText);
        Type(ui::kPropName, "okButton");
        controls::ForgetShownInputErrors();
        sim.Char(WXK_RETURN);
        EXPECT_TRUE(guitest::WaitFor([] { return !controls::ShownInputErrors().empty(); }));
        EXPECT_EQ(EditorText(), "okButton");
        return source;
    }

    // Sends the signal to the program and waits until the frame is going or the signal was
    // handed to the frame and its close has come back.
    void Signal() {
        const int taken = taken_;
        std::raise(SIGTERM);
        guitest::WaitFor([&] { return Gone() || (taken_ > taken && frame->Gate().Waiting() == 0); }, 10s);
        guitest::Pump();
    }

    std::string source_;
    int taken_ = 0;
    std::unique_ptr<workbench::EndSignalWatch> watch_ = [this] {
        workbench::CatchEndSignals();
        return std::make_unique<workbench::EndSignalWatch>([this](int signal) {
            ++taken_;
            if (frame && !Gone()) frame->EndBySignal(signal);
        });
    }();
};

// Yes to each question: the project is saved with the taken value and without the refused name,
// the source with its typing, and the program ends. Cancel: nothing is saved and the program
// runs on, the refused text still in its row with the balloon.
TEST_F(SignalClose, AsksItsQuestionsPastARefusedValueAndSavesTheRest) {
    int index = 0;
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "Cancel" : "Yes");
        const std::string source = StartWithWorkAndARefusal(++index);
        if (HasFatalFailure()) return;
        const std::string saved = ReadText(sample_);
        prompts.asked.clear();
        if (cancel)
            prompts.answers = {studio::kAnswerCancel};
        else
            prompts.answers.assign(4, studio::kAnswerYes);
        // As the real questions do, a modal box takes the keys from the row while it is up.
        prompts.whileAsking = [this](const std::string&) {
            const guitest::NextMessageBox answer(guitest::BoxRoad::Return);
            controls::MessageBox("A question", "Kovra", wxOK, frame);
        };
        Signal();

        if (cancel) {
            EXPECT_EQ(prompts.asked, std::vector<std::string>{kProjectQuestion});
            ASSERT_FALSE(Gone());
            EXPECT_EQ(ReadText(sample_), saved);
            EXPECT_EQ(ReadText(source), source_);
            EXPECT_EQ(EditorText(), "okButton");
            EXPECT_FALSE(controls::ShownInputErrors().empty());
            EXPECT_EQ(Prop(ui::kPropName), "welcomeLabel");
            EXPECT_EQ(Prop(ui::kPropText), "Unsaved9");
            continue;
        }
        EXPECT_TRUE(guitest::WaitFor([&] { return Gone(); }));
        EXPECT_EQ(prompts.asked, (std::vector<std::string>{kProjectQuestion, "Save changes to " + source + "?"}));
        const std::string project = ReadText(sample_);
        EXPECT_NE(project.find("text=Unsaved9"), std::string::npos);
        EXPECT_NE(project.find("name=welcomeLabel"), std::string::npos);
        EXPECT_EQ(ReadText(source), source_ + "// typed\n");
        frame = nullptr;
        guitest::Pump();
    }
}

// The question a signal's close asks past a refused value is a question like any other: a second
// signal while it is up ends the program at once, without saving, and says so.
TEST_F(SignalClose, ASecondSignalWhileItsQuestionIsUpEndsWithoutSaving) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            StartWithWorkAndARefusal();
            prompts.whileAsking = [](const std::string&) {
                std::raise(SIGTERM);
                guitest::WaitFor([] { return false; }, 5s);
            };
            Signal();
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(128 + SIGTERM), "second signal .* without saving");
}

}  // namespace

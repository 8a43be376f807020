// The frame's commands driven through the real frame: their enabling with the focus in each
// bar, with and without a project; the Edit commands' targets; drops; closing; options; help;
// and a file handed over by a second instance.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <regex>

#include <wx/print.h>
#include <wx/propgrid/propgrid.h>
#include <wx/stc/stc.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "kovra/project/ide_options.h"
#include "kovra/project/profile.h"
#include "kovra/model/nodes/res_strings.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/services/bar_interfaces.h"
#include "kovra/project/services/control_bar.h"
#include "kovra/project/services/ide_dispatch.h"
#include "kovra/support/path_text.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/bar_content.h"
#include "kovra/workbench/frame/bar_pane.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/instance/handoff_event.h"
#include "kovra/workbench/instance/kovra_service.h"
#include "kovra/workbench/options/options_dialog.h"
#include "kovra/workbench/options/options_list.h"
#include "kovra/workbench/output/output_bar.h"
#include "kovra/workbench/output/output_pane.h"
#include "tests/gui_support/gui_test.h"
#include "tests/workbench/options/open_option_editor.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

using namespace workbench;
using frametest::FrameTest;
namespace fs = std::filesystem;

// A bar that can always copy and paste, so that the rules, not the bar, decide; the inspection
// bar also holds a text field, as the inspector's rows do.
class FakeBar : public wxPanel, public ide::ControlBar {
public:
    FakeBar(wxWindow* parent, int kind) : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS), kind_(kind) {
        if (kind == ide::kInspectionBar) field = new wxTextCtrl(this, wxID_ANY, "hello field", wxPoint(0, 0), wxSize(200, 30));
    }
    int GetBarKind() const override { return kind_; }
    bool CanCopy() const override { return true; }
    bool CanPaste() const override { return true; }
    void Copy() override { ++copies; }
    void Cut() override { ++cuts; }
    void Paste() override { ++pastes; }
    int copies = 0, cuts = 0, pastes = 0;
    wxTextCtrl* field = nullptr;

private:
    int kind_;
};

class Commands : public FrameTest {
protected:
    CMainFrame& MakeFrameWithFakeBars() {
        const std::pair<BarSlot, int> fakes[] = {{BarSlot::Project, ide::kResourceTreeBar},
                                                 {BarSlot::Source, ide::kSourceTreeBar},
                                                 {BarSlot::FormDesigner, ide::kFormDesignerBar},
                                                 {BarSlot::MenuDesigner, ide::kMenuDesignerBar},
                                                 {BarSlot::Inspection, ide::kInspectionBar}};
        for (const auto& [slot, kind] : fakes)
            SetBarContentFactory(slot, [kind](wxWindow* parent) { return new FakeBar(parent, kind); });
        CMainFrame& main = MakeFrame();
        for (const auto& fake : fakes) SetBarContentFactory(fake.first, {});
        return main;
    }
    FakeBar* Fake(BarSlot slot) { return dynamic_cast<FakeBar*>(frame->Bars().Content(slot)); }

    // Asks the frame's update handler about the command, as a menu or toolbar would.
    bool Enabled(int command) {
        wxUpdateUIEvent event(frame->WxIdOf(command));
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        return !event.GetSetEnabled() || event.GetEnabled();
    }
    // Puts the focus into the bar (into its text field, when it has one) and waits for it.
    void FocusBar(BarSlot slot) {
        frame->Bars().Activate(slot, true);
        wxWindow* target = frame->Bars().Pane(slot)->Content();
        if (slot == BarSlot::Inspection) target = Fake(slot)->field;
        if (slot == BarSlot::Output) target = frame->Output()->BuildPane();
        target->SetFocus();
        ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == target; })) << "bar " << static_cast<int>(slot);
        // The toolkit selects a field's text when it takes the focus: start with nothing selected.
        guitest::Pump();
        if (auto* field = dynamic_cast<wxTextCtrl*>(target)) field->SetInsertionPointEnd();
    }
};

TEST_F(Commands, EveryCommandIsEnabledAsItCanActWithAndWithoutAProjectInEachBar) {
    using namespace cmd;
    CMainFrame& main = MakeFrameWithFakeBars();
    const std::vector<int> always{kProjectNew, kProjectOpen, kFindInFiles, kOptions, kHelpTopics,
                                  kEmulatorWebPage, kSimulatorWebPage, kCreatorIdWebPage, kRunTests};
    const std::vector<int> withProject{kProjectClose, kProjectSave, kInsertNewFile, kAddSourceFile, kAddGadgetFile,
                                       kAddLanguageFile, kBuild, kFormsFirst, kFormsLast};

    // Where the focus is, and what Copy, Cut, Paste and Select All do there.
    struct Place {
        BarSlot slot;
        bool copy, cut, paste, selectAll, fieldFocused;
    };
    const Place places[] = {
        {BarSlot::Project, true, true, true, false, false},        // the tree copies, cuts and pastes resources
        {BarSlot::Source, true, false, false, false, false},
        {BarSlot::FormDesigner, true, true, true, true, false},
        {BarSlot::MenuDesigner, true, true, true, false, false},
        {BarSlot::Inspection, false, false, false, true, true},    // the field, nothing selected
        {BarSlot::Output, false, false, false, true, true},        // the read-only Build pane
    };
    for (bool open : {false, true}) {
        if (open) MakeSample();
        for (const Place& place : places) {
            SCOPED_TRACE(::testing::Message() << "bar " << static_cast<int>(place.slot) << (open ? ", project" : ", none"));
            FocusBar(place.slot);
            for (int id : always) EXPECT_TRUE(Enabled(id)) << id;
            for (int id : withProject) EXPECT_EQ(Enabled(id), open) << id;
            EXPECT_EQ(Enabled(kEditCopy), place.copy);
            EXPECT_EQ(Enabled(kEditCut), place.cut);
            EXPECT_EQ(Enabled(kEditPaste), place.paste);
            EXPECT_EQ(Enabled(kEditSelectAll), place.selectAll);
            EXPECT_EQ(Enabled(kEditRedo), !place.fieldFocused && studio->CanRedo());
            // A field takes Undo for its own typing: a project edit is never undone from it.
            EXPECT_EQ(Enabled(kEditUndo), !place.fieldFocused && studio->CanUndo());
            EXPECT_EQ(Enabled(kRecentProjectFirst), open);
        }
    }
    // Routed where the rules say: the resource tree copies, cuts and pastes through its bar, the
    // designer pastes, and the source tree only copies.
    FocusBar(BarSlot::Project);
    EXPECT_TRUE(main.RunCommand(kEditCopy));
    EXPECT_TRUE(main.RunCommand(kEditCut));
    EXPECT_TRUE(main.RunCommand(kEditPaste));
    EXPECT_EQ(Fake(BarSlot::Project)->copies, 1);
    EXPECT_EQ(Fake(BarSlot::Project)->cuts, 1);
    EXPECT_EQ(Fake(BarSlot::Project)->pastes, 1);
    FocusBar(BarSlot::Source);
    EXPECT_FALSE(main.RunCommand(kEditPaste));
    EXPECT_EQ(Fake(BarSlot::Source)->pastes, 0);
    FocusBar(BarSlot::FormDesigner);
    EXPECT_TRUE(main.RunCommand(kEditPaste));
    EXPECT_TRUE(main.RunCommand(kEditCut));
    EXPECT_EQ(Fake(BarSlot::FormDesigner)->pastes, 1);
    EXPECT_EQ(Fake(BarSlot::FormDesigner)->cuts, 1);

    // In the field, Select All selects its text and Copy then copies it.
    FocusBar(BarSlot::Inspection);
    EXPECT_FALSE(Enabled(kEditCopy));
    EXPECT_TRUE(main.RunCommand(kEditSelectAll));
    guitest::Pump();
    long from = 0, to = 0;
    Fake(BarSlot::Inspection)->field->GetSelection(&from, &to);
    EXPECT_EQ(to - from, static_cast<long>(std::string("hello field").size())) << from << " " << to;
    EXPECT_TRUE(Enabled(kEditCopy));
}

TEST_F(Commands, FindInFilesHasNoCheckMarkWithoutASearchAndBuildNeedsAProject) {
    // The check mark of Find in Files follows the search (the rules test it running); off here.
    CMainFrame& main = MakeFrame();
    wxUpdateUIEvent event(main.WxIdOf(cmd::kFindInFiles));
    event.SetEventObject(&main);
    main.ProcessWindowEvent(event);
    EXPECT_TRUE(event.GetSetChecked());
    EXPECT_FALSE(event.GetChecked());
    EXPECT_FALSE(main.RunCommand(cmd::kBuild));
}

TEST_F(Commands, ADroppedProjectAndSourceFileOpenBothAndAFifoIsRefused) {
    const fs::path project = MakeSample();
    const fs::path source = project.parent_path() / "Sample.qc";
    ASSERT_TRUE(fs::exists(source));
    studio->ProjectClose(false);
    const fs::path fifo = tmp / "pipe.qc";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    CMainFrame& main = MakeFrame();

    // The source file first, as a file manager may list them: the project still opens first.
    // The event owns its list, as the toolkit's drop hands it over.
    auto* files = new wxString[3]{wxString::FromUTF8(source.string()), wxString::FromUTF8(project.string()),
                                  wxString::FromUTF8(fifo.string())};
    wxDropFilesEvent drop(wxEVT_DROP_FILES, 3, files);
    drop.SetEventObject(&main);
    main.ProcessWindowEvent(drop);
    EXPECT_TRUE(studio->IsProjectOpen());
    EXPECT_EQ(studio->GetProjectFileName().empty(), false);
    EXPECT_TRUE(main.Documents().IsSourceOpen(source.string()));
    EXPECT_FALSE(main.Documents().IsSourceOpen(fifo.string()));
}

TEST_F(Commands, CancelOnTheCloseQuestionKeepsTheWindowAndTheProject) {
    const fs::path project = MakeSample();
    studio->GetOptions()->SetBool(kOptAutoSave, false);
    CMainFrame& main = MakeFrame();
    fs::remove(project);  // a project whose file is gone counts as modified
    prompts.answers = {studio::kAnswerCancel};
    EXPECT_FALSE(main.Close());
    guitest::Pump();
    EXPECT_EQ(prompts.asked.size(), 1u);
    EXPECT_TRUE(studio->IsProjectOpen());
    EXPECT_EQ(GetMainFrame(), &main);
    EXPECT_TRUE(main.IsShown());

    // Exit asks the same and Cancel keeps the program running.
    prompts.answers = {studio::kAnswerCancel};
    EXPECT_TRUE(main.RunCommand(cmd::kAppExit));
    guitest::Pump();
    EXPECT_EQ(prompts.asked.size(), 2u);
    EXPECT_TRUE(studio->IsProjectOpen());
    EXPECT_EQ(GetMainFrame(), &main);
}

TEST_F(Commands, CancelInTheOptionsDialogChangesNothing) {
    CMainFrame& main = MakeFrame();
    const bool before = studio->GetOptions()->GetFlag(kOptAutoSave);
    bool seen = false;
    main.CallAfter([&] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<CDlgIDEOptions*>(window)) {
                seen = true;
                dialog->Close();
            }
    });
    EXPECT_TRUE(main.RunCommand(cmd::kOptions));
    EXPECT_TRUE(seen);
    EXPECT_EQ(studio->GetOptions()->GetFlag(kOptAutoSave), before);
}

// Chosen from the Tools menu, the Options dialog's OK reaches every open source editor at once:
// the tab width and indent, tabs kept or not, the line numbers and the outline.
TEST_F(Commands, OkInTheOptionsDialogReachesEveryOpenEditor) {
    MakeSample();
    CMainFrame& main = MakeFrame();
    const fs::path folder = studio->GetProjectFolder();
    ASSERT_TRUE(main.Documents().Open((folder / "Sample.qc").string()));
    ASSERT_TRUE(main.Documents().Open((folder / "mainForm.qc").string()));
    std::vector<wxStyledTextCtrl*> editors;
    for (std::size_t i = 0; i < main.DocumentBook()->GetPageCount(); ++i)
        if (auto* editor = dynamic_cast<wxStyledTextCtrl*>(main.DocumentBook()->GetPage(i))) editors.push_back(editor);
    ASSERT_EQ(editors.size(), 2u);
    for (wxStyledTextCtrl* editor : editors) ASSERT_NE(editor->GetTabWidth(), 8);

    bool seen = false;
    main.CallAfter([&] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<CDlgIDEOptions*>(window);
            if (!dialog || !dialog->IsModal()) continue;
            seen = true;
            auto edit = [dialog](int option, const wxVariant& value) {
                wxPGProperty* row = dialog->GetList()->RowOf(option);
                return row && dialog->GetList()->GetGrid()->ChangePropertyValue(row, value);
            };
            const bool edited = edit(kOptTabSpace, wxVariant(8L)) && edit(kOptKeepTab, wxVariant(false)) &&
                                edit(kOptLineNum, wxVariant(true)) && edit(kOptOutline, wxVariant(true));
            wxWindow* ok = dialog->FindWindow(wxID_OK);
            if (!edited || !ok) {
                dialog->EndModal(wxID_CANCEL);
                return;
            }
            wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
            click.SetEventObject(ok);
            ok->GetEventHandler()->ProcessEvent(click);
        }
    });
    // Picked from the menu bar as the user does: the menu sends the item's command.
    wxMenuItem* item = main.GetMenuBar()->FindItem(main.WxIdOf(cmd::kOptions));
    ASSERT_NE(item, nullptr);
    item->GetMenu()->SendEvent(item->GetId());
    ASSERT_TRUE(seen);
    ASSERT_EQ(studio->GetOptions()->GetNumber(kOptTabSpace), 8);
    constexpr int kLineNumbers = 0;  // the editor's margins
    constexpr int kOutline = 2;
    for (wxStyledTextCtrl* editor : editors) {
        EXPECT_EQ(editor->GetTabWidth(), 8);
        EXPECT_EQ(editor->GetIndent(), 8);
        EXPECT_FALSE(editor->GetUseTabs());
        EXPECT_GT(editor->GetMarginWidth(kLineNumbers), 0);
        EXPECT_GT(editor->GetMarginWidth(kOutline), 0);
    }
}

// Tools > Options chosen with the keys, a tab width typed into its row and taken with Return, and
// the dialog closed with its close box: that is Cancel. The open editors keep their tab width and
// the profile its value; the typed one waits in the options for its next reader (the dialog
// shows it again) and for the next Apply Settings, which applies and saves it.
TEST_F(Commands, TheOptionsDialogsCloseBoxNeitherAppliesNorSavesATypedValue) {
    MakeSample();
    CMainFrame& main = MakeFrame();
    ASSERT_TRUE(main.Documents().Open((fs::path(studio->GetProjectFolder()) / "Sample.qc").string()));
    auto* editor = dynamic_cast<wxStyledTextCtrl*>(main.DocumentBook()->GetPage(0));
    ASSERT_NE(editor, nullptr);
    const int width = studio->GetOptions()->GetNumber(kOptTabSpace);
    ASSERT_EQ(editor->GetTabWidth(), width);
    ASSERT_NE(width, 3);
    ASSERT_TRUE(studio->GetOptions()->SaveToRegistry(GetProfile()));  // the profile holds the width in use

    // Runs script in the Options dialog once it is up, from inside its modal loop, then waits
    // for it to end.
    const auto inOptionsDialog = [&](const std::function<void(CDlgIDEOptions&)>& script) {
        bool ran = false;
        wxTimer poll;
        poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<CDlgIDEOptions*>(window); dialog && dialog->IsModal()) {
                    poll.Stop();
                    ran = true;
                    script(*dialog);
                    // A script that failed still ends the dialog, so that the test goes on.
                    if (!guitest::WaitFor([&] { return !dialog->IsModal(); })) {
                        ADD_FAILURE() << "the Options dialog stayed open";
                        dialog->EndModal(wxID_CANCEL);
                    }
                    return;
                }
        });
        poll.Start(50);
        main.Raise();
        ASSERT_TRUE(guitest::WaitFor([&] { return main.IsActive(); }));
        ASSERT_TRUE(guitest::OpenMenuWithKey('t'));
        wxUIActionSimulator().Char('o');
        ASSERT_TRUE(guitest::WaitFor([&] { return ran; }, std::chrono::seconds(20)));
        ASSERT_TRUE(guitest::WaitFor([&] {
            for (wxWindow* window : wxTopLevelWindows)
                if (dynamic_cast<CDlgIDEOptions*>(window)) return false;
            return true;
        }));
    };

    std::string typed;
    inOptionsDialog([&](CDlgIDEOptions& dialog) {
        // The keys typed go to the dialog only once the window manager has made it active.
        ASSERT_TRUE(guitest::WaitFor([&] { return dialog.IsShownOnScreen() && dialog.IsActive(); }));
        wxTextCtrl* field = optionstest::OpenEditor(dialog, kOptTabSpace);
        ASSERT_NE(field, nullptr);
        wxUIActionSimulator sim;
        sim.Char('A', wxMOD_CONTROL);
        sim.Text("3");
        sim.Char(WXK_RETURN);
        wxPGProperty* row = dialog.GetList()->RowOf(kOptTabSpace);
        ASSERT_TRUE(guitest::WaitFor([&] { return row->GetValueAsString() == "3"; }));
        typed = row->GetValueAsString().utf8_string();
        // The window manager's key for the close box: it asks the dialog to close.
        sim.Char(WXK_F4, wxMOD_ALT);
    });
    EXPECT_EQ(typed, "3");
    guitest::Pump();
    EXPECT_EQ(editor->GetTabWidth(), width);
    EXPECT_EQ(editor->GetIndent(), width);
    EXPECT_EQ(GetProfile().ReadInt(CIDEOptions::kSection, "TabSpace", -1), width);
    EXPECT_EQ(studio->GetOptions()->GetNumber(kOptTabSpace), 3);

    // Opened again, the dialog shows the typed value; Apply Settings applies and saves it.
    std::string shown;
    inOptionsDialog([&](CDlgIDEOptions& dialog) {
        ASSERT_TRUE(guitest::WaitFor([&] { return dialog.IsShownOnScreen() && dialog.IsActive(); }));
        shown = dialog.GetList()->RowOf(kOptTabSpace)->GetValueAsString().utf8_string();
        wxWindow* apply = dialog.FindWindow(wxID_OK);
        ASSERT_NE(apply, nullptr);
        wxUIActionSimulator sim;
        sim.MouseMove(apply->GetScreenRect().GetPosition() + wxPoint(apply->GetSize().x / 2, apply->GetSize().y / 2));
        guitest::Pump();
        sim.MouseClick();
    });
    EXPECT_EQ(shown, "3");
    EXPECT_EQ(editor->GetTabWidth(), 3);
    EXPECT_EQ(GetProfile().ReadInt(CIDEOptions::kSection, "TabSpace", -1), 3);
}

TEST_F(Commands, HelpAndTheWebPagesGoToTheDesktopOpenerWithAPlainHostOnly) {
    CMainFrame& main = MakeFrame();
    std::vector<std::string> opened;
    SetDesktopOpener([&](const std::string& target) {
        opened.push_back(target);
        return true;
    });
    EXPECT_TRUE(main.RunCommand(cmd::kEmulatorWebPage));
    EXPECT_TRUE(main.RunCommand(cmd::kSimulatorWebPage));
    GetProfile().WriteString("Settings", "DeveloperWebHost", "dev.example.org");
    EXPECT_TRUE(main.RunCommand(cmd::kCreatorIdWebPage));
    GetProfile().WriteString("Settings", "DeveloperWebHost", "evil.example/x?y=");
    EXPECT_TRUE(main.RunCommand(cmd::kEmulatorWebPage));
    EXPECT_TRUE(main.RunCommand(cmd::kHelpTopics));
    SetDesktopOpener({});
    ASSERT_EQ(opened.size(), 5u);
    EXPECT_EQ(opened[0], "https://www.palmos.com/dev/tools/emulator/");
    EXPECT_EQ(opened[1], "https://www.palmos.com/dev/dl/dl_tools/dl_simulator/");
    EXPECT_EQ(opened[2], "https://dev.example.org/iws/creator/creatorRegistration.jsp");
    EXPECT_EQ(opened[3], "https://www.palmos.com/dev/tools/emulator/");
    EXPECT_EQ(fs::path(opened[4]).filename(), "kovra-help.html");
}

TEST_F(Commands, HelpTopicsSaysSoWhenTheGuideCannotBeShown) {
    CMainFrame& main = MakeFrame();
    // The guide is shipped beside the program and is a real page of its own.
    const fs::path guide = fs::path(GetModuleDir()) / "kovra-help.html";
    ASSERT_TRUE(fs::is_regular_file(guide)) << guide;
    std::ifstream in(guide);
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* section : {"id=\"wizard-name\"", "id=\"form-designer\"", "id=\"build\"", "id=\"keys\""})
        EXPECT_NE(page.find(section), std::string::npos) << section;

    SetDesktopOpener([](const std::string&) { return false; });
    EXPECT_TRUE(main.RunCommand(cmd::kHelpTopics));
    SetDesktopOpener({});
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0], "Failed to launch help.");
}

// Every link of the guide beside the program leads to a section of it, and every picture it
// shows lies beside it, staged (and installed) with it.
TEST(UserGuide, EveryLinkLeadsToASectionAndEveryPictureIsThere) {
    const fs::path guide = fs::path(GetModuleDir()) / "kovra-help.html";
    std::ifstream in(guide);
    ASSERT_TRUE(in) << guide;
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::regex reference(R"re((href|src)="([^"]*)")re");
    int links = 0, pictures = 0;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), reference); it != std::sregex_iterator(); ++it) {
        const std::string target = (*it)[2];
        if ((*it)[1] == "href") {
            ASSERT_FALSE(target.empty());
            if (target[0] != '#') continue;  // an address outside the guide
            ++links;
            EXPECT_NE(page.find("id=\"" + target.substr(1) + "\""), std::string::npos) << target;
        } else {
            ++pictures;
            const fs::path picture = guide.parent_path() / target;
            std::error_code ec;
            EXPECT_TRUE(fs::is_regular_file(picture) && fs::file_size(picture, ec) > 1000) << target;
        }
    }
    EXPECT_GE(links, 20);
    EXPECT_GE(pictures, 4);
}

TEST_F(Commands, ASecondInstanceHandsItsFileToTheFrameWhichOpensIt) {
    const fs::path project = MakeSample();
    const fs::path source = project.parent_path() / "Sample.qc";
    studio->ProjectClose(false);
    CMainFrame& main = MakeFrame();
    ServiceSettings settings = DefaultServiceSettings();
    settings.folder = tmp / "instance";
    settings.answerWait = std::chrono::seconds(20);
    fs::create_directories(settings.folder);
    fs::permissions(settings.folder, fs::perms::owner_all);
    CKovraService first(settings);
    ASSERT_TRUE(first.Start(PostHandoffsTo(&main)));

    auto handed = std::async(std::launch::async, [&] { return CKovraService(settings).SendOpenFilePath(source.string()); });
    ASSERT_TRUE(guitest::WaitFor([&] { return handed.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                                 std::chrono::seconds(25)));
    EXPECT_TRUE(handed.get());
    // Answered once taken; the file opens right after, from the main loop.
    EXPECT_TRUE(guitest::WaitFor([&] { return main.Documents().IsSourceOpen(source.string()); }));
    first.Stop();
}

}  // namespace

namespace {

// A form designer that remembers what the frame asks of it around an undo.
class FakeFormDesigner : public wxPanel, public ide::FormDesignerBar {
public:
    explicit FakeFormDesigner(wxWindow* parent) : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS) {}
    void AddObject(int) override {}
    void ShowObject(int) override {}
    int ShownFormId() const override { return 0; }
    void RemoveAllTrackers() override {}
    void RemoveTracker(int) override {}
    void SyncRects() override {}
    void Clear() override {}
    void Reload() override { ++reloads; }
    int Zoom() const override { return 1; }
    void SetZoom(int) override {}
    ui::Size GetGridSize() const override { return {}; }
    bool GetDrawGrid() const override { return false; }
    bool GetSnapToGrid() const override { return false; }
    ui::Point SnapPoint(int x, int y) const override { return {x, y}; }
    void InvalidateObject(int) override {}
    std::vector<int> SelectedIds() const override { return selected; }
    void SelectIds(const std::vector<int>& ids) override { reselected = ids; }
    std::vector<int> selected, reselected;
    int reloads = 0;
};

TEST_F(Commands, UndoInTheFormDesignerKeepsItsSelectionAndUndoInAFieldLeavesTheProjectAlone) {
    SetBarContentFactory(BarSlot::FormDesigner, [](wxWindow* parent) { return new FakeFormDesigner(parent); });
    SetBarContentFactory(BarSlot::Inspection, [](wxWindow* parent) { return new FakeBar(parent, ide::kInspectionBar); });
    CMainFrame& main = MakeFrame();
    SetBarContentFactory(BarSlot::FormDesigner, {});
    SetBarContentFactory(BarSlot::Inspection, {});
    MakeSample();
    const auto project = studio->GetCurrentProject();
    IdeDispatch(ide::kResourceTreeBar, kActionAddStringResource, project->StringsFolder()->Id(), 0, 0);
    IdeDispatch(ide::kResourceTreeBar, kActionAddStringResource, project->StringsFolder()->Id(), 0, 0);
    ASSERT_TRUE(studio->CanUndo());
    const std::size_t before = studio->UndoCount();

    // A field in a bar takes Undo for its typing; with nothing typed it does not reach the project.
    auto* inspector = dynamic_cast<FakeBar*>(main.Bars().Content(BarSlot::Inspection));
    main.Bars().Activate(BarSlot::Inspection, true);
    inspector->field->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == inspector->field; }));
    EXPECT_FALSE(main.RunCommand(cmd::kEditUndo));
    EXPECT_EQ(studio->UndoCount(), before);

    auto* designer = dynamic_cast<FakeFormDesigner*>(main.Bars().Content(BarSlot::FormDesigner));
    ASSERT_NE(designer, nullptr);
    main.Bars().Activate(BarSlot::FormDesigner, true);
    designer->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == designer; }));
    designer->selected = {1201, 1202};
    EXPECT_TRUE(main.RunCommand(cmd::kEditUndo));
    EXPECT_EQ(studio->UndoCount(), before - 1);
    EXPECT_EQ(designer->reselected, (std::vector<int>{1201, 1202}));
    EXPECT_GE(designer->reloads, 1);
}

}  // namespace

TEST_F(Commands, PrintPreviewShowsTheActiveSourceFileOnItsPagesInAWindowOfItsOwn) {
    CMainFrame& main = MakeFrame();
    EXPECT_FALSE(main.RunCommand(cmd::kFilePrintPreview));  // no source file is open
    const fs::path source = tmp / "long <1>.qc";
    {
        std::ofstream out(source);
        for (int i = 0; i < 300; ++i) out << "int value" << i << " = " << i << ";\n";
    }
    ASSERT_TRUE(main.Documents().Open(source.string()));
    guitest::Pump();
    ASSERT_TRUE(main.RunCommand(cmd::kFilePrintPreview));
    wxPreviewFrame* preview = nullptr;
    ASSERT_TRUE(guitest::WaitFor([&] {
        for (wxWindow* window : wxTopLevelWindows)
            if ((preview = dynamic_cast<wxPreviewFrame*>(window))) return true;
        return false;
    }));
    EXPECT_EQ(preview->GetTitle().utf8_string().rfind("long <1>.qc", 0), 0u) << preview->GetTitle();
    wxPrintPreviewBase* pages = preview->GetControlBar()->GetPrintPreview();
    ASSERT_NE(pages, nullptr);
    // The pages are counted once the preview has laid out its first page.
    EXPECT_TRUE(guitest::WaitFor([&] { return pages->GetMaxPage() >= 3; })) << pages->GetMaxPage();
    // The frame keeps its bars as they were.
    EXPECT_TRUE(main.Bars().IsShown(BarSlot::Output));
    preview->Close(true);
    EXPECT_TRUE(guitest::WaitFor([&] {
        for (wxWindow* window : wxTopLevelWindows)
            if (dynamic_cast<wxPreviewFrame*>(window)) return false;
        return true;
    }));
}

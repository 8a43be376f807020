/*
 * Drives the running program through its own windows and then checks the model, the trees and the
 * inspector for the effect. Each test starts from the new project that setUp makes, finds the form
 * mainForm by name where it needs one, and acts by synthetic mouse and keyboard input or by
 * dispatched commands. Messages are pumped or time is left between an action and its check,
 * because the bars follow a change through events. Object ids are kept across such steps and
 * pointers fetched again from the studio. The helpers before the fixture mostly serve comparisons
 * and failure messages.
 */
#include "kovra/verification/ide_test.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <functional>
#include <set>

#include <wx/process.h>
#include <wx/utils.h>

#include <qencompiler/records.h>
#include "kovra/model/core/factory.h"
#include "kovra/model/core/interfaces.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/services/ide_dispatch.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/verification/fixture_project.h"
#include "kovra/verification/ide_hooks.h"
#include "kovra/verification/synthetic_input.h"
#include "kovra/verification/test_runner.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/main_frame.h"

using verification::IsPropertyVisible;
using verification::PumpMessages;
using namespace PALM;

namespace {

constexpr int kPropName = 0;
constexpr int kActionSelectProjectResource = 35017;

// The ids of the form's children, to tell the ones a test adds.
std::set<int> ChildIds(const ui::Defined* form) {
    // A null form gives an empty set, and children without an id are left out; the test that
    // compares the children skips those too.
    std::set<int> ids;
    if (form == nullptr) return ids;
    for (const auto& child : form->Children()) {
        if (child->HasId()) ids.insert(child->Id());
    }
    return ids;
}

// Looks up the object's dynamic type, so the pointer must not be null. An unregistered class gives
// an empty string, which then shows up as a mismatch in the comparison.
std::string ClassOf(const ui::Defined* object) {
    return ui::Registry().ClassNameOf(typeid(*object)).value_or("");
}

// The names in the file tree, for the message of a failed look-up.
std::string FileTreeNames() {
    std::string names;
    CDevStudio* studio = ide::GetStudio();
    if (studio == nullptr || !studio->IsProjectOpen()) return names;
    const auto project = studio->GetCurrentProject();
    // A std::function, because the lambda has to call itself; each node's name comes before those
    // of its children.
    std::function<void(const ui::Defined&)> walk = [&](const ui::Defined& node) {
        names += node.Name() + " ";
        for (const auto& child : node.Children()) walk(*child);
    };
    walk(project->FileRoot());
    return names;
}

// The active editor's path and the end of its text, for the message of a failed look-up.
std::string EditorState() {
    workbench::CMainFrame* frame = workbench::GetMainFrame();
    if (frame == nullptr) return "";
    const std::string path = frame->Documents().ActivePath();
    std::string text;
    frame->Documents().GetSourceText(path, text);
    // Keeps the last 80 bytes: a text of 200 is cut from offset 120, one of 50 is shown whole.
    return "; active editor " + path + " ends with: " + text.substr(text.size() > 80 ? text.size() - 80 : 0);
}

// Resolves the link that Linux keeps to the running executable, so the second instance is the same
// program; if that fails the path is empty.
std::string OwnProgramPath() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

}  // namespace

void ideTest::setUp() {
    root_ = verification::FixtureFolder();
    verification::CreateFixtureProject("ideTest.qen");
    verification::RepaintFormDesigner();
}

// CppUnit also calls this after a failed assertion in the test, so the project does not stay open
// for the next one.
void ideTest::tearDown() {
    verification::CloseFixtureProject();
    verification::RepaintFormDesigner();
}

void ideTest::Compiler_Feature_Build() {
    ErrorInfo error{};
    CPPUNIT_ASSERT_EQUAL(true, ide::Build(error));
}

void ideTest::IDE_OpenFileFromCommandline() {
    // A file of our own, handed to this instance by a second one started with it.
    const std::filesystem::path file = std::filesystem::path(root_) / "ideTest" / "handed_over.qc";
    {
        // The inner block closes the stream, so the file is complete on disk before the second
        // instance is told about it.
        std::ofstream out(file);
        out << "// handed over by a second instance\n";
    }
    const std::string program = OwnProgramPath();
    std::cout << "Launch " << program << " \"" << file.string() << "\"" << std::endl;
    // Passed as an argument array, a path with spaces stays one argument. The closing null ends
    // the list.
    const char* argv[] = {program.c_str(), file.c_str(), nullptr};
    // Asynchronous, because this instance has to stay free to take the file while the other one
    // runs.
    const long pid = wxExecute(argv, wxEXEC_ASYNC | wxEXEC_HIDE_CONSOLE);
    CPPUNIT_ASSERT(pid > 0);
    // Looks every 100 ms for at most 20 seconds, on a clock that changes to the system time do not
    // move.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool opened = false;
    while (!opened && std::chrono::steady_clock::now() < deadline) {
        verification::Pause(100);
        opened = ide::IsSourceOpen(file.string());
    }
    // The second instance ends by itself once this one took the file; make sure it is gone.
    if (wxProcess::Exists(static_cast<int>(pid))) wxKill(pid, wxSIGTERM);
    // Asserted only after the clean-up above, since a failing assertion throws and would leave the
    // second process running.
    CPPUNIT_ASSERT(opened);
}

// Switches Modal between its two list entries and expects the menu bar property to be available
// exactly when Help and Default button are not. Every state is checked twice, on the object's
// hidden attribute and on the inspector's row, so a rule that reaches only one of them fails.
void ideTest::PropertyView_Feature_PropertyDependency() {
    ui::Defined* pForm = ide::ResourceView::FindByName("mainForm");
    CPPUNIT_ASSERT(NULL != pForm);
    const int formId = pForm->Id();
    CPPUNIT_ASSERT(ide::ResourceView::Select(formId));
    PumpMessages();

    // The hook's result is not needed: the tree's text changes only if the typing reached the
    // object.
    ide::PropertyView::TypeProperty(kPropName, "testForm");
    CPPUNIT_ASSERT_EQUAL(true, ide::ResourceView::ItemText(formId) == "testForm");

    ide::PropertyView::ChooseValue(kPropModal, 1);
    // Fetched again by id rather than reusing the pointer from before the change.
    pForm = ide::GetStudio()->GetPtr(formId);
    CPPUNIT_ASSERT(NULL != pForm);
    CPPUNIT_ASSERT_EQUAL(false, IsPropertyVisible(pForm, kPropMenuBar));
    CPPUNIT_ASSERT_EQUAL(true, IsPropertyVisible(pForm, kPropHelp));
    CPPUNIT_ASSERT_EQUAL(true, IsPropertyVisible(pForm, kPropDefaultButton));
    CPPUNIT_ASSERT_EQUAL(true, ide::PropertyView::IsPropertyEnabled(kPropHelp));
    CPPUNIT_ASSERT_EQUAL(true, ide::PropertyView::IsPropertyEnabled(kPropDefaultButton));
    CPPUNIT_ASSERT_EQUAL(false, ide::PropertyView::IsPropertyEnabled(kPropMenuBar));

    ide::PropertyView::ChooseValue(kPropModal, 2);
    pForm = ide::GetStudio()->GetPtr(formId);
    CPPUNIT_ASSERT(NULL != pForm);
    CPPUNIT_ASSERT_EQUAL(true, IsPropertyVisible(pForm, kPropMenuBar));
    CPPUNIT_ASSERT_EQUAL(false, IsPropertyVisible(pForm, kPropHelp));
    CPPUNIT_ASSERT_EQUAL(false, IsPropertyVisible(pForm, kPropDefaultButton));
    CPPUNIT_ASSERT_EQUAL(false, ide::PropertyView::IsPropertyEnabled(kPropHelp));
    CPPUNIT_ASSERT_EQUAL(false, ide::PropertyView::IsPropertyEnabled(kPropDefaultButton));
    CPPUNIT_ASSERT_EQUAL(true, ide::PropertyView::IsPropertyEnabled(kPropMenuBar));
}

void ideTest::PropertyView_Feature_FormHandlers() {
    ui::Defined* pForm = ide::ResourceView::FindByName("mainForm");
    CPPUNIT_ASSERT(NULL != pForm);
    const int formId = pForm->Id();
    CPPUNIT_ASSERT(ide::ResourceView::Select(formId));
    PumpMessages();
    auto* pTemp = dynamic_cast<ui::Programmable*>(pForm);
    CPPUNIT_ASSERT(NULL != pTemp);
    // A copy of the list, so the loop does not depend on the form object while the clicks change
    // the project.
    const std::vector<ui::EventInfo> events = pTemp->Events();

    ide::SourceView::Activate();
    for (const ui::EventInfo& event : events) {
        ide::PropertyView::ClickButton(event.name);
        PumpMessages();
        // The inspector must still show the form after the click, or the next event's row would be
        // sought among another object's rows.
        CPPUNIT_ASSERT(ide::PropertyView::Selected() == formId);
        const std::string HandlerName = "mainForm." + event.name;
        CPPUNIT_ASSERT_MESSAGE(HandlerName + " missing; file tree holds: " + FileTreeNames() + EditorState(),
                               true == ide::SourceView::IsHandleDefined(HandlerName));
        // Clicks once more now that the handler exists; the selection check of the next round also
        // covers this click.
        ide::PropertyView::ClickButton(event.name);
        PumpMessages();
    }
}

void ideTest::ResourceView_Feature_DeleteField() {
    ui::Defined* pForm = ide::ResourceView::FindByName("mainForm");
    CPPUNIT_ASSERT(pForm);
    // The returned id is all the test keeps of the new object, since the object itself is about to
    // be deleted.
    const int id = IdeDispatch(0, 20006, pForm->Id(), 0, 0);
    PumpMessages();
    CPPUNIT_ASSERT(ide::ResourceView::Select(id));
    PumpMessages();

    // Typed keys go to the window with the focus, so the command and the pause must come before
    // Delete.
    ide::Frame().RunCommand(kActionSelectProjectResource);
    verification::Pause(500);
    verification::SimulateKeyDown(verification::kVkDelete);
    verification::SimulateKeyUp(verification::kVkDelete);
    verification::Pause(500);

    // The object must be gone from the tree, the designer and the studio alike; one that lingers
    // in any of them fails the test.
    CPPUNIT_ASSERT(false == ide::ResourceView::Select(id));
    CPPUNIT_ASSERT(false == ide::FormDesigner::Select(id));
    CPPUNIT_ASSERT(NULL == ide::GetStudio()->GetPtr(id));
}

void ideTest::ResourceView_Feature_AddControls() {
    ui::Defined* pForm = ide::ResourceView::FindByName("mainForm");
    CPPUNIT_ASSERT(pForm);
    const int formId = pForm->Id();
    // Taken before the first command, so that the template's own controls can be told from the
    // added ones.
    const std::set<int> before = ChildIds(pForm);
    std::cout << "Test Add Controls" << std::endl;
    // The commands count from 1 and the menu is opened anew for each: command 1 is Home and Enter,
    // command 13 is Home, twelve times Down and Enter.
    for (int i = 1; i <= 13; ++i) {
        CPPUNIT_ASSERT_MESSAGE("the context menu for command " + std::to_string(i) + " did not open",
                               verification::ChooseContextCommand(formId, i));
    }

    // The first thirteen commands of a form's context menu add these kinds, one each.
    const std::multiset<std::string> expected = {
        "PALM::Label",    "PALM::Field",  "PALM::Button", "PALM::CheckBox", "PALM::PushButton",
        "PALM::RepeatButton", "PALM::Selector", "PALM::List", "PALM::Popup", "PALM::Scroll",
        "PALM::Slider",   "PALM::Bitmap", "PALM::Gadget"};
    pForm = ide::GetStudio()->GetPtr(formId);
    CPPUNIT_ASSERT(pForm);
    // A multiset ignores the order of the children but counts repeats: two labels and no field
    // would fail although thirteen controls were added.
    std::multiset<std::string> added;
    for (const auto& child : pForm->Children()) {
        if (!child->HasId() || before.count(child->Id()) != 0) continue;
        added.insert(ClassOf(child.get()));
        CPPUNIT_ASSERT(ide::ResourceView::HasNode(child->Id()));
    }
    std::string shown;
    for (const std::string& kind : added) shown += kind + " ";
    CPPUNIT_ASSERT_MESSAGE("added: " + shown, expected == added);
}

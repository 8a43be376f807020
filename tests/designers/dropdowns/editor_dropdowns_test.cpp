// The drop-downs over real editors and a project: their menus and where their commands lead.
#include <dlfcn.h>

#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include "editor_fixture.h"
#include "kovra/designers/dropdowns/editor_dropdowns.h"
#include "kovra/designers/dropdowns/function_images.h"
#include "kovra/workbench/frame/command_descriptions.h"
#include "kovra/workbench/frame/command_ids.h"
#include "tests/gui_support/gui_test.h"
#include "sample_project.h"

using designers::EditorDropDowns;

namespace {

// The visible texts in menu order; GetItemLabelText leaves out mnemonic marks and accelerators, so
// the tests compare plain names.
std::vector<std::string> Labels(const wxMenu& menu) {
    std::vector<std::string> labels;
    for (const wxMenuItem* item : menu.GetMenuItems()) labels.push_back(item->GetItemLabelText().utf8_string());
    return labels;
}

std::vector<int> Ids(const wxMenu& menu) {
    std::vector<int> ids;
    for (const wxMenuItem* item : menu.GetMenuItems()) ids.push_back(item->GetId());
    return ids;
}

// Whether GTK draws the entry's image whatever the desktop's setting (GTK 3 hides menu images
// by default).
bool ShowsImageAlways(const wxMenuItem& item) {
    using Get = int (*)(void*);
    // Looked up by name at run time, once, so the test needs no GTK header. If the symbol is not
    // loaded, get is null and the helper answers false.
    static const auto get = reinterpret_cast<Get>(dlsym(RTLD_DEFAULT, "gtk_image_menu_item_get_always_show_image"));
    return get && item.GetMenuItem() && get(item.GetMenuItem()) != 0;
}

}  // namespace

// Opens a project with two forms, then sends the second entry's command through the drop-downs and
// looks at what reaches the frame and the designer.
TEST_F(EditorTest, TheFormsMenuListsTheFormsInFolderOrderAndShowsTheChosenOne) {
    auto* dropDowns = designers::CreateEditorDropDowns(frame, *documents);
    EXPECT_EQ(dropDowns->CreateFormsMenu(), nullptr);  // no project

    PalmProject record = SampleRecord();
    FormRecord about;
    about.name = "about";
    about.typeName = "UIForm";
    about.id = 1500;
    about.width = 160;
    about.height = 160;
    record.forms[0].name = "main";
    record.forms.push_back(about);
    const auto projectPath = tmp.Path() / "p" / "sample.qen";
    // The project's folder has to exist before the record can be written into it.
    std::filesystem::create_directories(projectPath.parent_path());
    WriteRecord(projectPath, record);
    ASSERT_TRUE(studio->OpenProject(projectPath.string()));

    const std::unique_ptr<wxMenu> menu = dropDowns->CreateFormsMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Labels(*menu), (std::vector<std::string>{"main", "about"}));
    // Ids count up from 2200 by position in the menu, so 2201 stands for the second form, "about".
    EXPECT_EQ(Ids(*menu), (std::vector<int>{2200, 2201}));
    // Forgets what opening the project recorded, so that the comparisons below see only the
    // effects of the menu command.
    frameLink.commands.clear();
    designer.shown.clear();
    wxCommandEvent chosen(wxEVT_MENU, 2201);
    dropDowns->ProcessWindowEvent(chosen);
    EXPECT_EQ(frameLink.commands, std::vector<int>{35038});
    // The id is asked of the open project by name, so the check does not depend on the 1500
    // written in the record.
    int aboutId = 0;
    ASSERT_TRUE(studio->FindResourceIdByName("about", aboutId));
    EXPECT_EQ(designer.shown, std::vector<int>{aboutId});
}

// The source below holds its functions out of alphabetical order and mixes the kinds, so the
// menu's order cannot come from the file's order. The same menu then serves to check images,
// repeatability and jumps.
TEST_F(EditorTest, TheFunctionListShowsTheActiveFilesFunctionsAndJumpsThere) {
    auto* dropDowns = designers::CreateEditorDropDowns(frame, *documents);
    EXPECT_EQ(dropDowns->CreateFunctionListMenu(), nullptr);  // no editor
    ASSERT_TRUE(documents->Open(Write("f.qc",
                                      "int zeta() { return 1; }\n"
                                      "#include \"lib.qc\"\n"
                                      "struct Point {\n  int x;\n  void move();\n};\n"
                                      "void Point.move() {\n}\n"
                                      "handler mainForm.onopen() {\n}\n"
                                      "int alpha() { return 2; }\n")));
    const std::unique_ptr<wxMenu> menu = dropDowns->CreateFunctionListMenu();
    ASSERT_NE(menu, nullptr);
    const std::vector<std::string> labels = Labels(*menu);
    // Stops the test before front() is used on an empty list.
    ASSERT_GE(labels.size(), 5u);
    EXPECT_EQ(labels.front(), "lib.qc");
    EXPECT_EQ(Ids(*menu).front(), 2500);
    // A label that is not in the menu gives labels.size(), one past the last valid index.
    const auto index = [&](const std::string& label) {
        return static_cast<int>(std::find(labels.begin(), labels.end(), label) - labels.begin());
    };
    EXPECT_LT(index("Point"), index("Point.move"));
    EXPECT_LT(index("Point.move"), index("mainForm.onopen"));
    EXPECT_LT(index("mainForm.onopen"), index("alpha"));
    EXPECT_LT(index("alpha"), index("zeta"));
    // Completes the chain of comparisons above: zeta has the highest index, so if it lies inside
    // the list, the other labels compared were found too.
    ASSERT_LT(index("zeta"), static_cast<int>(labels.size()));
    // Each entry shows the image of its kind.
    for (const wxMenuItem* item : menu->GetMenuItems()) {
        EXPECT_TRUE(item->GetBitmap().IsOk()) << item->GetItemLabelText();
        EXPECT_EQ(item->GetBitmap().GetSize(), wxSize(16, 15)) << item->GetItemLabelText();
        EXPECT_TRUE(ShowsImageAlways(*item)) << item->GetItemLabelText();
    }
    // Valid kinds run from 0 to kFunctionKindCount - 1; the numbers just outside on both sides
    // must give a bitmap that is not Ok.
    for (int kind = 0; kind < designers::kFunctionKindCount; ++kind) EXPECT_TRUE(designers::FunctionKindImage(kind).IsOk());
    EXPECT_FALSE(designers::FunctionKindImage(designers::kFunctionKindCount).IsOk());
    EXPECT_FALSE(designers::FunctionKindImage(-1).IsOk());
    // Opening it again without edits gives the same items and lines.
    const std::vector<int> lines = dropDowns->FunctionLines();
    // The menu returned here lives until the end of the statement, long enough for Labels to read
    // it. The lines were copied beforehand, so the next check compares two separate results.
    EXPECT_EQ(Labels(*dropDowns->CreateFunctionListMenu()), labels);
    EXPECT_EQ(dropDowns->FunctionLines(), lines);

    // An entry's command is 2500 plus its index, the reverse of the ids checked above. The editor
    // also counts lines from 0, hence 10 for alpha, the eleventh line.
    EXPECT_TRUE(dropDowns->RunCommand(2500 + index("alpha")));
    EXPECT_EQ(Active().GetCurrentLine(), 10);
    EXPECT_TRUE(dropDowns->RunCommand(2500 + index("zeta")));
    EXPECT_EQ(Active().GetCurrentLine(), 0);
    // A number outside the list's commands is reported as not handled.
    EXPECT_FALSE(dropDowns->RunCommand(4000));
}

// Like every toolbar button, each drop-down says in the status bar what it does while the
// pointer rests on it, and the pane is given back as the pointer leaves.
TEST_F(EditorTest, TheDropDownsSayWhatTheyDoWhileThePointerRestsOnThem) {
    frame->CreateStatusBar();
    auto* dropDowns = designers::CreateEditorDropDowns(frame, *documents);
    // The drop-downs sit above the book, which takes the remaining height. The layout must be done
    // before the screen rectangles are read, since the pointer is steered by them.
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(dropDowns);
    sizer->Add(book, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->Layout();
    // Polls instead of reading once, because the simulated pointer movement reaches the window
    // through the event loop.
    const auto says = [&](const wxString& text) {
        return guitest::WaitFor([&] { return frame->GetStatusBar()->GetStatusText() == text; });
    };
    // The text that has to be back in the pane after the pointer leaves a button.
    frame->SetStatusText("Ready");
    wxUIActionSimulator sim;
    for (const auto& [label, command] : {std::pair{"&Form \u25BE", workbench::cmd::kFormsButton},
                                         std::pair{"Function&List \u25BE", workbench::cmd::kFunctionsButton}}) {
        wxWindow* button = nullptr;
        // GetLabel keeps the mnemonic mark, so the labels above are written with their ampersand.
        for (wxWindow* child : dropDowns->GetChildren())
            if (child->GetLabel() == wxString::FromUTF8(label)) button = child;
        ASSERT_NE(button, nullptr) << label;
        const wxRect rect = button->GetScreenRect();
        sim.MouseMove(rect.GetPosition() + rect.GetSize() / 2);
        EXPECT_TRUE(says(workbench::CommandDescription(command))) << label;
        // The middle of the book lies clear of the drop-downs, so moving there makes the pointer
        // leave the button.
        const wxRect away = book->GetScreenRect();
        sim.MouseMove(away.GetPosition() + away.GetSize() / 2);
        EXPECT_TRUE(says("Ready")) << label;
    }
}

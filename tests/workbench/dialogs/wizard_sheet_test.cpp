#include "kovra/workbench/dialogs/wizard/project_wizard_sheet.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <cstdlib>

#include "kovra/model/core/prop.h"
#include "kovra/project/project_wizard.h"
#include "kovra/workbench/dialogs/wizard/wizard_begin_page.h"
#include "kovra/workbench/dialogs/wizard/wizard_html_page.h"
#include "kovra/workbench/dialogs/wizard/wizard_rules.h"
#include "tests/gui_support/gui_test.h"
#include "tests/project/studio_fixture.h"
#include "tests/project/wizard_fixture.h"

namespace {

// WebKitGTK under Xvfb draws without GPU compositing; set before the first web view exists.
const bool kWebKitEnvironment = [] {
    setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 0);
    return true;
}();

using workbench::CProjectWizardPageHtml;
using workbench::CProjectWizardSheet;

class WizardSheet : public StudioTest {
protected:
    void SetUp() override {
        StudioTest::SetUp();
        std::filesystem::create_directories(tmp / "projects");
    }
    void TearDown() override {
        if (sheet) sheet->Destroy();
        guitest::Pump();
        StudioTest::TearDown();
    }

    void OpenSheet() {
        sheet = new CProjectWizardSheet(nullptr, studio->GetWizard(), ui, GetProfile(), (tmp / "docs").string());
        sheet->Show();
        guitest::Pump();
    }
    CProjectWizardPageHtml* HtmlPage(int index) { return dynamic_cast<CProjectWizardPageHtml*>(sheet->GetPage(index)); }
    bool WaitReady(int index) {
        return guitest::WaitFor([&] { return HtmlPage(index) && HtmlPage(index)->IsDocumentReady(); },
                                std::chrono::seconds(30));
    }
    void RunScript(int index, const std::string& script) {
        ASSERT_TRUE(HtmlPage(index)->GetView()->RunScript(script));
    }
    std::string PageValue(int index, const std::string& name) {
        return HtmlPage(index)->Bridge().Call("getInputs", {name}).value_or("<none>");
    }
    ui::WizardInputs& InputsInUse(int form = 0) { return studio->GetWizard().GetSelectedWizard()->forms.at(form)->inputs; }

    CProjectWizardSheet* sheet = nullptr;
};

}  // namespace

TEST_F(WizardSheet, MakesAProjectThroughItsHtmlPageThatOpensAndBuilds) {
    studio->GetWizard().DiscoverWizards();
    OpenSheet();
    auto& begin = sheet->BeginPage();
    EXPECT_EQ(sheet->GetTitle(), "Quillmax Designer Project Wizard");
    EXPECT_EQ(begin.GetLocation(), (tmp / "docs" / "Quillmax Projects").string());
    EXPECT_TRUE(std::filesystem::is_directory(tmp / "docs" / "Quillmax Projects"));
    EXPECT_EQ(begin.GetProjectName(), "myproject1");
    EXPECT_EQ(sheet->GetWizardButtons(), workbench::kWizardNext | workbench::kWizardFinish);
    begin.SetLocation((tmp / "projects").string());
    begin.SetProjectName("wizapp");

    // A value with quotes, a backslash and a closing script tag reaches the page unchanged.
    const std::string tricky = "A\"b'c\\d</script>";
    InputsInUse().GetPropByName("AppTitle").SetString(tricky);
    sheet->PressNext();
    ASSERT_EQ(sheet->GetActiveIndex(), 1);
    EXPECT_EQ(sheet->GetTitle(), "Application Settings");
    EXPECT_EQ(sheet->GetWizardButtons(), workbench::kWizardBack | workbench::kWizardFinish);
    ASSERT_TRUE(WaitReady(1));
    EXPECT_EQ(PageValue(1, "AppTitle"), tricky);
    EXPECT_EQ(PageValue(1, "CreatorID"), "QmAp");
    EXPECT_EQ(GetProfile().ReadString("APPWIZ", "LastProjectDirectory", ""), (tmp / "projects").string());
    EXPECT_EQ(GetProfile().ReadString("ListCtrls", "1052", ""), "80,70,250");

    // The page's own check refuses a bad value with its message, and the sheet stays.
    RunScript(1, "document.getElementById('CreatorID').value = 'x';");
    sheet->PressFinish();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "The creator id needs exactly four printable characters.");
    EXPECT_TRUE(sheet->IsShown());
    EXPECT_NE(sheet->GetReturnCode(), wxID_OK);
    EXPECT_EQ(InputsInUse().GetPropByName("CreatorID").GetString(), "QmAp");

    RunScript(1, "document.getElementById('CreatorID').value = 'WzAp';"
                 "document.getElementById('AppTitle').value = 'Wizard App';");
    sheet->PressFinish();
    EXPECT_EQ(sheet->GetReturnCode(), wxID_OK);
    EXPECT_EQ(InputsInUse().GetPropByName("CreatorID").GetString(), "WzAp");
    EXPECT_EQ(InputsInUse().GetPropByName("AppTitle").GetString(), "Wizard App");

    studio->ProjectNew(sheet->GetProjectName(), sheet->GetLocation());
    ASSERT_TRUE(studio->IsProjectOpen()) << (ui.messages.size() > 1 ? ui.messages.back() : "");
    EXPECT_EQ(studio->GetProjectPath(), (tmp / "projects" / "wizapp" / "wizapp.qen").string());
    const PalmProject saved = ReadRecord(tmp / "projects" / "wizapp" / "wizapp.qen");
    EXPECT_EQ(saved.creatorId, "WzAp");
    EXPECT_EQ(saved.launcherName, "Wizard App");
    ErrorInfo error{};
    bool success = false;
    ASSERT_TRUE(studio->Build(success, error));
    EXPECT_TRUE(success) << error.file << "(" << error.line << "): " << error.message;
}

TEST_F(WizardSheet, PagesFollowTheChosenWizardAndStayInsideItsFolder) {
    const std::string page = ReadText(std::filesystem::path(KOVRA_SOURCE_DIR) / "data/projectwizards/palmapp/appsettings.html");
    const TempFolder& base = tmp;
    const std::string inputs = InputXml("AppTitle", "One", "STRING") + InputXml("DBName", "Db", "STRING") +
                               InputXml("CreatorID", "AbCd", "STRING") + InputXml("Version", "1.0", "STRING");
    const std::string form = "<Form><Description>Page %d</Description><URL>appsettings.html</URL>" + inputs + "</Form>";
    std::string two = form + form;
    two.replace(two.find("%d"), 2, "1");
    two.replace(two.find("%d"), 2, "2");
    AddWizard(base, "a_one", WizardXml("Alpha", "", form));
    AddWizard(base, "b_two", WizardXml("Beta", "", two));
    AddWizard(base, "c_none", WizardXml("Gamma", "", ""));
    for (const char* folder : {"a_one", "b_two"}) base.Write(std::string("projectwizards/") + folder + "/appsettings.html", page);
    studio->GetWizard().SetBaseFolder(base.Path());
    studio->GetWizard().DiscoverWizards();
    ASSERT_EQ(studio->GetWizard().GetWizardCount(), 3);
    OpenSheet();
    auto& begin = sheet->BeginPage();
    begin.SetLocation((tmp / "projects").string());

    // A wizard without forms offers Finish alone; no row chosen offers a disabled Finish.
    begin.SelectRow(begin.FindRow("Gamma"));
    EXPECT_EQ(begin.GetLabelText(), "About Gamma");
    EXPECT_EQ(sheet->GetWizardButtons(), workbench::kWizardFinish);
    begin.SelectRow(-1);
    EXPECT_EQ(sheet->GetWizardButtons(), workbench::kWizardDisabledFinish);
    EXPECT_FALSE(begin.OnWizardNext());
    EXPECT_EQ(ui.messages.back(), "Please select one project wizard ");

    begin.SelectRow(begin.FindRow("Alpha"));
    sheet->PressNext();
    EXPECT_EQ(sheet->GetPageCount(), 2);
    ASSERT_TRUE(WaitReady(1));
    EXPECT_EQ(PageValue(1, "AppTitle"), "One");

    // A link out of the wizard's folder goes nowhere.
    RunScript(1, "window.location.href = 'file:///etc/hostname';");
    ASSERT_TRUE(guitest::WaitFor([&] { return HtmlPage(1)->GetRefusedNavigations() > 0; }));
    EXPECT_EQ(PageValue(1, "AppTitle"), "One");

    // Back, and sorted the other way round the rows move; the wizard chosen is the row's own.
    sheet->PressBack();
    ASSERT_EQ(sheet->GetActiveIndex(), 0);
    begin.SortByColumn(0);
    begin.SortByColumn(0);  // descending: Gamma, Beta, Alpha
    begin.SelectRow(1);
    EXPECT_EQ(studio->GetWizard().GetSelectedWizard()->name, "Beta");
    EXPECT_EQ(sheet->GetWizardButtons(), workbench::kWizardNext | workbench::kWizardFinish);
    sheet->PressNext();
    EXPECT_EQ(sheet->GetPageCount(), 3);
    EXPECT_EQ(sheet->GetTitle(), "Page 1");
    EXPECT_EQ(sheet->GetWizardButtons(), workbench::kWizardBack | workbench::kWizardNext | workbench::kWizardFinish);
    ASSERT_TRUE(WaitReady(1));
    RunScript(1, "document.getElementById('DBName').value = 'Second_DB';");
    sheet->PressNext();
    ASSERT_EQ(sheet->GetActiveIndex(), 2);
    EXPECT_EQ(sheet->GetTitle(), "Page 2");
    EXPECT_EQ(InputsInUse(0).GetPropByName("DBName").GetString(), "Second_DB");
    ASSERT_TRUE(WaitReady(2));

    // Back with a refused value stays; after Back and Next the page shows what was typed.
    RunScript(2, "document.getElementById('Version').value = 'one';");
    sheet->PressBack();
    EXPECT_EQ(sheet->GetActiveIndex(), 2);
    EXPECT_EQ(ui.messages.back(), "The version is numbers separated by dots, for example 1.0.");
    RunScript(2, "document.getElementById('Version').value = '2.5';");
    sheet->PressBack();
    ASSERT_EQ(sheet->GetActiveIndex(), 1);
    ASSERT_TRUE(WaitReady(1));
    EXPECT_EQ(PageValue(1, "DBName"), "Second_DB");
    EXPECT_EQ(InputsInUse(1).GetPropByName("Version").GetString(), "2.5");

    // The first page refuses a folder that already holds a project.
    sheet->PressBack();
    std::filesystem::create_directories(tmp / "projects" / "taken");
    std::ofstream(tmp / "projects" / "taken" / "taken.qen") << "";
    begin.SetProjectName("taken");
    sheet->PressFinish();
    EXPECT_NE(sheet->GetReturnCode(), wxID_OK);
    EXPECT_EQ(ui.messages.back().substr(0, 40), "The project cannot be created because an");
}

TEST_F(WizardSheet, APageWithoutScriptsCannotGoBackButCanFinish) {
    const TempFolder& base = tmp;
    const std::string form = "<Form><Description>Bare</Description><URL>bare.html</URL>" +
                             InputXml("Title", "Kept", "STRING") + "</Form>";
    AddWizard(base, "bare", WizardXml("Bare", "", form));
    base.Write("projectwizards/bare/bare.html", "<html><body><p>No scripts here.</p></body></html>");
    studio->GetWizard().SetBaseFolder(base.Path());
    studio->GetWizard().DiscoverWizards();
    OpenSheet();
    sheet->BeginPage().SetLocation((tmp / "projects").string());
    sheet->PressNext();
    ASSERT_TRUE(WaitReady(1));
    sheet->PressBack();
    EXPECT_EQ(sheet->GetActiveIndex(), 1);
    sheet->PressFinish();
    EXPECT_EQ(sheet->GetReturnCode(), wxID_OK);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(InputsInUse().GetPropByName("Title").GetString(), "Kept");
}

/*
 * Drives the project wizard's sheet from its first page to a finished project, with real web views
 * for the HTML pages. A test sets name and location on the first page, moves with Next, Back and
 * Finish, and reads or changes an HTML page by script; what a page holds reaches the chosen
 * wizard's stored inputs when the page is left and its values are accepted. The results are read
 * from those inputs, from the sheet's return code and from the messages in ui. Wizards have to be
 * discovered before the sheet is opened, and an HTML page has to be ready before a script touches
 * it.
 */
#include "kovra/workbench/dialogs/wizard/project_wizard_sheet.h"
#include "kovra/workbench/controls/help_topics.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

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
    // The last argument 0 leaves a value already set in the environment alone. As the initializer
    // of a namespace constant this runs before the tests start.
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
        // The sheet is null when a test did not open one or has destroyed its own. The pump lets
        // wxWidgets delete the window before the base teardown, since the sheet was built on the
        // studio's wizard and ui.
        if (sheet) sheet->Destroy();
        guitest::Pump();
        StudioTest::TearDown();
    }

    void OpenSheet() {
        // The documents folder is a folder below tmp, so the default location and what is created
        // there stay within the test's own files.
        sheet = new CProjectWizardSheet(nullptr, studio->GetWizard(), ui, GetProfile(), (tmp / "docs").string());
        sheet->Show();
        guitest::Pump();
    }
    // Null when the page at index is of another type, as the first page is.
    CProjectWizardPageHtml* HtmlPage(int index) { return dynamic_cast<CProjectWizardPageHtml*>(sheet->GetPage(index)); }
    bool WaitReady(int index) {
        // The document loads while events are processed. The pointer is tested first, so an index
        // without an HTML page waits out the 30 seconds and gives false.
        return guitest::WaitFor([&] { return HtmlPage(index) && HtmlPage(index)->IsDocumentReady(); },
                                std::chrono::seconds(30));
    }
    void RunScript(int index, const std::string& script) {
        // A failed ASSERT_TRUE leaves this helper alone; the calling test goes on with its next
        // line.
        ASSERT_TRUE(HtmlPage(index)->GetView()->RunScript(script));
    }
    std::string PageValue(int index, const std::string& name) {
        return HtmlPage(index)->Bridge().Call("getInputs", {name}).value_or("<none>");
    }
    // Forms count from 0 and the sheet's pages from 1 for the same form, because page 0 is the
    // first page: form 0 is page 1. at() throws for a form the wizard does not have.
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
    // Next is offered although the test chose no row, so a wizard is already selected when the
    // sheet opens.
    EXPECT_EQ(sheet->GetWizardButtons(), workbench::kWizardNext | workbench::kWizardFinish);
    begin.SetLocation((tmp / "projects").string());
    begin.SetProjectName("wizapp");

    // A value with quotes, a backslash and a closing script tag reaches the page unchanged.
    const std::string tricky = "A\"b'c\\d</script>";
    // Set before Next, because the page is filled from the stored inputs when it loads.
    InputsInUse().GetPropByName("AppTitle").SetString(tricky);
    sheet->PressNext();
    ASSERT_EQ(sheet->GetActiveIndex(), 1);
    EXPECT_EQ(sheet->GetTitle(), "Application Settings");
    EXPECT_EQ(sheet->GetWizardButtons(), workbench::kWizardBack | workbench::kWizardFinish);
    ASSERT_TRUE(WaitReady(1));
    EXPECT_EQ(PageValue(1, "AppTitle"), tricky);
    EXPECT_EQ(PageValue(1, "CreatorID"), "QmAp");
    // Stored by Next already; Finish has not been pressed yet.
    EXPECT_EQ(GetProfile().ReadString("APPWIZ", "LastProjectDirectory", ""), (tmp / "projects").string());
    EXPECT_EQ(GetProfile().ReadString("ListCtrls", "1052", ""), "80,70,250");

    // The page's own check refuses a bad value with its message, and the sheet stays.
    RunScript(1, "document.getElementById('CreatorID').value = 'x';");
    sheet->PressFinish();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "The creator id needs exactly four printable characters.");
    EXPECT_TRUE(sheet->IsShown());
    EXPECT_NE(sheet->GetReturnCode(), wxID_OK);
    // The stored input keeps its old value, so a refused page leaves nothing behind.
    EXPECT_EQ(InputsInUse().GetPropByName("CreatorID").GetString(), "QmAp");

    // A character the handheld cannot show is refused with the reason, not turned into "?".
    RunScript(1, "document.getElementById('CreatorID').value = 'WzAp';"
                 "document.getElementById('AppTitle').value = 'Wizard \u03A9';");
    sheet->PressFinish();
    ASSERT_EQ(ui.messages.size(), 2u);
    // CE A9 is the UTF-8 form of U+03A9, the character typed by the script above.
    EXPECT_EQ(ui.messages[1], "AppTitle: The handheld cannot show the character \"\xCE\xA9\": only the characters of its "
                              "Western European set (Windows-1252) may be used.");
    EXPECT_NE(sheet->GetReturnCode(), wxID_OK);
    // The creator id typed this time, "WzAp", was a good one, yet the stored one is still "QmAp":
    // one refused value keeps the whole page from being stored.
    EXPECT_EQ(InputsInUse().GetPropByName("CreatorID").GetString(), "QmAp");

    // A folder holding a file the template would write is refused before the sheet closes,
    // and the sheet keeps what was typed.
    RunScript(1, "document.getElementById('AppTitle').value = 'Wizard App';");
    // The location is "projects" and the name "wizapp", so this is the folder the project would be
    // written to.
    tmp.Write("projects/wizapp/mainForm.qc", "mine");
    sheet->PressFinish();
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(ui.messages[2], "The project cannot be created because the folder already holds " +
                                  (tmp / "projects" / "wizapp" / "mainForm.qc").string());
    EXPECT_TRUE(sheet->IsShown());
    EXPECT_NE(sheet->GetReturnCode(), wxID_OK);
    EXPECT_EQ(PageValue(1, "AppTitle"), "Wizard App");
    // With the folder gone the last reason to refuse is gone too, and the same press now succeeds
    // with the values still in the page.
    std::filesystem::remove_all(tmp / "projects" / "wizapp");

    sheet->PressFinish();
    EXPECT_EQ(sheet->GetReturnCode(), wxID_OK);
    EXPECT_EQ(InputsInUse().GetPropByName("CreatorID").GetString(), "WzAp");
    EXPECT_EQ(InputsInUse().GetPropByName("AppTitle").GetString(), "Wizard App");

    // The sheet has only gathered and stored the choices; the project itself is made by this call
    // from the name and location it gives back.
    studio->ProjectNew(sheet->GetProjectName(), sheet->GetLocation());
    ASSERT_TRUE(studio->IsProjectOpen()) << (ui.messages.size() > 1 ? ui.messages.back() : "");
    EXPECT_EQ(studio->GetProjectPath(), (tmp / "projects" / "wizapp" / "wizapp.qen").string());
    // Read back from the file on disk, so this shows that the typed values went from the page
    // through the inputs into the saved project.
    const PalmProject saved = ReadRecord(tmp / "projects" / "wizapp" / "wizapp.qen");
    EXPECT_EQ(saved.creatorId, "WzAp");
    EXPECT_EQ(saved.launcherName, "Wizard App");
    ErrorInfo error{};
    bool success = false;
    ASSERT_TRUE(studio->Build(success, error));
    EXPECT_TRUE(success) << error.file << "(" << error.line << "): " << error.message;
}

TEST_F(WizardSheet, PagesFollowTheChosenWizardAndStayInsideItsFolder) {
    // The page shipped with the program is used with wizards made by the test, so the page's own
    // checks, such as the one on the version, are at work below.
    const std::string page = ReadText(std::filesystem::path(KOVRA_SOURCE_DIR) / "data/projectwizards/palmapp/appsettings.html");
    const TempFolder& base = tmp;
    const std::string inputs = InputXml("AppTitle", "One", "STRING") + InputXml("DBName", "Db", "STRING") +
                               InputXml("CreatorID", "AbCd", "STRING") + InputXml("Version", "1.0", "STRING");
    const std::string form = "<Form><Description>Page %d</Description><URL>appsettings.html</URL>" + inputs + "</Form>";
    std::string two = form + form;
    // Each replace takes the first "%d" still there: this one numbers the first form, and the next
    // line then finds the second.
    two.replace(two.find("%d"), 2, "1");
    two.replace(two.find("%d"), 2, "2");
    AddWizard(base, "a_one", WizardXml("Alpha", "", form));
    AddWizard(base, "b_two", WizardXml("Beta", "", two));
    AddWizard(base, "c_none", WizardXml("Gamma", "", ""));
    for (const char* folder : {"a_one", "b_two"}) base.Write(std::string("projectwizards/") + folder + "/appsettings.html", page);
    // The base folder is set before the search, so the count of 3 covers the wizards written above
    // and no others.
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
    // Called directly to see the first page's own answer: without a row it returns false and gives
    // the reason as a message.
    EXPECT_FALSE(begin.OnWizardNext());
    EXPECT_EQ(ui.messages.back(), "Please select one project wizard ");

    begin.SelectRow(begin.FindRow("Alpha"));
    sheet->PressNext();
    // The first page and Alpha's one form; Beta, with two forms, makes it 3 further down.
    EXPECT_EQ(sheet->GetPageCount(), 2);
    ASSERT_TRUE(WaitReady(1));
    EXPECT_EQ(PageValue(1, "AppTitle"), "One");

    // A link out of the wizard's folder goes nowhere.
    RunScript(1, "window.location.href = 'file:///etc/hostname';");
    // The navigation is handled later than the script that asked for it, so the refusal is waited
    // for. Reading the page at once could succeed before anything had been decided.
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
    // The pages belonging to Alpha have been replaced by Beta's two.
    EXPECT_EQ(sheet->GetPageCount(), 3);
    EXPECT_EQ(sheet->GetTitle(), "Page 1");
    EXPECT_EQ(sheet->GetWizardButtons(), workbench::kWizardBack | workbench::kWizardNext | workbench::kWizardFinish);
    ASSERT_TRUE(WaitReady(1));
    RunScript(1, "document.getElementById('DBName').value = 'Second_DB';");
    sheet->PressNext();
    ASSERT_EQ(sheet->GetActiveIndex(), 2);
    EXPECT_EQ(sheet->GetTitle(), "Page 2");
    // Next stored the page it left, so form 0 has the value before page 2 is even ready.
    EXPECT_EQ(InputsInUse(0).GetPropByName("DBName").GetString(), "Second_DB");
    ASSERT_TRUE(WaitReady(2));

    // Back with a refused value stays; after Back and Next the page shows what was typed.
    RunScript(2, "document.getElementById('Version').value = 'one';");
    sheet->PressBack();
    // Back checks the page just as Next and Finish do, so a bad version keeps the sheet on page 2.
    EXPECT_EQ(sheet->GetActiveIndex(), 2);
    EXPECT_EQ(ui.messages.back(), "The version is numbers separated by dots, for example 1.0.");
    RunScript(2, "document.getElementById('Version').value = '2.5';");
    sheet->PressBack();
    ASSERT_EQ(sheet->GetActiveIndex(), 1);
    ASSERT_TRUE(WaitReady(1));
    // The page is filled from the stored inputs again, which is how the typed value comes back.
    EXPECT_EQ(PageValue(1, "DBName"), "Second_DB");
    EXPECT_EQ(InputsInUse(1).GetPropByName("Version").GetString(), "2.5");

    // The first page refuses a folder that already holds a project.
    sheet->PressBack();
    std::filesystem::create_directories(tmp / "projects" / "taken");
    // An empty file is enough: the refusal depends on the file being there, not on what is in it.
    std::ofstream(tmp / "projects" / "taken" / "taken.qen") << "";
    begin.SetProjectName("taken");
    sheet->PressFinish();
    EXPECT_NE(sheet->GetReturnCode(), wxID_OK);
    // The first 40 characters reach as far as "because an", which tells this refusal from the
    // other one, "because the folder already holds".
    EXPECT_EQ(ui.messages.back().substr(0, 40), "The project cannot be created because an");
}

// The page has no script functions to hand over its values. Back then stays where it is and gives
// no message, while Finish goes through and keeps the input the wizard's XML came with.
TEST_F(WizardSheet, APageWithoutScriptsCannotGoBackButCanFinish) {
    const TempFolder& base = tmp;
    const std::string form = "<Form><Description>Bare</Description><URL>bare.html</URL>" +
                             InputXml("Title", "Kept", "STRING") + "</Form>";
    AddWizard(base, "bare", WizardXml("Bare", "", form));
    base.Write("projectwizards/bare/bare.html", "<html><body><p>No scripts here.</p></body></html>");
    base.Write("projectwizards/bare/template/project.qen", "");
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

namespace {

// Wizards without pages, each with a template, in a folder of the test's own.
void AddPagelessWizards(const TempFolder& base, CDevStudio& studio, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        AddWizard(base, name, WizardXml(name, "", ""));
        base.Write("projectwizards/" + name + "/template/project.qen", "");
    }
    // Set and searched last, when the folders written above are on disk.
    studio.GetWizard().SetBaseFolder(base.Path());
    studio.GetWizard().DiscoverWizards();
}

}  // namespace

TEST_F(WizardSheet, TheLocationIsAFullPathWithTildeForTheHomeFolder) {
    AddPagelessWizards(tmp, *studio, {"Plain"});
    const std::string home = (tmp / "home").string();
    // Copied into a string before setenv, which may make the pointer from getenv useless.
    const std::string oldHome = getenv("HOME") ? getenv("HOME") : "";
    setenv("HOME", home.c_str(), 1);
    // A tilde stands for the home folder when it is alone or followed by a slash. "~other/x" is
    // neither, so it is refused like the relative "rel/x".
    struct Case {
        std::string typed;
        std::string location;  // after Finish; empty when refused
    } cases[] = {
        {"~/x", home + "/x"},
        {"~", home},
        {"rel/x", ""},
        {"~other/x", ""},
        {"/abs/x", "/abs/x"},
    };
    for (const Case& c : cases) {
        // Cleared so that the count of exactly one message belongs to this case.
        ui.messages.clear();
        OpenSheet();
        sheet->BeginPage().SetLocation(c.typed);
        sheet->BeginPage().SetProjectName("p");
        sheet->PressFinish();
        if (c.location.empty()) {
            EXPECT_NE(sheet->GetReturnCode(), wxID_OK) << c.typed;
            ASSERT_EQ(ui.messages.size(), 1u) << c.typed;
            EXPECT_EQ(ui.messages[0], "The location \"" + c.typed +
                                          "\" is not a full path: give the folder from \"/\" (or \"~\" for your home folder).");
        } else {
            EXPECT_EQ(sheet->GetReturnCode(), wxID_OK) << c.typed;
            EXPECT_EQ(sheet->GetLocation(), c.location);
            EXPECT_TRUE(ui.messages.empty()) << c.typed << ": " << ui.messages.front();
        }
        sheet->Destroy();
        // Without this the teardown would destroy the same sheet a second time. A new sheet is
        // opened for the next case.
        sheet = nullptr;
        guitest::Pump();
    }
    // A location taken literally would have left a folder named "~" in the working directory.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "~"));
    // The environment belongs to the whole process, so later tests would otherwise see the changed
    // home folder.
    setenv("HOME", oldHome.c_str(), 1);
}

TEST_F(WizardSheet, SortingByAClickOnAHeaderKeepsTheChosenWizardAndTheButtons) {
    AddPagelessWizards(tmp, *studio, {"Alpha", "Beta", "Delta", "Gamma"});
    OpenSheet();
    auto& begin = sheet->BeginPage();
    begin.SelectRow(begin.FindRow("Beta"));
    ASSERT_EQ(sheet->GetWizardButtons(), workbench::kWizardFinish);
    wxWindow* list = begin.WizardList();
    wxUIActionSimulator sim;
    for (int click = 0; click < 2; ++click) {  // ascending, then descending
        // Apart enough for the two clicks not to be taken for a double-click.
        sim.MouseMove(list->GetScreenPosition() + wxPoint(15 + 30 * click, 8));
        guitest::Pump();
        sim.MouseClick();
        // Ascending, the rows are Alpha, Beta, Delta, Gamma, with Gamma at 3 and Beta at 1.
        // Descending, Gamma is at 0 and Beta at 2.
        ASSERT_TRUE(guitest::WaitFor([&] { return begin.FindRow("Gamma") == (click == 0 ? 3 : 0); })) << click;
        EXPECT_EQ(begin.FindRow("Beta"), click == 0 ? 1 : 2);
        // The selection follows the wizard to its new row and does not stay at the old row number.
        EXPECT_EQ(begin.GetSelectedRow(), begin.FindRow("Beta"));
        EXPECT_EQ(studio->GetWizard().GetSelectedWizard()->name, "Beta");
        EXPECT_EQ(sheet->GetWizardButtons(), workbench::kWizardFinish);
    }
}

TEST_F(WizardSheet, TheLocationMenuIsChosenFromItsButtonWhichShowsItsLabel) {
    AddPagelessWizards(tmp, *studio, {"Plain"});
    OpenSheet();
    auto& begin = sheet->BeginPage();
    wxButton* button = begin.LocationButton();
    EXPECT_EQ(button->GetLabel(), ">");
    // A button narrower than its best size would cut off the label.
    EXPECT_GE(button->GetSize().x, button->GetBestSize().x);
    // A different location first, so that the menu's choice can be seen to change it.
    begin.SetLocation("/elsewhere");
    // Set up before the key press, since an open popup menu holds up the code that opened it.
    // Entry 0 is "My Documents Folder".
    guitest::PopupChooser chooser(*button->GetParent(), 0);
    button->SetFocus();
    guitest::Pump();
    wxUIActionSimulator().Char(WXK_SPACE);
    const std::string documents = (tmp / "docs" / "Quillmax Projects").string();
    EXPECT_TRUE(guitest::WaitFor([&] { return begin.GetLocation() == documents; })) << begin.GetLocation();
    EXPECT_EQ(chooser.Shown(), (std::vector<std::string>{"My Documents Folder", "Browse ..."}));
}

TEST_F(WizardSheet, F1OnAControlOfTheFirstPageShowsItsHelpTopic) {
    AddPagelessWizards(tmp, *studio, {"Plain"});
    OpenSheet();
    auto& begin = sheet->BeginPage();
    wxWindow* name = nullptr;
    wxWindow* location = nullptr;
    for (wxWindow* child : begin.LocationButton()->GetParent()->GetChildren()) {
        // The cast gives null for children that are not text controls. The first text control is
        // taken as the name and a later one as the location, so the test depends on the order of
        // the page's children.
        auto* text = dynamic_cast<wxTextCtrl*>(child);
        if (text && !name) name = text;
        else if (text) location = text;
    }
    ASSERT_TRUE(name && location);
    const struct {
        wxWindow* control;
        const char* begins;
    } cases[] = {
        {name, "Type the name of the new project."},
        {location, "Type the folder below which"},
        {begin.LocationButton(), "Opens a menu of folders"},
        {begin.WizardList(), "Lists the project wizards."},
    };
    for (const auto& c : cases) {
        c.control->SetFocus();
        guitest::Pump();
        wxUIActionSimulator().Char(WXK_F1);
        // rfind with position 0 can match at the very start alone, which makes this a test of how
        // the text begins.
        EXPECT_TRUE(guitest::WaitFor([&] { return controls::ShownHelpPopup().rfind(c.begins, 0) == 0; }))
            << c.begins << " / " << controls::ShownHelpPopup();
        // A click closes the popup.
        wxUIActionSimulator sim;
        sim.MouseMove(begin.GetScreenPosition() + wxPoint(2, 2));
        guitest::Pump();
        sim.MouseClick();
        // The popup has to be gone before the next control is tried, or the old topic could still
        // be the one read.
        EXPECT_TRUE(guitest::WaitFor([] { return controls::ShownHelpPopup().empty(); }));
    }
}

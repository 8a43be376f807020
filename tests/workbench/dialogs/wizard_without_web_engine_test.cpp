// The new-project wizard in a program that finds no web view module beside it: this test is
// staged in a folder of its own, without "libkovra_webview.so". The form pages say why they are
// blank, Back and Finish still work, and the project is made from the wizard's own values.
#include <gtest/gtest.h>
#include <wx/stattext.h>

#include "kovra/project/project_wizard.h"
#include "kovra/workbench/dialogs/wizard/project_wizard_sheet.h"
#include "kovra/workbench/dialogs/wizard/wizard_begin_page.h"
#include "kovra/workbench/dialogs/wizard/wizard_html_page.h"
#include "tests/gui_support/gui_test.h"
#include "tests/project/studio_fixture.h"

namespace {

using workbench::CProjectWizardPageHtml;
using workbench::CProjectWizardSheet;

std::string ShownText(wxWindow* window) {
    std::string text;
    for (wxWindow* child : window->GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child)) text += label->GetLabel().utf8_string();
    return text;
}

class WizardWithoutWebEngine : public StudioTest {
protected:
    void TearDown() override {
        if (sheet) sheet->Destroy();
        guitest::Pump();
        StudioTest::TearDown();
    }
    CProjectWizardSheet* sheet = nullptr;
};

TEST_F(WizardWithoutWebEngine, PagesSayWhyAndTheProjectIsMadeFromTheWizardsValues) {
    std::filesystem::create_directories(tmp / "projects");
    studio->GetWizard().DiscoverWizards();
    sheet = new CProjectWizardSheet(nullptr, studio->GetWizard(), ui, GetProfile(), (tmp / "docs").string());
    sheet->Show();
    guitest::Pump();
    sheet->BeginPage().SetLocation((tmp / "projects").string());
    sheet->BeginPage().SetProjectName("plain");

    sheet->PressNext();
    ASSERT_EQ(sheet->GetActiveIndex(), 1);
    auto* page = dynamic_cast<CProjectWizardPageHtml*>(sheet->GetPage(1));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetView(), nullptr);
    const std::string shown = ShownText(page);
    EXPECT_EQ(shown.rfind("This page cannot be shown: ", 0), 0u) << shown;
    EXPECT_NE(shown.find("libkovra_webview.so"), std::string::npos) << shown;

    sheet->PressBack();
    EXPECT_EQ(sheet->GetActiveIndex(), 0);
    sheet->PressNext();
    sheet->PressFinish();
    EXPECT_EQ(sheet->GetReturnCode(), wxID_OK);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(studio->GetWizard().GetSelectedWizard()->forms.at(0)->inputs.GetPropByName("CreatorID").GetString(),
              "QmAp");

    studio->ProjectNew(sheet->GetProjectName(), sheet->GetLocation());
    EXPECT_TRUE(studio->IsProjectOpen());
    EXPECT_TRUE(std::filesystem::exists(tmp / "projects" / "plain" / "plain.qen"));
}

}  // namespace

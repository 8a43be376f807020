// Project > New Project chosen from the real menu with its keys, the wizard filled in with real
// keys and clicks, and the question about the open project answered after Finish.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "kovra/model/core/defined.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/profile.h"
#include "kovra/workbench/dialogs/wizard/project_wizard_sheet.h"
#include "kovra/workbench/dialogs/wizard/script_bridge.h"
#include "kovra/workbench/dialogs/wizard/web_page_view.h"
#include "kovra/workbench/dialogs/wizard/wizard_begin_page.h"
#include "kovra/workbench/dialogs/wizard/wizard_html_page.h"
#include "kovra/workbench/dialogs/wizard/wizard_rules.h"
#include "qencompiler/compiler.h"
#include "tests/gui_support/gui_test.h"
#include "tests/workbench/frame/frame_fixture.h"

namespace {

// WebKitGTK under Xvfb draws without GPU compositing; set before the first web view exists.
const bool kWebKitEnvironment = [] {
    setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 0);
    return true;
}();

using namespace workbench;
using frametest::FrameTest;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kSaveQuestion = "Do you want to save the current active project?";

// Runs one step for each time the wizard sheet is shown modally: the first showing runs
// steps[0], the next steps[1]. A step runs inside the sheet's own modal loop, from a timer.
class EachShowing {
public:
    explicit EachShowing(std::vector<std::function<void(CProjectWizardSheet&)>> steps) : steps_(std::move(steps)) {
        timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Look(); });
        timer_.Start(50);
    }
    int showings = 0;  // the showings seen
    int ran = 0;       // the steps run to their end

private:
    void Look() {
        if (busy_) return;
        for (wxWindow* window : wxTopLevelWindows) {
            auto* sheet = dynamic_cast<CProjectWizardSheet*>(window);
            if (!sheet || !sheet->IsModal() || !sheet->IsShown()) continue;
            if (sheet != seen_) {
                seen_ = sheet;
                showings = 1;
                sheet->Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
                    if (event.IsShown()) ++showings;
                    event.Skip();
                });
            }
            if (ran >= showings || ran >= static_cast<int>(steps_.size())) return;
            busy_ = true;
            steps_[static_cast<std::size_t>(ran)](*sheet);
            ++ran;
            busy_ = false;
            return;
        }
    }

    std::vector<std::function<void(CProjectWizardSheet&)>> steps_;
    wxTimer timer_;
    CProjectWizardSheet* seen_ = nullptr;
    bool busy_ = false;
};

void ClickOn(wxWindow* window) {
    ASSERT_NE(window, nullptr);
    guitest::ClickAt(window->GetScreenRect().GetPosition() + wxPoint(window->GetSize().x / 2, window->GetSize().y / 2));
}

// Clicks into the field, selects all of it and types text over it, as a developer does.
void TypeInto(wxTextCtrl* field, const std::string& text) {
    ClickOn(field);
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == field; }));
    wxUIActionSimulator sim;
    sim.Char('a', wxMOD_CONTROL);
    sim.Text(text.c_str());
    EXPECT_TRUE(guitest::WaitFor([&] { return field->GetValue().utf8_string() == text; })) << field->GetValue();
}

CProjectWizardPageHtml* HtmlPage(CProjectWizardSheet& sheet) {
    return dynamic_cast<CProjectWizardPageHtml*>(sheet.GetPage(1));
}

std::string PageValue(CProjectWizardSheet& sheet, const std::string& name) {
    return HtmlPage(sheet)->Bridge().Call("getInputs", {name}).value_or("<none>");
}

// A Cancel in the question about the open project, which comes after Finish, brings the wizard
// back as it was left: the page it was on, with the name, the location and the page's values
// typed. Finish again with No makes the project from them.
TEST_F(FrameTest, CancelInTheSaveQuestionAfterFinishBringsTheWizardBackAsItWasLeft) {
    MakeSample();
    CMainFrame& main = MakeFrame();
    // An unsaved edit, so that the close of the open project asks.
    ui::Defined* form = studio->GetCurrentProject()->FormsFolder()->Children().front().get();
    ui::Defined* button = form->FindChildByName("okButton");
    ASSERT_NE(button, nullptr);
    button->SetInt(ui::kPropX, button->GetProp(ui::kPropX).GetInt() + 7);
    const std::string sample = studio->GetProjectPath();
    ASSERT_TRUE(studio->IsProjectModified());

    fs::create_directories(tmp / "start");
    GetProfile().WriteString(kWizardProfileSection, kWizardLastFolderValue, (tmp / "start").string());
    const std::string location = (tmp / "projects").string();
    prompts.answers = {studio::kAnswerCancel, studio::kAnswerNo};

    bool cameBack = false;
    EachShowing steps({
        [&](CProjectWizardSheet& sheet) {
            ASSERT_TRUE(guitest::WaitFor([&] { return sheet.IsShownOnScreen(); }));
            guitest::Pump();
            CProjectWizardPageBegin& begin = sheet.BeginPage();
            TypeInto(begin.NameField(), "Kept");
            TypeInto(begin.LocationField(), location);
            ClickOn(sheet.FindWindow(wxID_FORWARD));
            if (!guitest::WaitFor([&] { return HtmlPage(sheet) && HtmlPage(sheet)->IsDocumentReady(); }, 30s)) {
                ADD_FAILURE() << "the wizard's page did not load";
                sheet.EndModal(wxID_CANCEL);
                return;
            }
            HtmlPage(sheet)->GetView()->RunScript("document.getElementById('AppTitle').value = 'Kept Title';");
            ClickOn(sheet.FindWindow(wxID_OK));
        },
        [&](CProjectWizardSheet& sheet) {
            cameBack = true;
            EXPECT_EQ(prompts.asked, std::vector<std::string>{kSaveQuestion});
            EXPECT_EQ(sheet.GetActiveIndex(), 1);
            EXPECT_EQ(sheet.GetProjectName(), "Kept");
            EXPECT_EQ(sheet.GetLocation(), location);
            EXPECT_EQ(PageValue(sheet, "AppTitle"), "Kept Title");
            // Nothing was closed or made meanwhile.
            EXPECT_EQ(studio->GetProjectPath(), sample);
            EXPECT_FALSE(fs::exists(tmp / "projects" / "Kept"));
            ASSERT_TRUE(guitest::WaitFor([&] { return sheet.IsShownOnScreen(); }));
            guitest::Pump();
            ClickOn(sheet.FindWindow(wxID_OK));
        },
    });

    main.Raise();
    ASSERT_TRUE(guitest::OpenMenuWithKey('p'));
    wxUIActionSimulator().Char('n');
    const std::string made = (tmp / "projects" / "Kept" / "Kept.qen").string();
    EXPECT_TRUE(guitest::WaitFor([&] { return studio->GetProjectPath() == made; }, 60s)) << studio->GetProjectPath();
    EXPECT_TRUE(cameBack);
    EXPECT_EQ(steps.ran, 2);
    EXPECT_EQ(prompts.asked, (std::vector<std::string>{kSaveQuestion, kSaveQuestion}));
    ASSERT_TRUE(fs::exists(made));
    PalmProject saved;
    ErrorInfo error;
    ASSERT_TRUE(QenCompiler().ReadProject(made.c_str(), saved, error)) << error.message;
    EXPECT_EQ(saved.launcherName, "Kept Title");
}

}  // namespace

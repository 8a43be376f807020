// The input box in a real window, with the keyboard a person uses: the edit has the focus with
// its text selected when the box opens; OK refuses an empty value in a message box and a value
// against the pattern or the check in the "Input Error" balloon, and the box stays open; keys
// typed while the balloon is up reach the edit; a good value closes the box.
#include <cstdlib>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/generic/msgdlgg.h>
#include <wx/image.h>
#include <wx/modalhook.h>
#include <wx/uiaction.h>

#include "kovra/project/services/input_check.h"
#include "kovra/workbench/controls/balloon_look.h"
#include "kovra/workbench/controls/focus_edit_ctrl.h"
#include "kovra/workbench/controls/input_error_balloon.h"
#include "kovra/workbench/dialogs/edit_dialogs_impl.h"
#include "kovra/workbench/dialogs/input_box.h"
#include "tests/gui_support/gui_test.h"

namespace {

class RefuseTaken : public CInputCheck {
public:
    bool Check(const std::string& value, std::string& error) override {
        if (value != "taken") return true;
        error = "Please enter another form name, this name is already taken.";
        return false;
    }
};

// Answers Kovra's message boxes with OK and keeps their texts and icons.
class MessageBoxWatch : public wxModalDialogHook {
public:
    MessageBoxWatch() { Register(); }
    ~MessageBoxWatch() override { Unregister(); }
    std::vector<wxString> texts;
    std::vector<long> icons;

protected:
    int Enter(wxDialog* dialog) override {
        auto* box = dynamic_cast<wxGenericMessageDialog*>(dialog);
        if (!box) return wxID_NONE;
        texts.push_back(box->GetMessage());
        icons.push_back(box->GetEffectiveIcon());
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

class InputBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        wxInitAllImageHandlers();
        controls::ForgetShownInputErrors();
        frame = new wxFrame(nullptr, wxID_ANY, "owner", wxPoint(20, 20), wxSize(200, 100));
        // The owner is up first: mapped later, it would take the activation from the box.
        ASSERT_TRUE(guitest::ShowAndActivate(frame));
        box = new CInputBox(ide::kInputBoxOneLine, frame);
        ide::InputBoxRequest request;
        request.title = "Add Form";
        request.description = "Enter the name of the new form.";
        request.label = "Name:";
        request.value = "form1";
        request.restriction = "[a-zA-Z_][a-zA-Z_0-9]*";
        request.restrictionHelp = "letters, numbers and the underscore only";
        request.check = &check;
        workbench::ApplyInputRequest(*box, request);
        ASSERT_TRUE(guitest::ShowAndActivate(box));
        ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == box->Edit(); }))
            << "the edit has the focus when the box opens";
    }
    void TearDown() override {
        if (controls::ShownBalloonWindow()) controls::ShownBalloonWindow()->Destroy();
        box->Destroy();
        frame->Destroy();
        guitest::Pump();
    }

    // Selects the edit's text with Ctrl+A, types the value and presses Return, on the keyboard.
    void TypeAndEnter(const std::string& value) {
        wxUIActionSimulator sim;
        sim.Char('a', wxMOD_CONTROL);
        if (!value.empty()) sim.Text(value.c_str());
        else sim.Char(WXK_BACK);
        sim.Char(WXK_RETURN);
    }

    RefuseTaken check;
    MessageBoxWatch messages;
    wxFrame* frame = nullptr;
    CInputBox* box = nullptr;
};

TEST_F(InputBoxTest, TheTypedNameReplacesTheSelectedText) {
    wxUIActionSimulator sim;
    sim.Text("second");
    sim.Char(WXK_RETURN);
    ASSERT_TRUE(guitest::WaitFor([&] { return !box->IsShown(); }));
    EXPECT_EQ(box->GetReturnCode(), wxID_OK);
    EXPECT_EQ(box->GetValue(), "second");
}

TEST_F(InputBoxTest, AnEmptyValueIsRefusedInAMessageBoxWithAWarningIcon) {
    TypeAndEnter("");
    ASSERT_TRUE(guitest::WaitFor([&] { return !messages.texts.empty(); }));
    EXPECT_EQ(messages.texts.back(), "Please enter a non-empty value!");
    EXPECT_EQ(messages.icons.back(), wxICON_WARNING);
    EXPECT_TRUE(box->IsShown());
    EXPECT_TRUE(controls::ShownInputErrors().empty());
}

TEST_F(InputBoxTest, EachOtherRefusalShowsItsBalloonAndKeepsTheValue) {
    const struct {
        std::string value;
        std::string message;
    } refusals[] = {
        {"1form", "letters, numbers and the underscore only"},
        {"taken", "Please enter another form name, this name is already taken."},
    };
    size_t shown = 0;
    for (const auto& r : refusals) {
        TypeAndEnter(r.value);
        ASSERT_TRUE(guitest::WaitFor([&] { return controls::ShownInputErrors().size() > shown; })) << r.value;
        shown = controls::ShownInputErrors().size();
        EXPECT_EQ(controls::ShownInputErrors().back().text, r.message);
        EXPECT_EQ(controls::ShownInputErrors().back().owner, box->Edit());
        EXPECT_TRUE(box->IsShown());
        EXPECT_EQ(box->Edit()->GetValue().utf8_string(), r.value);  // kept for correction
        ASSERT_TRUE(guitest::WaitFor([&] {
            return controls::ShownBalloonWindow() && controls::ShownBalloonWindow()->IsShownOnScreen();
        })) << r.value;
        EXPECT_EQ(wxWindow::FindFocus(), box->Edit()) << "the balloon never takes the focus";
    }
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(InputBoxTest, KeysTypedWhileTheBalloonIsUpReachTheEditAndCloseIt) {
    TypeAndEnter("1form");
    ASSERT_TRUE(guitest::WaitFor([&] { return controls::ShownBalloonWindow() != nullptr; }));
    TypeAndEnter("secondForm");
    ASSERT_TRUE(guitest::WaitFor([&] { return !box->IsShown(); }));
    EXPECT_EQ(box->GetValue(), "secondForm");
    EXPECT_EQ(controls::ShownBalloonWindow(), nullptr);
}

TEST_F(InputBoxTest, TheBalloonPointsAtTheEditAndLeavesTheButtonsFreeToClick) {
    TypeAndEnter("taken");
    ASSERT_TRUE(guitest::WaitFor([&] {
        return controls::ShownBalloonWindow() && controls::ShownBalloonWindow()->IsShownOnScreen();
    }));
    const wxRect balloon = controls::ShownBalloonWindow()->GetScreenRect();
    const wxRect edit = box->Edit()->GetScreenRect();
    wxWindow* ok = box->FindWindow(wxID_OK);
    for (wxWindow* button : {ok, box->FindWindow(wxID_CANCEL)})
        EXPECT_FALSE(balloon.Intersects(button->GetScreenRect())) << button->GetLabel() << " is covered";
    // The stem's tip touches the edit's top or bottom edge, near its left end.
    EXPECT_TRUE(balloon.GetBottom() + 1 == edit.GetTop() || balloon.GetTop() == edit.GetBottom())
        << "balloon rows " << balloon.GetTop() << "-" << balloon.GetBottom() << ", edit rows " << edit.GetTop() << "-"
        << edit.GetBottom();
    EXPECT_EQ(balloon.GetLeft(), edit.GetLeft());

    // A click on OK with the balloon up reaches OK, which refuses the name again.
    const size_t shown = controls::ShownInputErrors().size();
    wxUIActionSimulator sim;
    const wxRect okRect = ok->GetScreenRect();
    sim.MouseMove(okRect.GetLeft() + 6, okRect.GetTop() + okRect.GetHeight() / 2);
    sim.MouseClick();
    EXPECT_TRUE(guitest::WaitFor([&] { return controls::ShownInputErrors().size() > shown; }))
        << "the click did not reach OK";
    EXPECT_TRUE(box->IsShown());
}

TEST_F(InputBoxTest, TheBalloonIsReadable) {
    TypeAndEnter("1form");
    ASSERT_TRUE(guitest::WaitFor([&] {
        return controls::ShownBalloonWindow() && controls::ShownBalloonWindow()->IsShownOnScreen();
    }));
    wxWindow* balloon = controls::ShownBalloonWindow();
    const wxColour back = balloon->GetBackgroundColour(), fore = balloon->GetForegroundColour();
    EXPECT_GE(controls::ContrastRatio({back.Red(), back.Green(), back.Blue()}, {fore.Red(), fore.Green(), fore.Blue()}),
              4.5);
    // What reaches the screen: the balloon's own background, and dark text on it.
    const std::string png = testing::TempDir() + "balloon.png";
    // A bare X server (no window manager) shows popup windows black in a capture of the root
    // window; what a person sees is checked where a window manager runs, as on a desktop.
    if (std::system("xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1") != 0 ||
        std::system("xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'") != 0)
        GTEST_SKIP() << "the screen check needs a window manager";
    ASSERT_TRUE(guitest::CaptureWindow(balloon, png));
    wxImage image(png);
    ASSERT_TRUE(image.IsOk());
    int backgroundPixels = 0, textPixels = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const controls::Rgb p{image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
            if (p.r == back.Red() && p.g == back.Green() && p.b == back.Blue()) ++backgroundPixels;
            else if (controls::ContrastRatio(p, {back.Red(), back.Green(), back.Blue()}) >= 4.5) ++textPixels;
        }
    const int all = image.GetWidth() * image.GetHeight();
    EXPECT_GT(backgroundPixels, all / 2);
    EXPECT_GT(textPixels, 100);
}

}  // namespace

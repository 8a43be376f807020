// The input box in a real window: OK refuses an empty value, a value against the pattern and a
// value the check refuses, each with its balloon, and the box stays open; a good value closes it.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/popupwin.h>
#include <wx/uiaction.h>

#include "kovra/project/services/input_check.h"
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
        error = "Name taken is already in use";
        return false;
    }
};

class InputBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        controls::ForgetShownInputErrors();
        frame = new wxFrame(nullptr, wxID_ANY, "owner", wxPoint(20, 20), wxSize(200, 100));
        frame->Show();
        box = new CInputBox(ide::kInputBoxOneLine, frame);
        ide::InputBoxRequest request;
        request.title = "Add Form";
        request.description = "Enter the name of the new form.";
        request.label = "Name:";
        request.value = "";
        request.restriction = "[a-zA-Z_][a-zA-Z_0-9]*";
        request.restrictionHelp = "letters, numbers and the underscore only";
        request.check = &check;
        workbench::ApplyInputRequest(*box, request);
        box->Show();
        ASSERT_TRUE(guitest::WaitFor([&] { return box->IsShownOnScreen(); }));
        guitest::Pump();
    }
    void TearDown() override {
        box->Destroy();
        frame->Destroy();
        guitest::Pump();
    }

    // Types the value into the edit and clicks OK with the mouse.
    void TryValue(const std::string& value) {
        box->Edit()->ChangeValue(value);
        auto* ok = wxDynamicCast(box->FindWindow(wxID_OK), wxButton);
        ASSERT_NE(ok, nullptr);
        wxUIActionSimulator sim;
        CloseBalloons();
        sim.MouseMove(ok->GetScreenRect().GetPosition() + wxPoint(ok->GetSize().x / 2, ok->GetSize().y / 2));
        guitest::Pump();
        sim.MouseClick();
    }

    // The balloon of a refusal is a popup of the edit; the developer closes it before trying again.
    void CloseBalloons() {
        for (wxWindow* child : box->Edit()->GetChildren())
            if (auto* popup = wxDynamicCast(child, wxPopupTransientWindow); popup && popup->IsShown()) popup->Dismiss();
        ASSERT_TRUE(guitest::WaitFor([&] {
            for (wxWindow* child : box->Edit()->GetChildren())
                if (wxDynamicCast(child, wxPopupTransientWindow) && child->IsShown()) return false;
            return true;
        }));
    }

    RefuseTaken check;
    wxFrame* frame = nullptr;
    CInputBox* box = nullptr;
};

TEST_F(InputBoxTest, EachRefusalShowsItsBalloonAndKeepsTheBoxOpen) {
    const struct {
        std::string value;
        std::string message;
    } refusals[] = {
        {"", "Please enter a non-empty value!"},
        {"1form", "letters, numbers and the underscore only"},
        {"taken", "Name taken is already in use"},
    };
    size_t shown = 0;
    for (const auto& r : refusals) {
        TryValue(r.value);
        ASSERT_TRUE(guitest::WaitFor([&] { return controls::ShownInputErrors().size() > shown; })) << r.value;
        shown = controls::ShownInputErrors().size();
        EXPECT_EQ(controls::ShownInputErrors().back().text, r.message);
        EXPECT_EQ(controls::ShownInputErrors().back().owner, box->Edit());
        EXPECT_TRUE(box->IsShown());
        EXPECT_EQ(box->Edit()->GetValue().utf8_string(), r.value);  // kept for correction
        bool balloonUp = false;
        for (wxWindow* child : box->Edit()->GetChildren())
            balloonUp = balloonUp || (wxDynamicCast(child, wxPopupTransientWindow) && child->IsShown());
        EXPECT_TRUE(balloonUp) << r.value;
    }
}

TEST_F(InputBoxTest, AGoodValueClosesTheBoxWithIt) {
    TryValue("secondForm");
    ASSERT_TRUE(guitest::WaitFor([&] { return !box->IsShown(); }));
    EXPECT_EQ(box->GetReturnCode(), wxID_OK);
    EXPECT_EQ(box->GetValue(), "secondForm");
    EXPECT_TRUE(controls::ShownInputErrors().empty());
}

}  // namespace

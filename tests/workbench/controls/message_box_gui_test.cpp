// Kovra's message boxes in real windows under a window manager, answered as a person does who
// puts a box away unread (Escape, the title bar's close box) or takes its default (Return): the
// answer that changes nothing, never Yes to a Yes/No question. A question about a file in a deep
// folder shows the whole path, the file name included, and the box stays on the screen.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include "kovra/workbench/controls/message_box.h"
#include "tests/gui_support/gui_test.h"
#include "tests/gui_support/next_message_box.h"

namespace {

using guitest::BoxRoad;

// Sees every message box come up, with the text it was given, and leaves it to be answered.
class MessageWatch : public wxModalDialogHook {
public:
    MessageWatch() { Register(); }
    ~MessageWatch() override { Unregister(); }
    std::vector<std::string> texts;

protected:
    int Enter(wxDialog* dialog) override {
        if (const auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) texts.push_back(box->GetMessage().utf8_string());
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        wxInitAllImageHandlers();
        frame = new wxFrame(nullptr, wxID_ANY, "owner", wxPoint(40, 40), wxSize(400, 300));
        ASSERT_TRUE(guitest::ShowAndActivate(frame));
    }
    void TearDown() override {
        frame->Destroy();
        guitest::Pump();
    }

    // Shows the box and takes road on it; the box's answer.
    int Answer(long style, BoxRoad road, const std::string& text = "Reload the file and lose the typing?") {
        guitest::NextMessageBox next(road);
        const int answer = controls::MessageBox(wxString::FromUTF8(text), "Kovra", style, frame);
        EXPECT_TRUE(next.Taken()) << guitest::NameOf(road);
        EXPECT_FALSE(next.Stuck()) << guitest::NameOf(road);
        return answer;
    }

    wxFrame* frame = nullptr;
};

const char* AnswerName(int answer) {
    switch (answer) {
    case wxYES: return "Yes";
    case wxNO: return "No";
    case wxOK: return "OK";
    case wxCANCEL: return "Cancel";
    }
    return "?";
}

TEST_F(MessageBoxTest, EscapeAndTheCloseBoxGiveTheAnswerThatChangesNothingAndReturnTheDefault) {
    const struct {
        const char* buttons;
        long style;
        int escape;  // Escape and the close box
        int enter;   // Return
    } cases[] = {
        {"OK alone", wxOK | wxICON_INFORMATION, wxOK, wxOK},
        {"OK and Cancel", wxOK | wxCANCEL | wxICON_WARNING, wxCANCEL, wxOK},
        {"Yes and No", wxYES_NO | wxICON_QUESTION, wxNO, wxYES},
        {"Yes and No, No the default", wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION, wxNO, wxNO},
        {"Yes, No and Cancel", wxYES_NO | wxCANCEL | wxICON_QUESTION, wxCANCEL, wxYES},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(AnswerName(Answer(c.style, BoxRoad::Escape)), AnswerName(c.escape)) << c.buttons << ", Escape";
        EXPECT_STREQ(AnswerName(Answer(c.style, BoxRoad::CloseBox)), AnswerName(c.escape)) << c.buttons << ", close box";
        EXPECT_STREQ(AnswerName(Answer(c.style, BoxRoad::Return)), AnswerName(c.enter)) << c.buttons << ", Return";
    }
}

TEST_F(MessageBoxTest, AFileInADeepFolderIsNamedWholeAndTheBoxStaysOnTheScreen) {
    std::string path = "/tmp/deep";
    for (int i = 1; i <= 6; ++i) path += "/a_really_long_folder_name_for_testing_0" + std::to_string(i);
    path += "/deep_source_file_with_long_name.qc";
    const std::string text = path + "\n\nThis file has been modified outside. Do you want to reload it and lose the changes made?";
    MessageWatch watch;
    guitest::NextMessageBox next(BoxRoad::Escape);
    EXPECT_EQ(controls::MessageBox(wxString::FromUTF8(text), "Kovra", wxYES_NO | wxICON_QUESTION, frame), wxNO);
    ASSERT_TRUE(next.Taken());

    const wxRect& screen = next.WorkArea();
    EXPECT_TRUE(screen.Contains(next.BoxRect())) << "box " << next.BoxRect().x << "," << next.BoxRect().y << " "
                                                 << next.BoxRect().width << "x" << next.BoxRect().height;
    std::string shown;
    for (size_t i = 0; i < next.Lines().size(); ++i) {
        const wxRect& line = next.LineRects()[i];
        EXPECT_TRUE(screen.Contains(line) && next.BoxRect().Contains(line))
            << next.Lines()[i] << " at " << line.x << "," << line.y << " " << line.width << "x" << line.height;
        shown += next.Lines()[i];
    }
    EXPECT_NE(shown.find(path), std::string::npos) << "the lines give the whole path";
    EXPECT_NE(std::find(next.Lines().begin(), next.Lines().end(), "deep_source_file_with_long_name.qc"), next.Lines().end())
        << "the file name stands whole on its line";
    // Hooks still see the text as it was given, not the wrapped lines.
    ASSERT_FALSE(watch.texts.empty());
    EXPECT_EQ(watch.texts.front(), text);
}

}  // namespace

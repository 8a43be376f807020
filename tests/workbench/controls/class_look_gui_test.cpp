// A window class that keeps its look once looked up shows the look a window of its base class
// is given, and follows the toolkit's theme when that changes while the program runs.
#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/frame.h>
#include <wx/propgrid/propgrid.h>
#include <wx/statusbr.h>
#include <wx/stc/stc.h>

#include <functional>
#include <string>

#include "kovra/workbench/controls/class_look.h"
#include "kovra/workbench/controls/toolkit_calls.h"
#include "kovra/workbench/frame/tab_rows_look.h"
#include "tests/gui_support/gui_test.h"

namespace {

struct Look {
    wxFont font;
    wxColour foreground;
    wxColour background;
    bool operator==(const Look&) const = default;
};

Look LookOf(const wxWindow& window) {
    return {window.GetFont(), window.GetForegroundColour(), window.GetBackgroundColour()};
}

std::string Describe(const Look& look) {
    return (look.font.GetNativeFontInfoDesc() + " " + look.foreground.GetAsString(wxC2S_HTML_SYNTAX) + " on " +
            look.background.GetAsString(wxC2S_HTML_SYNTAX))
        .ToStdString();
}

// The toolkit's theme by name, as a desktop's settings change it.
void SetToolkitTheme(const char* name) {
    using SettingsOf = void* (*)();
    using Set = void (*)(void*, const char*, ...);
    const auto settings = controls::FindToolkitCall<SettingsOf>("gtk_settings_get_default");
    const auto set = controls::FindToolkitCall<Set>("g_object_set");
    ASSERT_TRUE(settings && set);
    set(settings(), "gtk-theme-name", name, nullptr);
}

std::string ToolkitTheme() {
    using SettingsOf = void* (*)();
    using Get = void (*)(void*, const char*, ...);
    using Free = void (*)(void*);
    const auto settings = controls::FindToolkitCall<SettingsOf>("gtk_settings_get_default");
    const auto get = controls::FindToolkitCall<Get>("g_object_get");
    const auto free = controls::FindToolkitCall<Free>("g_free");
    char* name = nullptr;
    get(settings(), "gtk-theme-name", &name, nullptr);
    std::string theme = name ? name : "";
    free(name);
    return theme;
}

// One window of a class that keeps its look, and one of its base class, side by side.
struct Pair {
    const char* kind;
    std::function<wxWindow*(wxWindow*)> kept;
    std::function<wxWindow*(wxWindow*)> plain;
};

template <class Window, class... Args>
Pair PairOf(const char* kind, Args... args) {
    return {kind, [=](wxWindow* parent) { return new controls::ClassLook<Window>(parent, args...); },
            [=](wxWindow* parent) { return new Window(parent, args...); }};
}

const Pair kPairs[] = {
    PairOf<wxAuiNotebook>("notebook", wxID_ANY),
    PairOf<wxStyledTextCtrl>("text pane", wxID_ANY),
    PairOf<wxPropertyGrid>("property grid", wxID_ANY),
    PairOf<wxStatusBar>("status bar", wxID_ANY),
};

class ClassLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "looks", wxPoint(50, 50), wxSize(400, 300));
        ASSERT_TRUE(guitest::ShowAndActivate(frame));
    }
    void TearDown() override {
        frame->Destroy();
        guitest::Pump();
    }

    wxFrame* frame = nullptr;
};

TEST_F(ClassLookTest, KeptLookIsTheBaseClassLookForEveryWindowOfTheClass) {
    for (const Pair& pair : kPairs) {
        SCOPED_TRACE(pair.kind);
        wxWindow* first = pair.kept(frame);
        wxWindow* second = pair.kept(frame);
        wxWindow* plain = pair.plain(frame);
        const Look expected = LookOf(*plain);
        EXPECT_EQ(LookOf(*first), expected) << Describe(LookOf(*first)) << " / " << Describe(expected);
        EXPECT_EQ(LookOf(*second), expected) << Describe(LookOf(*second)) << " / " << Describe(expected);
        // A window's own font and colours still come before its class's.
        second->SetForegroundColour(*wxRED);
        EXPECT_EQ(second->GetForegroundColour(), *wxRED);
        EXPECT_EQ(LookOf(*first), expected);
        first->Destroy();
        second->Destroy();
        plain->Destroy();
    }
}

TEST_F(ClassLookTest, KeptLookFollowsTheToolkitThemeChangedWhileRunning) {
    const std::string started = ToolkitTheme();
    const char* other = started == "HighContrast" ? "Adwaita" : "HighContrast";
    for (const Pair& pair : kPairs) {
        SCOPED_TRACE(pair.kind);
        wxWindow* kept = pair.kept(frame);
        const Look before = LookOf(*kept);
        SetToolkitTheme(other);
        wxWindow* plain = pair.plain(frame);
        ASSERT_TRUE(guitest::WaitFor([&] { return !(LookOf(*plain) == before); })) << "the theme did not change the look";
        EXPECT_EQ(LookOf(*kept), LookOf(*plain)) << Describe(LookOf(*kept)) << " / " << Describe(LookOf(*plain));
        // And back, for a window made after the change as for one made before.
        wxWindow* later = pair.kept(frame);
        SetToolkitTheme(started.c_str());
        ASSERT_TRUE(guitest::WaitFor([&] { return LookOf(*plain) == before; }));
        EXPECT_EQ(LookOf(*kept), before);
        EXPECT_EQ(LookOf(*later), before);
        kept->Destroy();
        later->Destroy();
        plain->Destroy();
    }
}

// The rows of tabs a notebook makes itself keep the look a plain notebook's row has, through a
// change of the theme and back.
TEST_F(ClassLookTest, TabRowsKeepTheLookOfAPlainNotebooksRowAndFollowTheTheme) {
    auto* kept = new workbench::TabRowsKeepLook<wxAuiNotebook>(frame, wxID_ANY);
    auto* plain = new wxAuiNotebook(frame, wxID_ANY);
    for (wxAuiNotebook* book : {static_cast<wxAuiNotebook*>(kept), plain}) {
        book->AddPage(new wxWindow(book, wxID_ANY), "one");
        book->AddPage(new wxWindow(book, wxID_ANY), "two");
    }
    wxAuiTabCtrl* keptRow = kept->GetActiveTabCtrl();
    wxAuiTabCtrl* plainRow = plain->GetActiveTabCtrl();
    ASSERT_TRUE(keptRow && plainRow);
    EXPECT_TRUE(keptRow->UseForegroundColour()) << "the row's look is not kept";
    EXPECT_FALSE(plainRow->UseForegroundColour());
    const Look before = LookOf(*plainRow);
    EXPECT_EQ(LookOf(*keptRow), before) << Describe(LookOf(*keptRow)) << " / " << Describe(before);

    const std::string started = ToolkitTheme();
    SetToolkitTheme(started == "HighContrast" ? "Adwaita" : "HighContrast");
    ASSERT_TRUE(guitest::WaitFor([&] { return !(LookOf(*plainRow) == before); })) << "the theme did not change the look";
    EXPECT_EQ(LookOf(*keptRow), LookOf(*plainRow)) << Describe(LookOf(*keptRow)) << " / " << Describe(LookOf(*plainRow));
    SetToolkitTheme(started.c_str());
    ASSERT_TRUE(guitest::WaitFor([&] { return LookOf(*plainRow) == before; }));
    EXPECT_EQ(LookOf(*keptRow), before);
}

}  // namespace

// The rules of the small controls and the input box, without a display: the balloon's time and place,
// the character filter (what is typed, and the keys that go on), the paragraph's and a message's lines and
// the verdict on OK.
#include <algorithm>

#include <gtest/gtest.h>

#include <wx/event.h>

#include "kovra/project/services/input_check.h"
#include "kovra/workbench/controls/balloon_look.h"
#include "kovra/workbench/controls/balloon_place.h"
#include "kovra/workbench/controls/balloon_time.h"
#include "kovra/workbench/controls/char_filter.h"
#include "kovra/workbench/controls/paragraph_layout.h"
#include "kovra/workbench/dialogs/input_verdict.h"

namespace {

// The time steps up by 2500 ms for each whole run of fifteen characters, with one step as the
// minimum. So 0 and 29 characters both give 2500, 30 gives 5000 and 45 gives 7500. The lengths sit
// on both sides of the steps to catch rounding up.
TEST(BalloonTime, GrowsWithWholeRunsOfFifteenCharacters) {
    const struct {
        size_t length;
        int ms;
    } cases[] = {{0, 2500}, {15, 2500}, {16, 2500}, {29, 2500}, {30, 5000}, {45, 7500}};
    for (const auto& c : cases) EXPECT_EQ(controls::GetBalloonDisplayTime(std::string(c.length, 'x')), c.ms) << c.length;
}

// Below is tried first, then above, and below again when neither is free; a keep-clear rectangle
// rules a side out only if the balloon would overlap it. Below, the balloon's top is the field's
// last row, 319; above, it is 300 - 80 = 220, so the balloon ends at row 299, just over the field.
TEST(BalloonPlace, BelowTheFieldWhereThereIsRoomElseAboveAndAlwaysOnTheScreen) {
    const wxRect screen(0, 0, 1000, 800);
    const wxRect field(100, 300, 200, 20);  // rows 300 to 319
    const wxSize balloon(300, 80);
    const wxRect buttonsBelow(250, 330, 80, 25);
    const wxRect labelAbove(100, 270, 60, 15);
    const struct {
        const char* what;
        wxRect field;
        std::vector<wxRect> keepClear;
        wxPoint origin;
        bool stemDown;
    } cases[] = {
        {"room below", field, {}, {100, 319}, false},
        {"buttons below", field, {buttonsBelow}, {100, 220}, true},
        {"buttons beside, not under it", field, {wxRect(420, 330, 80, 25)}, {100, 319}, false},
        {"no room above either: below", field, {buttonsBelow, labelAbove}, {100, 319}, false},
        {"screen's bottom", wxRect(100, 740, 200, 20), {}, {100, 660}, true},
        {"screen's right edge", wxRect(900, 300, 60, 20), {}, {700, 319}, false},
        {"screen's top, buttons below: below", wxRect(100, 10, 200, 20), {wxRect(100, 40, 80, 25)}, {100, 29}, false},
    };
    // The screen cases follow from the same sizes. For the field at row 740, a balloon below would
    // start at 759 and pass 800, so it goes to 740 - 80 = 660. At the right edge x is pulled back
    // to 1000 - 300 = 700. At the top, above would be 10 - 80 = -70, so the balloon stays below
    // even over the buttons.
    for (const auto& c : cases) {
        const controls::BalloonPlace place = controls::PlaceBalloon(c.field, balloon, screen, c.keepClear);
        EXPECT_EQ(place.origin, c.origin) << c.what;
        EXPECT_EQ(place.stemDown, c.stemDown) << c.what;
    }
}

// The two layouts differ only in the stem's side: the size is the same, and the text keeps its
// distance from the body's top. Placing can therefore turn the balloon over without measuring it
// again.
TEST(BalloonPlace, TheStemStandsOnTheSideThatFacesTheField) {
    const controls::BalloonGeometry up = controls::LayoutBalloon({16, 16}, {70, 14}, {200, 30}, false);
    const controls::BalloonGeometry down = controls::LayoutBalloon({16, 16}, {70, 14}, {200, 30}, true);
    EXPECT_EQ(up.size, down.size);
    EXPECT_EQ(up.body.GetTop(), controls::BalloonGeometry::kStemHeight);
    EXPECT_EQ(down.body.GetTop(), 0);
    // GetBottom is the last row inside the rectangle, hence the 1 taken off besides the stem's
    // height.
    EXPECT_EQ(down.body.GetBottom(), down.size.y - 1 - controls::BalloonGeometry::kStemHeight);
    EXPECT_EQ(up.text.y - up.body.GetTop(), down.text.y - down.body.GetTop());
}

// While the allowed set has characters, the forbidden set is not consulted: '5' is in both and
// passes. Backspace arrives as character 8 and must pass although it is in neither set, or the
// user could not correct the text.
TEST(CharFilter, AllowedSetWinsAndBackspacePasses) {
    controls::CharFilter filter;
    filter.SetAllowed(wxString("0123456789"));
    filter.SetForbidden(wxString("5"));
    EXPECT_FALSE(filter.AcceptsTyped('a'));
    EXPECT_TRUE(filter.AcceptsTyped('5'));
    EXPECT_TRUE(filter.AcceptsTyped(wxUniChar(8)));
    EXPECT_EQ(filter.Filter("a1b2c3"), "123");
}

// One filter is taken through its states in order, so each expectation depends on the setters
// called before it.
TEST(CharFilter, ForbiddenSetAppliesWithoutAllowedAndEmptySetsFilterNothing) {
    controls::CharFilter filter;
    EXPECT_EQ(filter.Filter("a/b:c"), "a/b:c");
    filter.SetForbidden(wxString("/:"));
    EXPECT_FALSE(filter.AcceptsTyped('/'));
    EXPECT_EQ(filter.Filter("a/b:c"), "abc");
    filter.SetAllowed(wxString());  // active but empty: the forbidden set still rules
    EXPECT_EQ(filter.Filter("a/b"), "ab");
    // No value switches the forbidden set off, and with the allowed set still empty the slash
    // passes again.
    filter.SetForbidden(std::nullopt);
    EXPECT_EQ(filter.Filter("a/b"), "a/b");
}

// A character event as the toolkit reports it: the character and the modifiers held.
wxKeyEvent CharEvent(wxChar c, int modifiers) {
    // Key code and Unicode value are both filled in, so the event carries the same character
    // whichever of them is read.
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = c;
    event.m_uniChar = c;
    event.SetControlDown(modifiers & wxMOD_CONTROL);
    event.SetAltDown(modifiers & wxMOD_ALT);
    event.SetShiftDown(modifiers & wxMOD_SHIFT);
    return event;
}

// A typed character is filtered; a combination with Alt or Ctrl is a command for the menus and
// accelerators and goes on, whatever character it carries.
TEST(CharFilter, KeyCombinationsWithAltOrCtrlGoOn) {
    // The characters '!', ')' and '.' are outside the allowed set, so they can go on only because
    // of the modifier held. Shift alone is no such modifier: it takes part in ordinary typing, and
    // 'E' is refused like 'e'.
    controls::CharFilter filter;
    filter.SetAllowed(wxString("0123456789+-"));
    const struct {
        const char* name;
        wxChar c;
        int modifiers;
        bool goesOn;
    } cases[] = {
        {"e", 'e', 0, false},
        {"Shift+e", 'E', wxMOD_SHIFT, false},
        {"7", '7', 0, true},
        {"Backspace", 8, 0, true},
        {"Alt+e", 'e', wxMOD_ALT, true},
        {"Alt+Shift+1", '!', wxMOD_ALT | wxMOD_SHIFT, true},
        {"Alt+Shift+0 as ')'", ')', wxMOD_ALT | wxMOD_SHIFT, true},
        {"Ctrl+.", '.', wxMOD_CONTROL, true},
        {"Ctrl+M as a control code", 13, wxMOD_CONTROL, true},
    };
    for (const auto& c : cases) EXPECT_EQ(filter.AcceptsKey(CharEvent(c.c, c.modifiers)), c.goesOn) << c.name;
}

// Every character is 6 wide and 10 high.
controls::TextExtent Fixed(const std::string& text) { return {static_cast<int>(text.size()) * 6, 10}; }

// Each word keeps one blank after it, whatever mix of line ends and blanks stood there, and the
// last has none. The joined line is 13 characters, 78 wide, well within 200. It starts at the left
// margin of 2.
TEST(Paragraph, LineBreaksFlowIntoOneParagraph) {
    const auto words = controls::SplitParagraphWords("one\r\ntwo\n  three");
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0], "one ");
    EXPECT_EQ(words[2], "three");
    const auto lines = controls::LayoutParagraph(words, 200, 100, controls::ParagraphAlign::Left, Fixed);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "one two three");
    EXPECT_EQ(lines[0].x, 2);
}

// The lines start at 2, 12 and 22; a fourth would run from 32 to 42, past the height of 35. On the
// last line "eeee ffff ..." would be 13 characters, 78 wide, against 62, so "ffff" gives way to
// the dots.
TEST(Paragraph, WrapsAndEndsWithEllipsisWhenTheHeightRunsOut) {
    const auto words = controls::SplitParagraphWords("aaaa bbbb cccc dddd eeee ffff gggg hhhh");
    // Two words to a line; the third line has no room for a fourth, so it ends with "...".
    const auto lines = controls::LayoutParagraph(words, 62, 35, controls::ParagraphAlign::Left, Fixed);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "aaaa bbbb ");
    EXPECT_EQ(lines[1].text, "cccc dddd ");
    EXPECT_EQ(lines[2].text, "eeee ...");
    EXPECT_EQ(lines[2].y, 22);
}

// The text is 12 wide and counts as 14 here. Centred it starts at 2 + 43 = 45; to the right it
// starts at 84 and ends at 96.
TEST(Paragraph, CentreAndRightAlignment) {
    const auto words = controls::SplitParagraphWords("ab");
    EXPECT_EQ(controls::LayoutParagraph(words, 100, 100, controls::ParagraphAlign::Centre, Fixed)[0].x, 2 + (100 - 14) / 2);
    EXPECT_EQ(controls::LayoutParagraph(words, 100, 100, controls::ParagraphAlign::Right, Fixed)[0].x, 100 - 14 - 2);
}

// Every character, a two-byte one too, is 6 wide and 10 high.
controls::TextExtent FixedChars(const std::string& text) {
    int chars = 0;
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx and are not counted. For
    // the pair C3 A9 only C3 counts, which gives a width of 6, not 12.
    for (const char c : text) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return {chars * 6, 10};
}

// The separator goes before each line but the first, so there is none at the ends, and no lines
// give an empty text.
std::string Joined(const std::vector<std::string>& lines, const std::string& between) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? between : "") + lines[i];
    return text;
}

TEST(MessageLines, WrapAtBlanksAndBreakALongPathAfterItsSlashesKeepingTheFileNameWhole) {
    // Ten characters to a line.
    const int width = 60;
    // For the path on its own line, "/usr/lib/" takes 9 characters; "kovra/files/" would take 12,
    // so the line breaks after "kovra/", and "files/x.qc" fills the next line with exactly 10. A
    // break after a slash or inside a word drops nothing, while a break at a blank drops that
    // blank.
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"short", "Reload?", {"Reload?"}},
        {"own lines and the blank line between kept", "a\r\n\nbb", {"a", "", "bb"}},
        {"wrapped at blanks, the blank dropped", "one two three four", {"one two", "three four"}},
        {"a word that fits goes to the next line whole", "abcdef ghijklmn", {"abcdef", "ghijklmn"}},
        {"a path on a line of its own", "/usr/lib/kovra/files/x.qc", {"/usr/lib/", "kovra/", "files/x.qc"}},
        {"a path starts on the line it comes to", "Save /ab/cdefgh/ij.qc?", {"Save /ab/", "cdefgh/", "ij.qc?"}},
        {"no folder fits after the words: a line of its own", "Save to /abcdefgh/i.qc", {"Save to", "/abcdefgh/", "i.qc"}},
        {"a folder too long for a line is cut in it", "/abcdefghijklmn/x", {"/abcdefghi", "jklmn/x"}},
        {"a word with no slash is cut between characters", "aaaaaaaaaaaaaaaaaaaaaaa", {"aaaaaaaaaa", "aaaaaaaaaa", "aaa"}},
        {"never within a character", "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
         {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", "\xc3\xa9\xc3\xa9"}},
    };
    for (const auto& c : cases) EXPECT_EQ(controls::WrapMessageLines(c.text, width, FixedChars), c.lines) << c.what;
}

TEST(MessageLines, AQuestionAboutAFileInADeepFolderShowsTheWholePathWithinTheWidth) {
    std::string folder = "/tmp/deep";
    // Each folder with its slash is 41 characters and a line holds 300 / 6 = 50, so no two of them
    // share a line. The file name has 34 and fits whole.
    for (int i = 1; i <= 6; ++i) folder += "/a_really_long_folder_name_for_testing_0" + std::to_string(i);
    const std::string path = folder + "/deep_source_file_with_long_name.qc";
    const std::string text = path + "\n\nThis file has been modified outside. Do you want to reload it and lose the changes made?";
    const int width = 300;
    const auto lines = controls::WrapMessageLines(text, width, FixedChars);
    for (const std::string& line : lines) EXPECT_LE(FixedChars(line).width, width) << line;
    // The lines of the path give it back as it is; the file name is on one line, and the
    // sentence after the blank line reads as it did.
    const auto blank = std::find(lines.begin(), lines.end(), "");
    ASSERT_NE(blank, lines.end());
    // The path's lines are joined with nothing between them, because breaking after a slash loses
    // no character. The sentence below needs a blank back at each join.
    EXPECT_EQ(Joined({lines.begin(), blank}, ""), path);
    EXPECT_EQ(*(blank - 1), "deep_source_file_with_long_name.qc");
    EXPECT_EQ(Joined({blank + 1, lines.end()}, " "),
              "This file has been modified outside. Do you want to reload it and lose the changes made?");
}

class RefuseTaken : public CInputCheck {
public:
    // The error text is written only on refusal; an accepted value leaves it untouched.
    bool Check(const std::string& value, std::string& error) override {
        if (value != "taken") return true;
        error = "Name taken is already in use";
        return false;
    }
};

// The order shows in the messages. An empty value breaks the pattern too, yet gets the message for
// emptiness when it is not allowed. "1a" fails the pattern and gets the help text, while "taken"
// matches it and so reaches the check, whose own text comes back.
TEST(InputVerdict, EmptyThenPatternThenCheck) {
    RefuseTaken check;
    const std::string pattern = "[a-zA-Z_][a-zA-Z_0-9]*";
    const struct {
        std::string value;
        bool allowEmpty;
        bool accepted;
        std::string message;
    } cases[] = {
        {"", false, false, workbench::kEmptyValueMessage},
        {"", true, false, "help"},  // allowed empty, but the pattern wants a letter
        {"1a", false, false, "help"},
        {"taken", false, false, "Name taken is already in use"},
        {"fine_1", false, true, ""},
    };
    for (const auto& c : cases) {
        const auto verdict = workbench::JudgeInput(c.value, c.allowEmpty, pattern, "help", &check);
        EXPECT_EQ(verdict.accepted, c.accepted) << c.value;
        EXPECT_EQ(verdict.message, c.message) << c.value;
    }
    // These two calls differ only in whether an empty value is allowed, and that alone turns the
    // verdict, although the pattern asks for five characters. A null check is permitted.
    EXPECT_FALSE(workbench::JudgeInput("", false, ".{5}", "", nullptr).accepted);
    EXPECT_TRUE(workbench::JudgeInput("", true, ".{5}", "", nullptr).accepted);
}

// Surplus separators are cut and a lacking one is added. The root is the edge case: its only
// character is the separator, and it must not become empty or doubled.
TEST(InputVerdict, FolderEndsWithExactlyOneSeparator) {
    EXPECT_EQ(workbench::FolderWithOneSeparator("/"), "/");
    EXPECT_EQ(workbench::FolderWithOneSeparator("/home/x//"), "/home/x/");
    EXPECT_EQ(workbench::FolderWithOneSeparator("/home/x"), "/home/x/");
}

}  // namespace

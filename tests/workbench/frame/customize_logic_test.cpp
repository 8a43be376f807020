// The plain logic behind the Customize dialog and the Tools menu: the tools' argument vectors,
// the tool list, the developer's toolbars and the keys, each kept in a profile of its own.
#include <gtest/gtest.h>

#include <filesystem>

#include "kovra/project/profile.h"
#include "kovra/workbench/frame/key_bindings.h"
#include "kovra/workbench/frame/tool_arguments.h"
#include "kovra/workbench/frame/user_toolbars.h"
#include "kovra/workbench/frame/user_tools.h"

namespace {

using namespace workbench;
namespace fs = std::filesystem;

// Gives each test a profile folder of its own, named after the process id and the test, so tests
// running side by side do not share a file.
class TempProfile : public ::testing::Test {
protected:
    TempProfile() : folder(fs::temp_directory_path() / ("kovra-customize-" + std::to_string(::getpid()) + "-" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Clears what an earlier run with the same process id and test name may have left, which
        // would otherwise be read as saved settings.
        fs::remove_all(folder);
    }
    ~TempProfile() override { fs::remove_all(folder); }
    fs::path folder;
};

// Words are split by the blanks of the argument text, not by those of a macro's value:
// "+$(CurLine) $(FilePath)" gives two arguments although the path holds blanks. $(Unknown) and
// $(FileDir) are both absent from the values, yet the first stays as written and the second
// vanishes, so a name that is no macro is told apart from a macro without a value.
TEST(ToolArguments, WordsKeepQuotedBlanksAndMacroValuesWithBlanks) {
    const ToolMacroValues values{{"$(FilePath)", "/home/a b/My Form.qc"}, {"$(ProjectDir)", "/home/a b"},
                                 {"$(CurLine)", "12"}};
    struct Case {
        const char* program;
        const char* arguments;
        std::vector<std::string> argv;
    } cases[] = {
        {"gimp", "", {"gimp"}},
        {"gimp", "$(FilePath)", {"gimp", "/home/a b/My Form.qc"}},
        {"ed", "+$(CurLine) $(FilePath)", {"ed", "+12", "/home/a b/My Form.qc"}},
        {"cp", "\"two words\" 'single $(CurLine)' plain", {"cp", "two words", "single 12", "plain"}},
        {"x", "--dir=$(ProjectDir)/out", {"x", "--dir=/home/a b/out"}},
        {"x", "a\\ b  c\td", {"x", "a b", "c", "d"}},
        {"x", "\"say \\\"hi\\\"\"", {"x", "say \"hi\""}},
        {"x", "$(Unknown) $", {"x", "$(Unknown)", "$"}},
        // A macro without a value gives no argument, unless quoted.
        {"xdg-open", "$(FileDir)", {"xdg-open"}},
        {"x", "\"\" \"$(FileDir)\"", {"x", "", ""}},
        {"x", "\"unclosed words", {"x", "unclosed words"}},
        {"$(ProjectDir)/run", "", {"/home/a b/run"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ToolArgumentVector(c.program, c.arguments, values), c.argv) << c.arguments;
}

TEST_F(TempProfile, ToolListEditsStayInBoundsAndSurviveTheProfile) {
    UserToolList list;
    EXPECT_FALSE(list.Remove(0));
    EXPECT_FALSE(list.MoveUp(0));
    // Fills the list to its limit with T0, T1 and so on, so that the next Add can be refused only
    // for want of room.
    for (std::size_t i = 0; i < UserToolList::kMaxTools; ++i) EXPECT_TRUE(list.Add({"T" + std::to_string(i), "c", "", ""}));
    EXPECT_FALSE(list.Add({"one too many", "c", "", ""}));
    EXPECT_FALSE(list.MoveUp(0));
    EXPECT_FALSE(list.MoveDown(UserToolList::kMaxTools - 1));
    // T0 and T1 change places; the two refused moves before it must have left the order alone for
    // T1 to come first.
    EXPECT_TRUE(list.MoveDown(0));
    EXPECT_EQ(list.At(0).menuText, "T1");
    EXPECT_TRUE(list.Remove(5));
    // The ampersand, quotes and macros here must come back from the profile unchanged, as the
    // comparison after loading checks.
    EXPECT_TRUE(list.Replace(0, {"&Edit", "/usr/bin/ed", "\"$(FilePath)\"", "$(ProjectDir)"}));

    Profile profile(folder / "profile.ini");
    ASSERT_TRUE(list.Save(profile));
    const UserToolList back = UserToolList::Load(profile);
    EXPECT_EQ(back.Tools(), list.Tools());

    // A shorter list saved later is read back without the earlier tail.
    UserToolList shorter;
    shorter.Add({"Only", "x", "", ""});
    shorter.Save(profile);
    EXPECT_EQ(UserToolList::Load(profile).Tools(), shorter.Tools());
}

// A list saved in one batch reaches the file once, when the outermost batch ends; a batch
// inside another stores nothing by itself.
TEST_F(TempProfile, WritesInABatchReachTheFileWhenTheOutermostBatchEnds) {
    const fs::path file = folder / "profile.ini";
    Profile profile(file);
    // Opens a second Profile on the same file at each call, so it sees what is stored there and
    // not what the first object holds in memory; "none" means the entry is not in the file yet.
    const auto onDisk = [&] { return Profile(file).ReadString("Tools", "Count", "none"); };
    {
        Profile::Batch outer(profile);
        UserToolList list;
        list.Add({"One", "c", "", ""});
        ASSERT_TRUE(list.Save(profile));  // its own batch, inside the outer one
        // The object that made the write reads 1 back already, while the file still has no entry.
        EXPECT_EQ(profile.ReadInt("Tools", "Count", 0), 1);
        EXPECT_EQ(onDisk(), "none");
        EXPECT_TRUE(outer.End());
        EXPECT_EQ(onDisk(), "1");
    }
    // With no batch held every write goes to the file at once, as before.
    ASSERT_TRUE(profile.WriteString("Tools", "Count", "2"));
    EXPECT_EQ(onDisk(), "2");
}

TEST(UserTools, DefaultsFollowWhatTheSystemHas) {
    // Stands for a system where no program is found: the lookup takes a name and gives a path, or
    // an empty string. The defaults then fall back to xterm and xdg-open, so the list still has
    // three tools.
    const auto none = [](const std::string&) { return std::string(); };
    const auto terminal = [](const std::string& name) { return name == "x-terminal-emulator" ? "/usr/bin/x-terminal-emulator" : ""; };
    const UserToolList bare = UserToolList::Defaults(none, "");
    ASSERT_EQ(bare.Size(), 3u);
    EXPECT_EQ(bare.At(0), (UserTool{"Co&mmand Line", "xterm", "", "$(ProjectDir)"}));
    EXPECT_EQ(bare.At(1).menuText, "&Paint Brush");
    EXPECT_EQ(bare.At(1).command, "xdg-open");
    EXPECT_EQ(bare.At(2), (UserTool{"Windows &Explorer", "xdg-open", "$(ProjectDir)", ""}));
    const UserToolList rich = UserToolList::Defaults(terminal, "/usr/bin/gimp");
    EXPECT_EQ(rich.At(0).command, "/usr/bin/x-terminal-emulator");
    EXPECT_EQ(rich.At(1), (UserTool{"&Paint Brush", "/usr/bin/gimp", "", ""}));
}

TEST_F(TempProfile, ToolbarNamesAreUniqueAndTheListIsBounded) {
    UserToolbarList list;
    EXPECT_FALSE(list.Add("  "));
    EXPECT_FALSE(list.Add("Standard"));
    // A successful Add gives the new toolbar's index, here 0, and the name is stored without the
    // blanks around it. A refused one tests false.
    EXPECT_EQ(list.Add(" Build bar "), 0u);
    EXPECT_EQ(list.At(0).name, "Build bar");
    EXPECT_FALSE(list.Add("Build bar"));
    EXPECT_NE(list.NameProblem("Build bar").find("already exists"), std::string::npos);
    EXPECT_TRUE(list.NameProblem("Build bar", 0).empty());  // its own name, when renaming
    // The fresh name is only a proposal: it stays "Custom 1" until a toolbar takes that name, and
    // then moves on to "Custom 2".
    EXPECT_EQ(list.FreshName(), "Custom 1");
    EXPECT_EQ(list.Add("Custom 1"), 1u);
    EXPECT_EQ(list.FreshName(), "Custom 2");
    EXPECT_FALSE(list.Rename(1, "Build bar"));
    EXPECT_TRUE(list.Rename(1, "Files"));
    // A toolbar holds a command once, so the second Add of 35006 is refused while 32806 goes in
    // after it.
    EXPECT_TRUE(list.AddCommand(0, 35006));
    EXPECT_FALSE(list.AddCommand(0, 35006));
    EXPECT_TRUE(list.AddCommand(0, 32806));
    // Only toolbars 0 and 1 exist here, so index 7 is out of range.
    EXPECT_FALSE(list.AddCommand(7, 35006));
    while (list.Size() < UserToolbarList::kMaxToolbars) ASSERT_TRUE(list.Add(list.FreshName()));
    // The name is not in use, so only the limit on the number of toolbars can refuse it.
    EXPECT_FALSE(list.Add("Eleventh"));

    Profile profile(folder / "profile.ini");
    ASSERT_TRUE(list.Save(profile));
    EXPECT_EQ(UserToolbarList::Load(profile).Toolbars(), list.Toolbars());
    // Toolbar 0 held 35006 and 32806; without its first button only 32806 is left, which the list
    // read back must show. Saving over the longer list also checks that nothing of the removed
    // toolbar returns.
    EXPECT_TRUE(list.RemoveButton(0, 0));
    EXPECT_TRUE(list.Remove(1));
    list.Save(profile);
    const UserToolbarList back = UserToolbarList::Load(profile);
    EXPECT_EQ(back.Toolbars(), list.Toolbars());
    EXPECT_EQ(back.At(0).commands, std::vector<int>{32806});
}

// Modifiers may come in either order, in any case shown here, and be joined by plus or minus; a
// plus or minus at the end, as in "Ctrl++", is the key itself. An unknown modifier, an unknown key
// or a missing one gives an empty string.
TEST(KeyBindings, KeysHaveOneSpelling) {
    const std::pair<const char*, const char*> cases[] = {
        {"ctrl+k", "Ctrl+K"},         {"Shift+Ctrl+k", "Ctrl+Shift+K"}, {"Alt+Shift+0", "Alt+Shift+0"},
        {"Ctrl-Shift-T", "Ctrl+Shift+T"}, {"Ctrl-'", "Ctrl+'"},        {"shift+del", "Shift+Delete"},
        {"Alt+Backspace", "Alt+Back"}, {"F7", "F7"},                   {"Ctrl+PageUp", "Ctrl+PgUp"},
        {"Ctrl++", "Ctrl++"},          {"Ctrl+-", "Ctrl+-"},           {"Hyper+K", ""},
        {"Ctrl+F99", ""},              {"", ""},                       {"Ctrl+", ""},
    };
    for (const auto& [text, normal] : cases) EXPECT_EQ(NormalizeKey(text), normal) << text;
    for (const char* key : {"Ctrl+K", "Alt+X", "F5", "Shift+F5", "Ctrl+Shift+Delete"}) EXPECT_TRUE(IsAssignableKey(key)) << key;
    // Without Ctrl or Alt, letters and editing keys are refused, and Shift alone does not make a
    // letter assignable; function keys need no modifier.
    for (const char* key : {"K", "Shift+K", "Delete", "Space", ""}) EXPECT_FALSE(IsAssignableKey(key)) << key;
}

// Assign answers in three ways: nothing when the key was given, the owner's command when it is
// taken, and 0 when the key may not be assigned at all. Code that tests only for a value would
// take 0 for an owner.
TEST_F(TempProfile, AKeyReachesOneCommandAndATakenKeyIsRefusedNamingItsOwner) {
    KeyBindings keys;
    keys.AddFixed("Ctrl+S", 57603);
    keys.AddFixed("F7", 35006);
    EXPECT_EQ(keys.Assign("ctrl+s", 35005), 57603);  // the program's own key
    EXPECT_EQ(keys.Assign("K", 35005), 0);          // not a key a developer may take
    EXPECT_EQ(keys.Assign("Ctrl+Shift+B", 35006), std::nullopt);
    EXPECT_EQ(keys.Assign("Shift+Ctrl+B", 35005), 35006);  // the developer's own, in another spelling
    EXPECT_EQ(keys.CommandOf("ctrl+shift+b"), 35006);
    // The program's own key comes before the assigned one, and the refused attempts have added
    // nothing.
    EXPECT_EQ(keys.KeysOf(35006), (std::vector<std::string>{"F7", "Ctrl+Shift+B"}));
    // A fixed key cannot be removed, unlike the assigned Ctrl+Shift+B at the end of the test.
    EXPECT_FALSE(keys.Remove("F7"));
    EXPECT_TRUE(keys.IsFixed("f7"));

    Profile profile(folder / "profile.ini");
    ASSERT_TRUE(keys.SaveAssigned(profile));
    KeyBindings back;
    // The fixed keys are registered before loading, because reading checks the stored keys against
    // them.
    back.AddFixed("Ctrl+S", 57603);
    back.LoadAssigned(profile);
    EXPECT_EQ(back.Assigned(), keys.Assigned());
    // A key the program took since it was assigned is dropped on reading.
    KeyBindings later;
    later.AddFixed("Ctrl+Shift+B", 57601);
    later.LoadAssigned(profile);
    EXPECT_TRUE(later.Assigned().empty());
    EXPECT_TRUE(keys.Remove("Ctrl+Shift+B"));
    EXPECT_EQ(keys.CommandOf("Ctrl+Shift+B"), std::nullopt);
}

}  // namespace

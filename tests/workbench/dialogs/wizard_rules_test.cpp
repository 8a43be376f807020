/*
 * Tests the project wizard's rules without opening a window: the proposed project name, the folder
 * check, the buttons of each page, which addresses a page may show, and how values are written
 * into scripts. Where the answer depends on the disk, a FindTree supplies the folders.
 */
#include "kovra/workbench/dialogs/wizard/wizard_rules.h"

#include <gtest/gtest.h>

#include <fstream>

#include "kovra/workbench/dialogs/wizard/script_bridge.h"
#include "kovra/workbench/dialogs/wizard/script_literal.h"
#include "tests/workbench/find/find_tree.h"

using namespace workbench;

TEST(WizardRules, TheProposedNameFollowsTheGreatestNumberInTheLocation) {
    FindTree tree;
    EXPECT_EQ(DefaultProjectName(tree.Root().string()), "myproject1");
    std::filesystem::create_directory(tree.Root() / "myproject");
    std::filesystem::create_directory(tree.Root() / "myproject2");
    // Neither entry counts: "myprojectx" has no number and "other7" another stem. The greatest
    // number is therefore 2, and the proposal is 3 although "myproject1" is free.
    tree.Write("myprojectx", "");
    tree.Write("other7", "");
    EXPECT_EQ(DefaultProjectName(tree.Root().string()), "myproject3");
    EXPECT_EQ(DefaultProjectName(tree.Path("missing")), "myproject1");
}

TEST(WizardRules, TheProjectFolderCheckRefusesBadNamesAndTakenFolders) {
    FindTree tree;
    const std::string location = tree.Root().string();
    EXPECT_EQ(CheckProjectFolder(location, "fresh"), std::nullopt);
    EXPECT_EQ(CheckProjectFolder(location, "a/b"), "Invalid Project File Name");
    EXPECT_EQ(CheckProjectFolder(location, ""), "Invalid Project File Name");
    // The file shares neither the folder's name nor the usual case of the ending, and still marks
    // the folder as taken.
    tree.Write("taken/Old.QEN", "");
    EXPECT_EQ(CheckProjectFolder(location, "taken"),
              "The project cannot be created because another project already exists in the folder.\r\nFolder: " +
                  tree.Path("taken"));
}

TEST(WizardRules, ButtonsOfEachPage) {
    EXPECT_EQ(BeginPageButtons(false, 3), kWizardDisabledFinish);
    EXPECT_EQ(BeginPageButtons(true, 0), kWizardFinish);
    EXPECT_EQ(BeginPageButtons(true, 2), kWizardNext | kWizardFinish);
    // Page 1 of 2 is the last one and has no Next; page 1 of 3 has another page after it.
    EXPECT_EQ(HtmlPageButtons(1, 2), kWizardBack | kWizardFinish);
    EXPECT_EQ(HtmlPageButtons(1, 3), kWizardBack | kWizardNext | kWizardFinish);
}

TEST(WizardRules, OnlyFilesOfTheWizardsFolderMayBeShown) {
    FindTree tree;
    tree.Write("wiz/page.html", "");
    tree.Write("wiz/sub/more.html", "");
    // "wiz" is also the start of "wizard2", so comparing the plain beginnings of the paths would
    // wrongly count this folder as inside.
    tree.Write("wizard2/page.html", "");
    const std::string folder = tree.Path("wiz");
    struct Case {
        std::string url;
        bool inside;
    } cases[] = {
        {FileUrl(tree.Path("wiz/page.html")), true},
        {FileUrl(tree.Path("wiz/sub/more.html")) + "#top", true},
        {FileUrl(tree.Path("wiz/../wizard2/page.html")), false},
        {FileUrl(tree.Path("wizard2/page.html")), false},
        {"file://" + tree.Path("wiz") + "/%2e%2e/wizard2/page.html", false},
        {"file:///etc/passwd", false},
        {"https://example.com/", false},
        {"javascript:alert(1)", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsUrlInsideFolder(c.url, folder), c.inside) << c.url;
    // The percent sign is itself escaped, or "%d." would be read back as the start of an escape.
    EXPECT_EQ(FileUrl("/a b/c%d.html"), "file:///a%20b/c%25d.html");
}

TEST(WizardRules, ValuesReachTheScriptsAsLiteralsOnly) {
    EXPECT_EQ(ScriptStringLiteral("plain text 1"), "\"plain text 1\"");
    EXPECT_EQ(ScriptStringLiteral("a\"b'c\\d\n</script>"),
              "\"a\\u0022b\\u0027c\\u005cd\\u000a\\u003c/script\\u003e\"");
    // E2 80 A8 is U+2028, a line separator that older JavaScript does not accept inside a string
    // literal; the é after it passes through as it is.
    EXPECT_EQ(ScriptStringLiteral("\xE2\x80\xA8 \xC3\xA9"), "\"\\u2028 \xC3\xA9\"");
    EXPECT_NE(ScriptBridge::CallScript("getInputs", {"x\");alert(1);//"}).find("f(\"x\\u0022);alert(1);//\")"),
              std::string::npos);
}

/*
 * Checks how CProjectWizard finds wizard folders below projectwizards, turns each XML description
 * into texts, template paths and forms, and keeps one wizard selected. Most tests build a
 * temporary base folder with AddWizard, run DiscoverWizards and then read the result by index.
 * Discovery has to run before the list or the selection means anything; it selects index 0 on
 * success and throws when it finds no wizard. The order of the folders on disk is not fixed, so
 * tests with several wizards look them up by name instead of assuming an index.
 */
#include "kovra/project/project_wizard.h"

#include <set>

#include "kovra/res/string_table.h"
#include "wizard_fixture.h"

namespace {

// Reads the names through OrderedInputs, so the result can be compared with the order of the Input
// elements in the XML, followed by the ID property that each form gets in addition.
std::vector<std::string> InputNames(const WizardForm& form) {
    std::vector<std::string> names;
    for (const ui::prop* p : OrderedInputs(form.inputs)) names.push_back(p->Name());
    return names;
}

// The first round has no projectwizards folder; the second adds one whose only subfolder holds no
// description. Both must throw and leave the selection at -1 with no wizards listed.
TEST(ProjectWizard, NoWizardsFolderOrAnEmptyOneThrowsWithTheMessage) {
    TempFolder base;
    for (bool makeFolder : {false, true}) {
        if (makeFolder) std::filesystem::create_directories(base / "projectwizards/not-a-wizard");
        CProjectWizard wizards(base.Path());
        try {
            wizards.DiscoverWizards();
            // FAIL returns from the test, so it is reached only when discovery did not throw. An
            // exception of another type is not caught here and fails the test too.
            FAIL() << "no exception";
        } catch (const CProjectWizard::no_projectwizard& e) {
            EXPECT_EQ(std::string(e.what()), res::LoadString(12057));
            // Without this check a missing string table entry could pass, as two empty texts are
            // equal.
            EXPECT_NE(std::string(e.what()), "");
        }
        EXPECT_EQ(wizards.GetSelectedIndex(), -1);
        EXPECT_EQ(wizards.GetWizardCount(), 0);
    }
}

// A folder with a description counts even if its XML cannot be parsed, while a folder without one
// and a plain file are passed over. Four entries therefore give two wizards.
TEST(ProjectWizard, GoodBrokenAndEmptyFoldersAreTreatedApart) {
    TempFolder base;
    AddWizard(base, "good", WizardXml("Good", "<File>project.qen</File><File>src/a.qc</File>",
                                      "<Form><Description>Page</Description><SideImage>side.bmp</SideImage>"
                                      "<URL>page.html</URL>" +
                                          InputXml("Title", "Hello", "STRING") + "</Form>"));
    AddWizard(base, "broken", "<Wizard><Name>Broken</Name><Forms>");  // not well-formed
    std::filesystem::create_directories(base / "projectwizards/empty");
    base.Write("projectwizards/stray.txt", "a file, not a wizard folder");

    CProjectWizard wizards(base.Path());
    wizards.DiscoverWizards();
    ASSERT_EQ(wizards.GetWizardCount(), 2);
    EXPECT_EQ(wizards.GetSelectedIndex(), 0);

    // Collected in a set and told apart by name, because either wizard may come first in the list.
    std::set<std::string> names;
    for (int i = 0; i < wizards.GetWizardCount(); ++i) {
        const auto w = wizards.GetWizard(i);
        names.insert(w->name);
        if (w->name == "Good") {
            EXPECT_EQ(w->folder, (base / "projectwizards/good").string());
            EXPECT_EQ(w->category, "Test");
            EXPECT_EQ(w->description, "About Good");
            EXPECT_EQ(w->smallIcon, "icon.bmp");
            EXPECT_EQ(w->templateFiles, (std::vector<std::string>{"project.qen", "src/a.qc"}));
            ASSERT_EQ(w->forms.size(), 1u);
            EXPECT_EQ(w->forms[0]->kind, 1);
            EXPECT_EQ(w->forms[0]->description, "Page");
            EXPECT_EQ(w->forms[0]->sideImage, "side.bmp");
            // The page is stored as a full path below the wizard's folder, whereas the icon and
            // the side image stay as written in the XML.
            EXPECT_EQ(w->forms[0]->url, (base / "projectwizards/good/page.html").string());
            EXPECT_EQ(w->forms[0]->inputs.GetPropByName("Title").GetString(), "Hello");
        } else {
            // A broken description lists the wizard with empty texts.
            EXPECT_EQ(w->name, "");
            EXPECT_EQ(w->category, "");
            EXPECT_TRUE(w->templateFiles.empty());
            EXPECT_TRUE(w->forms.empty());
        }
    }
    EXPECT_EQ(names, (std::set<std::string>{"Good", ""}));
    // The valid indexes are 0 and 1, so 2 is the first one past the end.
    EXPECT_THROW(wizards.GetWizard(2), std::out_of_range);

    wizards.ClearWizards();
    EXPECT_EQ(wizards.GetWizardCount(), 0);
    EXPECT_EQ(wizards.GetSelectedIndex(), 0);  // the selection stays
}

// The type text is matched exactly, case included, and an input with an unknown or absent type is
// dropped: LowerBool ("bool") and NoType are missing from the names below. ID is not in the XML
// and comes last.
TEST(ProjectWizard, InputsAreTypedByTheirTypeText) {
    TempFolder base;
    std::string inputs = InputXml("Text", "plain", "STRING") + InputXml("LowerBool", "TRUE", "bool") +
                         "<Input><Name>NoType</Name><Value>x</Value></Input>" +
                         InputXml("Flag", "TRUE", "BOOL") + InputXml("FlagLower", "true", "BOOL") +
                         InputXml("Digits", "12ab", "NUMBER") + InputXml("Letters", "ab12", "NUMBER");
    AddWizard(base, "w", WizardXml("W", "", "<Form>" + inputs + "</Form>"));
    CProjectWizard wizards(base.Path());
    wizards.DiscoverWizards();
    WizardForm& form = *wizards.GetWizard(0)->forms.at(0);

    EXPECT_EQ(InputNames(form), (std::vector<std::string>{"Text", "Flag", "FlagLower", "Digits", "Letters", "ID"}));
    EXPECT_EQ(form.inputs.GetPropByName("Text").GetString(), "plain");
    EXPECT_EQ(form.inputs.GetPropByName("Text").Filter(), ".*");
    EXPECT_EQ(form.inputs.GetPropByName("Text").FilterHelp(), "help");
    EXPECT_EQ(form.inputs.GetPropByName("Text").Description(), "d Text");
    // A BOOL is true only for the exact text TRUE, so the lowercase true of FlagLower reads as
    // false.
    EXPECT_TRUE(form.inputs.GetPropByName("Flag").GetBool());
    EXPECT_EQ(form.inputs.GetPropByName("Flag").FilterHelp(), "");
    EXPECT_FALSE(form.inputs.GetPropByName("FlagLower").GetBool());
    // A NUMBER takes the leading digits and stops at the first other character: "12ab" gives 12,
    // and "ab12" has none and gives 0.
    EXPECT_EQ(form.inputs.GetPropByName("Digits").GetInt(), 12);
    EXPECT_EQ(form.inputs.GetPropByName("Letters").GetInt(), 0);
    // Without URL the page is the wizard folder itself.
    EXPECT_EQ(form.url, (base / "projectwizards/w").string() + "/");
    // The values in use start as a copy of the defaults.
    EXPECT_EQ(form.inputs.Props(), form.defaultInputs.Props());
}

// Comments split an element's text into several nodes, and nested elements or CDATA add more; all
// have to be joined in order. The Type is split as well, so Title exists only if its pieces join
// to STRING.
TEST(ProjectWizard, AnElementsTextIsAllTheTextBelowIt) {
    TempFolder base;
    AddWizard(base, "w",
              "<Wizard><Category>Te<!-- a note -->st</Category><Name>Palm <b>Bold</b> App</Name>"
              "<Icon><small>icon<!-- x -->.bmp</small></Icon>"
              "<Templates><File>src/<![CDATA[main]]>.qc</File></Templates>"
              "<Forms><Form><Description>Pa<!-- x -->ge</Description><URL>pa<!-- x -->ge.html</URL>"
              "<Input><Name>Ti<!-- x -->tle</Name><Value>Hel<!-- x -->lo</Value><Type>STR<!-- x -->ING</Type></Input>"
              "</Form></Forms></Wizard>");
    CProjectWizard wizards(base.Path());
    wizards.DiscoverWizards();
    const auto w = wizards.GetWizard(0);
    EXPECT_EQ(w->category, "Test");
    EXPECT_EQ(w->name, "Palm Bold App");
    EXPECT_EQ(w->smallIcon, "icon.bmp");
    EXPECT_EQ(w->templateFiles, std::vector<std::string>{"src/main.qc"});
    ASSERT_EQ(w->forms.size(), 1u);
    EXPECT_EQ(w->forms[0]->description, "Page");
    EXPECT_EQ(w->forms[0]->url, (base / "projectwizards/w/page.html").string());
    EXPECT_EQ(w->forms[0]->inputs.GetPropByName("Title").GetString(), "Hello");
}

// Twelve inputs plus ID make thirteen names. The order is that of the XML and not alphabetical,
// which would put In10 right after In1.
TEST(ProjectWizard, MoreThanEightInputsKeepTheirOwnPropertiesInOrder) {
    TempFolder base;
    std::string inputs;
    std::vector<std::string> expected;
    for (int i = 1; i <= 12; ++i) {
        inputs += InputXml("In" + std::to_string(i), std::to_string(i), "NUMBER");
        expected.push_back("In" + std::to_string(i));
    }
    expected.push_back("ID");
    AddWizard(base, "w", WizardXml("W", "", "<Form>" + inputs + "</Form>"));
    CProjectWizard wizards(base.Path());
    wizards.DiscoverWizards();
    WizardForm& form = *wizards.GetWizard(0)->forms.at(0);
    EXPECT_EQ(InputNames(form), expected);
    // The ninth input must carry its own value and not that of an earlier one.
    EXPECT_EQ(form.inputs.GetPropByName("In9").GetInt(), 9);
    EXPECT_EQ(form.inputs.GetPropByName("ID").GetInt(), 0);
}

TEST(ProjectWizard, SelectionByNameIgnoresCaseAndTakesTheFirst) {
    TempFolder base;
    AddWizard(base, "a", WizardXml("Alpha", "", ""));
    AddWizard(base, "b", WizardXml("ALPHA", "", ""));
    AddWizard(base, "c", WizardXml("Gamma", "", ""));
    CProjectWizard wizards(base.Path());
    wizards.DiscoverWizards();
    ASSERT_EQ(wizards.GetWizardCount(), 3);
    int firstAlpha = -1, gamma = -1;
    for (int i = 0; i < 3; ++i) {
        const std::string name = wizards.GetWizard(i)->name;
        // Alpha and ALPHA are equal when case is ignored, so the expected match is whichever of
        // the two was listed first. The test for a negative index keeps a later one from replacing
        // it.
        if (firstAlpha < 0 && (name == "Alpha" || name == "ALPHA")) firstAlpha = i;
        if (name == "Gamma") gamma = i;
    }
    EXPECT_EQ(wizards.SelectWizardByName("gamma"), gamma);
    EXPECT_EQ(wizards.GetSelectedIndex(), gamma);
    EXPECT_EQ(wizards.SelectWizardByName("alpha"), firstAlpha);
    EXPECT_EQ(wizards.SelectWizardByName("ALPHA"), firstAlpha);
    // An unknown name returns 0 and leaves the selection alone, so the return value cannot be told
    // from a match at index 0. Callers who need to know have to check the selected wizard's name.
    EXPECT_EQ(wizards.SelectWizardByName("delta"), 0);
    EXPECT_EQ(wizards.GetSelectedIndex(), firstAlpha);  // unchanged

    // The list's row selects exactly its own wizard, whatever the other names.
    for (int i = 0; i < 3; ++i) {
        wizards.SelectWizard(i);
        EXPECT_EQ(wizards.GetSelectedIndex(), i);
    }
    EXPECT_THROW(wizards.SelectWizard(3), std::out_of_range);
}

// A path that is absolute, empty or climbs out of the wizard's folder drops the whole wizard,
// unlike broken XML, which still lists it with empty texts. In src/../../outside.qc the first ..
// only undoes src; the second one leaves the folder.
TEST(ProjectWizard, PathsLeavingTheirFolderSkipTheWizard) {
    const struct {
        const char* what;
        std::string xml;
    } cases[] = {
        {"absolute template", WizardXml("T", "<File>/etc/passwd</File>", "")},
        {"climbing template", WizardXml("T", "<File>../outside.qc</File>", "")},
        {"nested climbing template", WizardXml("T", "<File>src/../../outside.qc</File>", "")},
        {"empty template", WizardXml("T", "<File></File>", "")},
        {"climbing page", WizardXml("T", "", "<Form><URL>../page.html</URL></Form>")},
        {"absolute page", WizardXml("T", "", "<Form><URL>/tmp/page.html</URL></Form>")},
        {"climbing icon",
         "<W><Name>T</Name><Icon><small>../../icon.bmp</small></Icon></W>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder base;
        AddWizard(base, "bad", c.xml);
        // The two dots in ok..qc are part of a file name and not a path step of their own, so this
        // wizard has to stay. A plain search for ".." would wrongly drop it.
        AddWizard(base, "good", WizardXml("Good", "<File>sub/ok..qc</File>", ""));
        CProjectWizard wizards(base.Path());
        wizards.DiscoverWizards();
        ASSERT_EQ(wizards.GetWizardCount(), 1);
        EXPECT_EQ(wizards.GetWizard(0)->name, "Good");
    }
}

TEST(ProjectWizard, TheShippedWizardLoads) {
    CProjectWizard wizards(std::filesystem::path(KOVRA_SOURCE_DIR) / "data");
    wizards.DiscoverWizards();
    // At least one, so that further wizards can be shipped without changing this test.
    ASSERT_GE(wizards.GetWizardCount(), 1);
    wizards.SelectWizardByName("Palm Application");
    const auto w = wizards.GetSelectedWizard();
    // Needed because selecting an unknown name reports no error and would leave another wizard
    // selected.
    EXPECT_EQ(w->name, "Palm Application");
    // The icon is relative to the wizard's folder and the template files to its template
    // subfolder, so both are joined here; the url below is already a full path.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(w->folder) / w->smallIcon));
    EXPECT_EQ(w->templateFiles, (std::vector<std::string>{"project.qen", "project.qc", "mainForm.qc"}));
    for (const std::string& file : w->templateFiles)
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(w->folder) / "template" / file)) << file;
    ASSERT_EQ(w->forms.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_regular_file(w->forms[0]->url));
    const std::string page = ReadText(w->forms[0]->url);
    // Only the text of the page is searched; its script is not run, so renaming one of these
    // functions fails here.
    for (const char* function : {"function setInputs", "function checkInputs", "function getInputs"})
        EXPECT_NE(page.find(function), std::string::npos) << function;
}

}  // namespace

// The project root: its default content, lookups, and the objects read from the record.
#include <gtest/gtest.h>

#include <qencompiler/records.h>

#include <set>

#include "kovra/model/core/id_pool.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/nodes/icon.h"
#include "kovra/model/nodes/language_file.h"
#include "kovra/model/nodes/language_files.h"
#include "kovra/model/nodes/res_bitmap.h"
#include "kovra/model/nodes/res_bitmaps.h"
#include "kovra/model/nodes/res_string.h"
#include "kovra/model/nodes/res_strings.h"
#include "kovra/model/nodes/source_file.h"
#include "kovra/model/nodes/source_files.h"
#include "kovra/model/palm/form.h"
#include "kovra/model/project_root/project.h"

namespace {

// The id pool lives outside the fixture, so it is reset before each test; without that, ids taken
// by one test would shift those another test expects, such as the exact first control id checked
// below.
class ProjectRoot : public ::testing::Test {
protected:
    void SetUp() override { ui::ResetIds(); }
};

// Collects borrowed pointers, which the parent still owns and which hold only as long as the
// project does. Comparing such a list with an expected one checks identity, order and count in a
// single step, so an extra child fails as well as a misplaced one.
std::vector<const ui::Defined*> ChildrenOf(const ui::Defined& parent) {
    std::vector<const ui::Defined*> children;
    for (const auto& child : parent.Children()) children.push_back(child.get());
    return children;
}

TEST_F(ProjectRoot, HoldsTheIconAndSixFoldersInTreeOrder) {
    project p;
    EXPECT_EQ(ChildrenOf(p.ResourceRoot()),
              (std::vector<const ui::Defined*>{p.IconNode(), p.FormsFolder(), p.BitmapsFolder(), p.StringsFolder()}));
    EXPECT_EQ(ChildrenOf(p.FileRoot()), (std::vector<const ui::Defined*>{p.LanguageFilesFolder(), p.GadgetFilesFolder(),
                                                                       p.SourceFilesFolder()}));
    EXPECT_TRUE(p.Description().empty());
}

TEST_F(ProjectRoot, EveryNodeButTheFormsFolderTakesItsOwnFileId) {
    project p;
    // The forms folder is left out because its id is 0, outside the file range; it is checked on
    // its own below.
    const std::vector<const ui::Defined*> nodes{&p.ResourceRoot(),   &p.FileRoot(),          p.IconNode(),
                                                p.BitmapsFolder(),   p.StringsFolder(),      p.LanguageFilesFolder(),
                                                p.GadgetFilesFolder(), p.SourceFilesFolder()};
    std::set<int> ids;
    for (const ui::Defined* node : nodes) {
        EXPECT_GE(node->Id(), ui::kFirstFileId);
        EXPECT_LE(node->Id(), ui::kLastFileId);
        ids.insert(node->Id());
    }
    // The set drops duplicates, so its size matches the number of nodes only if no two of the
    // eight share an id.
    EXPECT_EQ(ids.size(), nodes.size());
    EXPECT_EQ(p.FormsFolder()->Id(), 0);
    EXPECT_EQ(ui::NewControlId(), ui::kFirstControlId);  // no resource id used up
}

TEST_F(ProjectRoot, FindsObjectsInTheResourceTreeFirstThenTheFileTree) {
    project p;
    // Id 0 is a real lookup key here, not a "nothing" value, because the forms folder carries it.
    EXPECT_EQ(p.FindObject(0), p.FormsFolder());
    EXPECT_EQ(p.FindObject(p.IconNode()->Id()), p.IconNode());
    EXPECT_EQ(p.FindObject(p.SourceFilesFolder()->Id()), p.SourceFilesFolder());
    // No node of a new project has this id, so both trees are searched without a match and the
    // result is null.
    EXPECT_EQ(p.FindObject(4242), nullptr);
}

TEST_F(ProjectRoot, AddsFileNodesOfEachKindAtTheEndOfTheirFolder) {
    project p;
    ui::Defined* first = p.AddFile("main.qc", project::kSourceFile);
    // An absolute path is kept whole as the node's name; it is not cut down to the file name.
    ui::Defined* second = p.AddFile("/abs/util.qc", project::kSourceFile);
    ui::Defined* gadget = p.AddFile("gadgets.qh", project::kGadgetFile);
    ui::Defined* language = p.AddFile("de.txt", project::kLanguageFile);
    // An unknown kind gives null and adds no node: the exact child lists below would show a stray
    // one in any of the three folders.
    EXPECT_EQ(p.AddFile("other", 3), nullptr);

    EXPECT_EQ(ChildrenOf(*p.SourceFilesFolder()), (std::vector<const ui::Defined*>{first, second}));
    EXPECT_EQ(ChildrenOf(*p.GadgetFilesFolder()), (std::vector<const ui::Defined*>{gadget}));
    EXPECT_EQ(ChildrenOf(*p.LanguageFilesFolder()), (std::vector<const ui::Defined*>{language}));
    EXPECT_EQ(ui::TypeName(first), "class ui::SourceFile");
    EXPECT_EQ(ui::TypeName(gadget), "class ui::GadgetFile");
    EXPECT_EQ(ui::TypeName(language), "class ui::LanguageFile");
    EXPECT_EQ(second->Name(), "/abs/util.qc");
    EXPECT_EQ(language->Name(), "de.txt");
}

TEST_F(ProjectRoot, AddsStringAndBitmapResourcesAtTheEndOfTheirFolder) {
    project p;
    StringRecord text;
    text.name = "greeting";
    text.text = "Hello";
    text.id = 1200;
    BitmapRecord bitmap;
    bitmap.name = "logo";
    bitmap.id = 1300;

    ui::ResString* s1 = p.AddString(text);
    // The same record is added a second time on purpose. Equal name and id do not merge the two,
    // so the folder must list both nodes in the order they were added.
    ui::ResString* s2 = p.AddString(text);
    ui::ResBitmap* b1 = p.AddBitmap(bitmap);
    ASSERT_NE(s1, nullptr);
    ASSERT_NE(s2, nullptr);
    ASSERT_NE(b1, nullptr);
    EXPECT_EQ(ChildrenOf(*p.StringsFolder()), (std::vector<const ui::Defined*>{s1, s2}));
    EXPECT_EQ(ChildrenOf(*p.BitmapsFolder()), (std::vector<const ui::Defined*>{b1}));
}

TEST_F(ProjectRoot, AddsFormsAtTheEndOfTheFormsFolder) {
    project p;
    FormRecord record;
    record.name = "mainForm";
    record.id = 1500;
    PALM::Form* first = p.AddForm(record);
    // As with strings, a repeated record still yields a second form, placed after the first.
    PALM::Form* second = p.AddForm(record);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(ChildrenOf(*p.FormsFolder()), (std::vector<const ui::Defined*>{first, second}));
    EXPECT_EQ(ui::TypeName(first), "class PALM::Form");
}

}  // namespace

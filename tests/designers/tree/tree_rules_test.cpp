// The trees' rules without a display: what a key does, the expanded-state memory, and the
// check of pasted resources.
#include <gtest/gtest.h>

#include "kovra/designers/tree/expand_memory.h"
#include "kovra/designers/tree/resource_clipboard.h"
#include "kovra/designers/tree/tree_keys.h"
#include "kovra/model/core/factory.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/core/xml_form.h"
#include "kovra/model/nodes/res_bitmaps.h"
#include "kovra/model/nodes/res_string.h"
#include "kovra/model/nodes/res_strings.h"

namespace {

using designers::TreeKey;
using designers::TreeKeyAction;

TEST(TreeKeys, ObjectAndSymbolItems) {
    const struct {
        TreeKey key;
        bool ctrl;
        bool symbol;
        TreeKeyAction action;
    } cases[] = {
        {TreeKey::Enter, false, false, TreeKeyAction::Activate},
        {TreeKey::Enter, false, true, TreeKeyAction::GotoSymbol},
        {TreeKey::Delete, false, false, TreeKeyAction::Delete},
        {TreeKey::Delete, false, true, TreeKeyAction::Default},  // a line number is no object
        {TreeKey::Up, true, false, TreeKeyAction::MoveUp},
        {TreeKey::Down, true, false, TreeKeyAction::MoveDown},
        {TreeKey::Up, true, true, TreeKeyAction::Default},
        {TreeKey::Up, false, false, TreeKeyAction::Default},
        {TreeKey::Space, true, true, TreeKeyAction::ContextMenu},
        {TreeKey::Space, false, false, TreeKeyAction::Default},
    };
    for (const auto& c : cases)
        EXPECT_EQ(designers::TreeKeyActionFor(c.key, c.ctrl, true, c.symbol), c.action)
            << static_cast<int>(c.key) << " ctrl " << c.ctrl << " symbol " << c.symbol;
    EXPECT_EQ(designers::TreeKeyActionFor(TreeKey::Delete, false, false, false), TreeKeyAction::Default);
}

TEST(ExpandMemory, SameTextSharesTheLastStateAndUnknownIsCollapsed) {
    designers::ExpandMemory memory;
    memory.Remember("onopen", true);
    memory.Remember("onopen", false);
    memory.Remember("Forms", true);
    EXPECT_FALSE(memory.Recall("onopen"));
    EXPECT_TRUE(memory.Recall("Forms"));
    EXPECT_FALSE(memory.Recall("never seen"));
    memory.Clear();
    EXPECT_TRUE(memory.Empty());
}

TEST(ExpandMemory, AnObjectsItemGoesByItsIdWhateverItsTextThenBackToItsText) {
    designers::ExpandMemory memory;
    memory.Remember("startForm", true, 1000);  // renamed; an undo brings its old name back
    memory.Remember("mainForm", false, 1004);  // another object that took the old name since
    memory.Remember("menu8001", true, 8001);
    EXPECT_TRUE(memory.Recall("mainForm", 1000));
    EXPECT_FALSE(memory.Recall("startForm", 1004));
    // A menu read anew takes a fresh id: its name still finds its state.
    EXPECT_TRUE(memory.Recall("menu8001", 8002));
    EXPECT_FALSE(memory.Recall("never seen", 1200));
}

// A branch that leaves the tree (deleted, or taken away by a step) keeps its state over the
// restores in between, and gives it once to the item that comes back with its id.
TEST(ExpandMemory, ARemovedBranchComesBackAsItWasOnce) {
    designers::ExpandMemory memory;
    memory.RememberRemoved(1010, "second", true);
    // A restore before the branch is back: another form, and one that the step takes away.
    memory.Remember("mainForm", false, 1000);
    memory.Remember("third", true, 1020);
    EXPECT_FALSE(memory.Recall("mainForm", 1000));
    memory.EndRestore();
    // The restore that brings both back.
    memory.Remember("mainForm", false, 1000);
    EXPECT_TRUE(memory.Recall("second", 1010));
    EXPECT_TRUE(memory.Recall("third", 1020));
    memory.EndRestore();
    // Given once: an object that takes the id later comes collapsed.
    EXPECT_FALSE(memory.Recall("other", 1010));
    memory.RememberRemoved(1030, "closed project", true);
    memory.ClearAll();
    EXPECT_FALSE(memory.Recall("closed project", 1030));
    // An item back with another id (a menu given a fresh one) is found by its text, once.
    memory.RememberRemoved(8011, "menu8011", true);
    EXPECT_TRUE(memory.Recall("menu8011", 8008));
    EXPECT_FALSE(memory.Recall("menu8011", 8008));
}

class PasteCheck : public ::testing::Test {
protected:
    void SetUp() override { ui::ResetIds(); }
    std::unique_ptr<ui::Defined> Read(const std::string& text) { return ui::CreateFromXml(text); }
    // A container holding copies of the objects, as the clipboard text carries them.
    std::string TextOf(std::vector<ui::Defined*> objects) { return designers::ClipboardTextOf(objects); }
};

TEST_F(PasteCheck, OnlySoundStringsEnterAStringsFolder) {
    ui::ResStrings folder;
    ui::ResBitmaps bitmaps;
    ui::ResStrings scratch;
    auto* good = scratch.AddChild(std::make_unique<ui::ResString>());
    good->SetString(ui::kPropText, "hello");
    auto* extra = scratch.AddChild(std::make_unique<ui::ResString>());
    extra->AddProp(77, ui::prop(5), 0);  // a property a string resource never has
    const std::string text = TextOf({good, extra});
    ASSERT_FALSE(text.empty());

    auto container = Read(text);
    ASSERT_TRUE(container);
    ASSERT_EQ(container->Children().size(), 2u);
    std::vector<int> readIds;
    for (const auto& c : container->Children()) readIds.push_back(c->Id());

    auto intoBitmaps = Read(text);
    EXPECT_TRUE(designers::TakePastableResources(*intoBitmaps, bitmaps).empty());

    auto taken = designers::TakePastableResources(*container, folder);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0]->GetProp(ui::kPropText).GetString(), "hello");
    EXPECT_TRUE(container->Children().empty());
    // The refused objects' ids are free again: the pool hands out the lowest free id.
    const int next = ui::NewControlId();
    EXPECT_TRUE(next == readIds[1] || next < readIds[1]) << next;
}

TEST_F(PasteCheck, CopyingLeavesTheObjectInItsPlace) {
    ui::ResStrings folder;
    auto* first = folder.AddChild(std::make_unique<ui::ResString>());
    auto* second = folder.AddChild(std::make_unique<ui::ResString>());
    const std::string text = TextOf({first});
    EXPECT_NE(text.find("<Defined"), std::string::npos);
    ASSERT_EQ(folder.Children().size(), 2u);
    EXPECT_EQ(folder.Children()[0].get(), first);
    EXPECT_EQ(folder.Children()[1].get(), second);
    EXPECT_EQ(first->Parent(), &folder);
}

}  // namespace

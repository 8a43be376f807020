// Copy, cut and paste of resources in the Project bar: one undo step each, only sound string and
// bitmap resources enter the model, and every pasted object reaches the other bars.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "bars_fixture.h"
#include "kovra/model/nodes/res_string.h"
#include "kovra/model/nodes/res_strings.h"
#include "kovra/designers/tree/resource_clipboard.h"
#include "kovra/project/gui/object_clipboard.h"

namespace {

TEST_F(BarsTest, CutAndPasteOfAStringAreOneUndoStepEach) {
    auto& tree = resourceBar->Tree();
    const size_t steps = studio->UndoCount();
    tree.SelectNode(kHelloString);
    resourceBar->Cut();
    EXPECT_EQ(Object(kHelloString), nullptr);
    EXPECT_EQ(studio->UndoCount(), steps + 1);
    EXPECT_NE(CObjectClipboard::GetText().find("Hello there"), std::string::npos);

    const int strings = Project().StringsFolder()->Id();
    const size_t afterCut = Project().StringsFolder()->Children().size();
    tree.SelectNode(strings);
    resourceBar->Paste();
    EXPECT_EQ(studio->UndoCount(), steps + 2);
    const auto& children = Project().StringsFolder()->Children();
    ASSERT_FALSE(children.empty());
    const ui::Defined& pasted = *children.back();
    EXPECT_EQ(pasted.GetProp(ui::kPropText).GetString(), "Hello there");
    EXPECT_TRUE(tree.FindNode(pasted.Id()).IsOk());

    studio->Undo();
    EXPECT_EQ(Project().StringsFolder()->Children().size(), afterCut);
}

TEST_F(BarsTest, PasteTakesOnlySoundResourcesAndAnnouncesEachOne) {
    ui::ResStrings scratch;
    auto* good = scratch.AddChild(std::make_unique<ui::ResString>());
    good->SetString(ui::kPropText, "kept");
    // A property no string resource has.
    auto* bad = scratch.AddChild(std::make_unique<ui::ResString>());
    bad->AddProp(77, ui::prop(5), 0);
    resourceBar->Tree().SelectNode(kHelloString);
    // The clipboard text of the two, made the way the bar copies.
    CObjectClipboard::SetText(designers::ClipboardTextOf({good, bad}));

    auto& tree = resourceBar->Tree();
    const int strings = Project().StringsFolder()->Id();
    const size_t before = Project().StringsFolder()->Children().size();
    tree.SelectNode(strings);
    journal.clear();
    resourceBar->Paste();
    const auto& children = Project().StringsFolder()->Children();
    ASSERT_EQ(children.size(), before + 1);
    EXPECT_EQ(children.back()->GetProp(ui::kPropText).GetString(), "kept");
    const int pastedId = children.back()->Id();
    EXPECT_TRUE(Journaled("form.AddObject(" + std::to_string(pastedId) + ")"));  // announced
    EXPECT_TRUE(tree.FindNode(pastedId).IsOk());

    // With a form selected the paste is the form designer's (a recording stand-in here, which
    // pastes nothing): the tree adds nothing of its own and stays on the form.
    tree.SelectNode(kMainForm);
    const size_t formChildren = Object(kMainForm)->Children().size();
    resourceBar->Paste();
    EXPECT_EQ(Object(kMainForm)->Children().size(), formChildren);
    EXPECT_EQ(tree.GetSelectedObjectId(), kMainForm);
}

TEST_F(BarsTest, TheStringsFoldersContextMenuPasteAddsTheCopiedString) {
    auto& tree = resourceBar->Tree();
    tree.SelectNode(kHelloString);
    resourceBar->Copy();
    tree.SetMenuChooser([](wxWindow*, wxMenu&, const wxPoint&) { return 20034; });  // Paste
    const int strings = Project().StringsFolder()->Id();
    const size_t before = Project().StringsFolder()->Children().size();
    const size_t steps = studio->UndoCount();
    wxUIActionSimulator sim;
    sim.MouseMove(ItemPoint(tree, tree.FindNode(strings)));
    guitest::Pump();
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(guitest::WaitFor([&] { return Project().StringsFolder()->Children().size() == before + 1; }));
    EXPECT_EQ(Project().StringsFolder()->Children().back()->GetProp(ui::kPropText).GetString(), "Hello there");
    EXPECT_EQ(studio->UndoCount(), steps + 1);
}

}  // namespace

// The real project bars driven by synthetic input: walk order, expanded state across a rebuild,
// quiet keyboard selection, the keys that act, context commands and symbol items.
#include <fstream>
#include <memory>

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include <wx/imaglist.h>

#include "bars_fixture.h"
#include "kovra/designers/tree/tree_images.h"
#include "kovra/model/core/interfaces.h"
#include "kovra/model/nodes/res_strings.h"
#include "kovra/model/nodes/source_files.h"

namespace {

// The objects of a model subtree that a tree shows, in pre-order.
void ModelOrder(const ui::Defined& object, std::vector<std::string>& names) {
    // An object that is not Interactable ends the descent here, so its whole subtree is left out,
    // including descendants that are Interactable themselves.
    if (!dynamic_cast<const ui::Interactable*>(&object)) return;
    names.push_back(object.Name());
    for (const auto& child : object.Children()) ModelOrder(*child, names);
}

// Item texts in the order Walk visits them, as UTF-8 so that they compare with the model's names.
// Comparing the two lists whole catches a missing, extra or doubled item as well as a wrong order.
std::vector<std::string> TreeOrder(const designers::CKovraTreeCtrl& tree) {
    std::vector<std::string> names;
    tree.Walk([&](const wxTreeItemId& item) {
        names.push_back(tree.GetItemText(item).utf8_string());
        return true;
    });
    return names;
}

TEST_F(BarsTest, BothTreesWalkTheModelInPreOrder) {
    std::vector<std::string> resources, files;
    ModelOrder(Project().ResourceRoot(), resources);
    ModelOrder(Project().FileRoot(), files);
    EXPECT_EQ(TreeOrder(resourceBar->Tree()), resources);
    EXPECT_EQ(TreeOrder(sourceBar->Tree()), files);
    // The parsed symbols of a source file sit under its node.
    EXPECT_NE(sourceBar->Tree().FindSourceFileNode((std::filesystem::path(projectPath).parent_path() / "sample.qc").string()),
              wxTreeItemId());
    // Showing the trees selected the first form in the other bars.
    EXPECT_EQ(inspector->GetObjectId(), kMainForm);
}

TEST_F(BarsTest, ExpandedStateSurvivesARebuild) {
    auto& tree = resourceBar->Tree();
    const wxTreeItemId form = tree.FindNode(kMainForm);
    const wxTreeItemId strings = tree.FindNode(Project().StringsFolder()->Id());
    tree.Expand(form);
    tree.Collapse(strings);
    // The form is open and the strings folder closed at this point, so a rebuild that opened or
    // closed everything would fail one of the two checks. Nodes are looked up again by object id
    // afterwards, because item ids taken before a rebuild may no longer name live items.
    resourceBar->Rebuild();
    EXPECT_TRUE(tree.IsExpanded(tree.FindNode(kMainForm)));
    EXPECT_FALSE(tree.IsExpanded(tree.FindNode(Project().StringsFolder()->Id())));
    tree.Expand(tree.FindNode(Project().StringsFolder()->Id()));
}

TEST_F(BarsTest, ArrowKeysSelectQuietlyWhileEnterAndDoubleClickAct) {
    auto& tree = resourceBar->Tree();
    tree.SelectNode(kTitleLabel);
    tree.SetFocus();
    guitest::Pump();
    ASSERT_EQ(inspector->GetObjectId(), kMainForm);
    wxUIActionSimulator sim;
    sim.Char(WXK_DOWN);
    ASSERT_TRUE(guitest::WaitFor([&] { return tree.GetSelectedObjectId() == kOkButton; }));
    // A notification still in the queue gets its chance to arrive here; without the pump the check
    // that the inspector stayed on the form could pass too early.
    guitest::Pump();
    EXPECT_EQ(inspector->GetObjectId(), kMainForm);  // nobody was told

    sim.Char(WXK_RETURN);
    EXPECT_TRUE(guitest::WaitFor([&] { return inspector->GetObjectId() == kOkButton; }));

    // Emptied so that the command found below comes from the double click and not from the Enter
    // key before it.
    journal.clear();
    sim.MouseMove(ItemPoint(tree, tree.FindNode(kNameField)));
    guitest::Pump();
    sim.MouseDblClick();
    EXPECT_TRUE(guitest::WaitFor([&] { return inspector->GetObjectId() == kNameField; }));
    EXPECT_TRUE(guitest::WaitFor([&] { return Journaled("frame.RunCommand(35038)"); }));  // the form designer opens
}

TEST_F(BarsTest, DeleteAndCtrlArrowsDispatch) {
    auto& tree = resourceBar->Tree();
    wxUIActionSimulator sim;
    // Index of the object among the form's children, read afresh from the model at each call, or
    // -1 when it is not there.
    auto position = [&](int id) {
        const auto& children = Object(kMainForm)->Children();
        for (size_t i = 0; i < children.size(); ++i)
            if (children[i]->Id() == id) return static_cast<int>(i);
        return -1;
    };
    // The button must not be the first child: with okAt 0 the place expected after Ctrl+Up would
    // be -1, which is also the answer for a missing object. From place 2, say, the keys take it to
    // 1 and back to 2.
    const int okAt = position(kOkButton);
    tree.SelectNode(kOkButton);
    tree.SetFocus();
    guitest::Pump();
    sim.Char(WXK_UP, wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return position(kOkButton) == okAt - 1; }));
    EXPECT_EQ(tree.GetSelectedObjectId(), kOkButton);
    tree.SetFocus();
    guitest::Pump();
    sim.Char(WXK_DOWN, wxMOD_CONTROL);
    ASSERT_TRUE(guitest::WaitFor([&] { return position(kOkButton) == okAt; }));
    EXPECT_EQ(tree.GetSelectedObjectId(), kOkButton);

    tree.SelectNode(kHelloString);
    tree.SetFocus();
    guitest::Pump();
    sim.Char(WXK_DELETE);
    // Only the model is waited for. The tree is checked straight after, so it must have dropped
    // the node by the time the object is gone.
    EXPECT_TRUE(guitest::WaitFor([&] { return Object(kHelloString) == nullptr; }));
    EXPECT_FALSE(tree.FindNode(kHelloString).IsOk());
}

TEST_F(BarsTest, AContextCommandOnAFormAddsItsControlAt20And20) {
    auto& tree = resourceBar->Tree();
    std::vector<wxString> offered;
    // The chooser stands in for the popup menu: it notes the labels offered and returns the id of
    // the command to run. It holds a reference to a local list, so it must not be called after the
    // test body ends.
    tree.SetMenuChooser([&](wxWindow*, wxMenu& menu, const wxPoint&) {
        for (const wxMenuItem* item : menu.GetMenuItems())
            if (!item->IsSeparator()) offered.push_back(item->GetItemLabelText());
        return 20006;  // Button
    });
    const size_t before = Object(kMainForm)->Children().size();
    wxUIActionSimulator sim;
    sim.MouseMove(ItemPoint(tree, tree.FindNode(kMainForm)));
    guitest::Pump();
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(kMainForm)->Children().size() == before + 1; }));
    // Relies on a new control being appended as the form's last child.
    const ui::Defined& added = *Object(kMainForm)->Children().back();
    EXPECT_EQ(added.GetProp(ui::kPropX).GetInt(), 20);
    EXPECT_EQ(added.GetProp(ui::kPropY).GetInt(), 20);
    EXPECT_FALSE(offered.empty());
    EXPECT_TRUE(tree.FindNode(added.Id()).IsOk());  // the tree took it in
}

TEST_F(BarsTest, SymbolItemsAreNeverTakenForObjects) {
    auto& tree = sourceBar->Tree();
    // "helper" sits on line 1200, the id of a string resource.
    wxTreeItemId symbol;
    // Returning false stops the walk, so it ends at the first item with that text.
    tree.Walk([&](const wxTreeItemId& item) {
        if (tree.GetItemText(item) == "helper") symbol = item;
        return !symbol.IsOk();
    });
    ASSERT_TRUE(symbol.IsOk());
    EXPECT_TRUE(tree.IsSymbolItem(symbol));
    tree.EnsureVisible(symbol);
    tree.SelectItem(symbol);  // a selection by program jumps to the symbol
    EXPECT_TRUE(guitest::WaitFor([&] { return Journaled("frame.GotoLine(" + (std::filesystem::path(projectPath).parent_path() / "sample.qc").string() + ":1200)"); }));
    // The symbol item is selected, yet no object is: 0 is the answer for an item without an object
    // id.
    EXPECT_EQ(tree.GetSelectedObjectId(), 0);
    tree.SetFocus();
    guitest::Pump();
    wxUIActionSimulator sim;
    sim.Char(WXK_DELETE);
    sim.Char(WXK_UP, wxMOD_CONTROL);
    // Both keys must be handled before the check. Had the line number 1200 been taken for an
    // object id, Delete would have removed the string resource.
    guitest::Pump();
    EXPECT_NE(Object(kHelloString), nullptr);
    EXPECT_EQ(tree.FindNode(1200), wxTreeItemId());
}

TEST_F(BarsTest, TheFormsFolderNotifiesNobodyButOffersAddForm) {
    auto& tree = resourceBar->Tree();
    // A known starting object: if the click on the folder notified the bars, the inspector would
    // no longer show the button.
    inspector->SetObject(kOkButton);
    std::vector<int> offered;
    tree.SetMenuChooser([&](wxWindow*, wxMenu& menu, const wxPoint&) {
        for (const wxMenuItem* item : menu.GetMenuItems())
            if (!item->IsSeparator()) offered.push_back(item->GetId());
        return wxID_NONE;
    });
    wxUIActionSimulator sim;
    // The folder's node is found under id 0, the same value the tree gives for its selection at
    // the end.
    sim.MouseMove(ItemPoint(tree, tree.FindNode(0)));
    guitest::Pump();
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(guitest::WaitFor([&] { return !offered.empty(); }));
    EXPECT_NE(std::find(offered.begin(), offered.end(), 20003), offered.end());  // Add Form
    EXPECT_EQ(inspector->GetObjectId(), kOkButton);
    EXPECT_EQ(tree.GetSelectedObjectId(), 0);
}

TEST_F(BarsTest, DeletingAnItemSelectsItsNeighbourOrItsParent) {
    auto& tree = resourceBar->Tree();
    const int lines = IdOf("linesString");
    // The order of the deletions matters: removing this one leaves the other string as the only
    // child, which sets up the parent case.
    ASSERT_TRUE(tree.DeleteNode(lines));  // the last child: its previous sibling
    EXPECT_EQ(tree.GetSelectedObjectId(), kHelloString);
    EXPECT_EQ(inspector->GetObjectId(), kHelloString);  // a normal selection, announced
    ASSERT_TRUE(tree.DeleteNode(kHelloString));  // the only child: its parent
    EXPECT_EQ(tree.GetSelectedObjectId(), Project().StringsFolder()->Id());
    // The object is already gone, so a second deletion reports false.
    EXPECT_FALSE(tree.DeleteNode(kHelloString));
}

TEST_F(BarsTest, DoubleClickOnASourceFileParsesItAgainAndShowsItsSymbols) {
    auto& tree = sourceBar->Tree();
    const int sample = IdOf("sample.qc");
    ASSERT_NE(sample, 0);
    // Changes only what the next parse will report; the tree learns of it through the double
    // click.
    frame.symbols["sample.qc"].push_back({"", "added", 0, 9});
    tree.Collapse(tree.FindNode(sample));
    wxUIActionSimulator sim;
    sim.MouseMove(ItemPoint(tree, tree.FindNode(sample)));
    guitest::Pump();
    sim.MouseDblClick();
    // The node is looked up at each try, since parsing again may replace items.
    ASSERT_TRUE(guitest::WaitFor([&] { return tree.IsExpanded(tree.FindNode(sample)); }));
    std::vector<std::string> children;
    wxTreeItemIdValue cookie;
    const wxTreeItemId file = tree.FindNode(sample);
    for (wxTreeItemId c = tree.GetFirstChild(file, cookie); c.IsOk(); c = tree.GetNextChild(file, cookie))
        children.push_back(tree.GetItemText(c).utf8_string());
    EXPECT_EQ(children, (std::vector<std::string>{"main", "helper", "added"}));
}

}  // namespace


namespace {

// Every kind has its image: a box in its kind's colour, a diamond for a symbol, with the white
// around it transparent.
TEST(TreeImagesTest, EveryKindHasItsImageWithATransparentEdge) {
    // The caller owns the returned list, hence the unique_ptr.
    const std::unique_ptr<wxImageList> images(designers::MakeTreeImages());
    ASSERT_EQ(images->GetImageCount(), designers::kTreeImageCount);
    // The indices sit on both sides of each colour change, 2 and 3, 19 and 20, 28 and 29, so
    // images shifted by one place would fail.
    const struct {
        int index;
        wxColour colour;
    } kinds[] = {{0, wxColour(170, 110, 0)},   {2, wxColour(170, 110, 0)},  {3, wxColour(0, 70, 160)},
                 {19, wxColour(0, 70, 160)},   {20, wxColour(0, 110, 0)},   {28, wxColour(0, 110, 0)},
                 {29, wxColour(128, 0, 128)}, {41, wxColour(128, 0, 128)}};
    for (const auto& kind : kinds) {
        const wxImage image = images->GetBitmap(kind.index).ConvertToImage();
        ASSERT_EQ(image.GetSize(), wxSize(16, 16)) << kind.index;
        EXPECT_TRUE(image.IsTransparent(0, 0)) << kind.index;
        // Filled with a light shade of the kind's colour.
        const wxColour fill = kind.colour.ChangeLightness(160);
        // A lightness of 160 blends the colour 60 percent towards white: (170, 110, 0) becomes
        // (221, 197, 153). Compared as text, a failure prints both colours readably, here #DDC599.
        EXPECT_EQ(wxColour(image.GetRed(8, 8), image.GetGreen(8, 8), image.GetBlue(8, 8)).GetAsString(wxC2S_HTML_SYNTAX),
                  fill.GetAsString(wxC2S_HTML_SYNTAX))
            << kind.index;
        EXPECT_FALSE(image.IsTransparent(8, 8)) << kind.index;
    }
}

}  // namespace

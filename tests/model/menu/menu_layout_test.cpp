// Layout of a menu bar with its menus open, and the order of menus and items by position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kovra/model/core/id_pool.h"
#include "kovra/model/draw/palm_font.h"
#include "kovra/model/menu/menu.h"
#include "kovra/model/menu/menu_bar.h"
#include "kovra/model/menu/menu_item.h"
#include "tests/model/nodes/fake_host.h"

namespace nodetest {
namespace {

// Widths as the layout measures them: Palm Bold.
int Width(const std::string& text) { return ide::MeasureText(text, 1); }
// Measured on its own because the layout adds its width between an item's text and its shortcut.
const std::string kStroke = "\xC2\x9D";  // the command-stroke glyph, Palm character 157

// Each test gets its own fixture object and so an empty bar; the ids are reset before each test
// body so that they do not depend on the tests run earlier.
class MenuLayout : public ::testing::Test {
protected:
    void SetUp() override { ui::ResetIds(); }

    ui::Menu* AddMenu(const std::string& title) {
        auto* menu = AddNew<ui::Menu>(bar);
        menu->SetString(ui::kPropText, title);
        return menu;
    }
    static ui::MenuItem* AddItem(ui::Menu& menu, const std::string& text, const std::string& shortcut = "") {
        auto* item = AddNew<ui::MenuItem>(menu);
        item->SetString(ui::kPropText, text);
        item->SetString(ui::MenuItem::kPropShortcut, shortcut);
        return item;
    }

    ui::MenuBar bar;
};

// The other tests compute their expected rectangles with the same Width function, so a measurement
// that returned 0 for everything could go unnoticed there. This test rules that out.
TEST_F(MenuLayout, MeasuringGivesPlausibleWidths) {
    EXPECT_GT(Width("Edit"), 0);
    EXPECT_GT(Width("Edit Menu"), Width("Edit"));
    EXPECT_GT(Width(kStroke), 0);
}

// Layout moves the left and top edges to 0 and sets the bottom to 15 whatever they were before.
// The right edge is only raised to a minimum of 160: 205 stays, 100 becomes 160.
TEST_F(MenuLayout, BarWithoutMenusKeepsAWideRightEdgeAndWidensANarrowOne) {
    bar.SetRect({5, 3, 205, 40});
    bar.Layout();
    EXPECT_EQ(bar.GetRect(), (ui::Rect{0, 0, 205, 15}));

    bar.SetRect({0, 0, 100, 15});
    bar.Layout();
    EXPECT_EQ(bar.GetRect(), (ui::Rect{0, 0, 160, 15}));
}

// A menu's width is the larger of its title width plus 6 and its widest item's text plus 8, and
// the items take over that width. The first menu starts at 14, which is the bar's start of 8 plus
// a gap of 6.
TEST_F(MenuLayout, MenuWiderThanItsItemsKeepsTheTitleWidth) {
    ui::Menu* menu = AddMenu("A rather long menu title");
    ui::MenuItem* item = AddItem(*menu, "A");
    ASSERT_GT(Width("A rather long menu title") + 6, Width("A") + 8);
    bar.Layout();
    const int right = 14 + Width("A rather long menu title") + 6;
    EXPECT_EQ(menu->GetRect(), (ui::Rect{14, 2, right, 14}));
    EXPECT_EQ(item->GetRect(), (ui::Rect{14, 15, right, 29}));
}

// An item with a shortcut needs its text, the stroke glyph, the shortcut and 21 more. Items stack
// downwards from 15: a normal one is 14 high, so the separator runs from 29 to 34 and the next
// item from 34 to 48. The ASSERT lines make sure that the shortcut item really is the widest,
// whatever the font measures.
TEST_F(MenuLayout, ShortcutWidensTheWholeMenuAndSeparatorsAreFiveHigh) {
    ui::Menu* menu = AddMenu("F");
    ui::MenuItem* open = AddItem(*menu, "Open", "O");
    ui::MenuItem* separator = AddItem(*menu, "-");
    ui::MenuItem* close = AddItem(*menu, "Close");
    bar.Layout();

    const int widest = Width("Open") + Width(kStroke) + Width("O") + 21;
    ASSERT_GT(widest, Width("Close") + 8);
    ASSERT_GT(widest, Width("F") + 6);
    const int right = 14 + widest;
    EXPECT_EQ(menu->GetRect(), (ui::Rect{14, 2, right, 14}));
    EXPECT_EQ(open->GetRect(), (ui::Rect{14, 15, right, 29}));
    EXPECT_EQ(separator->GetRect(), (ui::Rect{14, 29, right, 34}));
    EXPECT_EQ(close->GetRect(), (ui::Rect{14, 34, right, 48}));
}

// The item gets the plain text width plus 8, with neither the stroke glyph nor the 21 added. The
// long text keeps the item wider than the title, so the menu's right edge shows the same result.
TEST_F(MenuLayout, ShortcutBeginningWithABlankCountsAsNone) {
    ui::Menu* menu = AddMenu("F");
    ui::MenuItem* item = AddItem(*menu, "Open a very long document", " O");
    bar.Layout();
    EXPECT_EQ(item->GetRect().right, 14 + Width("Open a very long document") + 8);
    EXPECT_EQ(menu->GetRect().right, item->GetRect().right);
}

// The cursor starts at 8 and moves to each menu's right edge. With a title 30 wide the first menu
// runs from 14 to 50, and the next one starts at 56. The bar ends 8 after the last menu but not
// before 160, hence the max.
TEST_F(MenuLayout, MenusFollowEachOtherAndTheBarEndsEightAfterTheLast) {
    const std::vector<std::string> titles{"Record", "Edit", "Options", "Help me please", "More"};
    std::vector<ui::Menu*> menus;
    for (const std::string& title : titles) menus.push_back(AddMenu(title));
    bar.Layout();

    int cursor = 8;
    for (size_t i = 0; i < menus.size(); ++i) {
        const int left = cursor + 6;
        const int right = left + Width(titles[i]) + 6;
        EXPECT_EQ(menus[i]->GetRect(), (ui::Rect{left, 2, right, 14})) << titles[i];
        cursor = right;
    }
    const int expectedRight = std::max(cursor + 8, 160);
    EXPECT_EQ(bar.GetRect(), (ui::Rect{0, 0, expectedRight, 15}));
}

// The menu before the stray child is already placed when the layout stops, while the one after it
// keeps its empty rectangle. The bar is set to 100 wide beforehand, so a bar that was still
// finished would show up as 160.
TEST_F(MenuLayout, AChildThatIsNoMenuStopsTheLayoutAndLeavesTheBar) {
    ui::Menu* first = AddMenu("First");
    AddNew<ui::MenuItem>(bar);  // an item directly below the bar: not a menu tree
    ui::Menu* after = AddMenu("After");
    bar.SetRect({0, 0, 100, 15});
    bar.Layout();
    EXPECT_EQ(first->GetRect(), (ui::Rect{14, 2, 14 + Width("First") + 6, 14}));
    EXPECT_EQ(after->GetRect(), (ui::Rect{0, 0, 0, 0}));
    EXPECT_EQ(bar.GetRect(), (ui::Rect{0, 0, 100, 15}));
}

// Compares child ids instead of rectangles, so the tests see only the order. The rectangles are
// set by hand, without Layout.
class MenuOrder : public ::testing::Test {
protected:
    void SetUp() override { ui::ResetIds(); }
    std::vector<int> ChildIds(const ui::Defined& parent) {
        std::vector<int> ids;
        for (const auto& child : parent.Children()) ids.push_back(child->Id());
        return ids;
    }
};

// The tied pair also tells the centre apart from the left edge: tieB starts at 30 and tieA at 40,
// so a sort by left edge would put tieB first. Equal centres must keep the order of insertion,
// which takes a stable sort.
TEST_F(MenuOrder, MenusSortByHorizontalCentreKeepingTiesInOrder) {
    ui::MenuBar bar;
    auto* right = AddNew<ui::Menu>(bar);
    auto* tieA = AddNew<ui::Menu>(bar);
    auto* tieB = AddNew<ui::Menu>(bar);
    auto* left = AddNew<ui::Menu>(bar);
    right->SetRect({100, 2, 140, 14});  // centre 120
    tieA->SetRect({40, 2, 60, 14});     // centre 50
    tieB->SetRect({30, 2, 71, 14});     // centre 50 (101 / 2 truncated)
    left->SetRect({0, 2, 20, 14});      // centre 10
    bar.SortChildren();
    EXPECT_EQ(ChildIds(bar), (std::vector<int>{left->Id(), tieA->Id(), tieB->Id(), right->Id()}));
}

// Both wide and narrow have the vertical centre 22, (15 + 29) / 2, and keep their order of
// insertion; low has 47. Their horizontal centres are 100 and 15, so using those as a tie-breaker
// would swap them.
TEST_F(MenuOrder, ItemsSortByVerticalCentreOnly) {
    ui::Menu menu;
    auto* low = AddNew<ui::MenuItem>(menu);
    auto* wide = AddNew<ui::MenuItem>(menu);
    auto* narrow = AddNew<ui::MenuItem>(menu);
    low->SetRect({10, 40, 50, 54});
    wide->SetRect({0, 15, 200, 29});   // same height as narrow, other width
    narrow->SetRect({10, 15, 20, 29});
    menu.SortChildren();
    EXPECT_EQ(ChildIds(menu), (std::vector<int>{wide->Id(), narrow->Id(), low->Id()}));
}

// The first child lies lower, with centre 55 against 5, yet stays first: SortChildren on a menu
// item leaves the order of insertion alone.
TEST_F(MenuOrder, ItemsHaveNoOrderOfTheirOwn) {
    ui::MenuItem item;
    auto* child = AddNew<ui::MenuItem>(item);
    auto* other = AddNew<ui::MenuItem>(item);
    child->SetRect({0, 50, 10, 60});
    other->SetRect({0, 0, 10, 10});
    item.SortChildren();
    EXPECT_EQ(ChildIds(item), (std::vector<int>{child->Id(), other->Id()}));
}

}  // namespace
}  // namespace nodetest

// The menu bar, menu and menu item as their factories make them.
#include <memory>

#include "kovra/model/menu/menu.h"
#include "kovra/model/menu/menu_bar.h"
#include "kovra/model/menu/menu_item.h"
#include "tests/model/nodes/fake_host.h"
#include "tests/model/nodes/node_case.h"

namespace nodetest {
namespace {

// Rows shared by several classes in Cases, so a change here alters the expected commands of each
// class that lists them.
const CommandRow kMoveUp{12154, 0, 20025};
const CommandRow kMoveDown{12155, 0, 20026};
const CommandRow kDelete{12099, 0, 20001};

// Rows 2 to 5, with 2 and 3 fixed at 0. Values are held as text, so Geometry(160, 15) ends in
// "160" and "15".
std::vector<PropRow> Geometry(int w, int h) {
    return {{2, 0x40, "0"}, {3, 0x40, "0"}, {4, 0x40, std::to_string(w)}, {5, 0x40, std::to_string(h)}};
}

// Builds one expected record per class. The order of the rows is part of the table, so the
// geometry rows go in between the leading rows and row 9.
std::vector<NodeCase> Cases() {
    std::vector<PropRow> bar{{0, 0, "menuBar$"}};
    for (const PropRow& row : Geometry(160, 15)) bar.push_back(row);
    bar.push_back({9, 0x40, "$"});

    std::vector<PropRow> menu{{0, 0, "menu$"}, {1, 0, "MenuText$"}};
    for (const PropRow& row : Geometry(0, 0)) menu.push_back(row);
    menu.push_back({9, 0x40, "$"});

    // Copied once the menu's rows are complete: a menu item is expected to have all the rows of a
    // menu, followed by 24 and 211. A change to the menu's rows therefore reaches the item too.
    std::vector<PropRow> item = menu;
    item.push_back({24, 0, ""});
    item.push_back({211, 0x8, "0"});

    return {
        {"ui::MenuBar", 19, "menuBar$", 18, IdRange::kControl, bar, {{"Attributes", {0}}}, {}, "",
         {{12142, 0, 20020}, kSeparator, kMoveUp, kMoveDown, kSeparator, kDelete}, false, false},
        {"ui::Menu", 14, "menu$", 27, IdRange::kFile, menu, {{"Attributes", {0, 1}}}, {}, "",
         {kSeparator, {102, 0, 20025}, {103, 0, 20026}, kSeparator, {12143, 0, 20021}, {12230, 0, 20027}, kSeparator,
          kDelete},
         false, false},
        {"ui::MenuItem", 17, "menu$", 28, IdRange::kControl, item, {{"Attributes", {0, 1, 24, 211}}},
         {{"onselect", 40020}}, "",
         {{105, 0, 20035}, {106, 0, 20036}, kSeparator, kMoveUp, kMoveDown, kSeparator, kDelete}, false, false},
    };
}

class MenuTable : public ::testing::TestWithParam<NodeCase> {};

TEST_P(MenuTable, FactoriesMakeTheDefaultObject) { ExpectFactoriesMake(GetParam()); }

// Test names may hold only letters, digits and underscores, so substr(4) cuts off the leading
// "ui::" and ui::MenuBar becomes MenuBar. A class from a namespace with a longer name would need
// another cut.
INSTANTIATE_TEST_SUITE_P(AllMenuClasses, MenuTable, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.className.substr(4); });

// ResetRect must also move the bar back to the origin, not just restore its size, which is why the
// rectangle set before it starts at 3, 4.
TEST(MenuDrawables, HaveNoHandlesAndTheirDefaultSizes) {
    ui::MenuBar bar;
    ui::Menu menu;
    ui::MenuItem item;
    EXPECT_EQ(bar.GetHandleMask(), 0);
    EXPECT_EQ(menu.GetHandleMask(), 0);
    EXPECT_EQ(item.GetHandleMask(), 0);
    EXPECT_EQ(bar.DefaultSize(), (ui::Size{160, 15}));
    EXPECT_EQ(menu.DefaultSize(), (ui::Size{0, 0}));
    EXPECT_EQ(item.DefaultSize(), (ui::Size{0, 0}));
    bar.SetRect({3, 4, 50, 60});
    bar.ResetRect();
    EXPECT_EQ(bar.GetRect(), (ui::Rect{0, 0, 160, 15}));
}

// The form here is a plain ui::Defined, so the result rests on the place in the tree and not on
// the class: one level up from a bar, two from a menu, three from an item. Where the chain of
// parents ends too soon, as for an item in a menu without a bar, the answer is null.
TEST(MenuDrawables, OwnerFormIsFoundThroughTheTreeOrNotAtAll) {
    ui::Defined form;
    auto* bar = AddNew<ui::MenuBar>(form);
    auto* menu = AddNew<ui::Menu>(*bar);
    auto* item = AddNew<ui::MenuItem>(*menu);
    EXPECT_EQ(bar->OwnerForm(), &form);
    EXPECT_EQ(menu->OwnerForm(), &form);
    EXPECT_EQ(item->OwnerForm(), &form);

    ui::Menu loneMenu;
    ui::MenuItem loneItem;
    EXPECT_EQ(loneMenu.OwnerForm(), nullptr);
    EXPECT_EQ(loneItem.OwnerForm(), nullptr);
    ui::Menu parentless;
    auto* shallow = AddNew<ui::MenuItem>(parentless);
    EXPECT_EQ(shallow->OwnerForm(), nullptr);
}

// The vectors are compared whole, so order, texts and values all count. The stale entry checks
// that FillMenuCommandChoices replaces the earlier choices instead of adding to them.
TEST(MenuItemChoices, SystemMenuOffersTheSystemCommands) {
    ui::MenuItem item;
    const std::vector<ui::Choice> expected{{"(None)", 0},        {"UndoCmd", 10000},   {"CutCmd", 10001},
                                           {"CopyCmd", 10002},   {"PasteCmd", 10003},  {"SelectAllCmd", 10004},
                                           {"Separator", 10005}, {"KeyboardCmd", 10006}, {"GraffitiCmd", 10007}};
    EXPECT_EQ(item.GetProp(ui::MenuItem::kPropSystemMenu).Choices(), expected);
    ui::prop p(0);
    p.Choices().push_back({"stale", 1});
    ui::FillMenuCommandChoices(p);
    EXPECT_EQ(p.Choices(), expected);
}

// A new item is no separator, and a text that merely begins with a dash is not one either.
TEST(MenuItemSeparator, IsTheItemWhoseTextIsExactlyADash) {
    ui::MenuItem item;
    EXPECT_FALSE(item.IsSeparator());
    item.SetString(ui::kPropText, "-");
    EXPECT_TRUE(item.IsSeparator());
    item.SetString(ui::kPropText, "--");
    EXPECT_FALSE(item.IsSeparator());
}

}  // namespace
}  // namespace nodetest

// Menu bars, menus and menu items to and from their records.
#include <gtest/gtest.h>
#include <qencompiler/records.h>

#include "kovra/model/core/id_pool.h"
#include "kovra/model/menu/menu.h"
#include "kovra/model/menu/menu_bar.h"
#include "kovra/model/menu/menu_item.h"
#include "record_test_support.h"

namespace {

using recordtest::Make;

class MenuRecordTest : public recordtest::RecordTest {};

TEST_F(MenuRecordTest, ItemShortcutIsItsFirstCharacterOrNone) {
    struct Case { const char* shortcut; char written; };
    // The record has room for a single character, so "Xy" is cut to 'X', and an empty shortcut is
    // written as the null character.
    const Case cases[] = {{"", '\0'}, {"N", 'N'}, {"Xy", 'X'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shortcut);
        auto item = Make<ui::MenuItem>(ui::MenuItem::kTypeCode);
        item->SetString(ui::MenuItem::kPropShortcut, c.shortcut);
        item->SetInt(ui::MenuItem::kPropSystemMenu, 10004);
        MenuItemRecord rec;
        item->ToRecord(rec);
        EXPECT_EQ(rec.shortcut, c.written);
        EXPECT_EQ(rec.id, item->Id());
        EXPECT_EQ(rec.systemCommand, 10004);
        // Both reserved fields of an item are written as -1, unlike the reserved field of a menu,
        // which is 0 in the round trip below.
        EXPECT_EQ(rec.reserved1, -1);
        EXPECT_EQ(rec.reserved2, -1);
    }
}

TEST_F(MenuRecordTest, ItemReadsItsRecordAndASeparatorNameIsReadOnly) {
    // The shortcut is left at its initial value, which has to read as an empty string and not as a
    // string holding one null character.
    MenuItemRecord rec;
    rec.name = "sep1";
    rec.text = "-";
    rec.id = 2500;
    auto separator = Make<ui::MenuItem>(ui::MenuItem::kTypeCode);
    separator->FromRecord(rec);
    EXPECT_EQ(separator->Id(), 2500);
    EXPECT_EQ(separator->GetProp(ui::MenuItem::kPropShortcut).GetString(), "");
    EXPECT_NE(separator->GetProp(ui::kPropName).Attributes() & ui::kAttrReadOnly, 0);

    // The record is reused, so the name is still "sep1". The item is nevertheless not read-only,
    // which shows that the text "-" makes a separator and the name does not. The id changes
    // because the first item still holds 2500.
    rec.text = "Copy";
    rec.shortcut = 'C';
    rec.id = 2501;
    rec.systemCommand = 10002;
    auto item = Make<ui::MenuItem>(ui::MenuItem::kTypeCode);
    item->FromRecord(rec);
    EXPECT_EQ(item->GetProp(ui::MenuItem::kPropShortcut).GetString(), "C");
    EXPECT_EQ(item->GetProp(ui::MenuItem::kPropSystemMenu).GetInt(), 10002);
    EXPECT_EQ(item->GetProp(ui::kPropName).Attributes() & ui::kAttrReadOnly, 0);
}

TEST_F(MenuRecordTest, MenuBarRoundTripsWithFreshMenuIds) {
    auto bar = Make<ui::MenuBar>(ui::MenuBar::kTypeCode);
    for (int m = 0; m < 3; ++m) {
        auto* menu = bar->AddChild(Make<ui::Menu>(ui::Menu::kTypeCode));
        menu->SetString(ui::kPropText, "Menu " + std::to_string(m));
        // The dash in the middle puts a separator at index 1 of each menu, the entry checked in
        // the record below.
        for (const char* text : {"Open", "-", "Close"}) {
            auto* item = menu->AddChild(Make<ui::MenuItem>(ui::MenuItem::kTypeCode));
            item->SetString(ui::kPropText, text);
        }
    }
    MenuBarRecord rec;
    bar->ToRecord(rec);
    ASSERT_EQ(rec.menus.size(), 3u);
    EXPECT_EQ(rec.menus[1].title, "Menu 1");
    EXPECT_EQ(rec.menus[1].items[1].text, "-");
    EXPECT_EQ(rec.menus[0].reserved, 0);

    // Re-read with an otherwise empty pool: three menus take three file-range ids, no more.
    ui::ResetIds();
    auto back = Make<ui::MenuBar>(ui::MenuBar::kTypeCode);
    back->FromRecord(rec);
    EXPECT_EQ(back->Id(), rec.id);
    ASSERT_EQ(back->Children().size(), 3u);
    for (const auto& menu : back->Children()) {
        EXPECT_GE(menu->Id(), ui::kFirstFileId);
        EXPECT_LE(menu->Id(), ui::kFirstFileId + 2);
    }
    // The next free id is the fourth of the range, so neither the bar nor its nine items hold one
    // of these; the bar took its id from the record.
    EXPECT_EQ(ui::NewFileId(), ui::kFirstFileId + 3);

    MenuBarRecord again;
    back->ToRecord(again);
    // Writing the bar again must give an equal record, so nothing the record holds was lost in
    // reading.
    EXPECT_EQ(again, rec);
}

}  // namespace

// Menu bars, menus and menu items, and their records.
#include <memory>

#include <qencompiler/records.h>

#include "kovra/model/core/factory.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/menu/menu.h"
#include "kovra/model/menu/menu_bar.h"
#include "kovra/model/menu/menu_item.h"
#include "kovra/model/record/prop_access.h"
#include "kovra/model/record/record_ids.h"
#include "kovra/model/record/record_io.h"

namespace record {

namespace {

// Compared with the whole text of an item: "-" makes a separator, "--" does not.
constexpr const char* kSeparatorText = "-";

}  // namespace

void WriteRecord(const ui::MenuBar& obj, MenuBarRecord& rec) {
    rec.id = IntOf(obj, ui::kPropId);
    rec.name = TextOf(obj, ui::kPropName);
    // Children of other classes are passed over, and the menus keep their order. The reference
    // from emplace_back is used at once, before a later append can move the records.
    for (const auto& child : obj.Children())
        if (auto* menu = dynamic_cast<const ui::Menu*>(child.get())) WriteRecord(*menu, rec.menus.emplace_back());
}

void ReadRecord(ui::MenuBar& obj, const MenuBarRecord& rec) {
    PutText(obj, ui::kPropName, rec.name);
    AdoptRecordId(obj, rec.id);
    for (const MenuRecord& menuRec : rec.menus) {
        auto menu = ui::OwnedCast<ui::Menu>(ui::CreateByTypeCode(ui::Menu::kTypeCode));
        // A menu that cannot be made is dropped with its items, and the following menus are still
        // read.
        if (!menu) continue;
        ReadRecord(*menu, menuRec);
        obj.AddChild(std::move(menu));
    }
}

void WriteRecord(const ui::Menu& obj, MenuRecord& rec) {
    rec.name = TextOf(obj, ui::kPropName);
    rec.title = TextOf(obj, ui::kPropText);
    for (const auto& child : obj.Children())
        if (auto* item = dynamic_cast<const ui::MenuItem*>(child.get())) WriteRecord(*item, rec.items.emplace_back());
}

void ReadRecord(ui::Menu& obj, const MenuRecord& rec) {
    // A menu's record holds no id: the menu takes a fresh one of the project's own range.
    const int own = IntOf(obj, ui::kPropId);
    // The old id is given back before a new one is asked for, so the menu does not hold two at
    // once.
    ui::ReleaseId(own);
    const int fresh = ui::NewFileId();
    if (fresh == ui::kNoId) {
        // No new id was to be had, so the menu keeps its old one. It has to be marked used again,
        // or the pool could give the same number to another object.
        ui::MarkIdUsed(own);
    } else {
        PutInt(obj, ui::kPropId, fresh);
    }
    PutText(obj, ui::kPropName, rec.name);
    PutText(obj, ui::kPropText, rec.title);
    for (const MenuItemRecord& itemRec : rec.items) {
        auto item = ui::OwnedCast<ui::MenuItem>(ui::CreateByTypeCode(ui::MenuItem::kTypeCode));
        if (!item) continue;
        ReadRecord(*item, itemRec);
        obj.AddChild(std::move(item));
    }
}

void WriteRecord(const ui::MenuItem& obj, MenuItemRecord& rec) {
    rec.name = TextOf(obj, ui::kPropName);
    rec.text = TextOf(obj, ui::kPropText);
    rec.id = IntOf(obj, ui::kPropId);
    const std::string shortcut = TextOf(obj, ui::MenuItem::kPropShortcut);  // one byte of the set
    // Only the first byte is kept, and '\0' stands for no shortcut.
    rec.shortcut = shortcut.empty() ? '\0' : shortcut.front();
    rec.systemCommand = IntOf(obj, ui::MenuItem::kPropSystemMenu);
}

// A separator gets the read-only attribute on its name at the very end, once the name has been
// put; the other attributes are kept. An item without a name property is left as it is.
void ReadRecord(ui::MenuItem& obj, const MenuItemRecord& rec) {
    PutText(obj, ui::kPropName, rec.name);
    AdoptRecordId(obj, rec.id);
    PutInt(obj, ui::MenuItem::kPropSystemMenu, rec.systemCommand);
    // The test for '\0' is needed because std::string(1, '\0') is a string of length one, not an
    // empty one, and would not read back as a missing shortcut.
    PutText(obj, ui::MenuItem::kPropShortcut, rec.shortcut == '\0' ? std::string() : std::string(1, rec.shortcut));
    PutText(obj, ui::kPropText, rec.text);
    // A separator's name is not the developer's to edit.
    if (rec.text == kSeparatorText && obj.HasProp(ui::kPropName))
        obj.GetProp(ui::kPropName).Attributes() |= ui::kAttrReadOnly;
}

}  // namespace record

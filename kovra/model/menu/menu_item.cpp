/*
 * Sets up a menu item with its text, shortcut and system command choice, and tells separators from
 * ordinary items. MenuBar::Layout relies on that test for the height of each line.
 */
#include "kovra/model/menu/menu_item.h"

#include "kovra/model/core/factory.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/draw/palm_draw.h"
#include "kovra/model/menu/menu_shared.h"
#include "kovra/model/record/record_io.h"

namespace ui {

MenuItem::MenuItem() {
    const int id = NewControlId();
    SetId(id);
    HideGeometry(*this);
    AddProp(kPropName, prop(DefaultObjectName("menu", id)), 0);
    AddProp(kPropText, prop(DefaultObjectName("MenuText", id)), 0);
    AddProp(kPropShortcut, prop(""), 0);
    AddProp(kPropSystemMenu, prop(0), kAttrDropDown);
    // Fills the stored property in place, so it must follow the AddProp that creates it.
    FillMenuCommandChoices(GetProp(kPropSystemMenu));
    Categories().push_back({"Attributes", {kPropName, kPropText, kPropShortcut, kPropSystemMenu}});
    Events().push_back({"onselect", 40020});
    SetImageIndex(kImage);
    Commands().emplace_back(105, 0, kActionInsertSeparator);
    Commands().emplace_back(106, 0, kActionInsertMenuItem);
    Commands().emplace_back(0, MenuCommand::kSeparator, 0);
    AddEditableNodeCommands();
}

// The match is exact: "-" is a separator, "--" is an ordinary item. A missing or non-string Text
// counts as ordinary too.
bool MenuItem::IsSeparator() const {
    if (!HasProp(kPropText)) return false;
    const prop& text = GetProp(kPropText);
    return text.Type() == kTypeString && text.GetString() == "-";
}

// Climbs from item to menu to bar to form. A missing parent at any step gives null, as for an item
// not yet placed in a menu.
Defined* MenuItem::OwnerForm() {
    Defined* menu = Parent();
    Defined* bar = menu ? menu->Parent() : nullptr;
    return bar ? bar->Parent() : nullptr;
}

void MenuItem::Draw(Canvas* dc) {
    if (dc) palmdraw::Draw(*this, *dc);
}

void MenuItem::FromRecord(const MenuItemRecord& record) { record::ReadRecord(*this, record); }
void MenuItem::ToRecord(MenuItemRecord& record) const { record::WriteRecord(*this, record); }

void FillMenuCommandChoices(prop& property) {
    auto& choices = property.Choices();
    choices.clear();
    choices.push_back({"(None)", 0});
    static constexpr const char* kNames[] = {"UndoCmd",      "CutCmd",    "CopyCmd",     "PasteCmd",
                                             "SelectAllCmd", "Separator", "KeyboardCmd", "GraffitiCmd"};
    int value = 10000;
    // Values count up from 10000 in list order: UndoCmd is 10000, SelectAllCmd 10004 and
    // GraffitiCmd 10007. Inserting or reordering names would change what an already stored number
    // selects.
    for (const char* name : kNames) choices.push_back({name, value++});
}

}  // namespace ui

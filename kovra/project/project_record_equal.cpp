/*
 * Decides whether two project records hold the same values, building up from single records to the
 * whole project. Each nested list is compared through the function for its element type, so a
 * change deep inside a form makes the form and the project unequal. The project is split into
 * forms and the rest, which lets callers compare everything, everything but the forms, or the
 * content without the description and file lists. The functions keep no state and change neither
 * record.
 */
#include "kovra/project/project_record_equal.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// Lists are equal when they have the same length and are equal element by element, in order.
template <typename T, typename Eq>
bool ListsEqual(const std::vector<T>& a, const std::vector<T>& b, Eq eq) {
    // Passing both ends makes lists of different length unequal instead of reading past the
    // shorter one. Two empty lists are equal, and the same elements in another order are not.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), eq);
}

}  // namespace

bool IsBitmapRecordEqual(const BitmapRecord& a, const BitmapRecord& b) {
    // std::tie holds references, so nothing is copied, and the comparison ends at the first
    // difference. The reserved values count as well.
    return std::tie(a.name, a.images, a.resource, a.reserved1, a.reserved2, a.id) ==
           std::tie(b.name, b.images, b.resource, b.reserved1, b.reserved2, b.id);
}

bool IsStringRecordEqual(const StringRecord& a, const StringRecord& b) {
    return std::tie(a.text, a.name, a.id) == std::tie(b.text, b.name, b.id);
}

// The fields that an edit can change: everything up to and including the first reserved value
// after the popup trigger. The numbers first, as plain compares, then the texts: a checkpoint
// compares every control of an unchanged project, and the numbers decide most changes.
bool IsControlRecordEqual(const ControlRecord& a, const ControlRecord& b) {
    // The fields are listed by hand. A new editable field has to be added here too, or a change to
    // it alone goes unnoticed: IsProjectModified would return false and a close would drop the
    // edit without asking.
    return a.kind == b.kind && a.id == b.id && a.x == b.x && a.y == b.y && a.width == b.width &&
           a.height == b.height && a.font == b.font && a.leftAnchor == b.leftAnchor && a.group == b.group &&
           a.graphic == b.graphic && a.normalBitmapId == b.normalBitmapId &&
           a.selectedBitmapId == b.selectedBitmapId && a.frame == b.frame &&
           a.horizontalResize == b.horizontalResize && a.verticalResize == b.verticalResize && a.modal == b.modal &&
           a.menuBarId == b.menuBarId && a.helpId == b.helpId && a.defaultButtonId == b.defaultButtonId &&
           a.resizeable == b.resizeable && a.maxChars == b.maxChars && a.editable == b.editable &&
           a.underlined == b.underlined && a.singleLine == b.singleLine && a.dynamicSize == b.dynamicSize &&
           a.autoShift == b.autoShift && a.hasScrollBar == b.hasScrollBar && a.numeric == b.numeric &&
           a.minimum == b.minimum && a.maximum == b.maximum && a.pageSize == b.pageSize &&
           a.visibleRows == b.visibleRows && a.popupId == b.popupId && a.reserved1 == b.reserved1 &&
           a.name == b.name && a.typeName == b.typeName && a.text == b.text;
}

bool IsMenuItemRecordEqual(const MenuItemRecord& a, const MenuItemRecord& b) {
    return std::tie(a.name, a.text, a.shortcut, a.id, a.systemCommand) ==
           std::tie(b.name, b.text, b.shortcut, b.id, b.systemCommand);
}

bool IsMenuRecordEqual(const MenuRecord& a, const MenuRecord& b) {
    // The menu's own fields come first, so the items are walked only when those agree.
    return std::tie(a.name, a.title, a.reserved) == std::tie(b.name, b.title, b.reserved) &&
           ListsEqual(a.items, b.items, IsMenuItemRecordEqual);
}

bool IsMenuBarRecordEqual(const MenuBarRecord& a, const MenuBarRecord& b) {
    // Two bars with the same menus but different ids are unequal.
    return std::tie(a.name, a.id) == std::tie(b.name, b.id) && ListsEqual(a.menus, b.menus, IsMenuRecordEqual);
}

bool IsFormRecordEqual(const FormRecord& a, const FormRecord& b) {
    // A form is itself passed as a control record, so its own position, size and texts are
    // compared by the same list of fields as those of its controls.
    return IsControlRecordEqual(a, b) && ListsEqual(a.controls, b.controls, IsControlRecordEqual) &&
           ListsEqual(a.menuBars, b.menuBars, IsMenuBarRecordEqual);
}

namespace {

// Application texts, icons, switches, bitmaps and strings.
bool IsContentEqualBesideForms(const PalmProject& a, const PalmProject& b) {
    // Strings and bitmaps are matched by place in their lists, so moving one counts as a change.
    return std::tie(a.appName, a.launcherName, a.dbName, a.version, a.creatorId, a.outputFile) ==
               std::tie(b.appName, b.launcherName, b.dbName, b.version, b.creatorId, b.outputFile) &&
           a.icons == b.icons && a.locked == b.locked && a.hidden == b.hidden &&
           ListsEqual(a.bitmaps, b.bitmaps, IsBitmapRecordEqual) &&
           ListsEqual(a.reservedBitmaps, b.reservedBitmaps, IsBitmapRecordEqual) &&
           ListsEqual(a.strings, b.strings, IsStringRecordEqual);
}

}  // namespace

bool IsProjectRecordEqualBesideForms(const PalmProject& a, const PalmProject& b) {
    return a.description == b.description && a.sourceFiles == b.sourceFiles && a.languageFiles == b.languageFiles &&
           a.gadgetFiles == b.gadgetFiles && IsContentEqualBesideForms(a, b);
}

// The forms come last because they nest deepest; any difference elsewhere saves walking their
// controls and menus.
bool IsProjectRecordEqual(const PalmProject& a, const PalmProject& b) {
    return IsProjectRecordEqualBesideForms(a, b) && ListsEqual(a.forms, b.forms, IsFormRecordEqual);
}

// Leaves out the description and the source, language and gadget file lists. Two projects that
// differ only by one added source file are equal here but not in IsProjectRecordEqual.
bool IsProjectContentEqual(const PalmProject& a, const PalmProject& b) {
    return IsContentEqualBesideForms(a, b) && ListsEqual(a.forms, b.forms, IsFormRecordEqual);
}

// Field-by-field comparison of two project records: the core of the modified test, which
// compares the project file on disk with a record made from the model in memory.
//
// Every field the developer can change counts, the gadget file list and the icon and bitmap
// resource texts included, so that editing only those is not lost at a close. Left
// out are only the reserved fields that no edit reaches: the record's reserved values, a
// control's trailing reserved integers and a menu item's two reserved integers.
#pragma once

#include "qencompiler/records.h"

bool IsBitmapRecordEqual(const BitmapRecord& a, const BitmapRecord& b);
bool IsStringRecordEqual(const StringRecord& a, const StringRecord& b);
bool IsControlRecordEqual(const ControlRecord& a, const ControlRecord& b);
bool IsMenuItemRecordEqual(const MenuItemRecord& a, const MenuItemRecord& b);
bool IsMenuRecordEqual(const MenuRecord& a, const MenuRecord& b);
bool IsMenuBarRecordEqual(const MenuBarRecord& a, const MenuBarRecord& b);
bool IsFormRecordEqual(const FormRecord& a, const FormRecord& b);

// Description text, source, language and gadget file lists, then the content.
bool IsProjectRecordEqual(const PalmProject& a, const PalmProject& b);
// The same but for the forms.
bool IsProjectRecordEqualBesideForms(const PalmProject& a, const PalmProject& b);
// Application texts, icons, switches, bitmaps, strings and forms.
bool IsProjectContentEqual(const PalmProject& a, const PalmProject& b);

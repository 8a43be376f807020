// Conversion between the in-memory resource model and the compiler library's records.
//
// Each model class that the compiler library knows has a ReadRecord (record -> object) and a
// WriteRecord (object -> record) overload here. The classes' own record members forward to
// these, so the whole mapping lives in one place.
#pragma once

#include "kovra/model/model_fwd.h"

// Forward declarations suffice because the overloads take records by reference; code that touches
// the fields needs the full definitions from qencompiler/records.h. They stand outside namespace
// record, since a declaration inside it would name new, unrelated types.
struct ControlRecord;
struct FormRecord;
struct MenuBarRecord;
struct MenuRecord;
struct MenuItemRecord;
struct PalmProject;
struct IconRecord;
struct StringRecord;
struct BitmapRecord;

namespace record {

// The object's static type picks the overload, so a caller needs the concrete class and not a base
// reference. All controls share ControlRecord, so the record's C++ type does not tell which
// control it describes.
void ReadRecord(PALM::Label& obj, const ControlRecord& rec);
void ReadRecord(PALM::Field& obj, const ControlRecord& rec);
void ReadRecord(PALM::Button& obj, const ControlRecord& rec);
void ReadRecord(PALM::PushButton& obj, const ControlRecord& rec);
void ReadRecord(PALM::RepeatButton& obj, const ControlRecord& rec);
void ReadRecord(PALM::CheckBox& obj, const ControlRecord& rec);
void ReadRecord(PALM::Popup& obj, const ControlRecord& rec);
void ReadRecord(PALM::List& obj, const ControlRecord& rec);
void ReadRecord(PALM::Selector& obj, const ControlRecord& rec);
void ReadRecord(PALM::Bitmap& obj, const ControlRecord& rec);
// Graffiti shares the control record, but HasRecordId excludes it, so Settle gives it an id from
// the file range.
void ReadRecord(PALM::Graffiti& obj, const ControlRecord& rec);
void ReadRecord(PALM::Scroll& obj, const ControlRecord& rec);
void ReadRecord(PALM::Gadget& obj, const ControlRecord& rec);
void ReadRecord(PALM::Slider& obj, const ControlRecord& rec);
void ReadRecord(PALM::Form& obj, const FormRecord& rec);
void ReadRecord(ui::MenuBar& obj, const MenuBarRecord& rec);
void ReadRecord(ui::Menu& obj, const MenuRecord& rec);
void ReadRecord(ui::MenuItem& obj, const MenuItemRecord& rec);
void ReadRecord(ui::AppRes& obj, const PalmProject& rec);
void ReadRecord(ui::Icon& obj, const IconRecord& rec);
// Strings and bitmaps take the record's id through AdoptRecordId, so the object's id can differ
// from it afterwards: within a session, a second holder of 1200 is left with 0 until Settle.
void ReadRecord(ui::ResString& obj, const StringRecord& rec);
void ReadRecord(ui::ResBitmap& obj, const BitmapRecord& rec);

// Each write pairs with the ReadRecord of the same two types. A field handled on one side alone
// would be lost on the way from object to record and back, so both change together.
void WriteRecord(const PALM::Label& obj, ControlRecord& rec);
void WriteRecord(const PALM::Field& obj, ControlRecord& rec);
void WriteRecord(const PALM::Button& obj, ControlRecord& rec);
void WriteRecord(const PALM::PushButton& obj, ControlRecord& rec);
void WriteRecord(const PALM::RepeatButton& obj, ControlRecord& rec);
void WriteRecord(const PALM::CheckBox& obj, ControlRecord& rec);
void WriteRecord(const PALM::Popup& obj, ControlRecord& rec);
void WriteRecord(const PALM::List& obj, ControlRecord& rec);
void WriteRecord(const PALM::Selector& obj, ControlRecord& rec);
void WriteRecord(const PALM::Bitmap& obj, ControlRecord& rec);
void WriteRecord(const PALM::Graffiti& obj, ControlRecord& rec);
void WriteRecord(const PALM::Scroll& obj, ControlRecord& rec);
void WriteRecord(const PALM::Gadget& obj, ControlRecord& rec);
void WriteRecord(const PALM::Slider& obj, ControlRecord& rec);
void WriteRecord(const PALM::Form& obj, FormRecord& rec);
void WriteRecord(const ui::MenuBar& obj, MenuBarRecord& rec);
void WriteRecord(const ui::Menu& obj, MenuRecord& rec);
void WriteRecord(const ui::MenuItem& obj, MenuItemRecord& rec);
// Fills the application's own fields of the project record; anything else in it stays as the
// caller had it.
void WriteRecord(const ui::AppRes& obj, PalmProject& rec);
void WriteRecord(const ui::Icon& obj, IconRecord& rec);
void WriteRecord(const ui::ResString& obj, StringRecord& rec);
void WriteRecord(const ui::ResBitmap& obj, BitmapRecord& rec);

}  // namespace record

// Tolerant property access for the record conversions.
//
// A record comes from a file and a model object may lack a property a record field names, or
// hold it with another type (pasted or hand-edited data). The conversions must never throw on
// such input, so every access here falls back instead: reads give a default, writes to a
// property that is absent or of an incompatible type are dropped.
#pragma once

#include <string>

namespace ui {
class Defined;
class prop;
}

namespace record {

// An integer property as int; a boolean reads as 0 or 1; otherwise `fallback`.
int IntOf(const ui::Defined& obj, int id, int fallback = 0);
// A boolean property as 0 or 1; an integer reads as 0 or 1 by being non-zero; otherwise `fallback`.
int FlagOf(const ui::Defined& obj, int id, int fallback = 0);
// A string property's text in the handheld's character set (the record's); otherwise empty.
// The model holds UTF-8; a character the set cannot hold (validation refuses such texts, so only
// damaged or pasted data has them) is written as "?" and logged.
std::string TextOf(const ui::Defined& obj, int id);
// The same three reads of a property already found (a pass over an object's properties).
int IntOf(const ui::prop& p, int fallback = 0);
int FlagOf(const ui::prop& p, int fallback = 0);
std::string TextOf(const ui::prop& p);
// A string property that names a file: the file system's bytes, passed on unchanged.
std::string PathOf(const ui::Defined& obj, int id);

// Stores an integer into an integer property, or into a boolean property as non-zero.
void PutInt(ui::Defined& obj, int id, int value);
// Stores a flag: a boolean property becomes value != 0; an integer property 0 or 1.
void PutFlag(ui::Defined& obj, int id, int value);
// Stores a text of the record (the handheld's character set) into a string property as UTF-8.
void PutText(ui::Defined& obj, int id, const std::string& value);
// Stores a path of the record into a string property unchanged.
void PutPath(ui::Defined& obj, int id, const std::string& value);

// The conversions of a single text between the record's character set and the model's.
std::string ToRecordText(const std::string& utf8);
std::string FromRecordText(const std::string& cp1252);

}  // namespace record

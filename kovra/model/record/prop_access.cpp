/*
 * Reads and writes single properties of a model object by id, with the property's own type
 * deciding what happens. Functions that take an object look the property up with Find; the reads
 * IntOf, FlagOf and TextOf then hand it to their overload for a found property, so the type rules
 * stand in one place. Text is converted between UTF-8 and code page 1252 on the way, while paths
 * are copied byte for byte.
 */
#include "kovra/model/record/prop_access.h"

#include "kovra/model/core/defined.h"
#include "kovra/model/core/model_host.h"
#include "kovra/support/cp1252.h"

namespace record {

namespace {

const ui::prop* Find(const ui::Defined& obj, int id) {
    auto it = obj.Props().find(id);
    return it == obj.Props().end() ? nullptr : &it->second;
}

ui::prop* Find(ui::Defined& obj, int id) {
    auto it = obj.Props().find(id);
    return it == obj.Props().end() ? nullptr : &it->second;
}

}  // namespace

int IntOf(const ui::prop& p, int fallback) {
    if (p.Type() == ui::kTypeInt) return p.GetInt();
    if (p.Type() == ui::kTypeBool) return p.GetBool() ? 1 : 0;
    return fallback;
}

// Differs from IntOf in how an integer reads: 5 gives 1 here and 5 there.
int FlagOf(const ui::prop& p, int fallback) {
    if (p.Type() == ui::kTypeBool) return p.GetBool() ? 1 : 0;
    if (p.Type() == ui::kTypeInt) return p.GetInt() != 0 ? 1 : 0;
    return fallback;
}

int IntOf(const ui::Defined& obj, int id, int fallback) {
    const ui::prop* p = Find(obj, id);
    return p ? IntOf(*p, fallback) : fallback;
}

int FlagOf(const ui::Defined& obj, int id, int fallback) {
    const ui::prop* p = Find(obj, id);
    return p ? FlagOf(*p, fallback) : fallback;
}

// Tries the exact conversion first. When that fails, the log line shows the result turned back
// into UTF-8, so both texts in it share one encoding.
std::string ToRecordText(const std::string& utf8) {
    if (auto converted = ToCp1252FromUtf8(utf8)) return std::move(*converted);
    // Never half-converted: each character the set lacks becomes one "?", the rest converts.
    std::string out = ToCp1252Replacing(utf8, '?');
    ui::GetModelHost().Log("Text \"" + utf8 + "\" holds characters the handheld cannot show; written as \"" +
                           ToUtf8FromCp1252(out) + "\"");
    return out;
}

std::string FromRecordText(const std::string& cp1252) { return ToUtf8FromCp1252(cp1252); }

std::string TextOf(const ui::prop& p) {
    return p.Type() == ui::kTypeString ? ToRecordText(p.GetString()) : std::string();
}

std::string TextOf(const ui::Defined& obj, int id) {
    const ui::prop* p = Find(obj, id);
    return p ? TextOf(*p) : std::string();
}

// No ToRecordText here: a "?" put in for a character would name a different file.
std::string PathOf(const ui::Defined& obj, int id) {
    const ui::prop* p = Find(obj, id);
    return (p && p->Type() == ui::kTypeString) ? p->GetString() : std::string();
}

// Does not create a missing property. A boolean keeps just the truth of the value: 5 is stored as
// true, and IntOf then reads 1.
void PutInt(ui::Defined& obj, int id, int value) {
    ui::prop* p = Find(obj, id);
    if (!p) return;
    if (p->Type() == ui::kTypeInt) p->SetInt(value);
    else if (p->Type() == ui::kTypeBool) p->SetBool(value != 0);
}

void PutFlag(ui::Defined& obj, int id, int value) {
    ui::prop* p = Find(obj, id);
    if (!p) return;
    if (p->Type() == ui::kTypeBool) p->SetBool(value != 0);
    else if (p->Type() == ui::kTypeInt) p->SetInt(value != 0 ? 1 : 0);
}

void PutText(ui::Defined& obj, int id, const std::string& value) { PutPath(obj, id, FromRecordText(value)); }

void PutPath(ui::Defined& obj, int id, const std::string& value) {
    ui::prop* p = Find(obj, id);
    if (p && p->Type() == ui::kTypeString) p->SetString(value);
}

}  // namespace record

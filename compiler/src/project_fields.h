// One list of the fields of every project record, used by both the writer and the reader of
// project files, so that what is written is exactly what is read back.
#pragma once

#include "qencompiler/records.h"

namespace qc {

// A visitor V has: text(key, std::string&), number(key, int&), character(key, char&),
// numbers(key, std::array<int, 10>&), intList(key, std::vector<int>&),
// textList(key, std::vector<std::string>&) and block(key, std::vector<R>&) for nested records.

template <typename V>
void visitTexts(V& v, const char* key, std::array<std::string, 10>& texts)
{
    // The ten digits match the ten slots of the array type, so the index below stays in range.
    // Each text goes to the visitor with the shared key and its digit, which means that a visitor
    // needs an indexedText() as well.
    static constexpr const char* kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (std::size_t i = 0; i < texts.size(); ++i)
        v.indexedText(key, kDigits[i], texts[i]);
}

// The overload is chosen by record type. Records are taken by non-const reference because a
// reading visitor fills them in, so a writing visitor needs a modifiable object too.
template <typename V>
void visitFields(V& v, IconRecord& r)
{
    visitTexts(v, "large", r.largeImages);
    visitTexts(v, "small", r.smallImages);
    v.text("largeResource", r.largeResource);
    v.text("smallResource", r.smallResource);
}

template <typename V>
void visitFields(V& v, BitmapRecord& r)
{
    v.text("name", r.name);
    visitTexts(v, "image", r.images);
    v.text("resource", r.resource);
    v.number("reserved1", r.reserved1);
    v.number("reserved2", r.reserved2);
    v.number("id", r.id);
}

// The keys are plain literals passed to the visitor. A changed key changes for writing and reading
// together, but files written before still carry the old one.
template <typename V>
void visitFields(V& v, StringRecord& r)
{
    v.text("text", r.text);
    v.text("name", r.name);
    v.number("id", r.id);
}

// One flat list serves all kinds of control: the fields are visited whatever the value of kind,
// with no branch on it. A field added to the record has to be added here too, or the visitors will
// not see it.
template <typename V>
void visitFields(V& v, ControlRecord& r)
{
    v.number("kind", r.kind);
    v.text("name", r.name);
    v.text("typeName", r.typeName);
    v.number("id", r.id);
    v.number("x", r.x);
    v.number("y", r.y);
    v.number("width", r.width);
    v.number("height", r.height);
    v.text("text", r.text);
    v.number("font", r.font);
    v.number("leftAnchor", r.leftAnchor);
    v.number("group", r.group);
    v.number("graphic", r.graphic);
    v.number("normalBitmapId", r.normalBitmapId);
    v.number("selectedBitmapId", r.selectedBitmapId);
    v.number("frame", r.frame);
    v.number("horizontalResize", r.horizontalResize);
    v.number("verticalResize", r.verticalResize);
    v.number("modal", r.modal);
    v.number("menuBarId", r.menuBarId);
    v.number("helpId", r.helpId);
    v.number("defaultButtonId", r.defaultButtonId);
    v.number("resizeable", r.resizeable);
    v.number("maxChars", r.maxChars);
    v.number("editable", r.editable);
    v.number("underlined", r.underlined);
    v.number("singleLine", r.singleLine);
    v.number("dynamicSize", r.dynamicSize);
    v.number("autoShift", r.autoShift);
    v.number("hasScrollBar", r.hasScrollBar);
    v.number("numeric", r.numeric);
    v.number("minimum", r.minimum);
    v.number("maximum", r.maximum);
    v.number("pageSize", r.pageSize);
    v.number("visibleRows", r.visibleRows);
    v.number("popupId", r.popupId);
    v.number("reserved1", r.reserved1);
    v.number("reserved2", r.reserved2);
    v.numbers("reserved3", r.reserved3);
}

template <typename V>
void visitFields(V& v, MenuItemRecord& r)
{
    v.text("name", r.name);
    v.text("text", r.text);
    // The shortcut is a single char and goes through character(), not through text() or number().
    v.character("shortcut", r.shortcut);
    v.number("id", r.id);
    v.number("reserved1", r.reserved1);
    v.number("reserved2", r.reserved2);
    v.number("systemCommand", r.systemCommand);
}

template <typename V>
void visitFields(V& v, MenuRecord& r)
{
    v.text("name", r.name);
    v.text("title", r.title);
    // Nested records are handed over as a whole vector; going through its elements is up to the
    // visitor.
    v.block("item", r.items);
    v.number("reserved", r.reserved);
}

template <typename V>
void visitFields(V& v, MenuBarRecord& r)
{
    v.text("name", r.name);
    v.block("menu", r.menus);
    v.number("id", r.id);
}

template <typename V>
void visitFields(V& v, FormRecord& r)
{
    // The cast picks the ControlRecord overload for the fields that a form shares with controls.
    // Without it the call would choose this same function again and never end.
    visitFields(v, static_cast<ControlRecord&>(r));
    v.block("control", r.controls);
    v.block("menubar", r.menuBars);
}

// The root of the project: the nested records are reached from here through the block() calls.
template <typename V>
void visitFields(V& v, PalmProject& r)
{
    v.text("appName", r.appName);
    v.text("launcherName", r.launcherName);
    v.text("dbName", r.dbName);
    v.text("version", r.version);
    v.text("creatorId", r.creatorId);
    v.text("outputFile", r.outputFile);
    // The icons go through single() instead of block(), so a visitor has to provide that call as
    // well.
    v.single("icon", r.icons);
    v.block("bitmap", r.bitmaps);
    v.block("reservedBitmap", r.reservedBitmaps);
    v.block("form", r.forms);
    v.block("string", r.strings);
    v.intList("reservedList", r.reservedList);
    v.number("reserved1", r.reserved1);
    v.number("locked", r.locked);
    v.number("hidden", r.hidden);
    v.number("reserved2", r.reserved2);
    v.numbers("reserved3", r.reserved3);
    v.number("reserved4", r.reserved4);
    // The file lists are vectors of strings, so they use textList() and need no record type of
    // their own.
    v.textList("gadgetFile", r.gadgetFiles);
    v.textList("sourceFile", r.sourceFiles);
    v.textList("languageFile", r.languageFiles);
    v.text("description", r.description);
}

}  // namespace qc

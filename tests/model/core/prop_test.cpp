/*
 * Checks the typed property value: conversion from and to text, getters and setters that insist on
 * the right type, assignment and clearing, together with the escaping of text. FromText makes a
 * property of a chosen type by parsing a one-element XML text, and FromString then changes the
 * value without changing that type. A getter or setter for another type throws wrongtype.
 * Assignment is the one operation here that may replace a defined type by another.
 */
#include "kovra/model/core/prop.h"

#include <climits>
#include <functional>

#include <gtest/gtest.h>

#include "kovra/model/core/xml_escape.h"
#include "kovra/model/core/xml_scanner.h"

namespace {

using ui::prop;

// A property of the given type as the object-tree text would make it.
prop FromText(int type, const char* val) {
    std::string text = "<prop type=\"" + std::to_string(type) + "\" val=\"";
    // Escaping keeps a quote or ampersand in the value from breaking the attribute.
    ui::AppendXmlEscaped(text, val);
    text += "\"/>";
    ui::XmlScanner xml(text);
    // The scanner has to stand on the prop element before FromXml reads its attributes.
    xml.Next();
    prop p;
    p.FromXml(xml);
    return p;
}

struct Conversion {
    int type;
    const char* text;
    const char* expected;  // ToString after FromString
};

TEST(PropValues, FromStringThenToString) {
    // Integer text may begin with spaces and a sign and is read up to the first character that
    // does not fit, so "12abc" gives 12 and text without digits gives 0. Values beyond int stop at
    // its limits. For a bool only the complete word true counts, in capitals or small letters, so
    // "1" and "yes" are false.
    const Conversion cases[] = {
        {ui::kTypeString, "any text", "any text"},
        {ui::kTypeInt, "42", "42"},
        {ui::kTypeInt, "  -17", "-17"},
        {ui::kTypeInt, "+8", "8"},
        {ui::kTypeInt, "12abc", "12"},
        {ui::kTypeInt, "abc", "0"},
        {ui::kTypeInt, "", "0"},
        {ui::kTypeInt, "99999999999999999999", "2147483647"},   // saturates
        {ui::kTypeInt, "-99999999999999999999", "-2147483648"},
        {ui::kTypeInt, "2147483648", "2147483647"},
        {ui::kTypeInt, "-2147483648", "-2147483648"},
        {ui::kTypeReal, "2.5", "2.5"},
        {ui::kTypeReal, "1.23456789012345", "1.23456789"},
        {ui::kTypeReal, "x", "0"},
        {ui::kTypeBool, "TRUE", "True"},
        {ui::kTypeBool, "true", "True"},
        {ui::kTypeBool, "1", "False"},
        {ui::kTypeBool, "yes", "False"},
        {ui::kTypeBool, "trueish", "False"},
        {ui::kTypeChar, "xyz", "x"},
        {ui::kTypeChar, "", ""},
    };
    for (const auto& c : cases) {
        // The starting value only fixes the type and is then replaced: "xyz" leaves just its first
        // character, and empty text leaves no character.
        prop p = FromText(c.type, c.type == ui::kTypeChar ? "a" : "0");
        p.FromString(c.text);
        EXPECT_EQ(p.ToString(), c.expected) << "type " << c.type << " text '" << c.text << "'";
    }
}

TEST(PropValues, UndefinedAndConstructed) {
    EXPECT_EQ(prop().ToString(), "undefined");
    EXPECT_EQ(prop().Type(), ui::kTypeUndefined);
    prop undefined;
    // An undefined property has no type to convert the text to, so it stays undefined.
    undefined.FromString("12");
    EXPECT_EQ(undefined.Type(), ui::kTypeUndefined);
    // A string literal must reach a string constructor. A pointer also converts to bool, and that
    // conversion would win over one to std::string if no constructor took the pointer.
    EXPECT_EQ(prop("abc").Type(), ui::kTypeString);
    EXPECT_EQ(prop(std::string("abc")).GetString(), "abc");
    EXPECT_EQ(prop(7).GetInt(), 7);
    EXPECT_EQ(prop(7).GetLong(), 7L);
    EXPECT_TRUE(prop(true).GetBool());
    EXPECT_STREQ(prop("c").GetLPCTSTR(), "c");
}

TEST(PropValues, WrongTypeMessages) {
    struct Case {
        prop value;
        std::function<void(const prop&)> read;
        const char* message;
    };
    const Case cases[] = {
        {prop(1), [](const prop& p) { (void)p.GetString(); }, "mismatch as string"},
        {prop(1), [](const prop& p) { (void)p.GetLPCTSTR(); }, "mismatch as LPCTSTR"},
        {prop(1), [](const prop& p) { (void)p.GetBool(); }, "mismatch as bool"},
        {prop("x"), [](const prop& p) { (void)p.GetInt(); }, "mismatch as int"},
        {prop("x"), [](const prop& p) { (void)p.GetLong(); }, "mismatch as long"},
        {prop(), [](const prop& p) { (void)p.GetInt(); }, "mismatch as int"},
    };
    // The exception is caught by hand because its message matters too: a failed getter names the
    // type that was asked for.
    for (const auto& c : cases) {
        try {
            c.read(c.value);
            ADD_FAILURE() << "no exception for " << c.message;
        } catch (const ui::wrongtype& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(PropValues, SettersOfTheWrongTypeNameTheProperty) {
    prop text("hello");
    // A failed setter reports the property's own name, so the property needs one for the message
    // to be checked.
    text.Name() = "Text";
    try {
        text.SetInt(3);
        FAIL();
    } catch (const ui::wrongtype& e) {
        EXPECT_STREQ(e.what(), "Text");
    }
    EXPECT_THROW(text.SetBool(true), ui::wrongtype);
    // The refused setters left the old value in place.
    EXPECT_EQ(text.GetString(), "hello");
    prop number(1);
    EXPECT_THROW(number.SetString("x"), ui::wrongtype);
    number.SetInt(5);
    EXPECT_EQ(number.GetInt(), 5);
}

TEST(PropValues, AssignmentKeepsFilterAndRefusesUndefined) {
    prop source("value");
    source.Name() = "Name";
    source.SetDescription("desc");
    source.Filter() = "src-filter";
    source.Attributes() = 0x8;
    source.Choices().push_back({"one", 1});
    source.Depends().push_back(4);
    source.SetId(12);

    prop target(3);
    target.Filter() = "kept";
    target.FilterHelp() = "kept help";
    // Assignment takes over the source's type and turns the int into a string. The descriptive
    // fields and the id come along, but the filter and its help text remain the target's.
    target = source;
    EXPECT_EQ(target.Type(), ui::kTypeString);
    EXPECT_EQ(target.GetString(), "value");
    EXPECT_EQ(target.Name(), "Name");
    EXPECT_EQ(target.Description(), "desc");
    EXPECT_EQ(target.Filter(), "kept");
    EXPECT_EQ(target.FilterHelp(), "kept help");
    EXPECT_EQ(target.Attributes(), 0x8);
    EXPECT_EQ(target.Choices().size(), 1u);
    EXPECT_EQ(target.Depends(), std::vector<int>{4});
    EXPECT_EQ(target.Id(), 12);

    prop copy(source);
    // A newly constructed copy has no earlier filter to keep, so it takes the source's.
    EXPECT_EQ(copy.Filter(), "src-filter");

    prop undefined;
    undefined.Name() = "Copied";
    prop keeps(9);
    try {
        // There is no rollback: after catching this exception a caller holds a property that has
        // been changed in part.
        keeps = undefined;
        FAIL();
    } catch (const ui::wrongtype& e) {
        EXPECT_STREQ(e.what(), "undefined");
    }
    EXPECT_EQ(keeps.Name(), "Copied");  // descriptive fields were copied first
}

TEST(PropValues, ClearMakesUndefined) {
    prop p(5);
    p.SetId(3);
    p.Info() = 4;
    p.Regexp() = 100;
    // The id and the info and regexp numbers go back to 0 along with the value.
    p.Clear();
    EXPECT_EQ(p.Type(), ui::kTypeUndefined);
    EXPECT_EQ(p.Id(), 0);
    EXPECT_EQ(p.Info(), 0);
    EXPECT_EQ(p.Regexp(), 0);
}

TEST(EscapeText, EscapesAndUnescapes) {
    // Carriage returns are dropped and a line feed becomes a backslash with n, so "\r\n" gives one
    // escape and a lone "\r" disappears.
    EXPECT_EQ(ui::EscapeText("a\r\nb\rc"), "a\\nbc");
    EXPECT_EQ(ui::EscapeText("q\"t\tb\\l\n"), "q\\\"t\\tb\\\\l\\n");
    // The escaped form does not record which line ending was used, so the caller chooses:
    // UnescapeText gives CR LF, UnescapeTextLf a bare LF.
    EXPECT_EQ(ui::UnescapeText("a\\nb"), "a\r\nb");
    EXPECT_EQ(ui::UnescapeTextLf("a\\nb"), "a\nb");
    EXPECT_EQ(ui::UnescapeText("\\\"\\t\\r\\\\"), "\"\t\r\\");
    // An unknown escape and a backslash at the very end pass through unchanged.
    EXPECT_EQ(ui::UnescapeText("\\x"), "\\x");
    EXPECT_EQ(ui::UnescapeText("end\\"), "end\\");
    const std::string text = "line 1\r\n\t\"quoted\" \\ back";
    // This holds because the line break in text is CR LF. A bare line feed would come back with a
    // carriage return in front.
    EXPECT_EQ(ui::UnescapeText(ui::EscapeText(text)), text);
}

}  // namespace

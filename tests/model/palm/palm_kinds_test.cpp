// Every Palm class made through both factories: identity, ids, properties with their attribute
// bits, categories, events and context commands as a new object has them.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "kovra/model/core/interfaces.h"
#include "kovra/model/draw/palm_font.h"
#include "kovra/model/palm/control.h"
#include "kovra/model/palm/form.h"
#include "palm_test_support.h"

namespace {

using palmtest::PalmTest;
using Attrs = std::map<int, int>;  // property id -> attribute bits of a new object

// One row of the table holds what a new object of a class must look like. ExpectKind reads the row
// and compares it with an object from either factory, so a changed default needs a change in one
// place only. The rows are filled by position, which makes the order of these fields matter.
struct Kind {
    // The number given to CreateByTypeCode. The codes are not consecutive: after 13 comes 20. Code
    // 0 is the form, and ExpectKind uses that to tell it from the controls.
    int code;
    const char* className;
    // The type name for source code; it stays empty for Graffiti.
    const char* typeName;
    // The default name is this prefix followed by the id, such as "button1000". Null also means
    // that the id comes from the 8000 range and not from the 1000 range.
    const char* prefix;  // null: the fixed name "graffiti"
    // When set, property 1 must start out equal to the object's name.
    bool hasText;
    int image;
    // What DefaultSize answers, which is not always the size a new object holds: a label reports
    // 12 as its height here but starts with 11 in property 5.
    ui::Size size;
    int handleMask;
    // Holds the full set of properties, so one that is missing or extra fails the comparison too.
    // Rows that the refresh tests find hidden on a new object carry the bit 0x40, as property 10
    // of the form does with 0x48, while its visible property 13 has 0x8.
    Attrs attrs;
    // The order of the ids is compared as well, here and in the next list.
    std::vector<int> sizeCategory;
    std::vector<int> attributesCategory;  // empty: no "Attributes" category
    std::vector<std::pair<std::string, int>> events;
};

// The properties every control and the form start with, besides their own.
Attrs With(Attrs own) {
    // Properties 2 to 5 are the position and size; 71 and 72 are the resize rows, hidden at first.
    Attrs all{{9, 0x40}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {71, 0x48}, {72, 0x48}};
    // A kind's own bits replace the common ones. The label passes {4, 0x40} and {5, 0x40}, so its
    // width and height end up with 0x40 instead of 0.
    for (auto [id, bits] : own) all[id] = bits;
    return all;
}

// Used as it stands by the button and the repeat button. The push button takes a copy, changes
// property 20 to 0x48 and adds property 19, so an edit here reaches all three kinds.
const Attrs kButtonAttrs = With({{0, 0}, {1, 0}, {15, 0x40}, {20, 0x8}, {14, 0x8}, {18, 0x20}, {11, 0x48}, {12, 0x48}});

// The table is built on the first call and then shared, so both factory tests run over the same
// rows. It is handed out as a constant reference and must stay unchanged.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {0, "PALM::Form", "UIForm", "form", false, 2, {160, 160}, 0xFF,
         With({{0, 0}, {201, 0}, {17, 0x48}, {16, 0x20}, {10, 0x48}, {13, 0x8}, {209, 0}, {70, 0x20}}),
         {2, 3, 4, 5, 70, 71, 72}, {0, 201, 16, 17, 10, 13, 209},
         {{"onopen", 40000}, {"onclose", 40001}, {"ondraw", 40002}, {"onresize", 137}, {"onchar", 40003},
          {"onhkey", 40004}, {"ontimer", 40005}, {"onpendown", 40006}, {"onpenup", 40007}, {"onpenmove", 40008}}},
        {1, "PALM::Label", "UILabel", "label", true, 5, {60, 12}, 0, With({{0, 0}, {1, 0}, {14, 0x8}, {4, 0x40}, {5, 0x40}}),
         {2, 3, 71, 72}, {0, 1, 14}, {}},
        {2, "PALM::Field", "UIField", "field", true, 9, {60, 12}, 0xA0,
         With({{0, 0}, {1, 0x40}, {14, 0x8}, {203, 0}, {25, 0}, {26, 0}, {27, 0}, {28, 0}, {30, 0}, {31, 0}, {32, 0},
               {212, 0x40}, {29, 0x40}, {5, 0x40}}),
         {2, 3, 4, 71, 72}, {0, 14, 203, 25, 26, 30, 31, 32, 29, 27, 28, 212}, {{"onchange", 40011}, {"onhchange", 40012}}},
        {3, "PALM::Button", "UIButton", "button", true, 6, {40, 12}, 0xFF, kButtonAttrs, {2, 3, 4, 5, 71, 72},
         {0, 1, 20, 14, 18, 11, 12}, {{"onselect", 40009}}},
        {4, "PALM::PushButton", "UIPushButton", "push", true, 13, {40, 12}, 0xFF,
         [] { Attrs a = kButtonAttrs; a[20] = 0x48; a[19] = 0; return a; }(), {2, 3, 4, 5, 71, 72},
         {0, 1, 14, 18, 11, 12, 19}, {{"onselect", 40023}}},
        {5, "PALM::RepeatButton", "UIRepeatButton", "repeat", true, 14, {40, 12}, 0xFF, kButtonAttrs,
         {2, 3, 4, 5, 71, 72}, {0, 1, 20, 14, 18, 11, 12}, {{"onselect", 40024}}},
        {6, "PALM::CheckBox", "UICheckbox", "checkbox", true, 10, {40, 12}, 0xA0,
         With({{0, 0}, {1, 0}, {15, 0x40}, {19, 0}, {14, 0x8}, {5, 0x40}}), {2, 3, 4, 71, 72}, {0, 1, 14, 19},
         {{"onselect", 40010}}},
        {7, "PALM::Popup", "UIPopup", "popup", true, 12, {40, 12}, 0,
         With({{0, 0}, {1, 0}, {14, 0x8}, {15, 0}, {4, 0x40}, {5, 0x40}}), {2, 3, 71, 72}, {0, 1, 14, 15},
         {{"onselect", 40021}, {"onlistselect", 40022}}},
        {8, "PALM::List", "UIList", "list", false, 11, {60, 44}, 0xA0,
         With({{0, 0}, {14, 0x8}, {36, 0}, {37, 0x88}, {5, 0x40}}), {2, 3, 4, 71, 72}, {0, 14, 36, 37},
         {{"onselect", 40019}}},
        {9, "PALM::Selector", "UISelector", "selector", true, 16, {40, 12}, 0x50,
         With({{0, 0}, {1, 0}, {15, 0}, {14, 0x8}, {4, 0x40}}), {2, 3, 5, 71, 72}, {0, 1, 15, 14},
         {{"onselect", 40027}}},
        {10, "PALM::Bitmap", "UIFBitmap", "bitmap", false, 24, {32, 32}, 0, With({{0, 0}, {204, 0x8}}), {2, 3, 71, 72},
         {0, 204}, {}},
        {11, "PALM::Graffiti", "", nullptr, false, 17, {12, 12}, 0, With({{0, 0x40}, {4, 0x40}, {5, 0x40}}),
         {2, 3, 71, 72}, {}, {}},
        {12, "PALM::Scroll", "UIScroll", "scroll", false, 37, {7, 80}, 0xFF,
         With({{0, 0}, {33, 0}, {34, 0}, {35, 0}, {4, 0x40}}), {2, 3, 5, 71, 72}, {0, 33, 34, 35},
         {{"onmove", 40025}, {"ondone", 40026}}},
        {13, "PALM::Gadget", "UIGadget", "gadget", false, 19, {60, 60}, 0xFF, With({{0, 0}, {210, 0x808}}),
         {2, 3, 4, 5, 71, 72}, {0, 210},
         {{"onopen", 40013}, {"onclose", 40014}, {"ondraw", 40015}, {"onpendown", 40016}, {"onpenup", 40017},
          {"onpenmove", 40018}}},
        {20, "PALM::Slider", "UISlider", "slider", false, 15, {80, 12}, 0xFF,
         With({{0, 0}, {33, 0}, {34, 0}, {35, 0}, {207, 0x20}, {206, 0x48}, {205, 0x48}}), {2, 3, 5, 71, 72},
         {0, 33, 34, 35, 207, 206, 205}, {{"onmove", 40028}, {"ondone", 40029}}},
    };
    return kinds;
}

// A menu command cut down to its numbers. The defaulted comparison is what lets whole vectors of
// commands be compared in a single check.
struct Command {
    int textId;
    int flags;
    int action;
    bool operator==(const Command&) const = default;
};

// Leaves out the shown text, so the comparison rests on ids, flags and order and not on the
// contents of the string table.
std::vector<Command> CommandsOf(const ui::Interactable& node) {
    std::vector<Command> out;
    for (const auto& c : node.Commands()) out.push_back({c.textId, c.flags, c.commandId});
    return out;
}

constexpr int kSep = ui::MenuCommand::kSeparator;

// Shared by all kinds but the form. It offers copying but no pasting, in line with what ExpectKind
// demands of CanCopy and CanPaste for a control.
const std::vector<Command> kControlCommands = {
    {12154, 0, 20025}, {12155, 0, 20026}, {0, kSep, 0}, {12231, 0, 20033}, {12099, 0, 20001}};

// The form turns this round: it ends with the paste command, 12232, and has no copy command,
// 12231. Separators count as entries, so moving one changes the result.
const std::vector<Command> kFormCommands = {
    {12101, 0, 20004}, {12102, 0, 20005}, {0, kSep, 0},      {12104, 0, 20006}, {12103, 0, 20007},
    {12105, 0, 20008}, {12106, 0, 20009}, {12108, 0, 20010}, {0, kSep, 0},      {12107, 0, 20011},
    {12111, 0, 20012}, {0, kSep, 0},      {12109, 0, 20013}, {12110, 0, 20014}, {12112, 0, 20015},
    {12113, 0, 20016}, {12114, 0, 20017}, {0, kSep, 0},      {12141, 0, 20019}, {0, kSep, 0},
    {12154, 0, 20025}, {12155, 0, 20026}, {0, kSep, 0},      {12099, 0, 20001}, {12232, 0, 20034}};

// Borrows the object; the caller must keep it alive during the call. A failed ASSERT leaves only
// this function, so a caller's loop goes on with the next kind.
void ExpectKind(const Kind& kind, ui::Unknown* made) {
    // Names the class in each failure message, which would otherwise not tell which row of the
    // loop failed.
    SCOPED_TRACE(kind.className);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(ui::TypeName(made), std::string("class ") + kind.className);

    // The factories return a ui::Unknown, so each interface is reached by a dynamic cast from it.
    auto* object = dynamic_cast<ui::Defined*>(made);
    auto* drawable = dynamic_cast<ui::IDrawable*>(made);
    auto* node = dynamic_cast<ui::Interactable*>(made);
    auto* programmable = dynamic_cast<ui::Programmable*>(made);
    // All four pointers are used without further tests below, so a missing interface has to stop
    // the check here.
    ASSERT_TRUE(object && drawable && node && programmable);
    EXPECT_NE(dynamic_cast<ui::Deletable*>(made), nullptr);
    EXPECT_NE(dynamic_cast<ui::IResizeable*>(made), nullptr);
    const bool isForm = kind.code == 0;
    // A form cannot be converted into another kind of control, so it must lack this interface, and
    // each other kind must have it.
    EXPECT_EQ(dynamic_cast<ui::PalmControlConvertable*>(made) != nullptr, !isForm);

    const int id = object->Id();
    // The range is checked, not an exact id, because the loops make many objects one after the
    // other and the counters move on.
    if (kind.prefix) {
        EXPECT_GE(id, 1000);
        EXPECT_LE(id, 7999);
        EXPECT_EQ(object->Name(), kind.prefix + std::to_string(id));
    } else {
        EXPECT_GE(id, 8000);
        EXPECT_LE(id, 8999);
        EXPECT_EQ(object->Name(), "graffiti");
    }
    if (kind.hasText) EXPECT_EQ(object->GetProp(1).GetString(), object->Name());
    // Property 201 of the form starts as its name, as property 1 does for the kinds with text.
    if (isForm) EXPECT_EQ(object->GetProp(201).GetString(), object->Name());

    EXPECT_EQ(programmable->SourceTypeName(), kind.typeName);
    EXPECT_EQ(node->ImageIndex(), kind.image);
    EXPECT_EQ(drawable->DefaultSize(), kind.size);
    EXPECT_EQ(drawable->GetHandleMask(), kind.handleMask);
    EXPECT_EQ(node->CanCopy(), !isForm);
    EXPECT_EQ(node->CanPaste(), isForm);

    // The bits are gathered into a map so that one comparison covers the set of ids and the bits
    // together. The loop also checks that each property knows the id it is stored under.
    Attrs attrs;
    for (const auto& [pid, p] : object->Props()) {
        attrs[pid] = p.Attributes();
        EXPECT_EQ(p.Id(), pid);
    }
    EXPECT_EQ(attrs, kind.attrs);

    const auto& categories = object->Categories();
    // Graffiti has an empty list in the table and must have the "Size" category alone. The count
    // is asserted before the second category is indexed.
    ASSERT_EQ(categories.size(), kind.attributesCategory.empty() ? 1u : 2u);
    EXPECT_EQ(categories[0].name, "Size");
    EXPECT_EQ(categories[0].propIds, kind.sizeCategory);
    if (!kind.attributesCategory.empty()) {
        EXPECT_EQ(categories[1].name, "Attributes");
        EXPECT_EQ(categories[1].propIds, kind.attributesCategory);
    }

    // Pairs the name with its description id, so that a right event with a wrong description is
    // caught as well.
    std::vector<std::pair<std::string, int>> events;
    for (const auto& e : programmable->Events()) events.emplace_back(e.name, e.descriptionId);
    EXPECT_EQ(events, kind.events);
    EXPECT_TRUE(programmable->MoreEvents().empty());

    EXPECT_EQ(CommandsOf(*node), isForm ? kFormCommands : kControlCommands);
    // A form is its own owner form. The controls here have been given no parent, so they must
    // answer null.
    EXPECT_EQ(drawable->OwnerForm(), isForm ? object : nullptr);
}

class PalmKinds : public PalmTest {};

TEST_F(PalmKinds, EveryTypeCodeMakesItsClassAsANewObjectHasIt) {
    for (const Kind& kind : Kinds()) {
        // The owning pointer lives to the end of the loop body, which keeps the object valid while
        // ExpectKind reads it.
        auto made = ui::CreateByTypeCode(kind.code);
        ExpectKind(kind, made.get());
    }
}

TEST_F(PalmKinds, EveryClassNameMakesItsClassWithOrWithoutTheClassWord) {
    for (const Kind& kind : Kinds()) {
        // The temporary owner lasts until the end of the whole statement, so the raw pointer stays
        // good for the call.
        ExpectKind(kind, ui::CreateByClassName(kind.className).get());
        ExpectKind(kind, ui::CreateByClassName(std::string("class ") + kind.className).get());
    }
    // The lookup minds upper and lower case, and an unknown name gives null.
    EXPECT_EQ(ui::CreateByClassName("PALM::button"), nullptr);
}

// The kinds are made in a mixed order on purpose. The form gets 1001, straight after the button,
// which shows that the two Graffiti objects took nothing from the 1000 range. The literal ids need
// both counters to be at their start when the test begins.
TEST_F(PalmKinds, ControlIdsComeFromTheRecordRangeAndGraffitiFromTheNodeRange) {
    auto button = palmtest::Make<ui::Defined>("PALM::Button");
    auto graffiti = palmtest::Make<ui::Defined>("PALM::Graffiti");
    auto second = palmtest::Make<ui::Defined>("PALM::Graffiti");
    auto form = palmtest::Make<ui::Defined>("PALM::Form");
    EXPECT_EQ(button->Id(), 1000);
    EXPECT_EQ(graffiti->Id(), 8000);
    EXPECT_EQ(second->Id(), 8001);
    EXPECT_EQ(second->Name(), "graffiti");
    EXPECT_EQ(form->Id(), 1001);
    EXPECT_EQ(form->Name(), "form1001");
}

// The nine names are the kinds in the table that have property 14. The value of a choice is the
// font's index, so the order is part of the check, and a new object starts with 0, Standard.
TEST_F(PalmKinds, FontChoicesAreTheEightPalmFontsInTableOrder) {
    const std::vector<ui::Choice> fonts = {{"Standard", 0}, {"Bold", 1},     {"Large", 2}, {"Symbol", 3},
                                           {"Symbol11", 4}, {"Symbol7", 5}, {"LED", 6},   {"LargeBold", 7}};
    for (const char* name : {"PALM::Label", "PALM::Field", "PALM::Button", "PALM::PushButton", "PALM::RepeatButton",
                             "PALM::CheckBox", "PALM::Popup", "PALM::List", "PALM::Selector"}) {
        auto object = palmtest::Make<ui::Defined>(name);
        EXPECT_EQ(object->GetProp(14).Choices(), fonts) << name;
        EXPECT_EQ(object->GetProp(14).GetInt(), 0) << name;
    }
}

TEST_F(PalmKinds, NewControlsHoldTheirDocumentedDefaults) {
    auto button = palmtest::Make<ui::Defined>("PALM::Button");
    EXPECT_EQ(button->GetProp(20).GetInt(), 1);
    EXPECT_EQ(button->GetProp(20).Choices(),
              (std::vector<ui::Choice>{{"None", 0}, {"Normal", 1}, {"Bold", 2}, {"Rectangle", 3}}));
    EXPECT_FALSE(button->GetProp(18).GetBool());
    EXPECT_TRUE(button->GetProp(15).GetBool());

    // The table marks property 20 of the push button 0x48, yet it keeps the same value and the
    // same four choices as on the button.
    auto push = palmtest::Make<ui::Defined>("PALM::PushButton");
    EXPECT_EQ(push->GetProp(20).GetInt(), 1);
    EXPECT_EQ(push->GetProp(20).Choices().size(), 4u);

    auto field = palmtest::Make<ui::Defined>("PALM::Field");
    EXPECT_EQ(field->GetProp(25).GetInt(), 128);
    EXPECT_EQ(field->GetProp(212).GetInt(), 1);
    // The Standard font is 11 pixels high, so a single line gives 11 + 1 = 12.
    EXPECT_EQ(field->GetProp(5).GetInt(), 12);  // one Standard line plus one

    auto list = palmtest::Make<ui::Defined>("PALM::List");
    EXPECT_EQ(list->GetProp(36).GetInt(), 4);

    // Both kinds start with the same 0, 100 and 20 in properties 33 to 35.
    for (const char* name : {"PALM::Scroll", "PALM::Slider"}) {
        auto object = palmtest::Make<ui::Defined>(name);
        EXPECT_EQ(object->GetProp(33).GetInt(), 0) << name;
        EXPECT_EQ(object->GetProp(34).GetInt(), 100) << name;
        EXPECT_EQ(object->GetProp(35).GetInt(), 20) << name;
    }

    auto form = palmtest::Make<PALM::Form>("PALM::Form");
    // Must bring the rectangle to the form's default size with its corner at 0, 0.
    form->ResetRect();
    EXPECT_EQ(form->GetRect(), (ui::Rect{0, 0, 160, 160}));
}

// The text of a new label is its name, so the width depends on the id that was drawn. The height
// is the bare 11 pixels of the font, without the extra pixel a field adds.
TEST_F(PalmKinds, ANewLabelIsAsLargeAsItsTextInTheStandardFont) {
    auto label = palmtest::Make<ui::Defined>("PALM::Label");
    EXPECT_EQ(label->Name(), "label1000");
    EXPECT_EQ(label->GetProp(5).GetInt(), 11);
    EXPECT_EQ(label->GetProp(4).GetInt(), ide::MeasureText("label1000", 0));
    // Without this the comparison above would also hold if the measuring gave 0.
    EXPECT_GT(label->GetProp(4).GetInt(), 0);
}

// The owner form follows from the parent: once the form holds the button, the button answers with
// that form instead of null. The form owns the button, so the plain pointer is good only while the
// form lives.
TEST_F(PalmKinds, ControlsOnAFormNameItAsTheirOwnerForm) {
    auto form = palmtest::Make<ui::Defined>("PALM::Form");
    auto* button = palmtest::AddNew<ui::IDrawable>(*form, "PALM::Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->OwnerForm(), form.get());
}

}  // namespace

// Control kinds to and from their control records.
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <qencompiler/records.h>

#include "kovra/model/core/id_pool.h"
#include "kovra/model/core/interfaces.h"
#include "kovra/model/palm/form.h"
#include "kovra/model/palm/palm_props.h"
#include "record_test_support.h"

namespace {

using recordtest::AddControl;
using recordtest::Make;

// Fixture for taking one control through its record: Write turns a control into a record, and Read
// builds a new control from one. Controls made by either route hang on the same form, so they live
// until the test ends and keep their ids in use meanwhile, which is why the tests change the id
// before reading a record back.
class ControlRecordTest : public recordtest::RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        form = Make<PALM::Form>(0);
        // The form's offset differs from zero and between the axes, so a skipped or swapped
        // conversion between form and record coordinates shows up in the results.
        form->SetInt(ui::kPropX, 2);
        form->SetInt(ui::kPropY, 20);
    }

    // Starts from a fresh record, so a field the control does not write keeps its initial value.
    // The reference cast throws std::bad_cast if the object is not convertible, which fails the
    // test instead of returning an empty record.
    ControlRecord Write(ui::Defined* control) {
        ControlRecord rec;
        dynamic_cast<ui::PalmControlConvertable&>(*control).ToControlRecord(rec);
        return rec;
    }

    // A new control of the kind, placed on the form and filled from the record.
    ui::Defined* Read(const ControlRecord& rec) {
        auto made = ui::OwnedCast<ui::Defined>(ui::CreateByTypeCode(rec.kind));
        // The parent must be set before the record is read, because the record's position is
        // relative to the form: a stored x of 28 becomes 30 only with the form's x of 2 at hand.
        made->SetParent(form.get());
        dynamic_cast<ui::PalmControlConvertable&>(*made).FromControlRecord(rec);
        // Ownership passes to the form only once the control is filled; the returned pointer is
        // borrowed from it.
        return form->AddChild(std::move(made));
    }

    std::unique_ptr<PALM::Form> form;
};

struct KindCase {
    int code;
    const char* typeName;
};

TEST_F(ControlRecordTest, EveryKindWritesItsKindCodeAndTypeName) {
    // Kinds 11 and 13 have an empty type name for different reasons: the graffiti indicator has no
    // identity in a record, while a gadget writes its gadget type, which is still empty on a new
    // one.
    const KindCase cases[] = {{1, "UILabel"},    {2, "UIField"},    {3, "UIButton"},      {4, "UIPushButton"},
                              {5, "UIRepeatButton"}, {6, "UICheckbox"}, {7, "UIPopup"},   {8, "UIList"},
                              {9, "UISelector"}, {10, "UIFBitmap"}, {11, ""},             {12, "UIScroll"},
                              {13, ""},          {20, "UISlider"}};
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.code);
        ui::Defined* control = AddControl(*form, c.code);
        const ControlRecord rec = Write(control);
        EXPECT_EQ(rec.kind, c.code);
        EXPECT_EQ(rec.typeName, c.typeName);
        if (c.code == 11) {
            EXPECT_EQ(rec.id, 0);
            EXPECT_EQ(rec.name, "");
        } else {
            EXPECT_EQ(rec.id, control->Id());
            EXPECT_EQ(rec.name, control->Name());
        }
    }
}

TEST_F(ControlRecordTest, PositionsAreRelativeToTheFormInTheRecord) {
    ui::Defined* button = AddControl(*form, 3);
    button->SetInt(ui::kPropX, 30);
    button->SetInt(ui::kPropY, 40);
    // The form stands at 2, 20, so 30 - 2 gives 28 and 40 - 20 gives 20. Reading adds the same
    // offsets back.
    const ControlRecord rec = Write(button);
    EXPECT_EQ(rec.x, 28);
    EXPECT_EQ(rec.y, 20);

    ui::Defined* back = Read(rec);
    EXPECT_EQ(back->GetProp(ui::kPropX).GetInt(), 30);
    EXPECT_EQ(back->GetProp(ui::kPropY).GetInt(), 40);
}

TEST_F(ControlRecordTest, EveryKindRoundTripsItsRecord) {
    const int codes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20};
    for (int code : codes) {
        SCOPED_TRACE(code);
        ui::Defined* control = AddControl(*form, code);
        control->SetInt(ui::kPropX, 17);
        control->SetInt(ui::kPropY, 33);
        control->SetInt(ui::kPropXResize, 1);
        control->SetInt(ui::kPropYResize, 2);
        const ControlRecord first = Write(control);
        ControlRecord moved = first;
        moved.id = first.id == 0 ? 0 : 4321;  // a fresh object may not share the id
        ui::Defined* back = Read(moved);
        ControlRecord second = Write(back);
        // The id was changed only to avoid a clash with the first control, so the old value is put
        // back before the whole records are compared. Every other field has to match by itself.
        second.id = first.id == 0 ? 0 : first.id;
        EXPECT_EQ(second, first);
        // The resize modes are also checked on the object itself, since two equal records alone
        // would not show that the values reached the properties.
        EXPECT_EQ(back->GetProp(ui::kPropXResize).GetInt(), 1);
        EXPECT_EQ(back->GetProp(ui::kPropYResize).GetInt(), 2);
    }
}

// Every property a control kind may hold, set off its default, so that each record field a
// kind carries shows a value of its own and every other field keeps its initial value. The
// height is three lines of font 3 plus one, which a field read back keeps.
void SetEveryControlProperty(ui::Defined& control) {
    // The numbers differ from one another wherever two fields could be mixed up, such as the two
    // button bitmaps or minimum, maximum and page size. A height of 28 is three lines of 9 plus 1.
    const std::pair<int, int> ints[] = {
        {ui::kPropW, 33},           {ui::kPropH, 28},           {PALM::kPropFont, 3},
        {PALM::kPropGroup, 5},      {PALM::kPropNormalBitmap, 1234}, {PALM::kPropSelectedBitmap, 1235},
        {PALM::kPropFrame, 3},      {PALM::kPropMin, 7},        {PALM::kPropMax, 77},
        {PALM::kPropPage, 9},       {PALM::kPropVisible, 6},    {PALM::kPropTriggerPopup, 1300},
        {PALM::kPropMaxChars, 55},  {PALM::kPropBitmap, 1400},  {PALM::kPropThumbBitmap, 1401},
        {PALM::kPropBackBitmap, 1402}};
    const std::pair<int, bool> flags[] = {
        {PALM::kPropLeftAnchor, false}, {PALM::kPropGraphic, true},      {PALM::kPropEditable, false},
        {PALM::kPropUnderline, false},  {PALM::kPropMultiline, true},    {PALM::kPropDynamicLength, true},
        {PALM::kPropAutoShift, true},   {PALM::kPropScrollBar, true},    {PALM::kPropNumeric, true},
        {PALM::kPropLeftAligned, false}, {PALM::kPropCustom, true}};
    // The check lets one table serve all kinds: a control takes only the values for properties it
    // has, and its set of properties stays as its kind made it.
    for (const auto& [id, value] : ints)
        if (control.HasProp(id)) control.SetInt(id, value);
    for (const auto& [id, value] : flags)
        if (control.HasProp(id)) control.SetBool(id, value);
    if (control.HasProp(ui::kPropText)) control.SetString(ui::kPropText, "text");
    if (control.HasProp(PALM::kPropGadgetType)) control.SetString(PALM::kPropGadgetType, "meterGadget");
}

// The record fields shared by several kinds, as SetEveryControlProperty leaves them.
void Size(ControlRecord& r) { r.width = 33; r.height = 28; }
void TextFont(ControlRecord& r) { r.text = "text"; r.font = 3; }
// Shared by the three button kinds 3, 4 and 5. The slider fills the same record fields from other
// properties, so its case spells them out.
void Images(ControlRecord& r) { r.graphic = 1; r.normalBitmapId = 1234; r.selectedBitmapId = 1235; }
void Range(ControlRecord& r) { r.minimum = 7; r.maximum = 77; r.pageSize = 9; }

// Each expected record starts from the initial values and names only the fields its kind should
// write. A kind that also writes a field belonging to another one therefore fails, just as one
// that leaves out its own does.
TEST_F(ControlRecordTest, EachKindCarriesExactlyItsOwnFields) {
    // The record each kind should write from SetEveryControlProperty, beyond kind, position,
    // name and id (checked elsewhere).
    using Expect = void (*)(ControlRecord&);
    // The lambdas capture nothing, so they convert to plain function pointers and the table needs
    // no wrapper type.
    const std::pair<int, Expect> cases[] = {
        {1, [](ControlRecord& r) { r.typeName = "UILabel"; TextFont(r); }},
        {2, [](ControlRecord& r) {
             r.typeName = "UIField"; Size(r); TextFont(r);
             // Multiline is stored inverted: the property is set to true, so singleLine is
             // expected to be 0.
             r.leftAnchor = 0; r.maxChars = 55; r.editable = 0; r.underlined = 0; r.singleLine = 0;
             r.dynamicSize = 1; r.autoShift = 1; r.hasScrollBar = 1; r.numeric = 1;
         }},
        {3, [](ControlRecord& r) { r.typeName = "UIButton"; Size(r); TextFont(r); r.leftAnchor = 0; Images(r); r.frame = 3; }},
        {4, [](ControlRecord& r) { r.typeName = "UIPushButton"; Size(r); TextFont(r); r.leftAnchor = 0; Images(r); r.group = 5; }},
        {5, [](ControlRecord& r) { r.typeName = "UIRepeatButton"; Size(r); TextFont(r); r.leftAnchor = 0; Images(r); r.frame = 3; }},
        {6, [](ControlRecord& r) { r.typeName = "UICheckbox"; Size(r); TextFont(r); r.leftAnchor = 0; r.group = 5; }},
        {7, [](ControlRecord& r) { r.typeName = "UIPopup"; Size(r); TextFont(r); r.leftAnchor = 0; }},
        // Six rows of font 3 (9 high), whatever the stored height.
        {8, [](ControlRecord& r) { r.typeName = "UIList"; r.width = 33; r.height = 54; r.font = 3; r.popupId = 1300; r.visibleRows = 6; }},
        {9, [](ControlRecord& r) { r.typeName = "UISelector"; Size(r); TextFont(r); r.leftAnchor = 0; }},
        {10, [](ControlRecord& r) { r.typeName = "UIFBitmap"; r.normalBitmapId = 1400; }},
        {11, [](ControlRecord&) {}},
        {12, [](ControlRecord& r) { r.typeName = "UIScroll"; Size(r); Range(r); }},
        {13, [](ControlRecord& r) { r.typeName = "meterGadget"; Size(r); }},
        {20, [](ControlRecord& r) {
             r.typeName = "UISlider"; Size(r); Range(r);
             // The slider's thumb bitmap 1401 goes into the normal bitmap field and its back
             // bitmap 1402 into the selected one, with the custom flag written as graphic.
             r.graphic = 1; r.normalBitmapId = 1401; r.selectedBitmapId = 1402;
         }},
    };
    for (const auto& [code, expect] : cases) {
        SCOPED_TRACE(code);
        ui::Defined* control = AddControl(*form, code);
        SetEveryControlProperty(*control);
        const ControlRecord written = Write(control);
        ControlRecord expected;
        expected.kind = code;
        expect(expected);
        // Identity and position have tests of their own.
        ControlRecord fields = written;
        // These fields depend on the form's place and on the id pool rather than on the values set
        // above, so they are cleared in a copy. The untouched record is still needed for reading
        // back.
        fields.x = fields.y = 0;
        fields.id = 0;
        fields.name.clear();
        EXPECT_EQ(fields, expected);

        // Read back into a fresh control, every one of these values returns.
        ControlRecord moved = written;
        // Gives the copy an id well away from those handed out so far, such as 6003 for kind 3.
        // The graffiti indicator has no id in its record and stays at 0.
        moved.id = written.id == 0 ? 0 : 6000 + code;
        ControlRecord again = Write(Read(moved));
        again.id = written.id;
        // Position and name are compared here too, because only the id was replaced.
        EXPECT_EQ(again, written);
    }
}

TEST_F(ControlRecordTest, LabelAndBitmapKeepTheirOwnSize) {
    for (int code : {1, 10}) {
        SCOPED_TRACE(code);
        ui::Defined* original = AddControl(*form, code);
        // Sizes unlike the initial ones, so that the zeros expected below show the record leaves
        // them out rather than happening to agree.
        original->SetInt(ui::kPropW, 99);
        original->SetInt(ui::kPropH, 77);
        ControlRecord rec = Write(original);
        EXPECT_EQ(rec.width, 0);
        EXPECT_EQ(rec.height, 0);

        auto fresh = ui::OwnedCast<ui::Defined>(ui::CreateByTypeCode(code));
        // The size is noted before the record is read, as the reference for an unchanged control.
        // This control is never placed on the form; it is destroyed at the end of each pass.
        const int w = fresh->GetProp(ui::kPropW).GetInt();
        const int h = fresh->GetProp(ui::kPropH).GetInt();
        rec.width = 55;  // ignored on reading as well
        rec.height = 66;
        rec.id = 4000 + code;
        dynamic_cast<ui::PalmControlConvertable&>(*fresh).FromControlRecord(rec);
        EXPECT_EQ(fresh->GetProp(ui::kPropW).GetInt(), w);
        EXPECT_EQ(fresh->GetProp(ui::kPropH).GetInt(), h);
    }
}

TEST_F(ControlRecordTest, GraffitiIndicatorHasNoIdentityInTheRecord) {
    ui::Defined* graffiti = AddControl(*form, 11);
    graffiti->SetInt(ui::kPropX, 140);
    graffiti->SetInt(ui::kPropY, 160);
    graffiti->SetInt(ui::kPropXResize, 1);
    const ControlRecord rec = Write(graffiti);
    EXPECT_EQ(rec.kind, 11);
    EXPECT_EQ(rec.name, "");
    EXPECT_EQ(rec.typeName, "");
    EXPECT_EQ(rec.id, 0);
    // The position is relative to the form for this kind as well: 140 - 2 is 138 and 160 - 20 is
    // 140.
    EXPECT_EQ(rec.x, 138);
    EXPECT_EQ(rec.y, 140);
    EXPECT_EQ(rec.horizontalResize, 1);

    // A record that does carry a name, an id and a width is read as if it did not: the indicator
    // keeps its own name, its size of 12 by 12 and the file-range id it took when made.
    ControlRecord named = rec;
    named.name = "someName";
    named.id = 1234;
    named.width = 50;
    ui::Defined* back = Read(named);
    EXPECT_EQ(back->Name(), "graffiti");
    EXPECT_EQ(back->GetProp(ui::kPropW).GetInt(), 12);
    EXPECT_EQ(back->GetProp(ui::kPropH).GetInt(), 12);
    EXPECT_GE(back->Id(), ui::kFirstFileId);
    EXPECT_LE(back->Id(), ui::kLastFileId);
}

TEST_F(ControlRecordTest, ListHeightIsVisibleRowsTimesLineHeight) {
    ui::Defined* list = AddControl(*form, 8);
    list->SetInt(PALM::kPropVisible, 4);
    list->SetInt(PALM::kPropFont, 0);
    list->SetInt(ui::kPropH, 3);  // stale: the record takes the height from the rows
    ControlRecord rec = Write(list);
    // Four visible rows of font 0, each 11 high, make 44.
    EXPECT_EQ(rec.height, 44);
    EXPECT_EQ(rec.visibleRows, 4);

    rec.visibleRows = 7;  // read as stored, whatever Visible says
    rec.id = 3000;
    ui::Defined* back = Read(rec);
    // Reading does not work the height out again: seven rows of 11 would be 77, but the stored 44
    // stands.
    EXPECT_EQ(back->GetProp(ui::kPropH).GetInt(), 44);
    EXPECT_EQ(back->GetProp(PALM::kPropVisible).GetInt(), 7);
}

TEST_F(ControlRecordTest, FieldLinesFollowFromHeight) {
    struct Case { int height; int font; int lines; };
    // One unit of the height is not part of any line, and a started line counts in full. With
    // lines of 11 in font 0, a height of 23 is 2 x 11 + 1 and gives two lines, while 24 goes one
    // over and gives three. The last row shows that font 42 gives the same count as font 0 for the
    // same height.
    const Case cases[] = {{23, 0, 2}, {24, 0, 3}, {12, 0, 1}, {43, 2, 3}, {23, 42, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        ControlRecord rec;
        rec.kind = 2;
        rec.id = 2000 + c.height;
        rec.height = c.height;
        rec.font = c.font;
        rec.singleLine = 0;
        ui::Defined* field = Read(rec);
        EXPECT_EQ(field->GetProp(PALM::kPropLines).GetInt(), c.lines);
        EXPECT_TRUE(field->GetProp(PALM::kPropMultiline).GetBool());
    }
}

TEST_F(ControlRecordTest, FieldFlagsMapOntoTheRecord) {
    ui::Defined* field = AddControl(*form, 2);
    field->SetBool(PALM::kPropMultiline, true);
    field->SetBool(PALM::kPropLeftAligned, false);
    field->SetInt(PALM::kPropMaxChars, 77);
    field->SetBool(PALM::kPropNumeric, true);
    const ControlRecord rec = Write(field);
    // Multiline true becomes singleLine 0, the one flag here that changes sense between property
    // and record.
    EXPECT_EQ(rec.singleLine, 0);
    EXPECT_EQ(rec.leftAnchor, 0);
    EXPECT_EQ(rec.maxChars, 77);
    EXPECT_EQ(rec.numeric, 1);

    ControlRecord loud = rec;
    // The first field is still on the form and holds its id, so the copy needs another one.
    loud.id = 2500;
    loud.numeric = 5;  // any non-zero value reads as true
    loud.singleLine = 9;
    ui::Defined* back = Read(loud);
    EXPECT_TRUE(back->GetProp(PALM::kPropNumeric).GetBool());
    // The 9 first counts as true for singleLine and is then inverted, so Multiline comes out
    // false.
    EXPECT_FALSE(back->GetProp(PALM::kPropMultiline).GetBool());
}

// Damaged or pasted data: a property the record names may be missing or hold another type. Each
// field then takes what the tolerant reads give, whatever its neighbours hold; only a control
// without its position or resize modes is a fault of the model, raised as its accessors raise it.
TEST_F(ControlRecordTest, MissingOrMistypedPropertiesWriteTheirFallbacks) {
    ui::Defined* field = AddControl(*form, 2);
    // Width and the numeric flag get proper values so that the checks below can show that broken
    // neighbours do not disturb them.
    field->SetInt(ui::kPropW, 44);
    field->SetBool(PALM::kPropNumeric, true);
    auto replace = [field](int id, ui::prop value) {
        // The old entry has to go first: emplace on a map leaves an existing key as it is, so the
        // new value would be dropped. Going through the map also allows a value of another type
        // than the property had.
        field->Props().erase(id);
        field->Props().emplace(id, std::move(value));
    };
    field->Props().erase(PALM::kPropMaxChars);       // absent number: 0
    field->Props().erase(PALM::kPropMultiline);      // absent flag read inverted: single line
    field->Props().erase(ui::kPropText);             // absent text: empty
    replace(PALM::kPropEditable, ui::prop(7));       // a number as a flag: non-zero is 1
    replace(PALM::kPropFont, ui::prop(true));        // a flag as a number: 1
    replace(PALM::kPropUnderline, ui::prop("yes"));  // a text as a flag: 0
    replace(ui::kPropH, ui::prop("tall"));           // a text as a number: 0
    const ControlRecord rec = Write(field);
    EXPECT_EQ(rec.maxChars, 0);
    EXPECT_EQ(rec.singleLine, 1);
    EXPECT_EQ(rec.text, "");
    EXPECT_EQ(rec.editable, 1);
    EXPECT_EQ(rec.font, 1);
    EXPECT_EQ(rec.underlined, 0);
    EXPECT_EQ(rec.height, 0);
    EXPECT_EQ(rec.width, 44);
    EXPECT_EQ(rec.numeric, 1);
    EXPECT_EQ(rec.typeName, "UIField");

    for (int placement : {ui::kPropX, ui::kPropY, ui::kPropXResize, ui::kPropYResize}) {
        SCOPED_TRACE(placement);
        // A new label for each pass, so that exactly one placement property is missing when the
        // exception is expected.
        ui::Defined* label = AddControl(*form, 1);
        label->Props().erase(placement);
        EXPECT_THROW(Write(label), ui::undefine_property);
    }
    ui::Defined* label = AddControl(*form, 1);
    label->Props().erase(ui::kPropX);
    label->Props().emplace(ui::kPropX, ui::prop("left"));
    // The property exists but holds text, so the error is a different one from that of a missing
    // property. There is no fallback to 0 as there is for the height above.
    EXPECT_THROW(Write(label), ui::wrongtype);
}

TEST_F(ControlRecordTest, GadgetTypeTravelsAsTheTypeName) {
    ui::Defined* gadget = AddControl(*form, 13);
    gadget->SetString(PALM::kPropGadgetType, "myGadget");
    EXPECT_EQ(Write(gadget).typeName, "myGadget");

    // Only kind, id and type name are set; the type name alone is enough to restore the gadget
    // type.
    ControlRecord rec;
    rec.kind = 13;
    rec.id = 1500;
    rec.typeName = "myGadget";
    EXPECT_EQ(Read(rec)->GetProp(PALM::kPropGadgetType).GetString(), "myGadget");
}

TEST_F(ControlRecordTest, SliderImagesUseTheButtonBitmapFields) {
    ui::Defined* slider = AddControl(*form, 20);
    slider->SetBool(PALM::kPropCustom, true);
    slider->SetInt(PALM::kPropThumbBitmap, 1100);
    slider->SetInt(PALM::kPropBackBitmap, 1200);
    slider->SetInt(PALM::kPropMin, 3);
    slider->SetInt(PALM::kPropMax, 30);
    slider->SetInt(PALM::kPropPage, 4);
    const ControlRecord rec = Write(slider);
    EXPECT_EQ(rec.graphic, 1);
    EXPECT_EQ(rec.normalBitmapId, 1100);
    EXPECT_EQ(rec.selectedBitmapId, 1200);
    EXPECT_EQ(rec.minimum, 3);
    EXPECT_EQ(rec.maximum, 30);
    EXPECT_EQ(rec.pageSize, 4);
    // A slider has no text to write, so this field keeps its initial empty value.
    EXPECT_EQ(rec.text, "");
}

TEST_F(ControlRecordTest, ReadingTakesTheRecordIdAndGivesBackTheOwnOne) {
    ControlRecord rec;
    rec.kind = 3;
    rec.id = 1500;
    rec.name = "okButton";
    ui::Defined* button = Read(rec);
    EXPECT_EQ(button->Id(), 1500);
    EXPECT_EQ(button->Name(), "okButton");
    // The id the button took when made (the lowest free one after the form's) is free again,
    // and the record's id is taken.
    const int next = ui::NewControlId();
    // The second check is the stronger one: an id below 1500 shows that taking the record's id did
    // not move the pool on past it, and that lower ids are still handed out.
    EXPECT_NE(next, 1500);
    EXPECT_LT(next, 1500);
}

}  // namespace

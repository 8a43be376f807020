// The rows' rules without a display: which row a property gets, what a row's text becomes, the
// inspected object's groups, writes and event handlers.
#include <gtest/gtest.h>

#include "kovra/designers/inspector/inspected_object.h"
#include "kovra/designers/inspector/property_row_spec.h"
#include "kovra/designers/inspector/row_classes.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/nodes/source_file.h"
#include "kovra/model/nodes/source_files.h"
#include "kovra/model/palm/form.h"
#include "kovra/model/palm/label.h"
#include "kovra/model/palm/palm_props.h"

namespace {

using designers::RowKind;

// Works on its own copy of the property and overwrites both the attribute bits and the choice
// list, so a call that leaves out the choices yields a property with an empty list.
ui::prop Prop(ui::prop p, int attr, std::vector<ui::Choice> choices = {}) {
    p.Attributes() = attr;
    p.Choices() = std::move(choices);
    return p;
}

// Each case names a property and the row it must get. The expected text is what the row displays,
// not the stored value: 3 looked up in the frames list shows "Bold", and 42 without a list shows
// "42".
TEST(RowSpec, KindByTypeAndAttributeBits) {
    // Two entries share the name "Bold" with different values, so a value leads to one name but
    // the name alone does not lead back to one value.
    const std::vector<ui::Choice> frames{{"None", 0}, {"Bold", 2}, {"Bold", 3}};
    const struct {
        ui::prop p;
        RowKind kind;
        std::string value;
        // False for the read-only text and also for the long text and choice rows, which stay
        // enabled; it says nothing about whether the row can be used.
        bool editable;
        // Independent of editable: the hidden integer is still editable but not enabled.
        bool enabled;
    } cases[] = {
        {Prop(ui::prop("a.bmp"), ui::kAttrBitmapFile), RowKind::BitmapFile, "a.bmp", true, true},
        {Prop(ui::prop("x\\ny"), ui::kAttrLongText), RowKind::LongText, "x\\ny", false, true},
        {Prop(ui::prop("b"), ui::kAttrDropDown, {{"a", 0}, {"b", 1}}), RowKind::Choice, "b", false, true},
        {Prop(ui::prop("t"), 0), RowKind::Text, "t", true, true},
        {Prop(ui::prop("t"), ui::kAttrReadOnly), RowKind::Text, "t", false, true},
        {Prop(ui::prop(3), ui::kAttrDropDown, frames), RowKind::Choice, "Bold", false, true},
        {Prop(ui::prop(7), ui::kAttrDropDown, frames), RowKind::Choice, "None", false, true},  // no match: the first
        {Prop(ui::prop(7), ui::kAttrDropDown), RowKind::Choice, "", false, true},
        {Prop(ui::prop(42), ui::kAttrHidden), RowKind::Integer, "42", true, false},
        {Prop(ui::prop(true), 0), RowKind::Choice, "True", false, true},
        {Prop(ui::prop(), 0), RowKind::None, "", true, true},
    };
    for (const auto& c : cases) {
        const designers::RowSpec row = designers::MakeRowSpec(c.p);
        // The property's text is added to each message because all cases fail on the same lines.
        EXPECT_EQ(row.kind, c.kind) << c.p.ToString();
        EXPECT_EQ(row.value, c.value) << c.p.ToString();
        EXPECT_EQ(row.editable, c.editable) << c.p.ToString();
        EXPECT_EQ(row.enabled, c.enabled) << c.p.ToString();
    }
    // A bool brings its own two names, in this order, without any choices being set on the
    // property.
    EXPECT_EQ(designers::MakeRowSpec(ui::prop(false)).choices, (std::vector<std::string>{"True", "False"}));
}

// The way back from text to value. The property supplies the type and the choices to match
// against, and text that does not fit gives an empty result instead of a default.
TEST(RowSpec, WhatARowsTextBecomes) {
    const ui::prop frame = Prop(ui::prop(0), ui::kAttrDropDown, {{"None", 0}, {"Bold", 2}, {"Bold", 3}});
    EXPECT_EQ(designers::ValueFromRowText(frame, "Bold")->GetInt(), 2);  // the first named so
    // Choice names are matched with their case, unlike the project folder and source file names
    // further down.
    EXPECT_FALSE(designers::ValueFromRowText(frame, "bold"));
    EXPECT_EQ(designers::ValueFromRowText(ui::prop(0), "-12")->GetInt(), -12);
    // The whole text has to be a number; the leading 12 is not taken by itself.
    EXPECT_FALSE(designers::ValueFromRowText(ui::prop(0), "12x"));
    // Empty text is refused, not read as zero.
    EXPECT_FALSE(designers::ValueFromRowText(ui::prop(0), ""));
    EXPECT_TRUE(designers::ValueFromRowText(ui::prop(false), "True")->GetBool());
    EXPECT_FALSE(designers::ValueFromRowText(ui::prop(false), "yes"));
    EXPECT_EQ(designers::ValueFromRowText(ui::prop("a"), "b")->GetString(), "b");
}

// The folder is compared without regard to case, so "/home/P/" matches the first path, and what
// remains, "Images/a.bmp", keeps its own case. A path outside the folder, or an empty folder,
// leaves the path as it was.
TEST(RowClasses, BitmapsInsideTheProjectFolderLoseIt) {
    EXPECT_EQ(designers::StripProjectFolder("/home/p/Images/a.bmp", "/home/P/"), "Images/a.bmp");
    EXPECT_EQ(designers::StripProjectFolder("/elsewhere/a.bmp", "/home/p/"), "/elsewhere/a.bmp");
    EXPECT_EQ(designers::StripProjectFolder("/home/p/a.bmp", ""), "/home/p/a.bmp");
}

// A form at X 20 holding a label stored at X 25, and one source file that the form refers to by
// name. The form owns the label; the label pointer is only borrowed and is valid as long as the
// form lives.
class InspectedObject : public ::testing::Test {
protected:
    void SetUp() override {
        ui::ResetIds();
        form = std::make_unique<PALM::Form>();
        form->SetInt(ui::kPropX, 20);
        auto owned = std::make_unique<PALM::Label>();
        // The raw pointer has to be taken before the move below empties the owning one.
        label = owned.get();
        form->AddChild(std::move(owned));
        // Stored coordinates are absolute, so the label lies 25 - 20 = 5 inside the form.
        label->SetInt(ui::kPropX, 25);
        auto* file = sources.AddChild(std::make_unique<ui::SourceFile>());
        file->SetString(ui::kPropName, "Main.qc");
        // Differs from the file's name only in case, so every lookup by source name here also
        // relies on case being ignored.
        form->SetString(PALM::kPropSource, "main.QC");
    }
    ui::SourceFiles sources;
    std::unique_ptr<PALM::Form> form;
    PALM::Label* label = nullptr;
};

// The label's row starts at 25 - 20 = 5. Writing 10 stores 20 + 10 = 30. Moving the form from 20
// to 32 shifts the label by the same 12 to 42, so its row still reads 10.
TEST_F(InspectedObject, PositionsShowAndStoreRelativeToTheParent) {
    EXPECT_EQ(designers::RowOf(*label, ui::kPropX)->value, "5");
    EXPECT_TRUE(designers::WriteRowText(*label, ui::kPropX, "10").written);
    EXPECT_EQ(label->GetProp(ui::kPropX).GetInt(), 30);
    EXPECT_EQ(designers::RowOf(*form, ui::kPropX)->value, "20");  // a form has no positioned parent
    // A form moved in the inspector takes its controls with it.
    EXPECT_TRUE(designers::WriteRowText(*form, ui::kPropX, "32").written);
    EXPECT_TRUE(designers::WriteRowText(*form, ui::kPropY, "7").written);
    EXPECT_EQ(designers::RowOf(*label, ui::kPropX)->value, "10");
    EXPECT_EQ(label->GetProp(ui::kPropX).GetInt(), 42);
    EXPECT_EQ(label->GetProp(ui::kPropY).GetInt(), 7);
}

// A refused write reports written as false, and for the bad name also gives an error text; the
// name is compared with the one read beforehand.
TEST_F(InspectedObject, RefusedValuesChangeNothing) {
    const std::string before = label->Name();
    const auto write = designers::WriteRowText(*label, ui::kPropName, "1abc");
    EXPECT_FALSE(write.written);
    EXPECT_FALSE(write.error.empty());
    EXPECT_EQ(label->Name(), before);
    EXPECT_FALSE(designers::WriteRowText(*form, ui::kPropW, "200").written);  // too wide
    EXPECT_FALSE(designers::WriteRowText(*label, 9999, "1").written);        // no such property
}

TEST_F(InspectedObject, ModalTrueShowsHelpAndDefaultButtonAndHidesTheMenuBar) {
    ASSERT_TRUE(designers::WriteRowText(*form, PALM::kPropModal, "True").written);
    // The write must succeed first, as the enabled flags below follow from the form being modal.
    form->Refresh();
    EXPECT_TRUE(designers::RowOf(*form, PALM::kPropHelp)->enabled);
    EXPECT_TRUE(designers::RowOf(*form, PALM::kPropDefaultButton)->enabled);
    EXPECT_FALSE(designers::RowOf(*form, PALM::kPropMenuBar)->enabled);
}

TEST_F(InspectedObject, SourceFileAndEventHandlers) {
    // The source name was set on the form, not on the label, so the search has to go from the
    // label to its form.
    EXPECT_EQ(designers::FindObjectSourceFile(*label, &sources), sources.Children()[0].get());
    ui::Defined* file = sources.Children()[0].get();
    // The symbols are tied to the form by its name, while the event rows carry its id as owner.
    // The third argument, 2 here and 1 below, decides whether the symbol counts as a handler.
    file->AddChild(std::make_unique<ui::Symbol>(form->Name(), "onopen", 2, 17, "Main.qc"));
    file->AddChild(std::make_unique<ui::Symbol>(form->Name(), "onclose", 1, 30, "Main.qc"));  // another kind

    const designers::EventGroupSpec events = designers::BuildEventGroup(*form, &sources);
    ASSERT_TRUE(events.present);
    EXPECT_EQ(events.caption, "Event Handlers");
    // Fatal, because the first two rows are indexed right after it.
    ASSERT_GE(events.rows.size(), 2u);
    EXPECT_EQ(events.rows[0].symbol.SymbolName(), "onopen");
    EXPECT_EQ(events.rows[0].symbol.HandlerFlag(), 1);
    EXPECT_EQ(events.rows[0].symbol.Line(), 17);
    EXPECT_EQ(events.rows[0].symbol.OwnerId(), form->Id());
    // The row after onopen has no handler, although an onclose symbol of the other kind exists.
    EXPECT_EQ(events.rows[1].symbol.HandlerFlag(), 0);

    // With a source name that matches no file in the list, the form gets no event group at all.
    form->SetString(PALM::kPropSource, "other.qc");
    EXPECT_FALSE(designers::BuildEventGroup(*form, &sources).present);
}

}  // namespace

// Forms with their controls and menu bar, to and from the form record.
#include <algorithm>

#include <gtest/gtest.h>
#include <qencompiler/records.h>

#include "kovra/model/core/id_pool.h"
#include "kovra/model/menu/menu_bar.h"
#include "kovra/model/palm/form.h"
#include "kovra/model/palm/palm_props.h"
#include "record_test_support.h"

namespace {

using recordtest::AddControl;
using recordtest::Make;

class FormRecordTest : public recordtest::RecordTest {};

TEST_F(FormRecordTest, HeadCarriesTheFormFieldsWithKind24) {
    auto form = Make<PALM::Form>(0);
    form->SetInt(ui::kPropX, 2);
    form->SetInt(ui::kPropY, 20);
    form->SetInt(ui::kPropW, 156);
    form->SetInt(ui::kPropH, 138);
    form->SetString(PALM::kPropTitle, "About");
    form->SetBool(PALM::kPropModal, true);
    form->SetInt(PALM::kPropHelp, 1234);
    form->SetBool(PALM::kPropResizeable, true);
    form->SetInt(ui::kPropYResize, 2);

    FormRecord rec;
    form->ToFormRecord(rec);
    EXPECT_EQ(rec.kind, 24);
    EXPECT_EQ(rec.typeName, "UIForm");
    EXPECT_EQ(rec.name, form->Name());
    EXPECT_EQ(rec.id, form->Id());
    EXPECT_EQ(rec.x, 2);
    EXPECT_EQ(rec.y, 20);
    EXPECT_EQ(rec.width, 156);
    EXPECT_EQ(rec.height, 138);
    EXPECT_EQ(rec.text, "About");
    EXPECT_EQ(rec.modal, 1);
    EXPECT_EQ(rec.helpId, 1234);
    EXPECT_EQ(rec.resizeable, 1);
    EXPECT_EQ(rec.verticalResize, 2);

    FormRecord moved = rec;
    moved.id = 3000;
    auto back = Make<PALM::Form>(0);
    back->FromFormRecord(moved);
    FormRecord again;
    back->ToFormRecord(again);
    again.id = rec.id;
    EXPECT_EQ(again, rec);
}

TEST_F(FormRecordTest, ChildrenAreWrittenInOrderAndMenuBarsSeparately) {
    auto form = Make<PALM::Form>(0);
    AddControl(*form, 1);
    form->AddChild(Make<ui::MenuBar>(ui::MenuBar::kTypeCode));
    AddControl(*form, 3);
    FormRecord rec;
    form->ToFormRecord(rec);
    ASSERT_EQ(rec.controls.size(), 2u);
    EXPECT_EQ(rec.controls[0].kind, 1);
    EXPECT_EQ(rec.controls[1].kind, 3);
    EXPECT_EQ(rec.menuBars.size(), 1u);

    // Read back, the menu bar comes first, then the controls in record order.
    auto back = Make<PALM::Form>(0);
    back->FromFormRecord(rec);
    ASSERT_EQ(back->Children().size(), 3u);
    EXPECT_NE(dynamic_cast<ui::MenuBar*>(back->Children()[0].get()), nullptr);
    EXPECT_EQ(back->Children()[1]->Id(), rec.controls[0].id);
    EXPECT_EQ(back->Children()[2]->Id(), rec.controls[1].id);
}

TEST_F(FormRecordTest, FieldReadBeforeItsDefaultButtonKeepsTheDefaultButton) {
    auto form = Make<PALM::Form>(0);
    form->SetBool(PALM::kPropModal, true);
    AddControl(*form, 2);
    ui::Defined* button = AddControl(*form, 3);
    form->SetInt(PALM::kPropDefaultButton, button->Id());
    form->SetInt(PALM::kPropHelp, 4444);  // a string of a project that is not current
    FormRecord rec;
    form->ToFormRecord(rec);

    ui::ResetIds();
    auto back = Make<PALM::Form>(0);
    back->FromFormRecord(rec);
    EXPECT_EQ(back->GetProp(PALM::kPropDefaultButton).GetInt(), rec.defaultButtonId);
    EXPECT_EQ(back->GetProp(PALM::kPropHelp).GetInt(), 4444);

    // The form read is refreshed as a whole: a modal form offers every button it holds, and
    // shows its help and default button rows instead of the menu bar row.
    const auto& choices = back->GetProp(PALM::kPropDefaultButton).Choices();
    EXPECT_NE(std::find_if(choices.begin(), choices.end(),
                           [&](const ui::Choice& c) { return c.value == rec.defaultButtonId; }),
              choices.end());
    EXPECT_FALSE(back->GetProp(PALM::kPropDefaultButton).Attributes() & ui::kAttrHidden);
    EXPECT_FALSE(back->GetProp(PALM::kPropHelp).Attributes() & ui::kAttrHidden);
    EXPECT_TRUE(back->GetProp(PALM::kPropMenuBar).Attributes() & ui::kAttrHidden);
}

TEST_F(FormRecordTest, TheMenuBarReadBackIsOneOfTheFormsOwnOrNone) {
    auto form = Make<PALM::Form>(0);
    ui::Defined* bar = form->AddChild(Make<ui::MenuBar>(ui::MenuBar::kTypeCode));
    form->SetInt(PALM::kPropMenuBar, bar->Id());
    FormRecord rec;
    form->ToFormRecord(rec);
    ASSERT_EQ(rec.menuBarId, bar->Id());

    // The chosen bar of the form holds; an id naming no bar of the form (a file saved after its
    // bar was deleted) reads as none, so that the next bar made with that id is not taken for it.
    FormRecord dangling = rec;
    dangling.menuBars.clear();
    const std::pair<const FormRecord*, bool> table[] = {{&rec, true}, {&dangling, false}};
    for (const auto& [record, holds] : table) {
        ui::ResetIds();
        auto back = Make<PALM::Form>(0);
        back->FromFormRecord(*record);
        EXPECT_EQ(back->GetProp(PALM::kPropMenuBar).GetInt(), holds ? rec.menuBarId : 0) << holds;
    }
}

TEST_F(FormRecordTest, RecordsOfKindsWithoutAControlAreSkippedWithoutTakingIds) {
    auto form = Make<PALM::Form>(0);
    FormRecord rec;
    form->ToFormRecord(rec);
    for (int kind : {0, 14, 15, 16, 17, 18, 19, 21, 24, -3, 99}) {
        ControlRecord& bad = rec.controls.emplace_back();
        bad.kind = kind;
        bad.id = 5000 + (kind & 0xff);
    }
    ControlRecord& good = rec.controls.emplace_back();
    good.kind = 6;
    good.id = 5500;

    auto back = Make<PALM::Form>(0);  // takes 1001, then the record's 1000 (shared with `form`)
    back->FromFormRecord(rec);
    ASSERT_EQ(back->Children().size(), 1u);
    EXPECT_EQ(back->Children()[0]->Id(), 5500);
    EXPECT_FALSE(host.lines.empty());
    // Nothing made for the skipped records holds an id: 1001 is free again.
    EXPECT_EQ(ui::NewControlId(), 1001);
}

}  // namespace

// The Refresh rules of the form and the control kinds: which rows show and hide, which heights
// follow fonts and lines, and which choice lists follow the project.
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kovra/model/core/interfaces.h"
#include "kovra/model/core/symbol.h"
#include "kovra/model/palm/form.h"
#include "kovra/model/palm/gadget.h"
#include "kovra/model/palm/list.h"
#include "kovra/model/palm/palm_props.h"
#include "palm_test_support.h"

namespace {

using palmtest::AddNew;
using palmtest::FakeHost;
using palmtest::Make;
using palmtest::PalmTest;
using PALM::IsHidden;

// Keeps only the values of a property's choices, in order. The tests can then compare ids directly
// and look at the labels only where the label itself matters.
std::vector<int> ChoiceValues(const ui::Defined& object, int id) {
    std::vector<int> values;
    for (const auto& c : object.GetProp(id).Choices()) values.push_back(c.value);
    return values;
}

// Setting a property alone does not update the rows that depend on it; the tests change a value,
// call Refresh and then look at hidden bits, heights or choices.
class PalmRefresh : public PalmTest {};

// There is no Refresh here: these bits must already be right when the form has been constructed.
TEST_F(PalmRefresh, ANewFormShowsMenuBarAndHidesTheModalAndResizeRows) {
    auto form = Make<ui::Defined>("PALM::Form");
    EXPECT_FALSE(IsHidden(*form, 13));
    EXPECT_TRUE(IsHidden(*form, 10));
    EXPECT_TRUE(IsHidden(*form, 17));
    EXPECT_TRUE(IsHidden(*form, 71));
    EXPECT_TRUE(IsHidden(*form, 72));
}

TEST_F(PalmRefresh, ModalSwapsHelpAndDefaultButtonWithMenuBar) {
    auto form = Make<ui::Defined>("PALM::Form");
    // Property 16 is the modal flag. It swaps two groups of rows, and the second half of the test
    // shows that turning it off restores the first state in full.
    form->SetBool(16, true);
    EXPECT_EQ(form->Refresh(), 1);
    EXPECT_FALSE(IsHidden(*form, 10));
    EXPECT_FALSE(IsHidden(*form, 17));
    EXPECT_TRUE(IsHidden(*form, 13));
    form->SetBool(16, false);
    form->Refresh();
    EXPECT_TRUE(IsHidden(*form, 10));
    EXPECT_TRUE(IsHidden(*form, 17));
    EXPECT_FALSE(IsHidden(*form, 13));
}

TEST_F(PalmRefresh, ResizeableShowsResizeRowsOnTheFormAndItsControls) {
    auto form = Make<ui::Defined>("PALM::Form");
    auto* button = AddNew<ui::Defined>(*form, "PALM::Button");
    auto* label = AddNew<ui::Defined>(*form, "PALM::Label");
    // Property 70 is the resize flag of the form. One refresh of the form must reach the controls
    // it holds, whose own refresh is not called.
    form->SetBool(70, true);
    form->Refresh();
    for (const ui::Defined* o : {form.get(), button, label}) {
        EXPECT_FALSE(IsHidden(*o, 71));
        EXPECT_FALSE(IsHidden(*o, 72));
    }
    // A control added later keeps its own bits until the form refreshes again.
    auto* later = AddNew<ui::Defined>(*form, "PALM::Selector");
    EXPECT_TRUE(IsHidden(*later, 71));
    form->Refresh();
    EXPECT_FALSE(IsHidden(*later, 71));

    // The control that was added late is included, so hiding must reach it just as showing did.
    form->SetBool(70, false);
    form->Refresh();
    for (const ui::Defined* o : {form.get(), button, label, later}) {
        EXPECT_TRUE(IsHidden(*o, 71));
        EXPECT_TRUE(IsHidden(*o, 72));
    }
}

// The list is rebuilt from the form's children. A push button is a kind of its own here and must
// stay out of it.
TEST_F(PalmRefresh, DefaultButtonListsTheFormsButtonsOnlyAndForgetsADeletedOne) {
    auto form = Make<ui::Defined>("PALM::Form");
    form->Refresh();
    EXPECT_EQ(ChoiceValues(*form, 17), std::vector<int>{0});

    auto* button = AddNew<ui::Defined>(*form, "PALM::Button");
    AddNew<ui::Defined>(*form, "PALM::PushButton");  // not a button for this list
    AddNew<ui::Defined>(*form, "PALM::Label");
    // The button's own refresh refreshes its form.
    button->Refresh();
    EXPECT_EQ(ChoiceValues(*form, 17), (std::vector<int>{0, button->Id()}));
    EXPECT_EQ(form->GetProp(17).Choices()[0].name, "(None)");
    EXPECT_EQ(form->GetProp(17).Choices()[1].name, button->Name());

    // An id that is among the choices must survive a refresh.
    form->SetInt(17, button->Id());
    form->Refresh();
    EXPECT_EQ(form->GetProp(17).GetInt(), button->Id());
    // The id is read while the button still exists; the pointer is not used after this. The next
    // refresh no longer finds the id and sets the value to 0.
    EXPECT_TRUE(form->RemoveById(button->Id()));
    form->Refresh();
    EXPECT_EQ(form->GetProp(17).GetInt(), 0);
    EXPECT_EQ(ChoiceValues(*form, 17), std::vector<int>{0});
}

// The modal flag is set without a refresh, so the form is left with a pending change. If either
// control refreshed its form, that change would take effect and hide row 13. The button, in
// contrast, does refresh its form.
TEST_F(PalmRefresh, ASelectorOrLabelLeavesItsFormAlone) {
    auto form = Make<ui::Defined>("PALM::Form");
    auto* selector = AddNew<ui::Defined>(*form, "PALM::Selector");
    auto* label = AddNew<ui::Defined>(*form, "PALM::Label");
    form->SetBool(16, true);  // a form refresh would now hide the menu bar row
    EXPECT_EQ(selector->Refresh(), 0);
    EXPECT_EQ(label->Refresh(), 0);
    EXPECT_FALSE(IsHidden(*form, 13));
}

// The two lists have different sources: menu bars come from the form's own children, strings from
// the project. The bar on the second form is there to show that the search does not leave the
// form.
TEST_F(PalmRefresh, MenuBarAndHelpListTheFormsMenuBarsAndTheProjectsStrings) {
    FakeHost host;
    auto* str1 = AddNew<ui::Defined>(*host.strings, "ui::ResString");
    auto* str2 = AddNew<ui::Defined>(*host.strings, "ui::ResString");
    auto form = Make<ui::Defined>("PALM::Form");
    auto other = Make<ui::Defined>("PALM::Form");
    auto* bar = AddNew<ui::Defined>(*form, "ui::MenuBar");
    AddNew<ui::Defined>(*other, "ui::MenuBar");
    form->Refresh();
    EXPECT_EQ(ChoiceValues(*form, 13), (std::vector<int>{0, bar->Id()}));
    EXPECT_EQ(ChoiceValues(*form, 10), (std::vector<int>{0, str1->Id(), str2->Id()}));
    EXPECT_EQ(form->GetProp(10).Choices()[1].name, str1->Name());
}

TEST_F(PalmRefresh, WithoutAProjectHelpOffersOnlyNone) {
    auto form = Make<ui::Defined>("PALM::Form");
    // No string can have this id without a project, so the refresh must drop it to 0 and not leave
    // a value that the list does not offer.
    form->SetInt(10, 1234);
    form->Refresh();
    EXPECT_EQ(ChoiceValues(*form, 10), std::vector<int>{0});
    EXPECT_EQ(form->GetProp(10).GetInt(), 0);
}

// Property 18 switches between two pairs of rows: 11 and 12 for the bitmaps, 1 and 14 for text and
// font. The loop holds all three button kinds to the same rule.
TEST_F(PalmRefresh, GraphicSwapsTheBitmapRowsWithFontAndTextOnEveryButtonKind) {
    for (const char* name : {"PALM::Button", "PALM::PushButton", "PALM::RepeatButton"}) {
        SCOPED_TRACE(name);
        auto button = Make<ui::Defined>(name);
        EXPECT_TRUE(IsHidden(*button, 11));
        EXPECT_TRUE(IsHidden(*button, 12));
        EXPECT_FALSE(IsHidden(*button, 14));
        EXPECT_FALSE(IsHidden(*button, 1));
        button->SetBool(18, true);
        EXPECT_EQ(button->Refresh(), 1);
        EXPECT_FALSE(IsHidden(*button, 11));
        EXPECT_FALSE(IsHidden(*button, 12));
        EXPECT_TRUE(IsHidden(*button, 14));
        EXPECT_TRUE(IsHidden(*button, 1));
        button->SetBool(18, false);
        button->Refresh();
        EXPECT_TRUE(IsHidden(*button, 11));
        EXPECT_FALSE(IsHidden(*button, 1));
    }
}

TEST_F(PalmRefresh, ButtonBitmapsListTheProjectsBitmapsAndForgetADeletedOne) {
    FakeHost host;
    auto* bmp = AddNew<ui::Defined>(*host.bitmaps, "ui::ResBitmap");
    auto button = Make<ui::Defined>("PALM::Button");
    // The bitmap is chosen before the first refresh, when the choices have not been rebuilt yet;
    // the refresh must accept it because the project has it.
    button->SetInt(11, bmp->Id());
    button->Refresh();
    EXPECT_EQ(ChoiceValues(*button, 11), (std::vector<int>{0, bmp->Id()}));
    EXPECT_EQ(ChoiceValues(*button, 12), (std::vector<int>{0, bmp->Id()}));
    EXPECT_EQ(button->GetProp(11).GetInt(), bmp->Id());
    // Empties the project's bitmap folder, so the id held in property 11 leads nowhere and must
    // become 0.
    host.bitmaps->ClearChildren();
    button->Refresh();
    EXPECT_EQ(button->GetProp(11).GetInt(), 0);
}

// The height is lines times font height plus one: 1 x 14 + 1 = 15 at first, then 3 x 14 + 1 = 43.
TEST_F(PalmRefresh, FieldHeightFollowsLinesAndFont) {
    auto field = Make<ui::Defined>("PALM::Field");
    field->SetInt(14, 2);  // Large, 14 pixels
    field->Refresh();
    EXPECT_EQ(field->GetProp(5).GetInt(), 15);
    EXPECT_TRUE(IsHidden(*field, 212));
    EXPECT_TRUE(IsHidden(*field, 29));

    // Property 28 turns on several lines. Only then do rows 212, the line count, and 29 show, and
    // only then does the count enter the height.
    field->SetBool(28, true);
    field->SetInt(212, 3);
    field->Refresh();
    EXPECT_EQ(field->GetProp(5).GetInt(), 43);
    EXPECT_FALSE(IsHidden(*field, 212));
    EXPECT_FALSE(IsHidden(*field, 29));
}

TEST_F(PalmRefresh, HeightsFromFontsOutsideTheTableUseTheFallbackLineHeight) {
    // The table ends at index 7, so 8 is the first index past it; -1 and 1000 cover a negative and
    // a distant one. The index must not be used to read the table.
    for (int font : {8, -1, 1000}) {
        auto field = Make<ui::Defined>("PALM::Field");
        field->SetInt(14, font);
        field->Refresh();
        // One fallback line of 11 pixels plus the field's extra one.
        EXPECT_EQ(field->GetProp(5).GetInt(), 12) << font;

        auto box = Make<ui::Defined>("PALM::CheckBox");
        box->SetInt(14, font);
        box->Refresh();
        EXPECT_EQ(box->GetProp(5).GetInt(), PALM::kFallbackLineHeight) << font;

        auto list = Make<PALM::List>("PALM::List");
        list->SetInt(14, font);
        // No refresh is needed for the list: reading its rectangle works out the height from four
        // rows.
        EXPECT_EQ(list->GetRect().Height(), 4 * PALM::kFallbackLineHeight) << font;
    }
}

// A product of rows and font height that does not fit an int must stop at the largest int, since
// signed overflow is undefined behaviour and could turn up as a negative height.
TEST_F(PalmRefresh, HugeRowCountsGiveTheLargestHeightInsteadOfOverflowing) {
    constexpr int kMax = std::numeric_limits<int>::max();
    auto field = Make<ui::Defined>("PALM::Field");
    field->SetBool(28, true);
    field->SetInt(212, kMax);
    field->Refresh();
    EXPECT_EQ(field->GetProp(5).GetInt(), kMax);

    auto list = Make<PALM::List>("PALM::List");
    // With a top of 100, adding the already limited height would overflow a second time, so the
    // bottom edge must be limited as well.
    list->SetInt(3, 100);
    list->SetInt(36, kMax / 2);
    EXPECT_EQ(list->GetRect().bottom, kMax);
    EXPECT_EQ(list->GetProp(5).GetInt(), kMax);
}

// Both take the bare height of the font, 19 and 9 pixels, without the extra pixel of the field.
TEST_F(PalmRefresh, CheckBoxAndPopupHeightsFollowTheirFont) {
    auto box = Make<ui::Defined>("PALM::CheckBox");
    box->SetInt(14, 6);  // LED, 19 pixels
    EXPECT_EQ(box->Refresh(), 1);
    EXPECT_EQ(box->GetProp(5).GetInt(), 19);

    auto popup = Make<ui::Defined>("PALM::Popup");
    popup->SetInt(14, 3);  // Symbol, 9 pixels
    EXPECT_EQ(popup->Refresh(), 1);
    EXPECT_EQ(popup->GetProp(5).GetInt(), 9);
}

// The height is rows times font height: 4 x 11 = 44 for a new list, and 3 x 14 = 42 after the
// change. It is worked out when the rectangle is read and also written back to property 5.
TEST_F(PalmRefresh, ListHeightIsVisibleRowsTimesFontHeightWhenTheRectangleIsRead) {
    auto list = Make<PALM::List>("PALM::List");
    EXPECT_EQ(list->GetRect().Height(), 44);
    EXPECT_EQ(list->GetProp(5).GetInt(), 44);
    list->SetInt(14, 2);
    list->SetInt(36, 3);
    // A height set by hand does not last: the next read replaces the 7 with 42.
    list->SetInt(5, 7);
    const ui::Rect r = list->GetRect();
    EXPECT_EQ(r.Height(), 42);
    EXPECT_EQ(list->GetProp(5).GetInt(), 42);
    list->SetInt(36, 2);
    // Refresh brings the property up to date too, here to 2 x 14 = 28, without a read of the
    // rectangle.
    list->Refresh();
    EXPECT_EQ(list->GetProp(5).GetInt(), 28);
}

// Popups are taken from the list's own form in child order. The selector and the other form's
// popup must be left out.
TEST_F(PalmRefresh, TriggerPopupListsThePopupsOfTheSameFormOnly) {
    auto form = Make<ui::Defined>("PALM::Form");
    auto other = Make<ui::Defined>("PALM::Form");
    auto* first = AddNew<ui::Defined>(*form, "PALM::Popup");
    AddNew<ui::Defined>(*form, "PALM::Selector");
    auto* list = AddNew<ui::Defined>(*form, "PALM::List");
    auto* second = AddNew<ui::Defined>(*form, "PALM::Popup");
    AddNew<ui::Defined>(*other, "PALM::Popup");
    list->Refresh();
    EXPECT_EQ(ChoiceValues(*list, 37), (std::vector<int>{0, first->Id(), second->Id()}));

    auto alone = Make<ui::Defined>("PALM::List");
    // This popup exists, but on a form the list does not belong to, so the value must fall back to
    // 0.
    alone->SetInt(37, first->Id());
    alone->Refresh();
    EXPECT_EQ(ChoiceValues(*alone, 37), std::vector<int>{0});
    EXPECT_EQ(alone->GetProp(37).GetInt(), 0);

    // A list held by something other than a form (the clipboard's container) has no form whose
    // popups could trigger it, even when popups sit beside it.
    auto holder = Make<ui::Defined>("ui::ClipbrdItem");
    auto* heldPopup = AddNew<ui::Defined>(*holder, "PALM::Popup");
    auto* held = AddNew<ui::Defined>(*holder, "PALM::List");
    // The popup sits right beside the list, so a search through the parent's children without a
    // check that the parent is a form would wrongly keep this id.
    held->SetInt(37, heldPopup->Id());
    held->Refresh();
    EXPECT_EQ(ChoiceValues(*held, 37), std::vector<int>{0});
    EXPECT_EQ(held->GetProp(37).GetInt(), 0);
}

TEST_F(PalmRefresh, SliderCustomShowsTheBitmapRowsAndClearsThemWhenOff) {
    FakeHost host;
    auto* bmp = AddNew<ui::Defined>(*host.bitmaps, "ui::ResBitmap");
    auto slider = Make<ui::Defined>("PALM::Slider");
    // Property 207 turns custom bitmaps on. That shows rows 205 and 206 and fills their choices,
    // but picks no bitmap.
    slider->SetBool(207, true);
    slider->Refresh();
    EXPECT_FALSE(IsHidden(*slider, 205));
    EXPECT_FALSE(IsHidden(*slider, 206));
    EXPECT_EQ(slider->GetProp(205).GetInt(), 0);
    EXPECT_EQ(ChoiceValues(*slider, 206), (std::vector<int>{0, bmp->Id()}));

    slider->SetInt(205, bmp->Id());
    slider->SetInt(206, bmp->Id());
    slider->Refresh();
    EXPECT_EQ(slider->GetProp(205).GetInt(), bmp->Id());

    // Turning it off does more than hide the rows: the chosen bitmaps are cleared to 0, although
    // the project still has them.
    slider->SetBool(207, false);
    slider->Refresh();
    EXPECT_TRUE(IsHidden(*slider, 205));
    EXPECT_TRUE(IsHidden(*slider, 206));
    EXPECT_EQ(slider->GetProp(205).GetInt(), 0);
    EXPECT_EQ(slider->GetProp(206).GetInt(), 0);
}

TEST_F(PalmRefresh, BitmapControlListsTheProjectsBitmaps) {
    FakeHost host;
    auto* a = AddNew<ui::Defined>(*host.bitmaps, "ui::ResBitmap");
    auto* b = AddNew<ui::Defined>(*host.bitmaps, "ui::ResBitmap");
    auto bitmap = Make<ui::Defined>("PALM::Bitmap");
    // An id that no bitmap in the project has, so the refresh must put it back to 0.
    bitmap->SetInt(204, 7777);
    EXPECT_EQ(bitmap->Refresh(), 1);
    EXPECT_EQ(ChoiceValues(*bitmap, 204), (std::vector<int>{0, a->Id(), b->Id()}));
    EXPECT_EQ(bitmap->GetProp(204).GetInt(), 0);
}

// A gadget declaration file as the quick parse leaves it: structure symbols with their events.
ui::Defined* AddGadgetFile(FakeHost& host, const std::vector<std::pair<std::string, std::vector<std::string>>>& decls) {
    // The host's folder owns the file. The pointer returned is borrowed, and null tells the caller
    // that the file could not be made.
    auto* file = AddNew<ui::Defined>(*host.gadgetFiles, "ui::GadgetFile");
    if (!file) return nullptr;
    for (const auto& [name, events] : decls) {
        auto symbol = std::make_unique<ui::Symbol>("", name, PALM::Gadget::kDeclarationKind, 1, "g.qc");
        // The events are filled in before the symbol is handed over, as the local pointer is empty
        // after the move.
        for (const auto& e : events) symbol->Events().push_back({e, 0});
        file->AddChild(std::move(symbol));
    }
    // Other kinds of symbol are no gadget types.
    file->AddChild(std::make_unique<ui::Symbol>("", "helper", 0, 9, "g.qc"));
    return file;
}

// Declarations are numbered through all gadget files in order, not anew for each file: "meter"
// from the second file gets 2. The gadget is matched by the text in property 210, and that
// declaration's two events replace the six it started with.
TEST_F(PalmRefresh, GadgetTakesTheEventsOfTheDeclarationItNames) {
    FakeHost host;
    auto* file1 = AddGadgetFile(host, {{"dial", {"onspin"}}, {"myGadget", {"onopen", "ontap"}}});
    AddNew<ui::Defined>(*host.gadgetFiles, "ui::SourceFile");  // not a gadget file: skipped
    auto* file2 = AddGadgetFile(host, {{"meter", {"onfill"}}});
    ASSERT_TRUE(file1 && file2);

    auto gadget = Make<PALM::Gadget>("PALM::Gadget");
    gadget->SetString(210, "myGadget");
    EXPECT_EQ(gadget->Refresh(), 1);

    const auto& choices = gadget->GetProp(210).Choices();
    EXPECT_EQ(choices, (std::vector<ui::Choice>{{"dial", 0}, {"myGadget", 1}, {"meter", 2}}));
    ASSERT_EQ(gadget->Events().size(), 2u);
    EXPECT_EQ(gadget->Events()[0].name, "onopen");
    EXPECT_EQ(gadget->Events()[1].name, "ontap");
    // Only the two gadget files are tagged, in folder order, and the symbols are refreshed once
    // for both, not once for each file.
    EXPECT_EQ(host.taggedFiles, (std::vector<int>{file1->Id(), file2->Id()}));
    EXPECT_EQ(host.symbolRefreshes, 1);
    EXPECT_EQ(gadget->GetProp(210).GetString(), "myGadget");
}

// "Dial" does not match "dial", so the gadget counts as undeclared. It must keep its six starting
// events and the typed name, unlike the id lists, where an unknown value is reset to 0.
TEST_F(PalmRefresh, GadgetWithAnUndeclaredTypeKeepsItsEventsAndText) {
    FakeHost host;
    AddGadgetFile(host, {{"dial", {"onspin"}}});
    auto gadget = Make<PALM::Gadget>("PALM::Gadget");
    gadget->SetString(210, "Dial");  // names are compared with case
    gadget->Refresh();
    EXPECT_EQ(gadget->Events().size(), 6u);
    EXPECT_EQ(gadget->GetProp(210).GetString(), "Dial");
}

// This list has no "(None)" entry, so without a project it is empty.
TEST_F(PalmRefresh, GadgetWithoutAProjectHasNoTypeChoices) {
    auto gadget = Make<PALM::Gadget>("PALM::Gadget");
    gadget->Refresh();
    EXPECT_TRUE(gadget->GetProp(210).Choices().empty());
    EXPECT_EQ(gadget->Events().size(), 6u);
}

}  // namespace

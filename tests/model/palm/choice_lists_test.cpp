// Choice lists drawn from project items: "(None)" first, items of the right kind in child order,
// a vanished value reset to 0.
#include <vector>

#include <gtest/gtest.h>

#include "kovra/model/core/interfaces.h"
#include "kovra/model/nodes/language_file.h"
#include "kovra/model/palm/choice_lists.h"
#include "palm_test_support.h"

namespace {

using palmtest::AddNew;
using palmtest::FakeHost;
using palmtest::Make;
using palmtest::PalmTest;

// The tests give a bare owner object one property, let a rebuild function fill its choices from a
// source folder, and then read back both the choices and the value, since a rebuild may change the
// two together.
class ChoiceLists : public PalmTest {};

TEST_F(ChoiceLists, RebuildKeepsItemsOfTheKindInOrderAndResetsAVanishedValue) {
    ui::Defined source;
    auto* a = AddNew<ui::Defined>(source, "ui::ResString");
    AddNew<ui::Defined>(source, "ui::ResBitmap");
    auto* b = AddNew<ui::Defined>(source, "ui::ResString");
    ui::Defined owner;
    // The value starts as the id of the second string, so it is valid until that string is
    // removed.
    owner.AddProp(10, ui::prop(b->Id()), 0x8);

    // All three children pass this filter, and "(None)" makes four.
    ui::RebuildIdChoices(owner, 10, &source, ui::IsA<ui::Interactable>);
    EXPECT_EQ(owner.GetProp(10).Choices().size(), 4u);

    // The filter now accepts names that start with "str", which drops the bitmap between the two
    // strings and keeps their order.
    ui::RebuildIdChoices(owner, 10, &source, [](const ui::Defined& d) { return d.Name().rfind("str", 0) == 0; });
    EXPECT_EQ(owner.GetProp(10).Choices(),
              (std::vector<ui::Choice>{{"(None)", 0}, {a->Name(), a->Id()}, {b->Name(), b->Id()}}));
    EXPECT_EQ(owner.GetProp(10).GetInt(), b->Id());

    // The held id is no longer among the choices after this, so the next rebuild must put the
    // value back to 0.
    source.RemoveById(b->Id());
    ui::RebuildIdChoices(owner, 10, &source, [](const ui::Defined& d) { return d.Name().rfind("str", 0) == 0; });
    EXPECT_EQ(owner.GetProp(10).GetInt(), 0);

    // A null source is allowed and gives just the "(None)" entry.
    ui::RebuildIdChoices(owner, 10, nullptr, ui::IsA<ui::Interactable>);
    EXPECT_EQ(owner.GetProp(10).Choices(), (std::vector<ui::Choice>{{"(None)", 0}}));
}

// The reset to 0 is for numbers only: the text stays although it matches no choice, while the list
// is still rebuilt.
TEST_F(ChoiceLists, APropertyHoldingNoNumberKeepsItsValue) {
    ui::Defined owner;
    owner.AddProp(13, ui::prop("text"), 0x8);
    ui::RebuildIdChoices(owner, 13, nullptr, ui::IsA<ui::Interactable>);
    EXPECT_EQ(owner.GetProp(13).GetString(), "text");
    EXPECT_EQ(owner.GetProp(13).Choices().size(), 1u);
}

TEST_F(ChoiceLists, LanguageFilesComeFromTheProjectsLanguageFolder) {
    ui::Defined owner;
    owner.AddProp(214, ui::prop(0), 0x8);
    // With no host yet there is no language folder, which must give "(None)" and not fail.
    ui::RebuildLanguageFileChoices(owner, 214);
    EXPECT_EQ(owner.GetProp(214).Choices(), (std::vector<ui::Choice>{{"(None)", 0}}));

    FakeHost host;
    auto* file = AddNew<ui::LanguageFile>(*host.languageFiles, "ui::LanguageFile");
    ASSERT_NE(file, nullptr);
    // Property 0 of the file, its path, becomes the label of the choice; the file's id becomes the
    // value.
    file->SetString(0, "lang/fr.txt");
    owner.SetInt(214, file->Id());
    ui::RebuildLanguageFileChoices(owner, 214);
    EXPECT_EQ(owner.GetProp(214).Choices(),
              (std::vector<ui::Choice>{{"(None)", 0}, {"lang/fr.txt", file->Id()}}));
    EXPECT_EQ(owner.GetProp(214).GetInt(), file->Id());
}

// The old entry must be gone rather than joined by the fonts, and the chosen value 3 must survive
// the change of list.
TEST_F(ChoiceLists, FontChoicesReplaceWhateverWasThere) {
    ui::prop font(3);
    font.Choices() = {{"stale", 99}};
    ui::SetFontChoices(font);
    ASSERT_EQ(font.Choices().size(), 8u);
    EXPECT_EQ(font.Choices().front(), (ui::Choice{"Standard", 0}));
    EXPECT_EQ(font.Choices().back(), (ui::Choice{"LargeBold", 7}));
    EXPECT_EQ(font.GetInt(), 3);
}

}  // namespace

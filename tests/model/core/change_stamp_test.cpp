// Change stamps: every way of changing an object, or of getting something of it that can be
// changed, marks the object and its ancestors with the stamp of the changes after the last seal;
// reading through a const view marks nothing.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "kovra/model/core/defined.h"
#include "kovra/model/core/xml_scanner.h"
#include "test_classes.h"

namespace {

using ui::Defined;

// A folder holding a form-like object with two controls; the second control holds one more.
struct Tree {
    Defined folder;
    Defined* form = nullptr;
    Defined* first = nullptr;
    Defined* second = nullptr;
    Defined* inner = nullptr;

    Tree() {
        form = folder.AddChild(std::make_unique<Defined>());
        first = form->AddChild(std::make_unique<Defined>());
        second = form->AddChild(std::make_unique<Defined>());
        inner = second->AddChild(std::make_unique<Defined>());
        first->AddProp(ui::kPropX, ui::prop(10), 0);
        first->AddProp(ui::kPropName, ui::prop("first"), 0);
        first->AddProp(77, ui::prop(false), 0);
        inner->AddProp(ui::kPropY, ui::prop(0), 0);
    }
};

struct Writer {
    const char* name;
    std::function<void(Tree&)> write;
};

const Writer kWriters[] = {
    {"SetInt", [](Tree& t) { t.first->SetInt(ui::kPropX, 11); }},
    {"SetString", [](Tree& t) { t.first->SetString(ui::kPropName, "renamed"); }},
    {"SetBool", [](Tree& t) { t.first->SetBool(77, true); }},
    {"SetProp", [](Tree& t) { t.first->SetProp(ui::kPropX, ui::prop(12)); }},
    {"AddProp", [](Tree& t) { t.first->AddProp(78, ui::prop(1), 0); }},
    {"WriteThroughGetProp", [](Tree& t) { t.first->GetProp(ui::kPropX).SetInt(13); }},
    {"WriteThroughGetPropByName", [](Tree& t) { t.first->GetPropByName(std::as_const(*t.first).GetProp(ui::kPropName).Name()).SetString("x"); }},
    {"WriteThroughProps", [](Tree& t) { t.first->Props().erase(ui::kPropX); }},
    {"PropCopyEntersAProperty", [](Tree& t) { (void)t.first->PropCopy(79); }},
    {"SetId", [](Tree& t) { t.first->SetId(4242); }},
    {"SetAttr", [](Tree& t) { t.first->SetAttr(3); }},
    {"Assignment", [](Tree& t) { *t.first = Defined(); }},
    {"ADeepChangeReachesTheForm", [](Tree& t) { t.inner->SetInt(ui::kPropY, 5); }},
    {"AddChild", [](Tree& t) { t.second->AddChild(std::make_unique<Defined>()); }},
    {"DetachChild", [](Tree& t) { (void)t.form->DetachChild(t.first); }},
    {"RemoveByIdOfADeepObject",
     [](Tree& t) {
         t.inner->SetId(5151);
         (void)ui::SealChangeStamps();  // only the removal counts below
         // Removing through the folder must mark the form, whose subtree lost an object.
         const std::uint64_t before = t.form->ChangeStamp();
         ASSERT_TRUE(t.folder.RemoveById(5151));
         ASSERT_GT(t.form->ChangeStamp(), before);
     }},
    {"ClearChildren", [](Tree& t) { t.second->ClearChildren(); }},
    {"ReorderThroughChildren", [](Tree& t) { std::swap(t.form->Children()[0], t.form->Children()[1]); }},
    {"SetParent", [](Tree& t) { t.first->SetParent(t.second); }},
    {"ReadFromXml",
     [](Tree& t) {
         const std::string text = "<Defined><member Id=\"2\"><prop type=\"2\" val=\"99\"/></member></Defined>";
         ui::XmlScanner xml(text);
         ASSERT_EQ(xml.Next(), ui::XmlScanner::Token::kStart);
         t.first->FromXml(xml);
     }},
};

class ChangeStampWriter : public ::testing::TestWithParam<Writer> {};

TEST_P(ChangeStampWriter, MarksTheObjectAndEveryAncestor) {
    Tree tree;
    const std::uint64_t sealed = ui::SealChangeStamps();
    ASSERT_LE(tree.form->ChangeStamp(), sealed);
    ASSERT_LE(tree.folder.ChangeStamp(), sealed);
    GetParam().write(tree);
    if (HasFatalFailure()) return;
    EXPECT_GT(tree.form->ChangeStamp(), sealed);
    EXPECT_GT(tree.folder.ChangeStamp(), sealed);
}

INSTANTIATE_TEST_SUITE_P(Writers, ChangeStampWriter, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<Writer>& info) { return std::string(info.param.name); });

TEST(ChangeStamp, ReadingThroughAConstViewMarksNothing) {
    Tree tree;
    const std::uint64_t sealed = ui::SealChangeStamps();
    const Defined& form = *tree.form;
    for (const auto& child : form.Children()) {
        const Defined& control = *child;
        (void)control.HasProp(ui::kPropX);
        (void)control.Props().size();
        (void)control.Name();
        (void)control.ToXml();
        if (control.HasProp(ui::kPropX)) (void)control.GetProp(ui::kPropX).GetInt();
    }
    (void)form.FindById(0);
    EXPECT_LE(tree.form->ChangeStamp(), sealed);
    EXPECT_LE(tree.first->ChangeStamp(), sealed);
}

TEST(ChangeStamp, WritingTheValueAPropertyHoldsIsNoChange) {
    Tree tree;
    const std::uint64_t sealed = ui::SealChangeStamps();
    tree.first->SetInt(ui::kPropX, 10);
    tree.first->SetString(ui::kPropName, "first");
    tree.first->SetBool(77, false);
    EXPECT_LE(tree.form->ChangeStamp(), sealed);
    // Another value, or a value of another type, is a write as before.
    tree.first->SetBool(77, true);
    EXPECT_GT(tree.form->ChangeStamp(), sealed);
    EXPECT_THROW(tree.first->SetInt(ui::kPropName, 0), ui::wrongtype);
}

TEST(ChangeStamp, EveryChangeAfterASealCarriesALaterStampAndANewObjectTheLatest) {
    Tree tree;
    const std::uint64_t first = ui::SealChangeStamps();
    tree.first->SetInt(ui::kPropX, 1);
    const std::uint64_t marked = tree.form->ChangeStamp();
    EXPECT_GT(marked, first);
    // Changes between two seals share a stamp; the next seal returns it.
    tree.inner->SetInt(ui::kPropY, 2);
    EXPECT_EQ(tree.form->ChangeStamp(), marked);
    const std::uint64_t second = ui::SealChangeStamps();
    EXPECT_EQ(second, marked);
    // An object made after a seal (maybe where a gone one stood) is newer than the seal.
    const auto made = std::make_unique<Defined>();
    EXPECT_GT(made->ChangeStamp(), second);
    const Defined copy(*tree.first);
    EXPECT_GT(copy.ChangeStamp(), second);
}

}  // namespace

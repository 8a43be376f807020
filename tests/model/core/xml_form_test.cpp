/*
 * Checks how a tree of model objects is written as XML text and rebuilt from it. The reader
 * creates objects through the factory by their type attribute, fills in properties and children,
 * and returns null when a part does not fit. Rebuilt objects keep the ids and default names their
 * constructors gave them, so the round trips compare everything else, and the written names can be
 * collected separately. The fixture registers the test classes and resets the id pool, which lets
 * the failure cases check that ids and objects are given back.
 */
#include "kovra/model/core/xml_form.h"

#include <gtest/gtest.h>

#include "kovra/model/core/clipbrd_item.h"
#include "kovra/model/core/factory.h"
#include "kovra/model/core/id_pool.h"
#include "test_classes.h"

namespace {

using coretest::Node;

class XmlForm : public ::testing::Test {
protected:
    void SetUp() override {
        coretest::RegisterTestClasses();
        ui::ResetIds();
    }
    void TearDown() override { ui::ResetIds(); }

    static std::unique_ptr<ui::Defined> NewNode() { return ui::OwnedCast<ui::Defined>(ui::CreateByTypeCode(9001)); }
};

// Holds the five characters with a special meaning in XML, both kinds of line break and a tab. By
// the XML rules raw line breaks and tabs in an attribute are read as spaces, so they survive only
// as character references.
const char* const kTricky = "a & b < c > d \"quoted\" 'single'\nline two\r\n\ttabbed";

// A container with two nodes, the second with a child, and properties of every kind.
std::unique_ptr<ui::Defined> SampleTree() {
    auto root = std::make_unique<ui::ClipbrdItem>();
    root->SetAttr(0x5);
    auto first = ui::OwnedCast<ui::Defined>(ui::CreateByTypeCode(9001));
    first->SetString(ui::kPropText, kTricky);
    first->SetInt(ui::kPropX, -42);
    ui::prop flag(true);
    // The choice names hold characters that need escaping as well, since these texts are written
    // apart from the value.
    flag.Choices() = {{"No & none", 0}, {"Yes <1>", 1}};
    flag.Depends() = {2, 3};
    flag.Info() = 7;
    flag.Regexp() = 100;
    flag.RegexpHelp() = 101;
    first->AddProp(26, flag, 0x88);
    auto second = ui::OwnedCast<ui::Defined>(ui::CreateByTypeCode(9001));
    // This is bit 19, the leftmost of the 20 digits in an attribute word, so a word cut short
    // would lose it.
    second->SetAttr(0x80000);
    second->AddChild(ui::OwnedCast<ui::Defined>(ui::CreateByTypeCode(9001)));
    root->AddChild(std::move(first));
    root->AddChild(std::move(second));
    return root;
}

TEST_F(XmlForm, WrittenForm) {
    // The pool has just been reset, so this node gets id 1000, and the expected text can contain
    // "node1000".
    auto node = NewNode();
    const std::string text = node->ToXml();
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix. The rest of the text is left open.
    EXPECT_EQ(text.rfind("<Defined type=\"class coretest::Node\" attr=\"00000000000000000000\"><member Id=\"0\">"
                         "<prop attr=\"00000000000000000000\" type=\"1\" name=\"Name\" val=\"node1000\" regexp=\"0\" "
                         "regexphlp=\"0\" info=\"0\" id=\"0\"></prop></member>",
                         0),
              0u)
        << text;
    EXPECT_EQ(text.back(), '\n');
    // The word is binary with the highest bit first: 0x80001 sets bits 19 and 0, the first and
    // last digit.
    EXPECT_EQ(ui::AttrWord(0x80001), "10000000000000000001");
    EXPECT_EQ(ui::ParseAttrWord("101"), 5);
    // The first 20 digits are eighteen zeros and two ones, which gives 3; the remaining ones are
    // ignored.
    EXPECT_EQ(ui::ParseAttrWord("0000000000000000001111111"), 3);  // only the first 20 digits count
    // A digit other than 0 or 1 is refused, not skipped.
    EXPECT_THROW(ui::ParseAttrWord("0102"), std::invalid_argument);
}

TEST_F(XmlForm, RoundTripKeepsEverythingButIdsAndNames) {
    auto tree = SampleTree();
    const std::string text = tree->ToXml();
    std::unique_ptr<ui::Defined> copy = ui::CreateFromXml(text);
    ASSERT_NE(copy, nullptr) << text;
    EXPECT_EQ(ui::TypeName(copy.get()), "class ui::ClipbrdItem");
    EXPECT_EQ(copy->Attr(), 0x5);
    ASSERT_EQ(copy->Children().size(), 2u);

    const ui::Defined& first = *copy->Children()[0];
    const ui::Defined& original = *tree->Children()[0];
    EXPECT_EQ(first.GetProp(ui::kPropText).GetString(), kTricky);
    EXPECT_EQ(first.GetProp(ui::kPropX).GetInt(), -42);
    // Both trees are alive at this point, so the copy cannot use the original's ids, and its
    // default names differ with them.
    EXPECT_NE(first.Id(), original.Id());
    EXPECT_EQ(first.Name(), ui::DefaultObjectName("node", first.Id()));
    const ui::prop& flag = first.GetProp(26);
    const ui::prop& sourceFlag = original.GetProp(26);
    EXPECT_TRUE(flag.GetBool());
    EXPECT_EQ(flag.Choices(), sourceFlag.Choices());
    EXPECT_EQ(flag.Depends(), sourceFlag.Depends());
    EXPECT_EQ(flag.Attributes(), 0x88);
    EXPECT_EQ(flag.Info(), 7);
    EXPECT_EQ(flag.Regexp(), 100);
    EXPECT_EQ(flag.RegexpHelp(), 101);
    EXPECT_EQ(flag.Name(), sourceFlag.Name());
    EXPECT_EQ(flag.Id(), 26);
    EXPECT_EQ(flag.Description(), "");  // descriptions are not carried

    const ui::Defined& second = *copy->Children()[1];
    EXPECT_EQ(second.Attr(), 0x80000);
    ASSERT_EQ(second.Children().size(), 1u);
    // Parent pointers are not part of the text; they have to be set again as the children are
    // added.
    EXPECT_EQ(second.Children()[0]->Parent(), &second);

    // Writing the copy gives the same text but for the ids and names.
    std::unique_ptr<ui::Defined> again = ui::CreateFromXml(copy->ToXml());
    ASSERT_NE(again, nullptr);
    // The text has now been written and read twice, so escaping that was applied or removed once
    // too often would show.
    EXPECT_EQ(again->Children()[0]->GetProp(ui::kPropText).GetString(), kTricky);
}

TEST_F(XmlForm, TheNamesWrittenAreHandedOverWhileTheObjectsKeepTheirNewOnes) {
    auto tree = SampleTree();
    // A name that no default could match makes it clear which of the two names is being looked at.
    tree->Children()[0]->SetString(ui::kPropName, "okButton");
    const std::string text = tree->ToXml();
    const ui::Defined& grandchild = *tree->Children()[1]->Children()[0];

    ui::WrittenNames names;
    std::unique_ptr<ui::Defined> copy = ui::CreateFromXml(text, &names);
    ASSERT_NE(copy, nullptr);
    const ui::Defined& first = *copy->Children()[0];
    const ui::Defined& nested = *copy->Children()[1]->Children()[0];
    EXPECT_EQ(first.Name(), ui::DefaultObjectName("node", first.Id()));
    // The map is keyed by the address of the rebuilt object, so it is searched with objects from
    // copy, not from tree, and its keys mean something only while copy lives.
    EXPECT_EQ(names.at(&first), "okButton");
    EXPECT_EQ(names.at(&nested), grandchild.Name());
    EXPECT_EQ(names.count(copy.get()), 0u);  // the container has no name

    // A text that does not read whole hands over nothing.
    ui::WrittenNames none;
    // Half of the text leaves elements unclosed. Names met before the break must not reach the
    // caller, since their objects are gone.
    EXPECT_EQ(ui::CreateFromXml(text.substr(0, text.size() / 2), &none), nullptr);
    EXPECT_TRUE(none.empty());
}

TEST_F(XmlForm, ChildrenEndWithALineFeed) {
    auto tree = SampleTree();
    const std::string text = tree->ToXml();
    EXPECT_NE(text.find("</Defined>\n<Defined"), std::string::npos);
}

TEST_F(XmlForm, RealAndCharacterValuesAndMissingVal) {
    const std::string text =
        "<Defined type=\"class coretest::Node\" attr=\"0\">"
        "<member Id=\"300\"><prop type=\"3\" val=\"2.75\"></prop></member>"
        "<member Id=\"301\"><prop type=\"5\" val=\"Zed\"></prop></member>"
        "<member Id=\"302\"><prop type=\"2\"></prop></member>"
        "<member Id=\"303\"><prop type=\"1\"></prop></member>"
        "<member Id=\"304\"></member>"
        "<Unknown/>"
        "</Defined>";
    auto node = ui::CreateFromXml(text);
    ASSERT_NE(node, nullptr);
    // A real value keeps its fraction, while a character takes only the first letter of "Zed". A
    // missing val gives 0 for an int and empty text for a string. A member without a prop enters
    // nothing, and the unknown element is skipped.
    EXPECT_EQ(node->GetProp(300).ToString(), "2.75");
    EXPECT_EQ(node->GetProp(301).ToString(), "Z");
    EXPECT_EQ(node->GetProp(302).GetInt(), 0);
    EXPECT_EQ(node->GetProp(303).GetString(), "");
    EXPECT_FALSE(node->HasProp(304));
}

// Whatever the reader accepts, the writer writes so that it reads back equal: an object read
// from a text can always be copied again.
TEST_F(XmlForm, WhatIsReadIsWrittenSoThatItReadsBackEqual) {
    const std::string node = "<Defined type=\"class coretest::Node\" attr=\"0\">";
    // The first case matters most: a character property without val is accepted, but one with an
    // empty val is refused, so the writer must not turn the one into the other.
    const std::string props[] = {
        "<prop type=\"5\"></prop>",  // a character property without a character
        "<prop type=\"5\" val=\"Zed\"></prop>",
        "<prop type=\"5\" val=\"&amp;\"></prop>",
        "<prop type=\"5\" val=\"&#9;\"></prop>",
        "<prop type=\"3\" val=\"2.75\"></prop>",
        "<prop type=\"3\"></prop>",
        "<prop type=\"1\" val=\"a&#10;b&#13;&#9;&lt;&quot;\"></prop>",
        "<prop type=\"4\" val=\"TRUE\"></prop>",
    };
    for (const std::string& prop : props) {
        SCOPED_TRACE(prop);
        auto first = ui::CreateFromXml(node + "<member Id=\"500\">" + prop + "</member></Defined>");
        ASSERT_NE(first, nullptr);
        auto again = ui::CreateFromXml(first->ToXml());
        ASSERT_NE(again, nullptr);
        // Comparing the XML form catches a changed type or attribute that ToString would not show.
        EXPECT_EQ(again->GetProp(500).ToXml(), first->GetProp(500).ToXml());
        EXPECT_EQ(again->GetProp(500).ToString(), first->GetProp(500).ToString());
    }
}

TEST_F(XmlForm, MalformedTextsGiveNullAndReleaseTheirIds) {
    const std::string node = "<Defined type=\"class coretest::Node\" attr=\"0\">";
    const std::string good = node + "</Defined>";
    // This text is well formed but 10000 levels deep, so matching tags alone do not make a text
    // readable.
    std::string deep;
    for (int i = 0; i < 10000; ++i) deep += node;
    for (int i = 0; i < 10000; ++i) deep += "</Defined>";
    // Several texts fail only after objects have been built, such as an unknown class behind two
    // good children, or a name of the wrong type in a nested node. There the finished part of the
    // tree has to be taken down as well.
    const std::string cases[] = {
        "",
        "not xml",
        "<Defined type=\"class coretest::Node\" attr=\"0\">",               // unclosed
        "<Defined type=\"class coretest::Node\"><member></Defined></member>",  // wrong nesting
        "<Defined attr=\"0\"></Defined>",                                   // no type
        "<Defined type=\"\"></Defined>",
        "<Defined type=\"class No::Such\"></Defined>",
        node + "<member Id=\"1\"><prop attr=\"0012\" type=\"1\" val=\"x\"></prop></member></Defined>",
        node + "<member Id=\"500\"><prop type=\"0\" val=\"x\"></prop></member></Defined>",
        node + "<member Id=\"500\"><prop val=\"x\"></prop></member></Defined>",
        node + "<member Id=\"500\"><prop type=\"9\" val=\"x\"></prop></member></Defined>",
        node + "<member Id=\"500\"><prop type=\"5\" val=\"\"></prop></member></Defined>",
        node + "<member Id=\"1\"><prop type=\"2\" val=\"5\"></prop></member></Defined>",  // Text is a string
        "<Defined type=\"x\" attr=\"2\"></Defined>",
        node + good + good + "<Defined type=\"class No::Such\"></Defined>" + "</Defined>",
        node + good + node + "<member Id=\"0\"><prop type=\"2\" val=\"1\"></prop></member></Defined></Defined>",
        deep,
    };
    // The count is compared after each text, so a failure points at the text that left an object
    // behind.
    const int liveBefore = coretest::LiveNodes();
    for (const std::string& text : cases) {
        EXPECT_EQ(ui::CreateFromXml(text), nullptr) << text.substr(0, 200);
        EXPECT_EQ(coretest::LiveNodes(), liveBefore);
        // The pool gives the lowest free id, so getting 1000 shows that the failed read returned
        // the first id. It is released again so that the next text starts from the same state.
        EXPECT_EQ(ui::NewControlId(), 1000) << "ids not released by " << text.substr(0, 200);
        ui::ReleaseId(1000);
    }
}

TEST_F(XmlForm, NestingUpToTheLimitIsRead) {
    const std::string node = "<Defined type=\"class coretest::Node\" attr=\"0\">";
    std::string text;
    // The outermost object counts as the first level: exactly kMaxXmlDepth nested objects are
    // read, and wrapping them in one more gives null.
    for (int i = 0; i < ui::kMaxXmlDepth; ++i) text += node;
    for (int i = 0; i < ui::kMaxXmlDepth; ++i) text += "</Defined>";
    EXPECT_NE(ui::CreateFromXml(text), nullptr);
    EXPECT_EQ(ui::CreateFromXml(node + text + "</Defined>"), nullptr);
}

TEST_F(XmlForm, TheTextCannotPutAnotherObjectsIdOrName) {
    const std::string text =
        "<Defined type=\"class coretest::Node\" attr=\"0\">"
        "<member Id=\"0\"><prop type=\"1\" val=\"stolen\"></prop></member>"
        "<member Id=\"9\"><prop type=\"2\" val=\"1234\"></prop></member>"
        "</Defined>";
    auto node = ui::CreateFromXml(text);
    ASSERT_NE(node, nullptr);
    // Members 0 and 9 carry a name and an id that are well formed, so the read succeeds, but the
    // values from the constructor stay. Taking 1234 from the text could give two live objects the
    // same id.
    EXPECT_EQ(node->Id(), 1000);
    EXPECT_EQ(node->Name(), "node1000");
}

}  // namespace

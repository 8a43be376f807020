// A form holding every control kind and a menu bar survives its object-tree text: the same
// classes in the same order with the same properties, only ids and default names made anew.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kovra/model/core/id_pool.h"
#include "kovra/model/core/interfaces.h"
#include "kovra/model/core/xml_form.h"
#include "palm_test_support.h"

namespace {

using palmtest::AddNew;
using palmtest::Make;
using palmtest::PalmTest;

const char* const kControlClasses[] = {"PALM::Label",  "PALM::Field",    "PALM::Button",   "PALM::PushButton",
                                       "PALM::RepeatButton", "PALM::CheckBox", "PALM::Popup", "PALM::List",
                                       "PALM::Selector", "PALM::Bitmap",  "PALM::Graffiti", "PALM::Scroll",
                                       "PALM::Gadget", "PALM::Slider"};

std::unique_ptr<ui::Defined> DemoForm() {
    auto form = Make<ui::Defined>("PALM::Form");
    form->SetString(201, "Demo <&> \"all kinds\"");
    form->SetBool(16, true);
    int y = 16;
    for (const char* name : kControlClasses) {
        auto* control = AddNew<ui::IDrawable>(*form, name);
        control->ResetRect();
        control->SetInt(ui::kPropX, 4);
        control->SetInt(ui::kPropY, y);
        y += 8;
    }
    AddNew<ui::Defined>(*form, "ui::MenuBar");
    form->Refresh();
    return form;
}

// Everything a round trip keeps of one property (the description is not written).
void ExpectSameProp(const ui::prop& a, const ui::prop& b) {
    EXPECT_EQ(a.Type(), b.Type());
    EXPECT_EQ(a.Name(), b.Name());
    EXPECT_EQ(a.ToString(), b.ToString());
    EXPECT_EQ(a.Attributes(), b.Attributes());
    EXPECT_EQ(a.Choices(), b.Choices());
    EXPECT_EQ(a.Depends(), b.Depends());
    EXPECT_EQ(a.Id(), b.Id());
}

void ExpectSameTree(const ui::Defined& written, const ui::Defined& read) {
    SCOPED_TRACE(ui::TypeName(&written));
    EXPECT_EQ(ui::TypeName(&read), ui::TypeName(&written));
    EXPECT_EQ(read.Attr(), written.Attr());
    ASSERT_EQ(read.Props().size(), written.Props().size());
    for (const auto& [id, p] : written.Props()) {
        if (id == ui::kPropId || id == ui::kPropName) continue;  // made anew by the constructor
        SCOPED_TRACE(id);
        ExpectSameProp(read.GetProp(id), p);
    }
    ASSERT_EQ(read.Children().size(), written.Children().size());
    for (std::size_t i = 0; i < written.Children().size(); ++i) ExpectSameTree(*written.Children()[i], *read.Children()[i]);
}

class PalmXml : public PalmTest {};

TEST_F(PalmXml, ADemoFormWithEveryKindReadsBackAsTheSameTree) {
    auto form = DemoForm();
    const std::string text = form->ToXml();
    auto read = ui::CreateFromXml(text);
    ASSERT_NE(read, nullptr);
    ExpectSameTree(*form, *read);
    EXPECT_NE(read->Id(), form->Id());
    EXPECT_EQ(read->Name(), "form" + std::to_string(read->Id()));
    // The read tree writes the same text but for its new ids and names.
    EXPECT_EQ(read->Children().size(), 15u);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Other spellings of a text the writer wrote, each as well-formed and meaning the same tree.
std::vector<std::string> Spellings(const std::string& written) {
    std::vector<std::string> out;
    out.push_back("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- copied -->\n"
                  "<!DOCTYPE Defined [ <!ELEMENT Defined ANY> <!-- > --> ]>\n" +
                  written + "\n<!-- end -->\n<?done here?>\n");
    out.push_back(ReplaceAll(ReplaceAll(written, "=\"", " =\n \""), "\" ", "\"\r\n\t "));
    // Single quotes, with the apostrophes inside values as references.
    out.push_back(ReplaceAll(ReplaceAll(written, "'", "&apos;"), "\"", "'"));
    out.push_back(ReplaceAll(ReplaceAll(written, "></choice>", "/>"), "></depend>", " />"));
    out.push_back(
        ReplaceAll(ReplaceAll(ReplaceAll(written, "&quot;", "&#34;"), "&amp;", "&#x26;"), "&lt;", "&#60;"));
    // Comments, text, CDATA and elements and attributes the reader does not know.
    out.push_back(ReplaceAll(ReplaceAll(ReplaceAll(written, "<member", "<!-- m --> text <member extra=\"&lt;\""),
                                        "</prop>", "</prop><![CDATA[ <prop> ]]><prop type=\"7\"/>"),
                             "</member>", "</member><unknown a='b'><Defined type=\"no such\"/></unknown>"));
    return out;
}

// The reader reads the same tree from every spelling of its text.
TEST_F(PalmXml, EveryWellFormedSpellingOfTheTextReadsAsTheSameTree) {
    const std::string written = DemoForm()->ToXml();
    ui::ResetIds();
    const auto plain = ui::CreateFromXml(written);
    ASSERT_NE(plain, nullptr);
    const std::string expected = plain->ToXml();
    for (const std::string& text : Spellings(written)) {
        SCOPED_TRACE(text.substr(0, 300));
        ASSERT_NE(text, written);
        ui::ResetIds();
        const auto read = ui::CreateFromXml(text);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->ToXml(), expected);
    }
}

// Malformed text anywhere, even after the objects before it were made, leaves nothing behind.
TEST_F(PalmXml, MalformedTextAnywhereReadsAsNothingAndGivesTheIdsBack) {
    const std::string written = DemoForm()->ToXml();
    const std::size_t last = written.rfind("<member");
    const std::string cases[] = {
        written.substr(0, written.size() / 2),                        // truncated
        written.substr(0, written.size() - 2),                        // the root's end cut
        written + "<Defined type=\"PALM::Label\"></Defined>",        // a second root
        written + "trailing text",
        written.substr(0, last) + "<member Id=\"1\" x=\"a<b\">" + written.substr(last + 7),  // '<' in a value
        ReplaceAll(written, "</member>", "</membre>"),                 // mismatched
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(text.size() > 200 ? text.size() - 200 : 0));
        ui::ResetIds();
        EXPECT_EQ(ui::CreateFromXml(text), nullptr);
        EXPECT_EQ(ui::NewControlId(), 1000) << "ids not given back";
    }
}

}  // namespace

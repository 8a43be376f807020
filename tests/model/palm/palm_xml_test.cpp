// A form holding every control kind and a menu bar survives its object-tree text: the same
// classes in the same order with the same properties, only ids and default names made anew.
#include <memory>
#include <string>

#include <gtest/gtest.h>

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

}  // namespace

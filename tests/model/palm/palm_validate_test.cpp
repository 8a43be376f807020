// The Validate rules of the form, the field and the bitmap control.
#include <string>

#include <gtest/gtest.h>

#include "kovra/model/core/defined.h"
#include "kovra/model/palm/bitmap.h"
#include "kovra/model/palm/palm_props.h"
#include "palm_test_support.h"

namespace {

using palmtest::Make;
using palmtest::PalmTest;

// Refused cases compare the whole message, so the line breaks and the quotes count too.
constexpr const char* kFormSizeMessage =
    "Form width and height must be <= 160.\nIf you are attempting to make a high density (e.g. 320x320) form,\n"
    "see the documentation topic 'High Density Graphics'.";
constexpr const char* kMaxCharsMessage = "Expected value range between 0 and 65535";

// One value offered to one property of a newly made object, with the verdict expected from
// Validate.
struct Case {
    const char* className;
    int id;
    ui::Variant value;
    bool accepted;
    const char* message;  // checked when refused
};

class PalmValidate : public PalmTest {};

TEST_F(PalmValidate, FormFieldAndBitmapRules) {
    // Limits are tested from both sides: a form width of 160 passes and 161 is refused, a field's
    // property 25 takes 65534 but not 65535. Numbers given as text follow the same limits, and
    // text that is no number, such as "lots", is refused. The rows with 99999 and -50 show that a
    // limit holds for its own property and class, not for every number.
    const Case cases[] = {
        {"PALM::Form", 4, 160, true, ""},
        {"PALM::Form", 5, 160, true, ""},
        {"PALM::Form", 4, 161, false, kFormSizeMessage},
        {"PALM::Form", 5, 1000, false, kFormSizeMessage},
        {"PALM::Form", 4, std::string("161"), false, kFormSizeMessage},
        {"PALM::Form", 2, 0, true, ""},
        {"PALM::Form", 3, 0, true, ""},
        {"PALM::Form", 2, -1, false, "Form x and y must be >= 0"},
        {"PALM::Form", 3, -20, false, "Form x and y must be >= 0"},
        {"PALM::Form", 201, std::string("Any title at all"), true, ""},
        {"PALM::Field", 25, 0, true, ""},
        {"PALM::Field", 25, 65534, true, ""},
        {"PALM::Field", 25, std::string("65534"), true, ""},
        {"PALM::Field", 25, 65535, false, kMaxCharsMessage},
        {"PALM::Field", 25, -1, false, kMaxCharsMessage},
        {"PALM::Field", 25, std::string("lots"), false, kMaxCharsMessage},
        {"PALM::Field", 212, 99999, true, ""},
        {"PALM::Bitmap", 204, 0, true, ""},
        {"PALM::Bitmap", 204, 123456, true, ""},
        {"PALM::Bitmap", 2, -50, true, ""},
    };
    for (const Case& c : cases) {
        auto object = Make<ui::Defined>(c.className);
        // Starting from other text proves that a refusal really writes its message.
        std::string message = "left over";
        const bool accepted = object->Validate(c.id, c.value, &message);
        EXPECT_EQ(accepted, c.accepted) << c.className << " property " << c.id;
        if (!c.accepted) EXPECT_EQ(message, c.message) << c.className << " property " << c.id;
    }
}

TEST_F(PalmValidate, NamesFollowTheIdentifierRuleOfEveryObject) {
    for (const char* name : {"PALM::Form", "PALM::Field", "PALM::Button", "PALM::Bitmap"}) {
        auto object = Make<ui::Defined>(name);
        std::string fromBase;
        std::string fromObject;
        ui::Defined plain;
        // The expected verdict and message come from a plain Defined, so the test follows the base
        // rule if that changes and fails only when a Palm class departs from it.
        const bool expected = plain.Validate(0, std::string("9 lives"), &fromBase);
        EXPECT_EQ(object->Validate(0, std::string("9 lives"), &fromObject), expected) << name;
        EXPECT_EQ(fromObject, fromBase) << name;
        EXPECT_TRUE(object->Validate(0, std::string("okName"), &fromObject)) << name;
    }
}

TEST_F(PalmValidate, ChangingTheBitmapDropsTheLoadedImage) {
    auto bitmap = Make<PALM::Bitmap>("PALM::Bitmap");
    // Four colours fill the 2 by 2 image, so Loaded() has something to report before the property
    // is validated.
    bitmap->Image().image = ui::Image{2, 2, std::vector<ui::Color>(4, 0)};
    bitmap->Image().path = "/tmp/a.bmp";
    std::string message;
    EXPECT_TRUE(bitmap->Validate(0, std::string("still"), &message));
    EXPECT_TRUE(bitmap->Image().Loaded());
    // Validate itself drops the image and its path here; the property is never set. Checking the
    // name just before leaves the image in place.
    EXPECT_TRUE(bitmap->Validate(204, 5, &message));
    EXPECT_FALSE(bitmap->Image().Loaded());
    EXPECT_TRUE(bitmap->Image().path.empty());
}

// Fractions round to the nearest number, so 2.6 gives 3, and blanks around a number are skipped.
// Text must be a number to its end, and 1e12 does not fit an int, so both "12abc" and 1e12 give no
// value, as does an empty variant.
TEST(PalmVariantToInt, ReadsTheInspectorsNumbers) {
    EXPECT_EQ(PALM::VariantToInt(ui::Variant(42)), 42);
    EXPECT_EQ(PALM::VariantToInt(ui::Variant(std::string(" -7 "))), -7);
    EXPECT_EQ(PALM::VariantToInt(ui::Variant(2.6)), 3);
    EXPECT_EQ(PALM::VariantToInt(ui::Variant(true)), 1);
    EXPECT_EQ(PALM::VariantToInt(ui::Variant(std::string("12abc"))), std::nullopt);
    EXPECT_EQ(PALM::VariantToInt(ui::Variant(std::string(""))), std::nullopt);
    EXPECT_EQ(PALM::VariantToInt(ui::Variant(1e12)), std::nullopt);
    EXPECT_EQ(PALM::VariantToInt(ui::Variant()), std::nullopt);
}

}  // namespace

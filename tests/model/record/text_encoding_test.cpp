// Texts cross the record boundary in the handheld's character set (Windows-1252) and live in
// the model as UTF-8; names of files pass as the file system spells them.
#include <gtest/gtest.h>
#include <qencompiler/records.h>

#include "kovra/model/menu/menu_item.h"
#include "kovra/model/nodes/app_res.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/nodes/res_bitmap.h"
#include "kovra/model/nodes/res_bitmaps.h"
#include "kovra/model/nodes/res_string.h"
#include "kovra/model/nodes/res_strings.h"
#include "kovra/model/nodes/source_files.h"
#include "kovra/model/palm/form.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/project_root/project.h"
#include "record_test_support.h"

namespace {

// Sends texts with characters beyond ASCII through a whole project and checks which fields are
// converted and which pass byte for byte. One test reads a hand-made record, checks the model's
// strings and compares the written record with the given one. The others start from the model:
// writing replaces what the character set lacks and logs it, while validation refuses such text
// beforehand with a message. File names are exempt from conversion and from this refusal.
class TextEncodingTest : public recordtest::RecordTest {};

// "Café €" with an unassigned byte, in the record's bytes and in the model's UTF-8.
const std::string kRecordText = "Caf\xE9 \x80\x9D";
// Byte E9 becomes U+00E9 and 80 becomes the euro sign U+20AC; the unassigned 9D maps to U+009D, so
// it can return as the same byte. The escapes give the model's bytes only when the compiler
// encodes narrow strings as UTF-8.
const std::string kModelText = "Caf\u00E9 \u20AC\u009D";
// A file name as the file system holds it (UTF-8 here): never converted.
const std::string kPath = "d\xC3\xA9j\xC3\xA0.qc";

PalmProject RecordWithTexts() {
    // All ids set below are different, so none has to be replaced on reading and the written lists
    // can be compared with the given ones, ids included.
    PalmProject rec;
    rec.appName = "app";
    rec.launcherName = kRecordText;
    rec.version = "1.0\xB2";
    // Already UTF-8, as a file name: converting it as Windows-1252 would turn each two-byte letter
    // into two characters.
    rec.outputFile = "\xC3\xA9t\xC3\xA9.prc";
    rec.strings.push_back({kRecordText, "s", 1200});
    BitmapRecord bitmap;
    bitmap.name = "b";
    bitmap.id = 1100;
    bitmap.images[0] = kPath + ".bmp";
    rec.bitmaps.push_back(bitmap);
    FormRecord form;
    form.name = "f";
    form.typeName = "UIForm";
    form.id = 1000;
    form.width = form.height = 160;
    form.text = kRecordText;
    ControlRecord label;
    label.kind = 1;
    label.name = "l";
    label.typeName = "UILabel";
    label.id = 1001;
    label.text = "\xAB" "label\xBB";
    form.controls.push_back(label);
    MenuBarRecord bar;
    bar.name = "bar";
    bar.id = 1300;
    MenuRecord menu;
    menu.name = "m";
    // The literal is split because a hex escape swallows every hex digit after it, and the d of
    // "dition" is one.
    menu.title = "\xC9" "dition";
    MenuItemRecord item;
    item.name = "i";
    item.text = kRecordText;
    // A single byte in the record, but two bytes once the model holds it as UTF-8 text.
    item.shortcut = '\xE9';
    item.id = 1301;
    menu.items.push_back(item);
    bar.menus.push_back(menu);
    form.menuBars.push_back(bar);
    rec.forms.push_back(form);
    rec.sourceFiles.push_back(kPath);
    return rec;
}

TEST_F(TextEncodingTest, RecordTextsBecomeUtf8AndComeBackAsTheSameBytes) {
    const PalmProject given = RecordWithTexts();
    project p;
    p.FromPalmProject(given);

    const ui::Defined& form = *p.FormsFolder()->Children().at(0);
    // The form's menu bar comes before its controls, so the only label is the last child and the
    // bar is the first.
    const ui::Defined& label = *form.Children().back();
    // Goes down from the bar to its menu and on to the item; at() throws if a level is missing,
    // which fails the test without reading past the end.
    const ui::Defined& item = *form.Children().front()->Children().at(0)->Children().at(0);
    // The rows hold references into the project, so the project must outlive the table.
    const struct {
        const ui::Defined& object;
        int id;
        std::string model;
    } cases[] = {
        {p.ResourceRoot(), ui::AppRes::kPropAppName, kModelText},
        {p.ResourceRoot(), ui::AppRes::kPropVersion, "1.0\u00B2"},
        {p.ResourceRoot(), ui::kPropFile, "\xC3\xA9t\xC3\xA9.prc"},  // a file name
        {*p.StringsFolder()->Children().at(0), ui::kPropText, kModelText},
        {*p.BitmapsFolder()->Children().at(0), ui::ResBitmap::kPropFirstImage, kPath + ".bmp"},
        {form, PALM::kPropTitle, kModelText},
        {label, ui::kPropText, "\u00ABlabel\u00BB"},
        {*form.Children().front()->Children().at(0), ui::kPropText, "\u00C9dition"},
        {item, ui::kPropText, kModelText},
        {item, ui::MenuItem::kPropShortcut, "\u00E9"},
        {*p.SourceFilesFolder()->Children().at(0), ui::kPropName, kPath},
    };
    for (const auto& c : cases) EXPECT_EQ(c.object.GetProp(c.id).GetString(), c.model) << c.model;

    PalmProject written;
    p.ToPalmProject(written);
    // Compared with the given bytes, so even the unassigned 9D has to survive both conversions.
    EXPECT_EQ(written.launcherName, given.launcherName);
    EXPECT_EQ(written.version, given.version);
    EXPECT_EQ(written.outputFile, given.outputFile);
    // The whole string records are compared, so name and id must survive along with the text.
    EXPECT_EQ(written.strings, given.strings);
    EXPECT_EQ(written.bitmaps.at(0).images, given.bitmaps.at(0).images);
    EXPECT_EQ(written.forms.at(0).text, given.forms.at(0).text);
    EXPECT_EQ(written.forms.at(0).controls.at(0).text, given.forms.at(0).controls.at(0).text);
    EXPECT_EQ(written.forms.at(0).menuBars, given.forms.at(0).menuBars);
    EXPECT_EQ(written.sourceFiles, given.sourceFiles);
}

TEST_F(TextEncodingTest, ACharacterTheHandheldCannotShowIsWrittenAsAQuestionMarkAndLogged) {
    project p;
    auto* text = p.StringsFolder()->AddChild(recordtest::Make<ui::ResString>(ui::ResString::kTypeCode));
    // Holds an arrow outside the character set, a letter inside it, and a lone UTF-8 lead byte
    // with nothing after it.
    text->SetString(ui::kPropText, "a\u2192b \u00E9 \xC3");
    PalmProject written;
    p.ToPalmProject(written);
    ASSERT_EQ(written.strings.size(), 1u);
    // The three-byte arrow becomes one question mark and not three, the accented letter becomes
    // the byte E9, and the broken sequence also becomes a question mark.
    EXPECT_EQ(written.strings[0].text, "a?b \xE9 ?");
    EXPECT_FALSE(host.lines.empty());
}

TEST_F(TextEncodingTest, ValidationRefusesTextsTheHandheldCannotShowButNotFileNames) {
    project p;
    auto* form = p.FormsFolder()->AddChild(ui::OwnedCast<PALM::Form>(ui::CreateByClassName("PALM::Form")));
    auto* bitmap = p.BitmapsFolder()->AddChild(ui::OwnedCast<ui::ResBitmap>(ui::CreateByClassName("ui::ResBitmap")));
    // The form's title and its source file are tried with the same arrow, so the outcome depends
    // on the property and not only on the text.
    const struct {
        ui::Defined* object;
        int id;
        std::string value;
        bool accepted;
    } cases[] = {
        {form, PALM::kPropTitle, "Caf\u00E9 \u20AC \u2122", true},
        {form, PALM::kPropTitle, "arrow \u2192", false},
        {form, PALM::kPropTitle, "broken \xC3", false},
        {&p.ResourceRoot(), ui::AppRes::kPropAppName, "\u4E2D", false},
        {&p.ResourceRoot(), ui::AppRes::kPropVersion, "1.0", true},
        {form, PALM::kPropSource, "\u2192.qc", true},                       // a file name
        {bitmap, ui::ResBitmap::kPropFirstImage, "\u2192.bmp", true},        // a file name
    };
    for (const auto& c : cases) {
        // A fresh message for each row, so text from an earlier refusal cannot affect the next
        // check.
        std::string message;
        EXPECT_EQ(c.object->Validate(c.id, c.value, &message), c.accepted) << c.value;
        // The message must be filled exactly when the value is refused and stay empty when it is
        // accepted.
        EXPECT_EQ(message.empty(), c.accepted) << c.value << ": " << message;
    }
    std::string message;
    form->Validate(PALM::kPropTitle, "x \u2192 y", &message);
    EXPECT_EQ(message,
              "The handheld cannot show the character \"\u2192\": only the characters of its Western European set "
              "(Windows-1252) may be used.");
}

}  // namespace

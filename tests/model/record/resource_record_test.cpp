// The application, icon, string and bitmap nodes to and from their records.
#include <gtest/gtest.h>
#include <qencompiler/records.h>

#include "kovra/model/nodes/app_res.h"
#include "kovra/model/nodes/icon.h"
#include "kovra/model/nodes/res_bitmap.h"
#include "kovra/model/nodes/res_string.h"
#include "record_test_support.h"

namespace {

using recordtest::Make;

// Takes single nodes through ToRecord and FromRecord with no project around them. Each test fills
// a node, checks the record's fields by value, then reads the record into a second node and
// compares what comes back. Escaping, line ends, ids and reserved fields are covered here, apart
// from the folders and the links between objects.
class ResourceRecordTest : public recordtest::RecordTest {};

TEST_F(ResourceRecordTest, StringTextIsPlainInTheRecordAndEscapedInTheModel) {
    // The columns are the text set in the model, the text expected in the record, and the text
    // expected after reading it back; the last equals the first in every row.
    struct Case { const char* model; const char* record; const char* modelAgain; };
    const Case cases[] = {
        {"a\\nb", "a\nb", "a\\nb"},
        {"Fish & \\\"Chips\\\"", "Fish & \"Chips\"", "Fish & \\\"Chips\\\""},
        {"tab\\there", "tab\there", "tab\\there"},
        {"back\\\\slash", "back\\slash", "back\\\\slash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        auto text = Make<ui::ResString>(ui::ResString::kTypeCode);
        text->SetString(ui::kPropText, c.model);
        StringRecord rec;
        text->ToRecord(rec);
        EXPECT_EQ(rec.text, c.record);
        EXPECT_EQ(rec.name, text->Name());
        EXPECT_EQ(rec.id, text->Id());

        auto back = Make<ui::ResString>(ui::ResString::kTypeCode);
        // The first string is still alive with this id, yet the second must take it over from the
        // record in place of the one it was made with.
        back->FromRecord(rec);
        EXPECT_EQ(back->GetProp(ui::kPropText).GetString(), c.modelAgain);
        EXPECT_EQ(back->Id(), rec.id);
    }
}

TEST_F(ResourceRecordTest, StringWithCarriageReturnLineFeedComesBackWithLineFeeds) {
    StringRecord rec;
    rec.text = "one\r\ntwo\rthree";
    rec.id = 1200;
    auto text = Make<ui::ResString>(ui::ResString::kTypeCode);
    text->FromRecord(rec);
    // Carriage returns vanish and only the line feed breaks the line: "one\r\ntwo\rthree" becomes
    // "one", an escaped line feed, then "twothree", because the lone carriage return leaves no
    // break behind.
    EXPECT_EQ(text->GetProp(ui::kPropText).GetString(), "one\\ntwothree");
    StringRecord again;
    text->ToRecord(again);
    EXPECT_EQ(again.text, "one\ntwothree");
}

TEST_F(ResourceRecordTest, BitmapCarriesNameImagesResourceAndId) {
    auto bitmap = ui::OwnedCast<ui::ResBitmap>(ui::CreateByClassName("ui::ResBitmap"));
    for (int i = 0; i < ui::ResBitmap::kImageCount; ++i)
        bitmap->SetString(ui::ResBitmap::kPropFirstImage + i, "img" + std::to_string(i) + ".bmp");
    bitmap->SetString(ui::ResBitmap::kPropResource, "spec");
    BitmapRecord rec;
    bitmap->ToRecord(rec);
    EXPECT_EQ(rec.name, bitmap->Name());
    EXPECT_EQ(rec.images[0], "img0.bmp");
    EXPECT_EQ(rec.images[9], "img9.bmp");
    EXPECT_EQ(rec.resource, "spec");
    EXPECT_EQ(rec.id, bitmap->Id());
    EXPECT_EQ(rec.reserved1, 0);
    EXPECT_EQ(rec.reserved2, 0);

    BitmapRecord moved = rec;
    // An id other than the first bitmap's shows that the value comes from the record and not from
    // the pool.
    moved.id = 7000;
    moved.reserved1 = 5;  // not the model's
    auto back = ui::OwnedCast<ui::ResBitmap>(ui::CreateByClassName("ui::ResBitmap"));
    back->FromRecord(moved);
    BitmapRecord again;
    back->ToRecord(again);
    EXPECT_EQ(again.id, 7000);
    again.id = rec.id;
    // With the id put back everything must match, including reserved1: the 5 that was read is not
    // kept, and 0 is written again.
    EXPECT_EQ(again, rec);
}

TEST_F(ResourceRecordTest, ApplicationAndIconFieldsRoundTrip) {
    ui::AppRes app;
    app.SetString(ui::kPropName, "App");
    app.SetString(ui::AppRes::kPropAppName, "Launcher");
    app.SetString(ui::AppRes::kPropDbName, "Db");
    app.SetString(ui::AppRes::kPropVersion, "2.0");
    app.SetString(ui::AppRes::kPropCreatorId, "ABCD");
    app.SetString(ui::kPropFile, "out.prc");
    app.SetBool(ui::AppRes::kPropHidden, true);
    PalmProject rec;
    app.ToRecord(rec);
    // The names cross over: the node's general name goes to appName, while kPropAppName goes to
    // launcherName.
    EXPECT_EQ(rec.appName, "App");
    EXPECT_EQ(rec.launcherName, "Launcher");
    EXPECT_EQ(rec.dbName, "Db");
    EXPECT_EQ(rec.version, "2.0");
    EXPECT_EQ(rec.creatorId, "ABCD");
    EXPECT_EQ(rec.outputFile, "out.prc");
    // The flag was never set, so it is written as 0, and the hidden flag that was set is written
    // as 1.
    EXPECT_EQ(rec.locked, 0);
    EXPECT_EQ(rec.hidden, 1);

    rec.locked = 7;  // any non-zero value is true
    ui::AppRes back;
    back.FromRecord(rec);
    EXPECT_TRUE(back.GetProp(ui::AppRes::kPropLocked).GetBool());
    EXPECT_TRUE(back.GetProp(ui::AppRes::kPropHidden).GetBool());
    EXPECT_EQ(back.GetProp(ui::AppRes::kPropCreatorId).GetString(), "ABCD");

    ui::Icon icon;
    // Only two image slots and one resource are filled, at different offsets, so a shift between
    // slots or between the large and small sets would show.
    icon.SetString(ui::Icon::kPropFirstLargeImage + 3, "large8.bmp");
    icon.SetString(ui::Icon::kPropFirstSmallImage + 9, "small16hd.bmp");
    icon.SetString(ui::Icon::kPropSmallResource, "small spec");
    IconRecord icons;
    icon.ToRecord(icons);
    EXPECT_EQ(icons.largeImages[3], "large8.bmp");
    EXPECT_EQ(icons.smallImages[9], "small16hd.bmp");
    EXPECT_EQ(icons.smallResource, "small spec");
    EXPECT_EQ(icons.largeResource, "");
    ui::Icon iconBack;
    iconBack.FromRecord(icons);
    IconRecord again;
    iconBack.ToRecord(again);
    // Whole-record equality also covers the slots left empty, which must come back empty.
    EXPECT_EQ(again, icons);
}

}  // namespace

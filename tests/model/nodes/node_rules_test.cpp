// Ids, names and lookups of the project nodes, and the image file of a bitmap resource.
#include <gtest/gtest.h>

#include <memory>

#include "kovra/model/core/id_pool.h"
#include "kovra/model/nodes/app_res.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/nodes/res_bitmap.h"
#include "kovra/model/nodes/res_bitmaps.h"
#include "kovra/model/nodes/res_string.h"
#include "kovra/model/nodes/source_file.h"
#include "kovra/model/nodes/source_files.h"
#include "tests/model/nodes/fake_host.h"

namespace nodetest {
namespace {

// Restarting both id counters before each test lets the tests compare literal ids. Ids are handed
// out as objects are constructed, so the order of the declarations inside a test is part of what
// it checks; a new object slipped in between shifts the numbers after it.
class NodeIds : public ::testing::Test {
protected:
    void SetUp() override { ui::ResetIds(); }
};

// Three ids are used up first so that a resource with a fixed number would be noticed. Both kinds
// draw from one counter, and the default name and text are built from the id that was drawn.
TEST_F(NodeIds, ResourcesTakeControlIdsAndNameThemselvesByThem) {
    ui::NewControlId();  // 1000
    ui::NewControlId();  // 1001
    ui::NewControlId();  // 1002
    ui::ResString text;
    ui::ResBitmap bitmap;
    EXPECT_EQ(text.Id(), 1003);
    EXPECT_EQ(text.Name(), "str1003");
    EXPECT_EQ(text.GetProp(ui::kPropText).GetString(), "string1003");
    EXPECT_EQ(bitmap.Id(), 1004);
    EXPECT_EQ(bitmap.Name(), "bitmap1004");
}

// A base and a derived constructor that each drew an id would leave a gap: the file would then not
// get 8001. The last line shows that file nodes leave the control counter untouched.
TEST_F(NodeIds, DerivedFolderAndFileNodesHoldExactlyOneId) {
    ui::GadgetFiles folder;
    ui::GadgetFile file;
    EXPECT_EQ(folder.Id(), 8000);
    EXPECT_EQ(file.Id(), 8001);
    EXPECT_EQ(ui::NewFileId(), 8002);
    EXPECT_EQ(ui::NewControlId(), 1000);
}

TEST_F(NodeIds, FormsFolderTakesNoIdAndIsFoundForIdZero) {
    ui::AppRes app;
    auto* forms = app.AddChild(std::make_unique<ui::Forms>());
    // The application took 8000, so 8001 is next; a forms folder that drew an id would push this
    // to 8002.
    EXPECT_EQ(ui::NewFileId(), 8001);  // only the application took one
    EXPECT_FALSE(forms->HasProp(ui::kPropName));
    EXPECT_EQ(forms->Name(), "Forms");
    // Id 0 is a real answer here, not "no object": the lookup from the application must reach the
    // folder.
    EXPECT_EQ(app.FindById(0), forms);
}

TEST_F(NodeIds, NewFileNodesAreDirtyUntilParsed) {
    ui::SourceFile source;
    ui::GadgetFile gadget;
    EXPECT_TRUE(source.GetProp(ui::kPropDirty).GetBool());
    EXPECT_TRUE(gadget.GetProp(ui::kPropDirty).GetBool());
    // A gadget file is also a source file: code that treats both alike tests for the base.
    const ui::Defined* asDefined = &gadget;
    EXPECT_NE(dynamic_cast<const ui::SourceFile*>(asDefined), nullptr);
}

class BitmapImageFile : public ::testing::Test {
protected:
    // The fixture's members are built before this runs, so only the bitmap's id comes after the
    // reset. The bitmap is found through the host's root, which therefore must be set before a
    // test asks for an image file.
    void SetUp() override {
        ui::ResetIds();
        bitmap = AddNew<ui::ResBitmap>(folder);
        host.root = &folder;
    }
    // Index 0 to 4 are the standard depths in rising order, 5 to 9 the high density ones.
    void SetImage(int depthIndex, const std::string& path) {
        bitmap->SetString(ui::ResBitmap::kPropFirstImage + depthIndex, path);
    }

    // Declared first, so it is destroyed last and stays registered as the model host while the
    // folder goes away.
    FakeHost host;
    ui::ResBitmaps folder;
    // Owned by the folder; only borrowed here.
    ui::ResBitmap* bitmap = nullptr;
};

// Index 4 is empty, so the choice falls back to index 3. Index 9 is set and higher, yet must not
// win.
TEST_F(BitmapImageFile, TakesTheDeepestLowDensityImageThatIsSet) {
    SetImage(0, "one.bmp");    // 1-bit
    SetImage(3, "eight.bmp");  // 8-bit; 16-bit stays empty
    SetImage(9, "hd16.bmp");   // high density: never drawn
    std::string path;
    ASSERT_TRUE(ui::BitmapResourceImageFile(bitmap->Id(), &path));
    EXPECT_EQ(path, "/projects/demo/eight.bmp");
}

TEST_F(BitmapImageFile, KeepsAnAbsolutePath) {
    SetImage(4, "/art/sixteen.bmp");
    std::string path;
    ASSERT_TRUE(ui::BitmapResourceImageFile(bitmap->Id(), &path));
    EXPECT_EQ(path, "/art/sixteen.bmp");
}

// On failure the output string must stay as the caller left it, both for a bitmap with only a high
// density image and for an id that nothing under the root has.
TEST_F(BitmapImageFile, FindsNothingWithoutLowDensityImagesOrWithoutTheObject) {
    SetImage(5, "hd1.bmp");
    std::string path = "unchanged";
    EXPECT_FALSE(ui::BitmapResourceImageFile(bitmap->Id(), &path));
    EXPECT_FALSE(ui::BitmapResourceImageFile(4321, &path));
    EXPECT_EQ(path, "unchanged");
}

}  // namespace
}  // namespace nodetest

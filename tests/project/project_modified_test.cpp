/*
 * Checks when the studio reports the open project as modified, which it must decide by comparing
 * the model with what the project file holds now. The tests open the canonical sample, change one
 * side, either the file through WriteRecord or the model through SetString, and ask
 * IsProjectModified again. Two tables list the record edits that must count and those that must
 * not; each edit is also put to IsProjectRecordEqual directly, so the bare comparison and the
 * studio's answer are held to the same rule. The fields of ControlRecord are tested one by one
 * without a studio.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kovra/project/project_record_equal.h"
#include "studio_fixture.h"

namespace {

using Modified = StudioTest;

// One change to a project record. The label in what shows up in the trace of a failing check, and
// apply changes the record it is given in place, so callers hand it a fresh copy.
struct Edit {
    const char* what;
    std::function<void(PalmProject&)> apply;
};

// Single-field edits of the project file, each of which makes the project modified.
const std::vector<Edit>& DetectedEdits() {
    // The entries lean on the sample's contents: a swap needs two neighbours that differ and a
    // removal needs something to remove, or the record stays equal and the test fails. Flags are
    // flipped with 1 - value, so 0 becomes 1 and 1 becomes 0, whatever the sample holds. Where
    // at() finds no such element it throws, which the loop reports under the edit's label.
    static const std::vector<Edit> edits = {
        {"description", [](PalmProject& p) { p.description += " "; }},
        {"source file added", [](PalmProject& p) { p.sourceFiles.push_back("more.qc"); }},
        {"source files reordered", [](PalmProject& p) { std::swap(p.sourceFiles[0], p.sourceFiles[1]); }},
        {"language file added", [](PalmProject& p) { p.languageFiles.push_back("de.txt"); }},
        {"gadget file added", [](PalmProject& p) { p.gadgetFiles.push_back("other.qc"); }},
        {"gadget file removed", [](PalmProject& p) { p.gadgetFiles.clear(); }},
        {"application name", [](PalmProject& p) { p.appName = "other"; }},
        {"launcher name", [](PalmProject& p) { p.launcherName = "Other"; }},
        {"database name", [](PalmProject& p) { p.dbName = "OtherDB"; }},
        {"version", [](PalmProject& p) { p.version = "1.1"; }},
        {"creator id", [](PalmProject& p) { p.creatorId = "OtHr"; }},
        {"output file", [](PalmProject& p) { p.outputFile = "other.prc"; }},
        {"large icon image", [](PalmProject& p) { p.icons.largeImages[9] = "x.bmp"; }},
        {"small icon image", [](PalmProject& p) { p.icons.smallImages[0] = "y.bmp"; }},
        {"large icon resource", [](PalmProject& p) { p.icons.largeResource = "tAIB 1000"; }},
        {"small icon resource", [](PalmProject& p) { p.icons.smallResource = "tAIB 1001"; }},
        {"locked", [](PalmProject& p) { p.locked = 1 - p.locked; }},
        {"hidden", [](PalmProject& p) { p.hidden = 1 - p.hidden; }},
        {"bitmap name", [](PalmProject& p) { p.bitmaps.at(0).name = "logo2"; }},
        {"bitmap image", [](PalmProject& p) { p.bitmaps.at(0).images[5] = "logo16.bmp"; }},
        {"bitmap resource", [](PalmProject& p) { p.bitmaps.at(0).resource = "Tbmp 1100"; }},
        {"bitmap id", [](PalmProject& p) { p.bitmaps.at(0).id = 1101; }},
        {"bitmap added", [](PalmProject& p) { p.bitmaps.push_back(BitmapRecord{}); }},
        {"second bitmap list", [](PalmProject& p) { p.reservedBitmaps.push_back(BitmapRecord{}); }},
        {"string text letter case", [](PalmProject& p) { p.strings.at(0).text = "hello there"; }},
        {"string name", [](PalmProject& p) { p.strings.at(0).name = "hi"; }},
        {"string id", [](PalmProject& p) { p.strings.at(1).id = 1210; }},
        {"strings reordered", [](PalmProject& p) { std::swap(p.strings.at(0), p.strings.at(1)); }},
        {"form name", [](PalmProject& p) { p.forms.at(0).name = "otherForm"; }},
        {"form title", [](PalmProject& p) { p.forms.at(0).text = "Other"; }},
        {"form modal", [](PalmProject& p) { p.forms.at(0).modal = 1 - p.forms.at(0).modal; }},
        {"form help id", [](PalmProject& p) { p.forms.at(0).helpId = 1201; }},
        {"control name", [](PalmProject& p) { p.forms.at(0).controls.at(1).name = "cancelButton"; }},
        {"control x", [](PalmProject& p) { p.forms.at(0).controls.at(1).x += 1; }},
        {"control height", [](PalmProject& p) { p.forms.at(0).controls.at(1).height += 1; }},
        {"control font", [](PalmProject& p) { p.forms.at(0).controls.at(1).font = 7; }},
        {"control max characters", [](PalmProject& p) { p.forms.at(0).controls.at(2).maxChars += 1; }},
        {"control first reserved value", [](PalmProject& p) { p.forms.at(0).controls.at(1).reserved1 = 3; }},
        {"controls reordered", [](PalmProject& p) { std::swap(p.forms.at(0).controls.at(0), p.forms.at(0).controls.at(1)); }},
        {"control removed", [](PalmProject& p) { p.forms.at(0).controls.pop_back(); }},
        {"menu bar name", [](PalmProject& p) { p.forms.at(0).menuBars.at(0).name = "otherMenu"; }},
        {"menu title", [](PalmProject& p) { p.forms.at(0).menuBars.at(0).menus.at(0).title = "Edit2"; }},
        {"menu item text", [](PalmProject& p) { p.forms.at(0).menuBars.at(0).menus.at(0).items.at(0).text = "Redo"; }},
        {"menu item shortcut", [](PalmProject& p) { p.forms.at(0).menuBars.at(0).menus.at(0).items.at(0).shortcut = 'R'; }},
        {"menu item command",
         [](PalmProject& p) { p.forms.at(0).menuBars.at(0).menus.at(0).items.at(0).systemCommand = 10001; }},
        {"menu item removed", [](PalmProject& p) { p.forms.at(0).menuBars.at(0).menus.at(0).items.pop_back(); }},
        {"form added", [](PalmProject& p) { p.forms.push_back(FormRecord{}); }},
    };
    return edits;
}

// Reserved values that no edit of the developer reaches.
const std::vector<Edit>& IgnoredEdits() {
    // The word reserved in a field's name does not settle the matter: a control's reserved1 is
    // among the detected edits, while its reserved2 and reserved3 belong here.
    static const std::vector<Edit> edits = {
        {"control trailing reserved", [](PalmProject& p) { p.forms.at(0).controls.at(0).reserved3[4] = 7; }},
        {"control second reserved", [](PalmProject& p) { p.forms.at(0).controls.at(0).reserved2 = 7; }},
        {"menu item reserved",
         [](PalmProject& p) {
             // This must be a reference. A copy would leave the record untouched, and the check
             // for equality would then pass without testing anything.
             auto& item = p.forms.at(0).menuBars.at(0).menus.at(0).items.at(0);
             item.reserved1 = 5;
             item.reserved2 = 6;
         }},
        {"project reserved values",
         [](PalmProject& p) {
             // All five fields change in one edit, so a failure here does not tell which of them
             // was compared.
             p.reserved1 = 1;
             p.reserved2 = 2;
             p.reserved3[0] = 3;
             p.reserved4 = 4;
             p.reservedList = {1, 2};
         }},
    };
    return edits;
}

TEST_F(Modified, EverySingleFieldEditIsDetected) {
    const std::string path = OpenCanonicalProject();
    // Read back from the file once and never changed; each edit below starts from a copy of it, so
    // edits do not pile up.
    const PalmProject saved = ReadRecord(path);
    // Without this starting point, a true answer in the loop could come from a sample that was
    // modified all along.
    EXPECT_FALSE(studio->IsProjectModified());
    for (const Edit& edit : DetectedEdits()) {
        SCOPED_TRACE(edit.what);
        PalmProject changed = saved;
        ASSERT_NO_THROW(edit.apply(changed));
        // The comparison is tried alone before the studio is asked, so a failure shows whether the
        // comparison or the studio's reading of the file is at fault.
        EXPECT_FALSE(IsProjectRecordEqual(saved, changed));
        // Only the file changes here. The model still holds the saved project, so the studio has
        // to look at the disk again to notice.
        WriteRecord(path, changed);
        EXPECT_TRUE(studio->IsProjectModified());
    }
    for (const Edit& edit : IgnoredEdits()) {
        SCOPED_TRACE(edit.what);
        PalmProject changed = saved;
        ASSERT_NO_THROW(edit.apply(changed));
        EXPECT_TRUE(IsProjectRecordEqual(saved, changed));
        WriteRecord(path, changed);
        EXPECT_FALSE(studio->IsProjectModified());
    }
    // The file still comes from the last ignored edit. Writing the saved record back must give a
    // clean answer, so the earlier true answers have not stuck.
    WriteRecord(path, saved);
    EXPECT_FALSE(studio->IsProjectModified());
}

TEST_F(Modified, EditsOfTheModelAreDetectedAndUndoneEditsAreNot) {
    OpenCanonicalProject();
    // Id 1002 is the control named okButton, the name put back below.
    ui::Defined* button = studio->GetPtr(1002);
    ASSERT_NE(button, nullptr);
    button->SetString(ui::kPropName, "renamed");
    EXPECT_TRUE(studio->IsProjectModified());
    // Setting the old name is an edit too, so a flag raised by each edit would stay up here;
    // comparing contents gives false again.
    button->SetString(ui::kPropName, "okButton");
    EXPECT_FALSE(studio->IsProjectModified());
}

// The test keeps its parse of the file while the file's bytes stay the same; a change made
// behind the IDE's back counts even when it keeps the file's size and modification time.
TEST_F(Modified, AFileChangedOnDiskWithItsSizeAndTimeKeptCountsAsModified) {
    const std::string path = OpenCanonicalProject();
    // Asking before the change lets the studio read the original bytes first, so the later calls
    // test whether it lets go of that parse.
    EXPECT_FALSE(studio->IsProjectModified());
    const PalmProject saved = ReadRecord(path);
    const auto size = std::filesystem::file_size(path);
    const auto time = std::filesystem::last_write_time(path);

    PalmProject changed = saved;
    // A reference into the changed record, so assigning to x edits the control that is written
    // out.
    int& x = changed.forms.at(0).controls.at(1).x;
    // The formula below keeps the length only for values from 0 up: -1 would become 0, one
    // character shorter.
    ASSERT_GE(x, 0);
    // The last digit goes up by one and wraps without a carry: 27 gives 20 + 8 = 28, and 29 gives
    // 20 + 0 = 20.
    x = x / 10 * 10 + (x % 10 + 1) % 10;  // another last digit: the same number of bytes
    WriteRecord(path, changed);
    // Writing gave the file a new time, so the old one is put back afterwards; in the other order
    // the write would undo it.
    std::filesystem::last_write_time(path, time);
    // With another size the change could be noticed without reading the bytes, and the test would
    // prove less.
    ASSERT_EQ(std::filesystem::file_size(path), size);
    EXPECT_TRUE(studio->IsProjectModified());
    // Asked twice because the second call may use the parse kept by the first, and must give the
    // same answer.
    EXPECT_TRUE(studio->IsProjectModified());

    WriteRecord(path, saved);
    std::filesystem::last_write_time(path, time);
    EXPECT_FALSE(studio->IsProjectModified());
    EXPECT_FALSE(studio->IsProjectModified());
}

// Each field of a control record that an edit reaches decides the comparison on its own; the
// reserved values after the first do not.
TEST(ControlRecordEqual, EveryEditableFieldCountsAndTheTrailingReservedValuesDoNot) {
    // Pointers to members let one loop change a different field on each pass. A new int field that
    // an edit can reach needs a line here, since nothing else in this test would notice its
    // absence from the comparison.
    const std::vector<std::pair<const char*, int ControlRecord::*>> numbers = {
        {"kind", &ControlRecord::kind},
        {"id", &ControlRecord::id},
        {"x", &ControlRecord::x},
        {"y", &ControlRecord::y},
        {"width", &ControlRecord::width},
        {"height", &ControlRecord::height},
        {"font", &ControlRecord::font},
        {"leftAnchor", &ControlRecord::leftAnchor},
        {"group", &ControlRecord::group},
        {"graphic", &ControlRecord::graphic},
        {"normalBitmapId", &ControlRecord::normalBitmapId},
        {"selectedBitmapId", &ControlRecord::selectedBitmapId},
        {"frame", &ControlRecord::frame},
        {"horizontalResize", &ControlRecord::horizontalResize},
        {"verticalResize", &ControlRecord::verticalResize},
        {"modal", &ControlRecord::modal},
        {"menuBarId", &ControlRecord::menuBarId},
        {"helpId", &ControlRecord::helpId},
        {"defaultButtonId", &ControlRecord::defaultButtonId},
        {"resizeable", &ControlRecord::resizeable},
        {"maxChars", &ControlRecord::maxChars},
        {"editable", &ControlRecord::editable},
        {"underlined", &ControlRecord::underlined},
        {"singleLine", &ControlRecord::singleLine},
        {"dynamicSize", &ControlRecord::dynamicSize},
        {"autoShift", &ControlRecord::autoShift},
        {"hasScrollBar", &ControlRecord::hasScrollBar},
        {"numeric", &ControlRecord::numeric},
        {"minimum", &ControlRecord::minimum},
        {"maximum", &ControlRecord::maximum},
        {"pageSize", &ControlRecord::pageSize},
        {"visibleRows", &ControlRecord::visibleRows},
        {"popupId", &ControlRecord::popupId},
        {"reserved1", &ControlRecord::reserved1},
    };
    const std::vector<std::pair<const char*, std::string ControlRecord::*>> texts = {
        {"name", &ControlRecord::name},
        {"typeName", &ControlRecord::typeName},
        {"text", &ControlRecord::text},
    };
    // The three texts must not be empty, because the loop over them changes the first character.
    // The numbers can keep their initial values, as each is only compared with itself plus one.
    ControlRecord base;
    base.name = "okButton";
    base.typeName = "UIButton";
    base.text = "OK";
    for (const auto& [what, field] : numbers) {
        SCOPED_TRACE(what);
        ControlRecord changed = base;
        changed.*field += 1;
        EXPECT_FALSE(IsControlRecordEqual(base, changed));
        // Both orders are tried, since the result must not depend on which record comes first.
        EXPECT_FALSE(IsControlRecordEqual(changed, base));
    }
    for (const auto& [what, field] : texts) {
        SCOPED_TRACE(what);
        // Flipping the bit 0x20 switches the case of an ASCII letter: okButton becomes OkButton,
        // and UIButton becomes uIButton.
        ControlRecord changed = base;
        (changed.*field)[0] ^= 0x20;  // letter case matters
        EXPECT_FALSE(IsControlRecordEqual(base, changed));
        // Built from base again, which drops the case change, so the trailing space alone must
        // make the difference.
        changed.*field = base.*field + " ";
        EXPECT_FALSE(IsControlRecordEqual(base, changed));
    }
    ControlRecord reserved = base;
    reserved.reserved2 = 5;
    reserved.reserved3[9] = 5;
    EXPECT_TRUE(IsControlRecordEqual(base, reserved));
    // A record equals itself, so the false results above come from the changed fields.
    EXPECT_TRUE(IsControlRecordEqual(base, base));
}

TEST_F(Modified, AFileThatCannotBeReadCountsAsModified) {
    const std::string path = OpenCanonicalProject();
    // With the file gone there is nothing to compare the model with, and the answer must lean
    // towards modified, though the model was not edited.
    std::filesystem::remove(path);
    EXPECT_TRUE(studio->IsProjectModified());
    // Now the file exists again but does not parse as a project, a different failure with the same
    // answer.
    tmp.Write("p/sample.qen", "not a project");
    EXPECT_TRUE(studio->IsProjectModified());
}

TEST_F(Modified, NoOpenProjectIsNotModified) {
    EXPECT_FALSE(studio->IsProjectModified());
    const std::string path = OpenCanonicalProject();
    // Ready in case the close asks whether to save; No lets it go on without writing.
    ui.answers = {studio::kAnswerNo};
    studio->ProjectClose(false);
    // Nothing of the closed project may linger: the answer is the same as before the first open.
    EXPECT_FALSE(studio->IsProjectModified());
}

}  // namespace

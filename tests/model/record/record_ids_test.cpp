// Ids read from a project record: kept when sound, replaced when out of range or shared, and the
// pool left holding exactly the ids of the project.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>
#include <qencompiler/records.h>

#include "kovra/model/core/id_pool.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/nodes/res_string.h"
#include "kovra/model/nodes/res_strings.h"
#include "kovra/model/palm/form.h"
#include "kovra/model/project_root/project.h"
#include "record_test_support.h"

namespace {

// Reads hand-made or written records into projects and checks the ids that result, in the project
// and in the pool. ExpectSound looks for duplicates and ids out of bounds, while
// ExpectPoolHoldsExactly compares the pool's used ids with those of the live objects. The pool
// check draws every free id, so it comes after the last step of a test that needs new ids. Several
// records give one id to more than one object, where the object read first is expected to keep it.
class RecordIdsTest : public recordtest::RecordTest {
protected:
    // The pool holds exactly the live ids of the project (and 0).
    void ExpectPoolHoldsExactly(project& p) {
        // Collected before the pool is drained, since the checks below use up both ranges.
        const std::vector<int> live = recordtest::LiveIds(p);
        std::set<int> control;
        std::set<int> file;
        // Ids from kFirstFileId upwards belong to the file range and lower ones to the control
        // range; the conditional picks the set to insert into.
        for (int id : live) (id >= ui::kFirstFileId ? file : control).insert(id);
        // Set equality catches both faults: an id still taken with no object behind it, and an
        // object whose id the pool would hand out again.
        EXPECT_EQ(recordtest::UsedIdsOfRange(ui::kFirstControlId, ui::kLastControlId), control);
        EXPECT_EQ(recordtest::UsedIdsOfRange(ui::kFirstFileId, ui::kLastFileId), file);
    }

    void ExpectSound(project& p) {
        const std::vector<int> live = recordtest::LiveIds(p);
        const std::set<int> unique(live.begin(), live.end());
        EXPECT_EQ(unique.size(), live.size()) << "every id is unique";
        for (int id : live) EXPECT_TRUE(id >= ui::kFirstControlId && id <= ui::kLastFileId) << id;
    }
};

TEST_F(RecordIdsTest, SavedIdsSurviveAndNewObjectsAvoidThem) {
    project original;
    recordtest::FillRichProject(original);
    PalmProject rec;
    original.ToPalmProject(rec);

    // After the reset the pool knows nothing of the saved ids, so only reading the record can mark
    // them as taken.
    ui::ResetIds();
    project rebuilt;
    rebuilt.FromPalmProject(rec);
    EXPECT_EQ(rebuilt.FormsFolder()->Children()[0]->Id(), rec.forms[0].id);
    EXPECT_EQ(rebuilt.StringsFolder()->Children()[2]->Id(), rec.strings[2].id);

    std::set<int> fileIds;
    for (const StringRecord& s : rec.strings) fileIds.insert(s.id);
    for (const BitmapRecord& b : rec.bitmaps) fileIds.insert(b.id);
    for (const FormRecord& f : rec.forms) {
        fileIds.insert(f.id);
        for (const ControlRecord& c : f.controls) fileIds.insert(c.id);
        for (const MenuBarRecord& bar : f.menuBars) {
            fileIds.insert(bar.id);
            for (const MenuRecord& m : bar.menus)
                for (const MenuItemRecord& item : m.items) fileIds.insert(item.id);
        }
    }
    // Twenty fresh draws must all miss the collected ids; an id left unmarked while reading could
    // come up here.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(fileIds.count(ui::NewControlId()), 0u);
}

TEST_F(RecordIdsTest, BadIdsAreReplacedAndThePoolMatchesTheProject) {
    PalmProject rec;
    rec.description = "<PROJECT></PROJECT>";
    // The first 1000 and the closing 1001 must survive at child indexes 0 and 7. The second 1000
    // is a duplicate, and the values between include ones outside the range.
    for (int id : {1000, 999, 1000, 8000, -1, 20000, 0, 1001}) {
        StringRecord& s = rec.strings.emplace_back();
        s.id = id;
        s.name = "s" + std::to_string(rec.strings.size());
    }
    FormRecord& form = rec.forms.emplace_back();
    form.id = 1001;  // shared with the last string: the string read first keeps it
    form.name = "mainForm";
    // The bar becomes child 0, so these five become children 1 to 5: the first 1002 is child 1 and
    // 7999 is child 3.
    for (int id : {1002, 1002, 7999, 8000, 1003}) {
        ControlRecord& c = form.controls.emplace_back();
        c.kind = 3;
        c.id = id;
    }
    form.controls.emplace_back().kind = 17;  // no control kind
    // This control is dropped, so 1004 must not stay taken in the pool, which the exact comparison
    // would show.
    form.controls.back().id = 1004;
    MenuBarRecord& bar = form.menuBars.emplace_back();
    bar.id = 1003;  // read before the controls, so the bar keeps it
    // The item claims the id of its own bar; ExpectSound requires that the two end up different.
    bar.menus.emplace_back().items.emplace_back().id = 1003;

    project p;
    p.FromPalmProject(rec);
    ExpectSound(p);
    ExpectPoolHoldsExactly(p);
    EXPECT_FALSE(host.lines.empty());

    EXPECT_EQ(p.StringsFolder()->Children()[0]->Id(), 1000);
    EXPECT_EQ(p.StringsFolder()->Children()[7]->Id(), 1001);
    auto& formNode = *p.FormsFolder()->Children()[0];
    EXPECT_NE(formNode.Id(), 1001);
    ASSERT_EQ(formNode.Children().size(), 6u);  // the menu bar and five buttons
    EXPECT_EQ(formNode.Children()[0]->Id(), 1003);
    EXPECT_EQ(formNode.Children()[1]->Id(), 1002);
    EXPECT_EQ(formNode.Children()[3]->Id(), 7999);
}

TEST_F(RecordIdsTest, OddValuesInEveryKindNeverThrow) {
    PalmProject rec;
    rec.description = "not a description";
    // The length is given explicitly: two high bytes, a doubled carriage return, a line feed and a
    // lone backslash at the end.
    rec.strings.emplace_back().text = std::string("\xff\xfe\r\r\n\\", 6);
    FormRecord& form = rec.forms.emplace_back();
    form.id = 1500;
    form.width = -5;
    form.menuBarId = 77777;
    for (int kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20}) {
        ControlRecord& c = form.controls.emplace_back();
        c.kind = kind;
        c.id = 1500;  // every control shares the form's id
        c.x = -300;
        c.height = -40;
        c.font = 99;
        c.visibleRows = -3;
        c.frame = 17;
        c.typeName = std::string(500, 'g');
    }
    form.menuBars.emplace_back().menus.emplace_back().items.emplace_back().shortcut = '\x7f';

    project p;
    EXPECT_NO_THROW(p.FromPalmProject(rec));
    ExpectSound(p);
    ExpectPoolHoldsExactly(p);
    // Fourteen kinds plus the bar make 15, so no control may be dropped for its odd values or for
    // the shared id.
    EXPECT_EQ(p.FormsFolder()->Children()[0]->Children().size(), 15u);  // the menu bar and 14 controls
}

TEST_F(RecordIdsTest, RebuildBesideALiveProjectLeavesThePoolWithTheNewProject) {
    project old;
    recordtest::FillRichProject(old);
    PalmProject rec;
    old.ToPalmProject(rec);
    old.AddFile("extra.qc", project::kSourceFile);  // an id the rebuilt project does not hold

    project rebuilt;
    rebuilt.FromPalmProject(rec);
    ExpectSound(rebuilt);
    // Although the old project is still alive, the pool must follow the rebuilt one, so the id of
    // extra.qc has to be free again.
    ExpectPoolHoldsExactly(rebuilt);
}

}  // namespace

// The whole project to and from the project record.
#include <gtest/gtest.h>
#include <qencompiler/records.h>

#include "kovra/model/core/id_pool.h"
#include "kovra/model/nodes/app_res.h"
#include "kovra/model/nodes/forms.h"
#include "kovra/model/nodes/language_files.h"
#include "kovra/model/nodes/res_strings.h"
#include "kovra/model/nodes/source_files.h"
#include "kovra/model/palm/form.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/project_root/project.h"
#include "record_test_support.h"

namespace {

// Compares whole records with == and, for the full round trip, the model's text form too. Projects
// are written with ToPalmProject and read with FromPalmProject, and a second record written from
// the rebuilt project has to equal the first. The fixture starts each test with a fresh id pool. A
// test that builds a second project either resets the pool again, so that both sides draw from the
// same start, or leaves it alone to cover two live projects.
class ProjectRecordTest : public recordtest::RecordTest {};

TEST_F(ProjectRecordTest, EmptyProjectWritesInitialValuesAndTheDescription) {
    project p;
    PalmProject rec;
    p.ToPalmProject(rec);
    PalmProject expected;
    // Copying the description leaves the comparison to cover the other fields; the text itself is
    // checked on its own below.
    expected.description = rec.description;
    EXPECT_EQ(rec, expected);
    EXPECT_EQ(rec.description,
              "<PROJECT><FILE>Project.qc</FILE><STANDALONE>0</STANDALONE><LANGUAGEFILE></LANGUAGEFILE>"
              "<DEBUG>0</DEBUG><FORMS></FORMS></PROJECT>");
    // Comparing with a default record would pass whatever the defaults were, so two reserved
    // values are checked literally.
    EXPECT_EQ(rec.reserved1, -1);
    EXPECT_EQ(rec.reserved3[9], -1);
}

TEST_F(ProjectRecordTest, DescriptionListsTheFormsInFolderOrder) {
    project p;
    for (const char* name : {"mainForm", "aboutForm"}) {
        auto* form = p.FormsFolder()->AddChild(ui::OwnedCast<PALM::Form>(ui::CreateByClassName("PALM::Form")));
        form->SetString(ui::kPropName, name);
        form->SetString(PALM::kPropSource, std::string(name) + ".qc");
    }
    PalmProject rec;
    p.ToPalmProject(rec);
    EXPECT_EQ(rec.description,
              "<PROJECT><FILE>Project.qc</FILE><STANDALONE>0</STANDALONE><LANGUAGEFILE></LANGUAGEFILE>"
              "<DEBUG>0</DEBUG><FORMS><FORM><NAME>mainForm</NAME><FILE>mainForm.qc</FILE></FORM>"
              "<FORM><NAME>aboutForm</NAME><FILE>aboutForm.qc</FILE></FORM></FORMS></PROJECT>");
    ASSERT_EQ(rec.forms.size(), 2u);
    EXPECT_EQ(rec.forms[0].name, "mainForm");
    EXPECT_EQ(rec.forms[1].name, "aboutForm");
}

TEST_F(ProjectRecordTest, FileNodesLandInTheirOwnLists) {
    project p;
    // The gadget file sits between the two sources, so b.qc must close up to index 1 of its own
    // list and keep its place after a.qc.
    p.AddFile("a.qc", project::kSourceFile);
    p.AddFile("g.qc", project::kGadgetFile);
    p.AddFile("b.qc", project::kSourceFile);
    p.AddFile("de.txt", project::kLanguageFile);
    PalmProject rec;
    p.ToPalmProject(rec);
    EXPECT_EQ(rec.sourceFiles, (std::vector<std::string>{"a.qc", "b.qc"}));
    EXPECT_EQ(rec.gadgetFiles, (std::vector<std::string>{"g.qc"}));
    EXPECT_EQ(rec.languageFiles, (std::vector<std::string>{"de.txt"}));
}

TEST_F(ProjectRecordTest, RichProjectRoundTripsThroughTheRecord) {
    project original;
    host.current = &original;
    recordtest::FillRichProject(original);
    PalmProject first;
    original.ToPalmProject(first);
    EXPECT_EQ(first.forms.size(), 2u);
    // The model holds this text with a backslash and an n; in the record it is a real line feed.
    EXPECT_EQ(first.strings[1].text, "two\nlines");
    EXPECT_EQ(first.languageFiles.size(), 2u);
    // Taken while the host still answers from the original, because ModelText refreshes the choice
    // lists through it.
    const std::string originalText = recordtest::ModelText(original);

    ui::ResetIds();
    project rebuilt;
    // Lookups by id go to `current`, so it has to point at the new project before reading starts.
    host.current = &rebuilt;
    rebuilt.FromPalmProject(first);
    PalmProject second;
    rebuilt.ToPalmProject(second);
    EXPECT_EQ(second, first);
    EXPECT_EQ(recordtest::ModelText(rebuilt), originalText);

    const ui::AppRes& app = rebuilt.ResourceRoot();
    EXPECT_TRUE(app.GetProp(ui::AppRes::kPropStandalone).GetBool());
    EXPECT_TRUE(app.GetProp(ui::AppRes::kPropDebug).GetBool());
    // The property holds the id of the file's node, not its name, so the node is looked up before
    // its name is compared.
    const int language = app.GetProp(ui::AppRes::kPropLanguageFile).GetInt();
    ASSERT_NE(rebuilt.FindObject(language), nullptr);
    EXPECT_EQ(rebuilt.FindObject(language)->Name(), "lang/german & more.txt");
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(host.lines.empty()) << host.lines.front();
}

TEST_F(ProjectRecordTest, RebuildingBesideTheOldProjectKeepsItsIdsAndLanguageFile) {
    // Undo and redo build the new project while the old one still lives.
    project original;
    recordtest::FillRichProject(original);
    PalmProject snapshot;
    original.ToPalmProject(snapshot);

    project rebuilt;
    // The pool is not reset here: the original's ids are still taken while the same ids are read,
    // and equality requires them unchanged.
    rebuilt.FromPalmProject(snapshot);
    PalmProject again;
    rebuilt.ToPalmProject(again);
    EXPECT_EQ(again, snapshot);
    EXPECT_NE(rebuilt.ResourceRoot().GetProp(ui::AppRes::kPropLanguageFile).GetInt(), 0);
}

}  // namespace

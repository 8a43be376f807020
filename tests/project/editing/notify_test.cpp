// The change notifications: which bars they reach, in what order, and whom they skip.
#include <gtest/gtest.h>

#include "editing_fixture.h"
#include "kovra/model/core/model_host.h"
#include "kovra/model/nodes/res_string.h"
#include "kovra/model/nodes/source_files.h"
#include "kovra/project/services/ide_notify.h"
#include "kovra/project/services/ide_services.h"

using NotifyTest = EditingTest;

namespace {

// An id that no object in the sample project holds, for the paths where the lookup fails.
constexpr int kUnknownId = 7777;

}  // namespace

TEST_F(NotifyTest, SelectedSkipsTheSendersBar) {
    struct Case {
        int sender;
        Journal expected;
    };
    // The order stays the same throughout: resource tree, inspector, source tree, form designer,
    // menu designer. Each list leaves out the sender's own entry; when the form designer sends,
    // form.ShowObject(1002) is missing. The project service is not a bar, so its list has all
    // five.
    const std::vector<Case> cases = {
        {ide::kFormDesignerBar, {"res.SelectNode(1002)", "insp.SetObject(1002)", "src.SelectNode(1002)", "menu.ShowObject(1002)"}},
        {ide::kResourceTreeBar, {"insp.SetObject(1002)", "src.SelectNode(1002)", "form.ShowObject(1002)", "menu.ShowObject(1002)"}},
        {ide::kSourceTreeBar, {"res.SelectNode(1002)", "insp.SetObject(1002)", "form.ShowObject(1002)", "menu.ShowObject(1002)"}},
        {ide::kInspectionBar, {"res.SelectNode(1002)", "src.SelectNode(1002)", "form.ShowObject(1002)", "menu.ShowObject(1002)"}},
        {ide::kMenuDesignerBar, {"res.SelectNode(1002)", "insp.SetObject(1002)", "src.SelectNode(1002)", "form.ShowObject(1002)"}},
        {ide::kProjectService,
         {"res.SelectNode(1002)", "insp.SetObject(1002)", "src.SelectNode(1002)", "form.ShowObject(1002)", "menu.ShowObject(1002)"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        ide::NotifyObjectSelected(kOkButton, c.sender);
        EXPECT_EQ(journal, c.expected) << "sender " << c.sender;
    }
}

TEST_F(NotifyTest, SelectingASourceFileOpensItUnlessTheServiceSentIt) {
    const int file = IdOf("mainForm.qc");
    ASSERT_NE(file, 0);
    // With the service as sender the file is selected but no editor opens; the same selection
    // coming from a bar opens it.
    ide::NotifyObjectSelected(file, ide::kProjectService);
    EXPECT_TRUE(ui.opened.empty());
    ide::NotifyObjectSelected(file, ide::kResourceTreeBar);
    ASSERT_EQ(ui.opened.size(), 1u);
    // Compares the end of the path loosely, because what is opened may carry the project's folder
    // in front of the name.
    EXPECT_NE(ui.opened[0].find("mainForm.qc"), std::string::npos);
}

TEST_F(NotifyTest, RefreshedReachesEveryBarButTheSendersOnlyWithFlagOne) {
    // Flags 0 and 2 reach no bar at all, whoever the sender is not; flag 1 is the value that
    // refreshes.
    ide::NotifyObjectRefreshed(kOkButton, 0, ide::kProjectService);
    ide::NotifyObjectRefreshed(kOkButton, 2, ide::kProjectService);
    EXPECT_TRUE(journal.empty());
    // The inspector is the sender, so the journal holds the other four bars and no inspector call.
    ide::NotifyObjectRefreshed(kOkButton, 1, ide::kInspectionBar);
    EXPECT_EQ(journal, (Journal{"res.RefreshNode(1002)", "src.RefreshNode(1002)", "form.ShowObject(1002)", "menu.ShowObject(1002)"}));
}

TEST_F(NotifyTest, AddedUpdatesEveryBarThenTakesACheckpointKeyedByTheId) {
    const auto before = studio->UndoCount();
    // As though the button had just been added: the project changed.
    Object(kOkButton)->SetInt(ui::kPropX, 61);
    // The notification itself takes the checkpoint, so code that adds an object changes the model
    // first and then notifies; a change made afterwards would miss the step.
    ide::NotifyObjectAdded(kOkButton);
    // The order differs from that of a selection: the source tree comes before the resource tree,
    // and the inspector is last.
    EXPECT_EQ(journal, (Journal{"src.UpdateParentBranch(1002)", "res.UpdateParentBranch(1002)", "form.AddObject(1002)",
                                "menu.AddObject(1002)", "insp.RefreshProperties(1002)"}));
    EXPECT_EQ(studio->UndoCount(), before + 1);
    // Keyed by the id: a checkpoint merged under that key joins it.
    Object(kOkButton)->SetInt(ui::kPropX, 62);
    // The second edit would make a step of its own under another key. Merged under the button's id
    // it joins the one just taken, and the count stays at one more than before.
    studio->CheckPointMerge(kOkButton);
    EXPECT_EQ(studio->UndoCount(), before + 1);
}

TEST_F(NotifyTest, AnIdThatDoesNotResolveReachesOnlyTheBarsThatMustLetGo) {
    const auto undo = studio->UndoCount();
    // Added, selected and refreshed need the object itself, so an id that finds nothing ends them
    // before any bar is called, and the addition takes no checkpoint.
    ide::NotifyObjectAdded(kUnknownId);
    ide::NotifyObjectSelected(kUnknownId, ide::kProjectService);
    ide::NotifyObjectRefreshed(kUnknownId, 1, ide::kProjectService);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(studio->UndoCount(), undo);

    // A rename is passed on by id without the object, to the resource tree and the two designers.
    ide::NotifyObjectRenamed(kUnknownId);
    EXPECT_EQ(journal, (Journal{"res.UpdateNodeText(7777)", "form.ShowObject(7777)", "menu.ShowObject(7777)"}));
    journal.clear();
    // A removal may be announced when the object has already left the model, so the id alone must
    // be enough for all five bars to drop what they hold. The designers and the inspector let go
    // before the trees delete their nodes. The second argument goes on to the menu designer alone.
    ide::NotifyObjectRemoved(kUnknownId, 1);
    EXPECT_EQ(journal, (Journal{"form.RemoveTracker(7777)", "menu.ObjectRemoved(7777,1)", "insp.ObjectRemoved(7777)",
                                "res.DeleteNode(7777)", "src.DeleteNode(7777)"}));
}

TEST_F(NotifyTest, RemovingTheShownFormClearsEveryTracker) {
    formDesigner.shownForm = kMainForm;
    // Removing a control of the shown form takes away the tracker of that control and no other.
    ide::NotifyObjectRemoved(kOkButton, 0);
    EXPECT_TRUE(Journaled("form.RemoveTracker(1002)"));
    journal.clear();
    // Now the shown form itself goes, and its controls with it, so all trackers are cleared at
    // once in place of a call for the form's own id.
    ide::NotifyObjectRemoved(kMainForm, 0);
    EXPECT_TRUE(Journaled("form.RemoveAllTrackers()"));
    EXPECT_FALSE(Journaled("form.RemoveTracker(1000)"));
}

TEST_F(NotifyTest, SourceChangedCarriesItsOwnCopyOfThePath) {
    std::string path = "/p/mainForm.qc";
    // The sender reuses its buffer while the notification is still on its way.
    inspector.onSourceChanged = [&path] { path = "/other/buffer.qc"; };
    // The inspector is called first, and its hook overwrites the caller's string before the source
    // tree has its turn.
    ide::NotifySourceChanged(path);
    // Both bars still get the first path. Had the caller's string been passed along by reference,
    // the second entry would read /other/buffer.qc.
    EXPECT_EQ(journal, (Journal{"insp.OnSourceFileChanged(/p/mainForm.qc)", "src.Retag(/p/mainForm.qc)"}));
}

TEST_F(NotifyTest, WholeBarOperationsInOrder) {
    // The three operations run back to back on one journal, so a single comparison fixes the order
    // inside each of them.
    ide::ShowProjectTrees();
    ide::ClearBars();
    ide::SyncTrackers();
    // The project's files are parsed before the trees show them, whether or not they are in sight.
    ASSERT_EQ(ParsesOfTheProjectsFiles().size(), 3u);
    // The helper puts the parses of two source files and one gadget file in front. Clearing then
    // takes the project out of both trees before it empties the inspector and the designers, and
    // syncing the trackers reaches the form designer alone.
    EXPECT_EQ(journal, AfterTheParses({"res.ShowProjectTree()", "src.ShowProjectTree()", "res.RemoveProject()",
                                       "src.RemoveProject()", "insp.Clear()", "form.Clear()", "menu.Clear()",
                                       "form.SyncRects()"}));
}

TEST_F(NotifyTest, OpenObjectActivatesTheDesignerOfTheObject) {
    // A menu item leads to the menu designer's command and a button to the form designer's, the
    // one that FormDesigner::Activate also runs. The last two calls add nothing to the journal.
    ide::OpenObject(kUndoItem);
    ide::OpenObject(kOkButton);
    ide::OpenObject(kHelloString);  // not drawable
    ide::OpenObject(kUnknownId);
    EXPECT_EQ(journal, (Journal{"frame.RunCommand(268)", "frame.RunCommand(35038)"}));
}

TEST_F(NotifyTest, AMissingBarIsSkipped) {
    // Bars are found through the registry at the time of the call, so one that has gone is passed
    // over and the other four are still told.
    ide::bars::Unregister(&formDesigner);
    ide::NotifyObjectSelected(kOkButton, ide::kProjectService);
    EXPECT_TRUE(CallsOf("form.").empty());
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(NotifyTest, DesignerAccessors) {
    // A zoom of 0 is raised to 1 before it reaches the designer.
    ide::FormDesigner::SetZoom(0);
    EXPECT_EQ(formDesigner.zoom, 1);
    ide::FormDesigner::SetZoom(3);
    EXPECT_EQ(ide::FormDesigner::Zoom(), 3);
    ui::Size cell;
    ide::FormDesigner::GridCell(cell);
    EXPECT_EQ(cell, (ui::Size{8, 8}));
    ui::Point snapped;
    // On the grid of 8 by 8 both coordinates go down to a grid line: 13 becomes 8, although 16 is
    // nearer, and 17 becomes 16.
    ide::FormDesigner::SnapPoint(snapped, 13, 17);
    EXPECT_EQ(snapped, (ui::Point{8, 16}));
    ide::FormDesigner::Activate();
    EXPECT_TRUE(Journaled("frame.RunCommand(35038)"));
}

TEST_F(NotifyTest, UpdateGeometryWritesTheParentRelativeRectangle) {
    // The rectangle comes from whatever object the inspector has selected, so the selection must
    // be set first.
    inspector.selected = kOkButton;
    ASSERT_TRUE(ide::PropertyView::UpdateGeometry());
    // Four properties are written in the order x, y, width, height: the button sits at (60, 140)
    // and measures 40 by 12.
    EXPECT_EQ(CallsOf("insp.PropertySet"),
              (Journal{"insp.PropertySet(2=60)", "insp.PropertySet(3=140)", "insp.PropertySet(4=40)", "insp.PropertySet(5=12)"}));
    // A string resource has no rectangle, so there is nothing to write and the result is false;
    // the same goes for an id without an object.
    inspector.selected = kHelloString;
    EXPECT_FALSE(ide::PropertyView::UpdateGeometry());
    inspector.selected = kUnknownId;
    EXPECT_FALSE(ide::PropertyView::UpdateGeometry());
}

TEST_F(NotifyTest, CopyPropsCopiesFromTheResourceTreeOnly) {
    ui::Defined::PropMap props;
    ASSERT_TRUE(ide::CopyProps(kHelloString, props));
    EXPECT_EQ(props.at(ui::kPropName).GetString(), "helloString");
    // The file's node does exist, but in the file tree, which this lookup does not search.
    EXPECT_FALSE(ide::CopyProps(IdOf("mainForm.qc"), props));
    // The object's own map stays as it is.
    ui::Defined& hello = *Object(kHelloString);
    // Source and target are the same map here. Emptying the target before copying would wipe the
    // object's own properties, the name among them.
    EXPECT_TRUE(ide::CopyProps(kHelloString, hello.Props()));
    EXPECT_EQ(hello.GetProp(ui::kPropName).GetString(), "helloString");
}

TEST_F(NotifyTest, ProjectFoldersAndNameLookups) {
    EXPECT_EQ(ide::ProjectStrings(), Project().StringsFolder());
    EXPECT_EQ(ide::ProjectBitmaps(), Project().BitmapsFolder());
    EXPECT_EQ(ide::ProjectGadgetFiles(), Project().GadgetFilesFolder());
    EXPECT_EQ(ide::ProjectLanguageFiles(), Project().LanguageFilesFolder());
    // The model's choice lists reach the same folders through its host.
    EXPECT_EQ(ui::GetModelHost().ProjectBitmaps(), Project().BitmapsFolder());
    ASSERT_NE(ide::SourceView::FindByName("gadget.qc"), nullptr);
    // This lookup minds upper and lower case, unlike the check for duplicates when a file is
    // added.
    EXPECT_EQ(ide::SourceView::FindByName("GADGET.QC"), nullptr);
    EXPECT_EQ(ide::SourceView::FindByName("okButton"), nullptr);  // resources are not files

    // The answer comes from the registered resource tree, which is told here to report the name as
    // used.
    resourceTree.usedName = "okButton";
    EXPECT_TRUE(ide::ResourceView::IsNameUsed("okButton", kTitleLabel));
    frame.openSource = "/x/a.qc";
    EXPECT_TRUE(ide::IsSourceOpen("/x/a.qc"));
    EXPECT_FALSE(ide::IsSourceOpen("/x/b.qc"));
}

TEST_F(NotifyTest, ResourceListsTakeOnlyTheirOwnKind) {
    auto text = ui::OwnedCast<ui::Defined>(ui::CreateByClassName("ui::ResString"));
    ASSERT_TRUE(text);
    EXPECT_FALSE(IsResourceListOf(text.get(), Project().BitmapsFolder()));
    // A refusal must leave the object with the caller: the pointer is still set afterwards and
    // serves for the next attempt.
    EXPECT_FALSE(AttachToResourceList(text, Project().BitmapsFolder()));
    ASSERT_TRUE(text);
    const auto strings = Project().StringsFolder()->Children().size();
    // The strings folder takes the object over, so the caller's pointer is empty from here on.
    EXPECT_TRUE(AttachToResourceList(text, Project().StringsFolder()));
    EXPECT_FALSE(text);
    EXPECT_EQ(Project().StringsFolder()->Children().size(), strings + 1);
    EXPECT_TRUE(dynamic_cast<ui::ResString*>(Project().StringsFolder()->Children().back().get()));
}

TEST_F(NotifyTest, ProjectOpenOpensTheFileWithoutACheckpoint) {
    const std::string other = MakeProject("q", "other");
    EXPECT_TRUE(ide::ProjectOpen(other));
    EXPECT_EQ(studio->GetProjectPath(), other);
    // Opening leaves the undo list empty; the first checkpoint is up to the caller, as the
    // fixture's SetUp shows.
    EXPECT_EQ(studio->UndoCount(), 0u);
    // A failed open does not cost the user the project that is already open.
    EXPECT_FALSE(ide::ProjectOpen((tmp / "q" / "missing.qen").string()));
    EXPECT_EQ(studio->GetProjectPath(), other);
}

TEST_F(NotifyTest, ProjectCloseThatIsCancelledLeavesTheDocumentsOpen) {
    ui.openFiles = {"/x/a.qc"};
    Object(kOkButton)->SetInt(ui::kPropX, 3);  // modified: the close asks
    // Cancel stops the close before any document is touched, so the project and its editors have
    // to stay together.
    ui.answers = {studio::kAnswerCancel};
    ide::ProjectClose();
    EXPECT_TRUE(studio->IsProjectOpen());
    EXPECT_EQ(ui.closeAllCalls, 0);
    EXPECT_EQ(ui.openFiles.size(), 1u);

    // With No the close goes ahead and the documents are closed too. The count is checked as at
    // least one, since how many times the editors are told to close is not fixed here.
    ui.answers = {studio::kAnswerNo};
    ide::ProjectClose();
    EXPECT_FALSE(studio->IsProjectOpen());
    EXPECT_GE(ui.closeAllCalls, 1);
    EXPECT_TRUE(ui.openFiles.empty());
}

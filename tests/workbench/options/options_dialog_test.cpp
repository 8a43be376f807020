// The options dialog on a real display: its rows, OK and Cancel.
#include "kovra/workbench/options/options_dialog.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/combo.h>
#include <wx/propgrid/manager.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <chrono>
#include <functional>
#include <optional>

#include "tests/gui_support/gui_test.h"
#include "kovra/project/ide_options.h"
#include "kovra/project/profile.h"
#include "kovra/workbench/controls/input_error_balloon.h"
#include "kovra/workbench/options/options_list.h"
#include "kovra/workbench/options/options_observers.h"
#include <wx/aui/auibook.h>
#include <wx/stc/stc.h>

#include <fstream>

#include "kovra/workbench/editor/edit_ctrl.h"
#include "kovra/workbench/editor/source_documents.h"
#include "open_option_editor.h"
#include "recording_prompts.h"
#include "tests/workbench/scratch.h"

namespace {

using workbench::CDlgIDEOptions;

// The id finds the row through RowOf; label and description are compared with the row's label and
// help string.
struct ExpectedRow {
    int id;
    const char* label;
    const char* description;
};

struct ExpectedGroup {
    const char* title;
    std::vector<ExpectedRow> rows;
};

// The order here is part of the check: the walk over the grid and this table advance in step, a
// title and then its rows. Four titles and 4 + 5 + 4 + 2 options make 19 entries, so a row added
// to, dropped from or moved in the dialog needs the same change here.
const std::vector<ExpectedGroup> kExpected{
    {"General",
     {{kOptAutoSave, "Project auto save", "Automatically save the current project when it is closed"},
      {kOptAutoSourceFileReload, "Modified file reload",
       "Automatically reload files modified outside of Quillmax Designer"},
      {kOptSyncFormSource, "Sync form designer with source",
       "Automatically displays the form associated with the active source file"},
      {kOptBitmapEditor, "Bitmap editor", "External bitmap editor"}}},
    {"Source Code Editor",
     {{kOptFontType, "Font", "Specifies the default font for editor"},
      {kOptKeepTab, "Keep TABs", "Keep TAB characters rather than inserting spaces"},
      {kOptTabSpace, "Tab width", "Width of each tab stop"},
      {kOptLineNum, "Show line numbers", "Show line numbers"},
      {kOptOutline, "Show outline", "Show outline of source code"}}},
    {"Form Designer",
     {{kOptGridEnable, "Draw grid", "Enable the drawing of grid markings in the visual designer"},
      {kOptGridSnap, "Snap to grid", "Snap to grid while moving or resizing user interface elements"},
      {kOptGridWidth, "Grid cell width", "Grid cell width"},
      {kOptGridHeight, "Grid cell height", "Grid cell height"}}},
    {"Emulator",
     {{kOptAutoEmulatorUpload, "Upload application", "Automatically upload the application to the emulator."},
      {kOptAutoEmulatorLaunch, "Autorun application",
       "Automatically run the application on the emulator. Requires the emulator to be running"}}},
};

// Gives a test its own profile file, options at their defaults and a visible owner window. Most
// tests pass a script to RunWithScript, which blocks in the modal dialog while the script edits
// rows and ends it; afterwards the test reads options_, profile_ and prompts_ to see what was
// kept, saved or reported.
class OptionsDialogTest : public ::testing::Test {
protected:
    OptionsDialogTest() : profile_(std::make_unique<Profile>(scratch_ / "profile.ini")) {
        options_.SetDefaults(*profile_);
        frame_ = new wxFrame(nullptr, wxID_ANY, "owner");
        frame_->Show();
    }
    ~OptionsDialogTest() override {
        // Destroy on a top-level window only queues the deletion; pumping events lets it happen
        // before the next test looks through the open windows.
        frame_->Destroy();
        guitest::Pump();
    }

    // Runs the Options command; script acts on the dialog once it is shown modally and must end
    // it. A script that fails still ends it, so a broken test never blocks.
    bool RunWithScript(std::function<void(CDlgIDEOptions&)> script) {
        // Queued before the dialog exists, because RunOptionsDialog does not return until the
        // dialog has ended. The dialog's own event loop then runs the call. The lambda holds a
        // copy of the script, so a repeated try has its own.
        wxTheApp->CallAfter([this, script] { RunScript(script); });
        return workbench::RunOptionsDialog(frame_, options_, *profile_, prompts_);
    }

    // Changes a row as the user would: the list hears of it through its changed event.
    static void Edit(CDlgIDEOptions& dialog, int optionId, const wxVariant& value) {
        // ChangePropertyValue validates the value and sends the changed event, which
        // SetPropertyValue would not do. A failed assertion here leaves this helper only; the
        // calling script goes on with its next line.
        wxPGProperty* row = dialog.GetList()->RowOf(optionId);
        ASSERT_NE(row, nullptr) << optionId;
        ASSERT_TRUE(dialog.GetList()->GetGrid()->ChangePropertyValue(row, value)) << optionId;
    }

    // Opens the option's editor with a click on its value and waits until it has the keys.
    static wxTextCtrl* OpenEditor(CDlgIDEOptions& dialog, int optionId) { return optionstest::OpenEditor(dialog, optionId); }

    // Replaces the focused editor's text with keys, as Ctrl+A and typing do.
    static void Retype(const char* text) {
        wxUIActionSimulator sim;
        // Selecting everything first makes the typed text replace the old one. The keys go to
        // whichever window has the focus, so the editor must already be open, and the pump lets
        // the selection take effect before the text arrives.
        sim.Char('A', wxMOD_CONTROL);
        guitest::Pump();
        sim.Text(text);
        guitest::Pump();
    }

    // Sends the button's command event directly and has it handled before returning. No pointer
    // moves and no focus changes, so a test about leaving an open editor by a click has to use the
    // mouse simulator instead.
    static void Click(wxWindow* button) {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }

    // Must stay declared before profile_: the constructor builds the profile's path from it, and
    // members are destroyed in reverse order, so the profile goes first.
    Scratch scratch_;
    // Held by pointer so that a test can drop the object and open the same file again, as a
    // restart does. RunWithScript dereferences it, so it must be set whenever a dialog is run.
    std::unique_ptr<Profile> profile_;
    CIDEOptions options_;
    RecordingPrompts prompts_;
    // Not owned through a smart pointer: wxWidgets deletes the window after the destructor's
    // Destroy call.
    wxFrame* frame_ = nullptr;

private:
    // Runs inside the event loop and looks for the dialog among the top-level windows. If it is
    // not modal yet, the call queues itself again and returns, so the loop stays free to finish
    // showing the dialog.
    void RunScript(const std::function<void(CDlgIDEOptions&)>& script) {
        CDlgIDEOptions* dialog = nullptr;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* found = dynamic_cast<CDlgIDEOptions*>(window); found && found->IsModal()) dialog = found;
        if (!dialog) {
            wxTheApp->CallAfter([this, script] { RunScript(script); });
            return;
        }
        script(*dialog);
        // A script that clicked OK or cancelled has already ended the dialog, hence the check. One
        // cut short by a failed assertion gets Cancel here, so RunWithScript returns false. A
        // script that waits for the dialog to close must therefore do so before it returns.
        if (dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
    }
};

TEST_F(OptionsDialogTest, ShowsTheGroupsAndRowsWithTheirTextsAndDescriptions) {
    // Shown without a modal loop, so the test body can look at the rows directly and needs no
    // script.
    CDlgIDEOptions dialog(frame_, options_);
    dialog.Show();
    ASSERT_TRUE(guitest::WaitFor([&] { return dialog.IsShownOnScreen(); }));
    EXPECT_EQ(dialog.GetTitle(), "Quillmax Designer Options");
    auto* apply = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK));
    ASSERT_NE(apply, nullptr);
    EXPECT_EQ(apply->GetLabel(), "Apply Settings");

    workbench::CIDEOptionsList* list = dialog.GetList();
    EXPECT_EQ(list->GetId(), workbench::kOptionsListId);
    // The list's top-level rows, in order: each group's title, then its options.
    wxPropertyGridIterator it = list->GetGrid()->GetIterator(wxPG_ITERATE_ALL);
    // The iterator also visits the parts of composite rows, such as those under the font. Keeping
    // only rows whose parent is the root or a category leaves the titles and the options
    // themselves.
    std::vector<wxPGProperty*> shown;
    for (; !it.AtEnd(); ++it)
        if (it.GetProperty()->GetParent() == list->GetGrid()->GetRoot() ||
            it.GetProperty()->GetParent()->IsCategory())
            shown.push_back(it.GetProperty());
    std::size_t at = 0;
    for (const ExpectedGroup& group : kExpected) {
        // Checked before every index into shown, so a list that is too short fails here instead of
        // reading past the end of the vector.
        ASSERT_LT(at, shown.size());
        EXPECT_TRUE(shown[at]->IsCategory());
        EXPECT_EQ(shown[at]->GetLabel(), group.title);
        EXPECT_TRUE(shown[at]->IsExpanded()) << group.title;
        ++at;
        for (const ExpectedRow& row : group.rows) {
            ASSERT_LT(at, shown.size());
            EXPECT_EQ(shown[at], list->RowOf(row.id)) << row.label;
            EXPECT_EQ(shown[at]->GetLabel(), row.label);
            EXPECT_EQ(shown[at]->GetHelpString(), row.description) << row.label;
            // OptionOf is the way back from a row to its id, so together with the RowOf check
            // above both directions are covered.
            EXPECT_EQ(workbench::CIDEOptionsList::OptionOf(shown[at]), row.id);
            ++at;
        }
    }
    // The loops notice rows that are absent or out of place; this notices extra ones after the
    // last expected row.
    EXPECT_EQ(at, shown.size());

    // Rows show the options' values; a fresh profile's grid is 8 by 8.
    EXPECT_EQ(list->RowOf(kOptGridWidth)->GetValue().GetLong(), 8);
    EXPECT_EQ(list->RowOf(kOptTabSpace)->GetValue().GetLong(), 4);
    EXPECT_TRUE(list->RowOf(kOptKeepTab)->GetValue().GetBool());

    // Selecting a row puts its description under the list.
    list->SelectProperty(list->RowOf(kOptGridSnap));
    guitest::Pump();
    guitest::CaptureWindow(&dialog, (scratch_ / "options.png").string());
    dialog.Destroy();
}

TEST_F(OptionsDialogTest, ApplySettingsSavesAndAppliesAndTheValuesSurviveARestart) {
    std::vector<workbench::AppliedOptions> told;
    const auto token = workbench::AddOptionsObserver([&](const auto& applied) { told.push_back(applied); });

    const bool ok = RunWithScript([](CDlgIDEOptions& dialog) {
        Edit(dialog, kOptTabSpace, wxVariant(8L));
        Edit(dialog, kOptGridSnap, wxVariant(true));
        Edit(dialog, kOptGridEnable, wxVariant(true));
        Edit(dialog, kOptGridWidth, wxVariant(5L));
        Edit(dialog, kOptLineNum, wxVariant(true));
        Edit(dialog, kOptBitmapEditor, wxVariant(wxString("/usr/bin/paint")));
        Click(dialog.FindWindow(wxID_OK));
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(prompts_.shown.empty());

    // The open windows were told once, with the new tab width and grid.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].editor.tabSize, 8);
    EXPECT_TRUE(told[0].editor.lineNumbers);
    EXPECT_TRUE(told[0].grid.snap);
    EXPECT_TRUE(told[0].grid.draw);
    EXPECT_EQ(told[0].grid.width, 5);
    // The height was not edited, so the observers receive the complete grid settings and not just
    // the changed values.
    EXPECT_EQ(told[0].grid.height, 8);
    EXPECT_EQ(options_.GetNumber(kOptTabSpace), 8);

    // A restart: a new profile object on the same file, new options.
    profile_.reset();
    Profile restarted(scratch_ / "profile.ini");
    CIDEOptions reread;
    reread.SetDefaults(restarted);
    EXPECT_EQ(reread.GetNumber(kOptTabSpace), 8);
    EXPECT_TRUE(reread.GetFlag(kOptGridSnap));
    EXPECT_TRUE(reread.GetFlag(kOptGridEnable));
    EXPECT_EQ(reread.GetNumber(kOptGridWidth), 5);
    EXPECT_TRUE(reread.GetFlag(kOptLineNum));
    EXPECT_EQ(reread.GetText(kOptBitmapEditor), "/usr/bin/paint");
    // Puts a live profile back in the fixture in place of the one dropped above.
    profile_ = std::make_unique<Profile>(scratch_ / "profile.ini");
}

TEST_F(OptionsDialogTest, CancelKeepsTheEditedValuesWithoutSavingOrApplyingThem) {
    int told = 0;
    const auto token = workbench::AddOptionsObserver([&](const auto&) { ++told; });
    const bool ok = RunWithScript([](CDlgIDEOptions& dialog) {
        Edit(dialog, kOptTabSpace, wxVariant(2L));
        Edit(dialog, kOptGridSnap, wxVariant(true));
        dialog.Close();  // the window's close box: Cancel
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(told, 0);
    // The edited values wait in the options for their next reader and the next OK.
    EXPECT_EQ(options_.GetNumber(kOptTabSpace), 2);
    EXPECT_TRUE(options_.GetFlag(kOptGridSnap));
    // Tests that the key is absent, which is stricter than comparing values: a saved default would
    // fail too.
    EXPECT_FALSE(profile_->HasValue(CIDEOptions::kSection, "TabSpace"));

    // Escape cancels too.
    bool endedByEscape = false;
    const bool escaped = RunWithScript([&endedByEscape](CDlgIDEOptions& dialog) {
        Edit(dialog, kOptTabSpace, wxVariant(3L));
        // wxWidgets offers a key to the dialog as a char hook before the focused control gets it,
        // so sending that event directly needs neither focus nor a simulated key press.
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        escape.SetEventObject(&dialog);
        dialog.ProcessWindowEvent(escape);
        // The dialog may end while the event is handled or shortly after. The outcome is noted
        // inside the script because RunScript cancels a dialog left open, so a false result alone
        // would not prove that Escape did it.
        endedByEscape = !dialog.IsModal() || guitest::WaitFor([&] { return !dialog.IsModal(); });
    });
    EXPECT_FALSE(escaped);
    EXPECT_TRUE(endedByEscape);
    // The same options_ object serves both runs: the 2 left by the first cancelled dialog has been
    // replaced by this one's 3.
    EXPECT_EQ(options_.GetNumber(kOptTabSpace), 3);
    EXPECT_FALSE(profile_->HasValue(CIDEOptions::kSection, "TabSpace"));
    EXPECT_EQ(told, 0);
}

TEST_F(OptionsDialogTest, EscapeInARowsEditorTakesBackThatEditOnly) {
    bool stayed = false;
    bool closed = false;
    std::string shownTab;
    const bool ok = RunWithScript([&](CDlgIDEOptions& dialog) {
        // Being modal does not yet mean being active, and simulated keys reach only the window
        // that has the focus.
        ASSERT_TRUE(guitest::WaitFor([&] { return dialog.IsShownOnScreen() && dialog.IsActive(); }));
        Edit(dialog, kOptLineNum, wxVariant(true));  // ticked just before
        guitest::Pump();
        wxTextCtrl* editor = OpenEditor(dialog, kOptTabSpace);
        ASSERT_NE(editor, nullptr);
        Retype("8");
        // The text must have arrived before Escape is sent. With an unchanged editor, Escape would
        // cancel the dialog instead of taking back the edit.
        ASSERT_TRUE(guitest::WaitFor([&] { return editor->GetValue() == "8"; }));
        wxUIActionSimulator sim;
        sim.Char(WXK_ESCAPE);
        // Both halves matter: the editor has given up the keys, and the dialog has not closed
        // along with it.
        stayed = guitest::WaitFor([&] { return !dialog.GetList()->GetGrid()->IsEditorFocused(); }) && dialog.IsModal();
        shownTab = dialog.GetList()->RowOf(kOptTabSpace)->GetValueAsString().utf8_string();
        // With no editor open, Escape is the dialog's Cancel.
        sim.Char(WXK_ESCAPE);
        closed = guitest::WaitFor([&] { return !dialog.IsModal(); });
    });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(shownTab, "4");
    EXPECT_TRUE(closed);
    // The tick was a finished edit before the editor opened, so neither Escape takes it back: the
    // first undoes the typed 8, the second keeps finished edits in the options without saving
    // them.
    EXPECT_TRUE(options_.GetFlag(kOptLineNum));
    EXPECT_EQ(options_.GetNumber(kOptTabSpace), 4);
    EXPECT_FALSE(profile_->HasValue(CIDEOptions::kSection, "LineNum"));
}

// A click on a row's check box leaves the keys in the box, which has no edit of its own for
// Escape to end: Escape there is the dialog's Cancel, as anywhere else; an unchanged text in an
// open row's editor is no edit either. Nothing is saved.
TEST_F(OptionsDialogTest, EscapeAfterAClickOnACheckBoxOrInAnUntouchedEditorCancels) {
    const struct {
        int option;
        const char* what;
    } cases[] = {{kOptLineNum, "check box"}, {kOptTabSpace, "untouched number"}};
    // Each case runs a dialog of its own, since a passing case ends it.
    for (const auto& [option, what] : cases) {
        SCOPED_TRACE(what);
        bool inTheEditor = false;
        bool closed = false;
        const bool ok = RunWithScript([&](CDlgIDEOptions& dialog) {
            // The result is ignored on purpose: a check box is no text control, so the call
            // returns null for it even when the click worked. Whether the row has the keys is
            // asked of the grid below.
            optionstest::OpenEditor(dialog, option);
            wxPropertyGrid* grid = dialog.GetList()->GetGrid();
            inTheEditor = grid->GetEditorControl() && grid->IsEditorFocused();
            wxUIActionSimulator sim;
            sim.Char(WXK_ESCAPE);
            closed = guitest::WaitFor([&] { return !dialog.IsModal(); });
        });
        EXPECT_FALSE(ok);
        EXPECT_TRUE(inTheEditor);
        EXPECT_TRUE(closed);
    }
    EXPECT_FALSE(profile_->HasValue(CIDEOptions::kSection, "LineNum"));
}

// The rectangle once it has held for a while: a grid lays its rows out again, and scrolls, some
// time after a row is expanded.
wxRect Settled(const std::function<wxRect()>& rect) {
    wxRect at = rect();
    auto since = std::chrono::steady_clock::now();
    // Any change restarts the 300 ms: a rectangle that last moves 200 ms after the start is
    // returned at about 500 ms. If the wait gives up first, the last rectangle seen is returned,
    // so callers get a position but no word that it was still moving.
    guitest::WaitFor([&] {
        const wxRect now = rect();
        if (now != at) {
            at = now;
            since = std::chrono::steady_clock::now();
        }
        return std::chrono::steady_clock::now() - since >= std::chrono::milliseconds(300);
    });
    return at;
}

// A row's drop-down list (the font's Style) open: Escape closes the list only, as it does in the
// inspector, and leaves the row as it was; the next Escape is the dialog's Cancel.
TEST_F(OptionsDialogTest, EscapeWithARowsListOpenClosesTheListOnlyAndTheNextOneCancels) {
    bool listShown = false;
    bool listClosed = false;
    bool stayed = false;
    bool closed = false;
    std::string style;
    const bool ok = RunWithScript([&](CDlgIDEOptions& dialog) {
        wxPropertyGrid* grid = dialog.GetList()->GetGrid();
        wxPGProperty* font = dialog.GetList()->RowOf(kOptFontType);
        ASSERT_NE(font, nullptr);
        ASSERT_TRUE(guitest::WaitFor([&] { return dialog.IsShownOnScreen() && dialog.IsActive(); }));
        // Style is a part of the font row and is laid out only once its parent is expanded.
        grid->Expand(font);
        wxPGProperty* row = font->GetPropertyByName("Style");
        ASSERT_NE(row, nullptr);
        const std::string before = row->GetValueAsString().utf8_string();
        grid->EnsureVisible(row);
        // Compares the row's corner on the screen, with an empty size, so scrolling, a new layout
        // and a move of the whole dialog all count as movement. Clicking earlier could hit a
        // neighbouring row.
        Settled([&] { return wxRect(grid->ClientToScreen(grid->GetPropertyRect(row, row).GetPosition()), wxSize()); });
        ASSERT_TRUE(optionstest::OpenRowEditor(dialog, row));
        auto* combo = wxDynamicCast(grid->GetEditorControl(), wxComboCtrl);
        ASSERT_NE(combo, nullptr);
        // The list opens with a click on the drop-down's button.
        const wxRect box = Settled([&] { return combo->GetScreenRect(); });
        wxUIActionSimulator sim;
        // The button sits at the right end of the box, so the pointer goes half its width in from
        // the right edge: with an edge at 300 and a button 20 wide, x is 290.
        sim.MouseMove(wxPoint(box.GetRight() - combo->GetButtonSize().x / 2, box.y + box.height / 2));
        guitest::Pump();
        sim.MouseClick();
        listShown = guitest::WaitFor([&] { return combo->IsPopupShown(); });
        ASSERT_TRUE(listShown);
        sim.Char(WXK_ESCAPE);
        listClosed = guitest::WaitFor([&] { return !combo->IsPopupShown(); });
        guitest::Pump();
        stayed = dialog.IsModal();
        // The original text is known only inside the script, so the comparison is made here and
        // reported as "kept"; a changed style is reported by its own text, which shows up in the
        // failure.
        style = row->GetValueAsString().utf8_string() == before ? "kept" : row->GetValueAsString().utf8_string();
        // If the dialog went with the list, a second Escape would have no dialog to cancel; closed
        // then stays false.
        if (!stayed) return;
        sim.Char(WXK_ESCAPE);
        closed = guitest::WaitFor([&] { return !dialog.IsModal(); });
    });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(listShown);
    EXPECT_TRUE(listClosed);
    EXPECT_TRUE(stayed) << "the dialog closed with the list";
    EXPECT_EQ(style, "kept");
    EXPECT_TRUE(closed);
    EXPECT_FALSE(profile_->HasValue(CIDEOptions::kSection, "FontType"));
}

TEST_F(OptionsDialogTest, ANumberRowRefusesATextInTheBalloonSayingWhyAndKeepsIt) {
    std::vector<std::string> reasons;
    std::vector<std::string> kept;
    bool ownedByTheList = true;
    const bool ok = RunWithScript([&](CDlgIDEOptions& dialog) {
        wxTextCtrl* editor = OpenEditor(dialog, kOptTabSpace);
        ASSERT_NE(editor, nullptr);
        wxUIActionSimulator sim;
        // The two texts fail for different reasons: "abc" is no number at all, while "0" is one
        // but lies below the lowest width of 1.
        for (const char* typed : {"abc", "0"}) {
            // Forgetting earlier errors makes the wait below see the one this text causes. Without
            // it, the second round would pass at once on the first round's balloon.
            controls::ForgetShownInputErrors();
            Retype(typed);
            sim.Char(WXK_RETURN);
            // Stopping early leaves the vectors short, so the comparisons after the dialog fail
            // instead of the script reading an empty list.
            if (!guitest::WaitFor([] { return !controls::ShownInputErrors().empty(); })) break;
            reasons.push_back(controls::ShownInputErrors().back().text);
            ownedByTheList = ownedByTheList && controls::ShownInputErrors().back().owner == dialog.GetList()->GetGrid();
            guitest::Pump();
            // An editor that has lost the keys is recorded as an empty string, so the check covers
            // both the kept text and the kept focus.
            kept.push_back(dialog.GetList()->GetGrid()->IsEditorFocused() ? editor->GetValue().utf8_string() : "");
        }
        Retype("8");
        sim.Char(WXK_RETURN);
        guitest::WaitFor([&] { return dialog.GetList()->RowOf(kOptTabSpace)->GetValueAsString() == "8"; });
        Click(dialog.FindWindow(wxID_OK));
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(reasons, (std::vector<std::string>{"Please enter a whole number.", "The number must lie between 1 and 32."}));
    EXPECT_EQ(kept, (std::vector<std::string>{"abc", "0"}));
    EXPECT_TRUE(ownedByTheList);
    EXPECT_EQ(options_.GetNumber(kOptTabSpace), 8);
}

TEST_F(OptionsDialogTest, AfterReturnTheValueStaysSelectedAndTheNextKeysGoOnInTheRowsEditor) {
    std::vector<std::string> shown;
    std::vector<std::string> taken;
    const bool ok = RunWithScript([&](CDlgIDEOptions& dialog) {
        wxPropertyGrid* grid = dialog.GetList()->GetGrid();
        wxPGProperty* row = dialog.GetList()->RowOf(kOptGridWidth);
        ASSERT_NE(OpenEditor(dialog, kOptGridWidth), nullptr);
        // Asks the grid for its editor on every call, so no pointer to a text control is kept
        // across a Return.
        const auto editorText = [&] {
            const auto* editor = wxDynamicCast(grid->GetEditorControl(), wxTextCtrl);
            return editor ? editor->GetValue().utf8_string() : std::string();
        };
        wxUIActionSimulator sim;
        // Return on the value as the click showed it, selected: nothing changes, it stays selected.
        sim.Char(WXK_RETURN);
        // Each step straight after a Return: the keys, a digit, and the Return that takes the text.
        const struct {
            std::vector<int> keys;
            const char* digit;
            const char* expected;
        } steps[] = {{{}, "5", "5"}, {{WXK_LEFT}, "1", "15"}, {{WXK_END, WXK_LEFT}, "0", "105"}};
        for (const auto& s : steps) {
            // A step that never gets the keys ends the loop, and the shorter vectors then fail the
            // comparison.
            if (!guitest::WaitFor([&] { return grid->HasFocus() && grid->GetEditorControl(); })) break;
            for (int key : s.keys) sim.Char(key);
            sim.Text(s.digit);
            guitest::WaitFor([&] { return editorText() == s.expected; });
            shown.push_back(editorText());
            sim.Char(WXK_RETURN);
            guitest::WaitFor([&] { return row->GetValueAsString() == s.expected; });
            taken.push_back(row->GetValueAsString().utf8_string());
        }
        Click(dialog.FindWindow(wxID_OK));
    });
    EXPECT_TRUE(ok);
    const std::vector<std::string> expected{"5", "15", "105"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(taken, expected);
    EXPECT_EQ(options_.GetNumber(kOptGridWidth), 105);
}

TEST_F(OptionsDialogTest, TabKeepsARefusedNumberInItsEditorAndTakesAGoodOneOnToTheNextRow) {
    std::string reason;
    std::string kept;
    bool stayed = false;
    bool movedDown = false;
    const bool ok = RunWithScript([&](CDlgIDEOptions& dialog) {
        wxPropertyGrid* grid = dialog.GetList()->GetGrid();
        wxPGProperty* row = dialog.GetList()->RowOf(kOptTabSpace);
        wxTextCtrl* editor = OpenEditor(dialog, kOptTabSpace);
        ASSERT_NE(editor, nullptr);
        controls::ForgetShownInputErrors();
        Retype("abc");
        wxUIActionSimulator sim;
        sim.Char(WXK_TAB);
        ASSERT_TRUE(guitest::WaitFor([] { return !controls::ShownInputErrors().empty(); }));
        reason = controls::ShownInputErrors().back().text;
        guitest::Pump();
        // A refused Tab must leave both the selection and the keys on this row; the selection
        // alone would not show that typing can go on.
        stayed = grid->GetSelection() == row && grid->IsEditorFocused();
        kept = editor->GetValue().utf8_string();
        // Mended, the value goes with Tab and the row below takes the keys.
        Retype("8");
        sim.Char(WXK_TAB);
        // Iterating over visible rows from this one makes the next item the row shown beneath it,
        // so the test names no particular option.
        wxPropertyGridIterator below = grid->GetIterator(wxPG_ITERATE_VISIBLE, row);
        below.Next();
        movedDown = guitest::WaitFor([&] { return grid->GetSelection() == *below && grid->IsEditorFocused(); });
        ASSERT_TRUE(guitest::WaitFor([&] { return row->GetValueAsString() == "8"; }));
        Click(dialog.FindWindow(wxID_OK));
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(reason, "Please enter a whole number.");
    EXPECT_TRUE(stayed);
    EXPECT_EQ(kept, "abc");
    EXPECT_TRUE(movedDown);
    EXPECT_EQ(options_.GetNumber(kOptTabSpace), 8);
}

TEST_F(OptionsDialogTest, ApplySettingsWithARefusedNumberInItsEditorKeepsTheDialogAndSaysWhy) {
    std::string reason;
    std::string kept;
    bool open = false;
    const bool ok = RunWithScript([&](CDlgIDEOptions& dialog) {
        wxPropertyGrid* grid = dialog.GetList()->GetGrid();
        wxTextCtrl* editor = OpenEditor(dialog, kOptGridWidth);
        ASSERT_NE(editor, nullptr);
        controls::ForgetShownInputErrors();
        Retype("0");
        wxWindow* apply = dialog.FindWindow(wxID_OK);
        wxUIActionSimulator sim;
        // A real click on the middle of the button, unlike Click, takes the pointer and focus away
        // from the open editor, which is the situation under test.
        sim.MouseMove(apply->GetScreenRect().GetPosition() + apply->GetSize() / 2);
        guitest::Pump();
        sim.MouseClick();
        ASSERT_TRUE(guitest::WaitFor([] { return !controls::ShownInputErrors().empty(); }));
        reason = controls::ShownInputErrors().back().text;
        guitest::Pump();
        open = dialog.IsModal() && dialog.IsShown();
        kept = grid->IsEditorFocused() ? editor->GetValue().utf8_string() : "";
        // Mended, the value is applied with the click.
        Retype("16");
        sim.MouseMove(apply->GetScreenRect().GetPosition() + apply->GetSize() / 2);
        guitest::Pump();
        sim.MouseClick();
        // Must be waited for: if the script returned while the click was still on its way,
        // RunScript would end the dialog with Cancel and ok would be false.
        guitest::WaitFor([&] { return !dialog.IsModal(); });
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(reason, "The number must lie between 1 and 160.");
    EXPECT_TRUE(open);
    EXPECT_EQ(kept, "0");
    EXPECT_EQ(options_.GetNumber(kOptGridWidth), 16);
}

TEST_F(OptionsDialogTest, AFontChosenInTheRowBecomesTheFontText) {
    const bool ok = RunWithScript([](CDlgIDEOptions& dialog) {
        wxFont font = *wxNORMAL_FONT;
        font.SetFaceName("DejaVu Sans Mono");
        font.SetPointSize(13);
        wxVariant value;
        value << font;
        Edit(dialog, kOptFontType, value);
        Click(dialog.FindWindow(wxID_OK));
    });
    EXPECT_TRUE(ok);
    const workbench::FontSpec spec = workbench::ParseFontSpec(options_.GetText(kOptFontType));
    EXPECT_EQ(spec.size, 13);
    // Asks only for some face name, so the test does not depend on the requested font being
    // installed.
    EXPECT_FALSE(spec.face.empty());
}

TEST_F(OptionsDialogTest, AFailedSaveIsShownToTheUser) {
    // The profile is let go before its file is replaced by a directory, and a new object is then
    // made on the same path.
    profile_.reset();
    std::filesystem::remove(scratch_ / "profile.ini");
    std::filesystem::create_directories(scratch_ / "profile.ini");  // cannot be written
    profile_ = std::make_unique<Profile>(scratch_ / "profile.ini");
    const bool ok = RunWithScript([](CDlgIDEOptions& dialog) {
        Edit(dialog, kOptTabSpace, wxVariant(6L));
        Click(dialog.FindWindow(wxID_OK));
    });
    // The dialog was accepted, and the result says so even though saving failed; the failure is
    // told through the single error prompt.
    EXPECT_TRUE(ok);
    ASSERT_EQ(prompts_.shown.size(), 1u);
    EXPECT_EQ(prompts_.kinds[0], studio::MessageKind::Error);
    EXPECT_EQ(options_.GetNumber(kOptTabSpace), 6);  // applies until the program ends
}

}  // namespace

namespace {

// Apply Settings reaches every open editor of the documents, as the program opens them.
TEST_F(OptionsDialogTest, EveryOpenEditorTakesTheSettingsOnApply) {
    // A child of frame_, so it is deleted with it. The documents below are a local and go at the
    // end of the test, before the fixture destroys the frame.
    auto* book = new wxAuiNotebook(frame_, wxID_ANY);
    frame_->SetSize(800, 600);
    const std::unique_ptr<workbench::SourceDocuments> documents = workbench::CreateSourceDocuments(book);
    const auto write = [&](const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before the path is handed to Open.
        std::ofstream(scratch_ / name, std::ios::binary) << text;
        return (scratch_ / name).string();
    };
    ASSERT_TRUE(documents->Open(write("code.qc", "int f() {\n\treturn 0;\n}\n")));
    auto* code = dynamic_cast<workbench::CKovraEditCtrl*>(documents->ActiveEditor());
    ASSERT_TRUE(documents->Open(write("notes.txt", "int f() {\n}\n")));
    auto* notes = dynamic_cast<workbench::CKovraEditCtrl*>(documents->ActiveEditor());
    // Ensures that both casts worked and that the second file got an editor of its own; otherwise
    // the checks would look at one editor twice.
    ASSERT_TRUE(code && notes && code != notes);
    constexpr int kLineNumbers = 0;
    constexpr int kOutline = 2;
    // Establishes the starting state, so the values after Apply are known to come from the dialog.
    for (auto* editor : {code, notes}) {
        EXPECT_EQ(editor->GetTabWidth(), 4);
        EXPECT_EQ(editor->GetMarginWidth(kLineNumbers), 0);
        EXPECT_EQ(editor->GetMarginWidth(kOutline), 0);
    }

    // The test passes nothing to the documents itself: the settings have to reach both editors
    // through the Options command.
    EXPECT_TRUE(RunWithScript([](CDlgIDEOptions& dialog) {
        Edit(dialog, kOptTabSpace, wxVariant(8L));
        Edit(dialog, kOptKeepTab, wxVariant(false));
        Edit(dialog, kOptLineNum, wxVariant(true));
        Edit(dialog, kOptOutline, wxVariant(true));
        wxFont font = *wxNORMAL_FONT;
        font.SetFaceName("DejaVu Sans Mono");
        font.SetPointSize(13);
        wxVariant value;
        value << font;
        Edit(dialog, kOptFontType, value);
        Click(dialog.FindWindow(wxID_OK));
    }));
    for (auto* editor : {code, notes}) {
        SCOPED_TRACE(editor->FilePath());
        EXPECT_EQ(editor->GetTabWidth(), 8);
        EXPECT_EQ(editor->GetIndent(), 8);
        EXPECT_FALSE(editor->GetUseTabs());
        EXPECT_EQ(editor->StyleGetSize(wxSTC_STYLE_DEFAULT), 13);
        // The exact width depends on the font, so the margin is only required to have room for
        // three digits.
        EXPECT_GE(editor->GetMarginWidth(kLineNumbers), editor->TextWidth(wxSTC_STYLE_LINENUMBER, "999"));
    }
    // Only the source file has an outline.
    EXPECT_GT(code->GetMarginWidth(kOutline), 0);
    EXPECT_TRUE(guitest::WaitFor([&] { return (code->GetFoldLevel(0) & wxSTC_FOLDLEVELHEADERFLAG) != 0; }));
    // The text file has braces too, so its margin staying at 0 shows that the kind of file decides
    // and not the content.
    EXPECT_EQ(notes->GetMarginWidth(kOutline), 0);
    guitest::CaptureWindow(frame_, (scratch_ / "editors-after-apply.png").string());

    // A second run on the same options, now with both boxes ticked, checks that the margins can be
    // taken away again.
    EXPECT_TRUE(RunWithScript([](CDlgIDEOptions& dialog) {
        Edit(dialog, kOptLineNum, wxVariant(false));
        Edit(dialog, kOptOutline, wxVariant(false));
        Click(dialog.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(code->GetMarginWidth(kLineNumbers), 0);
    EXPECT_EQ(code->GetMarginWidth(kOutline), 0);
    // The level is back to the plain base without the header flag, so folding itself is off and
    // not just its margin hidden.
    EXPECT_EQ(code->GetFoldLevel(0), wxSTC_FOLDLEVELBASE);
}

}  // namespace

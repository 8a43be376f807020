// The real inspector next to the real trees: rows by category and alphabetically, edits through
// the grid's editors with their checks, balloons and undo steps, and the event rows' buttons.
#include <gtest/gtest.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>
#include <wx/aui/auibar.h>
#include <wx/uiaction.h>

#include "bars_fixture.h"
#include "kovra/designers/inspector/properties_list.h"
#include "kovra/designers/inspector/properties_view_bar.h"
#include "kovra/designers/inspector/property_rows.h"
#include "kovra/designers/inspector/row_classes.h"
#include "kovra/designers/inspector/row_description.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/project/ide_options.h"
#include "kovra/project/services/ide_dispatch.h"
#include "kovra/model/palm/check_box.h"
#include "kovra/model/core/factory.h"
#include "tests/gui_support/tool_point.h"

namespace {

class InspectorTest : public BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        Object(kMainForm)->SetInt(ui::kPropX, 20);
    }

    designers::CPropertiesList& Grid() { return inspector->Grid(); }
    wxPGProperty* Row(int propId) { return Grid().RowOfProperty(propId); }

    // Types the text into the row's editor and presses Enter.
    void Type(int propId, const wxString& text) {
        wxPGProperty* row = Row(propId);
        ASSERT_NE(row, nullptr) << propId;
        Grid().SelectProperty(row, true);
        guitest::Pump();
        auto* editor = wxDynamicCast(Grid().GetEditorControl(), wxTextCtrl);
        ASSERT_NE(editor, nullptr) << propId;
        editor->SetFocus();
        editor->SetValue(text);
        guitest::Pump();
        wxUIActionSimulator sim;
        sim.Char(WXK_RETURN);
        guitest::Pump();
    }

    // Clicks the value cell of the row.
    void ClickValue(wxPGProperty* row) { ClickRow(row, Grid().GetSplitterPosition() + 15); }
    // Clicks the name cell of the row, as a user picks a row without editing it.
    void ClickName(wxPGProperty* row) { ClickRow(row, Grid().GetSplitterPosition() / 2); }
    void ClickRow(wxPGProperty* row, int x) {
        Grid().EnsureVisible(row);
        guitest::Pump();
        const wxRect rect = Grid().GetPropertyRect(row, row);
        const wxPoint at = Grid().CalcScrolledPosition(wxPoint(x, rect.y + rect.height / 2));
        wxUIActionSimulator sim;
        sim.MouseMove(Grid().ClientToScreen(at));
        guitest::Pump();
        sim.MouseClick();
        guitest::Pump();
    }

    void DoubleClickValue(wxPGProperty* row) {
        Grid().EnsureVisible(row);
        guitest::Pump();
        const wxRect rect = Grid().GetPropertyRect(row, row);
        const wxPoint at = Grid().CalcScrolledPosition(wxPoint(Grid().GetSplitterPosition() + 15, rect.y + rect.height / 2));
        wxUIActionSimulator sim;
        sim.MouseMove(Grid().ClientToScreen(at));
        guitest::Pump();
        sim.MouseDblClick();
        guitest::Pump();
    }

    // Opens the row's editor with a click on its value and waits until it has the keys.
    wxTextCtrl* OpenEditor(int propId) {
        ClickValue(Row(propId));
        if (!guitest::WaitFor([&] { return Grid().GetSelection() == Row(propId) && Grid().IsEditorFocused(); }))
            return nullptr;
        return wxDynamicCast(Grid().GetEditorControl(), wxTextCtrl);
    }

    // Replaces the focused editor's text with keys, as Ctrl+A and typing do.
    void Retype(const char* text) {
        wxUIActionSimulator sim;
        sim.Char('A', wxMOD_CONTROL);
        guitest::Pump();
        sim.Text(text);
        guitest::Pump();
    }

    // A key with its modifiers held across its press and release, as a keyboard sends it.
    static void XKey(const std::string& keys) {
        ASSERT_EQ(std::system(("xdotool key " + keys).c_str()), 0) << keys;
        guitest::Pump();
    }

    // The value's text in the editor, or "" without one.
    std::string EditorText() {
        auto* editor = wxDynamicCast(Grid().GetEditorControl(), wxTextCtrl);
        return editor ? editor->GetValue().utf8_string() : std::string();
    }

    wxPGProperty* EventRow(const std::string& name) {
        return Grid().GetPropertyByName(wxString(designers::kEventRowPrefix) + name);
    }

    std::vector<std::string> Captions(bool categories) {
        std::vector<std::string> labels;
        for (auto it = Grid().GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
            if ((*it)->IsCategory() == categories) labels.push_back((*it)->GetLabel().utf8_string());
        return labels;
    }
};

TEST_F(InspectorTest, AFormByCategoryAndAlphabetically) {
    inspector->SetObject(kMainForm);
    EXPECT_EQ(Captions(true), (std::vector<std::string>{"Size", "Attributes", "Event Handlers"}));
    EXPECT_EQ(designers::PropertyRowId(Grid().GetFirstChild(Grid().GetPropertyByName("group10000"))), ui::kPropX);
    EXPECT_FALSE(Row(PALM::kPropHelp)->IsEnabled());  // hidden while not modal

    inspector->SetAlphabetic(true);
    ASSERT_TRUE(guitest::WaitFor([&] { return Captions(true).size() == 1; }));
    std::vector<std::string> rows;
    for (auto it = Grid().GetIterator(wxPG_ITERATE_PROPERTIES); !it.AtEnd(); ++it)
        if (designers::PropertyRowId(*it) >= 0) rows.push_back((*it)->GetLabel().utf8_string());
    ASSERT_GT(rows.size(), 5u);
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
    inspector->SetAlphabetic(false);
    EXPECT_TRUE(guitest::WaitFor([&] { return Captions(true).size() == 3; }));
}

// The Categorized and Alphabetical buttons: one of them is pressed, the one of the order shown;
// a click on the other switches both, a click on the pressed one leaves all as it is.
TEST_F(InspectorTest, TheOrderButtonsKeepTheShownOrdersOnePressed) {
    inspector->SetObject(kMainForm);
    wxAuiToolBar* bar = nullptr;
    for (wxWindow* child : inspector->GetChildren())
        if (auto* found = wxDynamicCast(child, wxAuiToolBar)) bar = found;
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(guitest::WaitFor([&] { return bar->IsShownOnScreen(); }));
    const auto categorizedAt = guitest::ToolPoint(*bar, designers::kCmdSortCategorized);
    const auto alphabeticAt = guitest::ToolPoint(*bar, designers::kCmdSortAlphabetic);
    ASSERT_TRUE(categorizedAt && alphabeticAt);
    const wxPoint categorized = *categorizedAt;
    const wxPoint alphabetic = *alphabeticAt;
    const auto pressed = [&](bool alphabetical) {
        return inspector->IsAlphabetic() == alphabetical && bar->GetToolToggled(designers::kCmdSortAlphabetic) == alphabetical &&
               bar->GetToolToggled(designers::kCmdSortCategorized) == !alphabetical;
    };
    EXPECT_TRUE(pressed(false));
    for (const auto& [at, alphabetical] : {std::pair{categorized, false}, std::pair{alphabetic, true},
                                          std::pair{alphabetic, true}, std::pair{categorized, false}}) {
        SCOPED_TRACE(alphabetical ? "Alphabetical" : "Categorized");
        guitest::ClickAt(at);
        EXPECT_TRUE(guitest::WaitFor([&] { return pressed(alphabetical) && Captions(true).size() == (alphabetical ? 1u : 3u); }));
        guitest::Pump();
        EXPECT_TRUE(pressed(alphabetical));
    }
}

TEST_F(InspectorTest, ModalTrueEnablesHelpAndDefaultButtonAndDisablesMenuBar) {
    inspector->SetObject(kMainForm);
    const size_t steps = studio->UndoCount();
    Grid().ChangePropertyValue(Row(PALM::kPropModal), wxVariant(0L));  // "True"
    EXPECT_TRUE(Object(kMainForm)->GetProp(PALM::kPropModal).GetBool());
    ASSERT_TRUE(guitest::WaitFor([&] { return Row(PALM::kPropHelp)->IsEnabled(); }));
    EXPECT_TRUE(Row(PALM::kPropDefaultButton)->IsEnabled());
    EXPECT_FALSE(Row(PALM::kPropMenuBar)->IsEnabled());
    EXPECT_EQ(studio->UndoCount(), steps + 1);
    EXPECT_TRUE(guitest::WaitFor([&] { return Journaled("form.ShowObject(1000)"); }));
}

TEST_F(InspectorTest, XOfAControlIsTypedRelativeToItsForm) {
    inspector->SetObject(kTitleLabel);
    EXPECT_EQ(designers::RowText(Row(ui::kPropX)), "-10");  // 10 on a form at 20
    const size_t steps = studio->UndoCount();
    Type(ui::kPropX, "10");
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(kTitleLabel)->GetProp(ui::kPropX).GetInt() == 30; }));
    EXPECT_EQ(studio->UndoCount(), steps + 1);
    EXPECT_TRUE(guitest::WaitFor([&] { return Journaled("form.InvalidateObject(1001)"); }));
}

TEST_F(InspectorTest, AFormsTypedXCarriesItsControlsAndAControlsUndoLeavesThemThere) {
    auto x = [this](int id) { return Object(id)->GetProp(ui::kPropX).GetInt(); };
    const int label = x(kTitleLabel);
    const int ok = x(kOkButton);
    inspector->SetObject(kMainForm);
    Type(ui::kPropX, "40");  // 20 further right
    ASSERT_TRUE(guitest::WaitFor([&] { return x(kMainForm) == 40; }));
    EXPECT_EQ(x(kTitleLabel), label + 20);
    EXPECT_EQ(x(kOkButton), ok + 20);
    inspector->SetObject(kOkButton);
    Type(ui::kPropX, "30");
    ASSERT_TRUE(guitest::WaitFor([&] { return x(kOkButton) == 70; }));
    studio->Undo();
    EXPECT_EQ(x(kMainForm), 40);
    EXPECT_EQ(x(kOkButton), ok + 20);
    EXPECT_EQ(x(kTitleLabel), label + 20);
}

TEST_F(InspectorTest, ADuplicateNameShowsTheBalloonAndChangesNothing) {
    inspector->SetObject(kTitleLabel);
    const size_t steps = studio->UndoCount();
    Type(ui::kPropName, "okButton");
    ASSERT_TRUE(guitest::WaitFor([&] { return !controls::ShownInputErrors().empty(); }));
    EXPECT_EQ(controls::ShownInputErrors().back().text, "Name okButton is already in use");
    EXPECT_EQ(Object(kTitleLabel)->Name(), "titleLabel");
    EXPECT_EQ(designers::RowText(Row(ui::kPropName)), "titleLabel");
    EXPECT_EQ(resourceBar->Tree().GetNodeText(kTitleLabel), "titleLabel");
    EXPECT_EQ(studio->UndoCount(), steps);

    // A good name goes through and reaches the tree.
    Grid().ChangePropertyValue(Row(ui::kPropName), wxVariant("caption"));
    EXPECT_EQ(Object(kTitleLabel)->Name(), "caption");
    EXPECT_TRUE(guitest::WaitFor([&] { return resourceBar->Tree().GetNodeText(kTitleLabel) == "caption"; }));
}

TEST_F(InspectorTest, AddAppendsTheStubAndTheRowTurnsIntoGotoWhichOpensTheHandler) {
    if (Object(kMainForm)->GetProp(PALM::kPropSource).GetString().empty())
        Object(kMainForm)->SetString(PALM::kPropSource, "mainForm.qc");
    inspector->RefreshProperties(kMainForm);
    wxPGProperty* row = EventRow("onopen");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(designers::RowText(row), "Add");

    ClickValue(row);
    ASSERT_TRUE(guitest::WaitFor([&] { return designers::RowText(EventRow("onopen")) == "Goto"; }));
    ASSERT_EQ(frame.appended.size(), 1u);
    EXPECT_NE(frame.appended[0].find("handler mainForm.onopen()"), std::string::npos);

    journal.clear();
    ClickValue(EventRow("onopen"));
    const std::string path = (std::filesystem::path(projectPath).parent_path() / "mainForm.qc").string();
    EXPECT_TRUE(guitest::WaitFor([&] { return Journaled("frame.GotoLine(" + path + ":40)"); }));
    EXPECT_EQ(frame.appended.size(), 1u);
}

TEST_F(InspectorTest, AfterARenameTheEventRowsLookForHandlersUnderTheNewName) {
    if (Object(kMainForm)->GetProp(PALM::kPropSource).GetString().empty())
        Object(kMainForm)->SetString(PALM::kPropSource, "mainForm.qc");
    frame.symbols["mainForm.qc"] = {{"mainForm", "onclose", 2, 12}};
    inspector->RefreshProperties(kMainForm);
    ASSERT_NE(EventRow("onclose"), nullptr);
    ASSERT_EQ(designers::RowText(EventRow("onclose")), "Goto");

    Type(ui::kPropName, "renamedForm");
    ASSERT_EQ(Object(kMainForm)->Name(), "renamedForm");
    // The handler of the old name is no handler of the form any more.
    EXPECT_TRUE(guitest::WaitFor([&] { return designers::RowText(EventRow("onclose")) == "Add"; }));
    frame.symbols["mainForm.qc"] = {{"renamedForm", "onopen", 2, 30}};
    inspector->UpdateRows();
    EXPECT_EQ(designers::RowText(EventRow("onopen")), "Goto");
    EXPECT_EQ(designers::RowText(EventRow("onclose")), "Add");
}

TEST_F(InspectorTest, TheJumpCarriesItsOwnSymbolPastTheRowsEnd) {
    if (Object(kMainForm)->GetProp(PALM::kPropSource).GetString().empty())
        Object(kMainForm)->SetString(PALM::kPropSource, "mainForm.qc");
    frame.symbols["mainForm.qc"] = {{"mainForm", "onclose", 2, 12}};
    inspector->RefreshProperties(kMainForm);
    auto* row = dynamic_cast<designers::CPropEventHandler*>(EventRow("onclose"));
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->HandlerExists());
    row->Activate();
    inspector->Clear();  // the row is gone before the jump is made
    const std::string path = (std::filesystem::path(projectPath).parent_path() / "mainForm.qc").string();
    EXPECT_TRUE(guitest::WaitFor([&] { return Journaled("frame.GotoLine(" + path + ":12)"); }));
}

TEST_F(InspectorTest, RowsShowValuesChangedElsewhereRelativeToTheParent) {
    inspector->SetObject(kTitleLabel);
    // A drag in the form designer moves the label to 45 on the form at 20.
    Object(kTitleLabel)->SetInt(ui::kPropX, 45);
    ide::NotifyObjectRefreshed(kTitleLabel, 1, ide::kFormDesignerBar);
    studio->CheckPoint(kTitleLabel);
    EXPECT_EQ(designers::RowText(Row(ui::kPropX)), "25");

    Grid().ChangePropertyValue(Row(ui::kPropX), wxVariant(0L));
    ASSERT_EQ(Object(kTitleLabel)->GetProp(ui::kPropX).GetInt(), 20);
    guitest::Pump();
    studio->Undo();
    EXPECT_TRUE(guitest::WaitFor([&] { return designers::RowText(inspector->Grid().RowOfProperty(ui::kPropX)) == "25"; }));
}

TEST_F(InspectorTest, AnUndoWhileTheRowsEditorIsOpenShowsTheUndoneValueInTheEditor) {
    inspector->SetObject(kTitleLabel);
    // The user types a new X and presses Enter; the editor stays open with the focus in it (a menu
    // chosen from the menu bar leaves the focus where it was).
    Type(ui::kPropX, "30");
    ASSERT_EQ(Object(kTitleLabel)->GetProp(ui::kPropX).GetInt(), 50);
    auto* editor = wxDynamicCast(Grid().GetEditorControl(), wxTextCtrl);
    ASSERT_NE(editor, nullptr);
    editor->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return Grid().IsEditorFocused(); }));
    // Edit > Undo: the model has X back, and so have the row and its open editor.
    studio->Undo();
    ASSERT_EQ(Object(kTitleLabel)->GetProp(ui::kPropX).GetInt(), 10);
    // The row shows X on the form, as the step left the form.
    const std::string undone =
        std::to_string(Object(kTitleLabel)->GetProp(ui::kPropX).GetInt() - Object(kMainForm)->GetProp(ui::kPropX).GetInt());
    ASSERT_NE(undone, "30");
    EXPECT_TRUE(guitest::WaitFor([&] { return designers::RowText(Row(ui::kPropX)) == undone; }))
        << designers::RowText(Row(ui::kPropX));
    editor = wxDynamicCast(Grid().GetEditorControl(), wxTextCtrl);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetValue().utf8_string(), undone);
    // A text the user has half typed is left alone.
    editor->SetValue("7");
    Object(kTitleLabel)->SetInt(ui::kPropX, 40);
    inspector->UpdateRows();
    EXPECT_EQ(editor->GetValue(), "7");
}

TEST_F(InspectorTest, ALongTextIsEditedInTheBoxAndStoredEscaped) {
    inspector->SetObject(kHelloString);
    wxPGProperty* row = Row(ui::kPropText);
    ASSERT_NE(dynamic_cast<designers::CLongStringProp*>(row), nullptr);
    dialogs.inputs = {"first\r\nsecond"};
    const size_t steps = studio->UndoCount();
    DoubleClickValue(row);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(kHelloString)->GetProp(ui::kPropText).GetString() == "first\\nsecond"; }))
        << Object(kHelloString)->GetProp(ui::kPropText).GetString();
    ASSERT_FALSE(dialogs.requests.empty());
    EXPECT_EQ(dialogs.requests.back().dialogId, ide::kInputBoxLongText);
    EXPECT_EQ(dialogs.requests.back().title, "Enter Text");
    EXPECT_EQ(studio->UndoCount(), steps + 1);
}

TEST_F(InspectorTest, ARefusedLongTextStaysInTheBoxWithItsReason) {
    inspector->SetObject(kHelloString);
    const std::string before = Object(kHelloString)->GetProp(ui::kPropText).GetString();
    // The first text has characters the handheld lacks; the box keeps asking until a good one.
    dialogs.inputs = {"\xE6\x97\xA5\xE6\x9C\xAC", "plain"};
    DoubleClickValue(Row(ui::kPropText));
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(kHelloString)->GetProp(ui::kPropText).GetString() == "plain"; }))
        << Object(kHelloString)->GetProp(ui::kPropText).GetString();
    ASSERT_EQ(dialogs.refusals.size(), 1u);
    EXPECT_FALSE(dialogs.refusals[0].empty());
    EXPECT_NE(before, "plain");
}

TEST_F(InspectorTest, ANumberTooLargeForTheRowSaysWhyInTheBalloon) {
    inspector->SetObject(kTitleLabel);
    controls::ForgetShownInputErrors();
    const size_t steps = studio->UndoCount();
    Type(ui::kPropX, "99999999999");
    ASSERT_TRUE(guitest::WaitFor([&] { return !controls::ShownInputErrors().empty(); }));
    EXPECT_EQ(controls::ShownInputErrors().back().text, "The number must lie between -2147483648 and 2147483647.");
    EXPECT_EQ(Object(kTitleLabel)->GetProp(ui::kPropX).GetInt(), 10);
    EXPECT_EQ(studio->UndoCount(), steps);
}

TEST_F(InspectorTest, AnEmptiedOrHalfTypedNumberSaysWhyInTheBalloon) {
    inspector->SetObject(kTitleLabel);
    const size_t steps = studio->UndoCount();
    const struct {
        const char* typed;
        const char* reason;
    } cases[] = {
        {"", "Please enter a whole number."},
        {"-", "Please enter a whole number."},
        {"12-", "Please enter a whole number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        controls::ForgetShownInputErrors();
        // The user opens the row's editor, wipes its text with the keys, types and presses Enter.
        Grid().SelectProperty(Row(ui::kPropX), true);
        guitest::Pump();
        auto* editor = wxDynamicCast(Grid().GetEditorControl(), wxTextCtrl);
        ASSERT_NE(editor, nullptr);
        editor->SetFocus();
        ASSERT_TRUE(guitest::WaitFor([&] { return editor->HasFocus(); }));
        wxUIActionSimulator sim;
        sim.Char(WXK_END);
        for (size_t n = editor->GetValue().length(); n > 0; --n) sim.Char(WXK_BACK);
        ASSERT_TRUE(guitest::WaitFor([&] { return editor->GetValue().empty(); }));
        sim.Text(c.typed);
        ASSERT_TRUE(guitest::WaitFor([&] { return editor->GetValue() == c.typed; })) << editor->GetValue();
        sim.Char(WXK_RETURN);
        ASSERT_TRUE(guitest::WaitFor([&] { return !controls::ShownInputErrors().empty(); }));
        EXPECT_EQ(controls::ShownInputErrors().back().text, c.reason);
        EXPECT_EQ(Object(kTitleLabel)->GetProp(ui::kPropX).GetInt(), 10);
        EXPECT_EQ(studio->UndoCount(), steps);
        // Escape gives the row its value back for the next case.
        sim.Char(WXK_ESCAPE);
        guitest::Pump();
    }
}

TEST_F(InspectorTest, AFieldsMaxCharsTakesUpTo65534AndSaysTheRangeOfTheRefusal) {
    inspector->SetObject(kNameField);
    const struct {
        const char* typed;
        const char* kept;
        const char* reason;
    } cases[] = {
        {"65534", "65534", ""},
        {"65535", "65534", "Expected value range between 0 and 65535"},
        {"-1", "65534", "Expected value range between 0 and 65535"},
    };
    wxUIActionSimulator sim;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        controls::ForgetShownInputErrors();
        ASSERT_NE(OpenEditor(PALM::kPropMaxChars), nullptr);
        Retype(c.typed);
        sim.Char(WXK_RETURN);
        if (*c.reason) {
            ASSERT_TRUE(guitest::WaitFor([&] { return !controls::ShownInputErrors().empty(); }));
            EXPECT_EQ(controls::ShownInputErrors().back().text, c.reason);
            sim.Char(WXK_ESCAPE);
        } else {
            ASSERT_TRUE(guitest::WaitFor([&] { return Object(kNameField)->GetProp(PALM::kPropMaxChars).ToString() == c.kept; }));
            EXPECT_TRUE(controls::ShownInputErrors().empty());
        }
        guitest::Pump();
        EXPECT_EQ(Object(kNameField)->GetProp(PALM::kPropMaxChars).ToString(), c.kept);
    }
}

TEST_F(InspectorTest, BitmapPreviewsReadOnlyRegularBmpFiles) {
    const auto folder = std::filesystem::path(projectPath).parent_path();
    ASSERT_TRUE(wxImage(4, 3).SaveFile((folder / "pic.bmp").string(), wxBITMAP_TYPE_BMP));
    std::filesystem::create_directories(folder / "folder.bmp");
    std::ofstream(folder / "pic.png") << "not a bmp";
    const auto image = designers::LoadBitmapPreview((folder / "pic.bmp").string());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 4);
    EXPECT_EQ(image->height, 3);
    EXPECT_FALSE(designers::LoadBitmapPreview((folder / "folder.bmp").string()));
    EXPECT_FALSE(designers::LoadBitmapPreview((folder / "pic.png").string()));
    EXPECT_FALSE(designers::LoadBitmapPreview((folder / "missing.bmp").string()));

    // Selecting a bitmap row with that file shows the picture under the grid.
    const int logo = 1100;
    Object(logo)->SetString(39, (folder / "pic.bmp").string());
    inspector->SetObject(logo);
    // A click on the row's name selects it.
    wxPGProperty* row = Row(39);
    ClickName(row);
    EXPECT_TRUE(guitest::WaitFor([&] { return inspector->Description().HasPreview(); }))
        << (Grid().GetSelection() == row) << " " << designers::RowText(row) << " " << (dynamic_cast<designers::CProjectFileProp*>(row) != nullptr);
}

TEST_F(InspectorTest, ArrowsDoNotMoveTheSelectionWhileTabDoes) {
    inspector->SetObject(kMainForm);
    // The user picks the row with the mouse and types; the keys go wherever the focus went.
    ClickName(Row(ui::kPropX));
    ASSERT_TRUE(guitest::WaitFor([&] { return Grid().GetSelection() == Row(ui::kPropX); }));
    wxUIActionSimulator sim;
    sim.Char(WXK_DOWN);
    guitest::Pump();
    EXPECT_EQ(Grid().GetSelection(), Row(ui::kPropX));
    sim.Char(WXK_TAB);
    EXPECT_TRUE(guitest::WaitFor([&] { return Grid().GetSelection() == Row(ui::kPropY); }));
    sim.Char(WXK_TAB, wxMOD_SHIFT);
    EXPECT_TRUE(guitest::WaitFor([&] { return Grid().GetSelection() == Row(ui::kPropX); }));
}

TEST_F(InspectorTest, TabInAnOpenEditorTakesTheValueAndTheNextRowsEditorTakesTheKeys) {
    inspector->SetObject(kMainForm);
    ASSERT_NE(OpenEditor(ui::kPropY), nullptr);
    Retype("3");
    wxUIActionSimulator sim;
    sim.Char(WXK_TAB);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(kMainForm)->GetProp(ui::kPropY).GetInt() == 3; }));
    // The next row is selected, its editor has the keys with its text ready to be replaced, and
    // the description under the grid is the row's.
    ASSERT_TRUE(guitest::WaitFor([&] { return Grid().GetSelection() == Row(ui::kPropW) && Grid().IsEditorFocused(); }));
    EXPECT_EQ(inspector->Description().RowName(), Row(ui::kPropW)->GetLabel().utf8_string());
    sim.Text("90");
    sim.Char(WXK_RETURN);
    EXPECT_TRUE(guitest::WaitFor([&] { return Object(kMainForm)->GetProp(ui::kPropW).GetInt() == 90; }))
        << Object(kMainForm)->GetProp(ui::kPropW).GetInt() << " " << EditorText();
    // Shift+Tab goes back up the same way.
    ASSERT_NE(OpenEditor(ui::kPropW), nullptr);
    Retype("80");
    XKey("shift+Tab");
    ASSERT_TRUE(guitest::WaitFor([&] { return Grid().GetSelection() == Row(ui::kPropY) && Grid().IsEditorFocused(); }));
    EXPECT_EQ(Object(kMainForm)->GetProp(ui::kPropW).GetInt(), 80);
    EXPECT_EQ(inspector->Description().RowName(), Row(ui::kPropY)->GetLabel().utf8_string());
}

TEST_F(InspectorTest, ARefusedValueStaysInItsEditorAfterTabAndTypingGoesOn) {
    inspector->SetObject(kMainForm);
    const int x = Object(kMainForm)->GetProp(ui::kPropX).GetInt();
    ASSERT_NE(OpenEditor(ui::kPropX), nullptr);
    Retype("99999999999");
    wxUIActionSimulator sim;
    sim.Char(WXK_TAB);
    ASSERT_TRUE(guitest::WaitFor([&] { return !controls::ShownInputErrors().empty(); }));
    EXPECT_EQ(controls::ShownInputErrors().back().text, "The number must lie between -2147483648 and 2147483647.");
    guitest::Pump();
    EXPECT_EQ(Grid().GetSelection(), Row(ui::kPropX));
    EXPECT_TRUE(Grid().IsEditorFocused());
    EXPECT_EQ(EditorText(), "99999999999");
    EXPECT_EQ(Object(kMainForm)->GetProp(ui::kPropX).GetInt(), x);
    // The next keys mend the text in the editor.
    Retype("7");
    sim.Char(WXK_RETURN);
    EXPECT_TRUE(guitest::WaitFor([&] { return Object(kMainForm)->GetProp(ui::kPropX).GetInt() == 7; })) << EditorText();
}

TEST_F(InspectorTest, AfterReturnTabGoesOnToTheNextRowsEditorAndTheTypedDigitsLandThere) {
    inspector->SetObject(kMainForm);
    ASSERT_NE(OpenEditor(ui::kPropX), nullptr);
    Retype("7");
    wxUIActionSimulator sim;
    sim.Char(WXK_RETURN);
    ASSERT_TRUE(guitest::WaitFor([&] { return Object(kMainForm)->GetProp(ui::kPropX).GetInt() == 7; }));
    // Return took the value and left the keys with the grid; Tab and Shift+Tab from there open the
    // next row's editor as they do from an open editor.
    const struct {
        const char* key;
        int propId;
        const char* typed;
    } steps[] = {{"Tab", ui::kPropY, "4"}, {"shift+Tab", ui::kPropX, "2"}, {"Tab", ui::kPropY, "6"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.key);
        XKey(step.key);
        ASSERT_TRUE(guitest::WaitFor([&] { return Grid().GetSelection() == Row(step.propId) && Grid().IsEditorFocused(); }))
            << Grid().GetSelection()->GetLabel();
        EXPECT_EQ(inspector->Description().RowName(), Row(step.propId)->GetLabel().utf8_string());
        sim.Text(step.typed);
        sim.Char(WXK_RETURN);
        EXPECT_TRUE(guitest::WaitFor([&] { return Object(kMainForm)->GetProp(step.propId).GetInt() == std::atoi(step.typed); }))
            << Object(kMainForm)->GetProp(step.propId).GetInt() << " " << EditorText();
    }
}

TEST_F(InspectorTest, ShiftTabMovesOneRowUpAndTheDescriptionFollows) {
    inspector->SetObject(kMainForm);
    ClickName(Row(ui::kPropH));
    ASSERT_TRUE(guitest::WaitFor([&] { return Grid().GetSelection() == Row(ui::kPropH); }));
    for (int propId : {ui::kPropW, ui::kPropY}) {
        XKey("shift+Tab");
        ASSERT_TRUE(guitest::WaitFor([&] { return Grid().GetSelection() == Row(propId); }))
            << Grid().GetSelection()->GetLabel();
        EXPECT_EQ(inspector->Description().RowName(), Row(propId)->GetLabel().utf8_string());
        // The row's editor has the keys, ready for a new value.
        EXPECT_TRUE(guitest::WaitFor([&] { return Grid().IsEditorFocused(); }));
    }
    XKey("Tab");
    ASSERT_TRUE(guitest::WaitFor([&] { return Grid().GetSelection() == Row(ui::kPropW); }));
    EXPECT_EQ(inspector->Description().RowName(), Row(ui::kPropW)->GetLabel().utf8_string());
}

TEST_F(InspectorTest, ARefusedNumberStaysInItsEditorWhenTheFocusLeaves) {
    inspector->SetObject(kTitleLabel);
    const std::string shown = designers::RowText(Row(ui::kPropX));
    ASSERT_NE(OpenEditor(ui::kPropX), nullptr);
    Retype("99999999999");
    wxUIActionSimulator sim;
    sim.Char(WXK_RETURN);
    ASSERT_TRUE(guitest::WaitFor([&] { return controls::ShownInputErrors().size() == 1; }));
    const std::string refusal = controls::ShownInputErrors().front().text;
    // A click in a source editor beside the bars: the typing stays in the row's editor, to be
    // mended there, while the row and the model keep their value.
    auto* source = new wxTextCtrl(frameWindow, wxID_ANY, "handler x() {}");
    frameWindow->GetSizer()->Add(source, 1, wxEXPAND);
    frameWindow->Layout();
    guitest::Pump();
    sim.MouseMove(source->GetScreenRect().GetPosition() + wxSize(20, 10));
    guitest::Pump();
    sim.MouseClick();
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == source; }));
    guitest::Pump();
    EXPECT_EQ(EditorText(), "99999999999");
    EXPECT_EQ(designers::RowText(Row(ui::kPropX)), shown);
    EXPECT_EQ(Object(kTitleLabel)->GetProp(ui::kPropX).GetInt(), 10);
    // Another control picked (here nothing stops the pick, as the main frame's press rule
    // would): the typing goes with the rows it belonged to, and no balloon is said or left on
    // the new control's rows.
    sim.MouseMove(ItemPoint(resourceBar->Tree(), resourceBar->Tree().FindNode(kOkButton)));
    guitest::Pump();
    sim.MouseClick();
    ASSERT_TRUE(guitest::WaitFor([&] { return inspector->GetObjectId() == kOkButton; }));
    guitest::Pump();
    EXPECT_EQ(Object(kTitleLabel)->GetProp(ui::kPropX).GetInt(), 10);
    EXPECT_EQ(controls::ShownBalloonWindow(), nullptr);
    for (const auto& balloon : controls::ShownInputErrors()) EXPECT_EQ(balloon.text, refusal);
}

TEST_F(InspectorTest, ARefusedNameIsSaidAsASentenceAndNeverOnAnotherObjectsRow) {
    inspector->SetObject(kHelloString);
    const std::string name = Object(kHelloString)->Name();
    ASSERT_NE(OpenEditor(ui::kPropName), nullptr);
    Retype("9 bad");
    wxUIActionSimulator sim;
    sim.Char(WXK_RETURN);
    ASSERT_TRUE(guitest::WaitFor([&] { return !controls::ShownInputErrors().empty(); }));
    EXPECT_EQ(controls::ShownInputErrors().back().text.rfind("Name may only contain letters", 0), 0u)
        << controls::ShownInputErrors().back().text;
    EXPECT_EQ(EditorText(), "9 bad");
    // A click on the application in the tree: the inspector goes to it, the string keeps its name,
    // and no balloon is left on the application's rows.
    const int app = Project().ResourceRoot().Id();
    sim.MouseMove(ItemPoint(resourceBar->Tree(), resourceBar->Tree().FindNode(app)));
    guitest::Pump();
    sim.MouseClick();
    ASSERT_TRUE(guitest::WaitFor([&] { return inspector->GetObjectId() == app; }));
    guitest::Pump();
    EXPECT_EQ(Object(kHelloString)->Name(), name);
    EXPECT_EQ(designers::RowText(Row(ui::kPropName)), Object(app)->Name());
    EXPECT_EQ(controls::ShownBalloonWindow(), nullptr);
    for (const auto& balloon : controls::ShownInputErrors()) EXPECT_NE(balloon.text.find("Name may only"), std::string::npos);
}

TEST_F(InspectorTest, AMousePressElsewhereClosesTheBalloonAtOnce) {
    inspector->SetObject(kMainForm);
    const std::string shown = designers::RowText(Row(ui::kPropX));
    ASSERT_NE(OpenEditor(ui::kPropX), nullptr);
    Retype("-");
    wxUIActionSimulator sim;
    sim.Char(WXK_RETURN);
    ASSERT_TRUE(guitest::WaitFor([&] { return controls::ShownBalloonWindow() != nullptr; }));
    // A click on another row's name: the balloon goes with the press, not when its time is up,
    // and never stays pointing at a row that shows its value again.
    const size_t said = controls::ShownInputErrors().size();
    ClickName(Row(ui::kPropW));
    ASSERT_TRUE(guitest::WaitFor([&] { return Grid().GetSelection() == Row(ui::kPropW); }));
    EXPECT_EQ(controls::ShownBalloonWindow(), nullptr);
    EXPECT_EQ(controls::ShownInputErrors().size(), said);
    EXPECT_EQ(designers::RowText(Row(ui::kPropX)), shown);
}

TEST_F(InspectorTest, AnUndoThatTakesTheInspectedObjectAwayLeavesNoneOfItsRows) {
    int checkBoxAction = 0;
    for (int action = kActionAddLabel; action <= kActionAddGraffiti && !checkBoxAction; ++action)
        if (dynamic_cast<PALM::CheckBox*>(ui::CreateByTypeCode(ActionToTypeCode(action)).get())) checkBoxAction = action;
    ASSERT_NE(checkBoxAction, 0);
    const int checkBox = IdeDispatch(ide::kFormDesignerBar, checkBoxAction, kMainForm, 30, 100);
    ASSERT_NE(checkBox, 0);
    ide::NotifyObjectSelected(checkBox, ide::kFormDesignerBar);
    ASSERT_EQ(inspector->GetObjectId(), checkBox);
    ASSERT_NE(Row(ui::kPropText), nullptr);

    studio->Undo();
    ASSERT_EQ(Object(checkBox), nullptr);
    EXPECT_TRUE(guitest::WaitFor([&] { return inspector->GetObjectId() != checkBox; }));
    // What the grid shows is the object it names now, or nothing.
    if (inspector->GetObjectId() == 0)
        EXPECT_EQ(Grid().GetRoot()->GetChildCount(), 0u);
    else
        EXPECT_NE(Object(inspector->GetObjectId()), nullptr);
}

TEST_F(InspectorTest, TheBitmapEditorGetsThePathAsOneArgumentWithoutAShell) {
    const auto folder = std::filesystem::path(projectPath).parent_path();
    const auto picture = folder / "a b; touch injected.bmp";
    std::ofstream(picture) << "x";
    studio->CreateOptions();
    // An "editor" that removes the file it is given shows what it was given.
    studio->GetOptions()->SetString(kOptBitmapEditor, "/bin/rm");
    ASSERT_TRUE(designers::OpenInBitmapEditor(picture.string()));
    EXPECT_TRUE(guitest::WaitFor([&] { return !std::filesystem::exists(picture); }));
    guitest::Pump();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "injected.bmp"));
    EXPECT_FALSE(std::filesystem::exists(folder / "injected.bmp"));
    EXPECT_FALSE(designers::OpenInBitmapEditor((folder / "missing.bmp").string()));
    EXPECT_FALSE(designers::OpenInBitmapEditor(""));
}

}  // namespace


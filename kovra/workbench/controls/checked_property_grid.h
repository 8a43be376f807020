// A property grid that says why it refuses a value, in the "Input Error" balloon at the row's
// value cell, and keeps the refused text in the row's editor for the user to mend, however the
// editor loses the focus (a click elsewhere, another application, a window that takes the keys,
// the toolkit's own focus keys): typing is never thrown away behind the user's back, only given
// up in the editor itself (Escape, Undo). The inspector's grid and the options list are this grid.
#pragma once

#include <functional>
#include <string>

#include <wx/propgrid/propgrid.h>
#include <wx/weakref.h>

#include "kovra/workbench/controls/class_look.h"

class wxTextCtrl;

namespace controls {

// Where a text editor's caret and selection are, to be put back after something moved them.
struct TextCaret {
    static TextCaret Of(const wxTextCtrl& typed);
    bool SelectsAllOf(const wxTextCtrl& typed) const;
    // Put back, within the text the editor holds now.
    void PutInto(wxTextCtrl& typed) const;
    long from = 0;
    long to = 0;
    long at = 0;
};

class CCheckedPropertyGrid : public ClassLook<wxPropertyGrid> {
public:
    // Made later with Create, as a property grid manager makes its grid; SayRefusalsOnly then
    // follows the creation. It also gives Tab in an open editor its meaning: the text is taken
    // and the next row's editor (Shift+Tab: the one above) takes the keys; a refused text stays
    // in its editor, the balloon saying why. Return leaves a row's editor open with its value
    // selected and the keys with the grid; what is typed next goes on into that editor as if it
    // had kept the keys: a character replaces the value, Home, End and the arrows move its caret.
    CCheckedPropertyGrid();
    CCheckedPropertyGrid(wxWindow* parent, wxWindowID id, long style);
    ~CCheckedPropertyGrid() override;
    CCheckedPropertyGrid(const CCheckedPropertyGrid&) = delete;
    CCheckedPropertyGrid& operator=(const CCheckedPropertyGrid&) = delete;
    void SayRefusalsOnly();

    // Why the row refuses the typed text; empty when it takes it. Asked when the grid's own
    // conversion of the text refused it before any check could say why.
    using RefusalReason = std::function<std::string(wxPGProperty* row, const std::string& text)>;
    void SetRefusalReason(RefusalReason reason) { refusalReason_ = std::move(reason); }

    // The balloon at the screen point of the row's value cell; the reason reads as a sentence.
    void ShowInputError(wxPGProperty* row, const std::string& message);
    // Shows the row's value anew after a change from outside the grid. The selected row's editor
    // shows it in place: an editor made anew would come with its text selected, looking as if it
    // had the keys while they stay where they were (with the grid after Return).
    void RefreshValue(wxPGProperty* row);
    // Takes the value typed in the open editor; a refused one keeps the editor's caret where the
    // user typed, not the whole text selected as the grid leaves it.
    bool CommitChangesFromEditor(wxUint32 flags = 0) override;
    // Puts the row's value back into its open editor, giving up what was typed there, and takes
    // the balloon away.
    void DropRefusedEdit();
    // Whether the text given up last can come back: its editor is still open, has the keys and
    // nothing was typed there since, as a text field's redo would have it.
    bool CanBringBackGivenUpEdit() const;
    // Puts that text back into the editor, typed and not taken yet, as it was before.
    void BringBackGivenUpEdit();

    // The selected row's open text editor while the keys are with the grid (after Return), if
    // its row takes typing: it is the text field of the Edit commands, as if it had the keys.
    wxTextCtrl* EditorBesideTheKeys() const;
    // Gives that editor the keys, keeping what it shows selected, as a key typed there would.
    void GiveKeysToEditor(wxTextCtrl& editor);

protected:
    // One row down, or up; the row's editor takes the focus, or the grid when the row has none.
    void MoveSelection(bool up);

    // Every refused value is reported here, also those the grid refuses before the change check
    // sees them (its own check of a number's text refuses an emptied one).
    bool DoOnValidationFailure(wxPGProperty* row, wxVariant& invalidValue) override;

    // The grid makes its open editor anew, with the row's value, each time it is thawed; the
    // typing not taken yet goes into the new editor, with its caret and the keys.
    void DoThaw() override;

private:
    bool HoldsFocus() const;
    void OnChildFocused(wxChildFocusEvent& event);
    void OnKeptEditorFocused(wxFocusEvent& event);
    void PutBackKeptText(bool settled);
    void OnEditorLeft(wxFocusEvent& event);
    void OnKeysLeaving(wxFocusEvent& event);
    void OnMenuClosed(wxMenuEvent& event);
    void DescribeRowInStatusBar();
    void KeepCaretOfTyping(wxTextCtrl& typed);
    void OnEditorTab(wxKeyEvent& event);
    void OnKeysBackFromEditor(wxFocusEvent& event);
    void OnTypedToGrid(wxKeyEvent& event);
    void OnCaretKeyAtGrid(wxKeyEvent& event);

    RefusalReason refusalReason_;
    // The window whose menus' closing is heard, while it is there.
    wxWeakRef<wxWindow> menuWindow_;
    // A refused text kept in its editor while the focus is elsewhere; the editor's going ends it.
    wxWeakRef<wxWindow> keptEditor_;
    wxString keptText_;
    // The text editor that lost the focus last, and where its caret and selection were then.
    wxWeakRef<wxTextCtrl> leftEditor_;
    TextCaret leftCaret_;
    // The text given up and the editor it was given up in; the editor's going ends it.
    wxWeakRef<wxWindow> givenUpEditor_;
    wxString givenUpText_;
};

}  // namespace controls

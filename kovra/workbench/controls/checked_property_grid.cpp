#include "kovra/workbench/controls/checked_property_grid.h"

#include <algorithm>
#include <cctype>

#include <wx/menu.h>
#include <wx/propgrid/editors.h>
#include <wx/textctrl.h>

#include "kovra/workbench/controls/input_error_balloon.h"

namespace controls {
namespace {

// A reason given in lower case ("name may only contain ...") is said as a sentence.
std::string Sentence(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace

TextCaret TextCaret::Of(const wxTextCtrl& typed) {
    TextCaret caret;
    typed.GetSelection(&caret.from, &caret.to);
    caret.at = typed.GetInsertionPoint();
    return caret;
}

bool TextCaret::SelectsAllOf(const wxTextCtrl& typed) const {
    const long last = typed.GetLastPosition();
    return last > 0 && from == 0 && to == last;
}

void TextCaret::PutInto(wxTextCtrl& typed) const {
    const long last = typed.GetLastPosition();
    if (from == to)
        typed.SetInsertionPoint(std::min(at, last));
    else
        typed.SetSelection(std::min(from, last), std::min(to, last));
}

CCheckedPropertyGrid::CCheckedPropertyGrid() = default;

CCheckedPropertyGrid::~CCheckedPropertyGrid() {
    if (menuWindow_) menuWindow_->Unbind(wxEVT_MENU_CLOSE, &CCheckedPropertyGrid::OnMenuClosed, this);
}

CCheckedPropertyGrid::CCheckedPropertyGrid(wxWindow* parent, wxWindowID id, long style) {
    // Made in two steps: the grid looks its font up as it is made, and only once this class is
    // constructed does that ask the class's kept look (from a base constructor it would ask the
    // toolkit, and the first paint would ask it again).
    Create(parent, id, wxDefaultPosition, wxDefaultSize, style);
    SayRefusalsOnly();
}

void CCheckedPropertyGrid::SayRefusalsOnly() {
    // A refusal is shown in the balloon; the grid itself only keeps the editor open.
    SetValidationFailureBehavior(wxPG_VFB_STAY_IN_PROPERTY);
    Bind(wxEVT_CHAR_HOOK, &CCheckedPropertyGrid::OnEditorTab, this);
    Bind(wxEVT_CHAR, &CCheckedPropertyGrid::OnTypedToGrid, this);
    Bind(wxEVT_KEY_DOWN, &CCheckedPropertyGrid::OnCaretKeyAtGrid, this);
    Bind(wxEVT_SET_FOCUS, &CCheckedPropertyGrid::OnKeysBackFromEditor, this);
    Bind(wxEVT_CHILD_FOCUS, &CCheckedPropertyGrid::OnChildFocused, this);
    Bind(wxEVT_KILL_FOCUS, &CCheckedPropertyGrid::OnKeysLeaving, this);
    // The grid writes a row's description into the status bar as it selects the row, also when
    // the keys are elsewhere (another object inspected from the tree).
    Bind(wxEVT_PG_SELECTED, [this](wxPropertyGridEvent& event) {
        event.Skip();
        DescribeRowInStatusBar();
    });
    // A menu of the window's menu bar takes the status bar while it is open and leaves it idle
    // as it closes, with the keys back where they were: in a row, its description comes back.
    menuWindow_ = wxGetTopLevelParent(this);
    if (menuWindow_) menuWindow_->Bind(wxEVT_MENU_CLOSE, &CCheckedPropertyGrid::OnMenuClosed, this);
    // New typing in the editor ends what Redo could bring back, as in a text field.
    Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        event.Skip();
        if (givenUpEditor_ && event.GetEventObject() == givenUpEditor_.get()) givenUpEditor_ = nullptr;
    });
}

void CCheckedPropertyGrid::OnEditorTab(wxKeyEvent& event) {
    if (event.GetKeyCode() != WXK_TAB || event.ControlDown() || event.AltDown() || !IsEditorFocused()) {
        event.Skip();
        return;
    }
    if (CommitChangesFromEditor()) MoveSelection(event.ShiftDown());
}

wxTextCtrl* CCheckedPropertyGrid::EditorBesideTheKeys() const {
    wxPGProperty* row = GetSelection();
    auto* editor = wxDynamicCast(GetEditorControl(), wxTextCtrl);
    if (!row || !editor || IsEditorFocused() || !editor->IsShown() || !editor->IsEditable() || !row->IsEnabled() ||
        row->HasFlag(wxPG_PROP_READONLY))
        return nullptr;
    return editor;
}

void CCheckedPropertyGrid::OnKeysBackFromEditor(wxFocusEvent& event) {
    event.Skip();
    DescribeRowInStatusBar();
    // Return (or Escape) gave the keys back to the grid: the row's value stays selected, as the
    // next key typed replaces it. The caret is at its end, where a focused editor puts it.
    wxTextCtrl* editor = EditorBesideTheKeys();
    if (editor && event.GetWindow() == editor) editor->SetSelection(editor->GetLastPosition(), 0);
}

void CCheckedPropertyGrid::GiveKeysToEditor(wxTextCtrl& editor) {
    long from = 0, to = 0;
    editor.GetSelection(&from, &to);
    const long caret = editor.GetInsertionPoint();
    // The grid hears of the focus now: told later, it would select the whole text under the key.
    editor.SetFocus();
    HandleFocusChange(&editor);
    // The editor goes on from what it showed: its selection, or the caret after its text.
    if (from == to)
        editor.SetInsertionPointEnd();
    else
        editor.SetSelection(caret, caret == from ? to : from);
}

void CCheckedPropertyGrid::OnTypedToGrid(wxKeyEvent& event) {
    const int code = event.GetKeyCode();
    const wxChar typed = event.GetUnicodeKey();
    const bool selectAll = event.GetModifiers() == wxMOD_CONTROL && (code == WXK_CONTROL_A || code == 'A' || code == 'a');
    const bool erase = code == WXK_BACK && !event.HasModifiers();
    const bool text = typed >= WXK_SPACE && typed != WXK_DELETE && !event.ControlDown() && !event.AltDown();
    wxTextCtrl* editor = selectAll || erase || text ? EditorBesideTheKeys() : nullptr;
    if (!editor) {
        event.Skip();
        return;
    }
    // The editor takes the keys as if it had kept them.
    GiveKeysToEditor(*editor);
    if (selectAll) {
        editor->SelectAll();
    } else if (erase) {
        long from = 0, to = 0;
        editor->GetSelection(&from, &to);
        if (from == to) from = std::max(0L, to - 1);
        if (from < to) editor->Remove(from, to);
    } else {
        editor->WriteText(wxString(typed));
    }
}

void CCheckedPropertyGrid::OnCaretKeyAtGrid(wxKeyEvent& event) {
    const int code = event.GetKeyCode();
    const bool caretKey = code == WXK_HOME || code == WXK_END || code == WXK_LEFT || code == WXK_RIGHT;
    const bool extend = event.GetModifiers() == wxMOD_SHIFT;
    wxTextCtrl* editor = caretKey && (extend || !event.HasModifiers()) ? EditorBesideTheKeys() : nullptr;
    if (!editor) {
        event.Skip();
        return;
    }
    // The key moves the caret in the row's editor, as it would have there.
    GiveKeysToEditor(*editor);
    long from = 0, to = 0;
    editor->GetSelection(&from, &to);
    const long caret = editor->GetInsertionPoint();
    const long last = editor->GetLastPosition();
    long next = caret;
    if (code == WXK_HOME)
        next = 0;
    else if (code == WXK_END)
        next = last;
    else if (from != to && !extend)
        next = code == WXK_LEFT ? from : to;  // a selection collapses to the side of the arrow
    else
        next = std::clamp(caret + (code == WXK_LEFT ? -1L : 1L), 0L, last);
    if (extend)
        editor->SetSelection(next, from == to ? caret : (caret == from ? to : from));
    else
        editor->SetInsertionPoint(next);
}

void CCheckedPropertyGrid::MoveSelection(bool up) {
    wxPGProperty* row = GetSelection();
    if (!row) return;
    wxPropertyGridIterator it = GetIterator(wxPG_ITERATE_VISIBLE, row);
    if (up)
        it.Prev();
    else
        it.Next();
    if (it.AtEnd() || !*it) return;
    // Selected as a click selects, so that whoever follows the selection (the description under
    // the grid) hears of it.
    DoSelectProperty(*it, wxPG_SEL_FOCUS);
    // A row without an editor (one that cannot be changed) leaves the keys with the grid.
    if (!IsEditorFocused() && !HasFocus()) SetFocus();
}

void CCheckedPropertyGrid::ShowInputError(wxPGProperty* row, const std::string& message) {
    if (!row || message.empty()) return;
    const wxRect rect = GetPropertyRect(row, row);
    const wxPoint at(GetSplitterPosition(), rect.y);
    controls::ShowInputError(this, wxRect(CalcScrolledPosition(at), wxSize(1, rect.height)), Sentence(message));
}

void CCheckedPropertyGrid::RefreshValue(wxPGProperty* row) {
    if (!row) return;
    if (row != GetSelection() || !GetEditorControl()) {
        RefreshProperty(row);
        return;
    }
    RefreshEditor();
    DrawItem(row);
}

void CCheckedPropertyGrid::DropRefusedEdit() {
    CloseInputError(this);
    wxPGProperty* row = GetSelection();
    wxWindow* editor = GetEditorControl();
    if (!row || !editor) return;
    const wxString shown = row->GetValueAsString(wxPG_EDITABLE_VALUE);
    const auto* typed = wxDynamicCast(editor, wxTextCtrl);
    const wxString givenUp = typed ? typed->GetValue() : shown;
    row->GetEditorClass()->SetControlStringValue(row, editor, shown);
    keptEditor_ = nullptr;
    if (givenUp != shown) {
        givenUpEditor_ = editor;
        givenUpText_ = givenUp;
    }
    EditorsValueWasNotModified();
    OnValidationFailureReset(row);
}

bool CCheckedPropertyGrid::CanBringBackGivenUpEdit() const {
    wxPGProperty* row = GetSelection();
    const auto* typed = wxDynamicCast(GetEditorControl(), wxTextCtrl);
    // As a text field's redo, only while that editor has the keys: after Escape, with the keys
    // at the grid, Redo is the project's.
    return row && typed && givenUpEditor_ && givenUpEditor_.get() == typed && IsEditorFocused() &&
           typed->GetValue() == row->GetValueAsString(wxPG_EDITABLE_VALUE);
}

void CCheckedPropertyGrid::BringBackGivenUpEdit() {
    if (!CanBringBackGivenUpEdit()) return;
    auto* typed = wxDynamicCast(GetEditorControl(), wxTextCtrl);
    typed->ChangeValue(givenUpText_);
    typed->SetInsertionPointEnd();
    givenUpEditor_ = nullptr;
    // The text is typed again: taken or refused as any typing is.
    EditorsValueWasModified();
}

bool CCheckedPropertyGrid::DoOnValidationFailure(wxPGProperty* row, wxVariant& invalidValue) {
    const bool stay = wxPropertyGrid::DoOnValidationFailure(row, invalidValue);
    std::string message = m_validationInfo.GetFailureMessage().utf8_string();
    const auto* typed = wxDynamicCast(GetEditorControl(), wxTextCtrl);
    if (message.empty() && refusalReason_ && row) {
        // A text the grid's own check refused never became a value: the reason is the typed text's.
        const wxString text = typed                   ? typed->GetValue()
                              : invalidValue.IsNull() ? wxString()
                                                      : row->ValueToString(invalidValue, wxPG_FULL_VALUE);
        message = refusalReason_(row, text.utf8_string());
    }
    // The message belongs to this refusal only.
    m_validationInfo.SetFailureMessage(wxString());
    // The same refusal still in its balloon is not said again.
    const bool said = ShownBalloonWindow() && !ShownInputErrors().empty() && ShownInputErrors().back().owner == this &&
                      ShownInputErrors().back().text == Sentence(message) && row->HasFlag(wxPG_PROP_INVALID_VALUE);
    if (!said) ShowInputError(row, message);
    if (typed && row == GetSelection() && !HoldsFocus()) {
        // The focus went elsewhere with the text refused: it stays in its editor, to be mended or
        // given up there when the user comes back to it.
        wxWindow* editor = GetEditorControl();
        keptEditor_ = editor;
        keptText_ = typed->GetValue();
        editor->Unbind(wxEVT_SET_FOCUS, &CCheckedPropertyGrid::OnKeptEditorFocused, this);
        editor->Bind(wxEVT_SET_FOCUS, &CCheckedPropertyGrid::OnKeptEditorFocused, this);
    }
    return stay;
}

bool CCheckedPropertyGrid::HoldsFocus() const {
    for (const wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
        if (w == this) return true;
    return false;
}

void CCheckedPropertyGrid::OnChildFocused(wxChildFocusEvent& event) {
    // The grid's own handling puts the row's value into a text editor that takes the focus from
    // outside the grid; a refused text kept there goes back at once, before any key or press
    // that follows in the same batch of events (a click that brought the window back) asks
    // whether a value is pending.
    wxPropertyGrid::OnChildFocusEvent(event);
    PutBackKeptText(false);
    DescribeRowInStatusBar();
    // Whichever part of the row's editor has the keys tells when they go.
    if (wxWindow* focus = wxWindow::FindFocus(); focus && focus != this) {
        focus->Unbind(wxEVT_KILL_FOCUS, &CCheckedPropertyGrid::OnKeysLeaving, this);
        focus->Bind(wxEVT_KILL_FOCUS, &CCheckedPropertyGrid::OnKeysLeaving, this);
    }
    auto* typed = wxDynamicCast(GetEditorControl(), wxTextCtrl);
    if (!typed) return;
    // The toolkit selects the text of an editor given the focus by a call only after telling of
    // the focus: the caret goes back once more after that.
    KeepCaretOfTyping(*typed);
    CallAfter([this, editor = wxWeakRef<wxTextCtrl>(typed)] {
        if (editor && editor.get() == GetEditorControl() && editor->HasFocus()) KeepCaretOfTyping(*editor);
    });
    typed->Unbind(wxEVT_KILL_FOCUS, &CCheckedPropertyGrid::OnEditorLeft, this);
    typed->Bind(wxEVT_KILL_FOCUS, &CCheckedPropertyGrid::OnEditorLeft, this);
}

void CCheckedPropertyGrid::OnKeysLeaving(wxFocusEvent& event) {
    event.Skip();
    // Where the keys go is known once the toolkit has moved them.
    CallAfter([this] { DescribeRowInStatusBar(); });
}

void CCheckedPropertyGrid::OnMenuClosed(wxMenuEvent& event) {
    event.Skip();
    // After the window has withdrawn the menu's help.
    CallAfter([this] { DescribeRowInStatusBar(); });
}

void CCheckedPropertyGrid::DescribeRowInStatusBar() {
    // The selected row's description is what the status bar says while a row has the keys; gone
    // elsewhere, they leave the idle text, as the fly-by help leaves it.
    wxStatusBar* bar = GetStatusBar();
    const wxPGProperty* row = GetSelection();
    if (!bar || !row || row->GetHelpString().empty()) return;
    const wxString& described = row->GetHelpString();
    if (HoldsFocus()) {
        if (bar->GetStatusText(0) != described) bar->SetStatusText(described, 0);
    } else if (bar->GetStatusText(0) == described) {
        bar->SetStatusText(wxString(), 0);
    }
}

void CCheckedPropertyGrid::OnEditorLeft(wxFocusEvent& event) {
    event.Skip();
    auto* typed = wxDynamicCast(event.GetEventObject(), wxTextCtrl);
    if (!typed) return;
    leftEditor_ = typed;
    leftCaret_ = TextCaret::Of(*typed);
}

void CCheckedPropertyGrid::KeepCaretOfTyping(wxTextCtrl& typed) {
    // The grid (and the toolkit) select the whole text of an editor taking the focus, and the
    // next key would replace typing not taken yet: the caret goes back where the user left it
    // (at the end when that is not known). A click that brought the keys back puts the caret
    // where it falls, after this.
    wxPGProperty* row = GetSelection();
    if (!row || typed.GetValue() == row->GetValueAsString(wxPG_EDITABLE_VALUE)) return;
    const bool known = leftEditor_ && leftEditor_.get() == &typed;
    if (!TextCaret::Of(typed).SelectsAllOf(typed) || (known && leftCaret_.SelectsAllOf(typed))) return;
    if (known)
        leftCaret_.PutInto(typed);
    else
        typed.SetInsertionPointEnd();
}

bool CCheckedPropertyGrid::CommitChangesFromEditor(wxUint32 flags) {
    // The grid gives a refused editor the focus again, which selects its whole text: the caret
    // stays where the user typed, so that the next key goes on with the typing.
    wxWeakRef<wxTextCtrl> typed = wxDynamicCast(GetEditorControl(), wxTextCtrl);
    const TextCaret caret = typed ? TextCaret::Of(*typed) : TextCaret();
    const wxString text = typed ? typed->GetValue() : wxString();
    const bool taken = wxPropertyGrid::CommitChangesFromEditor(flags);
    if (!taken && typed && typed.get() == GetEditorControl() && typed->GetValue() == text) caret.PutInto(*typed);
    return taken;
}

void CCheckedPropertyGrid::DoThaw() {
    // The grid's own thaw makes the open editor anew with the row's value, and a window around
    // the grid that is frozen and thawed thaws the grid too: the main window does it on every
    // change of its size, so the typing would go with a resize of the window. While the editor
    // holds typing not taken yet, the grid thaws as a plain window and its editor is only fitted
    // to its row again.
    const wxPGProperty* row = GetSelection();
    const auto* typed = wxDynamicCast(GetEditorControl(), wxTextCtrl);
    if (!row || !typed || typed->GetValue() == row->GetValueAsString(wxPG_EDITABLE_VALUE)) {
        ClassLook<wxPropertyGrid>::DoThaw();
        return;
    }
    wxControl::DoThaw();
    RecalculateVirtualSize();
    CorrectEditorWidgetSizeX();
    Refresh();
}

void CCheckedPropertyGrid::OnKeptEditorFocused(wxFocusEvent& event) {
    event.Skip();
    // The grid's text editor shows the row's value when it takes the focus from outside the
    // grid; the kept text goes back in once it has.
    CallAfter([this] { PutBackKeptText(true); });
}

void CCheckedPropertyGrid::PutBackKeptText(bool settled) {
    wxPGProperty* row = GetSelection();
    auto* typed = wxDynamicCast(GetEditorControl(), wxTextCtrl);
    if (!row || !typed || !keptEditor_ || keptEditor_.get() != typed) return;
    if (typed->GetValue() == row->GetValueAsString(wxPG_EDITABLE_VALUE)) {
        typed->ChangeValue(keptText_);
        typed->SelectAll();  // as the editor taking the focus shows it, for its caret to go back
        KeepCaretOfTyping(*typed);
        EditorsValueWasModified();
    }
    // Once the focus has settled in the editor, the typing is its own again.
    if (settled) keptEditor_ = nullptr;
}

}  // namespace controls

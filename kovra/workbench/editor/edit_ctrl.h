// The editor control of one open file: a Scintilla control with the source language's colouring,
// the outline parser's folding, completion and tips from the symbol database, the editor's key
// bindings and the go-to-line operation. Requests to the symbol database carry the text and
// caret offset in the file's own encoding.
#pragma once

#include <wx/stc/stc.h>
#include <wx/timer.h>

#include <string>
#include <vector>

#include "kovra/workbench/editor/completion_rules.h"
#include "kovra/workbench/editor/outline_parser.h"
#include "kovra/workbench/editor/text_codec.h"
#include "kovra/workbench/options/applied_options.h"

class wxFindDialogEvent;
class wxFindReplaceDialog;
class wxPopupWindow;
class wxStaticText;

namespace workbench {

// What the control asks of the documents around it.
class EditorHost {
public:
    virtual ~EditorHost() = default;
    virtual void FindDefinitionAt(class CKovraEditCtrl& ctrl) = 0;
    virtual void GoToLineIn(class CKovraEditCtrl& ctrl) = 0;
    virtual void StatusText(const std::string& text) = 0;
    // Line and column 0-based.
    virtual void CaretMoved(int line, int column) = 0;
};

class CKovraEditCtrl : public wxStyledTextCtrl {
public:
    CKovraEditCtrl(wxWindow* parent, EditorHost* host);

    // The file's path; its extension chooses language or plain text (colouring, folding,
    // completion and tips only for ".qc" and ".qen").
    void SetFilePath(const std::string& path);
    const std::string& FilePath() const { return path_; }
    void SetEncoding(TextEncoding encoding) { encoding_ = encoding; }
    // The documents that own the page go before the window when the frame closes.
    void SetHost(EditorHost* host) { host_ = host; }
    TextEncoding Encoding() const { return encoding_; }
    bool IsLanguage() const { return language_; }
    // Font, line-number margin, tabs and outlining; the line-number margin then follows the
    // number of lines, wide enough for the longest number.
    void ApplyOptions(const EditorOptions& options);

    // Replaces the text (UTF-8) as a fresh, unmodified document.
    void LoadText(const std::string& utf8);
    // The whole text as UTF-8, without a copy through wxString.
    std::string Utf8Text() const;

    void ListSymbols();
    void ShowParameterInfo();
    // Line and column 0-based; a column past the line's end stops at the end.
    void GoTo(int line, int column);
    // A balloon at the caret with a title line over the text; it closes by itself after the time
    // its text needs, on Escape, or when another tip opens.
    void ShowBalloon(const std::string& title, const std::string& text);
    // The title and text of the balloon on screen; empty when none is.
    std::string BalloonText() const;
    // Brings every line's fold level up to date now. After an edit the lines from the edited
    // one on are parsed again only until what is open at a line's start is the same as before;
    // lines far below the window are left to idle time, and this finishes them.
    void Refold();

    bool ParameterTipVisible() const { return tipShown_ == Tip::Parameter && const_cast<CKovraEditCtrl*>(this)->CallTipActive(); }
    const std::string& ParameterTipText() const { return tipText_; }
    int TipNesting() const { return nesting_.count; }
    // The entries of the last completion list opened.
    const std::vector<CompletionEntry>& LastCompletion() const { return lastCompletion_; }
    // The description of the selected completion entry, shown beside the list; empty when none
    // is shown.
    std::string EntryTipText() const;
    // The text a folded block at line shows; empty when no block starts there.
    std::string FoldText(int line) const;

    // The editor's commands (also reached through their keys).
    void ToggleAllOutlining();
    void ToggleOutliningAtCaret();
    void CollapseToDefinitions();
    void ToggleBookmark();
    void NextBookmark(bool forwards);
    void ClearBookmarks();
    void FindCurrentWord();
    // Repeats the last search of all editors; false (and a beep) when there is none or it finds
    // nothing.
    bool FindNextMatch(bool forwards);
    // The Find dialog (one per editor, modeless), filled with the selection or the word at the
    // caret; its searches become the last search.
    void OpenFindDialog();
    wxFindReplaceDialog* FindDialog() const { return findDialog_; }

    // Runs one of the editor's commands (viewcmd ids); false when the id is none of them.
    bool RunViewCommand(int command);
    bool IsViewCommandEnabled(int command) const;
private:
    enum class Tip { None, Parameter, Declaration, Error };

    void ConfigureLanguage();
    // Widens or narrows the line-number margin to the digits of the line count.
    void FitLineNumberMargin();
    void ConfigurePlain();
    // The text in the file's encoding and the offset of a position in it.
    std::string LibraryText(int position, int& offset) const;
    std::string FromLibrary(const std::string& text) const;
    bool FillCompletionList(bool typed);
    // Opens the list of lastCompletion_ over the typedBefore characters before the caret.
    void ShowCompletionList(int typedBefore);
    void ShowEntryTip(int index);
    void HideEntryTip();
    void ShowTip(Tip kind, int position, const std::string& text);
    // Selects the next (or previous) occurrence of text, going round the end; wxSTC_FIND_ flags.
    bool SearchFor(const std::string& text, int flags, bool forwards);
    void HideTip();
    void ToggleBlock(int headerLine);
    // Parses up to budget lines of those waiting; true when none waits any more.
    bool RefoldSome(int budget);
    // Parses the waiting lines down to a little past the window's last line.
    void RefoldToWindow();
    // Opens the collapsed block at header and shows the lines it hid, but for those of the
    // blocks collapsed inside it.
    void ShowWhatItHid(int header);
    // Every line waits to be parsed (a new text, outlining switched on).
    void RefoldEverything();
    void ClearFolding();

    void OnKeyDown(wxKeyEvent& event);
    void OnCharAdded(wxStyledTextEvent& event);
    void OnModified(wxStyledTextEvent& event);
    void OnMarginClick(wxStyledTextEvent& event);
    void OnDwellStart(wxStyledTextEvent& event);
    void OnDwellEnd(wxStyledTextEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnUpdateUi(wxStyledTextEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnFindDialog(wxFindDialogEvent& event);

    EditorHost* host_;
    std::string path_;
    TextEncoding encoding_ = TextEncoding::Utf8;
    bool language_ = false;
    bool symbols_ = false;  // the symbols switch: completion and typed parentheses
    bool outline_ = false;
    bool lineNumbers_ = false;
    int lineNumberDigits_ = 0;  // the digits the line-number margin was last made for
    bool refoldQueued_ = false;  // a refold runs once the current edit's notices are done
    ParameterNesting nesting_;
    Tip tipShown_ = Tip::None;
    std::string tipText_;
    wxTimer balloonTimer_;
    wxFindReplaceDialog* findDialog_ = nullptr;  // a child window: wx destroys it with the control
    wxPopupWindow* entryTip_ = nullptr;          // likewise
    wxStaticText* entryTipLabel_ = nullptr;
    std::vector<CompletionEntry> lastCompletion_;
    const CKovraOutlineParser outlineParser_;
    std::vector<int> levels_;             // the fold level set on each line
    std::vector<OutlineState> states_;    // what is open at each line's start
    // Lines from waitFrom_ on wait to be parsed again: all of them down to waitUntil_, then on
    // until a line's state is the one it had. Before waitFrom_ the states and levels are right.
    static constexpr int kNothingWaits = 0x7fffffff;
    int waitFrom_ = kNothingWaits;
    int waitUntil_ = -1;
    int caretLine_ = -1;
    int caretColumn_ = -1;
};

}  // namespace workbench

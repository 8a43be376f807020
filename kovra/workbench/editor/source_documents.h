// The source documents of the main window: one editor page per file in the central notebook.
// The main frame reaches the editors only through this interface (its studio::OpenEditors part
// serves the project service; the rest serves ide::FrameLink, the Build pane and the jumps).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kovra/project/studio_ui.h"

class wxAuiNotebook;
class wxStyledTextCtrl;
class wxWindow;

namespace workbench {

// The questions and dialogs of the editors, replaceable so that tests script them. The
// defaults are the platform's message boxes and dialogs.
class EditorUi : public studio::Prompts {
public:
    // The "Save Source File As" dialog started on initial; nothing when cancelled.
    virtual std::optional<std::string> ChooseSavePath(const std::string& initial) = 0;
    // The "Goto Line" dialog; nothing when cancelled.
    virtual std::optional<int> AskLine() = 0;
    // A short text for the main window's status bar.
    virtual void StatusText(const std::string& text) = 0;
    // The caret's line and column (1-based) for the status bar's position pane.
    virtual void CaretPosition(int line, int column) { (void)line, (void)column; }
};

// Told of the pages coming and going all at once, so that the editor area's tab groups can be
// kept with a project's editors.
class PageObserver {
public:
    virtual ~PageObserver() = default;
    // A page was opened for path and added to the notebook.
    virtual void PageOpened(wxWindow* page, const std::string& path) = 0;
    // Every page is about to close (the project closes).
    virtual void ClosingAll() = 0;
};

class SourceDocuments : public studio::OpenEditors {
public:
    // Opens path (or activates its page) and, when line > 0, puts the caret on line and column
    // (both 1-based; column 0 is the start of the line). False when the file cannot be opened.
    virtual bool OpenAt(const std::string& path, int line, int column) = 0;
    virtual bool IsSourceOpen(const std::string& path) const = 0;
    // Puts the caret at the start of the line (1-based) of the open editor of path.
    virtual void GotoLine(const std::string& path, int line) = 0;
    // Appends text at the end of the open editor of path, without saving.
    virtual void AppendTextToSource(const std::string& path, const std::string& text) = 0;
    // Parses the functions of the file node of that id into its symbols (before returning).
    virtual void TagFile(int fileId) = 0;
    // The quick parse of the file node of that id, for the function list.
    virtual void QuickParseFile(int fileId) = 0;
    // Saves every modified document before a build; returns the paths that could not be saved.
    virtual std::vector<std::string> SaveAllForBuild() = 0;
    // The path of the active editor page; empty when none.
    virtual std::string ActivePath() const = 0;

    // Further services of the editors for the frame and the bars. The defaults do nothing.
    // Replaces the questions and dialogs (not owned; null restores the platform's).
    virtual void SetEditorUi(EditorUi* ui) { (void)ui; }
    // Save (askName false; an untitled page asks) and Save As (askName true) of the active page.
    virtual bool SaveActive(bool askName) { (void)askName; return false; }
    // Closes the active page, asking to save a modified document; false when cancelled.
    virtual bool CloseActive() { return false; }
    // Find Definition at the caret of the active editor.
    virtual void FindDefinition() {}
    // The Goto Line dialog for the active editor.
    virtual void GoToLine() {}
    // The compile-error tip at line and column (1-based) of the open editor of path.
    virtual bool ShowCompileError(const std::string& path, int line, int column, const std::string& text) {
        (void)path, (void)line, (void)column, (void)text;
        return false;
    }
    // The current text (unsaved edits included) of the open editor of path.
    virtual bool GetSourceText(const std::string& path, std::string& text) const { (void)path, (void)text; return false; }
    virtual bool IsSourceModified(const std::string& path, bool& modified) const {
        (void)path, (void)modified;
        return false;
    }
    // Gives the unsaved text of every open project source to the symbol database.
    virtual void FeedBuffersToSymbols() {}
    // The editor control of the active page; null when none.
    virtual wxStyledTextCtrl* ActiveEditor() const { return nullptr; }
    // The file of a page (empty for an untitled one or a window that is no page).
    virtual std::string PathOf(const wxWindow* page) const { (void)page; return {}; }
    // Saves the page's document (an untitled one asks for a name); false when not saved.
    virtual bool SavePage(wxWindow* page) { (void)page; return false; }
    // Closes the page, asking to save a modified document; false when cancelled.
    virtual bool ClosePage(wxWindow* page) { (void)page; return false; }
    // Whether the page's text differs from its file.
    virtual bool IsPageModified(const wxWindow* page) const { (void)page; return false; }
    // Not owned; null for none.
    virtual void SetPageObserver(PageObserver* observer) { (void)observer; }
};

// Ends the file monitor's thread (joined) and forgets every watched file; the frame calls it
// when it closes.
void StopFileMonitor();

// The documents over the frame's central notebook (which outlives them).
std::unique_ptr<SourceDocuments> CreateSourceDocuments(wxAuiNotebook* book);

}  // namespace workbench

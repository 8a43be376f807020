// The editors of the central notebook: one page (an editor control) per open file, its file's
// encoding and file-monitor entry, and the services the frame and the project reach them by.
#pragma once

#include <wx/event.h>

#include <memory>
#include <string>
#include <vector>

#include "kovra/workbench/editor/edit_ctrl.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/options/options_observers.h"

class wxAuiNotebook;
class wxAuiNotebookEvent;
class wxStyledTextEvent;
class wxThreadEvent;
class wxWindowDestroyEvent;

namespace workbench {

class SourceDocumentsImpl : public SourceDocuments, public EditorHost, public wxEvtHandler {
public:
    explicit SourceDocumentsImpl(wxAuiNotebook* book);
    ~SourceDocumentsImpl() override;

    // studio::OpenEditors.
    bool SaveModified() override;
    void CloseAll() override;
    std::vector<std::string> OpenFiles() const override;
    bool Activate(const std::string& path) override;
    bool Open(const std::string& path) override;

    // SourceDocuments.
    bool OpenAt(const std::string& path, int line, int column) override;
    bool IsSourceOpen(const std::string& path) const override;
    void GotoLine(const std::string& path, int line) override;
    void AppendTextToSource(const std::string& path, const std::string& text) override;
    void TagFile(int fileId) override;
    void QuickParseFile(int fileId) override;
    std::vector<std::string> SaveAllForBuild() override;
    std::string ActivePath() const override;
    void SetEditorUi(EditorUi* ui) override;
    bool SaveActive(bool askName) override;
    bool CloseActive() override;
    void FindDefinition() override;
    void GoToLine() override;
    bool ShowCompileError(const std::string& path, int line, int column, const std::string& text) override;
    bool GetSourceText(const std::string& path, std::string& text) const override;
    bool IsSourceModified(const std::string& path, bool& modified) const override;
    void FeedBuffersToSymbols() override;
    wxStyledTextCtrl* ActiveEditor() const override;
    std::string PathOf(const wxWindow* page) const override;
    bool SavePage(wxWindow* page) override;
    bool ClosePage(wxWindow* page) override;
    bool IsPageModified(const wxWindow* page) const override;
    void SetPageObserver(PageObserver* observer) override { observer_ = observer; }

    // Reads the open file of path again; false (text and modified flag kept) when it cannot.
    bool Reload(const std::string& path);

    // EditorHost.
    void FindDefinitionAt(CKovraEditCtrl& ctrl) override;
    void GoToLineIn(CKovraEditCtrl& ctrl) override;
    void StatusText(const std::string& text) override;
    void CaretMoved(int line, int column) override;

private:
    struct Page {
        int id = 0;
        CKovraEditCtrl* ctrl = nullptr;  // owned by the notebook
        unsigned watchId = 0;
    };

    Page* FindPage(const std::string& path);
    const Page* FindPage(const std::string& path) const;
    Page* PageOf(const wxWindow* window);
    Page* ActivePage() const;
    std::string Resolve(const std::string& path) const;
    EditorUi& Ui() const;
    // The editor options of the studio, for a page being made.
    EditorOptions CurrentOptions() const;
    // Caret to line and column (1-based; a column of 0 or less is the line's start).
    void GotoLineColumn(Page& page, int line, int column);
    // The tab shows the file's name (a name that is no UTF-8 read as Windows-1252, so every byte
    // shows) and a mark while the text differs from the file.
    // The page's tab text: its file's name, with the modified mark.
    static std::string TabText(const Page& page);
    void UpdateTitle(const Page& page);
    void OnSavePoint(wxStyledTextEvent& event);

    // Files (source_documents_files.cpp).
    // Saves under path (the Save As dialog first when it is empty); replace makes it the page's
    // file. False when cancelled or the file could not be written.
    bool DoSave(Page& page, const std::string& path, bool replace);
    // The "Save Source File As" dialog started on the page's file; false when cancelled.
    bool SaveSrcFileDialog(const Page& page, std::string& path);
    // The bytes to write and their encoding; false when the developer cancelled the save.
    bool EncodeForSave(Page& page, const std::string& path, std::string& bytes, TextEncoding& encoding);
    bool ReloadFromDisk(Page& page);
    void WatchFile(Page& page);
    void UnwatchFile(Page& page);
    bool AskToSave(Page& page, bool withCancel, bool& cancelled);
    void OnFileWatchNotify(wxThreadEvent& event);
    void RemovePage(Page& page);

    void OnPageClose(wxAuiNotebookEvent& event);
    // A page or the notebook going away with its parent window (the frame closing).
    void OnWindowDestroyed(wxWindowDestroyEvent& event);
    void OnPageChanged(wxAuiNotebookEvent& event);

    wxAuiNotebook* book_;
    std::vector<std::unique_ptr<Page>> pages_;
    int nextPageId_ = 1;
    EditorUi* ui_ = nullptr;
    PageObserver* observer_ = nullptr;
    std::unique_ptr<EditorUi> defaultUi_;
    int lastActivatedId_ = 0;
    bool asking_ = false;
    std::vector<int> changedOutside_;  // pages whose file changed outside, in the order told
    // Every open editor takes the options when they are applied (the Options dialog's OK).
    OptionsObserverToken optionsObserver_;
};

// The platform's message boxes, save dialog, Goto Line dialog and status bar.
std::unique_ptr<EditorUi> CreateDefaultEditorUi(wxWindow* parent);

}  // namespace workbench

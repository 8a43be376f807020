/*
 * Keeps one editor page per file in a notebook and answers requests for them by path or by window.
 * The notebook owns the controls while pages_ holds a record for each, so the destroy events of
 * both are handled to drop records whose window is gone. Requests by path go through FindPage,
 * requests by window through PageOf. OpenAt reads the file, builds the control, records it, adds
 * it to the notebook and then starts watching the file. Callers count lines and columns from 1 and
 * the control from 0; GotoLineColumn and CaretMoved convert between them.
 */
#include <wx/aui/auibook.h>

#include <filesystem>

#include "kovra/project/dev_studio.h"
#include "kovra/project/services/ide_notify.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/res/string_table.h"
#include "kovra/support/cp1252.h"
#include "kovra/support/line_ends.h"
#include "kovra/workbench/editor/editor_strings.h"
#include "kovra/workbench/editor/monitor/file_watch.h"
#include "kovra/workbench/editor/source_documents_impl.h"
#include "kovra/workbench/editor/source_file_io.h"

namespace workbench {

namespace {

constexpr int kSenderProjectService = 6;
// After the name of a page whose text differs from its file.
constexpr const char* kModifiedMark = "*";

}  // namespace

std::unique_ptr<SourceDocuments> CreateSourceDocuments(wxAuiNotebook* book) {
    return std::make_unique<SourceDocumentsImpl>(book);
}

void StopFileMonitor() { FileWatch::Stop(); }

SourceDocumentsImpl::SourceDocumentsImpl(wxAuiNotebook* book) : book_(book) {
    book_->Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &SourceDocumentsImpl::OnPageClose, this);
    book_->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &SourceDocumentsImpl::OnPageChanged, this);
    book_->Bind(wxEVT_DESTROY, &SourceDocumentsImpl::OnWindowDestroyed, this);
    // Bound on this object itself, because WatchFile queues the monitor's notices to it. That
    // carries them from the monitor's thread into the event loop, where pages_ may be touched.
    Bind(wxEVT_THREAD, &SourceDocumentsImpl::OnFileWatchNotify, this);
    optionsObserver_ = AddOptionsObserver([this](const AppliedOptions& applied) {
        for (auto& page : pages_) page->ctrl->ApplyOptions(applied.editor);
    });
}

SourceDocumentsImpl::~SourceDocumentsImpl() {
    // No notice of the monitor's thread can reach this object once its entries are gone.
    for (auto& page : pages_) {
        UnwatchFile(*page);
        // The notebook owns the control, which can therefore outlive this object. Its host pointer
        // and its handlers must go now, or a later event would call into freed memory.
        page->ctrl->SetHost(nullptr);
        page->ctrl->Unbind(wxEVT_DESTROY, &SourceDocumentsImpl::OnWindowDestroyed, this);
        page->ctrl->Unbind(wxEVT_STC_SAVEPOINTLEFT, &SourceDocumentsImpl::OnSavePoint, this);
        page->ctrl->Unbind(wxEVT_STC_SAVEPOINTREACHED, &SourceDocumentsImpl::OnSavePoint, this);
    }
    // Null when the notebook was destroyed first; OnWindowDestroyed has then cleared the pages
    // too.
    if (!book_) return;
    book_->Unbind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &SourceDocumentsImpl::OnPageClose, this);
    book_->Unbind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &SourceDocumentsImpl::OnPageChanged, this);
    book_->Unbind(wxEVT_DESTROY, &SourceDocumentsImpl::OnWindowDestroyed, this);
}

// Runs when a text first differs from its saved state and when it returns to it, for example by
// undo, so that the mark in the tab follows.
void SourceDocumentsImpl::OnSavePoint(wxStyledTextEvent& event) {
    event.Skip();
    if (const Page* page = PageOf(dynamic_cast<const wxWindow*>(event.GetEventObject()))) UpdateTitle(*page);
}

void SourceDocumentsImpl::OnWindowDestroyed(wxWindowDestroyEvent& event) {
    event.Skip();
    const wxObject* gone = event.GetEventObject();
    // Without the notebook no control is left to work on, so all records go at once. The cleared
    // book_ is what the other methods test before they use the notebook.
    if (gone == book_) {
        for (auto& page : pages_) UnwatchFile(*page);
        pages_.clear();
        book_ = nullptr;
        return;
    }
    for (auto& page : pages_) {
        if (page->ctrl != gone) continue;
        UnwatchFile(*page);
        // The id is copied because the erase frees the record while the predicate still compares
        // with it. The loop must end here too, since the erase invalidates its iterators.
        const int id = page->id;
        std::erase_if(pages_, [id](const auto& p) { return p->id == id; });
        return;
    }
}

// Without a studio there is no project to resolve against, and the path is used as given.
std::string SourceDocumentsImpl::Resolve(const std::string& path) const {
    std::string resolved = path;
    if (ide::GetStudio()) ide::ResolveSourcePath(resolved);
    return resolved;
}

EditorUi& SourceDocumentsImpl::Ui() const {
    if (ui_) return *ui_;
    // The default is made on first use, in a const method, hence the cast. It stays in place when
    // SetEditorUi sets another one, so passing null there returns to it.
    if (!defaultUi_) const_cast<SourceDocumentsImpl*>(this)->defaultUi_ = CreateDefaultEditorUi(book_);
    return *defaultUi_;
}

void SourceDocumentsImpl::SetEditorUi(EditorUi* ui) { ui_ = ui; }

SourceDocumentsImpl::Page* SourceDocumentsImpl::FindPage(const std::string& path) {
    return const_cast<Page*>(static_cast<const SourceDocumentsImpl*>(this)->FindPage(path));
}

const SourceDocumentsImpl::Page* SourceDocumentsImpl::FindPage(const std::string& path) const {
    if (path.empty()) return nullptr;
    // OpenAt stores the resolved path in the control, so the path asked for must be resolved the
    // same way before the two are compared. Untitled pages have an empty path and are never found
    // here.
    const std::string resolved = Resolve(path);
    for (const auto& page : pages_)
        // A path names one file exactly: "a.qc" and "A.qc" are two files with two pages.
        if (!page->ctrl->FilePath().empty() && page->ctrl->FilePath() == resolved) return page.get();
    return nullptr;
}

SourceDocumentsImpl::Page* SourceDocumentsImpl::PageOf(const wxWindow* window) {
    for (auto& page : pages_)
        if (page->ctrl == window) return page.get();
    return nullptr;
}

SourceDocumentsImpl::Page* SourceDocumentsImpl::ActivePage() const {
    if (!book_) return nullptr;
    const int selection = book_->GetSelection();
    if (selection == wxNOT_FOUND) return nullptr;
    return const_cast<SourceDocumentsImpl*>(this)->PageOf(book_->GetPage(static_cast<size_t>(selection)));
}

EditorOptions SourceDocumentsImpl::CurrentOptions() const {
    CDevStudio* studio = ide::GetStudio();
    // Without a studio or its options the editor runs on default-constructed options.
    if (!studio || !studio->GetOptions()) return {};
    return ReadAppliedOptions(*studio->GetOptions()).editor;
}

// The file name alone, with the mark when modified: "/work/main.qc" with unsaved edits gives
// "main.qc*". An untitled page shows the text from the string table.
std::string SourceDocumentsImpl::TabText(const Page& page) {
    const std::string& path = page.ctrl->FilePath();
    std::string name = path.empty() ? res::LoadString(IDS_UNTITLED) : ToUtf8FromUtf8OrCp1252(std::filesystem::path(path).filename().string());
    if (page.ctrl->IsModified()) name += kModifiedMark;
    return name;
}

void SourceDocumentsImpl::UpdateTitle(const Page& page) {
    if (!book_) return;
    const int index = book_->GetPageIndex(page.ctrl);
    if (index == wxNOT_FOUND) return;
    book_->SetPageText(static_cast<size_t>(index), wxString::FromUTF8(TabText(page)));
    book_->SetPageToolTip(static_cast<size_t>(index), wxString::FromUTF8(ToUtf8FromUtf8OrCp1252(page.ctrl->FilePath())));
}

bool SourceDocumentsImpl::OpenAt(const std::string& path, int line, int column) {
    Page* page = FindPage(path);
    if (!page) {
        const std::string resolved = Resolve(path);
        std::string text;
        TextEncoding encoding = TextEncoding::Utf8;
        // Read before a control is made, so a file that cannot be read leaves no empty page
        // behind.
        if (!ReadSourceFile(resolved, text, encoding)) {
            Ui().StatusText(res::FormatString(IDS_READ_FAILED, ToUtf8FromUtf8OrCp1252(resolved)));
            return false;
        }
        auto created = std::make_unique<Page>();
        created->id = nextPageId_++;
        if (!book_) return false;
        created->ctrl = new CKovraEditCtrl(book_, this);  // the notebook owns its pages
        created->ctrl->Bind(wxEVT_DESTROY, &SourceDocumentsImpl::OnWindowDestroyed, this);
        created->ctrl->Bind(wxEVT_STC_SAVEPOINTLEFT, &SourceDocumentsImpl::OnSavePoint, this);
        created->ctrl->Bind(wxEVT_STC_SAVEPOINTREACHED, &SourceDocumentsImpl::OnSavePoint, this);
        created->ctrl->SetEncoding(encoding);
        created->ctrl->SetFilePath(resolved);
        created->ctrl->ApplyOptions(CurrentOptions());
        created->ctrl->LoadText(text);
        page = created.get();
        // Recorded before AddPage brings the page to the front, because OnPageChanged looks the
        // new page up in pages_.
        pages_.push_back(std::move(created));
        // Added with its name, so that the main window's caption, which follows the page in
        // front, names the file at once.
        book_->AddPage(page->ctrl, wxString::FromUTF8(TabText(*page)), true);
        // AddPage has set only the tab's text; this adds the tooltip with the full path.
        UpdateTitle(*page);
        WatchFile(*page);
        if (observer_) observer_->PageOpened(page->ctrl, resolved);
    } else {
        const int index = book_->GetPageIndex(page->ctrl);
        if (index != wxNOT_FOUND) book_->SetSelection(static_cast<size_t>(index));
    }
    if (line > 0) GotoLineColumn(*page, line, column);
    return true;
}

bool SourceDocumentsImpl::Open(const std::string& path) { return OpenAt(path, 0, 0); }

bool SourceDocumentsImpl::Activate(const std::string& path) {
    Page* page = FindPage(path);
    if (!page) return false;
    // book_ needs no test here: a found page means the notebook still exists, as pages_ is emptied
    // together with it.
    const int index = book_->GetPageIndex(page->ctrl);
    if (index == wxNOT_FOUND) return false;
    book_->SetSelection(static_cast<size_t>(index));
    return true;
}

bool SourceDocumentsImpl::IsSourceOpen(const std::string& path) const { return FindPage(path) != nullptr; }

void SourceDocumentsImpl::GotoLineColumn(Page& page, int line, int column) {
    page.ctrl->GoTo(line - 1, column <= 0 ? 0 : column - 1);
    page.ctrl->SetFocus();
}

void SourceDocumentsImpl::GotoLine(const std::string& path, int line) {
    if (Page* page = FindPage(path)) GotoLineColumn(*page, line, 0);
}

void SourceDocumentsImpl::AppendTextToSource(const std::string& path, const std::string& text) {
    Page* page = FindPage(path);
    if (!page) return;
    CKovraEditCtrl& ctrl = *page->ctrl;
    // The added text takes the file's line end, as Return does.
    const int mode = ctrl.GetEOLMode();
    const std::string_view lineEnd = mode == wxSTC_EOL_CRLF ? "\r\n" : mode == wxSTC_EOL_CR ? "\r" : "\n";
    // The leading newline puts the text on a new line even when the last line of the file has no
    // line end.
    const std::string added = WithLineEnds("\n" + text, lineEnd);
    // The raw text is inserted at the caret, so the caret has to be moved to the end first.
    ctrl.DocumentEnd();
    ctrl.AddTextRaw(added.c_str(), static_cast<int>(added.size()));
}

// The active file comes first, the others follow in the notebook's page order. The active page is
// skipped in the loop so that it is not listed twice, and untitled pages are left out.
std::vector<std::string> SourceDocumentsImpl::OpenFiles() const {
    std::vector<std::string> files;
    if (!book_) return files;
    const Page* active = ActivePage();
    if (active && !active->ctrl->FilePath().empty()) files.push_back(active->ctrl->FilePath());
    for (size_t i = 0; i < book_->GetPageCount(); ++i) {
        const Page* page = const_cast<SourceDocumentsImpl*>(this)->PageOf(book_->GetPage(i));
        if (page && page != active && !page->ctrl->FilePath().empty()) files.push_back(page->ctrl->FilePath());
    }
    return files;
}

std::string SourceDocumentsImpl::ActivePath() const {
    const Page* page = ActivePage();
    return page ? page->ctrl->FilePath() : std::string();
}

std::string SourceDocumentsImpl::PathOf(const wxWindow* page) const {
    const Page* found = const_cast<SourceDocumentsImpl*>(this)->PageOf(page);
    return found ? found->ctrl->FilePath() : std::string();
}

bool SourceDocumentsImpl::IsPageModified(const wxWindow* page) const {
    const Page* found = const_cast<SourceDocumentsImpl*>(this)->PageOf(page);
    return found && found->ctrl->IsModified();
}

wxStyledTextCtrl* SourceDocumentsImpl::ActiveEditor() const {
    const Page* page = ActivePage();
    return page ? page->ctrl : nullptr;
}

// When no page is open for path, text is left untouched and the result is false; IsSourceModified
// treats its output the same way.
bool SourceDocumentsImpl::GetSourceText(const std::string& path, std::string& text) const {
    const Page* page = FindPage(path);
    if (!page) return false;
    text = page->ctrl->Utf8Text();
    return true;
}

bool SourceDocumentsImpl::IsSourceModified(const std::string& path, bool& modified) const {
    const Page* page = FindPage(path);
    if (!page) return false;
    modified = page->ctrl->IsModified();
    return true;
}

bool SourceDocumentsImpl::ShowCompileError(const std::string& path, int line, int column, const std::string& text) {
    Page* page = FindPage(path);
    if (!page) return false;
    GotoLineColumn(*page, line, column);
    page->ctrl->ShowBalloon("Compile Error", text);
    return true;
}

void SourceDocumentsImpl::GoToLine() {
    if (Page* page = ActivePage()) GoToLineIn(*page->ctrl);
}

void SourceDocumentsImpl::GoToLineIn(CKovraEditCtrl& ctrl) {
    Page* page = PageOf(&ctrl);
    if (!page) return;
    const std::optional<int> line = Ui().AskLine();
    // A cancelled dialog, zero or a negative number leaves the caret where it is.
    if (line && *line > 0) GotoLineColumn(*page, *line, 0);
}

void SourceDocumentsImpl::StatusText(const std::string& text) { Ui().StatusText(text); }

void SourceDocumentsImpl::CaretMoved(int line, int column) { Ui().CaretPosition(line + 1, column + 1); }

// Does two separate things: it hands the text of the page being left to the symbol parser, then
// selects the form that belongs to the page now in front, if the option for that is set.
void SourceDocumentsImpl::OnPageChanged(wxAuiNotebookEvent& event) {
    event.Skip();
    const int old = event.GetOldSelection();
    // The old index may no longer name a page once tabs have been closed, so it is checked against
    // the count before it is used.
    if (old != wxNOT_FOUND && static_cast<size_t>(old) < book_->GetPageCount()) {
        if (Page* previous = PageOf(book_->GetPage(static_cast<size_t>(old)))) {
            QenSymParser parser;
            const std::string& path = previous->ctrl->FilePath();
            if (!path.empty() && parser.IsProjectFile(path) && previous->ctrl->GetLength() > 0)
                parser.AddBuffer(path, EncodeFileText(previous->ctrl->Utf8Text(), previous->ctrl->Encoding()), false);
        }
    }
    Page* page = ActivePage();
    CDevStudio* studio = ide::GetStudio();
    if (!page || !studio || !studio->GetOptions() || !studio->GetOptions()->GetFlag(kOptSyncFormSource)) return;
    // Coming back to the page that was last synchronised sends no second notice. The id is stored
    // only while the option is on, so pages visited with it off do not count.
    if (page->id == lastActivatedId_) return;
    lastActivatedId_ = page->id;
    // A result of 0 means that no form belongs to the file, and nothing is selected.
    if (const int form = studio->FindFormOfSourceFile(page->ctrl->FilePath())) ide::NotifyObjectSelected(form, kSenderProjectService);
}

// Uses the same conditions as OnPageChanged, but for all open pages: untitled pages, empty texts
// and files outside the project are passed over. The text is encoded as a save would write it.
void SourceDocumentsImpl::FeedBuffersToSymbols() {
    QenSymParser parser;
    for (const auto& page : pages_) {
        const std::string& path = page->ctrl->FilePath();
        if (path.empty() || page->ctrl->GetLength() == 0 || !parser.IsProjectFile(path)) continue;
        parser.AddBuffer(path, EncodeFileText(page->ctrl->Utf8Text(), page->ctrl->Encoding()), false);
    }
}

}  // namespace workbench

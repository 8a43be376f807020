// Saving, closing and reloading the editors' files, and the file monitor's notices.
#include <unistd.h>
#include <wx/aui/auibook.h>
#include <wx/utils.h>

#include <algorithm>
#include <filesystem>

#include "kovra/project/dev_studio.h"
#include "kovra/project/services/ide_notify.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/project/profile.h"
#include "kovra/res/string_table.h"
#include "kovra/support/cp1252.h"
#include "kovra/support/log_file.h"
#include "kovra/workbench/editor/editor_strings.h"
#include "kovra/workbench/editor/monitor/file_watch.h"
#include "kovra/workbench/editor/source_documents_impl.h"
#include "kovra/workbench/editor/source_file_io.h"

namespace workbench {

// Drops an earlier entry first, so a page has at most one watch at a time and can be entered again
// after its path or its file's time has changed. An untitled page ends up with none.
void SourceDocumentsImpl::WatchFile(Page& page) {
    UnwatchFile(page);
    if (page.ctrl->FilePath().empty()) return;
    // The callback only queues an event and touches no page, as pages_ belongs to the event loop.
    // wxQueueEvent takes ownership of the event, and OnFileWatchNotify turns the int back into the
    // unsigned id.
    page.watchId = FileWatch::AddFile(page.ctrl->FilePath(), [this](unsigned id) {
        auto* event = new wxThreadEvent();
        event->SetInt(static_cast<int>(id));
        wxQueueEvent(this, event);
    });
}

// Watch id 0 means that the page is not watched, so a repeated call does nothing.
void SourceDocumentsImpl::UnwatchFile(Page& page) {
    if (page.watchId != 0) FileWatch::RemoveFile(page.watchId);
    page.watchId = 0;
}

// Returns false only when the user declines the change to UTF-8. The page's own encoding is not
// changed here; DoSave sets it after the write has succeeded.
bool SourceDocumentsImpl::EncodeForSave(Page& page, const std::string& path, std::string& bytes, TextEncoding& encoding) {
    const std::string text = page.ctrl->Utf8Text();
    encoding = page.ctrl->Encoding();
    if (encoding == TextEncoding::Windows1252) {
        // Written as Windows-1252, a character the set cannot hold would be lost without a word.
        if (const std::optional<std::string> lost = FirstCharNotInCp1252(text)) {
            const std::string question = ToUtf8FromUtf8OrCp1252(path) + "\n\n" + res::FormatString(IDS_SAVE_AS_UTF8, *lost);
            if (Ui().Ask(question, studio::Buttons::YesNo) != studio::kAnswerYes) return false;
            encoding = TextEncoding::Utf8;
        }
    }
    bytes = EncodeFileText(text, encoding);
    return true;
}

// Writes the page's text to requested, or to a path asked for when that is empty. With replace the
// page takes on the path; without it, writing to another path makes a copy and the page stays
// modified. Questions come first, so a cancelled save has changed neither the page nor its watch.
bool SourceDocumentsImpl::DoSave(Page& page, const std::string& requested, bool replace) {
    std::string path = requested;
    if (path.empty() && !SaveSrcFileDialog(page, path)) return false;
    std::string bytes;
    TextEncoding encoding = TextEncoding::Utf8;
    if (!EncodeForSave(page, path, bytes, encoding)) return false;
    wxBusyCursor wait;
    UnwatchFile(page);
    if (!WriteSourceFile(path, bytes)) {
        // The page still stands for its old file, so the watch is put back. The save point is not
        // set, which keeps the text marked as modified.
        WatchFile(page);
        Ui().Show(res::FormatString(IDS_SAVE_FAILED, ToUtf8FromUtf8OrCp1252(path)), studio::MessageKind::Error);
        return false;
    }
    if (replace) {
        page.ctrl->SetFilePath(path);
        page.ctrl->ApplyOptions(CurrentOptions());
    }
    // Only a write to the page's own file makes the text equal to it. Setting the save point also
    // raises the event through which OnSavePoint removes the mark.
    if (replace || path == page.ctrl->FilePath()) {
        page.ctrl->SetEncoding(encoding);
        page.ctrl->SetSavePoint();
    }
    UpdateTitle(page);
    // Entered again with the new modification time, so the own save raises no notice.
    WatchFile(page);
    if (ide::GetStudio()) ide::NotifySourceChanged(path);
    GetLog().Write("CKovraDoc::DoSave(%s,%d) OK", path.c_str(), replace ? 1 : 0);
    return true;
}

// Sets path only when it returns true. On a cancelled dialog or a refused overwrite the caller's
// path and the remembered folder stay as they were.
bool SourceDocumentsImpl::SaveSrcFileDialog(const Page& page, std::string& path) {
    Profile& profile = GetProfile();
    std::string initial = page.ctrl->FilePath();
    if (initial.empty()) {
        const std::string folder = profile.ReadString("APPWIZ", "LastDirectory", "");
        // Joining with an empty name adds the closing separator, so "/work/src" becomes
        // "/work/src/" and reads as a folder, not as a file called src.
        if (!folder.empty()) initial = (std::filesystem::path(folder) / "").string();
    }
    const std::optional<std::string> chosen = Ui().ChooseSavePath(initial);
    if (!chosen || chosen->empty()) return false;
    std::filesystem::path target(*chosen);
    // "report" becomes "report.qc", while "report.txt" is kept. This comes before the test for an
    // existing file, so the question is about the name really written.
    if (!target.has_extension()) target += ".qc";
    std::error_code error;
    // Saving over the page's own file needs no question. With the error argument exists does not
    // throw, and a path that cannot be examined counts as not existing.
    if (std::filesystem::exists(target, error) && target.string() != page.ctrl->FilePath() &&
        Ui().Ask(res::FormatString(IDS_REPLACE_EXISTING, ToUtf8FromUtf8OrCp1252(target.string())),
                 studio::Buttons::YesNoDefaultNo) != studio::kAnswerYes)
        return false;
    path = target.string();
    profile.WriteString("APPWIZ", "LastDirectory", target.parent_path().string());
    return true;
}

bool SourceDocumentsImpl::SaveActive(bool askName) {
    Page* page = ActivePage();
    if (!page) return false;
    // An empty path makes DoSave ask for a name, which is also how an untitled page gets one when
    // askName is false.
    return DoSave(*page, askName ? std::string() : page->ctrl->FilePath(), true);
}

bool SourceDocumentsImpl::SavePage(wxWindow* window) {
    Page* page = PageOf(window);
    return page && DoSave(*page, page->ctrl->FilePath(), true);
}

// Returns true when the text is unmodified, was saved, or is to be dropped. A failed save sets
// cancelled as well, so callers that test only that flag keep the page and its text.
bool SourceDocumentsImpl::AskToSave(Page& page, bool withCancel, bool& cancelled) {
    cancelled = false;
    if (!page.ctrl->IsModified()) return true;
    const std::string name = page.ctrl->FilePath().empty() ? res::LoadString(IDS_UNTITLED) : ToUtf8FromUtf8OrCp1252(page.ctrl->FilePath());
    const int answer = Ui().Ask(res::FormatString(IDS_SAVE_CHANGES, name), withCancel ? studio::Buttons::YesNoCancel : studio::Buttons::YesNo);
    if (answer == studio::kAnswerCancel) {
        cancelled = true;
        return false;
    }
    if (answer != studio::kAnswerYes) return true;
    const bool saved = DoSave(page, page.ctrl->FilePath(), true);
    if (!saved) cancelled = true;
    return saved;
}

// Stops at the first cancel; pages saved before it stay saved. A page answered with No stays open
// and modified.
bool SourceDocumentsImpl::SaveModified() {
    for (auto& page : pages_) {
        bool cancelled = false;
        AskToSave(*page, true, cancelled);
        if (cancelled) return false;
    }
    return true;
}

void SourceDocumentsImpl::RemovePage(Page& page) {
    UnwatchFile(page);
    // Index and id are read before the erase, which frees the record that page refers to. The
    // record goes before the control, so the destroy event that follows finds nothing left to
    // remove.
    const int index = book_->GetPageIndex(page.ctrl);
    const int id = page.id;
    std::erase_if(pages_, [id](const auto& p) { return p->id == id; });
    if (index != wxNOT_FOUND) book_->DeletePage(static_cast<size_t>(index));
}

// Asks nothing: modified texts are dropped. The observer is told while the pages still exist.
void SourceDocumentsImpl::CloseAll() {
    if (observer_ && !pages_.empty()) observer_->ClosingAll();
    while (!pages_.empty()) RemovePage(*pages_.back());
}

bool SourceDocumentsImpl::CloseActive() { return ClosePage(ActivePage() ? ActivePage()->ctrl : nullptr); }

bool SourceDocumentsImpl::ClosePage(wxWindow* window) {
    Page* page = PageOf(window);
    if (!page) return false;
    bool cancelled = false;
    AskToSave(*page, true, cancelled);
    if (cancelled) return false;
    RemovePage(*page);
    return true;
}

void SourceDocumentsImpl::OnPageClose(wxAuiNotebookEvent& event) {
    const int index = event.GetSelection();
    Page* page = index == wxNOT_FOUND ? nullptr : PageOf(book_->GetPage(static_cast<size_t>(index)));
    // A window without a record here is left to the notebook's own handling.
    if (!page) {
        event.Skip();
        return;
    }
    bool cancelled = false;
    AskToSave(*page, true, cancelled);
    if (cancelled) {
        event.Veto();
        return;
    }
    // The notebook deletes the page itself after this event.
    UnwatchFile(*page);
    const int id = page->id;
    std::erase_if(pages_, [id](const auto& p) { return p->id == id; });
    event.Skip();
}

std::vector<std::string> SourceDocumentsImpl::SaveAllForBuild() {
    std::vector<std::string> failed;
    for (auto& page : pages_) {
        const std::string path = page->ctrl->FilePath();
        // Untitled documents are passed over and are not reported as failed.
        if (path.empty() || !page->ctrl->IsModified()) continue;
        // A read-only file, or one whose attributes cannot be read, is left as it is.
        if (::access(path.c_str(), W_OK) != 0 || !DoSave(*page, path, true)) failed.push_back(path);
    }
    return failed;
}

bool SourceDocumentsImpl::Reload(const std::string& path) {
    Page* page = FindPage(path);
    return page && ReloadFromDisk(*page);
}

bool SourceDocumentsImpl::ReloadFromDisk(Page& page) {
    const std::string& path = page.ctrl->FilePath();
    if (path.empty()) return false;
    std::string text;
    TextEncoding encoding = TextEncoding::Utf8;
    // A file that cannot be read leaves the text and its modified flag as they were.
    if (!ReadSourceFile(path, text, encoding)) {
        Ui().StatusText(res::FormatString(IDS_READ_FAILED, ToUtf8FromUtf8OrCp1252(path)));
        return false;
    }
    // The caret returns to the start of its old line after the text has been replaced.
    const int line = page.ctrl->GetCurrentLine();
    page.ctrl->SetEncoding(encoding);
    page.ctrl->LoadText(text);
    page.ctrl->GoTo(line, 0);
    return true;
}

// Takes the notices one after the other. If page 3 changes and its question is open, a notice for
// page 5 arrives through the dialog's event loop, puts 5 in the queue and returns; the outer loop
// takes 5 after 3.
void SourceDocumentsImpl::OnFileWatchNotify(wxThreadEvent& event) {
    const auto id = static_cast<unsigned>(event.GetInt());
    const auto watched = std::find_if(pages_.begin(), pages_.end(), [id](const auto& p) { return p->watchId == id; });
    // A notice still in the event queue when its file was unwatched, by a save or a close, matches
    // no page and ends here.
    if (watched == pages_.end()) return;
    // The monitor has already taken the file's new time: a notice dropped here would let a later
    // save overwrite the outside change without a word. So every changed page waits its turn.
    const int pageId = (*watched)->id;
    if (std::find(changedOutside_.begin(), changedOutside_.end(), pageId) == changedOutside_.end())
        changedOutside_.push_back(pageId);
    if (asking_) return;  // the question open now takes this page after its own
    asking_ = true;
    CDevStudio* studio = ide::GetStudio();
    while (!changedOutside_.empty()) {
        const int next = changedOutside_.front();
        // Taken out before the question, so a further change to the same file meanwhile can be
        // queued again.
        changedOutside_.erase(changedOutside_.begin());
        // Pages may close while a question is open: each is looked up again by its id.
        const auto byId = [this](int wanted) {
            const auto found = std::find_if(pages_.begin(), pages_.end(), [wanted](const auto& p) { return p->id == wanted; });
            return found == pages_.end() ? nullptr : found->get();
        };
        Page* page = byId(next);
        if (!page) continue;
        // With this option on, a modified text is replaced without a question too.
        const bool autoReload = studio && studio->GetOptions() && studio->GetOptions()->GetFlag(kOptAutoSourceFileReload);
        // Without edits there is nothing to lose, so the question is only asked for a modified text.
        if (!autoReload && page->ctrl->IsModified()) {
            if (!FileWatch::AskReload(page->watchId, Ui())) continue;
            page = byId(next);
            if (!page) continue;
        }
        ReloadFromDisk(*page);
    }
    asking_ = false;
}

}  // namespace workbench

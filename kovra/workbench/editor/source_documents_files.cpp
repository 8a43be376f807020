// Saving, closing and reloading the editors' files, and the file monitor's notices.
#include <unistd.h>
#include <wx/aui/auibook.h>
#include <wx/utils.h>

#include <filesystem>

#include "kovra/project/dev_studio.h"
#include "kovra/project/services/ide_notify.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/res/string_table.h"
#include "kovra/support/log_file.h"
#include "kovra/workbench/editor/editor_strings.h"
#include "kovra/workbench/editor/monitor/file_watch.h"
#include "kovra/workbench/editor/source_documents_impl.h"
#include "kovra/workbench/editor/source_file_io.h"

namespace workbench {

void SourceDocumentsImpl::WatchFile(Page& page) {
    UnwatchFile(page);
    if (page.ctrl->FilePath().empty()) return;
    page.watchId = FileWatch::AddFile(page.ctrl->FilePath(), [this](unsigned id) {
        auto* event = new wxThreadEvent();
        event->SetInt(static_cast<int>(id));
        wxQueueEvent(this, event);
    });
}

void SourceDocumentsImpl::UnwatchFile(Page& page) {
    if (page.watchId != 0) FileWatch::RemoveFile(page.watchId);
    page.watchId = 0;
}

bool SourceDocumentsImpl::DoSave(Page& page, const std::string& path, bool replace) {
    wxBusyCursor wait;
    UnwatchFile(page);
    const bool saved = WriteSourceFile(path, page.ctrl->Utf8Text(), page.ctrl->Encoding());
    if (!saved) {
        WatchFile(page);
        Ui().Show(res::FormatString(IDS_SAVE_FAILED, path), studio::MessageKind::Error);
        return false;
    }
    if (replace) {
        page.ctrl->SetFilePath(path);
        page.ctrl->ApplyOptions(CurrentOptions());
        UpdateTitle(page);
    }
    if (replace || path == page.ctrl->FilePath()) page.ctrl->SetSavePoint();
    // Entered again with the new modification time, so the own save raises no notice.
    WatchFile(page);
    if (ide::GetStudio()) ide::NotifySourceChanged(path);
    GetLog().Write("CKovraDoc::DoSave(%s,%d) OK", path.c_str(), replace ? 1 : 0);
    return true;
}

bool SourceDocumentsImpl::SaveAs(Page& page) {
    const std::optional<std::string> chosen = Ui().ChooseSavePath(page.ctrl->FilePath());
    if (!chosen || chosen->empty()) return false;
    std::filesystem::path path(*chosen);
    if (!path.has_extension()) path += ".qc";
    const std::string target = path.string();
    std::error_code error;
    if (std::filesystem::exists(path, error) && target != page.ctrl->FilePath() &&
        Ui().Ask(res::FormatString(IDS_REPLACE_EXISTING, target), studio::Buttons::YesNo) != studio::kAnswerYes)
        return false;
    return DoSave(page, target, true);
}

bool SourceDocumentsImpl::SaveActive(bool askName) {
    Page* page = ActivePage();
    if (!page) return false;
    if (askName || page->ctrl->FilePath().empty()) return SaveAs(*page);
    return DoSave(*page, page->ctrl->FilePath(), true);
}

bool SourceDocumentsImpl::AskToSave(Page& page, bool withCancel, bool& cancelled) {
    cancelled = false;
    if (!page.ctrl->IsModified()) return true;
    const std::string name = page.ctrl->FilePath().empty() ? res::LoadString(IDS_UNTITLED) : page.ctrl->FilePath();
    const int answer = Ui().Ask(res::FormatString(IDS_SAVE_CHANGES, name), withCancel ? studio::Buttons::YesNoCancel : studio::Buttons::YesNo);
    if (answer == studio::kAnswerCancel) {
        cancelled = true;
        return false;
    }
    if (answer != studio::kAnswerYes) return true;
    const bool saved = page.ctrl->FilePath().empty() ? SaveAs(page) : DoSave(page, page.ctrl->FilePath(), true);
    if (!saved) cancelled = true;
    return saved;
}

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
    const int index = book_->GetPageIndex(page.ctrl);
    const int id = page.id;
    std::erase_if(pages_, [id](const auto& p) { return p->id == id; });
    if (index != wxNOT_FOUND) book_->DeletePage(static_cast<size_t>(index));
}

void SourceDocumentsImpl::CloseAll() {
    while (!pages_.empty()) RemovePage(*pages_.back());
}

bool SourceDocumentsImpl::CloseActive() {
    Page* page = ActivePage();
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
        Ui().StatusText(res::FormatString(IDS_READ_FAILED, path));
        return false;
    }
    const int line = page.ctrl->GetCurrentLine();
    page.ctrl->SetEncoding(encoding);
    page.ctrl->LoadText(text);
    page.ctrl->GoTo(line, 0);
    return true;
}

void SourceDocumentsImpl::OnFileWatchNotify(wxThreadEvent& event) {
    const auto id = static_cast<unsigned>(event.GetInt());
    Page* page = nullptr;
    for (auto& p : pages_)
        if (p->watchId == id) page = p.get();
    if (!page) return;
    CDevStudio* studio = ide::GetStudio();
    const bool autoReload = studio && studio->GetOptions() && studio->GetOptions()->GetFlag(kOptAutoSourceFileReload);
    // Without edits there is nothing to lose, so the question is only asked for a modified text.
    if (autoReload || !page->ctrl->IsModified()) {
        ReloadFromDisk(*page);
        return;
    }
    if (asking_) return;  // a notice while the question is open is answered by that question
    asking_ = true;
    const bool reload = FileWatch::AskReload(id, Ui());
    asking_ = false;
    // The page may have closed while the question was open.
    for (auto& p : pages_)
        if (p->watchId == id && reload) ReloadFromDisk(*p);
}

}  // namespace workbench

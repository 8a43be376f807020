// A small stand-in for the source documents until the editor exists: one plain text page per
// file in the central notebook, with opening at a line and column and saving. It keeps to this
// one file so that the editor's own implementation replaces it whole.
#include <wx/aui/auibook.h>
#include <wx/filename.h>
#include <wx/stc/stc.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "kovra/workbench/editor/source_documents.h"

namespace workbench {
namespace {

// An editor page that remembers the path it was opened with, which serves both to find it again
// and to save it.
class PlainPage : public wxStyledTextCtrl {
public:
    PlainPage(wxWindow* parent, std::string path) : wxStyledTextCtrl(parent, wxID_ANY), path_(std::move(path)) {}
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Keeps no list of its own: the notebook's pages are the record of what is open, and each method
// asks for them afresh. Methods given a path that isn't open do nothing or return false, except
// those that open it.
class StubSourceDocuments : public SourceDocuments {
public:
    explicit StubSourceDocuments(wxAuiNotebook* book) : book_(book) {}

    // Saves every modified page without asking, and is true when none failed.
    bool SaveModified() override { return SaveAllForBuild().empty(); }
    void CloseAll() override {
        // Pages() returns a copy, so deleting doesn't disturb the loop. Each index is looked up
        // anew, since it shifts as pages go.
        for (PlainPage* page : Pages()) book_->DeletePage(book_->GetPageIndex(page));
    }
    std::vector<std::string> OpenFiles() const override {
        std::vector<std::string> files;
        for (PlainPage* page : Pages()) files.push_back(page->Path());
        return files;
    }
    bool Activate(const std::string& path) override {
        PlainPage* page = Find(path);
        if (page) book_->SetSelection(book_->GetPageIndex(page));
        return page != nullptr;
    }
    bool Open(const std::string& path) override { return OpenAt(path, 0, 0); }
    bool OpenAt(const std::string& path, int line, int column) override {
        PlainPage* page = Find(path);
        if (!page) {
            // Binary mode, here and when saving, keeps the file's line endings as they are.
            std::ifstream in(path, std::ios::binary);
            // Checked before the page is made, so a file that can't be read leaves no empty tab.
            if (!in) return false;
            std::ostringstream text;
            text << in.rdbuf();
            page = new PlainPage(book_, path);
            page->SetText(wxString::FromUTF8(text.str()));
            // Loading the text counts as an edit. The save point marks the page unmodified, and
            // clearing the undo history keeps Undo from taking the loaded text away.
            page->SetSavePoint();
            page->EmptyUndoBuffer();
            book_->AddPage(page, wxFileName(wxString::FromUTF8(path)).GetFullName(), true);
        }
        book_->SetSelection(book_->GetPageIndex(page));
        if (line > 0) {
            const int start = page->PositionFromLine(line - 1);
            const int end = page->GetLineEndPosition(line - 1);
            const int pos = column > 0 ? std::min(start + column - 1, end) : start;
            page->GotoPos(pos);
        }
        page->SetFocus();
        return true;
    }
    bool IsSourceOpen(const std::string& path) const override { return Find(path) != nullptr; }
    void GotoLine(const std::string& path, int line) override {
        if (PlainPage* page = Find(path)) page->GotoLine(line - 1);
    }
    void AppendTextToSource(const std::string& path, const std::string& text) override {
        if (PlainPage* page = Find(path)) page->AppendText(wxString::FromUTF8(text));
    }
    void TagFile(int) override {}
    void QuickParseFile(int) override {}
    std::vector<std::string> SaveAllForBuild() override {
        std::vector<std::string> failed;
        for (PlainPage* page : Pages()) {
            // An unmodified page is skipped, so its file isn't rewritten and keeps its
            // modification time.
            if (!page->IsModified()) continue;
            std::ofstream out(page->Path(), std::ios::binary | std::ios::trunc);
            const wxScopedCharBuffer text = page->GetText().utf8_str();
            // A page whose write fails here stays marked as modified and is reported by path,
            // while the loop goes on to save the others.
            if (out && out.write(text.data(), static_cast<std::streamsize>(text.length())))
                page->SetSavePoint();
            else
                failed.push_back(page->Path());
        }
        return failed;
    }
    std::string ActivePath() const override {
        // Null when the notebook is empty or the page in front is of another kind; both give an
        // empty path.
        auto* page = dynamic_cast<PlainPage*>(book_->GetCurrentPage());
        return page ? page->Path() : std::string();
    }

private:
    std::vector<PlainPage*> Pages() const {
        std::vector<PlainPage*> pages;
        for (std::size_t i = 0; i < book_->GetPageCount(); ++i)
            if (auto* page = dynamic_cast<PlainPage*>(book_->GetPage(i))) pages.push_back(page);
        return pages;
    }
    PlainPage* Find(const std::string& path) const {
        std::error_code ec;
        // The plain comparison comes first and works even when the file is gone from the disk. The
        // second finds a page opened under another spelling of the same file; with the error code,
        // a missing file counts as different instead of throwing.
        for (PlainPage* page : Pages())
            if (page->Path() == path || std::filesystem::equivalent(page->Path(), path, ec)) return page;
        return nullptr;
    }

    // Not owned; it must outlive this object.
    wxAuiNotebook* book_;
};

}  // namespace

std::unique_ptr<SourceDocuments> CreateSourceDocuments(wxAuiNotebook* book) {
    return std::make_unique<StubSourceDocuments>(book);
}

}  // namespace workbench

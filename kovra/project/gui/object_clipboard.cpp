#include "kovra/project/gui/object_clipboard.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/window.h>

#include "kovra/project/gui/clipboard_watch.h"
#include "kovra/support/cp1252.h"

namespace {

// The watch lives as long as the owner window.
std::unique_ptr<ClipboardWatch>& Watch() {
    static std::unique_ptr<ClipboardWatch> watch;
    return watch;
}

// Holds the clipboard open for its own lifetime.
class OpenClipboard {
public:
    OpenClipboard() : open_(wxTheClipboard->Open()) {}
    ~OpenClipboard() {
        if (open_) wxTheClipboard->Close();
    }
    OpenClipboard(const OpenClipboard&) = delete;
    OpenClipboard& operator=(const OpenClipboard&) = delete;

    explicit operator bool() const { return open_; }

private:
    bool open_;
};

// Text of other programs may come in either text format.
bool OffersText() { return wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT); }

}  // namespace

void CObjectClipboard::Init(wxWindow* owner) {
    if (owner_ != owner) {
        owner_ = owner;
        Watch() = owner ? ClipboardWatch::Open() : nullptr;
        if (owner)
            owner->Bind(wxEVT_DESTROY, [owner](wxWindowDestroyEvent& event) {
                event.Skip();
                if (event.GetEventObject() != owner || owner_ != owner) return;
                owner_ = nullptr;
                Watch().reset();
            });
    }
}

unsigned long CObjectClipboard::Generation() {
    if (!Watch()) return ++unwatched_ + written_;
    return Watch()->Changes() + written_;
}

bool ClipboardAnswer::Get(const std::function<bool(const std::string& text)>& ask) const {
    const unsigned long now = CObjectClipboard::Generation();
    if (!known_ || now != generation_) {
        answer_ = ask(CObjectClipboard::GetText());
        generation_ = now;
        known_ = true;
    }
    return answer_;
}

bool CObjectClipboard::IsEmpty() {
    ++reads_;
    OpenClipboard clipboard;
    if (!clipboard) return false;
    return !OffersText();
}

void CObjectClipboard::SetText(const std::string& text) {
    // The text is UTF-8; bytes that are not (data from before the model held UTF-8) are taken
    // as the handheld's character set, so that no content ever turns into an empty text.
    const std::string utf8 = ToUtf8FromUtf8OrCp1252(text);
    const wxString converted = wxString::FromUTF8(utf8.data(), utf8.size());
    // What the clipboard held stays unless the new text is ready to replace it.
    if (converted.empty() && !utf8.empty()) return;
    OpenClipboard clipboard;
    if (!clipboard) return;
    ++written_;
    wxTheClipboard->Clear();
    // The clipboard takes ownership of the data object.
    wxTheClipboard->SetData(new wxTextDataObject(converted));
}

std::string CObjectClipboard::GetText() {
    ++reads_;
    OpenClipboard clipboard;
    if (!clipboard || !OffersText()) return {};
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data)) return {};
    // The text stays alive while its UTF-8 form is copied out.
    const wxString text = data.GetText();
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

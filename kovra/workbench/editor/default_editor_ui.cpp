// The editors' questions and dialogs on the platform's own windows.
#include <wx/filedlg.h>

#include <filesystem>
#include <wx/frame.h>
#include <wx/statusbr.h>

#include "kovra/res/string_table.h"
#include "kovra/workbench/controls/message_box.h"
#include "kovra/workbench/editor/editor_strings.h"
#include "kovra/workbench/editor/goto_line_dialog.h"
#include "kovra/workbench/editor/source_documents_impl.h"

namespace workbench {

namespace {

class DefaultEditorUi : public EditorUi {
public:
    explicit DefaultEditorUi(wxWindow* parent) : parent_(parent) {}

    void Show(const std::string& text, studio::MessageKind kind) override {
        const long icon = kind == studio::MessageKind::Error ? wxICON_ERROR
                          : kind == studio::MessageKind::Warning ? wxICON_WARNING : wxICON_INFORMATION;
        controls::MessageBox(wxString::FromUTF8(text), wxTheApp->GetAppDisplayName(), wxOK | icon, wxGetTopLevelParent(parent_));
    }

    int Ask(const std::string& text, studio::Buttons buttons) override {
        return controls::Ask(text, wxTheApp->GetAppDisplayName(), buttons, wxGetTopLevelParent(parent_));
    }

    std::optional<std::string> ChooseSavePath(const std::string& initial) override {
        // The dialog starts in the initial path's folder, on its name.
        const std::filesystem::path start(initial);
        wxFileDialog dialog(wxGetTopLevelParent(parent_), wxString::FromUTF8(res::LoadString(IDS_SAVE_SOURCE_TITLE)),
                            wxString(start.parent_path().c_str(), *wxConvFileName), wxString(start.filename().c_str(), *wxConvFileName),
                            wxString::FromUTF8(res::LoadString(IDS_SAVE_SOURCE_FILTER)), wxFD_SAVE);
        // The overwrite question is asked by the caller once the extension is known.
        if (dialog.ShowModal() != wxID_OK) return std::nullopt;
        return std::string(dialog.GetPath().fn_str());
    }

    std::optional<int> AskLine() override {
        CGoto dialog(wxGetTopLevelParent(parent_));
        if (dialog.ShowModal() != wxID_OK) return std::nullopt;
        return dialog.Line();
    }

    // The editor reports from inside its paint; the status bar repaints itself at once when its
    // text changes, and a paint inside a paint crashes GTK. So the texts are set afterwards.
    void StatusText(const std::string& text) override {
        auto* frame = dynamic_cast<wxFrame*>(wxGetTopLevelParent(parent_));
        if (!frame) return;
        frame->CallAfter([frame, text] {
            if (frame->GetStatusBar()) frame->SetStatusText(wxString::FromUTF8(text), 0);
        });
    }

    void CaretPosition(int line, int column) override {
        auto* frame = dynamic_cast<wxFrame*>(wxGetTopLevelParent(parent_));
        if (!frame) return;
        const wxString text = wxString::Format(wxString::FromUTF8(res::LoadString(IDS_CARET_POSITION)), line, column);
        frame->CallAfter([frame, text] {
            wxStatusBar* bar = frame->GetStatusBar();
            if (bar && bar->GetFieldsCount() >= 2) bar->SetStatusText(text, 1);
        });
    }

private:
    wxWindow* parent_;
};

}  // namespace

std::unique_ptr<EditorUi> CreateDefaultEditorUi(wxWindow* parent) { return std::make_unique<DefaultEditorUi>(parent); }

}  // namespace workbench

/*
 * Answers the project service's requests with windows of the main frame. AsUi bundles the prompts,
 * the file dialogs, the frame's documents and the FrameUi object itself, which serves as both the
 * recent-project list and the bars' notifications. The constructor uses the prompts and dialogs it
 * is given and builds modal ones in place of null. The bundle holds plain pointers, so the FrameUi
 * and the frame must outlive its use.
 */
#include "kovra/workbench/frame/frame_ui.h"

#include <wx/filedlg.h>

#include "kovra/project/profile.h"
#include "kovra/project/services/ide_notify.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/controls/message_box.h"
#include "kovra/workbench/frame/main_frame.h"

namespace workbench {
namespace {

constexpr const char* kCaption = "Kovra";

class MessageBoxes : public studio::Prompts {
public:
    explicit MessageBoxes(wxWindow* parent) : parent_(parent) {}
    void Show(const std::string& text, studio::MessageKind kind) override {
        // A kind that is neither Error nor Warning gets the information icon.
        const long icon = kind == studio::MessageKind::Error     ? wxICON_ERROR
                          : kind == studio::MessageKind::Warning ? wxICON_WARNING
                                                                 : wxICON_INFORMATION;
        controls::MessageBox(wxString::FromUTF8(text), kCaption, wxOK | icon, parent_);
    }
    int Ask(const std::string& text, studio::Buttons buttons) override {
        return controls::Ask(text, kCaption, buttons, parent_);
    }

private:
    wxWindow* parent_;
};

class FileDialogs : public studio::FileDialogs {
public:
    explicit FileDialogs(wxWindow* parent) : parent_(parent) {}
    std::optional<std::string> ChooseProjectToOpen(const std::string& startFolder) override {
        wxFileDialog dialog(parent_, "Open Project", wxString::FromUTF8(startFolder), wxEmptyString,
                            "Kovra Project (*.qen)|*.qen|All Files|*", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        // A cancelled dialog gives no value, so callers can tell it apart from a chosen path.
        if (dialog.ShowModal() != wxID_OK) return std::nullopt;
        return dialog.GetPath().utf8_string();
    }
    std::optional<std::string> ChooseProjectToSave(const std::string& defaultName,
                                                   const std::string& defaultExtension) override {
        // The extension is expected without its dot: "qen" makes the filter "Kovra Project
        // (*.qen)|*.qen".
        wxFileDialog dialog(parent_, "Save Project", wxEmptyString, wxString::FromUTF8(defaultName),
                            wxString::FromUTF8("Kovra Project (*." + defaultExtension + ")|*." + defaultExtension),
                            wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        if (dialog.ShowModal() != wxID_OK) return std::nullopt;
        return dialog.GetPath().utf8_string();
    }

private:
    wxWindow* parent_;
};

}  // namespace

std::unique_ptr<studio::Prompts> MakeMessageBoxes(wxWindow* parent) { return std::make_unique<MessageBoxes>(parent); }
std::unique_ptr<studio::FileDialogs> MakeFileDialogs(wxWindow* parent) { return std::make_unique<FileDialogs>(parent); }

FrameUi::FrameUi(CMainFrame& frame, studio::Prompts* prompts, studio::FileDialogs* dialogs) : frame_(frame) {
    if (!prompts) ownPrompts_ = MakeMessageBoxes(&frame);
    if (!dialogs) ownDialogs_ = MakeFileDialogs(&frame);
    // An object handed in stays the caller's and must live as long as this one; the own pointers
    // hold just the fallbacks.
    prompts_ = prompts ? prompts : ownPrompts_.get();
    dialogs_ = dialogs ? dialogs : ownDialogs_.get();
}

FrameUi::~FrameUi() = default;

studio::Ui FrameUi::AsUi() {
    studio::Ui ui;
    ui.prompts = prompts_;
    ui.dialogs = dialogs_;
    ui.editors = &frame_.Documents();
    ui.recent = this;
    ui.bars = this;
    return ui;
}

void FrameUi::Add(const std::string& projectPath) {
    // The list takes the path before it is saved, so the profile is up to date after each addition
    // and does not wait for the program to end.
    frame_.Recent().Add(projectPath);
    frame_.Recent().Save(GetProfile());
    frame_.RefreshRecentMenu();
}

// The ide:: qualifier matters here and in the two methods below: without it the name would find
// the member itself, which would call itself without end.
void FrameUi::ShowProjectTrees() { ide::ShowProjectTrees(); }

void FrameUi::ClearBars() { ide::ClearBars(); }

bool FrameUi::TakePendingEdits() { return ide::TakePendingEdits(); }

}  // namespace workbench

// The editors' questions go through the frame's prompts, like every other question of the
// program (tests script them there); their dialogs and status texts stay the editors' own.
#pragma once

#include <memory>

#include "kovra/workbench/editor/source_documents.h"

namespace workbench {

class FrameEditorUi : public EditorUi {
public:
    FrameEditorUi(studio::Prompts& prompts, std::unique_ptr<EditorUi> dialogs)
        : prompts_(prompts), dialogs_(std::move(dialogs)) {}

    void Show(const std::string& text, studio::MessageKind kind) override { prompts_.Show(text, kind); }
    int Ask(const std::string& text, studio::Buttons buttons) override { return prompts_.Ask(text, buttons); }
    std::optional<std::string> ChooseSavePath(const std::string& initial) override {
        return dialogs_->ChooseSavePath(initial);
    }
    std::optional<int> AskLine() override { return dialogs_->AskLine(); }
    void StatusText(const std::string& text) override { dialogs_->StatusText(text); }
    // The frame's own timer shows the active editor's caret in its status bar.
    void CaretPosition(int line, int column) override { (void)line, (void)column; }

private:
    studio::Prompts& prompts_;
    std::unique_ptr<EditorUi> dialogs_;
};

}  // namespace workbench

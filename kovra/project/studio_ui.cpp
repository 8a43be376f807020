#include "kovra/project/studio_ui.h"

#include "kovra/project/services/ide_notify.h"
#include "kovra/support/log_file.h"

namespace studio {
namespace {

// Used where nothing else is installed (command-line tools, benchmarks, and the bars, which
// register with the ide:: notifications): nothing is shown, every question takes its first
// answer, so a close saves and an open goes on.
class SilentUi final : public Prompts, public FileDialogs, public OpenEditors, public RecentProjects,
                       public BarNotifications {
public:
    void Show(const std::string& text, MessageKind) override { GetLog().Write("Message: %s", text.c_str()); }
    int Ask(const std::string& text, Buttons) override {
        GetLog().Write("Question: %s", text.c_str());
        return kAnswerYes;
    }
    std::optional<std::string> ChooseProjectToOpen(const std::string&) override { return std::nullopt; }
    std::optional<std::string> ChooseProjectToSave(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    bool SaveModified() override { return true; }
    void CloseAll() override {}
    std::vector<std::string> OpenFiles() const override { return {}; }
    bool Activate(const std::string&) override { return false; }
    bool Open(const std::string&) override { return false; }
    void Add(const std::string&) override {}
    void ShowProjectTrees() override { ide::ShowProjectTrees(); }
    void ClearBars() override { ide::ClearBars(); }
    bool TakePendingEdits() override { return ide::TakePendingEdits(); }
};

SilentUi& Silent() {
    static SilentUi silent;
    return silent;
}

}  // namespace

Ui Complete(Ui ui) {
    if (!ui.prompts) ui.prompts = &Silent();
    if (!ui.dialogs) ui.dialogs = &Silent();
    if (!ui.editors) ui.editors = &Silent();
    if (!ui.recent) ui.recent = &Silent();
    if (!ui.bars) ui.bars = &Silent();
    return ui;
}

}  // namespace studio

// Saving and closing the project, and the test whether it has unsaved changes.
#include "kovra/model/core/id_pool.h"
#include "kovra/model/project_root/project.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/project_record_equal.h"
#include "kovra/res/string_table.h"
#include "kovra/support/log_file.h"

namespace {

constexpr int kTextDefaultProjectFile = 12002;
constexpr int kTextSaveQuestion = 12003;
constexpr int kTextProjectExtension = 12004;
constexpr int kTextSaveFailedContinue = 12214;
constexpr int kTextChangedOutside = 12241;

}  // namespace

bool CDevStudio::ProjectSave() {
    bool declined = false;
    return ProjectSave(declined);
}

bool CDevStudio::ProjectSave(bool& declined) {
    const SaveOutcome outcome = SaveProject(true);
    declined = outcome == SaveOutcome::Declined;
    return outcome == SaveOutcome::Written;
}

bool CDevStudio::TakePendingEdits() { return ui_.bars->TakePendingEdits(); }

CDevStudio::SaveOutcome CDevStudio::SaveProject(bool askEditors, RefusedEdit refused) {
    GetLog().Write("ProjectSave");
    // A closed project stays referenced until the next one replaces it; it is not saved.
    const CountedPointer<project> current = GetCurrentProject();
    if (!current || !IsProjectOpen()) return SaveOutcome::Failed;
    // What is typed in the inspector is saved with the rest, or refused and nothing is saved. A
    // close that goes on past a refused value took what it could before its question; the
    // refused row is not asked again, as the question may have taken its editor away.
    if (refused == RefusedEdit::Stops && !TakePendingEdits()) return SaveOutcome::Failed;
    if (!IsProjectFileOnDisk()) {
        const auto chosen =
            ui_.dialogs->ChooseProjectToSave(res::LoadString(kTextDefaultProjectFile), res::LoadString(kTextProjectExtension));
        if (!chosen) return SaveOutcome::Failed;
        projectPath_ = *chosen;
        projectName_ = std::filesystem::path(projectPath_).filename().string();
    } else if (fileStamp_.ChangedOutside(projectPath_) &&
               ui_.prompts->Ask(res::FormatString(kTextChangedOutside, projectPath_), studio::Buttons::YesNoDefaultNo) !=
                   studio::kAnswerYes) {
        // Another program (another Kovra with this project, say) saved work there: nothing of
        // this save is written, the editors' files included.
        GetLog().Write("save project %s declined: changed outside", projectPath_.c_str());
        return SaveOutcome::Declined;
    }
    PalmProject record;
    current->ToPalmProject(record);
    if (askEditors) ui_.editors->SaveModified();  // the answer does not stop the save
    const bool written = compiler_.WriteProject(projectPath_.c_str(), record);
    GetLog().Write("save project %s result %d", projectPath_.c_str(), written ? 1 : 0);
    if (written) fileStamp_.Take(projectPath_);
    WriteUserSettings();
    return written ? SaveOutcome::Written : SaveOutcome::Failed;
}

bool CDevStudio::IsProjectModified() {
    const CountedPointer<project> current = GetCurrentProject();
    if (!IsProjectOpen() || !current) return false;
    // A project whose file is gone or unreadable would lose its work at a close without a
    // question: it counts as modified.
    const PalmProject* disk = projectPath_.empty() ? nullptr : fileRecord_.Read(compiler_, projectPath_);
    if (!disk) return true;
    PalmProject model;
    current->ToPalmProject(model);
    return !IsProjectRecordEqual(*disk, model);
}

int CDevStudio::ProjectClose(bool autoSave, RefusedEdit refused) {
    if (!IsProjectOpen()) return kCloseNothingOpen;
    // A value typed and not taken yet counts as an edit of the project, asked about and saved
    // as any other; refused, it keeps the project open for the developer to mend it, unless
    // the close cannot wait for that.
    if (!TakePendingEdits() && refused == RefusedEdit::Stops) return kCloseCancelled;

    // Saves, or asks whether to go on without the save; false when the developer says no there
    // or declines to save over a project file changed outside. The modified editors are asked
    // about once, below, not by this save as well.
    auto saveOrContinue = [this, refused] {
        switch (SaveProject(false, refused)) {
        case SaveOutcome::Written:
            return true;
        case SaveOutcome::Declined:
            return false;
        case SaveOutcome::Failed:
            break;
        }
        // Yes closes without the project's changes: Return, as Escape, keeps the project open.
        return ui_.prompts->Ask(res::LoadString(kTextSaveFailedContinue), studio::Buttons::YesNoDefaultNo) ==
               studio::kAnswerYes;
    };

    int answer = kCloseSaved;
    if (autoSave) {
        if (!saveOrContinue()) return kCloseCancelled;
    } else {
        answer = kCloseDiscarded;
        if (IsProjectModified()) {
            answer = ui_.prompts->Ask(res::LoadString(kTextSaveQuestion), studio::Buttons::YesNoCancel);
            if (answer == studio::kAnswerCancel) return kCloseCancelled;
            if (answer == studio::kAnswerYes && !saveOrContinue()) return kCloseCancelled;
            if (answer != studio::kAnswerYes) answer = kCloseDiscarded;
        }
    }
    if (!ui_.editors->SaveModified()) return kCloseCancelled;

    WriteUserSettings();
    ui_.bars->ClearBars();
    projectName_.clear();
    projectPath_.clear();
    fileRecord_.Clear();
    fileStamp_.Clear();
    ui_.editors->CloseAll();
    state_ = 0;
    QenSymParser symbols(false);
    symbols.Clear();
    symbols.AddFile(sysDataPath_, false);
    Reset();
    ui::ResetIds();
    return answer;
}

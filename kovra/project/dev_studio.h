// The project service: holds the one open project of the IDE and carries out its lifecycle
// (open, save, close, new from a wizard), the modified test, the build and the symbol
// database refresh. It runs on the user-interface thread and reaches windows only through the
// narrow interfaces of studio_ui.h, so it works, and is tested, without a display.
//
// Further services of the project (undo, clipboard, the ide:: functions, the action
// dispatcher, project files and handler stubs) extend this class in their own files.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "kovra/model/core/counted_pointer.h"
#include "kovra/model/core/model_host.h"
#include "kovra/project/ide_options.h"
#include "kovra/project/project_file_record.h"
#include "kovra/project/project_file_stamp.h"
#include "kovra/project/project_undo.h"
#include "kovra/project/project_wizard.h"
#include "kovra/project/studio_ui.h"
#include "qencompiler/compiler.h"

class project;

namespace ui {
class Defined;
class Symbol;
}

// The results of ProjectClose: nothing was open, cancelled, closed after a save or a Yes,
// closed without saving.
enum CloseResult : int {
    kCloseNothingOpen = 0,
    kCloseCancelled = studio::kAnswerCancel,
    kCloseSaved = studio::kAnswerYes,
    kCloseDiscarded = studio::kAnswerNo,
};

// What a value typed into a bar and refused does to a close of the project: the developer's own
// close stops there, for the text to be mended; one the system asks for (a signal: a session
// ending, a terminal closing) goes on to its questions and saves the rest of the work, the
// refused text, which the project cannot hold, staying behind in its row.
enum class RefusedEdit { Stops, StaysBehind };

// The default project name the new-project wizard starts from.
extern const char* const kDefaultProjectName;

class CDevStudio : public CProjectUndo, public ui::ModelHost {
public:
    // baseFolder is the program's folder (the wizards, "qenc.sys"); empty takes the folder of
    // the running program. The service becomes the model's host.
    explicit CDevStudio(std::filesystem::path baseFolder = {});
    ~CDevStudio() override;

    // Installs the windows' side; members left null fall back to silent stand-ins.
    void SetUi(const studio::Ui& ui);
    const studio::Ui& GetUi() const { return ui_; }

    // Lifecycle.
    bool ProjectOpen(const std::string& path, bool& cancelled);
    bool OpenProject(const std::string& path);
    bool OpenProjectDialog();
    bool ProjectSave();
    // declined: the project file was changed outside Kovra since this instance read or wrote
    // it, and the developer chose not to save over it; nothing was written, the project stays
    // modified, and the command that asked stops as a Cancel would.
    bool ProjectSave(bool& declined);
    int ProjectClose(bool autoSave, RefusedEdit refused = RefusedEdit::Stops);
    void ProjectNew(const std::string& name, const std::string& folder);
    // cancelled: the open project's close was cancelled, so nothing was made.
    void ProjectNew(const std::string& name, const std::string& folder, bool& cancelled);
    bool ReadUserSettings();
    bool WriteUserSettings();
    void CreateOptions();

    // Whether the project on disk differs from the model in memory.
    bool IsProjectModified();

    // A value typed into a bar and not taken yet goes into the project as one undo step before
    // anything saves, builds, closes the project, undoes or redoes; false when it is refused, and
    // then that stops (the bar says why and keeps the text). Every such operation of the service
    // asks this itself; a command asks first to stop quietly instead of reporting a failure.
    bool TakePendingEdits() override;

    // Build and symbols.
    bool Build(bool& success, ErrorInfo& error);
    double GetBuildMilliseconds() const { return buildMilliseconds_; }
    void RefreshSymbols();
    void AddResourceSymbols();

    // Queries.
    int GetProjectState() const { return state_; }
    bool IsProjectOpen() const { return state_ == 1; }
    // A counted copy of the current project; safe from any thread.
    CountedPointer<project> GetCurrentProject() const;
    // The object of that id: resource tree first, then file tree; null when none.
    ui::Defined* GetPtr(int id) override;
    std::string GetProjectPath() const { return projectPath_; }
    // The folder of the project file, ending in "/"; empty when there is no path.
    std::string GetProjectFolder() const;
    std::string GetBaseFolder() const { return baseFolder_.string(); }
    // The project file's name with its extension; empty when no project is open.
    std::string GetProjectFileName() const { return projectName_; }
    // The application's Name.
    std::string GetProjectName() const;
    // The project folder and the application's File property: the built application.
    std::string GetOutputPath() const;
    std::string GetSysDataPath() const { return sysDataPath_; }
    bool IsProjectFileOnDisk() const;
    bool IsSysDataFilePresent() const;
    // A path without a folder of its own is looked up in the project by the compiler
    // library; an absolute path, and any path while no project has a file, stays.
    void ResolveSourcePath(std::string& path) override;
    bool FindResourceIdByName(const std::string& name, int& id) const;
    static bool HasObjectId(const ui::Defined* object);

    // Opening the project's files in editors.
    bool OpenSourceFile(const std::string& path);
    bool OpenFileObject(ui::Defined* object);

    // Selects the resource of that name in every bar and shows the form designer.
    void ShowFormByName(const std::string& name);
    // The id of the first form whose Source is the file's name (letter case ignored); 0 for
    // none. The frame announces it with its "ACTIVEFORM" message when an editor of the file
    // becomes active.
    int FindFormOfSourceFile(const std::string& path) const;

    CountedPointer<CIDEOptions> GetOptions() const { return options_; }
    CProjectWizard& GetWizard() { return wizard_; }
    QenCompiler& GetCompiler() { return compiler_; }

    // ui::ModelHost.
    void Log(const std::string& line) override;
    ui::Defined* ProjectStrings() override;
    ui::Defined* ProjectBitmaps() override;
    ui::Defined* ProjectGadgetFiles() override;
    ui::Defined* ProjectLanguageFiles() override;
    void PostTagFile(int fileId) override;
    void RefreshResourceSymbols() override { AddResourceSymbols(); }

    // Project files, forms and event-handler stubs (services/project_files.cpp,
    // services/project_forms.cpp, services/event_handlers.cpp).
    bool AddProjectFile(const std::string& path, bool isGadget);
    bool AddSourceFiles();
    bool AddGadgetFiles();
    bool AddLanguageFile(const std::string& path);
    bool AddLanguageFiles();
    void AddForm();
    void RemoveFormSourceFile(int id);
    void AddEventHandler(const ui::Symbol& symbol);
    // Takes its own copy of the symbol: the sender's may be gone before the stub is written.
    void GenerateEventHandler(ui::Symbol symbol);

protected:
    // Undo snapshots (studio_undo_state.cpp).
    bool RestoreState(const UndoState& state, const UndoState& from) override;
    bool SaveState(UndoState& state, const UndoState* current) override;

    void SetCurrentProject(CountedPointer<project> current);
    // The value of the AutoSave option; off when the options were never made.
    bool AutoSaveOption() const;

    studio::Ui ui_;
    QenCompiler compiler_;
    CProjectWizard wizard_;
    CountedPointer<CIDEOptions> options_;
    std::filesystem::path baseFolder_;
    std::string sysDataPath_;
    std::string projectName_;
    std::string projectPath_;
    ProjectFileRecord fileRecord_;  // the modified test's parse of the project file
    ProjectFileStamp fileStamp_;    // the project file as this instance last read or wrote it
    int state_ = 0;
    double buildMilliseconds_ = 0.0;

private:
    enum class SaveOutcome { Written, Failed, Declined };
    // The save of Save Project; a close asks about the editors once itself and saves without asking.
    SaveOutcome SaveProject(bool askEditors, RefusedEdit refused = RefusedEdit::Stops);

    mutable std::mutex currentLock_;  // guards the holder of the current project
    CountedPointer<project> current_;
};

// What the project service needs from the windows: a few narrow interfaces that the workbench
// and the bars implement and that tests replace with recording fakes. The service itself never
// touches a window.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace studio {

// The answers of a question, numbered as the platform's message boxes number them, because the
// close result reuses them (6 closed after Yes or a save, 7 closed without saving, 2 cancelled).
enum Answer : int {
    kAnswerCancel = 2,
    kAnswerYes = 6,
    kAnswerNo = 7,
};

// A question's buttons. Return takes Yes, but in YesNoDefaultNo, for a question whose Yes throws
// work away (the typing, another program's file); Escape and the window's close box take
// Cancel where there is one, else No.
enum class Buttons { YesNo, YesNoCancel, YesNoDefaultNo };

enum class MessageKind { Information, Warning, Error };

// Message boxes and questions.
class Prompts {
public:
    virtual ~Prompts() = default;
    virtual void Show(const std::string& text, MessageKind kind) = 0;
    // One of kAnswerYes, kAnswerNo and (with YesNoCancel) kAnswerCancel.
    virtual int Ask(const std::string& text, Buttons buttons) = 0;
};

// The project's file dialogs; an empty result means the developer cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // "Open Project": an existing ".qen" file, starting in startFolder.
    virtual std::optional<std::string> ChooseProjectToOpen(const std::string& startFolder) = 0;
    // Save dialog for a project that has no file yet; asks before overwriting.
    virtual std::optional<std::string> ChooseProjectToSave(const std::string& defaultName,
                                                           const std::string& defaultExtension) = 0;
};

// The editors of the application (documents in MDI children).
class OpenEditors {
public:
    virtual ~OpenEditors() = default;
    // Asks to save each modified document; false when the developer cancelled.
    virtual bool SaveModified() = 0;
    // Closes every document without asking.
    virtual void CloseAll() = 0;
    // Paths of the documents shown in editors, from the active one through those behind it.
    virtual std::vector<std::string> OpenFiles() const = 0;
    // Brings forward the editor of path; false when no editor shows it.
    virtual bool Activate(const std::string& path) = 0;
    // Opens path as a document of the application.
    virtual bool Open(const std::string& path) = 0;
};

// The application's recent-project list.
class RecentProjects {
public:
    virtual ~RecentProjects() = default;
    virtual void Add(const std::string& projectPath) = 0;
};

// The bars' side of the project lifecycle.
class BarNotifications {
public:
    virtual ~BarNotifications() = default;
    // Fills both project trees from the current project.
    virtual void ShowProjectTrees() = 0;
    // Empties every bar.
    virtual void ClearBars() = 0;
    // Takes into the project, as one undo step, a value typed into a bar and not taken yet (an
    // inspector row's open editor), as Return would. False when the value is refused: the bar
    // says why and keeps the text for the developer to mend, and whatever was about to save,
    // build, close or undo stops.
    virtual bool TakePendingEdits() = 0;
};

// The set the project service is given; a null member falls back to a stand-in that logs,
// answers every question with its first button and opens nothing, and whose bar
// notifications go to the bars registered with the ide:: notifications.
struct Ui {
    Prompts* prompts = nullptr;
    FileDialogs* dialogs = nullptr;
    OpenEditors* editors = nullptr;
    RecentProjects* recent = nullptr;
    BarNotifications* bars = nullptr;
};

// Ui with every null member replaced by the silent stand-in.
Ui Complete(Ui ui);

}  // namespace studio

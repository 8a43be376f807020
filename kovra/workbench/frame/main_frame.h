// The main window: the menus, the Standard toolbar, the status bar, the seven docking bars in
// their tab groups around the central notebook of source documents, the emulator upload
// thread, and the handlers of the program's commands and window messages. The frame is a hub:
// each group of commands lives in a file of its own and adds itself with AddCommand.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <wx/accel.h>
#include <wx/aui/aui.h>
#include <wx/frame.h>

#include "kovra/project/studio_ui.h"
#include "kovra/project/upload/emulator_calls.h"
#include "kovra/workbench/controls/class_look.h"
#include "kovra/workbench/frame/bar_host.h"
#include "kovra/workbench/frame/captured_pointer.h"
#include "kovra/workbench/frame/command_rules.h"
#include "kovra/workbench/frame/frame_aui_manager.h"
#include "kovra/workbench/frame/key_bindings.h"
#include "kovra/workbench/frame/main_loop_gate.h"
#include "kovra/workbench/frame/main_menus.h"
#include "kovra/workbench/frame/page_order.h"
#include "kovra/workbench/frame/recent_projects.h"
#include "kovra/workbench/frame/size_freeze.h"

class CDevStudio;
class wxAuiNotebook;
class wxEventFilter;
class wxMenu;
class wxTimer;

namespace upload {
class CEmulatorThread;
}  // namespace upload

namespace workbench {

class COutputBar;
class EditorBook;
class FindInFilesWorker;
class FrameLinkImpl;
class FrameUi;
class EditorUi;
class SourceDocuments;
class UserToolbarHost;

// What the frame is made with. Tests pass scripted prompts and dialogs and an emulator on
// ports of their own; the program passes only the studio.
struct FrameSetup {
    CDevStudio* studio = nullptr;                     // required; outlives the frame
    studio::Prompts* prompts = nullptr;               // null: message boxes
    studio::FileDialogs* dialogs = nullptr;           // null: the system's file dialogs
    std::unique_ptr<upload::EmulatorCalls> emulator;  // null: libsimgate's exported functions
    bool showSplash = false;
};

class CMainFrame : public controls::ClassLook<PaintsAfterThaw<wxFrame>> {
public:
    explicit CMainFrame(FrameSetup setup);
    ~CMainFrame() override;

    CDevStudio& Studio() { return studio_; }
    BarHost& Bars() { return *bars_; }
    COutputBar* Output() const;
    SourceDocuments& Documents() { return *documents_; }
    wxAuiNotebook* DocumentBook() const;
    // The editor area with its tab groups.
    EditorBook& EditorArea() { return *book_; }
    upload::CEmulatorThread& Emulator() { return *emulator_; }
    RecentProjectList& Recent() { return recent_; }
    studio::Prompts& Prompts();
    PageOrder& Pages() { return pages_; }
    FindInFilesWorker& FindWorker() { return *findWorker_; }

    // Opens a file from outside the program (a drop, a hand-off, the command line): a ".qen" as
    // the project, anything else as a document. Only regular files: a FIFO would hang the read.
    // A document that cannot be read is reported.
    bool OpenOutsideFile(const std::string& path);

    // The idle work's symbol refresh: the database rebuilt from the project's files, then the
    // unsaved texts of the open editors added, so that what exists only in an editor stays known.
    void RefreshSymbols();

    // Where work waits that must not run inside a dialog or a command under way.
    MainLoopGate& Gate() { return *gate_; }

    // A step of the shutdown path, run with the workers before any window goes (the
    // single-instance service stops there).
    void AddShutdownStep(std::function<void()> step) { shutdownSteps_.push_back(std::move(step)); }

    // The state the enabling rules read. Whether the clipboard holds text is asked only with
    // withClipboard (only Paste needs it, and asking is a round trip to the X server).
    CommandState CurrentState(bool withClipboard = true) const;

    // Adds a command: the handler runs for the menu item, toolbar button or key of that id, and
    // for RunCommand. update, when given, sets the check mark or text after the enabling rules.
    void AddCommand(int id, std::function<void()> handler,
                    std::function<void(wxUpdateUIEvent&)> update = nullptr);
    bool HasCommand(int id) const { return commands_.count(id) > 0; }
    // Runs the command as if chosen, when it is enabled; false when it is not.
    bool RunCommand(int id);
    // The window id that stands for the command in menus, toolbar and keys: the command's own
    // number where the toolkit allows it (below 32767), else one reserved for it.
    int WxIdOf(int command);
    // The command of a window id; the id itself when it stands for none.
    int CommandOf(int wxId) const;

    // Forgets, for Ctrl+Tab, the pages that are no longer in the central notebook.
    void ForgetClosedPages();
    // The caption: the open project, and the active editor's name with its modified mark.
    void UpdateTitle();

    // Makes the entries of the menu bar's menus now, when they are not made yet. The frame makes
    // them once its window is drawn and idle, or earlier when a key or a press on the bar may
    // open a menu; whatever reads or changes the entries asks for them here first.
    void MakeMenuItems();
    bool MenuItemsMade() const { return menuItemsMade_; }
    // The entries a list of the menus has now, whether the menus' entries are made or not.
    std::vector<ListedEntry> EntriesOf(MenuList list);
    // Rebuilds the recent-project entries of the Project menu.
    void RefreshRecentMenu();
    // Puts the open editors at the top of the Window menu when they changed.
    void RefreshWindowMenu();
    // Fills the Standard toolbar again with the buttons of the profile's layout.
    void FillToolbar();
    // The Standard toolbar: a pane of the frame's layout, docked at the top above the editor
    // toolbar until the developer drags it elsewhere.
    wxAuiToolBar* StandardToolbar() const { return standard_; }
    bool IsStandardToolbarShown() const;
    void ShowStandardToolbar(bool show);
    // Shown and docked at its place of the default layout.
    void DockStandardToolbar();
    // Shown and docked at its place of the default layout, below the Standard toolbar.
    void DockEditorToolbar();
    // Rebuilds the user-defined tools' entries of the Tools menu from the profile.
    void RefreshToolsMenu();
    // The toolbars' menu: the Standard toolbar, the bars, the developer's toolbars, Customize.
    void AppendToolbarEntries(wxMenu* menu);
    // Makes the developer's toolbars and the toolbars' menus follow the profile.
    void ApplyUserToolbars();
    UserToolbarHost& UserToolbars() { return *userToolbars_; }
    // The keys of the commands: the menus' and the program's own, and the developer's from the
    // profile, which go into the accelerator table.
    KeyBindings& Keys() { return keys_; }
    // Also shows beside each menu entry its own key or, without one, the first the developer
    // gave its command.
    void ApplyKeys();
    // The key a menu entry of the command has from the program; empty when it has none.
    std::string OwnKeyOf(int command) const;

    // The one way the program ends, whatever ends it: closes the project, or without one asks
    // about the modified editors (no questions when force), then stops and joins the workers,
    // saves the layout and the recent projects, takes the bars out of the registry and destroys
    // the window. False when the developer cancelled.
    bool CloseFrame(bool force);

    // SIGINT, SIGTERM or SIGHUP reached the program: once the UI thread is back in its main loop, the
    // frame closes as Exit closes it. A second signal while that close asks its question ends
    // the program at once, without saving, and says so on standard error.
    void EndBySignal(int signal);

    // Fly-by help: while a menu item or a toolbar button is highlighted (show), the status bar's
    // message pane says what its command does; afterwards it goes back to the idle text.
    void DoGiveHelp(const wxString& help, bool show) override;
    // A popup menu shown by a window outside the frame (a dialog, a floating bar group) says what
    // its highlighted entry does in this status bar too, as the frame's own menus do.
    void GiveHelpOfMenu(wxMenu& menu);

protected:
    // The status bar keeps its class's look once looked up, as the frame's other windows do.
    wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name) override;

private:
    wxRect normalRect_;  // the window when not maximised, for the profile
    std::optional<wxRect> startPlace_;  // the saved place, until the window manager has shown the window
    bool placed_ = false;               // the window manager has shown the window
    bool maximized_ = false;            // as last seen while shown
    std::chrono::steady_clock::time_point restoringUntil_;  // back from maximised, settling
    friend class FrameLinkImpl;

    void CreateMenus();
    // The window's first paint: the menus' entries are made once it is drawn and idle.
    void MakeMenuItemsWhenDrawn(wxPaintEvent& event);
    // Sets the keys named beside the menu's entries (see ApplyKeys).
    void ShowKeys(wxMenu& menu);
    void RefreshToolbarMenus();
    void CreateToolbar();
    void CreateStatusPanes();
    void InstallCommands();
    void InstallMessages();
    void ApplyStartLayout();
    void StopWorkers();

    void OnMenu(wxCommandEvent& event);
    void OnUpdateUi(wxUpdateUIEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnDropFiles(wxDropFilesEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnPageChanged(wxAuiNotebookEvent& event);
    void OnPageClosed(wxAuiNotebookEvent& event);
    void UpdateCaretPane();
    void ShowHighlightedHelp(wxMenuEvent& event);
    void InstallFlyByHelp();
    // The Ctrl key went up: the page reached by Ctrl+Tab becomes the most recent.
    void CtrlReleased();
    // Appends a menu entry of one of our commands.
    wxMenuItem* Append(wxMenu* menu, int id, const char* text, wxItemKind kind = wxITEM_NORMAL);
    // Appends the described entries, submenus with theirs.
    void AppendEntries(wxMenu& menu, const std::vector<MenuEntry>& entries);
    void AppendListed(wxMenu& menu, const std::vector<ListedEntry>& entries);

    CDevStudio& studio_;
    wxString flyBy_;  // the help the message pane shows, until the menu closes or the pointer leaves
    FrameAuiManager manager_;
    std::unique_ptr<SizeFreeze> sizeFreeze_;  // on the frame's handlers while the manager is
    std::unique_ptr<CapturedPointer> capturedPointer_;  // likewise
    EditorBook* book_ = nullptr;
    std::unique_ptr<MainLoopGate> gate_;
    std::unique_ptr<BarHost> bars_;
    std::unique_ptr<EditorUi> editorUi_;  // outlives the documents that use it
    std::unique_ptr<SourceDocuments> documents_;
    std::unique_ptr<FrameUi> ui_;
    std::unique_ptr<FrameLinkImpl> link_;
    std::unique_ptr<upload::CEmulatorThread> emulator_;
    std::unique_ptr<FindInFilesWorker> findWorker_;
    std::vector<std::function<void()>> shutdownSteps_;
    RecentProjectList recent_;
    PageOrder pages_;
    wxMenu* projectMenu_ = nullptr;
    wxMenu* toolsMenu_ = nullptr;
    wxMenu* toolbarsMenu_ = nullptr;
    wxAuiToolBar* standard_ = nullptr;  // owned by the frame as a child window
    wxMenu* windowMenu_ = nullptr;
    std::vector<ListedEntry> windowEntries_;  // the editors' entries the Window menu shows
    bool menuItemsMade_ = false;
    std::unique_ptr<UserToolbarHost> userToolbars_;
    KeyBindings keys_;
    struct Command {
        std::function<void()> handler;
        std::function<void(wxUpdateUIEvent&)> update;
    };
    std::map<int, Command> commands_;
    std::set<int> ownCommandIds_;
    std::map<int, int> wxIds_;       // command -> window id, for the commands above the limit
    std::map<int, int> commandIds_;  // window id -> command
    std::unique_ptr<wxEventFilter> keyFilter_;
    std::unique_ptr<wxEventFilter> pressFilter_;  // a press takes the inspector's pending value first
    std::unique_ptr<wxTimer> statusTimer_;
    bool switchingPages_ = false;
    bool closed_ = false;
    bool askingToClose_ = false;    // the close asks its questions
    bool endRequested_ = false;     // a signal's close waits for the main loop
    bool closingBySignal_ = false;  // a signal's close is under way
};

// The program's main frame; null when there is none.
CMainFrame* GetMainFrame();

}  // namespace workbench

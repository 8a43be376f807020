#include "kovra/workbench/frame/main_frame.h"

#include "kovra/workbench/editor/source_documents_impl.h"
#include "kovra/workbench/frame/frame_editor_ui.h"


#include <wx/display.h>
#include <wx/menu.h>
#include <wx/scopeguard.h>
#include <wx/statusbr.h>
#include <wx/stc/stc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "kovra/project/dev_studio.h"
#include "kovra/project/gui/object_clipboard.h"
#include "kovra/project/profile.h"
#include "kovra/project/services/bar_registry.h"
#include "kovra/project/upload/emulator_calls.h"
#include "kovra/project/upload/emulator_thread.h"
#include "kovra/support/log_file.h"
#include "kovra/workbench/controls/digit_key.h"
#include "kovra/workbench/controls/kovra_art.h"
#include "kovra/workbench/controls/kovra_renderer.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/find/find_in_files_worker.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/command_rules.h"
#include "kovra/workbench/frame/bar_pane.h"
#include "kovra/workbench/frame/editor_book.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/frame_link_impl.h"
#include "kovra/workbench/frame/frame_placement.h"
#include "kovra/workbench/frame/frame_ui.h"
#include "kovra/workbench/frame/message_pane.h"
#include "kovra/workbench/frame/user_toolbar_host.h"
#include "kovra/workbench/frame/escape_event.h"
#include "kovra/workbench/frame/window_messages.h"
#include "kovra/workbench/output/output_bar.h"
#include "kovra/workbench/output/output_pane.h"

namespace workbench {
namespace {

// The Standard toolbar's and the status bar's shown flags are kept with the bars' layout.
constexpr const char* kWorkspaceSection = "Workspace";
constexpr const char* kToolbarShownEntry = "StandardToolbarShown";
constexpr const char* kStatusBarShownEntry = "StatusBarShown";

// The Form and FunctionList drop-downs have no entry in the View menu that would bring them back:
// their toolbar is always shown and has no close box, floating or docked.
constexpr const char* kEditorToolbarPane = "editortoolbar";
wxAuiPaneInfo& EditorToolbarPane(wxAuiPaneInfo& pane) { return pane.CloseButton(false).Show(); }
// Its place in the default layout: the second row at the top, below the Standard toolbar.
wxAuiPaneInfo& AtEditorToolbarPlace(wxAuiPaneInfo& pane) { return pane.Dock().Top().Layer(10).Row(1).Position(0); }

CMainFrame* theMainFrame = nullptr;
}

CMainFrame* GetMainFrame() { return theMainFrame; }

CMainFrame::CMainFrame(FrameSetup setup)
    : ClassLook(nullptr, wxID_ANY, "Kovra", wxDefaultPosition, wxSize(1200, 800)),
      studio_(*setup.studio),
      gate_(std::make_unique<MainLoopGate>()) {
    theMainFrame = this;
    SetMessageTarget(this);
    // The bars keep their answer to 'can I paste?' only while the clipboard's owner is watched;
    // unwatched, every idle pass would read the clipboard again.
    CObjectClipboard::Init(this);
    controls::InstallKovraArt();
    controls::UseKovraRenderer();
    SetIcon(wxArtProvider::GetIcon(controls::kArtKovraApp, wxART_FRAME_ICON, wxSize(48, 48)));
    // One layout and paint at the end instead of one per bar and group.
    Freeze();
    manager_.SetManagedWindow(this);
    sizeFreeze_ = std::make_unique<SizeFreeze>(this);
    PushEventHandler(sizeFreeze_.get());
    capturedPointer_ = std::make_unique<CapturedPointer>(*this);
    PushEventHandler(capturedPointer_.get());

    CreateMenus();
    CreateToolbar();
    CreateStatusPanes();

    // Tab groups are made and changed from the tab menu, so that they stay in one row or column.
    book_ = new EditorBook(this, (wxAUI_NB_DEFAULT_STYLE | wxAUI_NB_CLOSE_ON_ACTIVE_TAB) & ~wxAUI_NB_TAB_SPLIT);
    book_->SetName("documents");
    manager_.AddPane(book_, wxAuiPaneInfo().Name("documents").CenterPane().PaneBorder(false));
    documents_ = CreateSourceDocuments(book_);
    if (const EditorToolbarFactory& makeDropDowns = EditorToolbarFactoryOf()) {
        wxWindow* editorBar = makeDropDowns(this, *documents_);
        // A right click on it, as on every toolbar, shows the toolbars' menu.
        editorBar->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) { ShowToolbarMenu(*this); });
        wxAuiPaneInfo pane = wxAuiPaneInfo().Name(kEditorToolbarPane).Caption("Editor").ToolbarPane();
        manager_.AddPane(editorBar, EditorToolbarPane(AtEditorToolbarPlace(pane)));
    }

    // The Output bar is the workbench's own; the other bars' content comes from the designers.
    if (!BarContentFactoryOf(BarSlot::Output))
        SetBarContentFactory(BarSlot::Output, [](wxWindow* parent) { return new COutputBar(parent); });
    bars_ = std::make_unique<BarHost>(this, manager_);
    bars_->CreateBars();

    ui_ = std::make_unique<FrameUi>(*this, setup.prompts, setup.dialogs);
    editorUi_ = std::make_unique<FrameEditorUi>(Prompts(), CreateDefaultEditorUi(this));
    documents_->SetEditorUi(editorUi_.get());
    studio_.SetUi(ui_->AsUi());
    link_ = std::make_unique<FrameLinkImpl>(*this);
    ide::SetFrameLink(link_.get());

    recent_.Load(GetProfile());
    userToolbars_ = std::make_unique<UserToolbarHost>(*this, manager_);
    InstallCommands();
    InstallMessages();
    RefreshRecentMenu();
    ApplyKeys();
    ApplyStartLayout();

    emulator_ = std::make_unique<upload::CEmulatorThread>(std::move(setup.emulator));
    emulator_->Start();
    findWorker_ = std::make_unique<FindInFilesWorker>();

    // The rectangle to come back to from maximised, as the profile keeps it; without one, the
    // default size in the middle of the screen, no larger than the screen.
    if (!startPlace_) {
        normalRect_ = DefaultFramePlace(GetSize(), wxGetClientDisplayRect());
        if (normalRect_.GetSize() != GetSize()) SetSize(normalRect_.GetSize());
    }
    auto keepNormal = [this](wxEvent& event) {
        event.Skip();
        // Until the window is up, the places it passes through are the toolkit's and the window
        // manager's, not the developer's.
        if (!placed_ || !IsShown() || IsIconized()) return;
        if (IsMaximized()) {
            maximized_ = true;
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        if (maximized_) {
            // Back from maximised. The first place reported on the way is still the maximised
            // one; a window shown maximised from the start never had its normal size on the
            // screen, so the window manager gives back only the least room its menus need; and
            // the toolkit learns the frame drawn around a normal window only after the size was
            // asked for. So while the window settles, it is given the normal rectangle again.
            maximized_ = false;
            restoringUntil_ = now + std::chrono::seconds(1);
        }
        if (now < restoringUntil_) {
            if (GetRect() != normalRect_) SetSize(normalRect_);
            return;
        }
        normalRect_ = GetRect();
    };
    Bind(wxEVT_SIZE, keepNormal);
    Bind(wxEVT_MOVE, keepNormal);
    // The toolkit shows a new window only once the window manager has told it the size of the
    // frame it draws around it, and by then the window manager has chosen a place of its own:
    // the saved place is asked for again.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        if (!event.IsShown() || placed_) return;
        placed_ = true;
        // The keys start in the editor in front, where the developer left off, not in whatever
        // window comes first in the window's order (a button of the editor toolbar).
        if (wxStyledTextCtrl* editor = documents_->ActiveEditor()) editor->SetFocus();
        if (startPlace_ && !IsMaximized() && GetPosition() != startPlace_->GetPosition()) Move(startPlace_->GetPosition());
        startPlace_.reset();
    });

    DragAcceptFiles(true);
    Bind(wxEVT_DROP_FILES, &CMainFrame::OnDropFiles, this);

    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    // So does one on the frame's own background, the docking rows beside the toolbars, so that
    // hidden toolbars can be shown again with the mouse; one a child window left alone does not.
    Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& event) {
        if (event.GetEventObject() == this)
            ShowToolbarMenu(*this);
        else
            event.Skip();
    });
    Bind(wxEVT_CHAR_HOOK, &CMainFrame::OnCharHook, this);
    Bind(wxEVT_MENU, &CMainFrame::OnMenu, this);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateUi, this);
    InstallFlyByHelp();
    book_->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &CMainFrame::OnPageChanged, this);
    book_->Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSED, &CMainFrame::OnPageClosed, this);
    Thaw();
    GetLog().Write("Created MainFrame window");
}

CMainFrame::~CMainFrame() {
    if (!closed_) {
        // Destroyed without CloseFrame (a test, or a failed start): the same clean-up, no questions.
        StopWorkers();
        if (bars_) bars_->UnregisterBars();
        ide::SetFrameLink(nullptr);
        studio_.SetUi({});
    }
    SetMessageTarget(nullptr);
    documents_.reset();
    RemoveEventHandler(capturedPointer_.get());
    RemoveEventHandler(sizeFreeze_.get());
    manager_.UnInit();
    if (theMainFrame == this) theMainFrame = nullptr;
}

wxStatusBar* CMainFrame::OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name) {
    auto* status = new FrameStatusBar(this, id, style, name);
    status->SetFieldsCount(number);
    return status;
}

wxAuiNotebook* CMainFrame::DocumentBook() const { return book_; }

COutputBar* CMainFrame::Output() const { return dynamic_cast<COutputBar*>(bars_->Content(BarSlot::Output)); }

studio::Prompts& CMainFrame::Prompts() { return ui_->Prompts(); }

void CMainFrame::AddCommand(int id, std::function<void()> handler, std::function<void(wxUpdateUIEvent&)> update) {
    commands_[id] = Command{std::move(handler), std::move(update)};
}

bool CMainFrame::RunCommand(int id) {
    const auto found = commands_.find(id);
    if (found == commands_.end()) return false;
    const CommandState state = CurrentState(id == cmd::kEditPaste);
    if (CommandRules::IsFrameCommand(id) && !CommandRules::IsEnabled(id, state)) return false;
    const MainLoopGate::Busy running(*gate_);
    // Refused, the typed value stays in its editor with the balloon saying why; the command
    // does nothing, not even report a failure, whose message box would take the focus from it.
    if (CommandRules::TakesPendingEditFirst(id, state) && !studio_.TakePendingEdits()) return true;
    found->second.handler();
    return true;
}

int CMainFrame::WxIdOf(int command) {
    if (command > 0 && command < 0x7fff) return command;
    const auto found = wxIds_.find(command);
    if (found != wxIds_.end()) return found->second;
    const int id = wxWindow::NewControlId();
    wxIds_[command] = id;
    commandIds_[id] = command;
    return id;
}

int CMainFrame::CommandOf(int wxId) const {
    const auto found = commandIds_.find(wxId);
    return found == commandIds_.end() ? wxId : found->second;
}

void CMainFrame::InstallCommands() {
    AddProjectCommands(*this);
    AddBuildCommand(*this);
    AddViewCommands(*this);
    AddAppCommands(*this);
    AddEditCommands(*this);
    AddToolCommands(*this);
    AddHelpCommands(*this);
    AddFormsCommands(*this);
    AddToolbarCommands(*this);
    AddUserToolCommands(*this);
    AddPrintCommands(*this);
    AddFileCommands(*this);
    AddTabGroupCommands(*this);
    AddWindowCommands(*this);
}

void CMainFrame::OnMenu(wxCommandEvent& event) {
    if (!RunCommand(CommandOf(event.GetId()))) event.Skip();
}

void CMainFrame::OnUpdateUi(wxUpdateUIEvent& event) {
    const int id = CommandOf(event.GetId());
    if (id == cmd::kCaretPane) return;
    const auto found = commands_.find(id);
    if (found == commands_.end()) {
        // An entry of our menus whose command is not built yet stays disabled.
        if (ownCommandIds_.count(id)) event.Enable(false);
        event.Skip();
        return;
    }
    if (CommandRules::IsFrameCommand(id)) {
        const CommandAnswer answer = CommandRules::Query(id, CurrentState(id == cmd::kEditPaste));
        event.Enable(answer.enabled);
        if (event.IsCheckable()) event.Check(answer.checked);
    }
    if (found->second.update) found->second.update(event);
}

void CMainFrame::ApplyStartLayout() {
    Profile& profile = GetProfile();
    if (const auto placement = ReadFramePlacement(profile)) {
        // A saved rectangle too small to work in or on no display leaves the default one.
        std::vector<wxRect> displays;
        for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) displays.push_back(wxDisplay(i).GetClientArea());
        if (const auto place = FitOnDisplays(placement->normal, displays)) {
            normalRect_ = *place;
            SetSize(normalRect_);
            startPlace_ = normalRect_;
        }
        if (placement->maximized) Maximize(true);
    }
    if (profile.ReadInt("UserPreference", "firsttime", 0) == 0) {
        bars_->ApplyDefaultLayout();
        profile.WriteInt("UserPreference", "firsttime", 1);
    } else if (!bars_->RestoreLayout(profile)) {
        bars_->ApplyDefaultLayout();
    } else {
        // A layout saved by an older Kovra may have the editor toolbar hidden.
        if (wxAuiPaneInfo& editor = manager_.GetPane(kEditorToolbarPane); editor.IsOk()) {
            EditorToolbarPane(editor);
            manager_.Update();
        }
        // A layout saved before the Standard toolbar was one of its panes leaves it where it was
        // made, at the top.
        ShowStandardToolbar(profile.ReadInt(kWorkspaceSection, kToolbarShownEntry, 1) != 0);
        if (wxStatusBar* status = GetStatusBar()) status->Show(profile.ReadInt(kWorkspaceSection, kStatusBarShownEntry, 1) != 0);
    }
}

void CMainFrame::DockEditorToolbar() {
    wxAuiPaneInfo& editor = manager_.GetPane(kEditorToolbarPane);
    if (!editor.IsOk()) return;
    EditorToolbarPane(AtEditorToolbarPlace(editor));
    manager_.Update();
}

void CMainFrame::StopWorkers() {
    for (auto& step : shutdownSteps_) step();
    shutdownSteps_.clear();
    if (findWorker_) findWorker_->Shutdown();
    if (emulator_) emulator_->Stop();
    StopFileMonitor();
}

void CMainFrame::RefreshSymbols() {
    studio_.RefreshSymbols();
    if (documents_) documents_->FeedBuffersToSymbols();
}

bool CMainFrame::CloseFrame(bool force) {
    if (closed_) return true;
    if (!force) {
        const MainLoopGate::Busy asking(*gate_);
        askingToClose_ = true;
        wxON_BLOCK_EXIT_SET(askingToClose_, false);
        if (studio_.IsProjectOpen()) {
            // The project's close asks about the modified editors as well.
            const bool autoSave = studio_.GetOptions() && studio_.GetOptions()->GetFlag(kOptAutoSave);
            // A signal's close cannot wait for a refused inspector value to be mended: whoever sent
            // it ends the program for good next, so the rest of the work is asked about now.
            const RefusedEdit refused = closingBySignal_ ? RefusedEdit::StaysBehind : RefusedEdit::Stops;
            if (studio_.ProjectClose(autoSave, refused) == kCloseCancelled) return false;
        } else if (!documents_->SaveModified()) {
            return false;
        }
    }
    closed_ = true;
    // What still waits for the main loop (a hand-off) would reach a frame that is going.
    gate_->Drop();
    GetLog().Write("Closing the main frame");
    // Workers first: nothing may write to a window or hold a lock once the windows start to go.
    StopWorkers();
    if (COutputBar* output = Output()) output->RestoreStreams();
    Profile& profile = GetProfile();
    bars_->SaveLayout(profile);
    profile.WriteInt(kWorkspaceSection, kToolbarShownEntry, IsStandardToolbarShown() ? 1 : 0);
    profile.WriteInt(kWorkspaceSection, kStatusBarShownEntry, GetStatusBar() && GetStatusBar()->IsShown() ? 1 : 0);
    // While the window settles back from maximised, the place it passes through is the window
    // manager's, not the developer's: the normal rectangle is the one to keep.
    const bool settling = std::chrono::steady_clock::now() < restoringUntil_;
    WriteFramePlacement(profile, {IsMaximized() || settling || normalRect_.IsEmpty() ? normalRect_ : GetRect(), IsMaximized()});
    recent_.Save(profile);
    ide::SetFrameLink(nullptr);
    studio_.SetUi({});
    bars_->UnregisterBars();
    SetMessageTarget(nullptr);
    Destroy();
    return true;
}

void CMainFrame::EndBySignal(int signal) {
    // A second signal, while the close the first began asks its questions or waits for a dialog
    // to end, is the developer insisting: the program ends at once.
    if (closingBySignal_ || endRequested_) {
        std::fprintf(stderr, "kovra: a second signal (%s) ended the program without saving\n", ::strsignal(signal));
        std::fflush(stderr);
        std::_Exit(128 + signal);
    }
    if (endRequested_) return;
    endRequested_ = true;
    // Never inside a dialog's loop: the frame must not be destroyed under it.
    gate_->Later([this] {
        endRequested_ = false;
        closingBySignal_ = true;
        CloseFrame(false);
        closingBySignal_ = false;
    });
}

void CMainFrame::OnClose(wxCloseEvent& event) {
    if (!CloseFrame(!event.CanVeto())) event.Veto();
}

namespace {

// The Edit command among Undo and Redo whose key the event is; none for another key.
std::optional<int> UndoOrRedoKey(const KeyBindings& keys, const wxKeyEvent& event) {
    for (int command : {cmd::kEditUndo, cmd::kEditRedo})
        for (const std::string& key : keys.KeysOf(command)) {
            wxAcceleratorEntry entry;
            if (entry.FromString(wxString::FromUTF8("x\t" + key)) && entry.GetKeyCode() == event.GetKeyCode() &&
                entry.GetFlags() == event.GetModifiers())
                return command;
        }
    return std::nullopt;
}

// The command of a key with Shift on a digit that the toolkit names by another character of the
// layout (Alt+Shift+0 as Alt+Shift+')'), which the accelerators, matching that character, miss.
std::optional<int> ShiftedDigitKey(const KeyBindings& keys, const wxKeyEvent& event) {
    if (!event.ShiftDown() || (event.GetKeyCode() >= '0' && event.GetKeyCode() <= '9')) return std::nullopt;
    const std::optional<char> digit = controls::DigitKeyOf(event);
    if (!digit) return std::nullopt;
    const std::string key = std::string(event.ControlDown() ? "Ctrl+" : "") + (event.AltDown() ? "Alt+" : "") + "Shift+" + *digit;
    return keys.CommandOf(key);
}

}  // namespace

void CMainFrame::OnCharHook(wxKeyEvent& event) {
    // The key may be a menu's: the toolkit looks for accelerators and mnemonics among the menus'
    // entries only after this hook.
    MakeMenuItems();
    // While a menu of the bar is open, opened with the mouse or the keys, the toolkit gives the keys
    // to the bar itself: they are the menu's (Escape closes it, the arrows walk it), and none of
    // the uses below may take one. Escape over the search results would move the keys to the
    // editor and leave the menu open, and the next click, on a toolbar's button say, would only
    // close it.
    if (wxDynamicCast(event.GetEventObject(), wxMenuBar)) {
        event.Skip();
        return;
    }
    const bool ctrl = event.GetModifiers() & wxMOD_CONTROL;
    if (const std::optional<int> command = ShiftedDigitKey(keys_, event); command && *command) {
        RunCommand(*command);
        return;
    }
    // The toolkit gives Ctrl+M the character of Return, which a text field (an inspector row's
    // editor) would take as Return: there the key does what it does everywhere else, its command
    // (Magnify Mode) or nothing.
    if (event.GetKeyCode() == 'M' && ctrl && !event.AltDown() && CurrentState(false).focus == FocusKind::TextField) {
        const wxAcceleratorEntry entry(event.GetModifiers(), 'M');
        if (const std::optional<int> command = keys_.CommandOf(entry.ToString().utf8_string()); command && *command)
            RunCommand(*command);
        return;
    }
    // A read-only field of a bar (the Output pane, where a build leaves the keys) would take the
    // undo and redo keys for a typing history it does not have: the project's Undo and Redo act
    // there, as the Edit menu's do.
    if (const std::optional<int> command = UndoOrRedoKey(keys_, event)) {
        const CommandState state = CurrentState(false);
        if (state.focus == FocusKind::TextField && state.field.readOnly && state.bar &&
            CommandRules::RouteOf(*command, state) == EditTarget::Project) {
            RunCommand(*command);
            return;
        }
    }
    // Ctrl+Shift+Z, a text field's other Redo key, brings back the typing an inspector row's
    // editor gave up, as Redo does there.
    if (event.GetKeyCode() == 'Z' && event.GetModifiers() == (wxMOD_CONTROL | wxMOD_SHIFT)) {
        const CommandState state = CurrentState(false);
        if (state.focus == FocusKind::TextField && CommandRules::RouteOf(cmd::kEditRedo, state) == EditTarget::TypedValue) {
            RunCommand(cmd::kEditRedo);
            return;
        }
    }
    if (event.GetKeyCode() == WXK_TAB && ctrl && book_->GetPageCount() > 0) {
        // Another editor takes the keys: a value typed into the inspector is taken first, as
        // before the commands that bring a window forward; refused, it keeps the keys.
        if (!studio_.TakePendingEdits()) return;
        wxWindow* current = book_->GetCurrentPage();
        const void* next = event.ShiftDown() ? pages_.Preceding(current) : pages_.Following(current);
        if (next) {
            switchingPages_ = true;
            book_->SetSelection(book_->GetPageIndex(static_cast<wxWindow*>(const_cast<void*>(next))));
        }
        return;
    }
    if (event.GetKeyCode() == WXK_ESCAPE) {
        wxWindow* focus = wxWindow::FindFocus();
        BarPane* pane = BarPaneOf(focus);
        if (pane) PostNotifyEscape(this, EscapeReason::EscapeKey);
        // Escape in the Find In Files results goes back to the editor the search came from.
        auto* output = pane ? dynamic_cast<COutputBar*>(pane->Bar()) : nullptr;
        if (output && focus == output->FindPane()) {
            if (wxStyledTextCtrl* editor = documents_->ActiveEditor()) {
                editor->SetFocus();
                return;
            }
        }
    }
    event.Skip();
}

void CMainFrame::CtrlReleased() {
    if (!switchingPages_) return;
    switchingPages_ = false;
    if (wxWindow* current = book_->GetCurrentPage()) pages_.Activate(current);
}

void CMainFrame::OnPageChanged(wxAuiNotebookEvent& event) {
    event.Skip();
    wxWindow* page = event.GetSelection() >= 0 ? book_->GetPage(event.GetSelection()) : nullptr;
    if (page && !switchingPages_) pages_.Activate(page);
    // The caption and the caret's place name the editor now in front at once, Ctrl+Tab held or
    // not; the status timer only follows what changes inside an editor.
    UpdateTitle();
    UpdateCaretPane();
}

void CMainFrame::OnPageClosed(wxAuiNotebookEvent& event) {
    event.Skip();
    ForgetClosedPages();
}

void CMainFrame::ForgetClosedPages() {
    std::vector<PageOrder::Key> gone;
    for (PageOrder::Key key : pages_.Pages())
        if (book_->GetPageIndex(static_cast<wxWindow*>(const_cast<void*>(key))) == wxNOT_FOUND) gone.push_back(key);
    for (PageOrder::Key key : gone) pages_.Remove(key);
}

void CMainFrame::UpdateTitle() {
    const std::string project = studio_.GetProjectFileName();
    wxString title = project.empty() ? wxString("Kovra") : wxString::FromUTF8(project + " - Kovra");
    // The active editor's tab text: its file's name with the modified mark.
    const int page = book_->GetSelection();
    if (page != wxNOT_FOUND) title += " - [" + book_->GetPageText(static_cast<size_t>(page)) + "]";
    if (GetTitle() != title) SetTitle(title);
}

void CMainFrame::UpdateCaretPane() {
    wxString text;
    if (wxWindow* page = book_->GetCurrentPage()) {
        auto* editor = dynamic_cast<wxStyledTextCtrl*>(page);
        for (wxWindow* child : page->GetChildren())
            if (!editor) editor = dynamic_cast<wxStyledTextCtrl*>(child);
        if (editor) {
            const int pos = editor->GetCurrentPos();
            text.Printf("Ln %d, Col %d", editor->LineFromPosition(pos) + 1, editor->GetColumn(pos) + 1);
        }
    }
    if (GetStatusBar() && GetStatusBar()->GetStatusText(1) != text) SetStatusText(text, 1);
}

}  // namespace workbench

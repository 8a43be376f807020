// The groups of the main frame's commands; each file adds its own to the frame. A later group
// is one more file with one more function here, called from CMainFrame::InstallCommands.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class wxBitmap;
class wxWindow;

namespace workbench {

class CMainFrame;
struct ListedEntry;

void AddProjectCommands(CMainFrame& frame);  // New, Open, Save, Close, the recent projects
void AddBuildCommand(CMainFrame& frame);     // Build
void AddViewCommands(CMainFrame& frame);     // the bars: toggles, activations, default layout
void AddAppCommands(CMainFrame& frame);      // Exit, About, the hidden test command
void AddEditCommands(CMainFrame& frame);     // Copy, Cut, Paste, Select All, Undo, Redo
void AddToolCommands(CMainFrame& frame);     // Find in Files, Options, the add-file commands
void AddHelpCommands(CMainFrame& frame);     // Help Topics and the three web pages
void AddFormsCommands(CMainFrame& frame);    // the forms and function-list drop-down entries
void AddToolbarCommands(CMainFrame& frame);  // Customize, the toolbar lists, the user toolbars
void AddUserToolCommands(CMainFrame& frame); // the user-defined tools of the Tools menu
void AddPrintCommands(CMainFrame& frame);    // Print, direct print, Print Preview, Print Setup
void AddFileCommands(CMainFrame& frame);     // Save, Save As and Close of the active source file
void AddTabGroupCommands(CMainFrame& frame); // the editor area's tab menu and its tab groups
void AddWindowCommands(CMainFrame& frame);   // the Window menu's editors, Windows..., Keyboard Map

// The Standard toolbar's buttons (a command of 0 is a separator), and where their chosen
// layout is kept.
struct ToolbarButton {
    int command;
    const char* label;
    const char* art;  // a wxArtID of Kovra's art (kovra_art.h)
};
const std::vector<ToolbarButton>& StandardToolbarButtons();
inline constexpr const char* kToolbarSection = "Toolbars";
inline constexpr const char* kToolbarEntry = "Standard";
// The image of a command that has one on the Standard toolbar (also shown in the menus); null
// when it has none.
const char* CommandArt(int command);
// The art's image at one size, Kovra's own picture (kovra_art.h), made once and shared by the
// menus and the toolbars (the art provider keeps it).
wxBitmap CommandImage(const char* art, int side);
// The Options page's choices, kept in the toolbars' section: tips on the buttons, large images.
inline constexpr const char* kToolTipsEntry = "ToolTips";
inline constexpr const char* kLargeIconsEntry = "LargeIcons";
bool ToolbarTipsShown();
int ToolbarImageSide();  // in pixels: 16, or 24 with large images
// The entries of the lists among the menus' entries, as they are now (CMainFrame::EntriesOf):
// the toolbars' menu (the Standard toolbar, the bars, the developer's toolbars, Customize), the
// user-defined tools, the open editors.
std::vector<ListedEntry> ToolbarMenuEntries();
std::vector<ListedEntry> UserToolEntries();
std::vector<ListedEntry> OpenEditorEntries(CMainFrame& frame);
// The toolbars' menu at the mouse, as a right click on any toolbar shows it.
void ShowToolbarMenu(CMainFrame& frame);
// The Standard toolbar's buttons chosen and ordered in a dialog over parent; false when cancelled.
bool ArrangeStandardToolbar(CMainFrame& frame, wxWindow* parent);
// The Standard toolbar back to all its buttons in their own order, and shown.
void ResetStandardToolbar(CMainFrame& frame);
// A command put onto the Standard toolbar, which holds only its own buttons: one of them that
// was taken off shows again where it was.
enum class StandardDrop { Shown, AlreadyThere, NotItsOwn };
StandardDrop ShowOnStandardToolbar(CMainFrame& frame, int command);

// Runs the index-th user-defined tool; false when there is none or it could not be started
// (the developer is told why).
bool RunUserTool(CMainFrame& frame, std::size_t index);

// The Build command's road, for the frame and the tests.
void RunBuild(CMainFrame& frame);
// Opens a recent project by its index in the list.
void OpenRecentProject(CMainFrame& frame, int index);
// What a drop of files on the frame does: the projects first, so that a source file dropped
// with its project opens in that project, then the other files; only regular files.
void OpenDroppedFiles(CMainFrame& frame, const std::vector<std::string>& paths);

// How the help file and the web pages are opened: the desktop's opener by default (an argument
// list, never a shell). Tests put a recorder here.
using DesktopOpener = std::function<bool(const std::string& target)>;
void SetDesktopOpener(DesktopOpener opener);
// The addresses of the three web pages; the host is a setting of the profile.
std::string WebPageAddress(int command);

}  // namespace workbench

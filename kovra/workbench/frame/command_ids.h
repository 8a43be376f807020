// The numbers of the main frame's commands. Menus, toolbar, accelerators and handlers all use
// these, so that a command keeps one number wherever it is reached from.
#pragma once

namespace workbench::cmd {

// Project.
inline constexpr int kProjectNew = 35002;
inline constexpr int kProjectClose = 35003;
inline constexpr int kProjectOpen = 35004;
inline constexpr int kProjectSave = 35005;
inline constexpr int kBuild = 35006;
inline constexpr int kAddSourceFile = 35011;
inline constexpr int kAddGadgetFile = 35015;
inline constexpr int kAddLanguageFile = 282;
inline constexpr int kInsertNewFile = 35061;
inline constexpr int kRecentProjectFirst = 35022;  // 35022 to 35029
inline constexpr int kRecentProjectLast = 35029;

// Application.
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileClose = 57602;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFilePrintSetup = 57606;
inline constexpr int kFilePrint = 57607;
inline constexpr int kFilePrintDirect = 57608;
inline constexpr int kFilePrintPreview = 57609;
inline constexpr int kAppExit = 57665;
inline constexpr int kAppAbout = 57664;

// Edit.
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditCut = 57635;
inline constexpr int kEditPaste = 57637;
inline constexpr int kEditSelectAll = 57642;
inline constexpr int kEditUndo = 57643;
inline constexpr int kEditRedo = 57644;
inline constexpr int kFindInFiles = 35055;
inline constexpr int kOptions = 35040;

// View: bar toggles (the same numbers as the bars' ids).
inline constexpr int kToggleProject = 35063;
inline constexpr int kToggleSource = 35062;
inline constexpr int kToggleToolBox = 35064;
inline constexpr int kToggleFormDesigner = 35020;
inline constexpr int kToggleMenuDesigner = 35066;
inline constexpr int kToggleInspection = 35010;
inline constexpr int kToggleOutput = 32804;
inline constexpr int kToggleToolbar = 59392;
inline constexpr int kToggleStatusBar = 59393;
// View: bar activations.
inline constexpr int kActivateProject = 35017;
inline constexpr int kActivateSource = 35039;
inline constexpr int kActivateInspection = 35018;
inline constexpr int kActivateFormDesigner = 35038;
inline constexpr int kActivateOutput = 35019;
inline constexpr int kActivateToolBox = 35080;
inline constexpr int kActivateMenuDesigner = 268;
inline constexpr int kDefaultLayout = 35059;
inline constexpr int kMagnify = 35030;
// Customisation: the dialog, the place of the toolbar list in menus, the user toolbars' toggles
// and the user-defined tools of the Tools menu.
inline constexpr int kCustomize = 32770;
inline constexpr int kToolbarsPlaceholder = 32771;
inline constexpr int kUserToolbarFirst = 32793;  // 32793 to 32802
inline constexpr int kUserToolbarLast = 32802;
inline constexpr int kUserToolsPlaceholder = 32805;
inline constexpr int kUserToolFirst = 32806;  // 32806 to 32825
inline constexpr int kUserToolLast = 32825;

// The editor area's tab menu: close the tab, new tab groups, move the tab between groups.
inline constexpr int kTabClose = 292;
inline constexpr int kNewHorizontalGroup = 288;
inline constexpr int kNewVerticalGroup = 289;
inline constexpr int kMoveToPreviousGroup = 290;
inline constexpr int kMoveToNextGroup = 291;
// The Window menu: its list of open editors (up to nine) and the Windows dialog.
inline constexpr int kWindowFirst = 0xFF00;
inline constexpr int kWindowLast = 0xFF08;
inline constexpr int kWindowsDialog = 35014;
// The keyboard map of every command.
inline constexpr int kKeyboardMap = 35012;

// Help, the web pages and the hidden command of the verification suite.
inline constexpr int kHelpTopics = 57667;
inline constexpr int kEmulatorWebPage = 35037;
inline constexpr int kSimulatorWebPage = 35084;
inline constexpr int kCreatorIdWebPage = 35036;
inline constexpr int kRunTests = 260;

// The forms of the "&Form" drop-down and its toolbar button.
inline constexpr int kFormsFirst = 2200;
inline constexpr int kFormsLast = 2299;
inline constexpr int kFormsButton = 50179;
// The toolbar button of the "Function&List" drop-down (whose entries the drop-down carries out).
inline constexpr int kFunctionsButton = 50178;

// The Find in Files dialog's ">" menus: the regular-expression tokens beside "Find what", and
// the folders beside "In folder".
inline constexpr int kFindTokenFirst = 35043;  // 35043 to 35053, in the menu's order
inline constexpr int kFindTokenLast = 35053;
inline constexpr int kFindFolderBrowse = 35056;
inline constexpr int kFindFolderDocuments = 35057;
inline constexpr int kFindFolderProject = 35058;

// The Auto Hide entry of a bar group's menu (a right click on its tabs).
inline constexpr int kGroupAutoHide = 35090;

// The form designer's alignment commands (its context menu, with several objects selected).
inline constexpr int kAlignLeft = 20028;
inline constexpr int kAlignRight = 20029;
inline constexpr int kAlignBottom = 20030;
inline constexpr int kAlignTop = 20031;
inline constexpr int kAlignWidth = 20038;
inline constexpr int kAlignHeight = 20039;

// The Inspection bar's buttons: the properties in their categories, or by name.
inline constexpr int kSortCategorized = 35086;
inline constexpr int kSortAlphabetic = 35087;

// The status bar's caret pane.
inline constexpr int kCaretPane = 37903;

}  // namespace workbench::cmd

/*
 * Turns a command's number into one line of help text. A command with a fixed number is looked up
 * in a switch; what the switch does not name goes on to range tests for the numbered lists, such
 * as recent projects and forms, where one sentence serves a whole range. A number that matches
 * neither gives an empty string. The answer depends on the number alone: no state is read or kept,
 * so whether a command is enabled or checked has to be asked elsewhere.
 */
#include "kovra/workbench/frame/command_descriptions.h"

#include "kovra/project/services/ide_dispatch.h"
#include "kovra/workbench/editor/view_commands.h"
#include "kovra/workbench/frame/command_ids.h"

namespace workbench {

// The result points to a string literal, so it stays valid for the whole run, must not be freed or
// written to, and is never null. Case labels must be distinct constants: giving a command a number
// already used here, also one from the editor's or the designers' ids, stops the build instead of
// hiding one of the texts.
const char* CommandDescription(int command) {
    using namespace cmd;
    // A switch: the menus and toolbars ask for every item they make, so the answer costs no
    // table built at start-up and no allocation.
    switch (command) {
        case kFileOpen: return "Opens a source file in an editor";
        case kFileClose: return "Closes the active editor";
        case kFileSave: return "Saves the active source file";
        case kFileSaveAs: return "Saves the active source file under a new name";
        case kFilePrint: return "Prints the active source file";
        case kFilePrintPreview: return "Shows the pages of the active source file as they will print";
        case kFilePrintSetup: return "Chooses the printer and the page settings";
        case kAppExit: return "Closes the project and quits Kovra";
        case kEditUndo: return "Undoes the last change";
        case kEditRedo: return "Does again the change last undone";
        case kEditCut: return "Moves the selection to the clipboard";
        case kEditCopy: return "Copies the selection to the clipboard";
        case kEditPaste: return "Inserts the clipboard's contents";
        case kEditSelectAll: return "Selects the whole text or every object of the form";
        // One number both starts and cancels the search, and this function cannot know whether one
        // is running, so the text has to name both outcomes. CommandRules shows the running state
        // through the command's check mark instead.
        case kFindInFiles: return "Searches the project's files for a text, or stops the search that runs";
        // The toggles say "Shows or hides" because the bar's present state is not passed in; a
        // text for one direction would be wrong half the time.
        case kToggleToolbar: return "Shows or hides the Standard toolbar";
        case kToggleStatusBar: return "Shows or hides the status bar";
        case kToggleProject: return "Shows or hides the Project Resource bar";
        case kToggleSource: return "Shows or hides the Project Source bar";
        case kToggleToolBox: return "Shows or hides the ToolBox";
        case kToggleFormDesigner: return "Shows or hides the Form Designer";
        case kToggleMenuDesigner: return "Shows or hides the Menu Designer";
        case kToggleInspection: return "Shows or hides the Inspection bar";
        case kToggleOutput: return "Shows or hides the Output bar";
        // Activating is a command apart from toggling, with its own number: kToggleProject is
        // 35063 and kActivateProject 35017. The texts must keep the two apart, since the keyboard
        // map lists them side by side.
        case kActivateProject: return "Brings the Project Resource tree to the keyboard";
        case kActivateSource: return "Brings the Project Source tree to the keyboard";
        case kActivateInspection: return "Brings the property list to the keyboard";
        case kActivateFormDesigner: return "Brings the Form Designer to the keyboard";
        case kActivateOutput: return "Brings the Build pane to the keyboard";
        case kActivateToolBox: return "Shows the ToolBox";
        case kActivateMenuDesigner: return "Brings the Menu Designer to the keyboard";
        case kDefaultLayout: return "Puts every bar back in its first place and size";
        case kMagnify: return "Shows the form at twice its size, or back at its size";
        case kProjectNew: return "Makes a new project with the project wizard";
        case kProjectOpen: return "Opens a project";
        case kProjectClose: return "Closes the project";
        case kProjectSave: return "Saves the project";
        case kAddSourceFile: return "Adds source files to the project";
        case kAddGadgetFile: return "Adds gadget declarations to the project";
        case kAddLanguageFile: return "Adds a language file to the project";
        case kInsertNewFile: return "Makes a new file in the project";
        case kBuild: return "Builds the project into its .prc file";
        // This is the button that opens the list, 50179. The forms inside the list have the
        // numbers 2200 to 2299 and get their text from the range test near the end.
        case kFormsButton: return "Lists the project's forms to show one in the Form Designer";
        case kFunctionsButton: return "Lists the functions of the source in front to go to one";
        case kOptions: return "Changes the options of Kovra";
        case kCustomize: return "Puts commands on toolbars, edits the toolbars, the tools and the keys";
        case kWindowsDialog: return "Lists the open editors to activate, save or close them";
        case kHelpTopics: return "Opens the user guide";
        case kKeyboardMap: return "Lists every command with its keys";
        case kEmulatorWebPage: return "Opens the Palm OS Emulator's web page";
        case kSimulatorWebPage: return "Opens the Palm OS Simulator's web page";
        case kCreatorIdWebPage: return "Opens the web page that registers creator ids";
        case kAppAbout: return "Shows the version of Kovra";
        // Same words as kFileClose but another number, 292 against 57602. CommandRules enables
        // this one by the tab group rules and kFileClose by whether an editor is active, so the
        // two cases cannot be merged into one id.
        case kTabClose: return "Closes the active editor";
        case kNewHorizontalGroup: return "Moves the active editor into a new tab group below";
        case kNewVerticalGroup: return "Moves the active editor into a new tab group beside";
        case kMoveToPreviousGroup: return "Moves the active editor into the tab group before";
        case kMoveToNextGroup: return "Moves the active editor into the tab group after";
        case kGroupAutoHide: return "Slides the bars of this group out of the way until the pointer rests on their tab";
        // The Find in Files dialog's ">" menus.
        case kFindTokenFirst: return "Inserts the token that matches any one character";
        // The offset is the entry's place in the menu, so this one is 35043 + 1 = 35044. Moving an
        // entry in the menu means moving its text here too; the compiler does not notice texts
        // that have changed places.
        case kFindTokenFirst + 1: return "Inserts the token that matches the start of a line";
        case kFindTokenFirst + 2: return "Inserts the token that matches the end of a line";
        case kFindTokenFirst + 3: return "Inserts brackets that match any one of the characters typed between them";
        case kFindTokenFirst + 4: return "Inserts brackets that match any one character but those typed between them";
        case kFindTokenFirst + 5: return "Inserts the token that repeats what comes before it any number of times, or none";
        case kFindTokenFirst + 6: return "Inserts the token that repeats what comes before it once or more";
        case kFindTokenFirst + 7: return "Inserts the token that makes what comes before it optional";
        case kFindTokenFirst + 8: return "Inserts a range of letters to edit";
        case kFindTokenFirst + 9: return "Inserts the range that matches any one digit";
        // The last offset: 35043 + 10 = 35053, which is kFindTokenLast. There is little room to
        // grow, as offset 12 would be 35055, the number of kFindInFiles, and the duplicate label
        // would not compile.
        case kFindTokenFirst + 10: return "Inserts parentheses that make one group of what is typed between them";
        case kFindFolderProject: return "Searches the project's folder";
        case kFindFolderDocuments: return "Searches your documents folder";
        case kFindFolderBrowse: return "Chooses the folder to search";
        case kSortCategorized: return "Lists the properties in their categories";
        case kSortAlphabetic: return "Lists the properties by name";

        // The context commands of the project trees and the designers.
        case kActionDeleteObject: return "Deletes the selected object";
        case kActionAddForm: return "Adds a form to the project";
        case kActionAddLabel: return "Adds a label to the form";
        // From here to the gadget at offset 12 the objects are told apart only by their distance
        // from kActionAddLabel. The texts must keep the order of those numbers, or a command would
        // describe a different object.
        case kActionAddLabel + 1: return "Adds a field to the form";
        case kActionAddLabel + 2: return "Adds a button to the form";
        case kActionAddLabel + 3: return "Adds a check box to the form";
        case kActionAddLabel + 4: return "Adds a push button to the form";
        case kActionAddLabel + 5: return "Adds a repeating button to the form";
        case kActionAddLabel + 6: return "Adds a selector trigger to the form";
        case kActionAddLabel + 7: return "Adds a list to the form";
        case kActionAddLabel + 8: return "Adds a popup trigger and its list to the form";
        case kActionAddLabel + 9: return "Adds a scroll bar to the form";
        case kActionAddLabel + 10: return "Adds a slider to the form";
        case kActionAddLabel + 11: return "Adds a bitmap to the form";
        case kActionAddLabel + 12: return "Adds a gadget to the form";
        // Named by its own constant, so it does not depend on the run counted from
        // kActionAddLabel.
        case kActionAddGraffiti: return "Adds a Graffiti shift indicator to the form";
        case kActionAddBitmapResource: return "Adds bitmap files to the project's resources";
        case kActionAddMenuBar: return "Adds a menu bar to the form";
        case kActionAddMenu: return "Adds a menu at the end of the menu bar";
        case kActionAddMenuItem: return "Adds an item at the end of the menu";
        case kActionAddSeparator: return "Adds a separator line at the end of the menu";
        case kActionInsertMenuItem: return "Inserts a menu item before this one";
        case kActionInsertSeparator: return "Inserts a separator line before this menu item";
        case kActionAddStringResource: return "Adds a string to the project's resources";
        case kActionAddGadgetFiles: return "Adds gadget declaration files to the project";
        // The trees' context commands have numbers of their own beside the frame's kAddSourceFile,
        // so the same sentence stands twice. Change both when the wording changes.
        case kActionAddSourceFiles: return "Adds source files to the project";
        case kActionAddLanguageFiles: return "Adds language files to the project";
        case kActionMoveUpObject: return "Moves the object one place towards the start of its list";
        case kActionMoveDownObject: return "Moves the object one place towards the end of its list";
        case kActionCopyObject: return "Copies the object to the clipboard";
        case kActionPasteObject: return "Adds the object on the clipboard here";
        case kAlignLeft: return "Moves the selected objects to the leftmost left edge among them";
        case kAlignRight: return "Moves the selected objects to the rightmost right edge among them";
        case kAlignTop: return "Moves the selected objects to the topmost top edge among them";
        case kAlignBottom: return "Moves the selected objects to the lowest bottom edge among them";
        // Width and height are described by the first selected object, whereas the four edge
        // commands above go by the outermost edge in the selection, whichever object has it.
        case kAlignWidth: return "Gives the selected objects the width of the first selected";
        case kAlignHeight: return "Gives the selected objects the height of the first selected";
        // A source editor's own commands, of its context menu (its Undo, Redo, Cut, Copy, Paste
        // and Select All are the Edit menu's above).
        case viewcmd::kListSymbols: return "Lists the symbols that can be typed at the caret";
        // The using directive above covers only cmd, so the editor's commands keep their viewcmd
        // prefix, which also sets kFind, within one file, apart from the project-wide
        // kFindInFiles.
        case viewcmd::kParameterInfo: return "Shows the parameters of the function called at the caret";
        case viewcmd::kFindDefinition: return "Goes to the definition of the symbol at the caret";
        case viewcmd::kToggleAllOutlining: return "Folds or unfolds every block of the file";
        case viewcmd::kToggleSelection: return "Folds or unfolds the block at the caret";
        case viewcmd::kCollapseToDefinitions: return "Folds every definition of the file";
        case viewcmd::kGotoLine: return "Moves the caret to a line of the file";
        case viewcmd::kToggleBookmark: return "Sets or clears a bookmark on the caret's line";
        case viewcmd::kNextBookmark: return "Moves the caret to the next bookmark";
        case viewcmd::kPreviousBookmark: return "Moves the caret to the previous bookmark";
        case viewcmd::kClearBookmarks: return "Clears every bookmark of the file";
        case viewcmd::kFindCurrentWord: return "Finds the next place of the word at the caret";
        case viewcmd::kFind: return "Finds a text in the file";
        case viewcmd::kFindNext: return "Finds the next place of the text last looked for";
        case viewcmd::kFindPrevious: return "Finds the previous place of the text last looked for";
        // Leaves the switch without an answer so that the range tests below get their turn. A
        // number named above never reaches them, so a named case would win over a range that
        // contained it.
        default: break;
    }
    // The entries made from the developer's lists.
    if (command >= kRecentProjectFirst && command <= kRecentProjectLast) return "Opens this recent project";
    // Both ends count, so 32793 to 32802 covers ten toolbars. The text says "this toolbar" because
    // a fixed literal cannot hold a name the developer chose.
    if (command >= kUserToolbarFirst && command <= kUserToolbarLast) return "Shows or hides this toolbar";
    // Starts just above kUserToolsPlaceholder: 32806 is the first tool, while the placeholder's
    // 32805 fails the test and ends with the empty string.
    if (command >= kUserToolFirst && command <= kUserToolLast) return "Runs this tool";
    // 0xFF00 to 0xFF08 is 65280 to 65288 as an int. The number must arrive positive: the same 16
    // bits read as signed would make 0xFF00 into -256, which matches no range.
    if (command >= kWindowFirst && command <= kWindowLast) return "Brings this editor forward";
    // Only the range is tested, not whether the entry exists: 2299 gets this text even in a
    // project with one form. The ranges do not overlap, so the order of these tests does not
    // matter.
    if (command >= kFormsFirst && command <= kFormsLast) return "Shows this form in the Form Designer";
    // Empty instead of null, so a caller can show the result as it is or test its first character.
    // Commands without a text, such as kRunTests, end here.
    return "";
}

}  // namespace workbench

#include "kovra/workbench/frame/command_descriptions.h"

#include <map>

#include "kovra/workbench/frame/command_ids.h"

namespace workbench {

std::string CommandDescription(int command) {
    using namespace cmd;
    static const std::map<int, const char*> descriptions = {
        {kFileOpen, "Opens a source file in an editor"},
        {kFileClose, "Closes the active editor"},
        {kFileSave, "Saves the active source file"},
        {kFileSaveAs, "Saves the active source file under a new name"},
        {kFilePrint, "Prints the active source file"},
        {kFilePrintPreview, "Shows the pages of the active source file as they will print"},
        {kFilePrintSetup, "Chooses the printer and the page settings"},
        {kAppExit, "Closes the project and quits Kovra"},
        {kEditUndo, "Undoes the last change"},
        {kEditRedo, "Does again the change last undone"},
        {kEditCut, "Moves the selection to the clipboard"},
        {kEditCopy, "Copies the selection to the clipboard"},
        {kEditPaste, "Inserts the clipboard's contents"},
        {kEditSelectAll, "Selects the whole text or every object of the form"},
        {kFindInFiles, "Searches the project's files for a text, or stops the search that runs"},
        {kToggleToolbar, "Shows or hides the Standard toolbar"},
        {kToggleStatusBar, "Shows or hides the status bar"},
        {kToggleProject, "Shows or hides the Project Resource bar"},
        {kToggleSource, "Shows or hides the Project Source bar"},
        {kToggleToolBox, "Shows or hides the ToolBox"},
        {kToggleFormDesigner, "Shows or hides the Form Designer"},
        {kToggleMenuDesigner, "Shows or hides the Menu Designer"},
        {kToggleInspection, "Shows or hides the Inspection bar"},
        {kToggleOutput, "Shows or hides the Output bar"},
        {kActivateProject, "Brings the Project Resource tree to the keyboard"},
        {kActivateSource, "Brings the Project Source tree to the keyboard"},
        {kActivateInspection, "Brings the property list to the keyboard"},
        {kActivateFormDesigner, "Brings the Form Designer to the keyboard"},
        {kActivateOutput, "Brings the Build pane to the keyboard"},
        {kActivateToolBox, "Shows the ToolBox"},
        {kActivateMenuDesigner, "Brings the Menu Designer to the keyboard"},
        {kDefaultLayout, "Puts every bar back in its first place and size"},
        {kMagnify, "Shows the form at twice its size, or back at its size"},
        {kProjectNew, "Makes a new project with the project wizard"},
        {kProjectOpen, "Opens a project"},
        {kProjectClose, "Closes the project"},
        {kProjectSave, "Saves the project"},
        {kAddSourceFile, "Adds source files to the project"},
        {kAddGadgetFile, "Adds gadget declarations to the project"},
        {kAddLanguageFile, "Adds a language file to the project"},
        {kInsertNewFile, "Makes a new file in the project"},
        {kBuild, "Builds the project into its .prc file"},
        {kOptions, "Changes the options of Kovra"},
        {kCustomize, "Puts commands on toolbars, edits the toolbars, the tools and the keys"},
        {kWindowsDialog, "Lists the open editors to activate, save or close them"},
        {kHelpTopics, "Opens the user guide"},
        {kKeyboardMap, "Lists every command with its keys"},
        {kEmulatorWebPage, "Opens the Palm OS Emulator's web page"},
        {kSimulatorWebPage, "Opens the Palm OS Simulator's web page"},
        {kCreatorIdWebPage, "Opens the web page that registers creator ids"},
        {kAppAbout, "Shows the version of Kovra"},
        {kTabClose, "Closes the active editor"},
        {kNewHorizontalGroup, "Moves the active editor into a new tab group below"},
        {kNewVerticalGroup, "Moves the active editor into a new tab group beside"},
        {kMoveToPreviousGroup, "Moves the active editor into the tab group before"},
        {kMoveToNextGroup, "Moves the active editor into the tab group after"},
    };
    const auto found = descriptions.find(command);
    return found == descriptions.end() ? std::string() : found->second;
}

}  // namespace workbench

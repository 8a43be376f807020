// The user-defined tools of the Tools menu: the entries in the profile's order, and running a
// tool as an argument vector (never through a shell) in its initial folder.
#include <filesystem>

#include <wx/menu.h>
#include <wx/stc/stc.h>
#include <wx/utils.h>

#include "kovra/project/dev_studio.h"
#include "kovra/project/ide_options.h"
#include "kovra/project/profile.h"
#include "kovra/project/studio_ui.h"
#include "kovra/support/log_file.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/command_ids.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/main_frame.h"
#include "kovra/workbench/frame/tool_arguments.h"
#include "kovra/workbench/frame/user_tools.h"

namespace workbench {
namespace {

// The values are those of the moment the tool is run. A macro whose source is missing gets no
// entry at all: without an active path the three file macros are absent, without an open project
// the two project ones.
ToolMacroValues MacroValues(CMainFrame& frame) {
    namespace fs = std::filesystem;
    ToolMacroValues values;
    const std::string file = frame.Documents().ActivePath();
    if (!file.empty()) {
        values["$(FilePath)"] = file;
        values["$(FileDir)"] = fs::path(file).parent_path().string();
        values["$(FileName)"] = fs::path(file).filename().string();
    }
    // The editor counts lines from 0, so a caret in the first line gives "1".
    if (wxStyledTextCtrl* editor = frame.Documents().ActiveEditor())
        values["$(CurLine)"] = std::to_string(editor->LineFromPosition(editor->GetCurrentPos()) + 1);
    if (frame.Studio().IsProjectOpen()) {
        values["$(ProjectDir)"] = frame.Studio().GetProjectFolder();
        values["$(ProjectPath)"] = frame.Studio().GetProjectPath();
    }
    return values;
}

// The program as wxExecute will find it: a path as given, a bare name on the search path.
bool ProgramExists(const std::string& program) {
    // A slash anywhere makes it a path, and a relative one such as "bin/tool" is tested against
    // this process's current folder, not the tool's initial folder. With the error code a failed
    // test counts as not found instead of throwing.
    if (program.find('/') != std::string::npos) {
        std::error_code ec;
        return std::filesystem::is_regular_file(program, ec);
    }
    return !FindOnSearchPath(program).empty();
}

}  // namespace

// True means the tool was started, not that it has finished. The list is read from the profile on
// each run, so index is a position in the list as last saved; one past its end returns false
// without a message.
bool RunUserTool(CMainFrame& frame, std::size_t index) {
    const UserToolList tools = UserToolList::Load(GetProfile());
    if (index >= tools.Size()) return false;
    const UserTool& tool = tools.At(index);
    const ToolMacroValues values = MacroValues(frame);
    const std::vector<std::string> argv = ToolArgumentVector(tool.command, tool.arguments, values);
    if (argv.front().empty() || !ProgramExists(argv.front())) {
        frame.Prompts().Show("The tool's program \"" + argv.front() + "\" cannot be found.", studio::MessageKind::Error);
        return false;
    }
    // The pointers lead into the strings of words, so words is filled completely before the first
    // pointer is taken (growing it could move the strings) and has to live until wxExecute
    // returns.
    std::vector<wxString> words;
    for (const std::string& word : argv) words.push_back(wxString::FromUTF8(word));
    std::vector<const wchar_t*> pointers;
    for (const wxString& word : words) pointers.push_back(word.wc_str());
    // wxExecute finds the end of the arguments by this null.
    pointers.push_back(nullptr);

    wxExecuteEnv env;
    wxGetEnvMap(&env.env);
    const std::string folder = ExpandToolMacros(tool.initialFolder, values);
    std::error_code ec;
    // When the folder is empty or is not a directory, cwd stays empty and the tool starts in this
    // process's current folder.
    if (!folder.empty() && std::filesystem::is_directory(folder, ec)) env.cwd = wxString::FromUTF8(folder);
    GetLog().Write("Running the tool %s", argv.front().c_str());
    // An asynchronous run answers the new process's id, and 0 when none was started.
    if (wxExecute(pointers.data(), wxEXEC_ASYNC, nullptr, &env) == 0) {
        frame.Prompts().Show("The tool \"" + argv.front() + "\" could not be started.", studio::MessageKind::Error);
        return false;
    }
    return true;
}

// Entry i gets the id kUserToolFirst + i. AddUserToolCommands takes the same sum apart to find the
// tool, so the two must change together.
std::vector<ListedEntry> UserToolEntries() {
    std::vector<ListedEntry> entries;
    const UserToolList tools = UserToolList::Load(GetProfile());
    for (std::size_t i = 0; i < tools.Size(); ++i) {
        // The text is the developer's own: a tab in it would be taken for a key.
        std::string text = tools.At(i).menuText;
        for (char& c : text)
            if (c == '\t') c = ' ';
        entries.push_back({cmd::kUserToolFirst + static_cast<int>(i), std::move(text), wxITEM_NORMAL});
    }
    return entries;
}

void CMainFrame::RefreshToolsMenu() {
    if (!toolsMenu_) return;
    // The whole id range is searched, not just the current list's length, because the menu may
    // still hold entries of a longer list. They must go before the new ones are appended, or the
    // tools would be listed twice.
    for (int id = cmd::kUserToolFirst; id <= cmd::kUserToolLast; ++id)
        if (toolsMenu_->FindItem(WxIdOf(id))) toolsMenu_->Destroy(WxIdOf(id));
    AppendListed(*toolsMenu_, EntriesOf(MenuList::UserTools));
}

void AddUserToolCommands(CMainFrame& frame) {
    // A first start (no tools kept) gets the desktop's terminal, image editor and file manager.
    if (UserToolList::Load(GetProfile()).Empty())
        UserToolList::Defaults(FindOnSearchPath, DefaultBitmapEditor()).Save(GetProfile());
    // Each id of the range gets its command now, with or without a tool behind it, so a tool added
    // later works once the menu is refreshed. The index is captured by value, as the handler
    // outlives the loop.
    for (int id = cmd::kUserToolFirst; id <= cmd::kUserToolLast; ++id) {
        const auto index = static_cast<std::size_t>(id - cmd::kUserToolFirst);
        frame.AddCommand(id, [&frame, index] { RunUserTool(frame, index); });
    }
    frame.RefreshToolsMenu();
}

}  // namespace workbench

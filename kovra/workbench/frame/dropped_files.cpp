// Files from outside the program: dropped on the frame, handed over by a second instance or
// named on the command line. Only regular files are opened: a FIFO would block the read.
#include <algorithm>
#include <filesystem>

#include "kovra/project/dev_studio.h"
#include "kovra/res/string_table.h"
#include "kovra/support/log_file.h"
#include "kovra/support/openable_file.h"
#include "kovra/workbench/editor/editor_strings.h"
#include "kovra/workbench/editor/source_documents.h"
#include "kovra/workbench/frame/frame_commands.h"
#include "kovra/workbench/frame/main_frame.h"

namespace workbench {
namespace {

// The extension is compared in lower case, so "Game.QEN" is a project too; a file named just
// ".qen" has no extension and is not.
bool IsProjectFile(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    // tolower is undefined for negative values, which a plain char may hold for non-ASCII bytes,
    // hence the unsigned char.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".qen";
}

}  // namespace

bool CMainFrame::OpenOutsideFile(const std::string& path) {
    // Checked before the extension, so a directory named "x.qen" never reaches OpenProject; the
    // refusal is logged without a prompt.
    if (!IsOpenableRegularFile(path)) {
        GetLog().Write("Not a file that can be opened: %s", path.c_str());
        return false;
    }
    if (!IsProjectFile(path)) {
        if (documents_->Open(path)) return true;
        Prompts().Show(res::FormatString(IDS_READ_FAILED, path), studio::MessageKind::Error);
        return false;
    }
    // A failed open returns before the checkpoint, with no prompt from here.
    if (!studio_.OpenProject(path)) return false;
    studio_.CheckPoint(0);
    return true;
}

// Projects go first and each part keeps its order: "a.txt", "b.qen", "c.txt" open as "b.qen",
// "a.txt", "c.txt". The results are ignored, so a file that fails does not stop the rest.
void OpenDroppedFiles(CMainFrame& frame, const std::vector<std::string>& paths) {
    std::vector<std::string> ordered;
    std::copy_if(paths.begin(), paths.end(), std::back_inserter(ordered), IsProjectFile);
    std::copy_if(paths.begin(), paths.end(), std::back_inserter(ordered),
                 [](const std::string& path) { return !IsProjectFile(path); });
    for (const std::string& path : ordered) {
        GetLog().Write("OnDropFiles::(%s)", path.c_str());
        frame.OpenOutsideFile(path);
    }
}

void CMainFrame::OnDropFiles(wxDropFilesEvent& event) {
    std::vector<std::string> paths;
    for (int i = 0; i < event.GetNumberOfFiles(); ++i) paths.push_back(event.GetFiles()[i].utf8_string());
    OpenDroppedFiles(*this, paths);
}

}  // namespace workbench

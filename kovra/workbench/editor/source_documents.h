// The source documents of the main window: one editor page per file in the central notebook.
// The main frame reaches the editors only through this interface (its studio::OpenEditors part
// serves the project service; the rest serves ide::FrameLink, the Build pane and the jumps).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kovra/project/studio_ui.h"

class wxAuiNotebook;

namespace workbench {

class SourceDocuments : public studio::OpenEditors {
public:
    // Opens path (or activates its page) and, when line > 0, puts the caret on line and column
    // (both 1-based; column 0 is the start of the line). False when the file cannot be opened.
    virtual bool OpenAt(const std::string& path, int line, int column) = 0;
    virtual bool IsSourceOpen(const std::string& path) const = 0;
    // Puts the caret at the start of the line (1-based) of the open editor of path.
    virtual void GotoLine(const std::string& path, int line) = 0;
    // Appends text at the end of the open editor of path, without saving.
    virtual void AppendTextToSource(const std::string& path, const std::string& text) = 0;
    // Parses the functions of the file node of that id into its symbols (before returning).
    virtual void TagFile(int fileId) = 0;
    // The quick parse of the file node of that id, for the function list.
    virtual void QuickParseFile(int fileId) = 0;
    // Saves every modified document before a build; returns the paths that could not be saved.
    virtual std::vector<std::string> SaveAllForBuild() = 0;
    // The path of the active editor page; empty when none.
    virtual std::string ActivePath() const = 0;
};

// The documents over the frame's central notebook (which outlives them).
std::unique_ptr<SourceDocuments> CreateSourceDocuments(wxAuiNotebook* book);

}  // namespace workbench

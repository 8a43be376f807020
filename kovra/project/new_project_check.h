// Whether a new project can be made from the selected wizard's template, asked before anything
// is closed or written: the wizard sheet asks it before it finishes and the project service
// before it closes the open project, so that a refusal costs the developer nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class CProjectWizard;

// Why no project name can be made in folder from the wizard's selected template (no wizard
// selected, a template that cannot be read, a file the creation would write that is already
// there), or none when it can.
std::optional<std::string> NewProjectRefusal(const CProjectWizard& wizard, const std::string& name,
                                             const std::string& folder);

// What the copy of a template puts into the project folder: every file and folder below it,
// relative to it; std::filesystem::filesystem_error when it cannot be read.
std::vector<std::filesystem::path> TemplateEntries(const std::filesystem::path& templateFolder);

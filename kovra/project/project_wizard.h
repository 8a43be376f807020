// The project wizards: discovery of the wizard folders beside the program, their description
// files, the developer's choice, and the replacement of input tags in a new project's files.
#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "kovra/model/core/counted_pointer.h"
#include "kovra/project/wizard_info.h"

namespace pugi {
class xml_node;
}

namespace studio {
class Prompts;
}

class CProjectWizard {
public:
    // Raised when no wizard was found.
    class no_projectwizard : public std::exception {
    public:
        no_projectwizard();
        const char* what() const noexcept override { return text_.c_str(); }

    private:
        std::string text_;
    };

    // Wizards are looked for in baseFolder/"projectwizards".
    explicit CProjectWizard(std::filesystem::path baseFolder);

    void SetBaseFolder(std::filesystem::path baseFolder) { baseFolder_ = std::move(baseFolder); }
    // Where file errors of the tag replacement are shown; null shows nothing.
    void SetPrompts(studio::Prompts* prompts) { prompts_ = prompts; }

    // Empties the list, reads every wizard folder, selects the first; throws no_projectwizard
    // when there is none.
    void DiscoverWizards();
    // Empties the list; the selection stays.
    void ClearWizards();

    // Reads one description file into info; false when the file cannot be read or names a path
    // that leaves the wizard folder or the project folder.
    bool LoadWizardXml(const std::filesystem::path& path, WizardInfo& info);
    // The same for the file's text, read against the wizard folder being discovered (none: the
    // pages' paths stay relative).
    bool ReadWizardText(const std::string& text, WizardInfo& info);

    // Selects the first wizard whose name equals name without case and returns its index; 0
    // (selection unchanged) when none does.
    int SelectWizardByName(const std::string& name);
    // Selects by position (the wizard list's row); std::out_of_range outside the list.
    void SelectWizard(int index);

    int GetWizardCount() const { return static_cast<int>(wizards_.size()); }
    // std::out_of_range outside the list.
    CountedPointer<WizardInfo> GetWizard(int index) const;
    int GetSelectedIndex() const { return selected_; }
    CountedPointer<WizardInfo> GetSelectedWizard() const { return GetWizard(selected_); }

    // Replaces the input tags in every template file of the selected wizard below
    // projectFolder; std::out_of_range when the selection or a file fails.
    bool ProcessTemplateFiles(const std::filesystem::path& projectFolder);
    // Replaces every "%name%" of the selected wizard's inputs in one file, through a temporary
    // file renamed over it; false when the file cannot be read, is empty or cannot be written.
    bool ReplaceTag(const std::filesystem::path& path);

private:
    CountedPointer<WizardForm> LoadForm(const pugi::xml_node& formNode);
    void ShowFileError(const std::string& text) const;

    std::filesystem::path baseFolder_;
    studio::Prompts* prompts_ = nullptr;
    std::vector<CountedPointer<WizardInfo>> wizards_;
    int selected_ = -1;
    std::string workingFolder_;  // the wizard folder and "/" while its file is read
};

// Whether a path from a description file stays below the folder it is relative to: not
// absolute and without "..".
bool IsContainedRelativePath(const std::string& path);

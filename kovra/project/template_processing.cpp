// The replacement of a wizard's input tags in the files of a new project.
#include <cctype>
#include <stdexcept>

#include "kovra/project/project_wizard.h"
#include "kovra/support/cp1252.h"
#include "kovra/support/file_read.h"
#include "kovra/support/file_replace.h"
#include "kovra/support/log_file.h"

namespace {

// Every occurrence, left to right, without overlap; the replacement text is not searched again.
void ReplaceAll(std::string& text, const std::string& tag, const std::string& value) {
    for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size()))
        text.replace(at, tag.size(), value);
}

// A project file holds its texts in the handheld's character set, as the compiler library writes
// them; the inputs are UTF-8 and go in converted (a character the set lacks as "?"). Every
// other file takes them as they are.
bool IsProjectFile(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".qen";
}

}  // namespace

bool CProjectWizard::ProcessTemplateFiles(const std::filesystem::path& projectFolder) {
    GetLog().Write("Process Template Files for Project %s", projectFolder.c_str());
    const CountedPointer<WizardInfo> wizard = GetSelectedWizard();
    for (const std::string& relative : wizard->templateFiles) {
        GetLog().Write("Process Template File %s", relative.c_str());
        if (!ReplaceTag(projectFolder / relative))
            throw std::out_of_range("failed to process the template file " + relative);
    }
    return true;
}

bool CProjectWizard::ReplaceTag(const std::filesystem::path& path) {
    const bool projectFile = IsProjectFile(path);
    FileReadResult read = ReadRegularFile(path.string(), projectFile ? kMaxProjectFileBytes : kMaxSourceFileBytes);
    if (!read.ok) {
        GetLog().Write("%s", read.error.c_str());
        ShowFileError(read.error);
        return false;
    }
    std::string text = std::move(read.bytes);
    if (text.empty()) {
        GetLog().Write("ReplaceTag(FilePath)::txtFile.Read() returns 0");
        return false;
    }
    const CountedPointer<WizardInfo> wizard = GetSelectedWizard();
    for (const auto& form : wizard->forms) {
        for (const ui::prop* input : OrderedInputs(form->inputs)) {
            const std::string tag = "%" + input->Name() + "%";
            const std::string value = projectFile ? ToCp1252Replacing(input->ToString(), '?') : input->ToString();
            ReplaceAll(text, tag, value);
            GetLog().Write("ReplaceTag %s with %s", tag.c_str(), value.c_str());
        }
    }
    // The original stays whole until the new text is safely on disk beside it. The files are
    // copies the wizard just made: a link among them is replaced, never written through.
    const FileWriteResult written = ReplaceFileAtomically(path.string(), text, FinalLink::ReplaceLink);
    if (!written.ok) {
        GetLog().Write("%s", written.error.c_str());
        ShowFileError(written.error);
        return false;
    }
    return true;
}

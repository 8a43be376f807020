// The replacement of a wizard's input tags in the files of a new project.
#include <cctype>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "kovra/project/project_wizard.h"
#include "kovra/support/cp1252.h"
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
    std::string text;
    {
        std::ifstream in(path, std::ios::binary);
        std::error_code ec;
        if (!in || std::filesystem::is_directory(path, ec)) {
            GetLog().Write("Failed to read file %s", path.c_str());
            ShowFileError("Unable to read the file " + path.string() + ".");
            return false;
        }
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (text.empty()) {
        GetLog().Write("ReplaceTag(FilePath)::txtFile.Read() returns 0");
        return false;
    }
    const bool projectFile = IsProjectFile(path);
    const CountedPointer<WizardInfo> wizard = GetSelectedWizard();
    for (const auto& form : wizard->forms) {
        for (const ui::prop* input : OrderedInputs(form->inputs)) {
            const std::string tag = "%" + input->Name() + "%";
            const std::string value = projectFile ? ToCp1252Replacing(input->ToString(), '?') : input->ToString();
            ReplaceAll(text, tag, value);
            GetLog().Write("ReplaceTag %s with %s", tag.c_str(), value.c_str());
        }
    }
    // The original stays whole until the new text is safely on disk beside it.
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            GetLog().Write("Failed to create file %s", temporary.c_str());
            ShowFileError("Unable to create the file " + temporary.string() + ".");
            return false;
        }
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            std::filesystem::remove(temporary, ec);
            GetLog().Write("Failed to write file %s", temporary.c_str());
            ShowFileError("Unable to write the file " + temporary.string() + ".");
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        GetLog().Write("Failed to rename %s", temporary.c_str());
        return false;
    }
    return true;
}

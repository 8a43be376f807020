/*
 * Holds the table of file kinds and makes a new project file from one of them. AddFileFromTemplate
 * checks the project and the name, has CreateFromTemplate write the file, then registers it with
 * the studio and opens it. Each step depends on the one before, and the first failure puts its
 * text in error and ends the run.
 */
#include "kovra/workbench/dialogs/file_templates.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "kovra/project/dev_studio.h"
#include "kovra/res/string_table.h"
#include "kovra/support/file_name_check.h"
#include "kovra/support/log_file.h"
#include "kovra/support/path_tests.h"
#include "kovra/support/text_case.h"

namespace workbench {

namespace {

// String-table ids of the refusal texts; those loaded with FormatString take the folder, path,
// name or extension as their argument.
constexpr int kTextNoProject = 12221;
constexpr int kTextNameTaken = 12219;
constexpr int kTextCannotCreate = 12222;
constexpr int kTextWrongExtension = 12290;
constexpr int kTextNotAdded = 12291;
constexpr int kTextBadName = 12292;

}  // namespace

const std::array<AddItemTemplate, 3>& AddItemTemplates() {
    // An entry's position must equal its kind, because the dialog uses the kind as an index into
    // this array.
    static const std::array<AddItemTemplate, 3> entries = {{
        {0, 1, "Source File", "Quillmax language source code file", "source1.qc", 12224, ".qc"},
        {1, 32, "Gadget File", "Quillmax language gadget file", "gadget1.qc", 12223, ".qc"},
        {2, 41, "Language File", "Language localization file", "language1.txt", 281, ".txt"},
    }};
    return entries;
}

// Expects bare line feeds: "a\nb\n" grows from 4 to 6 characters. A carriage return already in the
// text is copied as it is.
std::string WithCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

bool CreateFromTemplate(const std::string& projectFolder, const std::string& fileName, std::string& error,
                        int templateId) {
    if (projectFolder.empty() || !DirExists(projectFolder)) {
        error = res::LoadString(kTextNoProject);
        return false;
    }
    const std::string path = (std::filesystem::path(projectFolder) / fileName).string();
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as a
    // taken name.
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        error = res::FormatString(kTextNameTaken, projectFolder);
        return false;
    }
    std::string text = res::LoadString(templateId);
    // A missing template is only logged; the file is still written with what LoadString returned.
    if (!res::HasString(templateId)) GetLog().Write("Failed to load template code for file %s", path.c_str());
    {
        // Binary mode keeps the stream from translating the line feeds again, which on Windows
        // would turn CR LF into CR CR LF.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << WithCrLf(text);
        // Closed before the test, so that a failure while flushing the last data is caught too.
        file.close();
        if (!file) {
            error = res::FormatString(kTextCannotCreate, path);
            return false;
        }
    }
    if (!IsExistingFile(path)) {
        error = res::FormatString(kTextCannotCreate, path);
        return false;
    }
    return true;
}

// A name that is nothing but the extension is refused: ".qc" has 3 characters, the same as the
// extension, while "a.qc" passes that test.
bool AddFileFromTemplate(CDevStudio& studio, const AddItemTemplate& entry, const std::string& fileName,
                         std::string& error) {
    if (!studio.IsProjectOpen()) {
        error = res::LoadString(kTextNoProject);
        return false;
    }
    // Checked before anything is written: the project takes only these names for this kind.
    if (!EndsWithNoCase(fileName, entry.extension) || fileName.size() == std::string(entry.extension).size()) {
        error = res::FormatString(kTextWrongExtension, entry.extension);
        return false;
    }
    // A name is a name in the project folder: a path into another folder is refused.
    if (ValidateFileName(fileName.c_str()) != 0) {
        error = res::FormatString(kTextBadName, fileName);
        return false;
    }
    const std::string folder = studio.GetProjectFolder();
    if (!CreateFromTemplate(folder, fileName, error, entry.templateId)) return false;
    // Built just as CreateFromTemplate builds it, so the file added, or removed after a failure,
    // is the one written.
    const std::string path = (std::filesystem::path(folder) / fileName).string();
    const bool added = entry.kind == 2 ? studio.AddLanguageFile(path) : studio.AddProjectFile(path, entry.kind == 1);
    if (!added) {
        // The error code keeps remove from throwing; the user is told about the failed add, not
        // about a failed clean-up.
        std::error_code ec;
        std::filesystem::remove(path, ec);
        error = res::FormatString(kTextNotAdded, path);
        return false;
    }
    studio.OpenSourceFile(path);
    return true;
}

}  // namespace workbench

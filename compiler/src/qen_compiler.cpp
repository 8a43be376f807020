/*
 * Implements the QenCompiler calls as a thin layer that checks C-string arguments and passes the
 * work to functions in qc. Reading a project loads the file and parses its text; writing makes the
 * text and then replaces the file. Null paths and names are dealt with here, before they reach a
 * std::string or qc. ReadProject, WriteProject, FindFile and QuickParse also turn a std::exception
 * into a failure result or a fallback.
 */
#include "qencompiler/compiler.h"

#include "build.h"
#include "file_access.h"
#include "project_file.h"
#include "quick_parse.h"

namespace {

std::string textOrEmpty(const char* s) { return s ? std::string(s) : std::string(); }

}  // namespace

bool QenCompiler::ReadProject(const char* path, PalmProject& project, ErrorInfo& error)
{
    try {
        // Stands as the reason when path is null, because readWholeFile is not called then.
        std::string why = "no file name";
        const auto text = path ? qc::readWholeFile(path, qc::maxProjectBytes, why) : std::nullopt;
        ErrorInfo failure;
        if (!text)
            failure.message = "cannot open project file: " + why;
        else if (qc::readProjectText(*text, project, failure))
            return true;
        // readProjectText reports only line, column and message, so the file name is added here.
        // Moving failure over error clears what an earlier call left there; on success error is
        // not touched.
        failure.file = textOrEmpty(path);
        error = std::move(failure);
        return false;
    } catch (const std::exception& e) {
        error.file = textOrEmpty(path);
        error.message = e.what();
        return false;
    }
}

bool QenCompiler::WriteProject(const char* path, const PalmProject& project)
{
    try {
        // A null or empty path gives false before any text is made.
        return path && *path && qc::replaceFile(path, qc::writeProjectText(project));
    } catch (const std::exception&) {
        return false;
    }
}

bool QenCompiler::Compile(const char* projectPath, const char* systemPath, const char* outputPath, bool standalone,
                          bool /*reserved*/, const char* debug, const char* languageFile, ErrorInfo& error)
{
    if (!projectPath || !systemPath || !outputPath) {
        error.message = "the project, system data and output paths are required";
        return false;
    }
    // The switches are "debug" or null and a path or null: an empty text is a caller's mistake,
    // not "off", and is reported rather than taken as one.
    if (debug && std::string_view(debug) != "debug") {
        error.message = "the debug switch must be \"debug\" or none, not \"" + std::string(debug) + "\"";
        return false;
    }
    if (languageFile && !*languageFile) {
        error.message = "the language file path is empty; pass none for no language file";
        return false;
    }
    qc::BuildRequest request;
    request.projectPath = projectPath;
    request.systemPath = systemPath;
    request.outputPath = outputPath;
    request.standalone = standalone;
    // Any text other than debug was refused above, so non-null is enough here.
    request.debug = debug != nullptr;
    request.languageFile = textOrEmpty(languageFile);
    return qc::build(request, error);
}

std::string QenCompiler::FindFile(const char* name, const char* projectPath)
{
    try {
        return qc::findProjectFile(name ? name : "", projectPath ? projectPath : "").string();
    } catch (const std::exception&) {
        // Falls back to the name as given, or an empty text for null.
        return textOrEmpty(name);
    }
}

bool QenCompiler::QuickParse(const char* text, bool /*reserved*/, QuickParseInfo& info)
{
    if (!text)
        return false;
    try {
        // Entries are appended to info, which is not cleared first.
        qc::quickParse(text, info);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

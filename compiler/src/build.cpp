/*
 * Turns a project file and its sources into one resource database file. The project is read first,
 * then checks run on the system file, the output path, the database name and the resource ids, and
 * after them the sources are parsed and joined into one program text. Helpers report a problem by
 * throwing BuildError, which build catches and copies into the caller's ErrorInfo, so the first
 * failure ends the build. Writing the output comes last, so a build that fails a check leaves an
 * existing output file alone.
 */
#include "build.h"

#include "file_access.h"
#include "parser.h"
#include "prc_writer.h"
#include "project_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <string_view>
#include <utility>

namespace qc {
namespace {

namespace fs = std::filesystem;

// The first problem of a build; thrown inside this file only.
struct BuildError {
    // Set for problems in a source or system file; left empty for project-level problems, which
    // have no position to show.
    std::string file;
    int line = 0;
    int column = 0;
    std::string message;
};

std::string checkedSource(const fs::path& path, const char* what)
{
    std::string why;
    const auto text = readWholeFile(path, maxSourceBytes, why);
    if (!text)
        throw BuildError{path.string(), 0, 0, std::string("cannot open ") + what + " \"" + path.string() + "\": " + why};
    const ParseResult parsed = parse(*text, ParseMode::Strict);
    if (parsed.error)
        throw BuildError{path.string(), parsed.error->line, parsed.error->column, parsed.error->message};
    return *text;
}

bool endsWithPrc(const std::string& name)
{
    constexpr std::string_view extension = ".prc";
    // A bare ".prc" is refused (4 <= 4) while "a.PRC" passes. The test also keeps the subtraction
    // below from reaching before the start of the name.
    if (name.size() <= extension.size())
        return false;
    return std::equal(extension.begin(), extension.end(), name.end() - extension.size(), [](char a, char b) {
        // tolower is undefined for negative values, which a plain char above 0x7f may be, hence
        // the casts.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Makes a relative path absolute so that it has a parent folder: "app.prc" alone has an empty one,
// which would fail the folder check. If the current folder can't be determined, the path is
// normalized as given.
fs::path absoluteNormal(const fs::path& p)
{
    std::error_code ec;
    fs::path a = fs::absolute(p, ec);
    return (ec ? p : a).lexically_normal();
}

// The output file is the developer's choice, wherever it lies; it must name a Palm database
// file in a folder that exists.
void checkOutputPath(const PalmProject& project, const fs::path& outputPath)
{
    if (project.outputFile.empty())
        throw BuildError{"", 0, 0, "the project names no output file"};
    // Both names are tested, but the file is written to the request's path, not the project's.
    if (!endsWithPrc(project.outputFile) || !endsWithPrc(outputPath.string()))
        throw BuildError{"", 0, 0, "the output file \"" + project.outputFile + "\" must end in \".prc\""};
    const fs::path output = absoluteNormal(outputPath);
    std::error_code ec;
    // With the error code, a folder that cannot be examined counts as missing instead of throwing
    // a filesystem exception.
    if (!fs::is_directory(output.parent_path(), ec))
        throw BuildError{"", 0, 0, "the output folder \"" + output.parent_path().string() + "\" does not exist"};
}

// The handheld names a database with at most 31 bytes and launches the application by it.
void checkDatabaseName(const PalmProject& project)
{
    constexpr std::size_t maxBytes = 31;
    if (project.dbName.empty())
        throw BuildError{"", 0, 0, "the project has no database name"};
    if (project.dbName.size() > maxBytes)
        throw BuildError{"", 0, 0, "the database name \"" + project.dbName + "\" is longer than 31 bytes"};
}

// Two resources of one type and id would overwrite each other on the handheld.
void checkResourceIds(const PalmProject& project)
{
    // Keyed by type and id together, so a form 1000 and a bitmap 1000 may coexist. The value is
    // the name first seen.
    std::map<std::pair<std::string, int>, std::string> seen;
    auto enter = [&](const char* type, int id, const std::string& name) {
        // try_emplace leaves an existing entry untouched, so the message can name both: strings
        // "A" and "B" with id 5 report "A" and then "B".
        const auto [at, fresh] = seen.try_emplace({type, id}, name);
        if (!fresh)
            throw BuildError{"", 0, 0, std::string("two ") + type + " resources have the id " + std::to_string(id) +
                                           ": \"" + at->second + "\" and \"" + name + "\""};
    };
    for (const auto& form : project.forms) {
        enter("tFRM", form.id, form.name);
        for (const auto& bar : form.menuBars)
            enter("MBAR", bar.id, bar.name);
    }
    for (const auto& bitmap : project.bitmaps)
        enter("Tbmp", bitmap.id, bitmap.name);
    for (const auto& string : project.strings)
        enter("tSTR", string.id, string.name);
}

// The added zero counts in the string's size, so it is stored with the data: "abc" becomes 4
// bytes.
std::string zeroTerminated(const std::string& s) { return s + '\0'; }

// Builds the database in memory from texts already read; it touches no file, and throws BuildError
// for a bad creator id or string id.
PrcDatabase assemble(const PalmProject& project, const BuildRequest& request, const std::string& program,
                     const std::string& language)
{
    if (project.creatorId.size() != 4)
        throw BuildError{"", 0, 0, "the creator id \"" + project.creatorId + "\" must be four characters"};
    PrcDatabase db;
    db.name = project.dbName;
    db.creator = project.creatorId;
    // One clock reading serves both fields, so they cannot differ by a second.
    db.created = db.modified = palmTimeNow();

    constexpr std::uint16_t kAppResourceId = 1000;
    // An empty launcher name falls back to the application name.
    db.resources.push_back({"tAIN", kAppResourceId, zeroTerminated(project.launcherName.empty() ? project.appName : project.launcherName)});
    db.resources.push_back({"tver", kAppResourceId, zeroTerminated(project.version)});
    for (const auto& s : project.strings) {
        // Must come before the cast to 16 bits: 65536 would turn into 0 and could clash with a
        // string 0 that checkResourceIds saw as a different id.
        if (s.id < 0 || s.id > 0xffff)
            throw BuildError{"", 0, 0, "string resource \"" + s.name + "\" has the id " + std::to_string(s.id) + ", outside 0 to 65535"};
        db.resources.push_back({"tSTR", static_cast<std::uint16_t>(s.id), zeroTerminated(s.text)});
    }
    db.resources.push_back({"qcod", 1, program});
    // One key=value pair per line, for instance "standalone=1", then "debug=0". The language line
    // and the tLAN resource depend on the same condition, so they appear together or not at all.
    std::string settings = "standalone=" + std::string(request.standalone ? "1" : "0") + "\n" +
                           "debug=" + std::string(request.debug ? "1" : "0") + "\n";
    if (!request.languageFile.empty())
        settings += "language=" + request.languageFile + "\n";
    db.resources.push_back({"qcfg", 1, settings});
    if (!request.languageFile.empty())
        db.resources.push_back({"tLAN", 1, language});
    return db;
}

}  // namespace

bool build(const BuildRequest& request, ErrorInfo& error)
{
    try {
        const fs::path projectPath(request.projectPath);
        std::string why;
        const auto projectText = readWholeFile(projectPath, maxProjectBytes, why);
        if (!projectText)
            throw BuildError{"", 0, 0, "cannot open project file \"" + request.projectPath + "\": " + why};
        PalmProject project;
        ErrorInfo readError;
        // The reader's line number goes into the message text, while the reported file stays
        // empty.
        if (!readProjectText(*projectText, project, readError))
            throw BuildError{"", 0, 0, "project file \"" + request.projectPath + "\" line " + std::to_string(readError.line) +
                                           ": " + readError.message};

        // The returned text is dropped; the system file just has to be readable and parse.
        checkedSource(request.systemPath, "system data file");
        checkOutputPath(project, request.outputPath);
        checkDatabaseName(project);
        checkResourceIds(project);

        // The program text: every gadget and source file, checked, in project order.
        std::string program;
        // Gadget files come before source files, each list in its own order.
        for (const auto* list : {&project.gadgetFiles, &project.sourceFiles}) {
            for (const auto& name : *list) {
                const fs::path path = findProjectFile(name, request.projectPath);
                const std::string text = checkedSource(path, "source file");
                // The marker carries the name as the project spells it, not the path found on
                // disk.
                program += "#file " + name + "\n" + text;
                // Without a final newline the next "#file" marker would be glued to the last line
                // of this text.
                if (!text.empty() && text.back() != '\n')
                    program += '\n';
            }
        }
        std::string language;
        // Unlike the sources, the language file is not parsed.
        if (!request.languageFile.empty()) {
            const fs::path path = findProjectFile(request.languageFile, request.projectPath);
            const auto text = readWholeFile(path, maxSourceBytes, why);
            if (!text)
                throw BuildError{"", 0, 0, "cannot open language file \"" + path.string() + "\": " + why};
            language = *text;
        }

        // Encoding finishes before the output is touched, so an exception here leaves the old file
        // in place.
        const std::string image = encodePrc(assemble(project, request, program, language));
        if (!replaceFile(request.outputPath, image))
            throw BuildError{"", 0, 0, "cannot write output file \"" + request.outputPath + "\""};
        return true;
    } catch (const BuildError& e) {
        // BuildError does not derive from std::exception and needs its own handler.
        error.file = e.file;
        error.line = e.line;
        error.column = e.column;
        error.message = e.message;
    } catch (const std::exception& e) {
        // Covers exceptions such as a failed allocation. The position is reset so that an old one
        // in the caller's record is not paired with this message.
        error.file.clear();
        error.line = error.column = 0;
        error.message = std::string("internal error: ") + e.what();
    }
    return false;
}

}  // namespace qc

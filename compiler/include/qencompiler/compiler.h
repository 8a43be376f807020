// The compiler library: projects, builds, quick parses and the symbol database.
//
// Paths are narrow texts. Records, texts and vectors passed by reference are owned by the
// caller; results are written into them. No call throws.
#pragma once

#include "qencompiler/records.h"

#include <string>
#include <vector>

// Reads, writes and compiles projects. Holds no state; one instance serves a whole program.
class QenCompiler {
public:
    // Fills `project` from the project file. A missing, empty, truncated or malformed file
    // gives false and describes the problem in `error` (file, line, message).
    bool ReadProject(const char* path, PalmProject& project, ErrorInfo& error);

    // Writes the project file. The previous file is replaced only once the new one is complete,
    // so a failed write leaves it untouched; false on any I/O error.
    bool WriteProject(const char* path, const PalmProject& project);

    // Compiles the project file at `projectPath` with the system data file `systemPath` into the
    // Palm resource database `outputPath` (a ".prc" file in a folder that exists). `debug` is
    // "debug" or null, `languageFile` a path or null (an empty text is an error, not "off").
    // True writes the output; false leaves the first error's file, 1-based line and column and
    // message in `error` and writes nothing.
    bool Compile(const char* projectPath, const char* systemPath, const char* outputPath, bool standalone,
                 bool reserved, const char* debug, const char* languageFile, ErrorInfo& error);

    // The full path of a file that the project names: an absolute name as given, otherwise the
    // project folder followed by the name, also when no such file exists. When only a name
    // differing in letter case exists, that one.
    std::string FindFile(const char* name, const char* projectPath);

    // Lists the declarations of one source text (kinds: QuickParseKind in records.h) and the
    // method names of each structure. Text that does not parse is skipped. False only for null.
    bool QuickParse(const char* text, bool reserved, QuickParseInfo& info);
};

// A handle on the one symbol database of the process. Handles are cheap: make one per use;
// the database outlives them. Every call is safe from any thread.
class QenSymParser {
public:
    explicit QenSymParser(bool reserved = false);

    void Clear();

    // Parses the file and enters its declarations, replacing an earlier entry of the same
    // path. A missing file is entered empty. `refresh` is true for project files during a
    // refresh; it does not change what is entered.
    void AddFile(const std::string& path, bool refresh);

    // The unsaved text of an open editor stands in for the file at `path`.
    void AddBuffer(const std::string& path, const std::string& text, bool reserved);

    // The project's resource names with their type names, pairwise; replaces the earlier list.
    // Definitions of these names are found in the project file `projectPath`.
    void AddRes(const std::string& projectPath, const std::vector<std::string>& names,
                const std::vector<std::string>& typeNames);

    // Completion candidates at `offset` in `text` (the editor text of `file`): after "." or
    // "->" the members of the type before it, otherwise every visible name. False when the
    // type before a "." is unknown.
    bool FindSyms(const std::string& file, const std::string& text, int offset, bool typed,
                  std::vector<SPSymbol>& symbols);

    // The declaration of the symbol under `offset`.
    bool FindSymbolDecl(const std::string& file, const std::string& text, int offset, std::string& declaration);

    // The declaration of the function or method whose call's parentheses hold `offset`.
    bool FindMethodDecl(const std::string& file, const std::string& text, int offset, std::string& declaration);

    // Where the symbol under `offset` is defined: its file and 1-based line. For a resource
    // name, the project file.
    bool FindDef(const std::string& file, const std::string& text, int offset, std::string& defFile, int& line);

    // True for a source file (".qc") that was entered through AddFile or AddBuffer.
    bool IsProjectFile(const std::string& path);
};

// Image indices of completion candidates in the editor's symbol image strip.
enum SymbolImage : int {
    kImageGlobal = 0,     // global variable
    kImageLocal = 1,      // local variable
    kImageParameter = 2,  // parameter
    kImageMember = 3,     // member variable
    kImageStruct = 4,     // structure
    kImageEnum = 5,       // enumeration
    kImageFunction = 6,   // global function
    kImageMethod = 7,     // member function or handler
    kImageConstant = 8,   // enumeration constant or #define
    kImageResource = 10,  // resource of the project
};

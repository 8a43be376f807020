// The one symbol database of the process: the declarations of the system data file, of the
// project's files (or the unsaved texts of their editors) and the project's resource names.
#pragma once

#include "parser.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace qc {

struct FileSymbols {
    std::string path;
    std::string text;  // the bytes `unit` was parsed from
    Unit unit;
};

struct Resource {
    std::string name;
    std::string typeName;
};

// What a query sees: every entered file, the resources and the project file.
struct SymbolSnapshot {
    const std::map<std::string, FileSymbols>& files;
    const std::vector<Resource>& resources;
    const std::string& projectPath;
};

class SymbolDatabase {
public:
    static SymbolDatabase& instance();

    // Forgets every entry. The entries' parses are kept aside until the next clear, so that a
    // refresh (a clear and every file added again) parses only texts whose bytes changed.
    void clear();
    void addFile(const std::string& path);
    void addText(const std::string& path, std::string_view text);
    void setResources(const std::string& projectPath, std::vector<Resource> resources);
    bool isProjectFile(const std::string& path);

    // Runs `query` with the database locked.
    template <typename F>
    auto withSnapshot(F&& query)
    {
        std::lock_guard lock(mutex_);
        return query(SymbolSnapshot{files_, resources_, projectPath_});
    }

private:
    // Moves the entry of `key` from the last generation back in when it was parsed from the
    // same bytes; true when the database then holds `text` for `key`. Called locked.
    bool reuse(const std::string& key, std::string_view text);

    std::mutex mutex_;
    std::map<std::string, FileSymbols> files_;  // by normalized path
    std::map<std::string, FileSymbols> lastGeneration_;  // entries before the last clear
    std::vector<Resource> resources_;
    std::string projectPath_;
};

// Absolute and lexically normal, the key under which a file is entered.
std::string normalizePath(const std::string& path);

}  // namespace qc

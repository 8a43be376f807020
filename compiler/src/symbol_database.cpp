/*
 * Keeps the parsed symbols of source files under normalized paths, guarded by mutex_. A refresh
 * calls clear and then adds the files again; clear sets the old entries aside, and reuse takes
 * back those whose text is unchanged, so only changed files are parsed.
 */
#include "symbol_database.h"

#include "file_access.h"

#include <filesystem>
#include <strings.h>

namespace qc {

namespace fs = std::filesystem;

// Works on the text of the path without following links: in /work, a/../b.qc becomes /work/b.qc.
std::string normalizePath(const std::string& path)
{
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(path), ec);
    if (ec)
        p = fs::path(path);
    return p.lexically_normal().string();
}

SymbolDatabase& SymbolDatabase::instance()
{
    static SymbolDatabase database;
    return database;
}

void SymbolDatabase::clear()
{
    std::lock_guard lock(mutex_);
    lastGeneration_ = std::move(files_);
    // A moved-from map has no guaranteed contents, so it is emptied explicitly. Entries not taken
    // back before the next clear are dropped by it.
    files_.clear();
    resources_.clear();
    projectPath_.clear();
}

void SymbolDatabase::addFile(const std::string& path)
{
    std::string why;
    const auto text = readWholeFile(path, maxSourceBytes, why);
    // An unreadable file is entered with empty text, so isProjectFile can still find it.
    addText(path, text ? std::string_view(*text) : std::string_view{});
}

// The caller must hold mutex_. True means files_ already has this text under the key.
bool SymbolDatabase::reuse(const std::string& key, std::string_view text)
{
    if (const auto entered = files_.find(key); entered != files_.end())
        return entered->second.text == text;
    const auto kept = lastGeneration_.find(key);
    if (kept == lastGeneration_.end() || kept->second.text != text)
        return false;
    // Moves the map node itself, so neither the text nor the parsed unit is copied.
    files_.insert(lastGeneration_.extract(kept));
    return true;
}

void SymbolDatabase::addText(const std::string& path, std::string_view text)
{
    std::string key = normalizePath(path);
    {
        std::lock_guard lock(mutex_);
        if (reuse(key, text))
            return;
    }
    // Parse outside the lock: a refresh parses many files while the editor may ask.
    FileSymbols entry{key, std::string(text), parse(text, ParseMode::Tolerant).unit};
    std::lock_guard lock(mutex_);
    // If two threads parsed the same path meanwhile, the later one to lock wins.
    files_.insert_or_assign(std::move(key), std::move(entry));
}

void SymbolDatabase::setResources(const std::string& projectPath, std::vector<Resource> resources)
{
    std::lock_guard lock(mutex_);
    projectPath_ = projectPath;
    resources_ = std::move(resources);
}

bool SymbolDatabase::isProjectFile(const std::string& path)
{
    const std::string key = normalizePath(path);
    const std::string ext = fs::path(key).extension().string();
    if (::strcasecmp(ext.c_str(), ".qc") != 0)
        return false;
    std::lock_guard lock(mutex_);
    return files_.count(key) != 0;
}

}  // namespace qc

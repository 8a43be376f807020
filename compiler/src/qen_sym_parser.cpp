/*
 * Gives the editor its symbol calls on top of the one SymbolDatabase of the process. Files,
 * buffers and resources go in through the Add methods; the Find methods pass through query, which
 * builds a SymbolQuery over a snapshot and the caller's text. What one QenSymParser adds or clears
 * is seen by the others, as they share that database.
 */
#include "qencompiler/compiler.h"

#include "symbol_database.h"
#include "symbol_query.h"

#include <algorithm>

namespace {

qc::SymbolDatabase& db() { return qc::SymbolDatabase::instance(); }

// A negative offset counts as the start of the text; a plain cast would turn -1 into a huge
// number.
std::size_t toOffset(int offset) { return offset < 0 ? 0 : static_cast<std::size_t>(offset); }

// Runs a query on the locked database; a failure inside never reaches the editor.
template <typename F>
bool query(const std::string& file, const std::string& text, F&& ask)
{
    try {
        // The snapshot and the query are used only inside this callback, so ask must copy out what
        // it wants to keep.
        return db().withSnapshot([&](const qc::SymbolSnapshot& snapshot) {
            const qc::SymbolQuery q(snapshot, file, text);
            return ask(q);
        });
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

QenSymParser::QenSymParser(bool /*reserved*/) {}

void QenSymParser::Clear() { db().clear(); }

void QenSymParser::AddFile(const std::string& path, bool /*refresh*/)
{
    try {
        // If reading or parsing throws, the database keeps the entry it had for this path, since
        // addText stores only after a complete parse.
        db().addFile(path);
    } catch (const std::exception&) {
    }
}

void QenSymParser::AddBuffer(const std::string& path, const std::string& text, bool /*reserved*/)
{
    try {
        db().addText(path, text);
    } catch (const std::exception&) {
    }
}

void QenSymParser::AddRes(const std::string& projectPath, const std::vector<std::string>& names,
                          const std::vector<std::string>& typeNames)
{
    std::vector<qc::Resource> resources;
    // Names and types are paired by position and a surplus on either side is dropped: three names
    // with two types give two resources.
    const std::size_t n = std::min(names.size(), typeNames.size());
    resources.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        resources.push_back(qc::Resource{names[i], typeNames[i]});
    // Replaces the earlier list, so names must hold the project's full set.
    db().setResources(projectPath, std::move(resources));
}

bool QenSymParser::FindSyms(const std::string& file, const std::string& text, int offset, bool typed,
                            std::vector<SPSymbol>& symbols)
{
    return query(file, text, [&](const qc::SymbolQuery& q) { return q.completions(toOffset(offset), typed, symbols); });
}

bool QenSymParser::FindSymbolDecl(const std::string& file, const std::string& text, int offset, std::string& declaration)
{
    return query(file, text, [&](const qc::SymbolQuery& q) { return q.declarationAt(toOffset(offset), declaration); });
}

bool QenSymParser::FindMethodDecl(const std::string& file, const std::string& text, int offset, std::string& declaration)
{
    return query(file, text, [&](const qc::SymbolQuery& q) { return q.callDeclarationAt(toOffset(offset), declaration); });
}

bool QenSymParser::FindDef(const std::string& file, const std::string& text, int offset, std::string& defFile, int& line)
{
    return query(file, text, [&](const qc::SymbolQuery& q) { return q.definitionAt(toOffset(offset), defFile, line); });
}

bool QenSymParser::IsProjectFile(const std::string& path)
{
    try {
        return db().isProjectFile(path);
    } catch (const std::exception&) {
        return false;
    }
}

/*
 * Filters the compiler library's symbols for the completion list and for completing in place; both
 * skip the same hidden names, so a prefix never completes to a symbol the list leaves out.
 */
#include "kovra/workbench/editor/completion_rules.h"

namespace workbench {

namespace {

bool Hidden(const SPSymbol& symbol) { return !symbol.name.empty() && symbol.name[0] == '_'; }

}  // namespace

std::vector<CompletionEntry> CompletionEntries(const std::vector<SPSymbol>& symbols) {
    std::vector<CompletionEntry> entries;
    entries.reserve(symbols.size());
    for (const SPSymbol& symbol : symbols) {
        if (Hidden(symbol)) continue;
        entries.push_back({symbol.name, symbol.description, symbol.image});
    }
    return entries;
}

std::optional<std::string> UniqueCompletion(const std::vector<SPSymbol>& symbols, const std::string& prefix) {
    if (prefix.empty()) return std::nullopt;
    const SPSymbol* match = nullptr;
    for (const SPSymbol& symbol : symbols) {
        if (Hidden(symbol)) continue;
        if (symbol.name.size() < prefix.size() || symbol.name.compare(0, prefix.size(), prefix) != 0) continue;
        // A second match ends the search, even one with the same name: "pri" gives nothing when
        // both "print" and "printer" are there.
        if (match) return std::nullopt;
        match = &symbol;
    }
    if (!match || match->name.empty()) return std::nullopt;
    return match->name;
}

std::string TrimBlanks(const std::string& text) {
    const size_t begin = text.find_first_not_of(" \t\r\n");
    // Text of blanks alone stops here, before npos could reach substr.
    if (begin == std::string::npos) return {};
    const size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

}  // namespace workbench

// Which symbols the completion list shows and when a typed prefix completes in place.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qencompiler/records.h"

namespace workbench {

struct CompletionEntry {
    std::string name;
    std::string tip;
    int image = 0;
};

// The symbols in the library's order; names beginning with "_" are left out.
std::vector<CompletionEntry> CompletionEntries(const std::vector<SPSymbol>& symbols);

// The one listed symbol that begins with the prefix (case counts); nothing when the prefix is
// empty or no or several symbols match.
std::optional<std::string> UniqueCompletion(const std::vector<SPSymbol>& symbols, const std::string& prefix);

// Blanks trimmed from both ends.
std::string TrimBlanks(const std::string& text);

// The parameter tip's nesting: the count after a typed parenthesis, and whether the tip of the
// enclosing call shows again.
struct ParameterNesting {
    int count = 0;
    // "(" typed; shown tells whether a tip is visible after asking for one.
    void Opened(bool shown) {
        if (shown) ++count;
    }
    // ")" typed while a tip is visible; true when the enclosing call's tip should show.
    bool Closed() {
        --count;
        if (count > 0) return true;
        count = 0;
        return false;
    }
};

}  // namespace workbench

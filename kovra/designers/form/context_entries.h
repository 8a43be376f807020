// The entries of a designer's context menu for the clicked object: its own commands (Paste
// only when something can be pasted), then, with several objects selected in the form
// designer, the alignment commands.
#pragma once

#include <string>
#include <vector>

#include "kovra/model/core/interfaces.h"

namespace designers {

struct ContextEntry {
    std::string text;
    int command = 0;  // 0 for a separator
};

std::vector<ContextEntry> BuildContextEntries(const ui::Defined* object, bool canPaste, bool withAlignment);

}  // namespace designers

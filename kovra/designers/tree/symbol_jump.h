// Jumps into source files, posted so that they run after the event that asked for them: to a
// symbol's line, and the appending of a new event handler's stub. Each carries its own copy of
// the symbol, so nothing depends on the row or item that asked still existing.
#pragma once

#include "kovra/model/core/symbol.h"

namespace designers {

// Opens the symbol's file and puts the caret on its line.
void PostGotoSymbol(ui::Symbol symbol);
// Appends the handler stub of an event that has none yet.
void PostAddHandler(ui::Symbol symbol);

}  // namespace designers

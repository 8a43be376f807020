// The quick parse of a source file for the source tree and the function list: the compiler
// library's entries in the order they are listed, and the file node's symbol children.
#pragma once

#include <string>
#include <vector>

#include "qencompiler/records.h"

namespace ui {
class Defined;
}

namespace workbench {

// Lower ranks are listed first: includes, structures, variables, enumerations, member
// functions, handlers, global functions; kinds the library does not make go last.
int KindRank(int kind);

// By kind rank, then owner, then name, then line (texts as bytes, case counts).
void SortQuickParseEntries(std::vector<QuickParseEntry>& entries);

// "owner.name" for member functions and handlers, else the name.
std::string EntryLabel(const QuickParseEntry& entry);

// Replaces the node's children by one symbol per entry (sorted), gives each structure's symbol
// the structure's member names as its events, and marks the node as parsed.
void ApplyQuickParse(ui::Defined& fileNode, QuickParseInfo info, const std::string& file);

}  // namespace workbench

// The items of the editor toolbar's two drop-down menus, built each time a menu opens: the
// forms of the open project, and the functions of the active editor's text.
#pragma once

#include <string>
#include <vector>

#include "qencompiler/records.h"

class project;

namespace designers {

inline constexpr int kFormsFirstCommand = 2200;
inline constexpr int kFormsLastCommand = 2299;
inline constexpr int kFunctionsFirstCommand = 2500;
inline constexpr int kFunctionsLastCommand = 3499;

struct FormItem {
    std::string name;
    int id = 0;
};

struct FunctionItem {
    std::string label;  // "owner.name" for member functions and handlers, else the name
    int line = 0;
    int kind = 0;
};

// The forms in folder order (command kFormsFirstCommand + index).
std::vector<FormItem> FormItems(const project& current);

// The quick parse's entries in the function list's order (command kFunctionsFirstCommand + index).
std::vector<FunctionItem> FunctionItems(QuickParseInfo info);

}  // namespace designers

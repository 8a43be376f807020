// The longest run of plain characters that every match of a search expression holds, found
// from the expression's text alone. The search looks for it with memmem first and runs the
// expression only on the lines that hold it, which is far quicker than running the expression
// over every byte. Anything the reading below does not fully understand gives no run (the
// expression then runs everywhere), so a run it gives can never lose a match.
#pragma once

#include <string>
#include <string_view>

namespace workbench {

// The run for an expression in the search's syntax (egrep, with \d \w \s \b), or "" when none
// is known to be required. Without matchCase the run is in ASCII lower case and holds no
// byte outside ASCII, nor a "k" or an "s" (whose case folds to letters beyond it), so that it
// can be looked for in a lower-cased copy of the text.
std::string RequiredLiteral(std::string_view expression, bool matchCase);

}  // namespace workbench

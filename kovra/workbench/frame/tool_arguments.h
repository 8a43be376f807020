// How a user tool's arguments become the argument vector of the program it runs: the text is
// split into words as a shell would split it (blanks separate, quotes group, a backslash takes
// the next character), then each word's macros are replaced. A macro's value stays inside its
// word, so a path holding blanks is one argument. Nothing here reaches a shell.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace workbench {

// The argument macros a tool may use, with what each stands for.
struct ToolMacro {
    const char* name;         // as written in the arguments, e.g. "$(FilePath)"
    const char* description;  // for the tools dialog
};
const std::vector<ToolMacro>& ToolMacros();

// The values of the macros at the moment the tool runs, by macro name; a macro without a value
// stands for the empty text.
using ToolMacroValues = std::map<std::string, std::string>;

struct ToolWord {
    std::string text;
    bool quoted = false;  // a quote was part of the word, so an empty word is still a word
};

// The words of the text. An unclosed quote runs to the end of the text.
std::vector<ToolWord> SplitToolArguments(const std::string& text);

// The text with every known macro replaced by its value; an unknown "$(...)" stays as written.
std::string ExpandToolMacros(const std::string& text, const ToolMacroValues& values);

// The program followed by the expanded words. A word that was only macros without values, and
// no quotes, gives no argument (the file manager is not handed an empty folder).
std::vector<std::string> ToolArgumentVector(const std::string& program, const std::string& arguments,
                                            const ToolMacroValues& values);

}  // namespace workbench

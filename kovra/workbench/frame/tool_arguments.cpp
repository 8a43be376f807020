/*
 * Builds a program's argument vector in two passes: the argument text is first cut into words,
 * with quotes and backslashes resolved, and only then are the macros in each word replaced. The
 * order matters, because a value put in after the split is not read for blanks, quotes or
 * backslashes. ToolArgumentVector runs both passes, and uses the quoted mark left by the first to
 * decide whether a word that came out empty is still an argument.
 */
#include "kovra/workbench/frame/tool_arguments.h"

namespace workbench {

const std::vector<ToolMacro>& ToolMacros() {
    static const std::vector<ToolMacro> macros{
        {"$(FilePath)", "the active source file, with its folder"},
        {"$(FileDir)", "the folder of the active source file"},
        {"$(FileName)", "the name of the active source file"},
        {"$(CurLine)", "the caret's line in the active source file"},
        {"$(ProjectDir)", "the folder of the open project"},
        {"$(ProjectPath)", "the open project's file"},
    };
    return macros;
}

std::vector<ToolWord> SplitToolArguments(const std::string& text) {
    std::vector<ToolWord> words;
    ToolWord word;
    bool inWord = false;
    // The quote character that is open, or 0 outside quotes; the other kind of quote is plain text
    // meanwhile.
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote) {
                quote = 0;
            } else if (c == '\\' && quote == '"' && i + 1 < text.size() &&
                       (text[i + 1] == '"' || text[i + 1] == '\\')) {
                // Inside double quotes a backslash is dropped only before a double quote or
                // another backslash, so "C:\dir" keeps its backslash; unquoted, C:\dir becomes
                // C:dir.
                word.text += text[++i];
            } else {
                word.text += c;
            }
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (inWord) words.push_back(std::move(word));
            word = {};
            inWord = false;
            continue;
        }
        // Set before the quote is looked at, so that a bare "" still counts as a word.
        inWord = true;
        if (c == '"' || c == '\'') {
            quote = c;
            word.quoted = true;
        } else if (c == '\\' && i + 1 < text.size()) {
            word.text += text[++i];
        } else {
            word.text += c;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

std::string ExpandToolMacros(const std::string& text, const ToolMacroValues& values) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find("$(", pos);
        if (start == std::string::npos) break;
        // The name ends at the first ")": "$(Foo$(CurLine))" is read as the unknown
        // "$(Foo$(CurLine)" and stays as written. Without any ")" the rest of the text is copied
        // unchanged.
        const std::size_t end = text.find(')', start + 2);
        if (end == std::string::npos) break;
        out.append(text, pos, start - pos);
        const std::string name = text.substr(start, end - start + 1);
        bool known = false;
        for (const ToolMacro& macro : ToolMacros()) known = known || name == macro.name;
        if (known) {
            const auto found = values.find(name);
            if (found != values.end()) out += found->second;
        } else {
            out += name;
        }
        // Goes on after the macro in the source text, so a "$(" inside a value is not expanded
        // again.
        pos = end + 1;
    }
    out.append(text, pos, std::string::npos);
    return out;
}

std::vector<std::string> ToolArgumentVector(const std::string& program, const std::string& arguments,
                                            const ToolMacroValues& values) {
    // The program is expanded but not split, so blanks in its path need no quotes.
    std::vector<std::string> argv{ExpandToolMacros(program, values)};
    for (const ToolWord& word : SplitToolArguments(arguments)) {
        std::string expanded = ExpandToolMacros(word.text, values);
        if (expanded.empty() && !word.quoted) continue;
        argv.push_back(std::move(expanded));
    }
    return argv;
}

}  // namespace workbench

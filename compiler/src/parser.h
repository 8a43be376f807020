// Declarations of one .qc text and the parser that finds them.
#pragma once

#include "lexer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qc {

struct Param {
    std::string type;
    std::string name;  // may be empty in a declaration
};

// A function, a member function ("type Owner.name(...)"), a method declared inside a struct or
// an event handler ("handler Owner.event()").
struct Function {
    std::string returnType;
    std::string owner;  // empty for a global function
    std::string name;
    std::vector<Param> params;
    int line = 0;
    bool handler = false;
    bool hasBody = false;
    std::size_t bodyBegin = 0;  // offset of "{"
    std::size_t bodyEnd = 0;    // offset just past "}"

    std::string parameterText() const;  // "(int a, string b)"
    std::string declaration() const;    // "void Owner.name(int a)"
};

struct Field {
    std::string type;
    std::string name;
    int line = 0;
};

struct Struct {
    std::string name;
    int line = 0;
    std::vector<Field> fields;
    std::vector<Function> methods;  // declared inside the struct
};

struct EnumConstant {
    std::string name;
    int line = 0;
};

struct Enum {
    std::string name;  // empty for an anonymous enumeration
    int line = 0;
    std::vector<EnumConstant> constants;
};

struct Variable {
    std::string type;
    std::string name;
    int line = 0;
};

struct Include {
    std::string name;
    bool library = false;  // "library x" rather than "#include"
    int line = 0;
};

struct Unit {
    std::vector<Include> includes;
    std::vector<Struct> structs;
    std::vector<Enum> enums;
    std::vector<Variable> globals;
    std::vector<Variable> defines;  // "#define NAME value": name only, type empty
    std::vector<Function> functions;  // global and member definitions, prototypes and handlers
};

enum class ParseMode {
    Strict,    // stop at the first error and check every body's statements (the build)
    Tolerant,  // skip what does not parse and collect what does (quick parse, symbols)
};

struct ParseResult {
    Unit unit;
    std::optional<Diagnostic> error;  // the first error, by position
};

ParseResult parse(std::string_view text, ParseMode mode);

// Parses an already tokenized text (the tokens must come from the same text).
ParseResult parseTokens(const std::vector<Token>& tokens, ParseMode mode);

// "const UIForm*[]" -> "UIForm": the name under which a type's members are looked up.
std::string baseTypeName(std::string_view type);

bool isBuiltinType(std::string_view word);

}  // namespace qc

// Answers to the editor's questions about one text: completion candidates, declarations and
// definitions, seen against the symbol database.
#pragma once

#include "qencompiler/records.h"
#include "symbol_database.h"

#include <string>
#include <string_view>
#include <vector>

namespace qc {

class SymbolQuery {
public:
    // `text` is the editor text of `file`; it replaces the database's entry of that file.
    SymbolQuery(const SymbolSnapshot& db, const std::string& file, std::string_view text);

    bool completions(std::size_t offset, bool typed, std::vector<SPSymbol>& out) const;
    bool declarationAt(std::size_t offset, std::string& out) const;
    bool callDeclarationAt(std::size_t offset, std::string& out) const;
    bool definitionAt(std::size_t offset, std::string& file, int& line) const;

private:
    struct Local {
        std::string type;
        std::string name;
        int line = 0;
        bool parameter = false;
    };
    struct Context {
        std::string owner;  // of a member function or handler
        std::vector<Local> locals;  // parameters first, then locals declared before the caret
    };
    struct UnitRef {
        const std::string* path;
        const Unit* unit;
    };
    // What a name stands for.
    struct Found {
        enum class Kind { None, Local, Global, Function, Struct, Enum, Constant, Resource, Field, Method } kind = Kind::None;
        std::string type;         // its value's type (for members: the member's type)
        std::string declaration;  // text shown to the user
        std::string scope;        // the structure of a member
        std::string file;
        int line = 0;
    };

    std::size_t tokenCountBefore(std::size_t offset) const;
    Context contextAt(std::size_t tokenIndex) const;
    // Type of the expression chain ending just before token `dot` ("a.b." or "f()."), or "".
    std::string chainType(std::size_t dot, const Context& ctx) const;
    std::string typeOfName(const std::string& name, bool call, const Context& ctx) const;
    Found lookup(const std::string& name, const Context& ctx) const;
    Found member(const std::string& type, const std::string& name) const;
    const Struct* findStruct(const std::string& name, const std::string** file = nullptr) const;
    const Function* findMemberDefinition(const std::string& owner, const std::string& name, const std::string** file) const;
    void wordAt(std::size_t offset, std::size_t& begin, std::size_t& end) const;
    // Resolves the word at `offset`, also after "x." chains.
    Found resolveWord(std::size_t offset) const;

    const SymbolSnapshot& db_;
    std::string file_;
    std::string_view text_;
    std::vector<Token> tokens_;
    Unit current_;
    std::vector<UnitRef> units_;  // the current text first
};

}  // namespace qc

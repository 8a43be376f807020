/*
 * Resolves names in one editor text from its tokens and from the parsed units of that text and the
 * other files. The constructor tokenizes and parses once, and the const queries share that result.
 * A query turns its byte offset into a token count, has contextAt rebuild the enclosing function's
 * owner and locals, then uses lookup for a plain name, or chainType and a member search for a name
 * after "." or "->". The snapshot and the text are referred to, not copied, so both must outlive
 * the object.
 */
#include "symbol_query.h"

#include "qencompiler/compiler.h"

#include <algorithm>
#include <set>

namespace qc {
namespace {

bool isPunct(const Token& t, std::string_view p) { return t.kind == TokenKind::Punct && t.text == p; }
bool isMemberAccess(const Token& t) { return isPunct(t, ".") || isPunct(t, "->"); }
bool isName(const Token& t) { return t.isIdentifier() && !isKeyword(t.text); }
// Refuses keywords that name no builtin type, so contextAt does not take a statement keyword
// followed by a name for a declaration.
bool isTypeWord(const Token& t) { return t.isIdentifier() && (!isKeyword(t.text) || isBuiltinType(t.text)); }
bool isIdentChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

// Index of the bracket that opens the one at `close`, searching backwards; npos when none.
std::size_t matchingOpen(const std::vector<Token>& t, std::size_t close)
{
    // Only brackets of the same kind as the one at `close` are counted; other kinds in between are
    // passed over.
    const std::string_view open = t[close].text == ")" ? "(" : t[close].text == "]" ? "[" : "{";
    int depth = 0;
    // Starts at `close` itself, which brings depth to 1. In "f(a(b))" from the last ")", depth
    // goes 1, 2, 1, 0 and the result is index 1.
    for (std::size_t i = close + 1; i-- > 0;) {
        if (isPunct(t[i], t[close].text))
            ++depth;
        else if (isPunct(t[i], open) && --depth == 0)
            return i;
    }
    return std::string::npos;
}

std::string variableDeclaration(const std::string& type, const std::string& name) { return type + " " + name; }

// `description` also fills the declaration, so the two texts of a candidate are the same.
SPSymbol makeSymbol(int image, int kind, const std::string& name, const std::string& type, const std::string& description,
                    const std::string& scope, const std::string& file, int line)
{
    SPSymbol s;
    s.image = image;
    s.kind = kind;
    s.name = name;
    s.type = type;
    s.description = description;
    s.scope = scope;
    s.file = file;
    s.line = line;
    s.declaration = description;
    return s;
}

}  // namespace

SymbolQuery::SymbolQuery(const SymbolSnapshot& db, const std::string& file, std::string_view text)
    : db_(db), file_(file), text_(text)
{
    LexResult lexed = tokenize(text);
    tokens_ = std::move(lexed.tokens);
    // The parser is handed the list with its End token still in place, so this comes before the
    // pop_back.
    current_ = parseTokens(tokens_, ParseMode::Tolerant).unit;
    tokens_.pop_back();  // the End token; queries look only at real tokens
    // The order of units_ decides between equal names: this text comes first, the other files
    // follow in path order. The entry points into this object, at file_ and current_.
    units_.push_back(UnitRef{&file_, &current_});
    const std::string key = normalizePath(file);
    for (const auto& [path, entry] : db_.files)
        if (path != key)
            units_.push_back(UnitRef{&entry.path, &entry.unit});
}

std::size_t SymbolQuery::tokenCountBefore(std::size_t offset) const
{
    // The binary search relies on the tokens being in text order. A token ending exactly at
    // `offset` counts, one reaching past it does not: in "a.b", offset 2 gives 2, the "a" and the
    // ".".
    return static_cast<std::size_t>(
        std::partition_point(tokens_.begin(), tokens_.end(), [&](const Token& t) { return t.end() <= offset; }) - tokens_.begin());
}

// Looks only at tokens, so it also works where the parse of a half-written function yields little.
// The result is empty unless token `n` lies inside a block that follows "name(...)".
SymbolQuery::Context SymbolQuery::contextAt(std::size_t n) const
{
    Context ctx;
    std::size_t blockStart = std::string::npos;
    int depth = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (isPunct(tokens_[i], "{")) {
            // Only the outermost open brace is kept, so nested blocks do not hide the function's
            // header. A "}" without an open block is ignored.
            if (depth++ == 0)
                blockStart = i;
        } else if (isPunct(tokens_[i], "}") && depth > 0) {
            if (--depth == 0)
                blockStart = std::string::npos;
        }
    }
    // A block not preceded by ")", such as a struct body, is no function body and gives an empty
    // context.
    if (blockStart == std::string::npos || blockStart == 0 || !isPunct(tokens_[blockStart - 1], ")"))
        return ctx;
    const std::size_t open = matchingOpen(tokens_, blockStart - 1);
    if (open == std::string::npos || open == 0 || !tokens_[open - 1].isIdentifier())
        return ctx;
    // In "btn.click(int a) {" the "(" is token 3, so the owner is token 0, "btn".
    if (open >= 3 && isPunct(tokens_[open - 2], ".") && tokens_[open - 3].isIdentifier())
        ctx.owner = std::string(tokens_[open - 3].text);

    // Parameters: "type name" pieces between the parentheses.
    std::vector<const Token*> piece;
    auto flush = [&] {
        // The last token of a piece is the name and those before it form the type: "Item* p" gives
        // the type text "Item*" and the name "p". A lone type, as in "(void)", adds no parameter.
        if (piece.size() >= 2 && isName(*piece.back())) {
            std::string type;
            for (std::size_t k = 0; k + 1 < piece.size(); ++k)
                type += piece[k]->text;
            ctx.locals.push_back(Local{baseTypeName(type), std::string(piece.back()->text), piece.back()->line, true});
        }
        piece.clear();
    };
    // The bound stops short of the ")" just before the block; the flush after the loop takes the
    // last piece, which no comma ends.
    for (std::size_t i = open + 1; i + 1 < blockStart; ++i) {
        if (isPunct(tokens_[i], ","))
            flush();
        else
            piece.push_back(&tokens_[i]);
    }
    flush();

    // Locals: "Type name" followed by "=", ";", "," or "[" at the start of a statement.
    for (std::size_t i = blockStart + 1; i < n; ++i) {
        const Token& prev = tokens_[i - 1];
        // "(" admits a variable declared in a for header, ")" one after a condition, and ":" one
        // after a label.
        if (!(isPunct(prev, "{") || isPunct(prev, "}") || isPunct(prev, ";") || isPunct(prev, "(") || isPunct(prev, ")") ||
              isPunct(prev, ":")))
            continue;
        if (!isTypeWord(tokens_[i]))
            continue;
        std::size_t k = i + 1;
        while (k < tokens_.size() && isPunct(tokens_[k], "*"))
            ++k;
        // The name must lie before token `n`, so the word at the caret does not become a local of
        // its own. The token after it may lie beyond `n`, but must exist.
        if (k + 1 >= tokens_.size() || k >= n || !isName(tokens_[k]))
            continue;
        const Token& after = tokens_[k + 1];
        if (isPunct(after, "=") || isPunct(after, ";") || isPunct(after, ",") || isPunct(after, "["))
            ctx.locals.push_back(Local{baseTypeName(tokens_[i].text), std::string(tokens_[k].text), tokens_[k].line, false});
    }
    return ctx;
}

// The first match in units_ order wins, so the editor text goes before the other files. `file` may
// be null and is written only on a hit; the struct and the path stay owned by their unit.
const Struct* SymbolQuery::findStruct(const std::string& name, const std::string** file) const
{
    if (name.empty())
        return nullptr;
    for (const auto& u : units_)
        for (const auto& s : u.unit->structs)
            if (s.name == name) {
                if (file)
                    *file = u.path;
                return &s;
            }
    return nullptr;
}

// Skips bare prototypes. Unlike in findStruct, `file` must not be null.
const Function* SymbolQuery::findMemberDefinition(const std::string& owner, const std::string& name, const std::string** file) const
{
    for (const auto& u : units_)
        for (const auto& f : u.unit->functions)
            if (f.hasBody && f.owner == owner && f.name == name) {
                *file = u.path;
                return &f;
            }
    return nullptr;
}

// Searches the struct's fields, then its methods, then member functions defined outside, and
// returns the first match. A miss gives Kind::None.
SymbolQuery::Found SymbolQuery::member(const std::string& type, const std::string& name) const
{
    Found found;
    const std::string* file = nullptr;
    const Struct* s = findStruct(type, &file);
    if (!s) {
        // A resource or struct may still have members defined outside a struct body.
        const Function* f = findMemberDefinition(type, name, &file);
        if (f) {
            found = Found{Found::Kind::Method, baseTypeName(f->returnType), f->declaration(), type, *file, f->line};
        }
        return found;
    }
    for (const auto& f : s->fields)
        if (f.name == name)
            return Found{Found::Kind::Field, baseTypeName(f.type), f.type + " " + s->name + "." + f.name, s->name, *file, f.line};
    for (const auto& m : s->methods)
        if (m.name == name)
            return Found{Found::Kind::Method, baseTypeName(m.returnType), m.declaration(), s->name, *file, m.line};
    if (const Function* f = findMemberDefinition(type, name, &file))
        found = Found{Found::Kind::Method, baseTypeName(f->returnType), f->declaration(), type, *file, f->line};
    return found;
}

// The order of the searches is the order of precedence: "this", locals, then unit by unit, and
// resources last.
SymbolQuery::Found SymbolQuery::lookup(const std::string& name, const Context& ctx) const
{
    using K = Found::Kind;
    if (name == "this" && !ctx.owner.empty()) {
        // An owner that is a struct is itself the type of "this". For a resource it is the
        // resource's type: with a resource "btn" of type "Button", "this" in btn.click is a
        // "Button".
        const std::string type = findStruct(ctx.owner) ? ctx.owner : [&] {
            for (const auto& r : db_.resources)
                if (r.name == ctx.owner)
                    return r.typeName;
            return std::string();
        }();
        return Found{K::Local, type, type + " this", "", file_, 0};
    }
    // Walks backwards so that the latest declaration wins; a local therefore hides a parameter of
    // the same name, as parameters are entered first.
    for (auto it = ctx.locals.rbegin(); it != ctx.locals.rend(); ++it)
        if (it->name == name)
            return Found{K::Local, it->type, variableDeclaration(it->type, it->name), "", file_, it->line};

    Found prototype;
    for (const auto& u : units_) {
        for (const auto& f : u.unit->functions) {
            // Member functions and handlers are left out, as they are reached through their owner.
            if (f.owner.empty() && !f.handler && f.name == name) {
                Found found{K::Function, baseTypeName(f.returnType), f.declaration(), "", *u.path, f.line};
                if (f.hasBody)
                    return found;
                // A prototype is only remembered, because a later unit may hold the body. The
                // first one seen is used when no unit gives a better match.
                if (prototype.kind == K::None)
                    prototype = found;
            }
        }
        for (const auto& g : u.unit->globals)
            if (g.name == name)
                return Found{K::Global, baseTypeName(g.type), variableDeclaration(g.type, g.name), "", *u.path, g.line};
        for (const auto& s : u.unit->structs)
            if (s.name == name)
                return Found{K::Struct, s.name, "struct " + s.name, "", *u.path, s.line};
        for (const auto& e : u.unit->enums) {
            if (!e.name.empty() && e.name == name)
                return Found{K::Enum, e.name, "enum " + e.name, "", *u.path, e.line};
            for (const auto& c : e.constants)
                if (c.name == name)
                    return Found{K::Constant, e.name.empty() ? "int" : e.name,
                                 (e.name.empty() ? std::string("int") : e.name) + " " + c.name, e.name, *u.path, c.line};
        }
        // A define carries no type, so a member chain that starts with one ends at once.
        for (const auto& d : u.unit->defines)
            if (d.name == name)
                return Found{K::Constant, "", "#define " + d.name, "", *u.path, d.line};
    }
    if (prototype.kind != K::None)
        return prototype;
    for (const auto& r : db_.resources)
        if (r.name == name)
            return Found{K::Resource, r.typeName, variableDeclaration(r.typeName, r.name), "", db_.projectPath, 1};
    return Found{};
}

// A function has a type here only when it is called, and a call has one only when the name is a
// function; other mixtures give "".
std::string SymbolQuery::typeOfName(const std::string& name, bool call, const Context& ctx) const
{
    const Found f = lookup(name, ctx);
    if (call)
        return f.kind == Found::Kind::Function ? f.type : std::string();
    if (f.kind == Found::Kind::Function)
        return {};
    return baseTypeName(f.type);
}

// Gathers the names from right to left, then resolves them from left to right. For "a.f().b." the
// chain becomes a, f, b: the type of a, then of its member f, then of that type's member b.
std::string SymbolQuery::chainType(std::size_t dot, const Context& ctx) const
{
    struct Element {
        std::string name;
        bool call;
    };
    std::vector<Element> chain;
    std::size_t j = dot;
    while (true) {
        if (j == 0)
            return {};
        --j;
        bool call = false;
        if (isPunct(tokens_[j], ")") || isPunct(tokens_[j], "]")) {
            call = tokens_[j].text == ")";
            // Arguments and indexes are skipped unread; only the name before the bracket matters,
            // and an indexed name keeps its base type.
            const std::size_t open = matchingOpen(tokens_, j);
            if (open == std::string::npos || open == 0)
                return {};
            j = open - 1;
        }
        if (!tokens_[j].isIdentifier())
            return {};
        chain.push_back(Element{std::string(tokens_[j].text), call});
        if (j >= 2 && isMemberAccess(tokens_[j - 1])) {
            // Puts j on the access token; the decrement at the top of the loop then steps to the
            // element before it.
            j -= 1;
            continue;
        }
        break;
    }
    std::reverse(chain.begin(), chain.end());
    std::string type = typeOfName(chain.front().name, chain.front().call, ctx);
    // An unknown type ends the walk, and "" is returned.
    for (std::size_t k = 1; k < chain.size() && !type.empty(); ++k)
        type = member(type, chain[k].name).type;
    return type;
}

// Gives the byte range of the word that contains or touches `offset`: in "x = abc", offset 7 gives
// 4 to 7. An empty range means no word, which is also the result for one that starts with a digit.
void SymbolQuery::wordAt(std::size_t offset, std::size_t& begin, std::size_t& end) const
{
    begin = end = offset = std::min(offset, text_.size());
    if (offset == 0)
        return;
    while (begin > 0 && isIdentChar(text_[begin - 1]))
        --begin;
    while (end < text_.size() && isIdentChar(text_[end]))
        ++end;
    if (begin < end && text_[begin] >= '0' && text_[begin] <= '9')
        begin = end = offset;
}

SymbolQuery::Found SymbolQuery::resolveWord(std::size_t offset) const
{
    std::size_t b = 0, e = 0;
    wordAt(offset, b, e);
    if (b == e)
        return {};
    const std::string name(text_.substr(b, e - b));
    // Counts up to the start of the word, so the last counted token is the one before it and tells
    // a member from a plain name.
    const std::size_t n = tokenCountBefore(b);
    const Context ctx = contextAt(n);
    if (n > 0 && isMemberAccess(tokens_[n - 1]))
        return member(chainType(n - 1, ctx), name);
    return lookup(name, ctx);
}

// Returns false only when the text before "." or "->" has no known struct as its type; true may
// come with no candidates. The partly typed word does not filter the list.
bool SymbolQuery::completions(std::size_t offset, bool typed, std::vector<SPSymbol>& out) const
{
    offset = std::min(offset, text_.size());
    std::size_t wordBegin = offset;
    while (wordBegin > 0 && isIdentChar(text_[wordBegin - 1]))
        --wordBegin;
    const std::size_t n = tokenCountBefore(wordBegin);
    const Context ctx = contextAt(n);

    // The access token must touch the word. After "p. " with a space the general list is offered
    // instead.
    if (n > 0 && isMemberAccess(tokens_[n - 1]) && tokens_[n - 1].end() == wordBegin) {
        const std::string type = chainType(n - 1, ctx);
        const std::string* file = nullptr;
        const Struct* s = findStruct(type, &file);
        if (!s)
            return false;
        // Shared by the three loops below, so a method declared in the struct and defined outside
        // is offered once, with the struct's declaration.
        std::set<std::string> seen;
        for (const auto& f : s->fields)
            if (seen.insert(f.name).second)
                out.push_back(makeSymbol(kImageMember, 3, f.name, f.type, f.type + " " + s->name + "." + f.name, s->name, *file, f.line));
        for (const auto& m : s->methods)
            if (seen.insert(m.name).second)
                out.push_back(makeSymbol(kImageMethod, 7, m.name, m.returnType, m.declaration(), s->name, *file, m.line));
        for (const auto& u : units_)
            for (const auto& f : u.unit->functions)
                if (f.owner == type && seen.insert(f.name).second)
                    out.push_back(makeSymbol(kImageMethod, 7, f.name, f.returnType, f.declaration(), type, *u.path, f.line));
        return true;
    }
    // A typed ">" that is not "->" is a comparison: nothing to offer.
    if (typed && offset > 0 && text_[offset - 1] == '>')
        return true;

    std::set<std::string> seen;
    // The first symbol of a name is kept, so the order of the calls below is the precedence:
    // latest local first, then this text, the other files and the resources.
    auto add = [&](SPSymbol s) {
        if (!s.name.empty() && seen.insert(s.name).second)
            out.push_back(std::move(s));
    };
    for (auto it = ctx.locals.rbegin(); it != ctx.locals.rend(); ++it)
        add(makeSymbol(it->parameter ? kImageParameter : kImageLocal, 1, it->name, it->type,
                       variableDeclaration(it->type, it->name), "", file_, it->line));
    for (const auto& u : units_) {
        for (const auto& g : u.unit->globals)
            add(makeSymbol(kImageGlobal, 0, g.name, g.type, variableDeclaration(g.type, g.name), "", *u.path, g.line));
        for (const auto& f : u.unit->functions)
            if (f.owner.empty() && !f.handler)
                add(makeSymbol(kImageFunction, 6, f.name, f.returnType, f.declaration(), "", *u.path, f.line));
        for (const auto& s : u.unit->structs)
            add(makeSymbol(kImageStruct, 4, s.name, s.name, "struct " + s.name, "", *u.path, s.line));
        for (const auto& e : u.unit->enums) {
            if (!e.name.empty())
                add(makeSymbol(kImageEnum, 5, e.name, e.name, "enum " + e.name, "", *u.path, e.line));
            for (const auto& c : e.constants)
                add(makeSymbol(kImageConstant, 8, c.name, e.name, (e.name.empty() ? std::string("int") : e.name) + " " + c.name,
                               e.name, *u.path, c.line));
        }
        for (const auto& d : u.unit->defines)
            add(makeSymbol(kImageConstant, 8, d.name, "", "#define " + d.name, "", *u.path, d.line));
    }
    for (const auto& r : db_.resources)
        add(makeSymbol(kImageResource, 10, r.name, r.typeName, variableDeclaration(r.typeName, r.name), "", db_.projectPath, 1));
    // Sorting comes after the duplicates are dropped, since it loses the order of precedence.
    // Member lists return earlier and stay in declaration order.
    std::stable_sort(out.begin(), out.end(), [](const SPSymbol& a, const SPSymbol& b) { return a.name < b.name; });
    return true;
}

bool SymbolQuery::declarationAt(std::size_t offset, std::string& out) const
{
    const Found f = resolveWord(offset);
    if (f.kind == Found::Kind::None || f.declaration.empty())
        return false;
    out = f.declaration;
    return true;
}

// Walks back from the caret to the first "(" not yet closed. In "f(a, g(b), " the ")" of g raises
// depth to 1 and its "(" lowers it to 0, so the next "(" belongs to f.
bool SymbolQuery::callDeclarationAt(std::size_t offset, std::string& out) const
{
    const std::size_t n = tokenCountBefore(std::min(offset, text_.size()));
    int depth = 0;
    for (std::size_t i = n; i-- > 0;) {
        const Token& t = tokens_[i];
        if (isPunct(t, ")")) {
            ++depth;
        } else if (isPunct(t, "(")) {
            if (depth > 0) {
                --depth;
                continue;
            }
            // A "(" after a keyword or an operator opens no call.
            if (i == 0 || !isName(tokens_[i - 1]))
                return false;
            const std::string name(tokens_[i - 1].text);
            // The context ends before the called name, just as resolveWord ends it before its
            // word.
            const Context ctx = contextAt(i - 1);
            const Found f = (i >= 2 && isMemberAccess(tokens_[i - 2])) ? member(chainType(i - 2, ctx), name) : lookup(name, ctx);
            if (f.kind != Found::Kind::Function && f.kind != Found::Kind::Method)
                return false;
            out = f.declaration;
            return true;
        } else if (depth == 0 && (isPunct(t, ";") || isPunct(t, "{") || isPunct(t, "}"))) {
            // A statement or block boundary outside closed parentheses means that the caret is not
            // within a call's arguments.
            return false;
        }
    }
    return false;
}

bool SymbolQuery::definitionAt(std::size_t offset, std::string& file, int& line) const
{
    const Found f = resolveWord(offset);
    // The file is empty for a resource when the snapshot has no project path; there is then
    // nowhere to go.
    if (f.kind == Found::Kind::None || f.file.empty())
        return false;
    // `f` may point at the declaration inside the struct, so a body defined outside is preferred.
    // Without one, the declaration's place is returned.
    if (f.kind == Found::Kind::Method) {
        std::size_t b = 0, e = 0;
        wordAt(offset, b, e);
        const std::string* defFile = nullptr;
        if (const Function* def = findMemberDefinition(f.scope, std::string(text_.substr(b, e - b)), &defFile)) {
            file = *defFile;
            line = def->line;
            return true;
        }
    }
    file = f.file;
    line = f.line;
    return true;
}

}  // namespace qc

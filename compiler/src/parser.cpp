/*
 * Turns a token vector into a Unit listing the declarations of one text. parse() tokenizes the
 * text and hands the tokens to a Parser, whose run() calls topLevel() until the End token; each
 * call consumes one construct and appends what it finds. The parsing methods share one index into
 * the tokens and report trouble by throwing SyntaxError, on which run() stops or skips ahead,
 * depending on the mode. No syntax tree is built for function bodies: body() looks for their end
 * and, in strict mode, for unbalanced brackets and missing semicolons. Finally parse() weighs the
 * lexical error against the syntax error.
 */
#include "parser.h"

#include <algorithm>
#include <concepts>
#include <iterator>

namespace qc {
namespace {

// startsType() and type() let these words through even where isKeyword() holds for them, while
// other keywords are refused as type names.
constexpr std::string_view kBuiltinTypes[] = {"void", "float", "char", "int", "bool", "string", "object", "interface"};

// Thrown inside the parser only; caught by the top-level loop.
struct SyntaxError {
    Diagnostic diagnostic;
};

std::string quoted(const Token& t)
{
    if (t.kind == TokenKind::End)
        return "end of file";
    return "'" + std::string(t.text) + "'";
}

std::string unquote(std::string_view s)
{
    // Quotes are cut only as a matching pair. Otherwise just the first character goes, which
    // covers a literal that lacks its closing quote; a lone quote gives an empty text.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return std::string(s.substr(1, s.size() - 2));
    // substr() throws when the start lies past the end, so the start is held at 0 for an empty
    // text.
    return std::string(s.substr(std::min<std::size_t>(1, s.size())));
}

// Recursive-descent parser over one token vector. A parsing method starts with cur() on the first
// token of its construct and leaves it just past the last one, or throws. An object serves a
// single run(), as the index is not reset.
class Parser {
public:
    Parser(const std::vector<Token>& tokens, ParseMode mode) : t_(tokens), mode_(mode) {}

    ParseResult run()
    {
        ParseResult result;
        // The loop ends only because topLevel() either consumes a token or throws, and resync()
        // moves on after a throw. A new branch in topLevel() has to keep to this.
        while (cur().kind != TokenKind::End) {
            try {
                topLevel(result.unit);
            } catch (const SyntaxError& e) {
                // Later errors in tolerant mode are dropped, but declarations parsed between them
                // are still collected. In both modes the unit keeps what was added before the
                // error.
                if (!result.error)
                    result.error = e.diagnostic;
                if (mode_ == ParseMode::Strict)
                    break;
                resync();
            }
        }
        return result;
    }

private:
    // Needs no bounds check as long as the vector ends with an End token, which advance() does not
    // step past. An empty vector would break this.
    const Token& cur() const { return t_[i_]; }
    // Looking beyond the end gives the last token again.
    const Token& peek(std::size_t n = 1) const { return t_[std::min(i_ + n, t_.size() - 1)]; }
    // The first token has no predecessor, so the token itself comes back.
    const Token& prev() const { return t_[i_ == 0 ? 0 : i_ - 1]; }
    void advance()
    {
        if (t_[i_].kind != TokenKind::End)
            ++i_;
    }

    [[noreturn]] void error(const Token& at, std::string message) const
    {
        // The error is shown where it starts but was found at the current token; a lexical
        // error before that point is the real first error.
        throw SyntaxError{Diagnostic{at.line, at.column, std::move(message), cur().offset}};
    }

    // A message is put together only when it is shown: a fixed text, or a function that names
    // what was being parsed.
    static std::string describe(std::string_view text) { return std::string(text); }
    // The constraint sorts the two overloads: a string literal is not invocable and converts to
    // string_view, while a lambda fits only here.
    template <std::invocable Message>
    static std::string describe(const Message& message)
    {
        return message();
    }

    template <class Message>
    void expect(std::string_view punct, const Message& message)
    {
        if (!cur().is(punct) || cur().kind != TokenKind::Punct)
            error(cur(), describe(message));
        advance();
    }

    // Consumes the token only on a match, so callers can probe for optional punctuation.
    bool acceptPunct(std::string_view punct)
    {
        if (cur().kind == TokenKind::Punct && cur().text == punct) {
            advance();
            return true;
        }
        return false;
    }

    // Returns a copy of the name and refuses keywords. The token found is added to the message:
    // for "struct 5" it reads "expected a structure name after 'struct', found '5'".
    template <class Message>
    std::string identifier(const Message& message)
    {
        if (!cur().isIdentifier() || isKeyword(cur().text))
            error(cur(), describe(message) + ", found " + quoted(cur()));
        std::string name(cur().text);
        advance();
        return name;
    }

    // After an error in tolerant mode: go on at the next line that starts a declaration.
    void resync()
    {
        // This first step is unconditional, so that the token that caused the error is not tried
        // again. Only tokens in column 1 end the search, so indented lines of a broken body are
        // passed over.
        advance();
        while (cur().kind != TokenKind::End &&
               !(cur().column == 1 && (cur().isIdentifier() || cur().kind == TokenKind::Directive)))
            advance();
    }

    // Decides from the current word alone. A word that is not a keyword counts as a type name,
    // since user types are not looked up.
    bool startsType() const
    {
        const Token& t = cur();
        if (!t.isIdentifier())
            return false;
        return t.text == "const" || isBuiltinType(t.text) || !isKeyword(t.text);
    }

    // Builds the type text without the spacing of the source: "const Foo * [] x" gives "const
    // Foo*[]" and leaves x as the current token. A '[' belongs to the type only if ']' follows at
    // once; a bound such as [4] is left to skipArrayBounds().
    std::string type()
    {
        std::string text;
        if (cur().is("const") && cur().isIdentifier()) {
            text = "const ";
            advance();
        }
        if (!cur().isIdentifier() || (isKeyword(cur().text) && !isBuiltinType(cur().text)))
            error(cur(), "expected a type name, found " + quoted(cur()));
        text += cur().text;
        advance();
        while (cur().kind == TokenKind::Punct && (cur().text == "*" || (cur().text == "[" && peek().is("]")))) {
            if (cur().text == "*") {
                text += '*';
                advance();
            } else {
                text += "[]";
                advance();
                advance();
            }
        }
        return text;
    }

    void topLevel(Unit& unit)
    {
        const Token& t = cur();
        if (t.kind == TokenKind::Punct && t.text == ";") {
            advance();
            return;
        }
        if (t.kind == TokenKind::Directive) {
            directive(unit);
            return;
        }
        if (t.isIdentifier()) {
            // The words with a syntax of their own are tested before startsType(), so that none of
            // them can be taken for the start of an ordinary declaration.
            if (t.text == "library") {
                const int line = t.line;
                advance();
                std::string name;
                // The name may be quoted or a bare word, and the ';' after it is optional.
                if (cur().kind == TokenKind::String)
                    name = unquote(cur().text);
                else if (cur().isIdentifier())
                    name = std::string(cur().text);
                else
                    error(cur(), "expected a library name after 'library'");
                unit.includes.push_back(Include{std::move(name), true, line});
                advance();
                acceptPunct(";");
                return;
            }
            if (t.text == "struct") {
                structure(unit);
                return;
            }
            if (t.text == "enum") {
                enumeration(unit);
                return;
            }
            if (t.text == "handler") {
                unit.functions.push_back(handler());
                return;
            }
            if (t.text == "funcptr") {
                // A function-pointer type: nothing to list.
                while (!cur().is(";") && cur().kind != TokenKind::End)
                    advance();
                expect(";", "expected ';' after funcptr declaration");
                return;
            }
            if (startsType()) {
                declaration(unit);
                return;
            }
        }
        error(t, "unexpected " + quoted(t) + " at top level");
    }

    void directive(Unit& unit)
    {
        // d refers to the token in the vector, not to the position, so it still names the
        // directive after advance().
        const Token& d = cur();
        const int line = d.line;
        advance();
        if (d.text == "#include") {
            // The line test keeps a string on a following line from being taken for the file name.
            if (cur().kind != TokenKind::String || cur().line != line)
                error(cur(), "expected a quoted file name after #include");
            unit.includes.push_back(Include{unquote(cur().text), false, line});
            advance();
            acceptPunct(";");
            return;
        }
        // Conditions are not evaluated. These directives only lose the rest of their line, so
        // declarations from both branches of an #if and #else end up in the unit.
        if (d.text == "#define" || d.text == "#undef" || d.text == "#if" || d.text == "#ifdef" ||
            d.text == "#ifndef" || d.text == "#else" || d.text == "#endif") {
            if (d.text == "#define") {
                if (!cur().isIdentifier() || cur().line != line)
                    error(cur(), "expected a name after #define");
                // The name is not consumed here; the loop below drops it with the rest of the
                // line.
                unit.defines.push_back(Variable{"", std::string(cur().text), line});
            }
            while (cur().kind != TokenKind::End && cur().line == line)
                advance();
            return;
        }
        error(d, "unknown directive '" + std::string(d.text) + "'");
    }

    // Expects cur() on '(' and returns with cur() just past the ')' that closes the list.
    std::vector<Param> params()
    {
        const Token& open = cur();
        expect("(", "expected '('");
        std::vector<Param> result;
        std::vector<const Token*> pieces;
        int depth = 0;
        // Makes one Param of the tokens gathered since the last comma. The last one is the name if
        // it is an identifier with something before it: "int a" gives type int and name a, "int"
        // alone gives a type without a name. With nothing gathered it adds nothing, so "()" gives
        // an empty list.
        auto flush = [&] {
            if (pieces.empty())
                return;
            Param p;
            const bool named = pieces.size() >= 2 && pieces.back()->isIdentifier();
            const std::size_t typeEnd = named ? pieces.size() - 1 : pieces.size();
            for (std::size_t k = 0; k < typeEnd; ++k) {
                // A space goes only between two words: "const int a" has the type "const int",
                // "int * p" the type "int*". A non-empty type means that k is at least 1, so k - 1
                // is a valid index.
                if (!p.type.empty() && pieces[k]->isIdentifier() && pieces[k - 1]->isIdentifier())
                    p.type += ' ';
                p.type += pieces[k]->text;
            }
            if (named)
                p.name = std::string(pieces.back()->text);
            // A leading unnamed void is dropped, so "(void)" gives the same empty list as "()". A
            // void* stays, because its type text differs.
            if (!(result.empty() && p.type == "void" && p.name.empty()))
                result.push_back(std::move(p));
            pieces.clear();
        };
        while (true) {
            const Token& t = cur();
            if (t.kind == TokenKind::End)
                error(open, "'(' has no matching ')'");
            if (t.kind == TokenKind::Punct) {
                if (t.text == "(" || t.text == "[")
                    ++depth;
                else if ((t.text == ")" || t.text == "]") && depth > 0)
                    --depth;
                else if (t.text == ")") {
                    // Reached only at depth 0, as the test above takes the ')' of a nested pair
                    // first.
                    advance();
                    break;
                } else if (t.text == "{" || t.text == "}" || t.text == ";")
                    error(t, "expected ')' before " + quoted(t));
                else if (t.text == "," && depth == 0) {
                    // The continue below skips the push, which keeps the comma out of the next
                    // parameter's type.
                    flush();
                    advance();
                    continue;
                }
            }
            if (depth == 0)
                pieces.push_back(&t);
            advance();
        }
        // No comma follows the last parameter, so its tokens are still waiting in pieces.
        flush();
        return result;
    }

    // Fills a local Struct and adds it to the unit only after the closing ';'. A syntax error
    // inside therefore leaves the whole struct out, in tolerant mode too.
    void structure(Unit& unit)
    {
        advance();  // struct
        Struct s;
        s.line = cur().line;
        s.name = identifier("expected a structure name after 'struct'");
        const Token& open = cur();
        expect("{", [&] { return "expected '{' after structure name '" + s.name + "'"; });
        while (!cur().is("}")) {
            if (cur().kind == TokenKind::End)
                error(open, "'{' has no matching '}'");
            if (acceptPunct(";"))
                continue;
            // The word is passed over and leaves no trace in the Function.
            if (cur().is("virtual") && cur().isIdentifier())
                advance();
            if (cur().is("handler") && cur().isIdentifier()) {
                advance();
                Function f;
                // returnType stays empty here; Function::declaration() does not print it for a
                // handler.
                f.handler = true;
                f.owner = s.name;
                f.line = cur().line;
                f.name = identifier("expected an event name after 'handler'");
                f.params = params();
                expect(";", "expected ';' after handler declaration");
                s.methods.push_back(std::move(f));
                continue;
            }
            const int line = cur().line;
            std::string memberType = type();
            std::string name = identifier("expected a member name");
            if (cur().is("(") && cur().kind == TokenKind::Punct) {
                Function f;
                f.returnType = std::move(memberType);
                f.owner = s.name;
                f.name = std::move(name);
                f.line = line;
                f.params = params();
                // A method may have its body in place or be declared only; hasBody tells the two
                // apart.
                if (cur().is("{") && cur().kind == TokenKind::Punct) {
                    body(f);
                } else {
                    expect(";", [&] { return "expected ';' after declaration of method '" + f.name + "'"; });
                }
                s.methods.push_back(std::move(f));
                continue;
            }
            while (true) {
                skipArrayBounds();
                // memberType is copied because the names after a comma share it: "int a, b[4];"
                // gives two fields of type int, without the bound. name is moved out and refilled
                // before its next use.
                s.fields.push_back(Field{memberType, std::move(name), line});
                if (!acceptPunct(","))
                    break;
                name = identifier("expected a member name after ','");
            }
            expect(";", [&] { return "expected ';' after member '" + s.fields.back().name + "'"; });
        }
        advance();  // }
        expect(";", [&] { return "expected ';' after the closing '}' of structure '" + s.name + "'"; });
        unit.structs.push_back(std::move(s));
    }

    void skipArrayBounds()
    {
        // One turn per dimension, so [2][3] takes two.
        while (cur().is("[") && cur().kind == TokenKind::Punct) {
            const Token& open = cur();
            advance();
            while (!cur().is("]")) {
                // Giving up at ';' keeps a missing ']' from swallowing the declarations that
                // follow. The error is shown at the '['.
                if (cur().kind == TokenKind::End || cur().is(";"))
                    error(open, "'[' has no matching ']'");
                advance();
            }
            advance();
        }
    }

    void enumeration(Unit& unit)
    {
        Enum e;
        e.line = cur().line;
        advance();  // enum
        if (cur().isIdentifier() && !isKeyword(cur().text)) {
            e.name = std::string(cur().text);
            advance();
        }
        const Token& open = cur();
        expect("{", "expected '{' after 'enum'");
        while (!cur().is("}")) {
            if (cur().kind == TokenKind::End)
                error(open, "'{' has no matching '}'");
            const int line = cur().line;
            e.constants.push_back(EnumConstant{identifier("expected an enumeration constant"), line});
            // A value must be present but is skipped, not computed: "A = 1 + 2, B" records just
            // the names A and B with their lines.
            if (acceptPunct("=")) {
                if (cur().is(",") || cur().is("}"))
                    error(cur(), "expected a value after '='");
                while (!cur().is(",") && !cur().is("}")) {
                    if (cur().kind == TokenKind::End || cur().is(";"))
                        error(cur(), "expected ',' or '}' in enumeration");
                    advance();
                }
            }
            // The '}' is left for the loop condition to see. A comma may stand before it, so "{A,
            // B,}" has two constants.
            if (!acceptPunct(",") && !cur().is("}"))
                error(cur(), "expected ',' or '}' after enumeration constant, found " + quoted(cur()));
        }
        advance();  // }
        expect(";", "expected ';' after enumeration");
        unit.enums.push_back(std::move(e));
    }

    // Parses a handler defined at top level. It must have a body, unlike a handler declared inside
    // a struct, which ends with ';'.
    Function handler()
    {
        Function f;
        f.handler = true;
        f.returnType = "void";
        f.line = cur().line;
        advance();  // handler
        f.owner = identifier("expected an object name after 'handler'");
        if (!acceptPunct("."))
            error(cur(), "expected '.' between object and event name in handler, found " + quoted(cur()));
        f.name = identifier("expected an event name after '.'");
        // Tested before params() so that the message can name the handler. The '{' test further
        // down is also a precondition of body(), which does not check for the brace itself.
        if (!cur().is("(") || cur().kind != TokenKind::Punct)
            error(cur(), "expected '(' after handler name '" + f.owner + "." + f.name + "'");
        f.params = params();
        if (!cur().is("{") || cur().kind != TokenKind::Punct)
            error(cur(), "expected '{' to begin the body of handler '" + f.owner + "." + f.name + "'");
        body(f);
        return f;
    }

    // Functions, member functions and globals all begin with a type and a name, and the next token
    // tells them apart: '.' means that the name was an owner, '(' starts a parameter list, and
    // anything else continues a list of variables.
    void declaration(Unit& unit)
    {
        const int line = cur().line;
        std::string declType = type();
        std::string name = identifier([&] { return "expected a name after type '" + declType + "'"; });
        std::string owner;
        if (cur().is(".") && cur().kind == TokenKind::Punct) {
            advance();
            owner = std::move(name);
            name = identifier([&] { return "expected a member name after '" + owner + ".'"; });
            // Insisting on '(' means that a name with an owner cannot reach the loop over globals
            // below.
            if (!cur().is("("))
                error(cur(), "expected '(' after member function name '" + owner + "." + name + "'");
        }
        if (cur().is("(") && cur().kind == TokenKind::Punct) {
            Function f;
            f.returnType = std::move(declType);
            f.owner = std::move(owner);
            f.name = std::move(name);
            f.line = line;
            f.params = params();
            if (cur().is("{") && cur().kind == TokenKind::Punct)
                body(f);
            else if (!acceptPunct(";"))
                error(cur(), "expected '{' or ';' after the header of function '" + f.name + "', found " + quoted(cur()));
            unit.functions.push_back(std::move(f));
            return;
        }
        while (true) {
            skipArrayBounds();
            // Added before the initial value is read, so an error in that value still leaves the
            // name in the unit.
            unit.globals.push_back(Variable{declType, std::move(name), line});
            if (acceptPunct("="))
                initializer();
            if (!acceptPunct(","))
                break;
            name = identifier("expected a variable name after ','");
        }
        if (!acceptPunct(";"))
            error(cur(), "expected ';' after declaration of '" + unit.globals.back().name + "', found " + quoted(cur()));
    }

    // Skips an initial value and stops on the ',' or ';' after it without consuming it, since
    // declaration() tests for both. Commas inside brackets do not count: in "int a = f(1, 2), b;"
    // it stops at the second comma.
    void initializer()
    {
        int depth = 0;
        while (true) {
            const Token& t = cur();
            if (t.kind == TokenKind::End)
                error(t, "expected ';' before end of file");
            if (t.kind == TokenKind::Punct) {
                if (t.text == "(" || t.text == "[" || t.text == "{")
                    ++depth;
                else if (t.text == ")" || t.text == "]" || t.text == "}") {
                    if (depth == 0)
                        error(t, "unexpected " + quoted(t) + " in initializer");
                    --depth;
                } else if (depth == 0 && (t.text == "," || t.text == ";"))
                    return;
            }
            advance();
        }
    }

    // An opening bracket that body() has passed and not yet seen closed.
    struct Open {
        // Points into the token vector, so token + 1 is the first token after the bracket. body()
        // relies on this to recognise casts and empty pairs.
        const Token* token;
        bool exempt;  // a control header or a cast: ')' may be followed by a statement; a '{' initializer
    };

    static bool isLiteral(const Token& t)
    {
        return t.kind == TokenKind::Number || t.kind == TokenKind::String || t.kind == TokenKind::Char;
    }

    // Walks a body from its '{'. Brackets must balance; in strict mode statements must end.
    void body(Function& f)
    {
        f.hasBody = true;
        f.bodyBegin = cur().offset;
        // The '{' under cur() is pushed first and popped last, and its pop ends the walk. So the
        // stack is not empty when the End token is met.
        std::vector<Open> stack;
        const bool strict = mode_ == ParseMode::Strict;
        bool lastParenExempt = false;  // the ')' just passed closed a control header or a cast
        bool lastBracketEmpty = false; // the ']' just passed closed "[]"
        while (true) {
            const Token& t = cur();
            if (t.kind == TokenKind::End) {
                if (strict)
                    error(*stack.front().token, "'{' has no matching '}'");
                // A function still being typed runs to the end of the text.
                f.bodyEnd = t.offset;
                return;
            }
            const Token& p = prev();
            // With "if (x { y(); }" the lone '(' is ignored and the braces still pair up, so the
            // end of the function is found.
            if (!strict && t.kind == TokenKind::Punct && t.text != "{" && t.text != "}") {
                // Only braces shape a body here; a broken expression must not hide the rest.
                advance();
                continue;
            }
            if (strict && !stack.empty()) {
                const bool startsOperand = t.isIdentifier() || isLiteral(t);
                // A literal, ')' or ']' ends an operand, and another operand cannot follow without
                // an operator or ';': "a = 5 b = 6;" fails at the second b. An identifier does not
                // count as an end, because "int x" and "return x" are valid.
                const bool endsOperand = isLiteral(p) || (p.is(")") && p.kind == TokenKind::Punct && !lastParenExempt) ||
                                         (p.is("]") && p.kind == TokenKind::Punct && !lastBracketEmpty);
                // Neighbouring string literals are let through as one text.
                const bool stringsJoin = p.kind == TokenKind::String && t.kind == TokenKind::String;
                if (startsOperand && endsOperand && !stringsJoin)
                    error(t, "expected ';' before " + quoted(t));
            }
            if (t.kind == TokenKind::Punct) {
                if (t.text == "(") {
                    // A statement may directly follow the ')' of these words, as in "if (x) y =
                    // 1;", so the test for a missing ';' must not fire there.
                    const bool control = p.isIdentifier() &&
                        (p.text == "if" || p.text == "while" || p.text == "for" || p.text == "switch");
                    stack.push_back(Open{&t, control});
                } else if (t.text == "[" || t.text == "{") {
                    // Tells an initializer list from a block by the token before it. In "= {{1,
                    // 2}, {3}}" the outer brace follows '=', the first inner one follows an exempt
                    // '{' and the second follows a comma. Such lists may close without a ';'
                    // before the '}'.
                    const bool init = t.text == "{" && !stack.empty() && p.kind == TokenKind::Punct &&
                                      (p.text == "=" || p.text == "," || p.text == "(" ||
                                       (p.text == "{" && stack.back().exempt));
                    stack.push_back(Open{&t, init});
                } else if (t.text == ")" || t.text == "]" || t.text == "}") {
                    const char want = t.text == ")" ? '(' : t.text == "]" ? '[' : '{';
                    if (stack.empty() || stack.back().token->text[0] != want) {
                        // Directly inside a brace block there is no open '(' or '[' to blame, so
                        // the short message is used. Otherwise the message names the open bracket
                        // and its line.
                        if (!stack.empty() && stack.back().token->text[0] == '{' && want != '{')
                            error(t, "unexpected " + quoted(t));
                        error(t, "'" + std::string(t.text) + "' does not match " +
                                     (stack.empty() ? std::string("anything") : quoted(*stack.back().token) +
                                      " on line " + std::to_string(stack.back().token->line)));
                    }
                    const Open open = stack.back();
                    stack.pop_back();
                    if (want == '(') {
                        // Judged by shape alone: exactly one identifier between the parentheses,
                        // as in "(int) x".
                        const bool cast = &t == open.token + 2 && (open.token + 1)->isIdentifier();
                        lastParenExempt = open.exempt || cast;
                    }
                    // Lets a name follow an empty pair, as in "int[] a", while "a[1] b" is still
                    // an error.
                    if (want == '[')
                        lastBracketEmpty = &t == open.token + 1;
                    // The last statement of a block must have ended: "{ x = 1 }" fails. Empty
                    // blocks pass, and so does a label right before the brace, since ':' is
                    // accepted.
                    if (want == '{' && strict && !open.exempt && open.token != &t - 1) {
                        if (!(p.kind == TokenKind::Punct && (p.text == ";" || p.text == "}" || p.text == ":")))
                            error(t, "expected ';' before '}'");
                    }
                    if (stack.empty()) {
                        advance();
                        // t still refers to the closing brace although the index has moved on, so
                        // this is the offset just past it.
                        f.bodyEnd = t.end();
                        return;
                    }
                }
            }
            advance();
        }
    }

    // Held by reference: the tokens must outlive the parser, and the vector must not change while
    // pointers into it are in use.
    const std::vector<Token>& t_;
    ParseMode mode_;
    std::size_t i_ = 0;
};

// Compares where errors were found, not where they are shown. An unclosed '{' at offset 10 is
// found only at the end of the text, say at 200, so a lexical error at 50 comes first.
bool earlier(const Diagnostic& a, const Diagnostic& b) { return a.foundAt < b.foundAt; }

}  // namespace

bool isBuiltinType(std::string_view word)
{
    return std::find(std::begin(kBuiltinTypes), std::end(kBuiltinTypes), word) != std::end(kBuiltinTypes);
}

std::string baseTypeName(std::string_view type)
{
    if (type.starts_with("const "))
        type.remove_prefix(6);
    // Without a match the position is npos and substr() keeps the whole text, so "string" stays as
    // it is.
    const auto end = type.find_first_of("*[ ");
    return std::string(type.substr(0, end));
}

std::string Function::parameterText() const
{
    std::string text = "(";
    for (std::size_t k = 0; k < params.size(); ++k) {
        if (k)
            text += ", ";
        text += params[k].type;
        // A parameter without a name prints as its type alone, without a trailing space.
        if (!params[k].name.empty())
            text += " " + params[k].name;
    }
    return text + ")";
}

std::string Function::declaration() const
{
    // A handler prints the word handler in place of its return type.
    std::string text = handler ? "handler " : returnType + " ";
    if (!owner.empty())
        text += owner + ".";
    return text + name + parameterText();
}

// Sees syntax errors only. A caller that tokenizes for itself has to look at the lexical error
// too.
ParseResult parseTokens(const std::vector<Token>& tokens, ParseMode mode)
{
    return Parser(tokens, mode).run();
}

ParseResult parse(std::string_view text, ParseMode mode)
{
    // The tokens are views into text and end with this call; the unit holds its own strings, so it
    // can outlive both.
    LexResult lexed = tokenize(text);
    ParseResult result = parseTokens(lexed.tokens, mode);
    // The lexical error wins unless the syntax error was found strictly earlier, so a tie goes to
    // the lexical one.
    if (lexed.error && (!result.error || !earlier(*result.error, *lexed.error)))
        result.error = lexed.error;
    return result;
}

}  // namespace qc

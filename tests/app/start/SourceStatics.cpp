/*
 * Finds mutable static state in C++ source by reading its tokens, without compiling it. The text
 * is cut into tokens, and a Reader walks them with a single cursor, keeping a stack of the
 * namespaces and classes it is inside. Each statement's tokens are gathered into a head, with
 * brace groups folded into one token, and the finished head is judged as a variable or not;
 * function bodies are searched only for static locals. Constants and references are dropped at the
 * end. Results are unique by name, first within a text and then across a folder whose files are
 * read in sorted order.
 */
#include "SourceStatics.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

enum class Kind { IDENT, NUMBER, TEXT, PUNCT };

// The line is the one reached when the token is stored, so a raw string that spans several lines
// carries the line of its end.
struct Token {
    Kind kind;
    std::string text;
    int line;
};

// The cast matters for bytes above 127: passing a negative char to the character functions is
// undefined.
bool identStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A string or character literal from its opening quote at i; i ends past it.
void skipQuoted(const std::string& s, size_t& i, int& line, bool raw) {
    const char quote = s[i];
    if (raw) {
        // The delimiter lies between the quote and the parenthesis. For R"ab(x)ab" the cursor is
        // on the first quote, the delimiter is ab, and the search looks for )ab" from the
        // parenthesis on. With no parenthesis or no end, the literal takes the rest of the text.
        size_t open = s.find('(', i);
        if (open == std::string::npos) {
            i = s.size();
            return;
        }
        const std::string end = ")" + s.substr(i + 1, open - i - 1) + "\"";
        size_t close = s.find(end, open);
        close = close == std::string::npos ? s.size() : close + end.size();
        // Line breaks inside the raw string are counted here because the main loop never sees
        // them; later tokens would otherwise carry too low a line.
        line += static_cast<int>(std::count(s.begin() + static_cast<long>(i), s.begin() + static_cast<long>(close), '\n'));
        i = close;
        return;
    }
    // A backslash takes the next character with it, so \" doesn't end the literal.
    for (++i; i < s.size() && s[i] != quote && s[i] != '\n'; ++i)
        if (s[i] == '\\') ++i;
    ++i;
}

// The text's tokens without comments, preprocessor lines and white space; a literal string or
// character is one TEXT token, `::` one PUNCT token, every other punctuation character one.
std::vector<Token> tokenize(const std::string& s) {
    // A word directly before a quote belongs to the literal only if it is one of these; otherwise
    // it becomes a name of its own and the literal follows as a separate token.
    static const std::set<std::string> TEXT_PREFIXES = {"u8", "u", "U", "L", "R", "u8R", "uR", "UR", "LR"};
    std::vector<Token> out;
    int line = 1;
    // Stays true until a token is met on the line, so a '#' counts as a directive after leading
    // white space but not in the middle of code.
    bool lineStart = true;
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            lineStart = true;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (s.compare(i, 2, "//") == 0) {
            while (i < s.size() && s[i] != '\n') ++i;
        } else if (s.compare(i, 2, "/*") == 0) {
            size_t end = s.find("*/", i + 2);
            end = end == std::string::npos ? s.size() : end + 2;
            line += static_cast<int>(std::count(s.begin() + static_cast<long>(i), s.begin() + static_cast<long>(end), '\n'));
            i = end;
        } else if (c == '#' && lineStart) {
            while (i < s.size() && s[i] != '\n') {
                // A backslash before the line break continues the directive. Both characters are
                // skipped, so a macro of several lines is dropped whole and no `static` in its
                // body is seen. The final line break is left to the first branch, which counts it.
                if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '\n') {
                    ++line;
                    ++i;
                }
                ++i;
            }
        } else {
            lineStart = false;
            const size_t start = i;
            if (identStart(c)) {
                while (i < s.size() && identChar(s[i])) ++i;
                const std::string word = s.substr(start, i - start);
                if (i < s.size() && (s[i] == '"' || s[i] == '\'') && TEXT_PREFIXES.count(word)) {
                    // Raw means a prefix ending in R before a double quote; there a backslash is
                    // plain text and must not skip a character.
                    skipQuoted(s, i, line, word.back() == 'R' && s[i] == '"');
                    out.push_back({Kind::TEXT, s.substr(start, i - start), line});
                } else {
                    out.push_back({Kind::IDENT, word, line});
                }
            } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                       (c == '.' && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
                for (++i; i < s.size(); ++i) {
                    const char d = s[i];
                    // A sign belongs to the number only right after an exponent letter: 1e-5 is
                    // one token, while 3-1 is three because the character before the sign is 3.
                    const bool exponentSign = (d == '+' || d == '-') && std::strchr("eEpP", s[i - 1]);
                    if (!identChar(d) && d != '.' && d != '\'' && !exponentSign) break;
                }
                out.push_back({Kind::NUMBER, s.substr(start, i - start), line});
            } else if (c == '"' || c == '\'') {
                skipQuoted(s, i, line, false);
                out.push_back({Kind::TEXT, s.substr(start, i - start), line});
            } else if (s.compare(i, 2, "::") == 0) {
                // Kept as one token so that tests for a single ':' (access labels, constructor
                // initialisers, bit fields) don't answer to qualified names.
                i += 2;
                out.push_back({Kind::PUNCT, "::", line});
            } else {
                // Because punctuation is split, the `>>` closing two template lists arrives as two
                // tokens and each lowers the bracket depth by one.
                ++i;
                out.push_back({Kind::PUNCT, std::string(1, c), line});
            }
        }
    }
    return out;
}

bool is(const Token& t, const char* text) { return t.text == text && t.kind != Kind::TEXT; }

// A brace group already read, in a declaration's tokens.
const char* const BRACES = "{}";

// Two or more capitals, digits or underscores: MAX_SIZE passes, while a lone T doesn't and stays a
// possible type name. declaration() uses this to tell an argument from a parameter.
bool isCapitalName(const Token& t) {
    if (t.kind != Kind::IDENT || t.text.size() < 2) return false;
    return std::all_of(t.text.begin(), t.text.end(),
                       [](char c) { return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'; });
}

// The keywords that can end a declarator's tokens without being its name.
bool isKeyword(const std::string& w) {
    static const std::set<std::string> KEYWORDS = {"const", "volatile", "override", "final", "noexcept", "static",
                                                   "inline", "constexpr", "mutable", "thread_local", "int", "bool",
                                                   "char", "float", "double", "long", "short", "unsigned", "signed",
                                                   "void", "auto", "operator", "return", "delete", "default"};
    return KEYWORDS.count(w) > 0;
}

// Good for one reading: read() moves the cursor to the end and collects into a member. The tokens
// are held by reference and have to outlive the Reader.
class Reader {
public:
    Reader(const std::vector<Token>& tokens, std::string path) : t(tokens), file(std::move(path)) {}

    std::vector<SourceStatics::Found> read() {
        // The file's scope; a stray close ends it, and the reading goes on after it.
        while (i < t.size()) scope(false);
        return found;
    }

private:
    // Decides two things: whether a variable needs the word `static` to count (only in a class),
    // and which form its reported name takes.
    enum class Context { NAMESPACE, CLASS, LOCAL };

    struct Scope {
        bool isClass;
        std::string name;  // empty for an anonymous namespace or class
    };

    // The named scopes around, joined, with a trailing "::" (or empty); namespaces only, or all.
    std::string qualifier(bool withClasses) const {
        // Inside namespace a and class B this gives "a::B::" with classes and "a::" without.
        // Anonymous scopes add nothing.
        std::string q;
        for (const Scope& s : scopes)
            if (!s.name.empty() && (withClasses || !s.isClass)) q += s.name + "::";
        return q;
    }

    // Declarations up to the close of the scope (consumed) or the end of the text.
    void scope(bool isClass) {
        while (i < t.size()) {
            const Token& tk = t[i];
            if (is(tk, "}")) {
                ++i;
                return;
            }
            if (is(tk, ";")) {
                ++i;
                continue;
            }
            // Access labels have no ';' and would otherwise become the first tokens of the next
            // member's declaration.
            if (isClass && (tk.text == "public" || tk.text == "private" || tk.text == "protected") && i + 1 < t.size() &&
                is(t[i + 1], ":")) {
                i += 2;
                continue;
            }
            // Always makes progress: statement() returns without consuming anything only when it
            // stands on a '}', which the next turn of this loop takes.
            statement(isClass);
        }
    }

    // Whether the tokens hold the word outside brackets and parentheses, or, for "(", open a
    // parenthesis outside template brackets (the head of a function). An operator's symbol is
    // its name, not punctuation.
    static bool atTopLevel(const std::vector<Token>& head, const char* what) {
        // In `std::function<void(int)> f` the parenthesis lies inside template brackets, so asking
        // for "(" gives false and the declaration isn't taken for a function.
        const std::string w = what;
        int angle = 0;
        int paren = 0;
        for (size_t k = 0; k < head.size(); ++k) {
            const Token& tk = head[k];
            if (is(tk, "operator")) {
                if (w == "(" || w == "operator") return true;
                // For operator() the first pair of parentheses is the name. Stepping over it, and
                // over any other symbol up to the parameters, keeps the '<' of operator< from
                // opening a template bracket and the '=' of operator= from looking like an
                // initialiser.
                if (k + 1 < head.size() && is(head[k + 1], "(")) k += 2;  // operator()
                while (k + 1 < head.size() && !is(head[k + 1], "(")) ++k;
                continue;
            }
            if (is(tk, "(") || is(tk, "[")) {
                if (paren == 0 && angle == 0 && w == "(" && is(tk, "(")) return true;
                ++paren;
            } else if ((is(tk, ")") || is(tk, "]")) && paren > 0) {
                --paren;
            } else if (paren == 0) {
                if (is(tk, "<")) ++angle;
                else if (is(tk, ">") && angle > 0) --angle;
                else if (angle == 0 && is(tk, what)) return true;
            }
        }
        return false;
    }

    static bool startsNamespace(const std::vector<Token>& head) {
        return (!head.empty() && is(head[0], "namespace")) ||
               (head.size() > 1 && is(head[0], "inline") && is(head[1], "namespace"));
    }

    // For `namespace a::b` the tokens after the keyword join to "a::b", which then counts as one
    // scope; an anonymous namespace gives an empty name.
    static std::string joined(const std::vector<Token>& head, size_t from, size_t to) {
        std::string s;
        for (size_t k = from; k < to && k < head.size(); ++k) s += head[k].text;
        return s;
    }

    // The qualified name ending at `end` (an identifier), with its first token's index; template
    // arguments in the qualifier are dropped.
    static std::string qualifiedEndingAt(const std::vector<Token>& d, size_t end, size_t& first) {
        // Works backwards. In `int Box<int>::count` it starts at count, steps over "::", walks
        // from '>' back to its '<', and takes Box, giving "Box::count" with `first` on Box. What
        // lies before `first` is then the type and its pointer operators.
        std::string name = d[end].text;
        first = end;
        // The tilde stays in the name so that declaration() can recognise and drop a destructor.
        if (first > 0 && is(d[first - 1], "~")) name = "~" + name, --first;
        while (first >= 2 && is(d[first - 1], "::")) {
            size_t k = first - 2;
            if (is(d[k], ">")) {
                int depth = 0;
                for (;; --k) {
                    if (is(d[k], ">")) ++depth;
                    else if (is(d[k], "<") && --depth == 0) break;
                    if (k == 0) return name;
                }
                if (k == 0) return name;
                --k;
            }
            if (d[k].kind != Kind::IDENT) break;
            name = d[k].text + "::" + name;
            first = k;
        }
        return name;
    }

    // The name of the function whose head the tokens are: the name before its parameters.
    static std::string functionName(const std::vector<Token>& head) {
        // Takes the name before the first parenthesis outside template brackets, so `void
        // Foo::run(int n)` gives "Foo::run". All operators share the one name "operator"; a
        // parenthesis with no name before it gives an empty string.
        int angle = 0;
        for (size_t k = 0; k < head.size(); ++k) {
            if (is(head[k], "operator")) return "operator";
            if (is(head[k], "<")) ++angle;
            else if (is(head[k], ">") && angle > 0) --angle;
            else if (angle == 0 && is(head[k], "(")) {
                if (k == 0 || head[k - 1].kind != Kind::IDENT) return "";
                size_t first = 0;
                return qualifiedEndingAt(head, k - 1, first);
            }
        }
        return "";
    }

    // One declaration or definition at namespace or class scope: up to its ';', or through the
    // body of the namespace, class or function it opens.
    void statement(bool isClass) {
        // Grows until a ';' or a body ends the statement. A brace group inside is replaced by the
        // single BRACES token, so later checks see a flat declaration.
        std::vector<Token> head;
        int paren = 0;
        bool initialisers = false;  // past a constructor's ':'
        while (i < t.size()) {
            const Token& tk = t[i];
            if (tk.kind == Kind::PUNCT && (tk.text == "(" || tk.text == "[")) ++paren;
            else if (tk.kind == Kind::PUNCT && (tk.text == ")" || tk.text == "]")) paren = std::max(0, paren - 1);
            if (is(tk, "{")) {
                // A brace inside parentheses is part of an argument, such as a lambda's body or a
                // braced default value. It can't open a scope, but static locals in it are still
                // collected.
                if (paren > 0) {
                    code(functionName(head));
                    // code() has moved the cursor past the group, but tk still refers to the
                    // opening brace, so the folded token gets that brace's line.
                    head.push_back({Kind::PUNCT, BRACES, tk.line});
                    continue;
                }
                if (startsNamespace(head)) {
                    size_t at = is(head[0], "inline") ? 2 : 1;
                    ++i;
                    scopes.push_back({false, joined(head, at, head.size())});
                    scope(false);
                    scopes.pop_back();
                    return;
                }
                // A linkage block is read like the scope around it and adds no name to the
                // qualifier.
                if (head.size() == 2 && is(head[0], "extern") && head[1].kind == Kind::TEXT) {
                    ++i;
                    scope(false);
                    return;
                }
                // Must come before the class test, since `enum class` holds both words and its
                // enumerators aren't members to read. The '=' covers initialisers such as a lambda
                // or a list; reading then goes on to the ';'.
                if (atTopLevel(head, "enum") || atTopLevel(head, "=")) {
                    code(functionName(head));
                    head.push_back({Kind::PUNCT, BRACES, tk.line});
                    continue;
                }
                // The words count only outside template brackets, so `template <class T> void f()
                // {` passes on to the function case.
                if (atTopLevel(head, "class") || atTopLevel(head, "struct") || atTopLevel(head, "union")) {
                    ++i;
                    // The class stays on the stack while its members are read, which is how a
                    // static member gets its qualified name.
                    scopes.push_back({true, className(head)});
                    scope(true);
                    scopes.pop_back();
                    head.push_back({Kind::PUNCT, BRACES, tk.line});
                    continue;
                }
                if (atTopLevel(head, "(")) {
                    const Token& last = head.back();
                    // In `A() : x{1}, y(2) { ... }` the first brace follows the name x and is an
                    // initialiser; the second follows ')' and is the body. Taking the first for
                    // the body would end the statement too early and read the rest as a new
                    // declaration.
                    if (initialisers && (last.kind == Kind::IDENT || is(last, ">"))) {
                        code(functionName(head));  // a member's brace initialiser
                        head.push_back({Kind::PUNCT, BRACES, tk.line});
                        continue;
                    }
                    // A body ends the statement without a ';'. The enclosing scopes are put before
                    // the name, so a method defined inside its class is reported with the class.
                    code(qualifier(true) + functionName(head));
                    return;
                }
                code("");  // T x{...}
                head.push_back({Kind::PUNCT, BRACES, tk.line});
                continue;
            }
            if (paren == 0 && is(tk, ";")) {
                ++i;
                declaration(head, isClass ? Context::CLASS : Context::NAMESPACE, "");
                return;
            }
            if (paren == 0 && is(tk, "}")) return;  // the scope's close, for scope() to take
            if (paren == 0 && is(tk, ":") && atTopLevel(head, "(")) initialisers = true;
            head.push_back(tk);
            ++i;
        }
    }

    // Template brackets are skipped, so `template <class T> struct Box` gives "Box" and not T. An
    // alignas(...) before the name is passed over, and the name ends at `final`, a base list's ':'
    // or a specialisation's '<'.
    static std::string className(const std::vector<Token>& head) {
        int angle = 0;
        for (size_t k = 0; k < head.size(); ++k) {
            if (is(head[k], "<")) ++angle;
            else if (is(head[k], ">") && angle > 0) --angle;
            else if (angle == 0 && (is(head[k], "class") || is(head[k], "struct") || is(head[k], "union"))) {
                size_t n = k + 1;
                if (n < head.size() && is(head[n], "alignas")) {
                    while (n < head.size() && !is(head[n], ")")) ++n;
                    ++n;
                }
                std::string name;
                while (n < head.size() && (head[n].kind == Kind::IDENT || is(head[n], "::")) && !is(head[n], "final"))
                    name += head[n++].text;
                return name;
            }
        }
        return "";
    }

    // A brace group from its '{' (at i) through its '}': a function's body, an initialiser, an
    // enumeration. Every static local in it is recorded as the function's.
    void code(const std::string& function) {
        // Starts on the opening brace, so the depth is 1 after the first token and returns to 0 on
        // its partner, which is consumed.
        int depth = 0;
        while (i < t.size()) {
            const Token& tk = t[i];
            if (is(tk, "{")) {
                ++depth;
            } else if (is(tk, "}")) {
                ++i;
                if (--depth == 0) return;
                continue;
            } else if (is(tk, "static") || is(tk, "thread_local")) {
                // local() moves the cursor past the declaration itself, so the loop must not
                // advance again.
                local(function);
                continue;
            }
            ++i;
        }
    }

    // A static local, from its `static` (at i) to its ';'.
    void local(const std::string& function) {
        std::vector<Token> d;
        int paren = 0;
        while (i < t.size()) {
            const Token& tk = t[i];
            if (is(tk, "{")) {
                // A brace in the initialiser may be a lambda's body with static locals of its own;
                // they are recorded under the same function.
                code(function);
                d.push_back({Kind::PUNCT, BRACES, tk.line});
                continue;
            }
            if (is(tk, "}")) break;  // malformed: leave the close to the block
            if (tk.kind == Kind::PUNCT && (tk.text == "(" || tk.text == "[")) ++paren;
            else if (tk.kind == Kind::PUNCT && (tk.text == ")" || tk.text == "]")) paren = std::max(0, paren - 1);
            ++i;
            // The ';' is consumed but not stored, while one inside parentheses doesn't end the
            // declaration.
            if (paren == 0 && is(tk, ";")) break;
            d.push_back(tk);
        }
        declaration(d, Context::LOCAL, function);
    }

    // Drops attributes ([[...]]) and template headers (template <...>).
    static std::vector<Token> plain(const std::vector<Token>& head) {
        // Both groups are matched by depth, so `[[nodiscard]]` (1, 2, 1, 0) and nested template
        // parameters vanish whole. A `template` without '<' after it, as in an explicit
        // instantiation, stays and makes declaration() drop the statement.
        std::vector<Token> d;
        for (size_t k = 0; k < head.size(); ++k) {
            if (is(head[k], "[") && k + 1 < head.size() && is(head[k + 1], "[")) {
                int depth = 0;
                for (; k < head.size(); ++k) {
                    if (is(head[k], "[")) ++depth;
                    else if (is(head[k], "]") && --depth == 0) break;
                }
                continue;
            }
            if (is(head[k], "template") && k + 1 < head.size() && is(head[k + 1], "<")) {
                int depth = 0;
                for (++k; k < head.size(); ++k) {
                    if (is(head[k], "<")) ++depth;
                    else if (is(head[k], ">") && --depth == 0) break;
                }
                continue;
            }
            d.push_back(head[k]);
        }
        return d;
    }

    // Whether a declarator of these pointer operators (and the base type's constness) names a
    // constant; a reference refers to a state declared elsewhere and is no state of its own.
    enum class Constness { MUTABLE, CONSTANT, REFERENCE };
    static Constness constness(bool baseConst, const std::vector<Token>& operators) {
        // The last pointer operator decides, since it describes the variable itself. `const char*
        // p` is mutable because p can be pointed elsewhere; `char* const p` and `const int n` are
        // constants; `int& r` is a reference.
        int lastPointer = -1;
        bool constAfter = false;
        for (size_t k = 0; k < operators.size(); ++k) {
            if (is(operators[k], "*") || is(operators[k], "&")) {
                lastPointer = static_cast<int>(k);
                constAfter = false;
            } else if (is(operators[k], "const")) {
                constAfter = true;
            }
        }
        if (lastPointer < 0) return baseConst || constAfter ? Constness::CONSTANT : Constness::MUTABLE;
        if (is(operators[static_cast<size_t>(lastPointer)], "&")) return Constness::REFERENCE;
        return constAfter ? Constness::CONSTANT : Constness::MUTABLE;
    }

    void declaration(const std::vector<Token>& head, Context context, const std::string& function) {
        const std::vector<Token> d = plain(head);
        if (d.empty()) return;
        // Statements that begin with one of these declare no variable to record; an `extern` one
        // only announces state defined elsewhere.
        static const std::set<std::string> NOT_VARIABLES = {"using", "typedef", "friend", "static_assert", "namespace",
                                                            "extern", "return", "template", "concept", "export"};
        if (NOT_VARIABLES.count(d[0].text) && d[0].kind == Kind::IDENT) return;
        if (atTopLevel(d, "class") || atTopLevel(d, "struct") || atTopLevel(d, "union") || atTopLevel(d, "enum") ||
            atTopLevel(d, "operator") || atTopLevel(d, "extern"))
            return;

        // The decl-specifiers and the first declarator run to the first of these outside brackets.
        size_t stop = 0;
        // The name is the token just before the stop: in `static int a[3] = {}` that is a, before
        // '['. A comma inside template brackets, as in `std::map<int, int> m`, doesn't stop the
        // search.
        for (int angle = 0; stop < d.size(); ++stop) {
            const Token& tk = d[stop];
            if (is(tk, "<")) ++angle;
            else if (is(tk, ">") && angle > 0) --angle;
            else if (angle == 0 && (is(tk, "=") || is(tk, "(") || is(tk, BRACES) || is(tk, "[") || is(tk, ":") ||
                                    is(tk, ",")))
                break;
        }
        // A keyword here means that no plain name precedes the stop, as in `int (*f)()`, and the
        // statement is left out.
        if (stop == 0 || d[stop - 1].kind != Kind::IDENT || isKeyword(d[stop - 1].text)) return;
        size_t first = 0;
        const std::string name = qualifiedEndingAt(d, stop - 1, first);
        if (name.find('~') != std::string::npos) return;

        if (stop < d.size() && is(d[stop], "(")) {
            // A function, unless a static local's or a namespace's plain `T x(args)`.
            if (context == Context::CLASS) return;
            int depth = 0;
            size_t close = stop;
            for (; close < d.size(); ++close) {
                if (is(d[close], "(")) ++depth;
                else if (is(d[close], ")") && --depth == 0) break;
            }
            // Anything but a comma after the closing parenthesis, such as `const` or `noexcept`,
            // marks a function's head.
            const bool ends = close + 1 >= d.size() || is(d[close + 1], ",");
            if (!ends) return;
            if (context == Context::NAMESPACE) {
                // At namespace scope `T x(5)`, `T x("a")` and `T x(MAX_SIZE)` are read as
                // variables. `T f()` and `T f(int)` are read as functions, because an empty list
                // or a type name isn't an argument.
                const bool argument = stop + 1 < close && (d[stop + 1].kind == Kind::NUMBER ||
                                                           d[stop + 1].kind == Kind::TEXT || isCapitalName(d[stop + 1]));
                if (!argument) return;
            }
        }

        // Variables at namespace scope and those handed over by local() last for the whole run
        // anyway; a class member does so only with the word `static`.
        bool isStatic = context != Context::CLASS;
        bool constexpr_ = false;
        bool baseConst = false;
        std::vector<Token> operators;
        // Goes only up to the name and ignores template arguments, so the const and '*' in
        // `std::vector<const int*> v` don't touch v. Once a pointer operator is met, everything
        // after it goes to the operators, which keeps a const of the pointer apart from a const of
        // the base type.
        for (size_t k = 0, angle = 0; k < first; ++k) {
            const Token& tk = d[k];
            if (is(tk, "<")) ++angle;
            else if (is(tk, ">") && angle > 0) --angle;
            if (angle > 0) continue;
            if (is(tk, "static") || is(tk, "thread_local")) isStatic = true;
            if (is(tk, "constexpr")) constexpr_ = true;
            if (is(tk, "*") || is(tk, "&") || !operators.empty()) operators.push_back(tk);
            else if (is(tk, "const")) baseConst = true;
        }
        if (!isStatic || constexpr_) return;
        note(name, context, function, d[stop - 1].line, constness(baseConst, operators));

        // Later declarators of the same declaration: `, *name = ...`.
        for (size_t k = stop, paren = 0; k < d.size(); ++k) {
            if (is(d[k], "(") || is(d[k], "[")) ++paren;
            else if ((is(d[k], ")") || is(d[k], "]")) && paren > 0) --paren;
            if (paren > 0 || !is(d[k], ",")) continue;
            std::vector<Token> own;
            size_t n = k + 1;
            while (n < d.size() && (is(d[n], "*") || is(d[n], "&") || is(d[n], "const") || is(d[n], "volatile")))
                own.push_back(d[n++]);
            if (n >= d.size() || d[n].kind != Kind::IDENT || isKeyword(d[n].text)) continue;
            // A name after a comma counts only if what follows can follow a declarator, or if
            // nothing follows.
            const bool declarator = n + 1 >= d.size() || is(d[n + 1], "=") || is(d[n + 1], BRACES) ||
                                    is(d[n + 1], "[") || is(d[n + 1], ",") || is(d[n + 1], "(");
            if (declarator) note(d[n].text, context, function, d[n].line, constness(baseConst, own));
        }
    }

    void note(const std::string& name, Context context, const std::string& function, int line, Constness c) {
        if (c != Constness::MUTABLE) return;
        // A static member becomes "a::B::count" both in its class and in its definition outside,
        // so the two share one name and are reported once. Other variables get the file in front,
        // as in "x.cpp: a::n", and static locals also the function, so equal names in different
        // files stay apart.
        std::string full;
        if (context == Context::CLASS) full = qualifier(true) + name;
        else if (context == Context::LOCAL) full = file + ": " + function + "()::" + name;
        else if (name.find("::") != std::string::npos) full = qualifier(false) + name;
        else full = file + ": " + qualifier(false) + name;
        found.push_back({full, file, line});
    }

    // Only a reference: the vector belongs to the caller.
    const std::vector<Token>& t;
    std::string file;
    // The one cursor shared by all reading methods. Whoever takes an opening brace leaves it past
    // the matching close.
    size_t i = 0;
    std::vector<Scope> scopes;
    std::vector<SourceStatics::Found> found;
};

}  // namespace

std::vector<SourceStatics::Found> SourceStatics::inText(const std::string& text, const std::string& file) {
    const std::vector<Token> tokens = tokenize(text);
    std::vector<Found> once;
    std::set<std::string> seen;
    // The Reader is a temporary that is gone before the loop body runs. This works because read()
    // returns its vector by value, and the tokens are a named local.
    for (Found& f : Reader(tokens, file).read())
        if (seen.insert(f.name).second) once.push_back(std::move(f));
    return once;
}

std::vector<SourceStatics::Found> SourceStatics::inTree(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc"))
            files.push_back(entry.path());
    }
    // Directory iteration has no fixed order. Sorting makes the list repeatable and settles which
    // file a shared name is reported from: B.cpp sorts before B.h in the same folder, so the
    // definition wins.
    std::sort(files.begin(), files.end());
    std::vector<Found> all;
    std::set<std::string> seen;
    for (const fs::path& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Names carry the path relative to the folder with forward slashes, so they are the same
        // wherever the tree lies and on every platform.
        for (Found& f : inText(text.str(), fs::relative(path, folder).generic_string()))
            if (seen.insert(f.name).second) all.push_back(std::move(f));
    }
    return all;
}

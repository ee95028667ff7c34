#pragma once
// Finds, in C++ sources, every variable of static storage that can change: a class's static data
// member, a variable at namespace scope (named, anonymous or global) and a function's static local,
// unless it is const or constexpr. A reading of the source text, not a compiler: comments, strings
// and preprocessor lines are skipped, and the declarations are told apart by their shape, as the
// game writes them (`T x = ...`, `T x{...}`, `T x;`, `T a, *b;`). At namespace scope `T x(...)`
// reads as a function declaration, as C++ reads it, unless its first argument is a literal or a
// CONSTANT's name. A reference and a variable declared after a class body (`struct {...} x;`)
// are not read.
//
// Names: "Class::member" (with its namespaces and enclosing classes) for a class's static member,
// wherever it is declared or defined; "path: name" for a file's own variable and
// "path: function()::name" for a static local, the path relative to the scanned folder.

#include <string>
#include <vector>

class SourceStatics {
public:
    struct Found {
        std::string name;
        std::string file;
        int line = 0;
    };

    // Every mutable static of one source text, in the order they appear, each name once (a
    // class's member declared and defined: the first place is kept).
    static std::vector<Found> inText(const std::string& text, const std::string& file);
    // Every mutable static of the .h and .cpp files under the folder, each name once (a class's
    // member is declared in its header and defined in its source).
    static std::vector<Found> inTree(const std::string& folder);
};

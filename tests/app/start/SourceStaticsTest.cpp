// The reading of sources that the start list is checked against: each form a mutable static can
// take in the game's code is found, with its name; constants, functions, instance members and
// what comments, strings and preprocessor lines hold are not.

#include "SourceStatics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads each text under the one path "dir/File.cpp", so a file's own variable or a static local
// comes back with that prefix, as in "dir/File.cpp: hooks", while a class's static member carries
// its qualified name alone. Only the names are kept, in the order inText gives them; file and line
// are left to the placement test below.
std::vector<std::string> namesIn(const std::string& text) {
    std::vector<std::string> names;
    for (const SourceStatics::Found& f : SourceStatics::inText(text, "dir/File.cpp")) names.push_back(f.name);
    return names;
}

using Names = std::vector<std::string>;

TEST(SourceStaticsTest, EachFormOfMutableStaticIsFoundByItsName) {
    // Each row pairs forms that must be found with near neighbours that must not. `const char*
    // label` is found because the pointer itself can change, `const char* const NAME` is not;
    // `generator(42)` and `drift(SEED)` are variables, `void f(int);` is a function; `extern int
    // elsewhere;` only declares. The \n inside the literals matters: adjacent literals join into
    // one text, and a // comment or a # line would otherwise swallow the declaration after it.
    const struct {
        const char* form;
        const char* text;
        // The exact result in order of appearance, so a surplus name or a swapped pair fails as a
        // missing one does; {} means the text must yield nothing. `static int a = 1, *b = nullptr,
        // c[3];` gives three names, one a declarator.
        Names names;
    } cases[] = {
        {"class members: only the static, mutable data",
         "class Lock : public LockLayer {\npublic:\n  static std::vector<int> currentBarList;\n"
         "  static const std::vector<int> DEFAULT_BAR_LIST;\n  static constexpr int K = 3;\n"
         "  static constexpr const char* NAME = \"a\";\n  static Lock* create();\n"
         "  static void press(int button, bool on = true);\n  std::vector<int> own;\n  int step = 0;\n"
         "private:\n  static int count;\n};",
         {"Lock::currentBarList", "Lock::count"}},
        {"definitions by qualified name",
         "std::vector<int> Lock::currentBarList = Lock::DEFAULT_BAR_LIST;\n"
         "const std::vector<int> Lock::DEFAULT_BAR_LIST = {1, 2};\nint Camera::Pose = 0;\n"
         "std::vector<bool> ClockView::BatteryList = {false, false};\nstd::string Room::Waiter{\"Center\"};",
         {"Lock::currentBarList", "Camera::Pose", "ClockView::BatteryList", "Room::Waiter"}},
        {"nested classes and namespaces qualify the name",
         "namespace steps {\nstruct Outer {\n  struct Inner { static bool flag; };\n  enum class Kind : int { A, B };\n"
         "  static inline std::string last = \"x\";\n};\n}",
         {"steps::Outer::Inner::flag", "steps::Outer::last"}},
        {"a file's own variables, anonymous namespace or not",
         "namespace {\nManager* instance = nullptr;\nstd::unique_ptr<Hooks> hooks;\nconstexpr int LIMIT = 4;\n"
         "const char* const NAME = \"x\";\nconst char* label = \"y\";\nconst Rule RULES[] = {{1, 2}, {3, 4}};\n}\n"
         "int shared = 0;\nextern int elsewhere;\nstd::mt19937 generator(42);\nstd::minstd_rand drift(SEED);",
         {"dir/File.cpp: instance", "dir/File.cpp: hooks", "dir/File.cpp: label", "dir/File.cpp: shared",
          "dir/File.cpp: generator", "dir/File.cpp: drift"}},
        {"static locals, also in a lambda and a member function",
         "std::minstd_rand& driftRandom() {\n  static std::minstd_rand generator(SEED);\n  return generator;\n}\n"
         "void Layer::show() {\n  static const int once = 2;\n  static std::map<int, int> cache;\n"
         "  run([] { static bool seen = false; });\n  auto n = static_cast<int>(once);\n}",
         {"dir/File.cpp: driftRandom()::generator", "dir/File.cpp: Layer::show()::cache",
          "dir/File.cpp: Layer::show()::seen"}},
        {"a constructor's initialisers and an inline member function",
         "Layer::Layer() : views{1, 2}, time(0) {\n  static int made;\n}\n"
         "class Board {\n  Board() : cells{} {}\n  int next() { static int calls = 0; return ++calls; }\n"
         "  bool operator<(const Board& o) const { return false; }\n  static int after;\n};",
         {"dir/File.cpp: Layer::Layer()::made", "dir/File.cpp: Board::next()::calls", "Board::after"}},
        {"function declarations and calls are no variables",
         "void f(int);\nint g();\nstd::string h(const std::string& a = \"x\");\nnamespace fs = std::filesystem;\n"
         "using List = std::vector<int>;\ntypedef int Id;\nclass Forward;\nstruct Hook { std::function<void()> call; };\n"
         "template <class T> T* find(Node* root);\nbool Layer::init() { return f(3), true; }",
         {}},
        {"comments, strings and preprocessor lines hold nothing",
         "// static int a;\n/* static int b;\n static int c; */\nconst char* const TEXT = \"static int d;\";\n"
         "#define DECLARE static int e;\n#include \"x.h\" // static int f;\nconst char* const RAW = R\"(static int g;)\";",
         {}},
        {"templates, function types and several declarators",
         "template <class T> struct Cache { static T value; static std::function<void(int)> hook; };\n"
         "template <class T> T Cache<T>::value{};\nstatic int a = 1, *b = nullptr, c[3];\n"
         "static const int d = 1, e = 2;",
         {"Cache::value", "Cache::hook", "dir/File.cpp: a", "dir/File.cpp: b", "dir/File.cpp: c"}},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after one fails, and the form's text
    // tells which row it was.
    for (const auto& c : cases) EXPECT_EQ(namesIn(c.text), c.names) << c.form;
}

// StartStateTest prints the file and line of a static missing from the start list, so a wrong
// place here would send the reader to the wrong declaration.
TEST(SourceStaticsTest, AFindIsPlacedAtItsLine) {
    const std::vector<SourceStatics::Found> found =
        SourceStatics::inText("// one\n/* two\nthree */\nint Camera::Pose = 0;\n", "chapters/Camera.cpp");
    // Must stop the test on a mismatch, since found[0] below would read past the end of an empty
    // vector.
    ASSERT_EQ(found.size(), 1u);
    // The path comes back as it was passed in, even for a class member, whose name does not hold
    // it.
    EXPECT_EQ(found[0].file, "chapters/Camera.cpp");
    // Lines count from 1.
    EXPECT_EQ(found[0].line, 4);
}

}  // namespace

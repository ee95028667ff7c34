/*
 * Makes a folder with mkdtemp, keeps its path with a trailing slash in _path, and resolves the
 * relative names of write() and read() against it until the destructor deletes the tree.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/io/FileUtils.h"

namespace fs = std::filesystem;

namespace testsupport {

TempDir::TempDir() {
    // mkdtemp overwrites the six X in place, so they must end the string, and the slash is added
    // only afterwards.
    std::string pattern = (fs::temp_directory_path() / "tarnwick-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    _path = pattern + "/";
}

TempDir::~TempDir() {
    // With an error_code remove_all reports failure without throwing, which in a destructor would
    // end the process.
    std::error_code ec;
    fs::remove_all(_path, ec);
}

std::string TempDir::write(const std::string& relative, const std::string& content) const {
    fs::path full = fs::path(_path) / relative;
    fs::create_directories(full.parent_path());
    {
        // The inner scope closes the stream, so the content is in the file before FileUtils is
        // told.
        std::ofstream out(full, std::ios::binary);
        out << content;
    }
    // Written behind FileUtils' back: a lookup it remembers must see the file.
    engine::FileUtils::getInstance().noteFileChanged(full.string());
    return full.string();
}

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string TempDir::read(const std::string& relative) const {
    std::ifstream in(fs::path(_path) / relative, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

}  // namespace testsupport

#pragma once
// A fresh folder under the system temporary folder, removed with everything in it at the end.

#include <string>

namespace testsupport {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder, ending with '/'.
    const std::string& path() const { return _path; }
    // Writes a file below the folder (parents created), tells FileUtils, and returns its full path.
    std::string write(const std::string& relative, const std::string& content) const;
    std::string read(const std::string& relative) const;

private:
    std::string _path;
};

}  // namespace testsupport

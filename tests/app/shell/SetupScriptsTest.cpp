// The package check that scripts/play.sh, scripts/test.sh, scripts/bench.sh and .ci/run share: a
// user who is not root gets the missing packages named with the one command to run, and a
// failure; nothing missing passes quietly.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace {

struct ScriptRun {
    int code = -1;
    std::string output;
};

// The script copied beside a packages list of our own, run as an ordinary user.
ScriptRun runAsUser(const testsupport::TempDir& dir, const std::string& packages) {
    const std::string script = dir.path() + "install-packages.sh";
    std::filesystem::copy_file(std::string(TARNWICK_SOURCE_DIR) + "/scripts/install-packages.sh", script,
                               std::filesystem::copy_options::overwrite_existing);
    dir.write("packages.txt", packages);
    chmod(dir.path().c_str(), 0755);
    chmod(script.c_str(), 0755);
    chmod((dir.path() + "packages.txt").c_str(), 0644);
    const std::string user = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    const std::string log = dir.path() + "out.txt";
    const int status = std::system((user + script + " >" + log + " 2>&1").c_str());
    ScriptRun run;
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

bool usable() {
    if (std::system("command -v dpkg-query >/dev/null 2>&1") != 0) return false;
    return geteuid() != 0 || std::system("command -v setpriv >/dev/null 2>&1") == 0;
}

}  // namespace

TEST(SetupScriptsTest, MissingPackagesAreNamedWithTheCommandToRun) {
    if (!usable()) GTEST_SKIP() << "needs dpkg-query, and setpriv when run as root";
    testsupport::TempDir dir;
    const ScriptRun missing = runAsUser(dir, "bash\nno-such-package-tarnwick\n\n");
    EXPECT_EQ(missing.code, 1) << missing.output;
    EXPECT_NE(missing.output.find("missing packages: no-such-package-tarnwick\n"), std::string::npos) << missing.output;
    EXPECT_NE(missing.output.find("    sudo " + dir.path() + "install-packages.sh\n"), std::string::npos)
        << missing.output;

    const ScriptRun present = runAsUser(dir, "bash\n");
    EXPECT_EQ(present.code, 0) << present.output;
    EXPECT_EQ(present.output, "");
}

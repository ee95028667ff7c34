/*
 * Creates test certificates through the shell and runs `openssl s_server` as a child process whose
 * output comes back over a pipe. start() forks the child, reads the pipe until the port appears,
 * and then leaves the pipe to the _drain thread. url() depends on that port, which is 0 while no
 * server runs. stop(), also called by the destructor, ends the child, the thread and the pipe in
 * that order.
 */
#include "support/TlsServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

// The search builds strings and may allocate, so start() does it before the fork. The result is
// empty when no folder of PATH holds an executable of that name.
std::string findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        std::string candidate = folder + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

// The command's own output is thrown away, so the exit status alone decides. `error` may be null
// here.
bool run(const std::string& command, std::string* error) {
    if (std::system((command + " >/dev/null 2>&1").c_str()) == 0) return true;
    if (error) *error = "failed: " + command;
    return false;
}

}  // namespace

bool TlsServer::makeCertificates(const std::string& folder, std::string* error) {
    // Each step runs in a shell of its own, so each has to change to the folder again.
    const std::string in = "cd '" + folder + "' && ";
    const std::string ecKey = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    if (!run(in + "openssl req -x509" + ecKey + " -subj '/CN=Test CA' -days 2 -keyout ca.key -out ca.pem", error)) {
        return false;
    }
    struct Leaf {
        const char* name;
        const char* commonName;
        const char* altNames;
    };
    // The order matters within a leaf: for "server" the first step writes server.ext, the second
    // server.key and server.csr, and the third signs the request with the CA and the extensions
    // into server.pem.
    for (const Leaf& leaf : {Leaf{"server", "127.0.0.1", "IP:127.0.0.1,DNS:localhost"},
                             Leaf{"other", "elsewhere.invalid", "DNS:elsewhere.invalid"}}) {
        const std::string name = leaf.name;
        const std::string ext = name + ".ext";
        if (!run(in + "printf 'subjectAltName=" + leaf.altNames +
                     "\\nbasicConstraints=CA:FALSE\\nkeyUsage=digitalSignature\\nextendedKeyUsage=serverAuth\\n' > " + ext,
                 error) ||
            !run(in + "openssl req -new" + ecKey + " -subj '/CN=" + leaf.commonName + "' -keyout " + name +
                     ".key -out " + name + ".csr",
                 error) ||
            !run(in + "openssl x509 -req -in " + name + ".csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 2 -extfile " +
                     ext + " -out " + name + ".pem",
                 error)) {
            return false;
        }
    }
    return true;
}

TlsServer::~TlsServer() { stop(); }

std::string TlsServer::url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(_port) + path;
}

bool TlsServer::start(const std::string& folder, const std::string& certFile, const std::string& keyFile,
                      std::string* error, bool wholeResponses) {
    const std::string program = findProgram("openssl");
    if (program.empty()) {
        *error = "openssl not found";
        return false;
    }
    std::vector<std::string> args = {program, "s_server", "-accept", "127.0.0.1:0", "-cert", certFile,
                                     "-key",  keyFile,   wholeResponses ? "-HTTP" : "-WWW"};
    std::vector<char*> argv;
    // argv points into the strings of args, so args must stay unchanged until the exec. Both are
    // built before the fork because the child may not allocate.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    // O_CLOEXEC closes both pipe ends when the child execs. The copies dup2 makes do not carry the
    // flag, so the server keeps just its standard output and error.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        *error = "pipe failed";
        return false;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        *error = "fork failed";
        return false;
    }
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no signal would ever come; a changed parent
        // id reveals that case.
        if (getppid() != parent) _exit(126);
        int devNull = open("/dev/null", O_RDONLY);
        if (devNull < 0 || dup2(devNull, 0) < 0 || dup2(pipeFds[1], 1) < 0 || dup2(pipeFds[1], 2) < 0 ||
            chdir(folder.c_str()) != 0) {
            _exit(127);
        }
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied
        // from the test process.
        _exit(127);
    }
    // While the parent held the write end, read() would never see the end of the output after the
    // child's death.
    close(pipeFds[1]);
    _pid = pid;
    _output = pipeFds[0];

    // s_server prints "ACCEPT 127.0.0.1:<port>" once it listens.
    std::string seen;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const std::string marker = "ACCEPT 127.0.0.1:";
    while (_port == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd fd{_output, POLLIN, 0};
        // A timeout or an interrupted poll goes back to the deadline check above.
        if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[512];
        ssize_t n = read(_output, buffer, sizeof(buffer));
        if (n <= 0) break;
        seen.append(buffer, static_cast<size_t>(n));
        const size_t at = seen.find(marker);
        if (at != std::string::npos && seen.find('\n', at) != std::string::npos) {
            _port = std::atoi(seen.c_str() + at + marker.size());
        }
    }
    if (_port == 0) {
        *error = "s_server did not start: " + seen;
        stop();
        return false;
    }
    // Keep reading its output so that it never blocks on a full pipe.
    _drain = std::thread([fd = _output] {
        char buffer[512];
        while (read(fd, buffer, sizeof(buffer)) > 0) {
        }
    });
    return true;
}

// Each step tests its own state, so a second call, or one without a start, does nothing. Killing
// the child comes first because it ends the thread's read(); joining earlier would wait forever,
// and closing the descriptor before the join would take it from a thread still reading it.
void TlsServer::stop() {
    if (_pid > 0) {
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
        _pid = -1;
    }
    if (_drain.joinable()) _drain.join();
    if (_output >= 0) {
        close(_output);
        _output = -1;
    }
    _port = 0;
}

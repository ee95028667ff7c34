#pragma once
// An HTTPS server for tests: `openssl s_server -WWW` as a child process on 127.0.0.1 and a port
// the system picks, serving the files of one folder. The child is killed when this object goes,
// and also when the test process dies (parent-death signal).

#include <string>
#include <sys/types.h>
#include <thread>

class TlsServer {
public:
    // Writes, with the openssl tool, a CA ("ca.pem") and two server certificates signed by it:
    // "server.pem"/"server.key" for 127.0.0.1 and localhost, and "other.pem"/"other.key" for a
    // host that is not this one. False (with the failed command in *error) when a step fails.
    static bool makeCertificates(const std::string& folder, std::string* error);

    TlsServer() = default;
    ~TlsServer();
    TlsServer(const TlsServer&) = delete;
    TlsServer& operator=(const TlsServer&) = delete;

    // Starts the server and waits (at most ten seconds) until it accepts connections. With
    // wholeResponses each file holds the complete HTTP answer (status line and headers, lines
    // ending in CRLF) and is sent as it is, so that a test can serve a redirect.
    bool start(const std::string& folder, const std::string& certFile, const std::string& keyFile,
               std::string* error, bool wholeResponses = false);
    void stop();
    int port() const { return _port; }
    std::string url(const std::string& path) const;

private:
    pid_t _pid = -1;
    int _output = -1;
    int _port = 0;
    std::thread _drain;
};

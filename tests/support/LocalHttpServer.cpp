/*
 * Runs a small blocking HTTP responder on a loopback socket for the lifetime of the object. The
 * constructor opens the socket and starts one thread, which accepts a client, reads its request
 * head, records the path and then answers or parks the connection. Test threads share the route
 * table and the request list with it under one mutex. A byte in the wake pipe ends the thread,
 * which the destructor joins before closing descriptors.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace {

// Each entry in extraHeaders must carry its own trailing CRLF, because only the blank line that
// ends the head is added after it.
std::string response(const std::string& status, const std::string& body, const std::string& extraHeaders = "") {
    return "HTTP/1.1 " + status + "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

void writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        // send may take only part of the data, hence the loop; MSG_NOSIGNAL turns a client that
        // hung up into an error return instead of a SIGPIPE that would kill the test process.
        ssize_t n = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    if (pipe(_wakePipe) != 0) return;
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    // Port 0 lets the system choose, so getsockname has to read the real port back after bind.
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(fd, 16) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        return;
    }
    // Set only once the socket listens, so isRunning() stays false after any earlier failure, and
    // before the thread starts, since serve() polls it.
    _listenFd = fd;
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    if (_wakePipe[1] >= 0) {
        const char byte = 'x';
        [[maybe_unused]] ssize_t ignored = write(_wakePipe[1], &byte, 1);
    }
    if (_thread.joinable()) _thread.join();
    // The serving thread fills _heldOpen without the lock, so it may be read here only after the
    // join.
    for (int fd : _heldOpen) close(fd);
    if (_listenFd >= 0) close(_listenFd);
    for (int fd : _wakePipe) {
        if (fd >= 0) close(fd);
    }
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void LocalHttpServer::route(const std::string& path, const std::string& status, const std::string& body) {
    std::lock_guard<std::mutex> lock(_mutex);
    _routes[path] = {status, body};
}

std::vector<std::string> LocalHttpServer::requestedPaths() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _requested;
}

std::string LocalHttpServer::helloBody() { return "hello from the test server\n"; }

std::string LocalHttpServer::binaryBody() {
    std::string body;
    for (int round = 0; round < 64; ++round) {
        for (int byte = 0; byte < 256; ++byte) body.push_back(static_cast<char>(byte));
    }
    return body;
}

void LocalHttpServer::serve() {
    for (;;) {
        pollfd fds[2] = {{_listenFd, POLLIN, 0}, {_wakePipe[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) continue;
        // The wake byte is never read, so the pipe stays readable and stops whichever poll looks
        // next, here or in readHead.
        if (fds[1].revents != 0) return;
        if ((fds[0].revents & POLLIN) == 0) continue;
        int client = accept4(_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        std::string head;
        if (!readHead(client, head)) {
            close(client);
            if (head == "stop") return;
            continue;
        }
        // "GET /path HTTP/1.1"
        const size_t start = head.find(' ') + 1;
        // For "GET /hello HTTP/1.1" start is 4 and the next space is at 10, giving the 6
        // characters "/hello".
        const std::string path = head.substr(start, head.find(' ', start) - start);
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _requested.push_back(path);
        }
        if (path == "/stall") {
            _heldOpen.push_back(client);
            // Counted last, so a test that sees the new count also finds the path in
            // requestedPaths().
            ++_stalled;
            continue;
        }
        answer(client, path);
        close(client);
    }
}

bool LocalHttpServer::readHead(int fd, std::string& head) {
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {_wakePipe[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) continue;
        if (fds[1].revents != 0) {
            head = "stop";
            return false;
        }
        ssize_t n = recv(fd, buffer, sizeof(buffer), 0);
        if (n <= 0) return false;
        head.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

void LocalHttpServer::answer(int fd, const std::string& path) {
    std::unique_lock<std::mutex> lock(_mutex);
    auto found = _routes.find(path);
    // Added routes are looked up first and so override the built-in paths; the pair is copied so
    // that the lock is not held while sending.
    if (found != _routes.end()) {
        const auto [status, body] = found->second;
        lock.unlock();
        writeAll(fd, response(status, body));
        return;
    }
    lock.unlock();
    if (path == "/hello") {
        writeAll(fd, response("200 OK", helloBody()));
    } else if (path == "/binary") {
        writeAll(fd, response("200 OK", binaryBody()));
    } else if (path == "/broken") {
        writeAll(fd, response("500 Internal Server Error", "server trouble"));
    } else if (path == "/redirect") {
        writeAll(fd, response("302 Found", "", "Location: /hello\r\n"));
    } else if (path == "/loop") {
        writeAll(fd, response("302 Found", "", "Location: /loop\r\n"));
    } else {
        writeAll(fd, response("404 Not Found", "no such page"));
    }
}

#pragma once
// A plain HTTP server for tests, on 127.0.0.1 and a port the system picks. It serves a fixed
// set of paths, one connection at a time, from its own thread:
//   /hello     200, helloBody()        /binary   200, binaryBody()
//   /missing   404 with a body         /broken   500 with a body
//   /redirect  302 to /hello           /loop     302 to itself
//   /stall     reads the request and never answers (kept open until the server stops)
// Further paths can be added with route(); every request path is recorded in arrival order.

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();

    bool isRunning() const { return _listenFd >= 0; }
    int port() const { return _port; }
    std::string url(const std::string& path) const;
    // How many /stall requests have arrived.
    int stalledCount() const { return _stalled.load(); }

    // Answers path with the status line ("200 OK", "404 Not Found", ...) and body from now on.
    void route(const std::string& path, const std::string& status, const std::string& body);
    // The paths of all requests received so far, oldest first.
    std::vector<std::string> requestedPaths() const;

    static std::string helloBody();
    static std::string binaryBody();

private:
    void serve();
    // Reads up to the end of the request head; false when the server is stopping or the peer left.
    bool readHead(int fd, std::string& head);
    void answer(int fd, const std::string& path);

    int _listenFd = -1;
    int _wakePipe[2] = {-1, -1};
    int _port = 0;
    std::atomic<int> _stalled{0};
    std::vector<int> _heldOpen;
    mutable std::mutex _mutex;
    std::map<std::string, std::pair<std::string, std::string>> _routes;
    std::vector<std::string> _requested;
    std::thread _thread;
};

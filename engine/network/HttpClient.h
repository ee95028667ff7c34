#pragma once
// The HTTP client: GET requests carried out one after another on a single network worker
// through libcurl; each response comes back to the main thread as a TaskQueue task, so the
// request's callback runs in the frame loop.
//
// Call everything here from the main thread. HTTPS always verifies the peer certificate and
// the host name; setSslCaFile names the CA bundle (empty: libcurl's default bundle). Redirects
// are followed up to kMaxRedirects. The read time-out ends a transfer that receives nothing for
// that many seconds, so a large download on a slow line is not cut off as long as data flows.
//
// destroyInstance stops the worker and waits for it: a transfer under way is aborted, queued
// requests are dropped, and responses not yet delivered are discarded; none of their callbacks
// run. Every dropped request is released on the main thread.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class HttpRequest;

class HttpClient {
public:
    static constexpr long kMaxRedirects = 5;
    static constexpr int kDefaultConnectTimeout = 30;
    static constexpr int kDefaultReadTimeout = 60;

    static HttpClient* getInstance();
    static void destroyInstance();

    // Queues the request; the client retains it until its callback has run (or it is dropped).
    void send(HttpRequest* request);

    void setSslCaFile(const std::string& path) { _sslCaFile = path; }
    const std::string& getSslCaFile() const { return _sslCaFile; }

    // Seconds; values below 1 are taken as 1. They apply to requests sent afterwards.
    void setTimeoutForConnect(int seconds);
    int getTimeoutForConnect() const { return _connectTimeout; }
    void setTimeoutForRead(int seconds);
    int getTimeoutForRead() const { return _readTimeout; }

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    struct Job;

    HttpClient();
    ~HttpClient();

    bool startWorker();
    void workerLoop();
    void perform(Job& job);
    static void deliver(const std::shared_ptr<Job>& job, HttpClient* client, const std::shared_ptr<bool>& alive);

    std::string _sslCaFile;
    int _connectTimeout = kDefaultConnectTimeout;
    int _readTimeout = kDefaultReadTimeout;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::unique_ptr<Job>> _queue;
    // Jobs the worker gave up on while stopping; released on the main thread after the join.
    std::vector<std::unique_ptr<Job>> _abandoned;
    std::atomic<bool> _stopping{false};
    std::thread _worker;
    // Shared with every posted delivery task, which skips its callback once this is false.
    std::shared_ptr<bool> _alive;
};

}  // namespace engine

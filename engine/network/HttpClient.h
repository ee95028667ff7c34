#pragma once
// The HTTP client: GET requests carried out one after another on a single network worker
// through libcurl; each response comes back to the main thread as a TaskQueue task, so the
// request's callback runs in the frame loop.
//
// Call everything here from the main thread. HTTPS always verifies the peer certificate and
// the host name; setSslCaFile names the CA bundle (empty: libcurl's default bundle). Redirects
// are followed up to kMaxRedirects; an https request refuses a redirect to plain http. The read time-out ends a transfer that receives nothing for
// that many seconds, so a large download on a slow line is not cut off as long as data flows.
//
// destroyInstance stops the worker and waits for it: a transfer under way is aborted, queued
// requests are dropped, and responses not yet delivered are discarded; none of their callbacks
// run. Every dropped request is released on the main thread, inside destroyInstance. Call it
// before the rest of the engine goes down (and before leaving main): after it returns no thread
// of the client is left and nothing it posted to the task queue refers to anything.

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
    // A body larger than this fails the request (0: no limit). Applies to requests sent afterwards.
    void setMaxBodySize(unsigned long long bytes) { _maxBodyBytes = bytes; }
    unsigned long long getMaxBodySize() const { return _maxBodyBytes; }

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Public so that the transfer's callbacks may name it; only the client makes one.
    struct Job;

private:

    HttpClient();
    ~HttpClient();

    bool startWorker();
    void workerLoop();
    void perform(Job& job);
    // Hands a finished job to the main thread.
    void post(std::unique_ptr<Job> job);
    static void deliver(const std::weak_ptr<Job>& job, HttpClient* client);

    std::string _sslCaFile;
    int _connectTimeout = kDefaultConnectTimeout;
    int _readTimeout = kDefaultReadTimeout;
    unsigned long long _maxBodyBytes = 0;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::unique_ptr<Job>> _queue;
    // Jobs the worker gave up on while stopping; released on the main thread after the join.
    std::vector<std::unique_ptr<Job>> _abandoned;
    std::atomic<bool> _stopping{false};
    std::thread _worker;
    // Finished jobs whose delivery task has not run yet; the tasks hold only weak pointers.
    std::vector<std::shared_ptr<Job>> _inDelivery;
};

}  // namespace engine

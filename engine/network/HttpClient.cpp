#include "engine/network/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <new>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/base/TaskQueue.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace engine {

// Everything the worker needs, copied on the main thread at send time so that the worker never
// touches the request (its reference count is not thread-safe) or the client's settings.
struct HttpClient::Job {
    RefPtr<HttpRequest> request;
    std::string url;
    std::string caFile;
    int connectTimeout = 0;
    int readTimeout = 0;
    unsigned long long maxBodyBytes = 0;
    bool bodyTooLarge = false;

    bool succeeded = false;
    long responseCode = 0;
    std::vector<unsigned char> body;
    std::string error;
};

namespace {

HttpClient* s_instance = nullptr;

size_t writeBody(char* data, size_t size, size_t count, void* userData) {
    auto* job = static_cast<HttpClient::Job*>(userData);
    const size_t bytes = size * count;
    if (job->maxBodyBytes > 0 && job->body.size() + bytes > job->maxBodyBytes) {
        job->bodyTooLarge = true;
        return 0;  // libcurl reports a write error
    }
    try {
        job->body.insert(job->body.end(), data, data + bytes);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return bytes;
}

bool isHttps(const std::string& url) {
    return url.size() >= 8 && std::equal(url.begin(), url.begin() + 8, "https://", [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

int checkStop(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(userData)->load() ? 1 : 0;
}

}  // namespace

HttpClient* HttpClient::getInstance() {
    if (!s_instance) s_instance = new HttpClient();
    return s_instance;
}

void HttpClient::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_worker.joinable()) _worker.join();
    // The worker is gone: releasing the requests here happens on the main thread, while the
    // engine is still up, and not whenever the task queue lets its copies go.
    size_t dropped = _queue.size() + _abandoned.size();
    _queue.clear();
    _abandoned.clear();
    if (dropped > 0) engine::log("HttpClient: dropped %zu request(s) still in flight", dropped);
    for (const std::shared_ptr<Job>& job : _inDelivery) {
        engine::log("HttpClient: response for %s dropped, the client is gone", job->url.c_str());
    }
    _inDelivery.clear();
    curl_global_cleanup();
}

void HttpClient::setTimeoutForConnect(int seconds) {
    _connectTimeout = std::max(seconds, 1);
}

void HttpClient::setTimeoutForRead(int seconds) {
    _readTimeout = std::max(seconds, 1);
}

void HttpClient::send(HttpRequest* request) {
    if (!request) {
        engine::log("HttpClient: send called without a request");
        return;
    }
    auto job = std::make_unique<Job>();
    job->request = request;
    job->url = request->getUrl();
    job->caFile = _sslCaFile;
    job->connectTimeout = _connectTimeout;
    job->readTimeout = _readTimeout;
    job->maxBodyBytes = _maxBodyBytes;

    if (!startWorker()) {
        // No worker: the request still gets its answer, as a failure.
        job->error = "cannot start the network worker";
        engine::log("HttpClient: %s for %s", job->error.c_str(), job->url.c_str());
        post(std::move(job));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _queue.push_back(std::move(job));
    }
    _wake.notify_one();
}

bool HttpClient::startWorker() {
    if (_worker.joinable()) return true;
    try {
        _worker = std::thread([this] { workerLoop(); });
    } catch (const std::exception& e) {
        engine::log("HttpClient: cannot start the network worker: %s", e.what());
        return false;
    }
    return true;
}

void HttpClient::workerLoop() {
    for (;;) {
        std::unique_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _stopping.load() || !_queue.empty(); });
            if (_stopping) return;
            job = std::move(_queue.front());
            _queue.pop_front();
        }
        perform(*job);

        std::unique_lock<std::mutex> lock(_mutex);
        if (_stopping) {
            // Keep the request's release on the main thread.
            _abandoned.push_back(std::move(job));
            return;
        }
        lock.unlock();
        post(std::move(job));
    }
}

void HttpClient::post(std::unique_ptr<Job> job) {
    // The client owns the job until its delivery runs, and the task only points at it: if the
    // client goes first, the job (and the request's release) still ends on the main thread, in
    // the destructor, and the task finds nothing to deliver whenever it runs or is dropped.
    std::shared_ptr<Job> shared(std::move(job));
    std::weak_ptr<Job> pending = shared;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _inDelivery.push_back(std::move(shared));
    }
    TaskQueue::getInstance().post([pending, client = this] { deliver(pending, client); });
}

void HttpClient::perform(Job& job) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        job.error = "cannot create a transfer";
        return;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A secure request never follows a redirect to plain http.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, isHttps(job.url) ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    // Worker threads must not get SIGALRM from the resolver's time-out.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Without it an error page would arrive as a successful body.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!job.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, job.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(job.connectTimeout));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(job.readTimeout));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &job);
    if (job.maxBodyBytes > 0) {
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.maxBodyBytes));
    }
    // The progress hook lets destroyInstance abort a transfer that is under way.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkStop);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &_stopping);

    const CURLcode result = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &job.responseCode);
    curl_easy_cleanup(curl);

    job.succeeded = result == CURLE_OK;
    if (!job.succeeded) {
        job.body.clear();
        job.body.shrink_to_fit();
        job.error = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(result);
        if (job.bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            job.error = "the body is larger than the limit of " + std::to_string(job.maxBodyBytes) + " bytes";
        }
    }
}

void HttpClient::deliver(const std::weak_ptr<Job>& pending, HttpClient* client) {
    std::shared_ptr<Job> job = pending.lock();
    // Gone with its client, which said so.
    if (!job) return;
    {
        std::lock_guard<std::mutex> lock(client->_mutex);
        auto& list = client->_inDelivery;
        list.erase(std::remove(list.begin(), list.end(), job), list.end());
    }
    if (!job->succeeded) {
        engine::log("HttpClient: GET %s failed (%ld): %s", job->url.c_str(), job->responseCode, job->error.c_str());
    }
    RefPtr<HttpResponse> response(new HttpResponse(job->request.get()));
    response->releaseRef();  // the RefPtr holds the only reference
    response->setSucceed(job->succeeded);
    response->setResponseCode(job->responseCode);
    response->setResponseData(std::move(job->body));
    response->setErrorBuffer(job->error);
    // A copy: the callback may replace itself on the request while it runs.
    if (HttpRequest::Callback callback = job->request->getResponseCallback()) {
        callback(client, response.get());
    }
}

}  // namespace engine

/*
 * Runs the HTTP client against local servers, plain and TLS, and checks what its callbacks
 * receive. A request passes to the client with send(), is transferred on a worker thread, and its
 * answer waits in the TaskQueue until the test's thread runs it; fetch() makes this whole trip in
 * one call. Client and queue are singletons, so the fixture destroys the one and empties the other
 * around each of its tests. The HTTPS tests add certificates and two servers that are set up once
 * for their suite.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "support/LocalHttpServer.h"
#include "support/TlsServer.h"
#include "engine/base/Log.h"
#include "engine/base/TaskQueue.h"
#include "engine/network/Network.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Runs the frame's task queue until the condition holds or ten seconds have passed.
bool pumpUntil(const std::function<bool()>& done) {
    // The steady clock is not moved by a change of the system time, so the limit stays ten
    // seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        // The queue runs before the condition is asked, because the callbacks it runs are what can
        // make the condition true. The deadline comes last, so a condition met in the final round
        // still counts.
        TaskQueue::getInstance().runPending();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
}

// A request that counts its own deletion, to show the client retains and then releases it.
class CountedRequest : public HttpRequest {
public:
    // The counter belongs to the test and must outlive the request, which the client may release
    // long after the test dropped its own reference.
    explicit CountedRequest(int* deletions) : _deletions(deletions) {}
    ~CountedRequest() override { ++*_deletions; }

private:
    int* _deletions;
};

// Copies of what a callback saw, so that a test can check them later without keeping the response
// or request. The thread is recorded to show where the callback ran.
struct Answer {
    bool succeeded = false;
    // Stands for a code that was never filled in. 0 would not do, since the client reports it when
    // no HTTP status arrived.
    long code = -1;
    std::string body;
    std::string error;
    std::string tag;
    void* userData = nullptr;
    bool sameRequest = false;
    HttpClient* client = nullptr;
    std::thread::id thread;
};

class HttpClientTest : public testing::Test {
protected:
    void SetUp() override {
        // The client goes before the queue is emptied: while it lives, its worker can still post
        // an answer, and one posted after the clearing would run in the next test.
        HttpClient::destroyInstance();
        TaskQueue::getInstance().clear();
        Log::clear();
    }
    void TearDown() override {
        HttpClient::destroyInstance();
        TaskQueue::getInstance().clear();
    }

    // Sends a GET, drops the caller's reference at once (as the game does) and waits for the
    // answer through the frame loop.
    std::optional<Answer> fetch(const std::string& url) {
        // Shared with the callback, which can outlive this function when the wait times out; a
        // plain local would be gone by then. The optional inside stays empty until the answer is
        // there.
        auto answer = std::make_shared<std::optional<Answer>>();
        // Only its address matters: it has to come back unchanged as the user data.
        int marker = 0;
        auto* request = new HttpRequest();
        request->setUrl(url);
        request->setRequestType(HttpRequest::Type::GET);
        request->setTag("pack");
        request->setUserData(&marker);
        // The request is captured as a raw pointer and only compared. A counted one would let the
        // request hold itself through its own callback and never be deleted.
        request->setResponseCallback([answer, request](HttpClient* client, HttpResponse* response) {
            Answer a;
            a.succeeded = response->isSucceed();
            a.code = response->getResponseCode();
            a.body.assign(response->getResponseData().begin(), response->getResponseData().end());
            a.error = response->getErrorBuffer();
            a.tag = response->getHttpRequest()->getTag();
            a.userData = response->getHttpRequest()->getUserData();
            a.sameRequest = response->getHttpRequest() == request;
            a.client = client;
            a.thread = std::this_thread::get_id();
            *answer = a;
        });
        HttpClient::getInstance()->send(request);
        // Gives up the reference that came with new. The client took its own in send(), so the
        // order of these two calls matters: released first, the request would be gone before it
        // was sent.
        request->releaseRef();
        if (!pumpUntil([&] { return answer->has_value(); })) return std::nullopt;
        // Checked here and not by the caller, because marker is a local and its address means
        // nothing once this function returns.
        EXPECT_EQ((*answer)->userData, &marker);
        return *answer;
    }

    // The first assertion leaves only this helper when it fails, which is enough to keep the lines
    // after it from reading an empty optional. A code of 0 stands for a failure before any HTTP
    // status arrived.
    void expectFailureWithoutBody(const std::optional<Answer>& answer, long code) {
        ASSERT_TRUE(answer.has_value()) << "no answer within the time limit";
        EXPECT_FALSE(answer->succeeded);
        EXPECT_EQ(answer->code, code);
        EXPECT_TRUE(answer->body.empty()) << answer->body;
        EXPECT_FALSE(answer->error.empty());
    }
};

TEST_F(HttpClientTest, PlainHttpAnswersCarryStatusAndBody) {
    LocalHttpServer server;
    ASSERT_TRUE(server.isRunning());
    struct Case {
        const char* path;
        bool succeeded;
        long code;
        std::string body;
    };
    // /redirect gives 200 and the hello body because the client follows it and reports the final
    // answer. /loop never reaches one, so the client gives up and reports 302, the status it last
    // saw.
    const std::vector<Case> cases = {
        {"/hello", true, 200, LocalHttpServer::helloBody()},
        {"/binary", true, 200, LocalHttpServer::binaryBody()},
        {"/redirect", true, 200, LocalHttpServer::helloBody()},
        // Error pages are never handed on as a body.
        {"/missing", false, 404, ""},
        {"/broken", false, 500, ""},
        {"/loop", false, 302, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<Answer> answer = fetch(server.url(c.path));
        ASSERT_TRUE(answer.has_value()) << "no answer within the time limit";
        EXPECT_EQ(answer->succeeded, c.succeeded);
        EXPECT_EQ(answer->code, c.code);
        EXPECT_EQ(answer->body, c.body);
        // An error text is there exactly when the request failed: true has to meet true and false
        // has to meet false.
        EXPECT_EQ(answer->error.empty(), c.succeeded) << answer->error;
        EXPECT_EQ(answer->tag, "pack");
        EXPECT_TRUE(answer->sameRequest);
        EXPECT_EQ(answer->client, HttpClient::getInstance());
        // The callback ran on the thread that pumps the queue, so game code called from it needs
        // no locking against the worker.
        EXPECT_EQ(answer->thread, std::this_thread::get_id());
    }
}

TEST_F(HttpClientTest, CallbackRunsOnlyFromTheTaskQueueAndTheRequestIsReleasedAfterIt) {
    LocalHttpServer server;
    ASSERT_TRUE(server.isRunning());
    int deletions = 0;
    int calls = 0;
    auto* request = new CountedRequest(&deletions);
    request->setUrl(server.url("/hello"));
    request->setResponseCallback([&](HttpClient*, HttpResponse*) { ++calls; });
    HttpClient::getInstance()->send(request);
    // From here on the client alone keeps the request alive, and the count of 0 shows that it
    // does.
    request->releaseRef();
    EXPECT_EQ(deletions, 0);

    // The transfer finishes on the worker, which only queues the answer.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits without running the queue. pumpUntil() would run the callback at once and hide the
    // stage between the end of the transfer and the call.
    while (TaskQueue::getInstance().pendingCount() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    ASSERT_EQ(TaskQueue::getInstance().pendingCount(), 1u);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(deletions, 0);

    TaskQueue::getInstance().runPending();
    EXPECT_EQ(calls, 1);
    // The client's reference is dropped within the same runPending() that made the call, so a
    // request does not linger after its answer.
    EXPECT_EQ(deletions, 1);
}

TEST_F(HttpClientTest, RefusedConnectionIsAFailureWithoutStatus) {
    // Bound but not listening: connecting is refused, and no one else can take the port meanwhile.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // The port was left at 0, so bind() picked a free one. This call writes the chosen port back
    // into the same struct, in network byte order, hence ntohs() below.
    ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/pack.zip";

    const std::optional<Answer> answer = fetch(url);
    // Closed only after the fetch: the open socket is what reserves the port while the client
    // tries to connect.
    close(fd);
    expectFailureWithoutBody(answer, 0);
    EXPECT_TRUE(Log::contains("HttpClient: GET " + url + " failed"));
}

TEST_F(HttpClientTest, SilentServerHitsTheReadTimeout) {
    LocalHttpServer server;
    ASSERT_TRUE(server.isRunning());
    // Has to stay well below the ten seconds of pumpUntil(), or fetch() would give up before the
    // client reports its timeout.
    HttpClient::getInstance()->setTimeoutForRead(1);
    expectFailureWithoutBody(fetch(server.url("/stall")), 0);
}

TEST_F(HttpClientTest, DestroyingTheClientAbortsTheTransferAndDropsQueuedRequests) {
    LocalHttpServer server;
    ASSERT_TRUE(server.isRunning());
    int deletions = 0;
    int calls = 0;
    for (int i = 0; i < 2; ++i) {
        auto* request = new CountedRequest(&deletions);
        request->setUrl(server.url("/stall"));
        request->setResponseCallback([&](HttpClient*, HttpResponse*) { ++calls; });
        HttpClient::getInstance()->send(request);
        request->releaseRef();
    }
    // The first one is under way, the second waits behind it.
    ASSERT_TRUE(pumpUntil([&] { return server.stalledCount() == 1; }));

    HttpClient::destroyInstance();
    // Both are deleted by the time destroyInstance() returns, the one in transfer as well as the
    // one that never started. Neither gets a callback, not even when the queue runs afterwards.
    EXPECT_EQ(deletions, 2);
    TaskQueue::getInstance().runPending();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Log::contains("HttpClient: dropped 2 request(s) still in flight"));
}

TEST_F(HttpClientTest, AnswerQueuedBeforeTheClientWentIsDropped) {
    LocalHttpServer server;
    ASSERT_TRUE(server.isRunning());
    int deletions = 0;
    int calls = 0;
    auto* request = new CountedRequest(&deletions);
    request->setUrl(server.url("/hello"));
    request->setResponseCallback([&](HttpClient*, HttpResponse*) { ++calls; });
    HttpClient::getInstance()->send(request);
    request->releaseRef();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Stops as soon as the answer is queued and does not run it, so that the client is destroyed
    // in the gap between transfer and callback.
    while (TaskQueue::getInstance().pendingCount() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    ASSERT_EQ(TaskQueue::getInstance().pendingCount(), 1u);

    HttpClient::destroyInstance();
    // The request (and whatever its callback holds) goes with the client, while the engine is
    // still up, not whenever the task queue happens to drop its task.
    EXPECT_EQ(deletions, 1);
    // The task is still in the queue and runs, but finds its client gone: it logs this instead of
    // calling back, and the count staying at 1 shows that the request is not released a second
    // time.
    TaskQueue::getInstance().runPending();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(deletions, 1);
    EXPECT_TRUE(Log::contains("dropped, the client is gone"));
}

TEST(NetworkShutdown, PostingWhileTheProcessExitsIsSafe) {
    // The network worker (or a host thread) may still post while the process runs its exit:
    // the queue must still be there. Before, this hung or used freed memory.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TaskQueue::getInstance().post([] {});
        // The detached thread keeps using this local through a reference. That holds because
        // std::exit() does not unwind the stack, so the variable is not destroyed while the thread
        // runs.
        std::atomic<bool> posting{false};
        std::thread([&posting] {
            for (;;) {
                TaskQueue::getInstance().post([] {});
                posting = true;
            }
        }).detach();
        while (!posting) std::this_thread::yield();
        // std::exit() and not _exit(), because the static destructors and exit handlers have to
        // run while the thread posts. The loop before it makes sure that posting is under way by
        // then.
        std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A crash would end the child by a signal, which makes WIFEXITED false; an orderly exit has to
    // give status 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// One CA and two HTTPS servers for the whole suite: one with a certificate for 127.0.0.1, one
// whose certificate names another host.
class HttpsTest : public HttpClientTest {
protected:
    // Runs once before the suite's first test. Failures are kept as text in s_setupError, and
    // SetUp() then fails each test before its body runs, so no body meets a server that is null or
    // was not started.
    static void SetUpTestSuite() {
        std::string pattern = (fs::temp_directory_path() / "https-test-XXXXXX").string();
        // mkdtemp() replaces the X characters in the string it is given, so it needs the writable
        // buffer from data(), and pattern holds the real folder name afterwards.
        if (!mkdtemp(pattern.data())) {
            s_setupError = "cannot make a temporary folder";
            return;
        }
        s_folder = pattern;
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // a server reads it.
        std::ofstream(s_folder + "/pack.zip") << "archive bytes";
        if (!TlsServer::makeCertificates(s_folder, &s_setupError)) return;
        s_good = new TlsServer();
        s_wrongHost = new TlsServer();
        if (!s_good->start(s_folder, "server.pem", "server.key", &s_setupError)) return;
        s_wrongHost->start(s_folder, "other.pem", "other.key", &s_setupError);
    }
    static void TearDownTestSuite() {
        // The servers go before the folder they serve from. Deleting a null pointer does nothing,
        // so this also covers a setup that stopped early.
        delete s_good;
        delete s_wrongHost;
        s_good = s_wrongHost = nullptr;
        // With an error code, remove_all() reports a failure there instead of throwing out of the
        // teardown.
        std::error_code ignored;
        if (!s_folder.empty()) fs::remove_all(s_folder, ignored);
    }
    void SetUp() override {
        HttpClientTest::SetUp();
        ASSERT_TRUE(s_setupError.empty()) << s_setupError;
    }

    static inline std::string s_folder;
    static inline std::string s_setupError;
    static inline TlsServer* s_good = nullptr;
    static inline TlsServer* s_wrongHost = nullptr;
};

TEST_F(HttpsTest, TrustedCertificateGivesTheBody) {
    // Trust comes from this file alone: the next test asks the same server without it and is
    // refused.
    HttpClient::getInstance()->setSslCaFile(s_folder + "/ca.pem");
    const std::optional<Answer> answer = fetch(s_good->url("/pack.zip"));
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->succeeded) << answer->error;
    EXPECT_EQ(answer->code, 200);
    EXPECT_EQ(answer->body, "archive bytes");
}

TEST_F(HttpsTest, UnverifiedServersAreFailuresWithoutBody) {
    struct Case {
        const char* label;
        std::string caFile;
        TlsServer* server;
    };
    // Each case breaks one thing and leaves the rest right: no CA file set, a certificate for the
    // wrong host, or a CA file that does not exist. The last one must fail and not fall back to
    // the default bundle. The expected code is 0 because the TLS handshake fails before any HTTP
    // status is sent.
    const std::vector<Case> cases = {
        {"CA not trusted (default bundle)", "", s_good},
        {"certificate for another host", s_folder + "/ca.pem", s_wrongHost},
        {"CA file missing", s_folder + "/absent.pem", s_good},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HttpClient::getInstance()->setSslCaFile(c.caFile);
        expectFailureWithoutBody(fetch(c.server->url("/pack.zip")), 0);
    }
}

TEST_F(HttpClientTest, ABodyOverTheLimitIsAFailureWithoutBody) {
    LocalHttpServer server;
    ASSERT_TRUE(server.isRunning());
    const size_t size = LocalHttpServer::binaryBody().size();
    // Keeps size - 1 from wrapping round or becoming 0, so the limit set below is a real one.
    ASSERT_GT(size, 2u);
    // One byte short of the body here and the exact size further down: together the two fetches
    // fix the rule that only a body larger than the limit is refused.
    HttpClient::getInstance()->setMaxBodySize(size - 1);
    const std::optional<Answer> over = fetch(server.url("/binary"));
    ASSERT_TRUE(over.has_value());
    EXPECT_FALSE(over->succeeded);
    EXPECT_TRUE(over->body.empty());
    EXPECT_NE(over->error.find("larger than the limit"), std::string::npos) << over->error;
    // Exactly at the limit is fine.
    HttpClient::getInstance()->setMaxBodySize(size);
    const std::optional<Answer> at = fetch(server.url("/binary"));
    ASSERT_TRUE(at.has_value());
    EXPECT_TRUE(at->succeeded) << at->error;
    EXPECT_EQ(at->body, LocalHttpServer::binaryBody());
}

TEST_F(HttpsTest, ARedirectFromHttpsToPlainHttpIsRefused) {
    LocalHttpServer plain;
    ASSERT_TRUE(plain.isRunning());
    // Pages that are whole answers, served over TLS with the suite's certificate.
    auto redirectTo = [](const std::string& location) {
        return "HTTP/1.0 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\n\r\n";
    };
    std::ofstream(s_folder + "/down") << redirectTo(plain.url("/hello"));
    std::ofstream(s_folder + "/across") << redirectTo(s_good->url("/pack.zip"));
    TlsServer redirecting;
    std::string error;
    ASSERT_TRUE(redirecting.start(s_folder, "server.pem", "server.key", &error, true)) << error;
    // The redirecting server uses the same certificate as s_good, so its TLS side is accepted and
    // the target of the redirect alone decides the outcome.
    HttpClient::getInstance()->setSslCaFile(s_folder + "/ca.pem");

    const std::optional<Answer> down = fetch(redirecting.url("/down"));
    ASSERT_TRUE(down.has_value());
    EXPECT_FALSE(down->succeeded);
    EXPECT_TRUE(down->body.empty());
    // A failed answer is not enough. The client has to refuse before it connects, so the plain
    // server must not have seen a single request.
    EXPECT_TRUE(plain.requestedPaths().empty()) << "the plain server was reached";

    // A redirect that stays secure is still followed.
    const std::optional<Answer> across = fetch(redirecting.url("/across"));
    ASSERT_TRUE(across.has_value());
    EXPECT_TRUE(across->succeeded) << across->error;
    EXPECT_EQ(across->body, "archive bytes");
}

}  // namespace

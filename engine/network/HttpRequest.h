#pragma once
// One HTTP request: address, method, tag, user data and the callback that receives the response.
// Build it on the main thread, hand it to HttpClient::send and drop your own reference if you
// like: the client keeps the request alive until its response has been delivered.

#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
public:
    enum class Type { GET };
    // Runs on the main thread, from the frame's task queue.
    using Callback = std::function<void(HttpClient*, HttpResponse*)>;

    // The caller owns the one reference it starts with.
    HttpRequest();
    ~HttpRequest() override;

    void setUrl(const std::string& url) { _url = url; }
    const std::string& getUrl() const { return _url; }

    void setRequestType(Type type) { _type = type; }
    Type getRequestType() const { return _type; }

    void setTag(const std::string& tag) { _tag = tag; }
    const std::string& getTag() const { return _tag; }

    void setResponseCallback(Callback callback) { _callback = std::move(callback); }
    const Callback& getResponseCallback() const { return _callback; }

    // Not owned: the caller keeps whatever it points at alive until the response arrives.
    void setUserData(void* userData) { _userData = userData; }
    void* getUserData() const { return _userData; }

private:
    std::string _url;
    Type _type = Type::GET;
    std::string _tag;
    Callback _callback;
    void* _userData = nullptr;
};

}  // namespace engine

#pragma once
// The outcome of one HttpRequest, handed to its callback on the main thread.
//
// Succeeded means the transfer finished with a 2xx status (redirects followed). A 4xx/5xx is a
// failure that keeps its status code and carries no body; a transfer that got no status at all
// (refused, unreachable, certificate rejected, timed out) has response code 0. The error text
// says what went wrong and is empty on success. The setters are for the client, and for tests
// that need a response without a network.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/network/HttpRequest.h"

namespace engine {

class HttpResponse : public Ref {
public:
    // Retains the request for the response's lifetime.
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return _request.get(); }

    bool isSucceed() const { return _succeeded; }
    void setSucceed(bool succeeded) { _succeeded = succeeded; }

    long getResponseCode() const { return _responseCode; }
    void setResponseCode(long code) { _responseCode = code; }

    const std::vector<unsigned char>& getResponseData() const { return _data; }
    void setResponseData(std::vector<unsigned char> data) { _data = std::move(data); }

    const std::string& getErrorBuffer() const { return _error; }
    void setErrorBuffer(const std::string& error) { _error = error; }

private:
    RefPtr<HttpRequest> _request;
    bool _succeeded = false;
    long _responseCode = 0;
    std::vector<unsigned char> _data;
    std::string _error;
};

}  // namespace engine

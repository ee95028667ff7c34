#pragma once
// The network module: HTTP(S) GET on a background worker, answered on the main thread.
//
//   auto* request = new engine::HttpRequest();
//   request->setUrl("https://example.invalid/pack.zip");
//   request->setRequestType(engine::HttpRequest::Type::GET);
//   request->setResponseCallback([](engine::HttpClient*, engine::HttpResponse* response) {
//       if (response->isSucceed()) use(response->getResponseData());
//       else if (response->getResponseCode() != 0) httpError(response->getResponseCode());
//       else noAnswer(response->getErrorBuffer());
//   });
//   engine::HttpClient::getInstance()->send(request);
//   request->releaseRef();  // the client keeps it until the callback has run
//
// HttpRequest   address, method (GET), tag, user data, response callback.
// HttpResponse  succeeded, status code (0 when no status arrived), body bytes, error text, request.
// HttpClient    singleton; send, CA file, connect and read time-outs; see HttpClient.h for the
//               threading and shutdown rules.

#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

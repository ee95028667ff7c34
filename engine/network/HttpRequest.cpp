/*
 * Defaults construction and destruction; the user data pointer is never freed here.
 */
#include "engine/network/HttpRequest.h"

namespace engine {

HttpRequest::HttpRequest() = default;

HttpRequest::~HttpRequest() = default;

}  // namespace engine

#pragma once

#include <string>
#include <vector>

namespace Platform::Net {

struct HttpHeader
{
    std::string Name;
    std::string Value;
};

// One HTTP exchange to make. Host and Content-Length are set by the client.
struct HttpRequest
{
    // The method as sent: "GET", "POST", "DELETE" ...
    std::string Method = "GET";
    // Absolute http or https URL, query included.
    std::string Url;
    std::vector<HttpHeader> Headers;
    // Sent as is; an empty body on a GET sends no Content-Length.
    std::string Body;
    // Bound on the whole exchange (resolve, connect, TLS, send, answer); 0 or less: none.
    double TimeoutSeconds = 0;
};

} // namespace Platform::Net

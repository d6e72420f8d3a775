#pragma once

#include "engine/Url.h"

#include <curl/curl.h>

#include <memory>

namespace engine {

// libcurl's handles, each released by its own cleanup call.
struct CurlEasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct CurlMultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
using CurlEasy = std::unique_ptr<CURL, CurlEasyDeleter>;
using CurlMulti = std::unique_ptr<CURLM, CurlMultiDeleter>;

// A multi handle, libcurl started first (once for the program); empty when
// libcurl cannot make one.
CurlMulti makeCurlMulti();

// The engine's one way to fetch an address: a handle for a plain GET of the
// checked address, http and https only, no redirect followed (the address
// was checked as given, a redirect could lead anywhere), no signals. TLS
// peer and host checks keep libcurl's defaults, which are on. Empty when
// libcurl cannot make one. Time-outs and the body's handling are the
// caller's.
CurlEasy makeSafeGet(const Url& url);

}  // namespace engine

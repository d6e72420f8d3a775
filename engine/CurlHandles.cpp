/*
 * Creates libcurl multi handles and easy handles preset for fetching, passing each to the caller
 * as its sole owner.
 */
#include "engine/CurlHandles.h"

#include <mutex>

namespace engine {

CurlMulti makeCurlMulti()
{
    static std::once_flag once;
    // Threads arriving together wait here until the one global start-up has finished.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    return CurlMulti(curl_multi_init());
}

CurlEasy makeSafeGet(const Url& url)
{
    CurlEasy easy(curl_easy_init());
    if (!easy) return easy;
    CURL* handle = easy.get();
    // libcurl copies the string, so the handle may outlive `url`.
    curl_easy_setopt(handle, CURLOPT_URL, url.text.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    return easy;
}

}  // namespace engine

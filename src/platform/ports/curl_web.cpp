/*
 * Fetches web pages in the background with libcurl. CurlWeb::Get runs Fetch on a thread of its own
 * and returns a Request that shares the future result, which Poll checks without blocking. In
 * Fetch, a Transfer drives one curl handle until it finishes, fails or is told to stop. A
 * std::runtime_error on that thread becomes the text of networkError.
 */
#include "platform/ports/curl_web.h"

#include <curl/curl.h>

#include <stop_token>

#include "platform/shared_library.h"

// These only check how many arguments are passed, and would hide the functions' names.
#undef curl_easy_setopt
#undef curl_easy_getinfo

namespace platform {
namespace {

using engine::WebResponse;

constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 20;

struct Curl : SharedLibrary {
    Curl() : SharedLibrary("libcurl.so.4") { curl_global_init(CURL_GLOBAL_DEFAULT); }

    PLATFORM_IMPORT(curl_global_init);
    PLATFORM_IMPORT(curl_easy_init);
    PLATFORM_IMPORT(curl_easy_setopt);
    PLATFORM_IMPORT(curl_easy_getinfo);
    PLATFORM_IMPORT(curl_easy_strerror);
    PLATFORM_IMPORT(curl_easy_cleanup);
    PLATFORM_IMPORT(curl_multi_init);
    PLATFORM_IMPORT(curl_multi_add_handle);
    PLATFORM_IMPORT(curl_multi_perform);
    PLATFORM_IMPORT(curl_multi_poll);
    PLATFORM_IMPORT(curl_multi_info_read);
    PLATFORM_IMPORT(curl_multi_remove_handle);
    PLATFORM_IMPORT(curl_multi_cleanup);
};

class Transfer {
public:
    Transfer(const Curl& curl, const std::string& url, const WebLimits& limits)
        : curl_(curl), maxBodyBytes_(limits.maxBodyBytes) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_TIMEOUT_MS, long(limits.timeout.count()));
        // Transfers run on their own threads, where libcurl must not use signals for its timeouts.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Never waits for a name look-up that was given up.
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // Curl keeps this address for Receive, so the object must not move before the transfer
        // ends.
        Set(CURLOPT_WRITEDATA, this);
    }

    WebResponse Run(const std::stop_token& stop) {
        const CURLcode result = Perform(stop);
        // A body over the limit also ends in an error from curl, because Receive refuses bytes,
        // but it is reported as a response with its status and the part that was kept.
        if (result != CURLE_OK && !response_.isTooLarge) {
            return {.networkError = curl_.curl_easy_strerror(result)};
        }
        long status = 0;
        curl_.curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        response_.status = int(status);
        return response_;
    }

private:
    // The curl function is variadic and converts nothing, so the value must already have the type
    // that the option expects. That is why numbers are passed as long.
    void Set(CURLoption option, auto value) {
        const CURLcode result = curl_.curl_easy_setopt(easy_.get(), option, value);
        if (result != CURLE_OK) throw std::runtime_error(curl_.curl_easy_strerror(result));
    }

    CURLcode Perform(const std::stop_token& stop) {
        const std::unique_ptr<CURLM, decltype(curl_.curl_multi_cleanup)> multi{
            curl_.curl_multi_init(), curl_.curl_multi_cleanup};
        curl_.curl_multi_add_handle(multi.get(), easy_.get());
        int count = 0;
        // `count` is the number of transfers still running. The poll waits at most 20 ms, so a
        // request to stop is noticed soon even when no data arrives.
        while (curl_.curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 &&
               !stop.stop_requested()) {
            curl_.curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        const CURLMsg* done = curl_.curl_multi_info_read(multi.get(), &count);
        // There is no message when the loop ended before the transfer did, so an error code stands
        // for that. The result is copied here because removing the handle invalidates the message.
        const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_.curl_multi_remove_handle(multi.get(), easy_.get());
        return result;
    }

    /// Taking fewer bytes than were offered ends the transfer.
    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        WebResponse& response = transfer.response_;
        // With a limit of 100 bytes, 90 held and 30 offered, 10 are taken and the response is
        // marked too large. The body never exceeds the limit, so the subtraction cannot wrap.
        const std::size_t taken = std::min(count, transfer.maxBodyBytes_ - response.body.size());
        response.body.append(bytes, taken);
        response.isTooLarge = taken < count;
        return taken;
    }

    const Curl& curl_;
    std::size_t maxBodyBytes_;
    // Must be declared after `curl_`, which its initialiser uses.
    std::unique_ptr<CURL, void (*)(CURL*)> easy_{curl_.curl_easy_init(), curl_.curl_easy_cleanup};
    WebResponse response_;
};

WebResponse Fetch(const std::string& url, const WebLimits& limits, const std::stop_token& stop) {
    try {
        // Made by the first fetch. Initialisation of a local static is thread-safe, so other
        // threads wait for it, and if it throws, the next fetch tries again.
        static const Curl curl;
        return Transfer{curl, url, limits}.Run(stop);
    } catch (const std::runtime_error& error) {
        return {.networkError = error.what()};
    }
}

bool IsDone(const std::shared_future<WebResponse>& transfer) {
    return transfer.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

struct Request final : engine::WebRequest {
    // Only asks the transfer to stop, and the thread then ends by itself.
    ~Request() override { stop.request_stop(); }

    std::optional<WebResponse> Poll() override {
        if (!IsDone(transfer)) return std::nullopt;
        // A shared future keeps its result, so polling again gives the same response.
        return transfer.get();
    }

    std::stop_source stop;
    std::shared_future<WebResponse> transfer;
};

}  // namespace

std::unique_ptr<engine::WebRequest> CurlWeb::Get(const std::string& url) {
    // Finished transfers can be dropped without blocking.
    std::erase_if(transfers_, IsDone);
    auto request = std::make_unique<Request>();
    request->transfer =
        std::async(std::launch::async, Fetch, url, limits_, request->stop.get_token());
    // The last future of a std::async task waits for it when destroyed. This copy lets a Request
    // be destroyed at once while its transfer is still winding down.
    transfers_.push_back(request->transfer);
    return request;
}

}  // namespace platform

#pragma once

#include "engine/HttpClient.h"
#include "engine/Scheduler.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {

// An embedded web page, headless: it fetches http and https pages through
// the engine's HTTP client and keeps what it shows as state. Every load,
// whether asked for by the program or by following a link, first asks the
// navigation hook; a false answer leaves the page as it is. A load ends in
// the finish hook (a 2xx answer: the page is shown) or in the failure hook
// (anything else: the page shown before stays), always from a later step.
// The links of the shown page are child buttons named by their text, so a
// tap follows them.
class WebView : public Widget {
public:
    using NavigationHook = std::function<bool(const std::shared_ptr<WebView>& sender, const std::string& url)>;
    using LoadHook = std::function<void(const std::shared_ptr<WebView>& sender, const std::string& url)>;

    struct Link {
        std::string text;
        std::string url;  // resolved against the page
        bool operator==(const Link&) const = default;
    };

    static std::shared_ptr<WebView> create();
    ~WebView() override;

    std::string_view typeName() const override { return "WebView"; }
    NodeDisplay display() const override;

    void loadURL(const std::string& url);
    // Loads the URL last asked for again.
    void reload();
    void stopLoading();
    // Follows a link of the page as the player would.
    void followLink(const std::string& url) { loadURL(url); }

    void setScalesPageToFit(bool scales) { scalesPageToFit_ = scales; }
    bool getScalesPageToFit() const { return scalesPageToFit_; }

    void setOnShouldStartLoading(NavigationHook hook) { shouldStart_ = std::move(hook); }
    void setOnDidFinishLoading(LoadHook hook) { didFinish_ = std::move(hook); }
    void setOnDidFailLoading(LoadHook hook) { didFail_ = std::move(hook); }

    // The page shown; empty before the first finished load.
    const std::string& getURL() const { return shownUrl_; }
    const std::string& getPageContent() const { return content_; }
    const std::vector<Link>& getLinks() const { return links_; }
    bool isLoading() const { return request_ != 0 || failTimer_ != 0; }

private:
    void startLoad(const std::string& url);
    void finishLoad(const HttpResponse& response);
    void failLoad(const std::string& reason);
    void showPage(std::string content);
    void callHook(const LoadHook& hook, const std::string& url);

    bool scalesPageToFit_ = false;
    NavigationHook shouldStart_;
    LoadHook didFinish_;
    LoadHook didFail_;

    std::string requestedUrl_;
    std::string shownUrl_;
    std::string content_;
    std::vector<Link> links_;
    std::shared_ptr<Node> linkButtons_;
    HttpRequestId request_ = 0;
    TimerId failTimer_ = 0;
};

}  // namespace engine::ui

/*
 * Loads pages over HTTP and turns their links into tappable buttons. loadURL() asks the navigation
 * hook, startLoad() drops the load under way and sends the request, and finishLoad() either shows
 * the page or hands over to failLoad(), which reports through a timer. At most one of request_ and
 * failTimer_ is set at a time, and isLoading() reads both. A tap on a link button comes back
 * through loadURL(), so the hook is asked again.
 */
#include "engine/ui/WebView.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TextMetrics.h"
#include "engine/Url.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cctype>

namespace engine::ui {
namespace {

constexpr double kPageTimeoutSeconds = 15;
constexpr double kLinkFontSize = 20;
constexpr double kLinkLineHeight = 30;

// Gives one byte for each byte in, so a position found in the lowered copy is valid in the
// original text. The lambda takes unsigned char because tolower() is undefined for a negative
// char.
std::string lower(std::string_view text)
{
    std::string out(text);
    std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string withoutTags(std::string_view html)
{
    std::string text;
    bool inTag = false;
    for (char c : html) {
        if (c == '<') inTag = true;
        if (!inTag) text += c;
        // Tested after the append, so the closing bracket of a tag is dropped too, while a '>'
        // outside a tag is kept.
        if (c == '>') inTag = false;
    }
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The value of attribute `name` in an opening tag, quoted or bare.
std::optional<std::string> attribute(std::string_view tag, std::string_view name)
{
    const std::string lowered = lower(tag);
    for (std::size_t at = lowered.find(name); at != std::string::npos; at = lowered.find(name, at + 1)) {
        // The name must follow a blank, so "data-href" does not match "href"; the '=' test below
        // likewise passes over "hreflang".
        if (at == 0 || !std::isspace(static_cast<unsigned char>(lowered[at - 1]))) continue;
        std::size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size()) return std::nullopt;
        if (tag[i] == '"' || tag[i] == '\'') {
            const auto close = tag.find(tag[i], i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            return std::string(tag.substr(i + 1, close - i - 1));
        }
        const auto end = std::min(tag.find_first_of(" \t\r\n>", i), tag.size());
        return std::string(tag.substr(i, end - i));
    }
    return std::nullopt;
}

// One pass: replacing in place would move the rest of the text at every
// "&amp;", which a long link makes quadratic.
std::string unescapeAmpersands(std::string_view text)
{
    static constexpr std::string_view kEscaped = "&amp;";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // Text already written is not looked at again, so "&amp;amp;" becomes "&amp;": the first
        // five characters give '&' and the remaining "amp;" is copied.
        if (text.substr(i, kEscaped.size()) == kEscaped) {
            out += '&';
            i += kEscaped.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

// The <a href> links of a page, in order.
std::vector<WebView::Link> linksOf(const std::string& html, const std::string& pageUrl)
{
    std::vector<WebView::Link> links;
    const std::string lowered = lower(html);
    std::size_t at = 0;
    while ((at = lowered.find("<a", at)) != std::string::npos) {
        const std::size_t nameEnd = at + 2;
        // A blank must follow the name, or "<abbr" would count as a link.
        if (nameEnd >= lowered.size() || !std::isspace(static_cast<unsigned char>(lowered[nameEnd]))) {
            at = nameEnd;
            continue;
        }
        const auto tagEnd = lowered.find('>', nameEnd);
        // With no '>' left, no later tag can be complete either, so the search ends; the same goes
        // for a missing closing tag below.
        if (tagEnd == std::string::npos) break;
        const auto close = lowered.find("</a>", tagEnd);
        if (close == std::string::npos) break;
        if (auto href = attribute(std::string_view(html).substr(at, tagEnd - at), "href")) {
            std::string text = withoutTags(std::string_view(html).substr(tagEnd + 1, close - tagEnd - 1));
            links.push_back({std::move(text), Url::resolve(pageUrl, unescapeAmpersands(*href))});
        }
        at = close + 4;
    }
    return links;
}

}  // namespace

std::shared_ptr<WebView> WebView::create() { return make<WebView>(); }

WebView::~WebView()
{
    if (request_ != 0) Director::get().http().cancel(request_);
}

NodeDisplay WebView::display() const
{
    NodeDisplay shown;
    if (!shownUrl_.empty()) shown.text = shownUrl_;
    return shown;
}

void WebView::loadURL(const std::string& url)
{
    const auto self = sharedAs<WebView>();
    if (shouldStart_) {
        auto hook = shouldStart_;  // the hook may replace itself
        // A refusal comes before startLoad(), so a load already under way goes on.
        if (!hook(self, url)) return;
    }
    if (isCleanedUp()) return;
    startLoad(url);
}

void WebView::reload()
{
    // A failed load sets requestedUrl_ too, so this also serves as a retry.
    if (!requestedUrl_.empty()) loadURL(requestedUrl_);
}

// Leaves the shown page and requestedUrl_ alone, so reload() still works afterwards. An id of 0
// means there is nothing to stop.
void WebView::stopLoading()
{
    if (request_ != 0) Director::get().http().cancel(request_);
    request_ = 0;
    if (failTimer_ != 0) unschedule(failTimer_);
    failTimer_ = 0;
}

void WebView::startLoad(const std::string& url)
{
    stopLoading();
    requestedUrl_ = url;
    const auto parsed = Url::parse(url);
    if (!parsed) {
        failLoad("not an http or https address");
        return;
    }
    const std::weak_ptr<WebView> weak = sharedAs<WebView>();
    request_ = Director::get().http().get({parsed->text, kPageTimeoutSeconds}, [weak](const HttpResponse& response) {
        auto self = weak.lock();
        if (!self || self->isCleanedUp()) return;
        // Cleared first, so that the finish hook sees the view as idle and may start a new load.
        self->request_ = 0;
        self->finishLoad(response);
    });
}

void WebView::finishLoad(const HttpResponse& response)
{
    if (!response.completed) {
        failLoad(response.error.empty() ? "no answer" : response.error);
        return;
    }
    if (response.status < 200 || response.status > 299) {
        failLoad("status " + std::to_string(response.status));
        return;
    }
    // Must precede showPage(), which resolves relative links against it.
    shownUrl_ = requestedUrl_;
    showPage(response.body);
    callHook(didFinish_, shownUrl_);
}

void WebView::failLoad(const std::string& reason)
{
    logLine("web view: " + Url::forLog(requestedUrl_) + " failed to load (" + reason + ")");
    const std::string url = requestedUrl_;
    // Told from the next step, like every other end of a load.
    const std::weak_ptr<WebView> weak = sharedAs<WebView>();
    // Until the timer fires, its id keeps isLoading() true. A new load or stopLoading()
    // unschedules it, so the failure hook is not told of a load that was replaced or stopped.
    failTimer_ = scheduleOnce(
        [weak, url](double) {
            auto self = weak.lock();
            if (!self) return;
            self->failTimer_ = 0;
            self->callHook(self->didFail_, url);
        },
        0);
}

void WebView::showPage(std::string content)
{
    content_ = std::move(content);
    links_ = linksOf(content_, shownUrl_);
    if (linkButtons_) linkButtons_->removeFromParent();
    linkButtons_ = Node::create();
    addChild(linkButtons_);
    // Listed top down from the page's upper-left corner.
    const std::weak_ptr<WebView> weak = sharedAs<WebView>();
    // With a height of 480 the buttons' upper edges lie at 480, 450, 420 and so on; a long list
    // runs below 0.
    double top = getContentSize().height;
    for (const auto& link : links_) {
        const std::string& label = link.text.empty() ? link.url : link.text;
        auto button = Button::create();
        button->setName(label);
        button->setTitleText(label);
        button->setTitleFontSize(kLinkFontSize);
        button->setAnchorPoint({0, 1});
        button->setContentSize({TextMetrics::lineWidth(label, kLinkFontSize), kLinkLineHeight});
        button->setPosition(0, top);
        top -= kLinkLineHeight;
        // The URL is copied because links_ is replaced with the next page, and the view is held
        // weakly because the button is its own descendant.
        button->addClickEventListener([weak, url = link.url](const std::shared_ptr<Node>&) {
            if (auto self = weak.lock()) self->followLink(url);
        });
        linkButtons_->addChild(std::move(button));
    }
}

void WebView::callHook(const LoadHook& hook, const std::string& url)
{
    if (!hook) return;
    const auto self = sharedAs<WebView>();
    auto held = hook;  // the hook may replace itself
    held(self, url);
}

}  // namespace engine::ui

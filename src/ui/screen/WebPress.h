#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

// The single-request form for a press that waits on a web request. Web
// requests take no place in the command order: each ends at its own
// completion, at the latest at the web helper's time-out, and the press is
// free again when it completes or is refused.
//
//   if (!offerPress_.take()) return;
//   WebActivity::send(*this, endpoint, values, offerPress_.freeing(&Panel::onOffer), {}, offerPress_.freeing([] {}));
class WebPress {
public:
    bool isOut() const { return *out_; }

    // Takes the press for a request about to go out; false while one is out.
    bool take()
    {
        if (*out_) return false;
        *out_ = true;
        return true;
    }

    // Frees the press, for a request that did not go out after all.
    void free() { *out_ = false; }

    // `then` (a callable or a method), after the press is freed: for the
    // completion and the refusal. It takes what `then` takes, and nothing else.
    template <class Then>
    auto freeing(Then then) const
    {
        return [weak = std::weak_ptr<bool>(out_), then = std::move(then)](auto&&... args) mutable
                   requires std::invocable<Then&, decltype(args)...>
        {
            if (const auto out = weak.lock()) *out = false;
            std::invoke(then, std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<bool> out_ = std::make_shared<bool>(false);
};

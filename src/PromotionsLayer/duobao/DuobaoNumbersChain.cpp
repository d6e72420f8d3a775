/*
 * Collects page replies into one slot per page and counts down the slots still open. expect() lays
 * out the slots, complete() fills them in whatever order replies come, and finish() marks the end
 * and drops the busy indicator. All three ways to end, namely no pages, the last open page and
 * abandon(), go through finish().
 */
#include "src/PromotionsLayer/duobao/DuobaoNumbersChain.h"

#include "src/PromotionsLayer/duobao/DuobaoTexts.h"
#include "src/PromotionsLayer/web/BusyIndicator.h"

#include <algorithm>

std::size_t DuobaoNumbersChain::pageCount(const FieldTable& reply)
{
    const auto pages = reply.read<std::int64_t>("totalpage").value_or(0);
    // Tested before the cast, as a negative count would turn into a huge size_t. A count of 250
    // gives 100.
    if (pages < 1) return 0;
    return static_cast<std::size_t>(std::min<std::int64_t>(pages, kMaxPages));
}

DuobaoNumbersChain::Page DuobaoNumbersChain::pageOf(const FieldTable& reply)
{
    // Stays accepted even when the reply is no success; such a page just has no numbers.
    Page page{.accepted = true, .numbers = {}};
    const auto entries = reply["result"];
    if (reply["issuccess"].asString() != "success" || !entries.isList()) return page;
    for (const auto& entry : entries) {
        page.numbers.push_back(DuobaoTexts::luckyNumber(entry.read<std::int64_t>("serial_num").value_or(0)));
    }
    return page;
}

void DuobaoNumbersChain::expect(std::size_t pages)
{
    pages_.assign(pages, std::nullopt);
    outstanding_ = pages;
    if (pages == 0) finish();
}

bool DuobaoNumbersChain::complete(std::size_t page, Page result)
{
    // `page < 1` comes first because page 0 would wrap round in `page - 1`. Checking `done_` makes
    // pages that arrive after abandon() harmless to the count.
    if (done_ || page < 1 || page > pages_.size() || pages_[page - 1]) return false;
    pages_[page - 1] = std::move(result);
    // With three pages the count goes 2, 1, 0, and the third completion alone returns true.
    if (--outstanding_ > 0) return false;
    finish();
    return true;
}

void DuobaoNumbersChain::abandon()
{
    if (!done_) finish();
}

std::vector<std::string> DuobaoNumbersChain::numbers() const
{
    std::vector<std::string> all;
    // Slots follow page numbers, so page 1's numbers lead even if page 2 was answered first.
    // Unanswered pages are skipped.
    for (const auto& page : pages_) {
        if (page) all.insert(all.end(), page->numbers.begin(), page->numbers.end());
    }
    return all;
}

void DuobaoNumbersChain::finish()
{
    done_ = true;
    busy_.reset();
}

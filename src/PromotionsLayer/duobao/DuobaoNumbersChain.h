#pragma once

#include "src/util/protobuf/FieldTable.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BusyIndicator;

// The player's numbers of one issue, asked for page by page: the pages
// complete in any order, and the chain is done once every page has. It
// keeps the busy indicator on from the press until then, and lets it go
// exactly once, whatever the order and whatever failed.
class DuobaoNumbersChain {
public:
    // More pages than this are not asked for.
    static constexpr std::size_t kMaxPages = 100;

    // How a page completed: its numbers when the reply was a "success";
    // `accepted` when a reply was read at all (a "success" or not).
    struct Page {
        bool accepted = false;
        std::vector<std::string> numbers;
    };

    explicit DuobaoNumbersChain(std::shared_ptr<BusyIndicator> busy) : busy_(std::move(busy)) {}

    // The pages to ask for from the reply's `totalpage`: 0 for no number,
    // at most kMaxPages.
    static std::size_t pageCount(const FieldTable& reply);
    // A page reply's numbers: each `serial_num` of its `result`, in order,
    // with five digits.
    static Page pageOf(const FieldTable& reply);

    // Expects pages 1 to `pages`; none ends the chain at once.
    void expect(std::size_t pages);
    // Page `page` (from 1) completed. True for the completion that ends
    // the chain, which is also when the busy indicator goes off; a page
    // outside the chain, or one completed before, changes nothing.
    bool complete(std::size_t page, Page result);
    // Ends the chain without pages (its count was not to be had).
    void abandon();

    bool done() const { return done_; }
    // Whether the last page's request got a reply it could read.
    bool lastPageAccepted() const { return !pages_.empty() && pages_.back() && pages_.back()->accepted; }
    // Every page's numbers, in page order.
    std::vector<std::string> numbers() const;

private:
    void finish();

    std::shared_ptr<BusyIndicator> busy_;
    std::vector<std::optional<Page>> pages_;  // by page - 1; none until it completes
    std::size_t outstanding_ = 0;
    bool done_ = false;
};

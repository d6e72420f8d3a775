// JiangquanduobaoLayer, continued: the requests for the draw details, the
// player's numbers and the records.

#include "src/PromotionsLayer/duobao/JiangquanduobaoLayer.h"

#include "engine/Log.h"
#include "src/PromotionsLayer/duobao/DuobaoNumbersChain.h"
#include "src/PromotionsLayer/duobao/DuobaoNumbersPopup.h"
#include "src/PromotionsLayer/duobao/DuobaoRecordsPopup.h"
#include "src/PromotionsLayer/web/WebEndpoints.h"
#include "src/ui/web/BusyIndicator.h"
#include "src/ui/web/WebActivityRequest.h"
#include "src/config/PlayerField.h"
#include "src/hostbind/PlayerFields.h"

// Appends one entry per successful answer and never looks for an existing one, so asking twice for
// the same issue stores two entries. Any answer other than "success" leaves lotterydataList as it
// was.
void JiangquanduobaoLayer::getlotterydata(std::int64_t issueId)
{
    WebActivity::send(*this, WebEndpoints::jqdbstatus, {std::to_string(issueId)},
                      [](JiangquanduobaoLayer& panel, const FieldTable& reply) {
                          if (reply["issuccess"].asString() != "success") return;
                          // Into the store the panel holds now, a rebuild or not.
                          panel.lotterydataList.push_back(DuobaoDetails::fromReply(reply["result"]));
                      });
}

// First step of the numbers fetch: asks how many pages the issue has, then onPageCount asks for
// the pages. The chain is shared by the callbacks of all these requests and carries both the busy
// indicator and the freeing of numbersPress_.
void JiangquanduobaoLayer::getjqdbnum(std::int64_t issueId, std::shared_ptr<BusyIndicator> busy)
{
    // The chain holds the busy indicator; a panel gone drops it with the requests.
    auto chain = std::make_shared<DuobaoNumbersChain>(std::move(busy), numbersPress_.freeing([] {}));
    // The refusal handler needs no panel, because ending the fetch concerns the chain alone.
    WebActivity::send(
        *this, WebEndpoints::userRecordPages, {userId(), std::to_string(issueId)},
        [issueId, chain](JiangquanduobaoLayer& panel, const FieldTable& reply) {
            panel.onPageCount(reply, issueId, chain);
        },
        {}, [chain] { chain->abandon(); });
}

void JiangquanduobaoLayer::onPageCount(const FieldTable& reply, std::int64_t issueId,
                                       const std::shared_ptr<DuobaoNumbersChain>& chain)
{
    // An unsuccessful answer ends the fetch just as a refused request does.
    if (reply["issuccess"].asString() != "success") {
        chain->abandon();
        return;
    }
    const std::size_t pages = DuobaoNumbersChain::pageCount(reply);
    if (pages == 0) engine::logLine("JiangquanduobaoLayer: issue " + std::to_string(issueId) + " has no numbers to show");
    // The count has to be set before the first page is asked for, since complete() is what reports
    // that the fetch is finished.
    chain->expect(pages);
    // Pages count from 1 and go out together: 3 pages send requests 1, 2 and 3 without waiting for
    // each other. With 0 pages nothing is sent, so onNumbersDone is not reached and no popup
    // opens.
    for (std::size_t page = 1; page <= pages; ++page) getjqdbnumT(issueId, chain, page);
}

void JiangquanduobaoLayer::getjqdbnumT(std::int64_t issueId, const std::shared_ptr<DuobaoNumbersChain>& chain,
                                       std::size_t page)
{
    // A refused page completes as one not accepted.
    const auto complete = [issueId, chain, page](JiangquanduobaoLayer& panel, DuobaoNumbersChain::Page result) {
        // The page number goes along because answers may come in any order. Only the call for
        // which complete() returns true goes on to the popup.
        if (chain->complete(page, std::move(result))) panel.onNumbersDone(*chain, issueId);
    };
    WebActivity::send(
        *this, WebEndpoints::userRecordPage, {userId(), std::to_string(issueId), std::to_string(page)},
        [complete](JiangquanduobaoLayer& panel, const FieldTable& reply) {
            complete(panel, DuobaoNumbersChain::pageOf(reply));
        },
        {}, [complete](JiangquanduobaoLayer& panel) { complete(panel, {}); });
}

// Runs once the chain reports completion. Only the last page decides whether a popup opens;
// without it, DuobaonumList keeps the numbers shown before.
void JiangquanduobaoLayer::onNumbersDone(const DuobaoNumbersChain& chain, std::int64_t issueId)
{
    if (!chain.lastPageAccepted()) {
        engine::logLine("JiangquanduobaoLayer: the last page of numbers did not come; no popup");
        return;
    }
    DuobaonumList = chain.numbers();
    DuobaoNumbersPopup::openNumbersPopup(*this, issueId, DuobaonumList);
}

// Opens the records popup after any reply, successful or not; a reply without "success" leaves
// myalldatalist as it was.
void JiangquanduobaoLayer::getmydatalist(std::shared_ptr<BusyIndicator> busy)
{
    // The winner rule compares with the player as the request went out.
    const std::int64_t player = playerNumber(PlayerField::USER_ID);
    WebActivity::Options options;
    options.busy = std::move(busy);
    WebActivity::send(*this, WebEndpoints::getAllrecord, {std::to_string(player)},
                      [player](JiangquanduobaoLayer& panel, const FieldTable& reply) {
                          if (reply["issuccess"].asString() == "success") {
                              std::vector<DuobaoRecord> records;
                              // A result that is no list still stores an empty vector, which
                              // differs from the unset optional that means no records came yet.
                              if (const auto rows = reply["result"]; rows.isList()) {
                                  for (const auto& row : rows) records.push_back(DuobaoRecord::fromReply(row));
                              }
                              panel.myalldatalist = std::move(records);
                          }
                          DuobaoRecordsPopup(panel, player).openRecordsPopup();
                      },
                      std::move(options));
}


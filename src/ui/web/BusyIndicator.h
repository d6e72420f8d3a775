#pragma once

#include <memory>

// The host's busy indicator, shown while a hold on it lives: shown when the
// hold is made, hidden once when the last copy goes. A chain of requests
// started by one press shares one hold.
class BusyIndicator {
public:
    static std::shared_ptr<BusyIndicator> show();

    BusyIndicator();
    ~BusyIndicator();
    BusyIndicator(const BusyIndicator&) = delete;
    BusyIndicator& operator=(const BusyIndicator&) = delete;
};

#pragma once

#include "engine/Node.h"
#include "engine/TouchListener.h"

#include <memory>

// A node beneath what a test checks that claims and counts every touch
// offered to it: whether a touch went through shows in count().
class TouchesBeneath {
public:
    explicit TouchesBeneath(engine::Node& parent, int zOrder = 0) : node_(engine::Node::create())
    {
        auto listener = engine::TouchListener::create();
        listener->onTouchBegan = [count = count_](const engine::Touch&) {
            ++*count;
            return true;
        };
        node_->addTouchListener(listener);
        parent.addChild(node_, zOrder);
    }

    int count() const { return *count_; }
    engine::Node& node() const { return *node_; }

private:
    std::shared_ptr<int> count_ = std::make_shared<int>(0);
    std::shared_ptr<engine::Node> node_;
};

#pragma once

#include <memory>
#include <string>
#include <utility>

namespace engine {

// An image's name as the nodes showing it keep it: one copy, shared by
// every node that shows the same image. Empty when there is no image.
class ImageName {
public:
    ImageName() = default;
    explicit ImageName(std::shared_ptr<const std::string> name) : name_(std::move(name)) {}

    const std::string& str() const
    {
        static const std::string none;
        return name_ ? *name_ : none;
    }

private:
    std::shared_ptr<const std::string> name_;
};

}  // namespace engine

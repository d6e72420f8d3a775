#pragma once

#include "src/ui/BaseLayer.h"

// A base layer that adds nothing of its own.
class BaseDialog : public BaseLayer {
public:
    static std::shared_ptr<BaseDialog> create() { return construct<BaseDialog>(); }
    std::string_view typeName() const override { return "BaseDialog"; }
};

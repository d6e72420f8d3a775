/*
 * Builds panels and sets their anchor to {0, 0} at construction.
 */
#include "engine/ui/Layout.h"

namespace engine::ui {

std::shared_ptr<Layout> Layout::create() { return make<Layout>(); }

Layout::Layout() { setAnchorPoint({0, 0}); }

}  // namespace engine::ui

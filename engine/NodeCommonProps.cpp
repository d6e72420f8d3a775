/*
 * Carries the common properties from a layout file to nodes in two steps: the constructor reads
 * each into an optional, and applyTo sets those present on a node, as often as needed.
 */
#include "engine/NodeCommonProps.h"

#include "engine/Node.h"
#include "engine/UiProps.h"

namespace engine {

// Members initialize in the order the header declares them, whatever the order here, so the two
// lists must stay alike.
NodeCommonProps::NodeCommonProps(const UiProps& props)
    : name_(props.string("name")),
      tag_(props.integer("tag")),
      anchor_(props.point("anchor")),
      ignoreAnchor_(props.boolean("ignoreAnchor")),
      size_(props.size("size")),
      position_(props.point("position")),
      scale_(props.scale("scale")),
      rotation_(props.number("rotation")),
      visible_(props.boolean("visible")),
      opacity_(props.byte("opacity")),
      color_(props.color("color")),
      zOrder_(props.integer("zOrder"))
{
}

// A property absent from the file leaves the node's current value alone, including one its type
// has already set.
void NodeCommonProps::applyTo(Node& node) const
{
    if (name_) node.setName(*name_);
    if (tag_) node.setTag(*tag_);
    if (anchor_) node.setAnchorPoint(*anchor_);
    if (ignoreAnchor_) node.setIgnoreAnchorPointForPosition(*ignoreAnchor_);
    if (size_) node.setContentSize(*size_);
    if (position_) node.setPosition(*position_);
    if (scale_) {
        node.setScaleX(scale_->x);
        node.setScaleY(scale_->y);
    }
    if (rotation_) node.setRotation(*rotation_);
    if (visible_) node.setVisible(*visible_);
    if (opacity_) node.setOpacity(*opacity_);
    if (color_) node.setColor(*color_);
    if (zOrder_) node.setLocalZOrder(*zOrder_);
}

}  // namespace engine

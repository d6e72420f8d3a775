/*
 * Takes the name and size to show from the director's sprite frame cache, so an image's display
 * and its content size come from one lookup.
 */
#include "engine/ui/ImageView.h"

#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"

namespace engine::ui {

std::shared_ptr<ImageView> ImageView::create() { return make<ImageView>(); }

std::shared_ptr<ImageView> ImageView::create(std::string_view image, bool fromFrame)
{
    auto view = make<ImageView>();
    view->loadTexture(image, fromFrame);
    return view;
}

NodeDisplay ImageView::display() const
{
    NodeDisplay shown;
    shown.image = image_.str();
    return shown;
}

void ImageView::loadTexture(std::string_view image, bool fromFrame)
{
    auto shown = Director::get().spriteFrames().show(image);
    image_ = std::move(shown.name);
    fromFrame_ = fromFrame;
    // Runs for a missing image too, so the size of the previous image does not linger.
    setContentSizeFromContent(shown.size.value_or(Size{}));
}

}  // namespace engine::ui

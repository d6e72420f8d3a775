/*
 * Shows one image and takes the widget's size from it, both set by loadTexture(), which the
 * create() with a name also uses.
 */
#include "engine/ui/ImageView.h"

#include "engine/Sprite.h"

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
    shown.image = image_;
    return shown;
}

void ImageView::loadTexture(std::string_view image, bool fromFrame)
{
    image_ = image;
    fromFrame_ = fromFrame;
    // The size is looked up by name alone; fromFrame_ plays no part in it.
    setContentSizeFromContent(Sprite::imageSize(image_).value_or(Size{}));
}

}  // namespace engine::ui

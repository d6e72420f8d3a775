#include "src/ui/screen/InputBox.h"

#include "engine/ui/Scale9Sprite.h"

std::shared_ptr<engine::ui::EditBox> makeInputBox(const InputBoxSpec& spec, engine::Vec2 centre)
{
    auto box =
        engine::ui::EditBox::create(spec.size, engine::ui::Scale9Sprite::createWithSpriteFrameName(spec.backgroundFrame));
    box->setName(spec.name);
    box->setAnchorPoint({0.5, 0.5});
    box->setPosition(centre);
    box->setFont(spec.font, spec.fontSize);
    box->setPlaceholderFont(spec.font, spec.fontSize);
    box->setPlaceHolder(spec.placeholder);
    box->setMaxLength(spec.maxLength);
    if (spec.doneKey) box->setReturnType(engine::ui::EditBox::ReturnType::DONE);
    if (spec.inputFlag != engine::ui::EditBox::InputFlag::INITIAL_CAPS_SENTENCE) box->setInputFlag(spec.inputFlag);
    return box;
}

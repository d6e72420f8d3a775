#include "src/update/UpdateScene.h"

#include "engine/Action.h"
#include "engine/Armature.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/ProgressTo.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "host/MyClass.h"
#include "src/ui/screen/TouchArea.h"
#include "src/update/UpdateSceneGlobals.h"
#include "src/update/UpdatorManager.h"

#include <algorithm>

namespace {

constexpr double kBarCentreAboveBottom = 90;
constexpr double kCaptionLeftOfCentre = 100;
constexpr double kPercentRightOfCentre = 50;
constexpr double kCaptionAboveBar = 5;
constexpr double kLabelFontSize = 22;
constexpr double kBarPointsPerSecond = 300;
constexpr double kFillDelaySeconds = 2;

std::string percentText(int percent) { return "(" + std::to_string(percent) + "%)"; }

std::shared_ptr<engine::Label> outlinedLabel(const std::string& text, const std::string& name)
{
    auto label = engine::Label::createWithTTF(text, font_hua_kang_kan_ting_liu, kLabelFontSize);
    label->setTextColor({255, 255, 255, 255});
    label->enableOutline({0, 0, 0, 255}, 1);
    label->setName(name);
    return label;
}

}  // namespace

std::shared_ptr<UpdateScene> UpdateScene::create()
{
    auto screen = std::make_shared<UpdateScene>();
    // init needs the shared pointer to this object, so it cannot run from the constructor.
    screen->init();
    return screen;
}

std::shared_ptr<engine::Scene> UpdateScene::scene()
{
    auto scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

void UpdateScene::init()
{
    const auto self = sharedAs<UpdateScene>();
    // Read first, since the builders below place everything by it; addLabels also needs the bar
    // that addProgressBar makes.
    gWinSize = engine::Director::get().getWinSize();
    addBackground();
    addProgressBar();
    addLabels();
    scheduleOnce(
        [weak = std::weak_ptr(self)](double) {
            if (auto screen = weak.lock()) screen->fillBar();
        },
        kFillDelaySeconds);
    addCaptionTouch();
    // Lets the fade in playCloseEffect reach the children, not just this layer.
    setCascadeOpacityEnabled(true);
    UpdatorManager::getInstanceFunc()->setProgressUI(self);
}

void UpdateScene::addBackground()
{
    const engine::Vec2 centre{gWinSize.width / 2, gWinSize.height / 2};
    auto background = engine::Sprite::create("res/update/dlbg.jpg");
    background->setPosition(centre);
    addChild(background);

    auto animation = engine::Armature::create("res/update/dengluchangjing.ExportJson", "dengluchangjing");
    animation->setPosition(centre);
    animation->setSpeedScale(ANI_NORMAL_SPEED / 2);
    animation->playWithIndex(0, ANI_LOOP_NUM);
    addChild(animation);
}

void UpdateScene::addProgressBar()
{
    // Back, bar and frame share this centre and are added in drawing order, so the frame ends up
    // on top.
    const engine::Vec2 at{gWinSize.width / 2, kBarCentreAboveBottom};
    auto back = engine::Sprite::create("res/update/dlxt_jzt_hd.png");
    back->setPosition(at);
    addChild(back);

    progressBar = engine::ProgressTimer::create(engine::Sprite::create("res/update/dlxt_jzt_ls.png"));
    progressBar->setType(engine::ProgressTimerType::BAR);
    // Anchored at the left edge and changing in width alone, the bar grows from left to right.
    progressBar->setMidpoint({0, 0.5});
    progressBar->setBarChangeRate({1, 0});
    progressBar->setPercentage(0);
    progressBar->setPosition(at);
    progressBar->setName("progressBar");
    addChild(progressBar);

    auto frame = engine::Sprite::create("res/update/dlxt_jzt_yk.png");
    frame->setPosition(at);
    addChild(frame);
}

void UpdateScene::addLabels()
{
    captionLabel = outlinedLabel("更新中，请稍后...", "captionLabel");
    tipLabel = outlinedLabel(percentText(0), "tipLabel");
    // With a bar 20 high and a caption 26 high, the top is 90 + 10 = 100 and y is 100 + 5 + 13 =
    // 118.
    const double barTop = kBarCentreAboveBottom + progressBar->getContentSize().height / 2;
    const double y = barTop + kCaptionAboveBar + captionLabel->getContentSize().height / 2;
    captionLabel->setPosition(gWinSize.width / 2 - kCaptionLeftOfCentre, y);
    tipLabel->setPosition(gWinSize.width / 2 + kPercentRightOfCentre, y);
    addChild(captionLabel);
    addChild(tipLabel);
}

void UpdateScene::addCaptionTouch()
{
    // Wherever the touch ends, once it began on the caption.
    TouchArea(sharedAs<UpdateScene>())
        .over(captionLabel)
        .ended([](UpdateScene&) { host::MyClass::getInstance().switchScene(); })
        .swallowing()
        .addTo(*captionLabel);
}

void UpdateScene::startRequestVersion() { UpdatorManager::getInstanceFunc()->requestVersionUrl(); }

void UpdateScene::setPercentage(int percent)
{
    // Set even for 0 percent, so the first report already stops a later fillBar.
    downloadReported_ = true;
    moveBarTo(percent);
}

void UpdateScene::fillBar()
{
    if (downloadReported_) return;
    // Each call replaces the action before it, so the run to 100 is what remains and the label
    // reads (100%) at once.
    for (int percent = 1; percent <= 100; ++percent) moveBarTo(percent);
}

void UpdateScene::moveBarTo(int percent)
{
    percent = std::clamp(percent, 0, 100);
    const double current = progressBar->getPercentage();
    if (barAction_) progressBar->stopAction(barAction_);
    barAction_.reset();
    if (percent >= current) {
        // From 40 to 70 takes 30 / 300 = 0.1 seconds; an equal value gives a duration of 0.
        barAction_ = engine::ProgressTo::create((percent - current) / kBarPointsPerSecond, percent);
        progressBar->runAction(barAction_);
    } else {
        progressBar->setPercentage(percent);
    }
    tipLabel->setString(percentText(percent));
}

void UpdateScene::playCloseEffect()
{
    // The node runs the action that holds this callback, so a strong pointer would make the two
    // keep each other alive.
    std::weak_ptr<Node> weak = shared_from_this();
    runAction(engine::Sequence::create({
        engine::Spawn::create({engine::ScaleTo::create(1, 2), engine::FadeOut(1)}),
        engine::CallFunc::create([weak] {
            if (auto self = weak.lock()) self->removeFromParent();
        }),
    }));
}

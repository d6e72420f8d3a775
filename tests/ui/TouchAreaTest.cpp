#include "src/ui/screen/TouchArea.h"

#include "engine/Director.h"
#include "engine/TouchDispatcher.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TouchesBeneath.h"

#include <utility>
#include <vector>

namespace {

// An owner that records what its touch actions heard.
class Pad : public engine::Node {
public:
    bool takes(const engine::Touch& touch) { return touch.location.x < 50; }
    void end() { heard.push_back(0); }
    void choose(int number) { heard.push_back(number); }

    std::vector<int> heard;
};

class TouchAreaTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        pad = std::make_shared<Pad>();
        pad->setContentSize({100, 100});
        scene->addChild(pad, 1);
    }

    static void drag(engine::Vec2 from, engine::Vec2 to)
    {
        auto& touches = engine::Director::get().touchDispatcher();
        touches.touchBegan(1, from);
        touches.touchEnded(1, to);
    }

    std::shared_ptr<Pad> pad;
};

TEST_F(TouchAreaTest, RectanglesAreNumberedFromOneAndATouchEndingOutsideChoosesNothing)
{
    TouchesBeneath beneath(*scene);
    TouchArea(pad).overRects(pad, {{{0, 0}, {10, 10}}, {{20, 0}, {10, 10}}}).chosen(&Pad::choose).addTo(*pad);
    drag({25, 5}, {25, 5});
    drag({5, 5}, {60, 60});
    drag({60, 60}, {5, 5});
    EXPECT_EQ(pad->heard, (std::vector<int>{2}));
    EXPECT_EQ(beneath.count(), 1) << "only the touch outside every rectangle passes";
}

TEST_F(TouchAreaTest, ABeganThatAnswersFalseLeavesTheTouchToWhatIsBeneath)
{
    TouchesBeneath beneath(*scene);
    TouchArea(pad).began(&Pad::takes).ended(&Pad::end).swallowing().addTo(*pad);
    drag({10, 10}, {10, 10});
    drag({80, 10}, {80, 10});
    EXPECT_EQ(pad->heard, (std::vector<int>{0}));
    EXPECT_EQ(beneath.count(), 1);
}

TEST_F(TouchAreaTest, AnOwnerGoneTakesNoTouchWhateverTheAreaIsBuiltOf)
{
    // The listener is built apart for each form: with an area, a began
    // action alone, and neither.
    const std::vector<std::pair<const char*, void (*)(TouchArea<Pad>&, const std::shared_ptr<engine::Node>&)>> forms{
        {"over a node, with began", [](TouchArea<Pad>& area, const auto& box) { area.over(box).began(&Pad::takes); }},
        {"began alone", [](TouchArea<Pad>& area, const auto&) { area.began(&Pad::takes); }},
        {"ended alone", [](TouchArea<Pad>&, const auto&) {}},
    };
    for (const auto& [form, build] : forms) {
        auto owner = std::make_shared<Pad>();
        auto holder = engine::Node::create();
        holder->setContentSize({100, 100});
        scene->addChild(holder, 1);
        TouchesBeneath beneath(*scene);
        TouchArea area(owner);
        build(area, holder);
        area.ended(&Pad::end).swallowing().addTo(*holder);
        drag({10, 10}, {10, 10});
        EXPECT_EQ(owner->heard, (std::vector<int>{0})) << form;
        owner.reset();
        drag({10, 10}, {10, 10});
        EXPECT_EQ(beneath.count(), 1) << form;
        holder->removeFromParent();
    }
}

}  // namespace

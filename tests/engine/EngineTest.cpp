/*
 * Pins down how the engine runs routines, component events and scenes, and how random ranges and
 * chip arithmetic behave at their limits. In the fixture, time moves only when a test calls
 * frames, in steps of 1/40 second, so 20 frames make half a second. Witness components and the
 * fixture's noteAfter write into one shared log, whose order and gaps show what ran, when, and
 * what was ended early.
 */
#include "engine/Engine.h"
#include "engine/Chips.h"
#include "engine/GameTime.h"
#include "engine/Pending.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Log = std::vector<std::string>;

/// Writes down whatever the engine tells it.
class Witness : public Component {
public:
    Witness(Component* parent, Log& log, std::string name, Initially initially = Shown)
        : Component(parent, initially), log_(log), name_(std::move(name))
    {
    }

    Routine noteAfter(double wait, std::string text)
    {
        co_await seconds(wait);
        log_.push_back(text);
    }

    Routine endOwnOwner(void (Component::*end)())
    {
        // Waits a frame first, so that the routine is already awaited when it ends its owner. It
        // then runs on up to its next wait, and that wait never returns.
        co_await nextFrame();
        (this->*end)();
        note("runs on");
        co_await nextFrame();
        note("outlived its owner");
    }

    bool usesBack = false;

private:
    void note(const std::string& event) { log_.push_back(name_ + " " + event); }
    void onStart() override { note("start"); }
    void onPause() override { note("pause"); }
    bool onBack() override
    {
        note("back");
        return usesBack;
    }

    Log& log_;
    std::string name_;
};

class EngineTest : public testing::Test {
protected:
    void frames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
            engine.runFrame(1.0 / 40);
    }

    // Runs the frame in which onStart is called and then clears the log, so tests begin with their
    // own entries only.
    Witness& started(const std::string& name, Component* parent = nullptr)
    {
        Witness& witness = *(parent ? *parent : engine.root()).spawn<Witness>(log, name);
        frames(1);
        log.clear();
        return witness;
    }

    template <class Awaitable>
    Routine noteAfter(Awaitable awaited, std::string text)
    {
        co_await awaited;
        log.push_back(text);
    }

    // engine is declared last and so destroyed first, while the log and clock that it and its
    // components refer to still exist.
    Log log;
    ManualClock clock;
    Engine engine{clock, 1};
};

TEST_F(EngineTest, NestedWaitsAddUpToTheFrame)
{
    Witness& owner = started("owner");
    owner.startRoutine(noteAfter(noteAfter(owner.noteAfter(0.5, "inner"), "middle"), "outer"));
    frames(19);
    EXPECT_THAT(log, IsEmpty());
    // All three end in this one frame: returning from a nested routine costs no extra frame.
    frames(1);
    EXPECT_THAT(log, ElementsAre("inner", "middle", "outer"));
}

TEST_F(EngineTest, StoppedTimeHoldsScaledWaitsOnly)
{
    GameTime::setScale(0);
    engine.root().startRoutine(noteAfter(seconds(0.1), "scaled"));
    engine.root().startRoutine(noteAfter(realSeconds(0.1), "real"));
    frames(40);
    EXPECT_THAT(log, ElementsAre("real"));
    EXPECT_EQ(GameTime::now(), ManualClock().now().addSecs(1));
}

TEST_F(EngineTest, ARoutineMayHideOrDestroyItsOwnOwnerAndWhoeverAwaitsItResumes)
{
    for (const auto end : {&Component::hide, &Component::destroy}) {
        const QPointer<Witness> owner = &started("owner");
        engine.root().startRoutine(noteAfter(owner->startRoutine(owner->endOwnOwner(end)), "resumed"));
        frames(5);
        EXPECT_THAT(log, ElementsAre("owner runs on", "resumed"));
        EXPECT_EQ(owner.isNull(), end == &Component::destroy);
    }
}

TEST_F(EngineTest, HidingAParentEndsRoutinesForGoodAndNoneStartsWhileHidden)
{
    Witness& parent = started("parent");
    Witness& child = started("child", &parent);
    child.startRoutine(child.noteAfter(0.1, "before"));
    parent.hide();
    // A routine refused by a hidden owner comes back as a handle that isn't running. Showing the
    // parent later revives neither this one nor the one that was cut off.
    EXPECT_FALSE(child.startRoutine(child.noteAfter(0.1, "while hidden")).isRunning());
    parent.show();
    frames(10);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(EngineTest, StoppingARoutineStopsWhatItAwaits)
{
    Witness& owner = started("owner");
    owner.startRoutine(noteAfter(owner.noteAfter(0.1, "inner"), "outer")).stop();
    frames(10);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(EngineTest, AMemberRoutineEndsWithItsObjectWhoeverOwnsIt)
{
    Witness& subject = started("subject");
    // The routine runs under the root but uses subject's members, so it must end with subject.
    // Whoever awaits it goes on, in contrast to stop, which ends the outer routine too.
    engine.root().startRoutine(noteAfter(subject.noteAfter(0.1, "dangling"), "resumed"));
    subject.destroy();
    frames(10);
    EXPECT_THAT(log, ElementsAre("resumed"));
}

TEST_F(EngineTest, AnExceptionEndsOnlyItsRoutine)
{
    const auto fail = [](double) { throw std::runtime_error("on purpose"); };
    engine.root().startRoutine(noteAfter(tween(1, fail), "resumed"));
    // No frame has run: the first step of the tween throws while startRoutine is still at work.
    EXPECT_THAT(log, ElementsAre("resumed"));
}

TEST_F(EngineTest, APendingAnswerArrivesInAFrameAndNotInsideComplete)
{
    const Pending<int> answer;
    engine.root().startRoutine(noteAfter(answer, "answered"));
    frames(3);
    answer.complete(1);
    EXPECT_THAT(log, IsEmpty());
    frames(1);
    EXPECT_THAT(log, ElementsAre("answered"));
}

TEST_F(EngineTest, ComponentsStartInOrderWhenFirstShownAndHearEventsInReverse)
{
    auto* service = engine.root().spawn<Witness>(log, "service");
    Witness* panel = nullptr;
    engine.scenes().add("Table", [&] {
        auto scene = std::make_unique<Component>(nullptr);
        scene->spawn<Witness>(log, "manager");
        panel = scene->spawn<Witness>(log, "panel", Component::Hidden);
        scene->spawn<Witness>(log, "seat")->usesBack = true;
        return scene;
    });
    Scenes::load("Table");
    frames(1);
    engine.pause();
    engine.pressBack();
    // Pause goes to the last started first. Back goes to the service ahead of the scene, then to
    // the seat, which uses it, so the manager is never asked; the hidden panel hears nothing.
    EXPECT_THAT(std::exchange(log, {}),
                ElementsAre("service start", "manager start", "seat start", "seat pause", "manager pause",
                            "service pause", "service back", "seat back"));

    panel->show();
    service->usesBack = true;
    frames(2);
    engine.pressBack();
    EXPECT_THAT(log, ElementsAre("panel start", "service back"));
}

TEST_F(EngineTest, ASceneChangeEndsTheScenesRoutinesAndNoOthers)
{
    engine.scenes().add<Component>("Empty");
    Scenes::load("Empty");
    frames(1);
    engine.scenes().scene()->startRoutine(noteAfter(seconds(1), "scene"));
    engine.root().startRoutine(noteAfter(seconds(1), "long-lived"));
    // The scene that is replaced owns this routine too. 50 frames are 1.25 seconds, enough for
    // both waits had the scene stayed.
    engine.scenes().scene()->startRoutine(Scenes::loadInBackground("Empty"));
    frames(50);
    EXPECT_THAT(log, ElementsAre("long-lived"));
}

TEST(Random, CoversItsRangeAndNothingElse)
{
    RandomSource random(7);
    std::set<qint64> drawn;
    for (int draw = 0; draw < 200; ++draw)
        drawn.insert(random.range(-2, 3));
    // The upper bound is left out, so 3 is never drawn, but an empty range such as 5 to 5 gives
    // its lower end.
    EXPECT_THAT(drawn, ElementsAre(-2, -1, 0, 1, 2));
    EXPECT_EQ(random.range(5, 5), 5);
}

TEST(Chips, ArithmeticSaturates)
{
    EXPECT_EQ(saturatingAdd(kMostChips, 1), kMostChips);
    EXPECT_EQ(saturatingAdd(kFewestChips, -1), kFewestChips);
    EXPECT_EQ(saturatingSub(0, kFewestChips), kMostChips);
    // The sign of the true product picks the bound, so a large positive times -2 stops at the
    // lowest.
    EXPECT_EQ(saturatingMul(kMostChips, -2), kFewestChips);
    EXPECT_EQ(saturatingMul(kFewestChips, -1), kMostChips);
}

} // namespace

// Tweens driven by real frames: easing curves, loops, delays, completion, competing tweens, rotation,
// jumps and what ends a tween early.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "tests/support/TestGame.h"

namespace Engine {
namespace {

// A component for tweens to link to.
class TweenAnchor : public Component {
    ENGINE_COMPONENT(TweenAnchor, Component)
};
ENGINE_REGISTER(TweenAnchor)

// The standard easing curves, written out on their own.
double EaseOutBounceRef(double t) {
    // Four parabolas that meet at a height of 1. As d x d equals n, the first reaches n / (d x d)
    // = 1 at t = 1 / d. The second has its low point of 0.75 at 1.5 / d and is back at 0.75 + 0.25
    // = 1 at 2 / d.
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return n * (t - 1.5 / d) * (t - 1.5 / d) + 0.75;
    if (t < 2.5 / d) return n * (t - 2.25 / d) * (t - 2.25 / d) + 0.9375;
    return n * (t - 2.625 / d) * (t - 2.625 / d) + 0.984375;
}

// Works in double and shares no code with the engine, so a wrong constant or branch there shows up
// as a difference and is not repeated here.
double EaseRef(Ease e, double t) {
    const double pi = 3.14159265358979323846;
    // c3 is c1 + 1 so that the back curves end exactly: InBack at t = 1 gives c3 - c1 = 1, and
    // OutBack at t = 0 gives 1 - c3 + c1 = 0.
    const double c1 = 1.70158, c2 = c1 * 1.525, c3 = c1 + 1, c4 = 2 * pi / 3, c5 = 2 * pi / 4.5;
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3);
        case Ease::InOutCubic:
            return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
        case Ease::InQuart:
            return std::pow(t, 4);
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4);
        case Ease::InOutQuart:
            return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2;
        case Ease::InExpo:
            // The power alone gives 2^-10, about 0.001, at t = 0, so the start is set to 0 by
            // hand. OutExpo does the same for its end at t = 1.
            return t == 0 ? 0 : std::pow(2, 10 * t - 10);
        case Ease::OutExpo:
            return t == 1 ? 1 : 1 - std::pow(2, -10 * t);
        case Ease::InOutExpo:
            // Has no such exact ends: at t = 0 it gives 2^-10 / 2. That does not matter here,
            // because the curves are compared at 0.25, 0.5 and 0.75.
            return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
        case Ease::InBack:
            return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack:
            return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2);
        case Ease::InOutBack:
            return t < 0.5 ? (std::pow(2 * t, 2) * ((c2 + 1) * 2 * t - c2)) / 2
                           : (std::pow(2 * t - 2, 2) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
        case Ease::InElastic:
            return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * c4);
        case Ease::OutElastic:
            return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * c4) + 1;
        case Ease::InOutElastic:
            return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * c5)) / 2
                           : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * c5)) / 2 + 1;
        case Ease::InBounce:
            // The out curve turned round in both time and value. InOutBounce joins a half-size
            // copy of each, so both halves give 0.5 at t = 0.5.
            return 1 - EaseOutBounceRef(1 - t);
        case Ease::OutBounce:
            return EaseOutBounceRef(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1 - EaseOutBounceRef(1 - 2 * t)) / 2 : (1 + EaseOutBounceRef(2 * t - 1)) / 2;
    }
    // Reached when an Ease value has no case above. The comparison then fails, which is the
    // reminder to write out the curve of a newly added ease.
    return -1;
}

// Starts the CoreEmpty scene, to which each test adds its own objects. The frame counts in these
// tests rest on the default step of 0.01 s, so 25 frames are a quarter of a second.
struct TweenFixture {
    Testing::TestGame game;
    TweenFixture() { EXPECT_TRUE(game.Start("CoreEmpty")); }
    Transform& Make(const std::string& name) { return game.World().CreateObject(name).GetTransform(); }
    static float X(const Transform& t) { return t.LocalPosition().x; }
};

// The shortest signed angle between two readings in degrees.
float TweenAngleGap(float a, float b) {
    // The sign is dropped, so the result can be compared with a plain tolerance. Readings of 359.5
    // and -0.5 are the same direction and give 0.
    return std::fabs(Mathf::DeltaAngle(a, b));
}

TEST(CoreTweens, EveryEaseFollowsItsStandardCurveAndEndsExactly) {
    TweenFixture f;
    // The reflected names set how many eases are tested, and each index is cast straight to Ease.
    // This relies on the names standing in value order from 0 without gaps.
    const EnumInfo& eases = DescribeEnum(static_cast<const Ease*>(nullptr));
    std::vector<Transform*> movers;
    std::vector<int> completed(eases.names.size(), 0);
    for (size_t i = 0; i < eases.names.size(); ++i) {
        Transform& t = f.Make(eases.names[i]);
        movers.push_back(&t);
        // The index is captured by value because the loop variable is gone by the time the tween
        // completes; completed is captured by reference and must outlive the frames below.
        Tween::LocalMoveX(t, 1, 1.0f).SetEase(static_cast<Ease>(i)).OnComplete([&completed, i] {
            ++completed[i];
        });
    }
    for (const double at : {0.25, 0.5, 0.75}) {
        // The frames add up over the loop: after 25, 50 and 75 of them the one-second tweens stand
        // at 0.25, 0.5 and 0.75.
        f.game.Frames(25);
        for (size_t i = 0; i < movers.size(); ++i)
            EXPECT_NEAR(TweenFixture::X(*movers[i]), EaseRef(static_cast<Ease>(i), at), 1e-4)
                << eases.names[i] << " at t = " << at;
    }
    f.game.Frames(25);
    for (size_t i = 0; i < movers.size(); ++i) {
        // Compared without a tolerance, because a tween must write its end value itself and not
        // whatever the curve's rounding yields at t = 1.
        EXPECT_EQ(TweenFixture::X(*movers[i]), 1.0f) << eases.names[i] << ": the exact end value";
        EXPECT_EQ(completed[i], 1) << eases.names[i] << ": completed once";
    }
}

TEST(CoreTweens, LoopsRestartYoyoAndRunEndlessly) {
    struct LoopCase {
        const char* name;
        int loops;
        LoopType type;
        int frames;
        float value;
        bool running;
    };
    // One pass is 0.1 s, or 10 frames. Frame 12 is 2 frames into pass 2: 0.2 when it restarts, 1 -
    // 0.2 = 0.8 when it plays backwards. Frame 1012 comes after 101 whole passes, so a yoyo is 2
    // frames into a backward one and also reads 0.8.
    const LoopCase cases[] = {
        {"restart x3, middle of pass 1", 3, LoopType::Restart, 5, 0.5f, true},
        {"restart x3, pass 2 starts over", 3, LoopType::Restart, 12, 0.2f, true},
        {"restart x3, last frame before the end", 3, LoopType::Restart, 29, 0.9f, true},
        {"restart x3, ends on the end value", 3, LoopType::Restart, 30, 1, false},
        {"yoyo x2, pass 2 plays backwards", 2, LoopType::Yoyo, 12, 0.8f, true},
        {"yoyo x2, ends back on the start value", 2, LoopType::Yoyo, 20, 0, false},
        {"yoyo x3, ends on the end value", 3, LoopType::Yoyo, 30, 1, false},
        {"endless restart", -1, LoopType::Restart, 1005, 0.5f, true},
        {"endless yoyo, a backward pass", -1, LoopType::Yoyo, 1012, 0.8f, true},
    };
    for (const LoopCase& c : cases) {
        TweenFixture f;
        Transform& t = f.Make("Mover");
        int completions = 0;
        Tween tw =
            Tween::LocalMoveX(t, 1, 0.1f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
                ++completions;
            });
        f.game.Frames(c.frames);
        if (c.running)
            EXPECT_NEAR(TweenFixture::X(t), c.value, 1e-5) << c.name;
        else
            EXPECT_EQ(TweenFixture::X(t), c.value) << c.name << ": the exact end value";
        EXPECT_EQ(tw.IsActive(), c.running) << c.name;
        // OnComplete belongs to the whole run and not to a pass: three passes give one completion,
        // and a tween still looping gives none.
        EXPECT_EQ(completions, c.running ? 0 : 1) << c.name << ": completions";
    }
}

TEST(CoreTweens, StartValueIsTakenWhenTheDelayEnds) {
    TweenFixture f;
    Transform& t = f.Make("Mover");
    Tween::LocalMoveX(t, 10, 0.1f).SetEase(Ease::Linear).SetDelay(0.1f);
    f.game.Frames(5);
    EXPECT_EQ(TweenFixture::X(t), 0) << "nothing moves during the delay";
    // Moved halfway through the delay. A start value read when the tween was made would still be 0
    // and would lead to 5 at the check below, not 7.5.
    t.SetLocalPosition({5, 0, 0});
    // The first 5 of these frames use up the delay and the other 5 are half of the 0.1 s move, so
    // x is halfway between 5 and 10.
    f.game.Frames(10);
    EXPECT_NEAR(TweenFixture::X(t), 7.5f, 1e-5) << "halfway from where it was when the delay ended";
}

TEST(CoreTweens, EndValueIsExactBeforeOnCompleteAndZeroDurationAppliesAtTheFirstUpdate) {
    struct EndCase {
        const char* name;
        float duration;
        int framesToEnd;
    };
    // At dt 0.01 a 0.073 s tween passes its end inside a frame; a zero-length one ends at its first update.
    const EndCase cases[] = {{"0.073 s, OutBack", 0.073f, 8}, {"zero duration", 0, 1}};
    for (const EndCase& c : cases) {
        TweenFixture f;
        Transform& t = f.Make("Mover");
        // Collects x as the callback sees it, so the one vector shows how often OnComplete ran and
        // whether the end value had been written before it.
        std::vector<float> seen;
        Tween::LocalMoveX(t, 0.7f, c.duration).SetEase(Ease::OutBack).OnComplete([&] {
            seen.push_back(TweenFixture::X(t));
        });
        EXPECT_EQ(TweenFixture::X(t), 0) << c.name << ": nothing moves inside the factory";
        // For 0.073 s this runs 7 frames, to 0.07 s, and the 8th passes the end. For zero duration
        // it runs none, so the check below looks at the tween before its first update.
        f.game.Frames(c.framesToEnd - 1);
        EXPECT_TRUE(seen.empty()) << c.name << ": not complete a frame early";
        f.game.Frames(1);
        EXPECT_EQ(seen, std::vector<float>{0.7f})
            << c.name << ": OnComplete once, seeing the exact end value";
        f.game.Frames(3);
        EXPECT_EQ(seen.size(), 1u) << c.name << ": never again";
    }
}

TEST(CoreTweens, NewerTweenOnTheSamePropertyWritesLast) {
    // A short tween to -10 and a long one to 10 on the same x: on the frame the short one ends, x is -10
    // only when the short one is the newer, since both run in creation order.
    struct OrderCase {
        const char* name;
        bool shortIsNewer;
        float xWhenShortEnds;
    };
    // The one made second starts from what the first wrote on frame 1: the long one made last starts
    // from -1 and is at -1 + 11 x 0.1 when the short one ends.
    const OrderCase cases[] = {{"short tween made last", true, -10}, {"short tween made first", false, 0.1f}};
    for (const OrderCase& c : cases) {
        TweenFixture f;
        Transform& t = f.Make("Mover");
        auto makeLong = [&] { Tween::LocalMoveX(t, 10, 1.0f).SetEase(Ease::Linear); };
        // Exactly one of the two conditional lines runs, so the short tween is made either before
        // or after the long one. Creation order is all that differs between the cases.
        if (!c.shortIsNewer) Tween::LocalMoveX(t, -10, 0.1f).SetEase(Ease::Linear);
        makeLong();
        if (c.shortIsNewer) Tween::LocalMoveX(t, -10, 0.1f).SetEase(Ease::Linear);
        // The tenth frame is the one on which the 0.1 s tween ends and still writes. One frame
        // later the long tween would be alone and both cases would show its value.
        f.game.Frames(10);
        EXPECT_NEAR(TweenFixture::X(t), c.xWhenShortEnds, 1e-4) << c.name;
    }
}

TEST(CoreTweens, TweensMadeDuringTheTweenPassFirstMoveOnTheNextFrame) {
    struct MadeCase {
        const char* name;
        bool inCompletion;
    };
    for (const MadeCase c :
         {MadeCase{"made in an OnUpdate callback", false}, MadeCase{"made in OnComplete", true}}) {
        TweenFixture f;
        Transform& t = f.Make("Mover");
        bool made = false;
        auto makeY = [&] {
            // The OnUpdate callback runs on each frame of the first tween, so without this guard
            // it would make another y tween each time x is past 0.5.
            if (made) return;
            made = true;
            Tween::LocalMoveY(t, 1, 0.1f).SetEase(Ease::Linear);
        };
        Tween first = Tween::LocalMoveX(t, 1, 0.03f).SetEase(Ease::Linear);
        if (c.inCompletion)
            first.OnComplete(makeY);
        else
            first.OnUpdate([&](float) {
                // The first tween moves a third of the way per frame, so x passes 0.5 on its
                // second frame, while that tween is still running.
                if (TweenFixture::X(t) > 0.5f) makeY();
            });
        // Stops on the very frame in which the y tween is made, so that its first frame can be
        // checked. The limit of 5 keeps a callback that never comes from hanging the test.
        for (int i = 0; i < 5 && !made; ++i)
            f.game.Frames(1);
        ASSERT_TRUE(made) << c.name;
        EXPECT_EQ(t.LocalPosition().y, 0) << c.name << ": not moved in the frame it was made";
        f.game.Frames(1);
        EXPECT_GT(t.LocalPosition().y, 0) << c.name << ": moving on the next frame";
    }
}

TEST(CoreTweens, KillingAndRemakingInOneFrameRunsAtNormalSpeed) {
    TweenFixture f;
    Transform& t = f.Make("Mover");
    Tween tw = Tween::LocalMoveX(t, 1, 1.0f).SetEase(Ease::Linear);
    // Lets the first tween get under way, so that the kill hits a running tween and not one still
    // waiting for its first update.
    f.game.Frames(2);
    // The usual restart of a tween: kill the running one and make a fresh one in the same frame.
    tw.Kill();
    t.SetLocalPosition({});
    tw = Tween::LocalMoveX(t, 1, 0.1f).SetEase(Ease::Linear);
    f.game.Frames(5);
    // Five frames are half of 0.1 s. A new tween that was advanced twice a frame would already
    // stand at 1.
    EXPECT_NEAR(TweenFixture::X(t), 0.5f, 1e-5) << "halfway after half the duration";
}

TEST(CoreTweens, RotationTakesTheShortestWay) {
    struct TurnCase {
        const char* name;
        float from, to, halfway;
    };
    // The halfway angle tells the two ways round apart, which the end angle cannot. From 350 to 10
    // the short way is +20 and passes 0, while the long way would pass 180. From 0 to 359 it is
    // -1, so halfway is -0.5, or 359.5.
    const TurnCase cases[] = {
        {"0 to 359 turns back one degree", 0, 359, 359.5f},
        {"350 to 10 turns forward across 0", 350, 10, 0},
        {"10 to 350 turns back across 0", 10, 350, 0},
        {"90 to -90 (270) turns the short half way round", 90, -90, 0},
    };
    for (const TurnCase& c : cases) {
        TweenFixture f;
        Transform& t = f.Make("Turner");
        t.SetLocalEulerZ(c.from);
        Tween::Rotate(t, c.to, 0.1f).SetEase(Ease::Linear);
        f.game.Frames(5);
        // Compared as an angle and not as a number, since a direction near 0 may be read as a
        // value just below 360.
        EXPECT_LT(TweenAngleGap(t.EulerZ(), c.halfway), 1e-3) << c.name << ": halfway, at " << t.EulerZ();
        f.game.Frames(5);
        EXPECT_LT(TweenAngleGap(t.EulerZ(), c.to), 1e-3) << c.name << ": the end, at " << t.EulerZ();
    }
}

TEST(CoreTweens, JumpIsTheStraightMoveWithOneArcPerHopAndEndsExactly) {
    TweenFixture f;
    Transform& t = f.Make("Jumper");
    t.SetLocalPosition({1, 2, 0});
    const Vector3 to{5, 2, 0};
    const float power = 2;
    const int hops = 2;
    Tween::LocalJump(t, to, power, hops, 1.0f).SetEase(Ease::Linear);
    // Stops at frame 99, because the hundredth is the end and is checked for exact equality below.
    for (int frame = 1; frame < 100; ++frame) {
        f.game.Frames(1);
        const double p = frame / 100.0;
        // The fraction of the current hop that is done. At frame 25, p x hops is 0.5, the top of
        // the first hop; at frame 50 it is 1.0, whose fraction is 0, so the jumper touches the
        // ground between hops.
        const double hop = p * hops - std::floor(p * hops);
        const double x = 1 + (5 - 1) * p;
        // 4 x hop x (1 - hop) is 0 at both ends of a hop and 1 in its middle, so the arc rises to
        // exactly power: at frame 25 y is 2 + 2 = 4. The straight part stays at 2, since start and
        // end have the same height.
        const double y = 2 + power * 4 * hop * (1 - hop);
        EXPECT_NEAR(t.LocalPosition().x, x, 1e-4) << "x at " << p;
        EXPECT_NEAR(t.LocalPosition().y, y, 1e-4) << "y at " << p;
    }
    f.game.Frames(1);
    EXPECT_EQ(t.LocalPosition(), to) << "the exact end point";
}

TEST(CoreTweens, AnEndlessJumpLoopGoesOnWhileItsObjectIsInactive) {
    TweenFixture f;
    Transform& cup = f.Make("Cup");
    cup.SetLocalPosition({1, 2, 0});
    int completions = 0;
    // Jumps to its own position, so the arc is all that moves it. No link is set, so deactivating
    // the cup is not given to the tween as a reason to stop.
    Tween::LocalJump(cup, cup.LocalPosition(), 1, 1, 1).SetLoops(-1).OnComplete([&] { ++completions; });
    f.game.Frames(25);
    EXPECT_GT(cup.LocalPosition().y, 2.5f) << "in the air a quarter of the way through a hop";
    cup.Owner().SetActive(false);
    // A hundred frames are one whole hop of 1 s, which brings the loop round to the same quarter
    // point.
    f.game.Frames(100);
    EXPECT_GT(cup.LocalPosition().y, 2.5f)
        << "a hop later, in the air again: the loop went on while inactive";
    cup.Owner().SetActive(true);
    f.game.Frames(25 + 600);
    EXPECT_NEAR(cup.LocalPosition().x, 1, 1e-5) << "it jumps in place";
    // The arc only adds height, so even over many loops y may fall below the start by no more than
    // rounding.
    EXPECT_GE(cup.LocalPosition().y, 2 - 1e-5) << "never below its start";
    EXPECT_EQ(completions, 0) << "an endless loop never completes";
}

TEST(CoreTweens, AWorldJumpLandsOnTheWorldPointUnderAMovedParent) {
    // Under a parent that is moved and scaled, the world jump lands on the world point and rises along
    // the world's up; the local jump to the same numbers lands elsewhere.
    for (const bool world : {true, false}) {
        TweenFixture f;
        Transform& parent = f.Make("Basket");
        // The parent maps a local point to 5 + 2x and -1 + 2y, so the same target (7, 3) names two
        // different places: itself for the world jump, and (19, 5) for the local one.
        parent.SetPosition({5, -1, 0});
        parent.SetLocalScale({2, 2, 1});
        Transform& t = f.Make("Potato");
        t.SetParent(&parent, false);
        t.SetLocalPosition({0, 0, 0});
        const Vector3 to{7, 3, 0};
        Tween tween = world ? Tween::Jump(t, to, 5, 1, 1.0f) : Tween::LocalJump(t, to, 5, 1, 1.0f);
        tween.SetEase(Ease::Linear);
        f.game.Frames(50);
        // The height halfway along the straight line, without the arc: -1 + 4 x 0.5 = 1 for the
        // world jump and -1 + 2 x 1.5 = 2 for the local one.
        const float straightY = world ? -1 + (3 - -1) * 0.5f : -1 + 2 * (3 * 0.5f);
        // What is left is the arc. A power of 5 stays 5 in world units for the world jump, while
        // the local one is doubled to 10 by the parent's scale.
        EXPECT_NEAR(t.Position().y - straightY, world ? 5 : 10, 1e-3)
            << (world ? "world" : "local") << ": the hop's top halfway, in world units";
        // Makes 101 frames in all, one past the end, so rounding in the summed time cannot leave
        // the jump a frame short.
        f.game.Frames(51);
        const Vector3 end = world ? to : Vector3{5 + 2 * 7, -1 + 2 * 3, 0};
        EXPECT_NEAR(t.Position().x, end.x, 1e-4) << (world ? "world" : "local");
        EXPECT_NEAR(t.Position().y, end.y, 1e-4) << (world ? "world" : "local");
    }
}

TEST(CoreTweens, WhatEndsATweenEarly) {
    struct EndCase {
        const char* name;
        std::function<void(TweenFixture&, Tween&, Transform&, TweenAnchor&)> action;
        float x;  // x after the action and a few frames
        int completions;
    };
    // The action comes after 2 of 10 frames, at x = 0.2. Deactivating and killing stop the tween
    // there. A destroyed component still lets one more frame through, so that row expects 0.3.
    const EndCase cases[] = {
        {"deactivating the linked component's object: silently",
         [](TweenFixture&, Tween&, Transform&, TweenAnchor& a) { a.Owner().SetActive(false); }, 0.2f, 0},
        {"destroying the linked component: silently",
         [](TweenFixture& f, Tween&, Transform&, TweenAnchor& a) { f.game.World().Destroy(a); }, 0.3f, 0},
        {"Kill(): stops where it is, no callback",
         [](TweenFixture&, Tween& tw, Transform&, TweenAnchor&) { tw.Kill(); }, 0.2f, 0},
        {"Kill(true): the end value and OnComplete at once",
         [](TweenFixture&, Tween& tw, Transform&, TweenAnchor&) { tw.Kill(true); }, 1, 1},
        {"KillAll on the target",
         [](TweenFixture&, Tween&, Transform& t, TweenAnchor&) { Tween::KillAll(t); }, 0.2f, 0},
    };
    for (const EndCase& c : cases) {
        TweenFixture f;
        Transform& t = f.Make("Mover");
        // The anchor sits on an object of its own, so in the first two rows the tween ends because
        // of its link while its target stays alive and active.
        auto& anchor = f.game.World().CreateObject("Anchor").AddComponent<TweenAnchor>();
        int completions = 0;
        Tween tw = Tween::LocalMoveX(t, 1, 0.1f).SetEase(Ease::Linear).SetLink(anchor).OnComplete([&] {
            ++completions;
        });
        f.game.Frames(2);
        c.action(f, tw, t, anchor);
        // Checked before another frame runs: Kill(true) has to call OnComplete within the call
        // itself and not at the next update.
        EXPECT_EQ(completions, c.completions) << c.name << ": completions right after";
        // Eight frames would finish the tween, so after 12 one that had survived would have
        // reached 1 and called OnComplete.
        f.game.Frames(12);
        EXPECT_FALSE(tw.IsActive()) << c.name;
        EXPECT_NEAR(TweenFixture::X(t), c.x, 1e-5) << c.name;
        EXPECT_EQ(completions, c.completions) << c.name << ": completions";
    }
}

TEST(CoreTweens, TweenOfADestroyedTargetDiesWithoutCallbacks) {
    TweenFixture f;
    SceneObject& mover = f.game.World().CreateObject("Mover");
    int updates = 0, completions = 0;
    Tween tw =
        Tween::LocalMoveX(mover.GetTransform(), 1, 0.1f).OnUpdate([&](float) { ++updates; }).OnComplete([&] {
            ++completions;
        });
    f.game.Frames(2);
    f.game.World().Destroy(mover);
    // One frame is allowed for the destruction to take effect. The updates are counted after it,
    // and from there on the number must not grow.
    f.game.Frames(1);
    const int updatesWhileDying = updates;
    f.game.Frames(12);
    EXPECT_FALSE(tw.IsActive()) << "the tween is gone";
    EXPECT_EQ(completions, 0) << "no OnComplete";
    EXPECT_EQ(updates, updatesWhileDying) << "no update once the target is destroyed";
}

// Runs each kind of shake for one second and looks at it in two ways: on each frame for its bounds
// and whole units, and at the peaks of its swings for their direction and length.
TEST(CoreTweens, APositionShakeSwingsByItsStrengthRandomnessFadeAndSnappingAndComesBack) {
    struct Case {
        const char* what;
        float randomness;
        bool snapping, fadeOut;
        ShakeRandomness mode;
    };
    const Case cases[] = {
        {"even swings straight back and forth, fading", 0, false, true, ShakeRandomness::Harmonic},
        {"even swings that keep their size", 0, false, false, ShakeRandomness::Harmonic},
        {"random lengths, turned up to 30 degrees", 30, false, true, ShakeRandomness::Full},
        {"on whole units", 90, true, false, ShakeRandomness::Full},
    };
    for (const Case& c : cases) {
        TweenFixture f;
        Transform& t = f.Make("Egg");
        t.SetLocalPosition(Vector3{1, 2, 0});
        // Snapping rounds to whole units, so it needs a strength above one. Offsets of 0.1 would
        // all round to zero and leave no direction to compare below.
        const Vector3 strength = c.snapping ? Vector3{3, 3, 0} : Vector3{0.1f, 0.1f, 0};
        bool completed = false;
        // One second, four swings: the offsets at a quarter, half and three quarters of the way.
        std::vector<std::pair<float, Vector3>> samples;
        Tween::ShakePosition(t, 1, strength, 4, c.randomness, c.snapping, c.fadeOut, c.mode)
            .OnUpdate([&samples, &t](float progress) {
                samples.emplace_back(progress, t.LocalPosition() - Vector3{1, 2, 0});
            })
            .OnComplete([&completed] { completed = true; });
        // The shake lasts about 100 frames. The loop ends when it completes, and the limit of 150
        // stops it if OnComplete never comes, which the check on completed then reports.
        for (int frame = 1; frame <= 150 && !completed; ++frame) {
            f.game.Frames(1);
            const Vector3 off = t.LocalPosition() - Vector3{1, 2, 0};
            // Within the strength (snapped values may round up by half a unit).
            const float slack = c.snapping ? 0.5f : 1e-4f;
            // Holds on each frame and not just at the peaks, so a swing that overshoots its
            // strength between two sampled points is caught as well.
            EXPECT_LE(std::fabs(off.x), strength.x + slack) << c.what << ", frame " << frame;
            EXPECT_LE(std::fabs(off.y), strength.y + slack) << c.what << ", frame " << frame;
            if (c.snapping) {
                EXPECT_EQ(t.LocalPosition().x, std::round(t.LocalPosition().x))
                    << c.what << ", frame " << frame;
                EXPECT_EQ(t.LocalPosition().y, std::round(t.LocalPosition().y))
                    << c.what << ", frame " << frame;
            }
        }
        std::vector<Vector3> swings;
        for (float at : {0.25f, 0.5f, 0.75f}) {
            auto nearest =
                std::min_element(samples.begin(), samples.end(), [at](const auto& a, const auto& b) {
                    return std::fabs(a.first - at) < std::fabs(b.first - at);
                });
            // A sample counts only if it lies within 0.001 of the wanted progress; frames are 0.01
            // apart, so a neighbour cannot stand in for it. A missing peak leaves swings short and
            // stops the test at the size check below.
            if (nearest != samples.end() && std::fabs(nearest->first - at) < 1e-3f)
                swings.push_back(nearest->second);
        }
        EXPECT_TRUE(completed) << c.what;
        EXPECT_EQ(t.LocalPosition(), (Vector3{1, 2, 0})) << c.what << ": back where it started";
        // Has to stop the test and not just report, because the loop below pairs each swing with
        // the next one and expects all three.
        ASSERT_EQ(swings.size(), 3u) << c.what;
        for (size_t i = 0; i + 1 < swings.size(); ++i) {
            const Vector3 a = swings[i], b = swings[i + 1];
            // The cosine of the angle between two neighbouring swings: -1 when the second points
            // exactly the opposite way, which is what a shake with no randomness must give.
            const float cosine = (a.x * b.x + a.y * b.y) / (std::hypot(a.x, a.y) * std::hypot(b.x, b.y));
            if (c.randomness == 0) {
                EXPECT_NEAR(cosine, -1, 1e-3) << c.what << ": swing " << i + 2 << " straight back";
            } else if (c.randomness == 30) {
                // A swing may turn up to 30 degrees away from straight back. The limit is set at
                // 31, so the cosine must stay below about -0.857, which leaves one degree for
                // rounding.
                EXPECT_LT(cosine, -std::cos(31 * Mathf::Deg2Rad) + 1e-3)
                    << c.what << ": swing " << i + 2 << " roughly back";
            }
            if (c.mode == ShakeRandomness::Harmonic) {
                // With fading the length falls in equal steps over the four swings: 0.1 x (1 -
                // 1/4) = 0.075 for the first and 0.05 for the second. The loop stops one short of
                // the end, so the third swing is compared by direction only.
                const float want = 0.1f * (c.fadeOut ? 1 - static_cast<float>(i + 1) / 4 : 1);
                EXPECT_NEAR(std::hypot(a.x, a.y), want, 2e-3) << c.what << ": swing " << i + 1 << " length";
            }
        }
    }
}

}  // namespace
}  // namespace Engine

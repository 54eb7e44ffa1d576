// Card moves: steps per speed and distance, the halving during the deal, the stock box's steps,
// the points of each step and the corner pixels of a moving card.
#include "table/Animation.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(CardMoveSteps, ThreeHundredPixelsAtEachSpeed) {
    struct Case {
        int speed, steps, dealing;
    };
    // b = 300 / 30 = 10: Very Slow round(18.57), Slow round(14.29), Moderate 10, Fast
    // round(5.71), Very Fast round(1.43); the deal halves (rounding halves to even).
    for (const Case c : { Case { 1, 19, 10 }, Case { 2, 14, 7 }, Case { 3, 10, 5 },
             Case { 4, 6, 3 }, Case { 5, 1, 0 } }) {
        EXPECT_EQ(CardMoveSteps(300, c.speed, false), c.steps) << c.speed;
        EXPECT_EQ(CardMoveSteps(300, c.speed, true), c.dealing) << c.speed;
    }
}

TEST(CardMoveSteps, ShortMovesTakeNoSteps) {
    EXPECT_EQ(CardMoveSteps(15, AnimationModerate, false), 0); // 0.5 rounds to even 0
    EXPECT_EQ(CardMoveSteps(14, AnimationVerySlow, false), 0);
    EXPECT_EQ(CardMoveSteps(45, AnimationModerate, false), 2); // 1.5 rounds to 2
    EXPECT_EQ(CardMoveSteps(46, AnimationModerate, false), 2);
    EXPECT_EQ(CardMoveSteps(0, AnimationModerate, false), 0);
}

TEST(StockBoxSteps, TwoHundredPixelsAtEachSpeed) {
    // c = 200 / 20 = 10.
    EXPECT_EQ(StockBoxSteps(200, 1), 15);
    EXPECT_EQ(StockBoxSteps(200, 2), 10);
    EXPECT_EQ(StockBoxSteps(200, 3), 10);
    EXPECT_EQ(StockBoxSteps(200, 4), 5);
    EXPECT_EQ(StockBoxSteps(200, 5), 3);
    EXPECT_EQ(StockBoxSteps(10, 3), 0);
}

TEST(MoveStep, InterpolatesAndEndsOnTheDestination) {
    const StepPoint from { 10, 100 }, to { 310, 40 };
    EXPECT_EQ(MoveStep(from, to, 1, 10), (StepPoint { 40, 94 }));
    EXPECT_EQ(MoveStep(from, to, 5, 10), (StepPoint { 160, 70 }));
    EXPECT_EQ(MoveStep(from, to, 10, 10), to);
    EXPECT_EQ(MoveStep(from, { 13, 100 }, 1, 2), (StepPoint { 12, 100 })); // 1.5 to even
    EXPECT_EQ(MoveStep(from, to, 0, 0), from);
}

TEST(CornerPixels, OuterTriplesAndInnerInk) {
    const auto outer = CornerPixels(71, 96);
    EXPECT_EQ(outer[0], (StepPoint { 0, 0 }));
    EXPECT_EQ(outer[4], (StepPoint { 70, 0 }));
    EXPECT_EQ(outer[5], (StepPoint { 70, 1 }));
    EXPECT_EQ(outer[6], (StepPoint { 0, 94 }));
    EXPECT_EQ(outer[10], (StepPoint { 69, 95 }));
    EXPECT_EQ(outer[11], (StepPoint { 70, 95 }));
    const auto inner = InnerCornerPixels(71, 96);
    EXPECT_EQ(inner[0], (StepPoint { 1, 1 }));
    EXPECT_EQ(inner[3], (StepPoint { 69, 94 }));
}

} // namespace
} // namespace quorvane

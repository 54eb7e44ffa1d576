/*
 * Turns a pixel distance and a speed into a number of steps, interpolates the position reached at
 * one step, and lists the corner pixels of a card. A step count from the first two functions feeds
 * MoveStep as its divisor. Nothing here keeps state.
 */
#include "table/Animation.h"

#include "core/Utilities.h"

#include <cmath>

namespace quorvane {

int CardMoveSteps(double distance, int speed, bool dealing) {
    // A distance of 420 gives a base of 14, which speeds 1, 2, 4 and 5 turn into 26, 20, 8 and 2;
    // speed 3 keeps 14.
    const int b = CInt(distance / 30.0);
    int steps = b;
    switch (speed) {
    case 1:
        steps = CInt(b * 13.0 / 7.0);
        break;
    case 2:
        steps = CInt(b * 10.0 / 7.0);
        break;
    case 4:
        steps = CInt(b * 4.0 / 7.0);
        break;
    case 5:
        steps = CInt(b / 7.0);
        break;
    default:
        break;
    }
    return dealing ? CInt(steps / 2.0) : steps;
}

int StockBoxSteps(double distance, int speed) {
    const int c = CInt(distance / 20.0);
    switch (speed) {
    case 1:
        return CInt(c * 3.0 / 2.0);
    case 4:
        return CInt(c / 2.0);
    case 5:
        return CInt(c / 3.0);
    default:
        return c;
    }
}

StepPoint MoveStep(StepPoint from, StepPoint to, int i, int steps) {
    // A very short distance can yield zero steps, which would divide by zero below. With i equal
    // to steps the result is exactly the target.
    if (steps <= 0)
        return from;
    return { from.x + CInt(static_cast<double>(i) * (to.x - from.x) / steps),
        from.y + CInt(static_cast<double>(i) * (to.y - from.y) / steps) };
}

std::array<StepPoint, 12> CornerPixels(int w, int h) {
    return { StepPoint { 0, 0 }, { 1, 0 }, { 0, 1 }, { w - 2, 0 }, { w - 1, 0 }, { w - 1, 1 },
        { 0, h - 2 }, { 0, h - 1 }, { 1, h - 1 }, { w - 1, h - 2 }, { w - 2, h - 1 },
        { w - 1, h - 1 } };
}

std::array<StepPoint, 4> InnerCornerPixels(int w, int h) {
    return { StepPoint { 1, 1 }, { w - 2, 1 }, { 1, h - 2 }, { w - 2, h - 2 } };
}

} // namespace quorvane

// The arithmetic of moving cards: how many steps a move takes at each speed, where each step
// lands, and which pixels of a moving card take the colours under its corners.
#pragma once

#include <array>

namespace quorvane {

// The five speeds of the Animation setting.
inline constexpr int AnimationVerySlow = 1;
inline constexpr int AnimationModerate = 3;
inline constexpr int AnimationVeryFast = 5;

// Each step of a move stays on screen for one display frame; a step drawn and replaced at once
// would never be seen.
inline constexpr int AnimationFrameMs = 16;

// Steps of a card move over that distance in pixels; a deal moves in half as many.
int CardMoveSteps(double distance, int speed, bool dealing);
// Steps of the stock box sliding over that distance.
int StockBoxSteps(double distance, int speed);

struct StepPoint {
    int x = 0;
    int y = 0;
    bool operator==(const StepPoint&) const = default;
};

// Where step i of steps (1..steps) of a move from (x0, y0) to (x, y) puts the moving card.
StepPoint MoveStep(StepPoint from, StepPoint to, int i, int steps);

// The three outer pixels of each corner of a w x h card (top left, top right, bottom left,
// bottom right), which take the colour of whatever lies under them, and the four pixels just
// inside the corners that are inked black to close the rounded outline.
std::array<StepPoint, 12> CornerPixels(int w, int h);
std::array<StepPoint, 4> InnerCornerPixels(int w, int h);

} // namespace quorvane

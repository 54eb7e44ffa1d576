// The message window's size and the places of its icon, text and buttons.
#include "ui/MessageLayout.h"

#include "core/Utilities.h"

#include <algorithm>

namespace quorvane {

// Places the parts in client coordinates first, widens the window to the larger of the text's and
// the buttons' needs, centres the narrower of the two, and last centres the window on the Main
// window, 10 lower than the middle.
MessageLayout LayoutMessage(const MessageLayoutInput& in) {
    MessageLayout out;
    const int boxWidth = in.textWidth + 4;
    const int boxHeight = in.textHeight + 4;
    out.text = { in.kind > 0 ? 72 : 18, 24, boxWidth, boxHeight };

    const int buttonTop = boxHeight + 48;
    // Wider buttons keep the design's gap between them.
    const int buttonWidth = std::max(MessageButtonWidth, in.buttonWidth);
    const int buttonHeight = std::max(MessageButtonHeight, in.buttonHeight);
    // The gap is 102 - 18 - 67 = 17, so buttons 67 wide stand 84 apart and buttons 90 wide 107.
    const int pitch
        = MessageButtonLefts[1] - MessageButtonLefts[0] - MessageButtonWidth + buttonWidth;
    int rightmost = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const int left = MessageButtonLefts[0] + static_cast<int>(i) * pitch;
        out.buttons[i] = { left, buttonTop, buttonWidth, buttonHeight };
        if (in.visible[i])
            rightmost = left + buttonWidth;
    }
    const int g = out.text.left + boxWidth + 18 + 20;
    const int h = rightmost + 18;
    int width = 0;
    if (h < g) {
        width = g;
        // With a text width of 201 beside an icon, g is 315; the first button alone gives h = 103,
        // so it moves 106 to 124, leaving 124 on its right too.
        const int shift = CInt(CInt(g - h) / 2.0);
        for (auto& button : out.buttons)
            button.left += shift;
    } else {
        width = h;
        out.text.left += (h - g) / 2;
    }
    out.icon = { 18, out.text.top + (boxHeight - 32) / 2, 32, 32 };
    // Taller buttons add their extra height, which keeps 37 free below them.
    const int height = 110 + boxHeight + (buttonHeight - MessageButtonHeight);
    out.window = { in.mainLeft + (in.mainWidth - width) / 2,
        in.mainTop + 10 + (in.mainHeight - height) / 2, width, height };
    return out;
}

} // namespace quorvane

// The size and placement of the message window and its parts for a text and its buttons.
#pragma once

#include <array>

namespace quorvane {

struct MessageLayoutInput {
    int textWidth = 0; // the widest line, in the window's font
    int textHeight = 0; // all lines
    int kind = 1; // above 0 the text stands right of the icon
    std::array<bool, 4> visible {}; // which buttons have a caption
    int mainLeft = 0; // the Main window's rectangle, to centre on
    int mainTop = 0;
    int mainWidth = 640;
    int mainHeight = 480;
    // The buttons' size: the design's, or larger where a caption in the window's font needs it.
    int buttonWidth = 67;
    int buttonHeight = 25;
};

struct MessageRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const MessageRect&) const = default;
};

struct MessageLayout {
    MessageRect window; // position on the screen and client size
    MessageRect text; // the text box
    MessageRect icon;
    std::array<MessageRect, 4> buttons; // hidden buttons keep their places
};

inline constexpr int MessageButtonWidth = 67;
inline constexpr int MessageButtonHeight = 25;
inline constexpr std::array<int, 4> MessageButtonLefts { 18, 102, 186, 270 };

MessageLayout LayoutMessage(const MessageLayoutInput& in);

} // namespace quorvane

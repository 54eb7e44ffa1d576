// The modal windows the engine asks questions through.
#pragma once

#include "core/Cards.h"

#include <array>
#include <optional>
#include <string>

namespace quorvane {

// 1 errors and notices, 2 yes/no questions, 3 warnings about input, 4 short confirmations,
// 5 announcements and choices.
enum class MessageKind : int {
    Notice = 1,
    Question = 2,
    Warning = 3,
    Confirmation = 4,
    Announcement = 5
};

struct MessageRequest {
    std::string text; // lines separated by single line feeds
    MessageKind kind = MessageKind::Notice;
    std::array<std::string, 4> captions; // an empty caption hides that button
    int defaultButton = 1; // 1..4
    std::string title;
    // The phrase spoken as the window opens (an empty one says nothing); unset, the phrase the
    // game left pending is spoken. The window itself never speaks.
    std::optional<std::string> speech {};
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Shows the message window modally and returns the 1-based position of the button pressed.
    // The buttons "Assist" and "Scores" open their windows without closing the message.
    virtual int ShowMessage(const MessageRequest& request) = 0;
    // The cut for the deal; returns the side that won it and so starts the game.
    virtual SideCode RunDealCut() = 0;
};

} // namespace quorvane

// The nine colour targets of the Preferences window, each a back and a text colour, with the
// hints the Colors tab gives for them.
#pragma once

#include "core/Preferences.h"
#include "core/Translatable.h"

#include <array>
#include <string>

namespace quorvane {

inline constexpr int kColourTargetCount = 9;
enum class ColourTarget : int {
    Table = 0,
    Mat,
    ErrorMessages,
    Scoresheet,
    ScoreboardWins,
    ScoreboardLosses,
    OpponentMelds,
    DialogBackground,
    CardHighlight
};
const char* ColourTargetCaption(int target);

struct TargetColours {
    Colour back = 0;
    Colour text = 0;
    friend bool operator==(const TargetColours&, const TargetColours&) = default;
};
using ColourTable = std::array<TargetColours, kColourTargetCount>;

// Which of the two colours a target has, and which one the tab selects first.
bool HasBackColour(int target);
bool HasTextColour(int target);
bool TextSelectedFirst(int target);

// The colours in force, and committing a table to them.
ColourTable ColoursOf(const Preferences& prefs);
void CommitColours(const ColourTable& table, Preferences& prefs);

// The hint under the target list, and whether the "Black" button shows.
struct ColourHint {
    std::string text;
    bool blackShown = false;
};
ColourHint HintFor(int target, const ColourTable& edited, const Preferences& prefs);

inline constexpr const char* kColourTestText = QV_TR("Preferences", "This is a color test");

} // namespace quorvane

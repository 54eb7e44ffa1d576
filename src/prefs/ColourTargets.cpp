// The colour targets, their running preferences and the Colors tab's hints.
#include "prefs/ColourTargets.h"

#include "core/Translatable.h"

namespace quorvane {

namespace {

// One colour target: its caption and the two Preferences fields it edits. A null member pointer
// marks a colour the target does not have, and the rest of the code tests for that null before it
// reads or writes through the pointer.
struct TargetRow {
    const char* caption;
    Colour Preferences::*back;
    Colour Preferences::*text;
};

// The rows stand in the order of ColourTarget, because a target's number is both its index here
// and its index in a ColourTable. Moving a row without its enumerator would give a target another
// one's caption and colours.
constexpr std::array<TargetRow, kColourTargetCount> targets { {
    { QV_TR("Preferences", "Table"), &Preferences::MainTableColor, nullptr },
    { QV_TR("Preferences", "Mat"), &Preferences::MatColor, nullptr },
    { QV_TR("Preferences", "Error Messages"), &Preferences::ErrorBackColor,
        &Preferences::ErrorTextColor },
    { QV_TR("Preferences", "Scoresheet"), &Preferences::ScoresheetBackColor,
        &Preferences::ScoresheetTextColor },
    { QV_TR("Preferences", "Scoreboard Wins"), nullptr, &Preferences::ScoreWinColor },
    { QV_TR("Preferences", "Scoreboard Losses"), nullptr, &Preferences::ScoreLossColor },
    { QV_TR("Preferences", "Opponent Melds"), &Preferences::OppMeldColor, nullptr },
    { QV_TR("Preferences", "Dialog Background"), &Preferences::DialogBackColor, nullptr },
    { QV_TR("Preferences", "Card Highlight"), &Preferences::CardHiliteColor, nullptr },
} };

bool Valid(int target) {
    return target >= 0 && target < kColourTargetCount;
}

} // namespace

const char* ColourTargetCaption(int target) {
    return Valid(target) ? targets[target].caption : "";
}

bool HasBackColour(int target) {
    return Valid(target) && targets[target].back != nullptr;
}

bool HasTextColour(int target) {
    return Valid(target) && targets[target].text != nullptr;
}

// True just for a target that has a text colour and no back, such as Scoreboard Wins; Scoresheet,
// with both, starts at its back.
bool TextSelectedFirst(int target) {
    return HasTextColour(target) && !HasBackColour(target);
}

// A colour that a target lacks stays 0, so two tables taken from equal preferences compare equal.
ColourTable ColoursOf(const Preferences& prefs) {
    ColourTable table {};
    for (int i = 0; i < kColourTargetCount; ++i) {
        if (targets[i].back)
            table[i].back = prefs.*targets[i].back;
        if (targets[i].text)
            table[i].text = prefs.*targets[i].text;
    }
    return table;
}

void CommitColours(const ColourTable& table, Preferences& prefs) {
    for (int i = 0; i < kColourTargetCount; ++i) {
        if (targets[i].back)
            prefs.*targets[i].back = table[i].back;
        if (targets[i].text)
            prefs.*targets[i].text = table[i].text;
    }
}

// The Table and Mat hints follow the effects switched on in the preferences, while the highlight
// hint follows the edited table, so it changes before a commit. A number outside the targets
// reaches the default and gives an empty hint without indexing the table.
ColourHint HintFor(int target, const ColourTable& edited, const Preferences& prefs) {
    switch (static_cast<ColourTarget>(target)) {
    case ColourTarget::Table:
        if (prefs.TableEffect)
            return { QV_TR("Preferences",
                "Table color may be changed but is not displayed while Table Effect is "
                "enabled.") };
        return {};
    case ColourTarget::Mat:
        if (prefs.MatEffect)
            return { QV_TR("Preferences",
                "Mat color may be changed but is not displayed while Mat Effect is "
                "enabled.") };
        return {};
    case ColourTarget::OpponentMelds:
        return { QV_TR("Preferences", "To see cards clearly, use a light color.") };
    case ColourTarget::CardHighlight:
        // Black is 0. With any other back the "Black" button is offered; once black is chosen the
        // button goes and the text just explains it.
        if (edited[target].back != 0)
            return { QV_TR("Preferences",
                         "To see cards clearly, use a light color.  Select black for inverted "
                         "highlighting."),
                true };
        return { QV_TR("Preferences",
            "To see cards clearly, use a light color.  (Black indicates inverted "
            "highlighting.)") };
    default:
        return {};
    }
}

} // namespace quorvane

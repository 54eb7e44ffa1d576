// The colour targets, their running preferences and the Colors tab's hints.
#include "prefs/ColourTargets.h"

namespace quorvane {

namespace {

struct TargetRow {
    const char* caption;
    Colour Preferences::*back;
    Colour Preferences::*text;
};

constexpr std::array<TargetRow, kColourTargetCount> targets { {
    { "Table", &Preferences::MainTableColor, nullptr },
    { "Mat", &Preferences::MatColor, nullptr },
    { "Error Messages", &Preferences::ErrorBackColor, &Preferences::ErrorTextColor },
    { "Scoresheet", &Preferences::ScoresheetBackColor, &Preferences::ScoresheetTextColor },
    { "Scoreboard Wins", nullptr, &Preferences::ScoreWinColor },
    { "Scoreboard Losses", nullptr, &Preferences::ScoreLossColor },
    { "Opponent Melds", &Preferences::OppMeldColor, nullptr },
    { "Dialog Background", &Preferences::DialogBackColor, nullptr },
    { "Card Highlight", &Preferences::CardHiliteColor, nullptr },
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

bool TextSelectedFirst(int target) {
    return HasTextColour(target) && !HasBackColour(target);
}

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

ColourHint HintFor(int target, const ColourTable& edited, const Preferences& prefs) {
    switch (static_cast<ColourTarget>(target)) {
    case ColourTarget::Table:
        if (prefs.TableEffect)
            return { "Table color may be changed but is not displayed while Table Effect is "
                     "enabled." };
        return {};
    case ColourTarget::Mat:
        if (prefs.MatEffect)
            return { "Mat color may be changed but is not displayed while Mat Effect is "
                     "enabled." };
        return {};
    case ColourTarget::OpponentMelds:
        return { "To see cards clearly, use a light color." };
    case ColourTarget::CardHighlight:
        if (edited[target].back != 0)
            return { "To see cards clearly, use a light color.  Select black for inverted "
                     "highlighting.",
                true };
        return { "To see cards clearly, use a light color.  (Black indicates inverted "
                 "highlighting.)" };
    default:
        return {};
    }
}

} // namespace quorvane

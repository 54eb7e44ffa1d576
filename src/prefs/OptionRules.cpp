// The dependencies among the Preferences window's options and its warnings.
#include "prefs/OptionRules.h"

#include "core/Translatable.h"
#include "game/GameState.h"

#include <array>

namespace quorvane {

namespace {

// Of two boxes that exclude each other the one clicked last stays; filling with both checked
// keeps the first.
void Exclusive(OptionBoxes& b, int first, int second, std::optional<int> clicked) {
    if (!b.checked[first] || !b.checked[second])
        return;
    if (clicked == second)
        b.checked[first] = false;
    else
        b.checked[second] = false;
}

// A box that only means something under another one.
void Subordinate(OptionBoxes& b, int parent, int child) {
    b.enabled[child] = b.checked[parent];
    if (!b.checked[parent])
        b.checked[child] = false;
}

// One dependency beyond the table's: the boxes whose click runs it, and what it does.
struct OptionRule {
    std::array<int, 2> triggers;
    void (*apply)(OptionBoxes& b, std::optional<int> clicked, OptionNotes& notes);
};

using namespace OptionBox;

// The dependencies beyond the table's, in the order they are applied.
constexpr OptionRule optionRules[] {
    // The Persian deck has no low aces.
    { { Persian, Persian },
        [](OptionBoxes& b, std::optional<int>, OptionNotes&) {
            if (b.checked[Persian]) {
                b.checked[SortAceLow] = b.checked[AceMustBeLow] = false;
                b.enabled[SortAceLow] = b.enabled[AceMustBeLow] = false;
            } else {
                b.enabled[SortAceLow] = b.enabled[AceMustBeLow] = true;
            }
        } },
    // Aces that may only be low sort low. Clearing the rule by a click clears the sorting with
    // it; filling leaves a sorting the player chose on its own.
    { { Persian, AceMustBeLow },
        [](OptionBoxes& b, std::optional<int> clicked, OptionNotes&) {
            if (b.checked[AceMustBeLow]) {
                b.checked[SortAceLow] = true;
                b.enabled[SortAceLow] = false;
            } else {
                if (clicked == AceMustBeLow)
                    b.checked[SortAceLow] = false;
                b.enabled[SortAceLow] = !b.checked[Persian];
            }
        } },
    // Scores in the status bar take the place of its messages.
    { { TitlebarScores, StatusScores },
        [](OptionBoxes& b, std::optional<int>, OptionNotes& notes) {
            b.enabled[NoStatus] = !b.checked[StatusScores];
            notes.statusScores = b.checked[StatusScores];
        } },
    // A card dragged without its picture needs the card pointers to show what is dragged.
    { { NoCardDrag, StandardPointers },
        [](OptionBoxes& b, std::optional<int> clicked, OptionNotes& notes) {
            if (!b.checked[NoCardDrag] && !b.checked[StandardPointers]) {
                b.checked[StandardPointers] = true;
                notes.dragAndDrop = clicked.has_value();
            }
        } },
};

} // namespace

OptionNotes ApplyOptionRules(OptionBoxes& b, std::optional<int> clicked) {
    OptionNotes notes;
    notes.statusScores = b.checked[StatusScores];
    // The table's: boxes under another one, and pairs that exclude each other. None of them
    // touches a box of the rules below, which read the pairs' outcome.
    for (const OptionRow& row : OptionRows()) {
        if (row.governs != None && (!clicked || *clicked == row.index))
            Subordinate(b, row.index, row.governs);
        if (row.excludes != None && (!clicked || *clicked == row.index || *clicked == row.excludes))
            Exclusive(b, row.index, row.excludes, clicked);
    }
    for (const OptionRule& rule : optionRules)
        if (!clicked || *clicked == rule.triggers[0] || *clicked == rule.triggers[1])
            rule.apply(b, clicked, notes);
    return notes;
}

bool BestOfSevenSwitchable(const GameState& s, bool bestOf7On) {
    const int user = s.GameTotal.player;
    const int opponent = s.GameTotal.opponent;
    return opponent <= 500 && (user == opponent || !bestOf7On || user <= 500)
        && s.RoundsWon.opponent <= 3 && !(bestOf7On && s.RoundsWon.player > 3);
}

bool PicturesCrowdPalette(bool customBack, bool tableEffect, bool matEffect) {
    return int(customBack) + int(tableEffect) + int(matEffect) >= 2;
}

std::string ColourWarningText(long displayColours) {
    // Each warning is one text with its advice, so that a translation reads as a whole.
    if (displayColours == 256)
        return QV_TR("Preferences",
            "Warning: At the current 256-color system resolution setting,\n"
            "the simultaneous or repeated use of different 256-color images\n"
            "will likely cause incorrect color displays.\n\n"
            "This is an unavoidable side-effect of the manner in which\n"
            "256-color palettes are managed by the hardware and software\n"
            "graphics sub-systems.\n\n"
            "You are advised to select 16-color images only, or adjust your\n"
            "system configuration to a color resolution greater than 256\n"
            "colors.");
    if (displayColours <= 16)
        return QV_TR("Preferences",
            "Warning: At the current 16-color system resolution setting,\n"
            "the use of images of 256 or more colors for the Table Effect,\n"
            "Mat Effect and/or Custom Card Back, will likely result in\n"
            "unattractive color displays.\n\n"
            "You are advised to select 16-color images only, or adjust your\n"
            "system configuration to a color resolution greater than 256\n"
            "colors.");
    return {};
}

bool MusicEnableRefused(bool checking, const std::string& musicFileBox) {
    return checking && (musicFileBox.empty() || musicFileBox == "[none]");
}

} // namespace quorvane

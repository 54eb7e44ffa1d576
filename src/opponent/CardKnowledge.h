// What each side knows about the cards: the Assistant's Recall and Deduce texts and the card
// Distribution grid, each built from the game as it stands.
#pragma once

#include "core/Cards.h"
#include "opponent/Engine.h"

#include <string>
#include <vector>

namespace quorvane {

struct GameContext;

// The buttons of the Recall question, by position.
enum class RecallChoice : int { Recall = 1, Deduce = 2, Both = 3, Cancel = 4 };

// The title of the Recall question and of its answer.
std::string RecallTitle();
// One line per suit that has cards in the grid, Clubs to Hearts, ranks Ace to King then Joker.
std::string SuitLines(const CardGrid& grid);
// What the user has seen the opponent take and the opponent has seen him take (Recall), what he
// has not seen (Deduce), or both.
std::string RecallText(GameContext& ctx, RecallChoice choice);
// The question, then the answer in the message dialog; Cancel ends it.
void RecallCommand(GameContext& ctx);

// The classification of one card in the Distribution grid.
enum DistributionCode : int {
    Unknown = 0,
    PileInitial = 10000,
    PileByOpponent = 10001,
    PileByPlayer = 10002,
    OpponentSeenTaken = 11000,
    PlayerUnseenDrawn = 12000,
    PlayerSeenTaken = 12002,
    MeldByPlayer = 13000,
    MeldByOpponent = 13001,
};

struct PaletteRgb {
    int red, green, blue;
    bool operator==(const PaletteRgb&) const = default;
};

// A colour of the standard sixteen-colour palette, by its index.
PaletteRgb PaletteColour(int index);
// The three-character tag, its palette index and its meaning in the legend's words.
std::string DistributionTag(int code);
int DistributionColourIndex(int code);
std::string DistributionMeaning(int code);

struct DistributionCell {
    CardNumber card = 0;
    int code = Unknown;
    std::string tag; // three characters
    PaletteRgb colour {};
    std::string accessibleName; // "Seven of Hearts: Discarded by opponent"
};

struct DistributionView {
    // One row per suit, Clubs to Hearts; the columns in the order shown.
    std::vector<std::vector<DistributionCell>> rows;
    std::string columnHeading;
    std::string rowHeading; // the suits' letters, "C  D  S  H"
};

// The classification of every card in its four layers: the pile as remembered at the skill given,
// the opponent's seen cards, the user's hand, the melds.
CardGrid DistributionGrid(GameContext& ctx, SkillLevel rememberedAt);
// The grid laid out for showing: ace high or low, the jokers' column in a Persian game.
DistributionView BuildDistribution(GameContext& ctx, SkillLevel rememberedAt);
// The Legend button's text.
std::string DistributionLegend();

} // namespace quorvane

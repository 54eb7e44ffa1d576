// The rest of a round played out quickly on a compact copy of the table, for the strongest
// level's search: both sides play the same cheap, greedy way (the best melds the hand holds now,
// every lay-off, a take from the pile only when it melds at once, the least useful card
// discarded), on bit sets and fixed arrays, without allocating. It sees the whole table, but its
// rules read neither side's hidden cards: only its own hand, the pile and the melds.
#pragma once

#include "core/Cards.h"
#include "core/Preferences.h"

#include <array>
#include <cstdint>

namespace quorvane {

struct GameState;

// A set of cards by number: bit n for card number n (1..56).
using CardBits = std::uint64_t;

// A meld as the play-out keeps it: a group by its rank (14: jokers), or a run by its suit and
// its ends as values (1 an ace below the Two, 14 an ace above the King).
// Plain values without initializers, so that the plans made of them cost nothing to set up: write
// PlayoutMeld {} for an empty one.
struct PlayoutMeld {
    std::int8_t suit; // 0: a group
    std::int8_t rank; // a group's rank
    std::int8_t low;
    std::int8_t high;
    bool closed; // takes no more cards (a meld the table left unfinished)
};

inline constexpr int PlayoutUser = 0;
inline constexpr int PlayoutOpponent = 1;

struct PlayoutTable {
    std::array<std::uint8_t, 57> stock {}; // card numbers, dealt from stockNext to stockEnd
    int stockNext = 0;
    int stockEnd = 0; // one past the last
    std::array<std::uint8_t, 57> pile {}; // card numbers, pile[0] at the bottom
    int pileCount = 0;
    std::array<CardBits, 2> hand {}; // PlayoutUser, PlayoutOpponent
    std::array<PlayoutMeld, 16> melds {};
    int meldCount = 0;
    std::array<int, 2> score {}; // the round's points so far
    std::array<bool, 2> born {};
    int toMove = PlayoutUser;
    int turns = 0;
};

// One play of a play-out, as an observer sees it (the tests check each against the game's rules).
struct PlayoutMove {
    enum Kind { TakeStock, TakePile, NewMeld, LayOff, Discard, RoundOver };
    Kind kind = TakeStock;
    int side = PlayoutUser;
    int position = 0; // TakePile: the chosen card's place in the pile, 1 at the bottom
    CardBits cards = 0; // the cards taken, melded, laid off or discarded
    int meld = 0; // LayOff: the meld's index, 0-based; NewMeld: the index it gets
    int points = 0; // NewMeld, LayOff: the points scored
};

class PlayoutWatch {
public:
    virtual ~PlayoutWatch() = default;
    virtual void Played(const PlayoutTable& table, const PlayoutMove& move) = 0;
};

// The table as it stands on a game, every card in view (for a private world only).
PlayoutTable PlayoutTableOf(const GameState& state);

// The round scores at the round's end as they stand, less the held cards, with the going-out
// bonus for the side to move when its hand is empty: the opponent's less the user's.
int PlayoutRoundDifference(const PlayoutTable& table, const Rules& rules);

// Plays the round to its end from the turn of table.toMove and returns the opponent's round score
// less the user's.
int PlayOutRound(PlayoutTable& table, const Rules& rules, PlayoutWatch* watch = nullptr);

} // namespace quorvane

// The checks the simulator makes after every event of play, on both sides: each meld record
// against its cards, and the rules of a turn that the user's actions enforce (the taken card
// melded, the just-taken card kept, BornToMeld, MeldLastDiscard, DiscardToGoOut, no unfinished
// meld left at a turn's end). A refusal shown to the AutoPlayer counts as a breach too.
#pragma once

#include "game/GameState.h"
#include "ports/PlayObserver.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace quorvane::sim {

// The names under which the checks count their breaches.
inline constexpr const char* MeldRecordCheck = "meld record";
inline constexpr const char* MeldRuleCheck = "meld rule";
inline constexpr const char* MustMeldCheck = "must-meld card";
inline constexpr const char* JustTakenCheck = "just-taken discard";
inline constexpr const char* BornToMeldCheck = "BornToMeld";
inline constexpr const char* DiscardToGoOutCheck = "DiscardToGoOut";
inline constexpr const char* UnfinishedMeldCheck = "unfinished meld";
inline constexpr const char* RefusedPlayCheck = "refused play";
inline constexpr const char* GameEndCheck = "game end";

// Whether every card of the deck lies in exactly one place: the stock still to draw, the pile,
// the two hands and the melds, and nothing else there.
bool EveryCardOnce(const GameState& state);

// What is wrong with a meld record as its cards stand: its kind, suit, ends or order do not
// match its cards. Empty when the record is sound.
std::string MeldRecordFault(const Meld& meld);
// What the rules in force forbid in a sound record (a joker among other ranks, an ace where the
// rules keep it out, a kind the meld restriction excludes). Empty when the rules allow it.
std::string MeldRuleFault(const Meld& meld, const Rules& rules);

// Follows one game's events and reports each breach of a turn's rules, by check and text.
class TurnRuleChecks {
public:
    using Report = std::function<void(const char* check, const std::string& text)>;
    TurnRuleChecks(const GameState& state, const Rules& rules, Report report);

    void Dealt();
    void TurnStarted(SideCode side);
    void TookStock(SideCode side);
    void TookDiscards(SideCode side, const std::vector<CardCode>& cards);
    void Melded(SideCode side, const std::vector<CardCode>& cards);
    void Discarded(SideCode side, CardCode card);
    void Undone(SideCode side);
    void RoundEnded();
    // Every meld on the table, against its cards and the rules.
    void CheckMelds(const char* event);

private:
    struct Turn {
        CardCode mustMeld = 0; // taken from the pile and to be melded this turn
        bool mustMeldMelded = false;
        CardCode justTaken = 0; // taken from the pile: not to be thrown back while others are held
        bool bornBefore = false; // the side's Born flag before its take, for an undo
    };

    void EndTurn(SideCode side, const std::string& event);
    void CheckNoUnfinishedMeld(const std::string& event);
    int CardsHeld(SideCode side) const;
    void Fault(const char* check, SideCode side, const std::string& text);

    const GameState& state_;
    const Rules& rules_;
    Report report_;
    PerSide<Turn> turn_;
    PerSide<bool> born_;
    std::array<std::string, MaxMelds + 1> meldFaults_; // the fault last reported for each meld
    // Each meld as it was when last checked: an unchanged meld has the same fault as then.
    std::array<Meld, MaxMelds + 1> meldsChecked_;
    std::array<bool, MaxMelds + 1> meldChecked_ {};
};

// Follows one game's round results and keeps its own totals and rounds won, from which it decides
// when the game must end (a total of 500 or more, play going on while both totals stand equal
// above 500; with BestOf7Rounds a side's fourth round won) and who wins it, and reports a game
// that ends early, plays on past its end, or ends with totals or a winner of its own.
class GameEndChecks {
public:
    using Report = TurnRuleChecks::Report;
    GameEndChecks(const Rules& rules, Report report);

    void GameStarted();
    void Dealt();
    void RoundEnded(const RoundResult& result);
    void GameEnded(const GameResult& result);

private:
    bool Over() const;

    const Rules& rules_;
    Report report_;
    SidePoints total_;
    SidePoints roundsWon_;
    int rounds_ = 0;
};

} // namespace quorvane::sim

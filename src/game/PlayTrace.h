// The game trace: a play observer that writes each event as one line of JSON (JSON Lines).
#pragma once

#include "ports/PlayObserver.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace quorvane {

class PlayTrace : public PlayObserver {
public:
    // seed: what the first game was dealt from, when known; firstGame numbers the first game.
    explicit PlayTrace(
        std::ostream& out, std::optional<std::uint64_t> seed = std::nullopt, int firstGame = 1);

    void GameStarted(const GameStart&) override;
    void Dealt(const DealtRound&) override;
    void TurnStarted(SideCode, int turnCount) override;
    void TookStock(SideCode, CardCode) override;
    void TookDiscards(SideCode, int position, const std::vector<CardCode>&) override;
    void Melded(SideCode, int meld, bool isNew, const std::vector<CardCode>&, int points,
        const Meld&) override;
    void Discarded(SideCode, CardCode) override;
    void Undone(SideCode) override;
    void Swapped(const std::vector<CardCode>& user, const std::vector<CardCode>& opponent) override;
    void RoundEnded(const RoundResult&) override;
    void GameEnded(const GameResult&) override;

private:
    void Write(const std::string& line);

    std::ostream& out_;
    std::optional<std::uint64_t> seed_;
    int game_;
    bool started_ = false;
};

// The rule flags by the names the trace and the simulator's --rules use, in trace order.
inline constexpr const char* TraceRuleKeys[] = { "AceMustBeLow", "BestOf7Rounds", "Deal7Cards",
    "Persian", "GoingOut", "FourOfAKind", "QueenSpades", "TwoClubs", "MeldLastDiscard",
    "BornToMeld", "DiscardToGoOut", "ScoreBase5" };

// The flag of a rule by its trace name, or nullptr.
bool* TraceRuleFlag(Rules& rules, const std::string& key);

} // namespace quorvane

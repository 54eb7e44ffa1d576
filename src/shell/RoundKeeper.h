// The round in progress kept for the current player and brought back: written after every play
// that ends a step of the user's turn (a take, a meld, an undo) and at the start of each turn,
// written again on the way out, removed when the round ends, and restored at the next start of
// that player or at a change back to him. The AutoPlayer's rounds are never kept.
//
// The opponent's memory of the cards needs nothing of its own: what either side has seen is the
// origin digit every stored card carries (a card taken from the pile, a discard and by whom, a
// meld card and by whom), and the file keeps every card with its digit.
#pragma once

#include "players/RoundFile.h"
#include "ports/PlayObserver.h"

namespace quorvane {

struct AppState;
struct GameContext;
struct PlayerProfile;

// Hears the plays through the game's observer, handing every notice on to the observer that was
// there before (the trace), and keeps the round after each play that ends a step.
class RoundKeeper : public PlayRelay {
public:
    RoundKeeper(GameContext& ctx, PlayerProfile& profile);
    ~RoundKeeper() override;
    RoundKeeper(const RoundKeeper&) = delete;
    RoundKeeper& operator=(const RoundKeeper&) = delete;

    void TurnStarted(SideCode, int turnCount) override;
    void TookStock(SideCode, CardCode) override;
    void TookDiscards(SideCode, int position, const std::vector<CardCode>&) override;
    void Melded(SideCode, int meld, bool isNew, const std::vector<CardCode>&, int points,
        const Meld&) override;
    void Undone(SideCode) override;
    void RoundEnded(const RoundResult&) override;

private:
    GameContext& ctx_;
    PlayerProfile& profile_;
};

// The round as the file keeps it, from the game as it stands.
KeptRound RoundToKeep(const GameContext& ctx, const PlayerProfile& profile);
// Writes the round in play when it stands between two plays of the user's turn: not while a play
// or the opponent's turn holds the table (the file keeps what was written at that turn's start),
// not at the idle table, and never for the AutoPlayer. True when the file was written.
bool KeepRound(GameContext& ctx, const PlayerProfile& profile);
// The player's round file goes: his round ended.
void ForgetKeptRound(const PlayerProfile& profile);

// Whether a round file of the current player is there (good or bad); never for the AutoPlayer.
bool HasKeptRound(const GameContext& ctx, const PlayerProfile& profile);

enum class RoundResume {
    None, // no round was kept for the player
    Resumed, // the table is as it was left, the opponent's turn carried on if it was his
    Refused, // the file could not be restored: told once and set aside
};
// At the start of the current player, or at a change back to him, with his scoreboard loaded and
// his preferences read: brings back his kept round when it belongs to the game his scoreboard
// holds, is played by the rules in force and accounts for every card once. A file that does not
// is told ("The unfinished round could not be restored; a new round is dealt.") and set aside as
// <name>.round.bad; the scoreboard is never touched.
RoundResume ResumeKeptRound(GameContext& ctx, PlayerProfile& profile, AppState& app);
// The game from a kept round, without drawing it: the cards, the counters and the finished rounds
// of its game (those not yet saved to the scoreboard stay unsaved).
void RestoreRound(GameContext& ctx, PlayerProfile& profile, const KeptRound& round);

} // namespace quorvane

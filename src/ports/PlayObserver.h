// Hears of every card the engine moves for either side, in the order of play, and of each game's
// start, deal, round end and game end; a trace of the game is written from it. Every notice has
// an empty default.
#pragma once

#include "core/Cards.h"
#include "core/Preferences.h"

#include <optional>
#include <vector>

namespace quorvane {

struct Meld;

// A figure for each side.
struct SidePoints {
    int user = 0;
    int opponent = 0;
};

struct GameStart {
    Rules rules;
    bool noAnimation = false;
    bool quickDeal = false;
    // The AutoPlayer's level when it plays the user's side; absent for a person.
    std::optional<int> userSkill;
    int opponentSkill = 0;
};

struct DealtRound {
    int round = 0;
    SideCode starter = SideCode::Player;
    std::vector<CardCode> stock; // the whole stock in dealing order, dealt cards included
    std::vector<CardCode> user; // the hands as dealt, in slot order
    std::vector<CardCode> opponent;
    CardCode discard = 0; // the card turned up
};

struct RoundResult {
    int round = 0;
    SidePoints held; // value of the cards left in hand
    SidePoints bonus; // for going out
    SidePoints score; // the round's scores
    SidePoints total; // the game's totals after the round
    std::optional<SideCode> winner;
};

struct GameResult {
    std::optional<SideCode> winner;
    SidePoints total;
    SidePoints roundsWon;
};

class PlayObserver {
public:
    virtual ~PlayObserver() = default;
    // Before the first deal of a game, once that deal has gone out.
    virtual void GameStarted(const GameStart&) { }
    virtual void Dealt(const DealtRound&) { }
    virtual void TurnStarted(SideCode, int /*turnCount*/) { }
    virtual void TookStock(SideCode, CardCode) { }
    // The cards taken, bottom first; position is where the chosen card lay.
    virtual void TookDiscards(SideCode, int /*position*/, const std::vector<CardCode>&) { }
    // After a new meld or a lay-off: the meld index, the cards played and their points.
    virtual void Melded(SideCode, int /*meld*/, bool /*isNew*/, const std::vector<CardCode>&,
        int /*points*/, const Meld&) { }
    virtual void Discarded(SideCode, CardCode) { }
    // The side took back its plays of this turn: the cards taken from the pile and its melds
    // since then, or its melds since its stock draw.
    virtual void Undone(SideCode) { }
    // The user exchanged hands with the opponent (Swap Cards): both hands as they now stand.
    virtual void Swapped(
        const std::vector<CardCode>& /*user*/, const std::vector<CardCode>& /*opponent*/) { }
    virtual void RoundEnded(const RoundResult&) { }
    virtual void GameEnded(const GameResult&) { }
};

// An observer standing in front of another: every event is handed on to the next one, when there
// is one. One that hears some events for itself overrides them and calls this class's version, so
// no event it does not name is ever lost on the way.
class PlayRelay : public PlayObserver {
public:
    PlayObserver* next = nullptr;

    void GameStarted(const GameStart& s) override {
        if (next)
            next->GameStarted(s);
    }
    void Dealt(const DealtRound& d) override {
        if (next)
            next->Dealt(d);
    }
    void TurnStarted(SideCode side, int turnCount) override {
        if (next)
            next->TurnStarted(side, turnCount);
    }
    void TookStock(SideCode side, CardCode card) override {
        if (next)
            next->TookStock(side, card);
    }
    void TookDiscards(SideCode side, int position, const std::vector<CardCode>& cards) override {
        if (next)
            next->TookDiscards(side, position, cards);
    }
    void Melded(SideCode side, int meld, bool isNew, const std::vector<CardCode>& cards,
        int points, const Meld& after) override {
        if (next)
            next->Melded(side, meld, isNew, cards, points, after);
    }
    void Discarded(SideCode side, CardCode card) override {
        if (next)
            next->Discarded(side, card);
    }
    void Undone(SideCode side) override {
        if (next)
            next->Undone(side);
    }
    void Swapped(const std::vector<CardCode>& user, const std::vector<CardCode>& opponent) override {
        if (next)
            next->Swapped(user, opponent);
    }
    void RoundEnded(const RoundResult& r) override {
        if (next)
            next->RoundEnded(r);
    }
    void GameEnded(const GameResult& g) override {
        if (next)
            next->GameEnded(g);
    }
};

} // namespace quorvane

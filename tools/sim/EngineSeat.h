// A side played by an outside program over the engine protocol: the program's process, its
// answers checked and carried out through the side's own plays (the user's turn actions, the
// opponent's play functions), the faults it makes counted, and the simplest legal action played
// for it where it fails.
#pragma once

#include "EngineProcess.h"
#include "EngineProtocol.h"
#include "Json.h"
#include "ports/OpponentPlayer.h"
#include "ports/PlayObserver.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quorvane {
struct GameContext;
}

namespace quorvane::sim {

// What a side's engine did over a run.
struct EngineTally {
    std::string command;
    std::string name; // as the engine gave it
    int games = 0;
    int decisions = 0;
    int refusals = 0; // answers the rules refused (each may be retried)
    int refused = 0; // decisions given up after three refusals
    int late = 0; // no answer within the time limit: killed
    int malformed = 0; // a line that is not a valid answer
    int crashed = 0; // exited, closed its pipes, or would not start or greet
    int forfeits = 0; // games counted as lost for a failure of the engine
    int playedForIt = 0; // decisions the game made for it
    std::vector<std::string> notes; // the first faults, told
    int Faults() const { return refused + late + malformed + crashed; }
};
void Add(EngineTally& into, const EngineTally& from);

// Hears every message sent to an engine, with the game it was built from.
using EngineListener = std::function<void(const GameContext&, SideCode, const Json&)>;

class EngineSeat {
public:
    EngineSeat(std::vector<std::string> argv, int decisionMs, SideCode side);
    ~EngineSeat();
    EngineSeat(const EngineSeat&) = delete;
    EngineSeat& operator=(const EngineSeat&) = delete;

    void SetListener(EngineListener listener) { listener_ = std::move(listener); }
    // Before the first deal of a game: starts the engine when it is not running (again after a
    // failure) and tells it the rules.
    void BeginGame(const GameContext& ctx, int game);
    void RoundEnded(const GameContext& ctx, const RoundResult& result);
    void GameEnded(const GameContext& ctx, const GameResult& result);
    // Whether the engine failed in this game so that the game is its loss.
    bool Forfeited() const { return forfeited_; }
    // Tells the engine the run is over and stops it.
    void Finish();

    // Carries out an action for the side; the refusal's text, empty when it was carried out.
    using Carry = std::function<std::string(const Action&)>;
    // One decision: the engine's answer carried out (retried after a refusal), or the simplest
    // legal action when it fails or is not to be asked. False when not even that could be found
    // (the turn is stuck).
    bool Decide(GameContext& ctx, Decision decision, const Carry& carry, bool ask = true);

    EngineTally& Tally() { return tally_; }
    SideCode Side() const { return side_; }

private:
    bool StartEngine();
    void Fail(int EngineTally::*counter, const std::string& text, bool forfeit);
    void Send(const GameContext& ctx, const Json& message);
    // The engine's answer to a message that asks for one; nothing on a failure (counted).
    std::optional<Json> Ask(const GameContext& ctx, const Json& message, int timeoutMs);

    std::vector<std::string> argv_;
    int decisionMs_;
    SideCode side_;
    EngineProcess process_;
    EngineListener listener_;
    EngineTally tally_;
    bool forfeited_ = false;
    int game_ = 0;
    int failedStarts_ = 0;
    long long asked_ = 0;
};

// The user's side played by an engine from a new game to its end, in place of the AutoPlayer.
void RunEngineUser(GameContext& ctx, EngineSeat& seat);

// The opponent's side played by an engine.
class EngineOpponent : public OpponentPlayer {
public:
    explicit EngineOpponent(EngineSeat& seat)
        : seat_(seat) { }
    void PlayTurn(GameContext& ctx) override;
    bool CanMeldCard(GameContext& ctx, CardCode card) override;

private:
    EngineSeat& seat_;
};

// The user's actions for an engine's action; the refusal's text, empty when carried out.
std::string CarryForUser(GameContext& ctx, const Action& action);
// The opponent's plays for an engine's action; `taken` says whether the turn's take is made.
std::string CarryForOpponent(GameContext& ctx, const Action& action, bool& taken, bool& ended);

} // namespace quorvane::sim

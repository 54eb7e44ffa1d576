/*
 * Seats an external program at the table: it sends the program messages, checks the answers,
 * carries them out for the user's or the opponent's side, and plays itself when no usable answer
 * comes. Decide is the centre: it asks through Ask, parses the answer and hands the action to a
 * carry function, which either changes the game and returns an empty string or returns the reason
 * for refusing. RunEngineUser drives whole games for the user's side, and EngineOpponent::PlayTurn
 * a single turn for the opponent's. BeginGame must come before the first decision, since it starts
 * the process and clears the forfeit of the game before.
 */
#include "EngineSeat.h"

#include "game/GameContext.h"
#include "game/MeldRules.h"
#include "game/Prompts.h"
#include "game/RoundFlow.h"
#include "game/Scoring.h"
#include "game/TurnActions.h"
#include "game/TurnRules.h"
#include "opponent/AutoPlayer.h"
#include "opponent/ComputerOpponent.h"
#include "opponent/Engine.h"

#include <algorithm>
#include <tuple>

namespace quorvane::sim {

namespace {
// Further tries are given for moves that were understood but refused. No answer, or one that is
// not an action, ends the asking at once.
constexpr int TriesPerDecision = 3;
// Applies to one seat's tally and again when tallies are added up, so a failing engine cannot make
// the notes grow without end. The counters go on counting.
constexpr int MaxNotes = 20;
// The engine's start and greeting may take longer than a decision (an interpreter loading).
constexpr int GreetingMs = 10000;
// Used twice in Finish, for writing the quit message and for the exit, so closing an engine that
// does not react takes about a second.
constexpr int StopGraceMs = 500;
// An engine that cannot even be started this many games in a row is not tried again.
constexpr int StartsBeforeGivingUp = 3;

std::string Text(RefusalCode code) {
    const Refusal* r = FindRefusal(code);
    return r ? r->statusText : "Refused.";
}

// Puts the reader's own number first. For the opponent's engine, user 30 and opponent 45 become
// you 45 and other 30.
Json Sides(SideCode side, int user, int opponent) {
    const bool isUser = side == SideCode::Player;
    return Json::Object { { "you", Json(isUser ? user : opponent) },
        { "other", Json(isUser ? opponent : user) } };
}

Json Winner(SideCode side, std::optional<SideCode> winner) {
    if (!winner)
        return Json("tie");
    return Json(*winner == side ? "you" : "other");
}

// Every legal action of a decision, the simplest first.
std::vector<Action> PlainActions(
    const GameState& s, SideCode side, Decision decision, const Rules& rules) {
    std::vector<Action> actions;
    if (decision == Decision::Take) {
        actions.push_back(
            { s.StockEmpty() ? Action::Kind::EndRound : Action::Kind::TakeStock, 0, {} });
        return actions;
    }
    for (const Play& p : LegalPlays(s, side, rules))
        actions.push_back(
            { p.target == NewMeld ? Action::Kind::Meld : Action::Kind::LayOff, p.target, p.cards });
    // The discard comes last because it ends the turn; the plays before it are tried first.
    if (const CardCode c = FirstDiscardable(s, side); c != 0)
        actions.push_back({ Action::Kind::Discard, 0, { c } });
    return actions;
}
} // namespace

// Command and name are kept from the first tally that has them, while the counters are summed.
// Adding tallies of different engines would therefore file them under the first one's name.
void Add(EngineTally& into, const EngineTally& from) {
    if (into.command.empty())
        into.command = from.command;
    if (into.name.empty())
        into.name = from.name;
    into.games += from.games;
    into.decisions += from.decisions;
    into.refusals += from.refusals;
    into.refused += from.refused;
    into.late += from.late;
    into.malformed += from.malformed;
    into.crashed += from.crashed;
    into.forfeits += from.forfeits;
    into.playedForIt += from.playedForIt;
    for (const auto& n : from.notes) {
        if (static_cast<int>(into.notes.size()) < MaxNotes)
            into.notes.push_back(n);
    }
}

EngineSeat::EngineSeat(std::vector<std::string> argv, int decisionMs, SideCode side)
    : argv_(std::move(argv))
    , decisionMs_(decisionMs)
    , side_(side) {
    // The arguments are joined with blanks and not quoted again, so an argument that itself holds
    // a blank cannot be told from two in this text.
    for (const auto& a : argv_)
        tally_.command += (tally_.command.empty() ? "" : " ") + a;
}

// Finish does nothing once the process is gone, so it may have been called before.
EngineSeat::~EngineSeat() {
    Finish();
}

// The counter to raise is passed as a pointer to a member, so one function serves the different
// kinds of failure. With forfeit set the process is killed and the engine is not asked again in
// this game; without it the failure costs one decision and the engine plays on.
void EngineSeat::Fail(int EngineTally::*counter, const std::string& text, bool forfeit) {
    ++(tally_.*counter);
    if (static_cast<int>(tally_.notes.size()) < MaxNotes)
        tally_.notes.push_back(
            (side_ == SideCode::Player ? "user engine, game " : "opponent engine, game ")
            + std::to_string(game_) + ": " + text);
    if (forfeit) {
        process_.Kill();
        forfeited_ = true;
    }
}

// For messages that expect no answer. After a forfeit it does nothing, so callers need not check
// first. The listener hears the message before it is written, even if the write then fails.
void EngineSeat::Send(const GameContext& ctx, const Json& message) {
    if (forfeited_ || !process_.Running())
        return;
    if (listener_)
        listener_(ctx, side_, message);
    if (!process_.WriteLine(message.Dump(), decisionMs_)) {
        process_.Kill();
        Fail(&EngineTally::crashed, "it stopped reading its input", true);
    }
}

// Returns nothing on any failure, already counted and noted. Most failures forfeit the game
// because question and answer can no longer be matched; a line that is merely not JSON does not,
// since it was read whole and the next answer can still be told apart.
std::optional<Json> EngineSeat::Ask(const GameContext& ctx, const Json& message, int timeoutMs) {
    if (listener_)
        listener_(ctx, side_, message);
    // A line already waiting was not asked for: its answers can no longer be told apart.
    std::string early;
    // A limit of 0 only looks whether something is waiting, so Timeout is the good case here. The
    // default takes in both a complete line and one that is too long.
    switch (process_.ReadLine(early, 0)) {
    case EngineProcess::Read::Timeout:
        break;
    case EngineProcess::Read::Closed:
        // Killed before the note is written because Ending stays empty until the process has been
        // reaped.
        process_.Kill();
        Fail(&EngineTally::crashed, "it ended (" + process_.Ending() + ")", true);
        return std::nullopt;
    default:
        Fail(&EngineTally::malformed,
            "it wrote a line it was not asked for: " + early.substr(0, 80), true);
        return std::nullopt;
    }
    if (!process_.WriteLine(message.Dump(), timeoutMs)) {
        process_.Kill();
        Fail(&EngineTally::crashed, "it stopped reading its input", true);
        return std::nullopt;
    }
    std::string line;
    switch (process_.ReadLine(line, timeoutMs)) {
    case EngineProcess::Read::Line:
        break;
    case EngineProcess::Read::Timeout:
        // Forfeits rather than waiting for the next question: the late answer could still arrive
        // then and be taken for the answer to it.
        Fail(&EngineTally::late, "no answer within " + std::to_string(timeoutMs) + " ms", true);
        return std::nullopt;
    case EngineProcess::Read::Closed:
        process_.Kill();
        Fail(&EngineTally::crashed, "it ended (" + process_.Ending() + ")", true);
        return std::nullopt;
    case EngineProcess::Read::TooLong:
        Fail(&EngineTally::malformed,
            "a line longer than " + std::to_string(EngineProcess::MaxLine) + " bytes", true);
        return std::nullopt;
    }
    JsonParse parsed = ParseJson(line);
    if (!parsed.value) {
        Fail(&EngineTally::malformed, "not JSON (" + parsed.error + "): " + line.substr(0, 80),
            false);
        return std::nullopt;
    }
    return std::move(parsed.value);
}

// Both sides must say hello before a game message is sent. A failure at any step forfeits the game
// and returns false, which BeginGame counts towards giving up.
bool EngineSeat::StartEngine() {
    std::string error;
    if (!process_.Start(argv_, error)) {
        Fail(&EngineTally::crashed, error, true);
        return false;
    }
    const Json hello = Json::Object { { "type", Json("hello") },
        { "protocol", Json("quorvane-engine") }, { "version", Json(ProtocolVersion) } };
    if (!process_.WriteLine(hello.Dump(), GreetingMs)) {
        process_.Kill();
        Fail(&EngineTally::crashed, "it would not read its greeting (" + process_.Ending() + ")",
            true);
        return false;
    }
    std::string line;
    // The longer of the two limits holds: with 2000 ms per decision the engine has 10000 ms to
    // greet, with 30000 ms it has 30000.
    const auto read = process_.ReadLine(line, std::max(GreetingMs, decisionMs_));
    if (read != EngineProcess::Read::Line) {
        process_.Kill();
        // Silence counts as late; a closed pipe and an overlong line both count as crashed.
        Fail(read == EngineProcess::Read::Timeout ? &EngineTally::late : &EngineTally::crashed,
            "no greeting ("
                + (process_.Ending().empty() ? std::string("no answer") : process_.Ending()) + ")",
            true);
        return false;
    }
    const JsonParse parsed = ParseJson(line);
    const Json* type = parsed.value ? parsed.value->Find("type") : nullptr;
    const Json* version = parsed.value ? parsed.value->Find("version") : nullptr;
    // AsInt gives an optional, so a version that is not a whole number compares unequal and is
    // refused without a separate test.
    if (!type || !type->AsString() || *type->AsString() != "hello" || !version
        || version->AsInt() != ProtocolVersion) {
        Fail(&EngineTally::malformed,
            "its greeting is not {\"type\":\"hello\",\"version\":1,...}: " + line.substr(0, 80),
            true);
        return false;
    }
    // The name is optional, and it is cut to 64 bytes because the program chooses its length.
    if (const Json* name = parsed.value->Find("name"); name && name->AsString())
        tally_.name = name->AsString()->substr(0, 64);
    return true;
}

// The process is kept from game to game and started again when it is no longer running, so an
// engine killed by a forfeit gets a fresh start in the next game.
void EngineSeat::BeginGame(const GameContext& ctx, int game) {
    game_ = game;
    forfeited_ = false;
    ++tally_.games;
    if (!process_.Running()) {
        // After three failed starts in a row, the fourth game and those after it are forfeited
        // without a new attempt or a note.
        if (failedStarts_ >= StartsBeforeGivingUp) {
            forfeited_ = true;
        } else if (StartEngine()) {
            // Failures count only in a row. An engine that starts properly and then crashes in
            // each game is started again each time.
            failedStarts_ = 0;
        } else {
            ++failedStarts_;
        }
    }
    // Sent also after a failed start, where Send drops it because the game is forfeited. With
    // BestOf7Rounds the target is 4, the wins that decide seven rounds.
    Send(ctx,
        Json::Object { { "type", Json("game") }, { "game", Json(game) },
            { "you", Json(side_ == SideCode::Player ? "user" : "opponent") },
            { "rules", RulesJson(ctx.prefs.rules) },
            { "target", Json(ctx.prefs.rules.BestOf7Rounds ? 4 : 500) } });
}

void EngineSeat::RoundEnded(const GameContext& ctx, const RoundResult& r) {
    Send(ctx,
        Json::Object { { "type", Json("round_end") }, { "round", Json(r.round) },
            { "held", Sides(side_, r.held.user, r.held.opponent) },
            { "bonus", Sides(side_, r.bonus.user, r.bonus.opponent) },
            { "score", Sides(side_, r.score.user, r.score.opponent) },
            { "total", Sides(side_, r.total.user, r.total.opponent) },
            { "winner", Winner(side_, r.winner) } });
}

void EngineSeat::GameEnded(const GameContext& ctx, const GameResult& g) {
    // Counted once at the end, so a game adds at most one forfeit. It comes before Send because an
    // engine that fails while reading this last message has still played its game.
    if (forfeited_)
        ++tally_.forfeits;
    Send(ctx,
        Json::Object { { "type", Json("game_end") }, { "game", Json(game_) },
            { "winner", Winner(side_, g.winner) },
            { "total", Sides(side_, g.total.user, g.total.opponent) },
            { "rounds_won", Sides(side_, g.roundsWon.user, g.roundsWon.opponent) } });
}

void EngineSeat::Finish() {
    if (process_.Running()) {
        // Whether the message is taken does not matter: Stop closes the input, waits and kills if
        // it must.
        process_.WriteLine(Json(Json::Object { { "type", Json("quit") } }).Dump(), StopGraceMs);
        process_.Stop(StopGraceMs);
    }
}

// Returns true when an action was carried out, whoever chose it, and false when not even the
// game's own choices went through. With ask false the engine is passed over and the game chooses
// straight away.
bool EngineSeat::Decide(GameContext& ctx, Decision decision, const Carry& carry, bool ask) {
    if (ask && !forfeited_ && process_.Running()) {
        // Counted once per decision, not per try, so refusals can be larger than decisions.
        ++tally_.decisions;
        Json::Array refused;
        for (int attempt = 1; attempt <= TriesPerDecision; ++attempt) {
            // Built anew for each try: the id goes on rising across tries and decisions, and the
            // refused list grows by the moves already turned down, with their reasons.
            const Json message
                = Json::Object { { "type", Json("decide") }, { "id", Json(++asked_) },
                      { "state", StateJson(ctx, side_, decision) }, { "refused", Json(refused) } };
            const std::optional<Json> answer = Ask(ctx, message, decisionMs_);
            if (!answer)
                break;
            const ParsedAction parsed = ParseAction(*answer);
            if (!parsed.action) {
                Fail(&EngineTally::malformed, parsed.error + ": " + answer->Dump().substr(0, 80),
                    false);
                break;
            }
            // This does not merely test the move. An empty result means the game has already
            // changed, so nothing else may be tried for this decision.
            const std::string why = carry(*parsed.action);
            if (why.empty())
                return true;
            ++tally_.refusals;
            refused.emplace_back(
                Json::Object { { "action", ActionJson(*parsed.action) }, { "reason", Json(why) } });
            // Three refused tries thus add 3 to refusals and 1 to refused, and the move made below
            // adds 1 to playedForIt.
            if (attempt == TriesPerDecision)
                Fail(&EngineTally::refused, "refused three times, last: " + why, false);
        }
    }
    // The game plays for it: the first of the legal actions the side's plays carry out.
    ++tally_.playedForIt;
    // The list is drawn up once, before anything is tried. That works because the loop stops at
    // the first action carried out.
    for (const Action& action : PlainActions(ctx.state, side_, decision, ctx.prefs.rules)) {
        if (carry(action).empty())
            return true;
    }
    return false;
}

// The user's side --------------------------------------------------------------------------------

namespace {
// Makes the hand's selection exactly these cards; the refusal's text when a change is refused.
std::string SelectExactly(GameContext& ctx, const std::vector<CardCode>& cards) {
    Hand& hand = ctx.state.PlayerHand;
    auto listed = [&](CardCode c) {
        return std::any_of(cards.begin(), cards.end(), [c](CardCode x) { return SameCard(x, c); });
    };
    // Surplus cards are put down before the wanted ones are picked up. ToggleSelect may refuse,
    // and when it gives no text of its own the reason reported is the card that must be melded.
    for (int slot = 1; slot <= hand.SlotCount; ++slot) {
        if (hand.HasCard(slot) && hand.IsSelected(slot) && !listed(hand[slot])
            && !ToggleSelect(ctx, slot))
            return ctx.turn.RefusalText.empty() ? Text(RefusalCode::MustMeldCard)
                                                : ctx.turn.RefusalText;
    }
    for (CardCode c : cards) {
        const int slot = hand.FindCard(c);
        if (slot == 0)
            return "You do not hold the " + CardName(c) + ".";
        // A card already selected is left alone, as toggling it would take it out of the
        // selection.
        if (!hand.IsSelected(slot) && !ToggleSelect(ctx, slot))
            return ctx.turn.RefusalText.empty() ? std::string("Refused.") : ctx.turn.RefusalText;
    }
    return {};
}

// Takes back a selection the rules refused; the card that must be melded stays selected.
void DeselectAll(GameContext& ctx) {
    Hand& hand = ctx.state.PlayerHand;
    // ToggleSelect can leave a refusal text of its own, so the reason for the failed play is put
    // aside and restored at the end.
    const std::string kept = ctx.turn.RefusalText;
    for (int slot = 1; slot <= hand.SlotCount; ++slot) {
        if (hand.HasCard(slot) && hand.IsSelected(slot))
            ToggleSelect(ctx, slot);
    }
    ctx.turn.RefusalText = kept;
}

std::string Refused(const GameContext& ctx) {
    return ctx.turn.RefusalText.empty() ? std::string("Refused.") : ctx.turn.RefusalText;
}
} // namespace

// Carries an action out through the calls of a user's turn and returns their refusal text. The
// phase tells whether a card is still to be taken, and a move made at the wrong time is refused
// before anything is touched.
std::string CarryForUser(GameContext& ctx, const Action& action) {
    GameState& s = ctx.state;
    const bool taking = s.Phase == TurnPhase::TakeCard;
    // Cleared first so that a refusal left from an earlier try is not reported as the reason for
    // this one.
    ctx.turn.RefusalText.clear();
    switch (action.kind) {
    case Action::Kind::TakeStock:
        if (!taking)
            return Text(RefusalCode::DiscardToEndTurn);
        return TakeStock(ctx) ? std::string() : Refused(ctx);
    case Action::Kind::TakePile: {
        if (!taking)
            return Text(RefusalCode::DiscardToEndTurn);
        // Asked before the pile is touched, because a take that obliges an impossible meld would
        // leave the turn stuck.
        if (std::string why = TakeRefusal(s, SideCode::Player, action.at, ctx.prefs.rules);
            !why.empty())
            return why;
        return PickUpDiscards(ctx, action.at) ? std::string() : Refused(ctx);
    }
    case Action::Kind::EndRound:
        if (!taking)
            return Text(RefusalCode::DiscardToEndTurn);
        if (!s.StockEmpty())
            return "The stock is not empty: take a card.";
        // As when the user answers that the round should end.
        s.Phase = TurnPhase::RoundOver;
        EndRound(ctx);
        return {};
    case Action::Kind::Meld:
    case Action::Kind::LayOff: {
        if (taking)
            return Text(RefusalCode::TakeCardFirst);
        const int target = action.kind == Action::Kind::Meld ? NewMeld : action.at;
        // Tested before any card is selected, so a wrong number leaves the hand as it was.
        if (action.kind == Action::Kind::LayOff && (action.at < 1 || action.at > s.Melds.MeldCount))
            return "There is no meld " + std::to_string(action.at) + ".";
        if (std::string why = SelectExactly(ctx, action.cards); !why.empty()) {
            DeselectAll(ctx);
            return why;
        }
        // On success MeldCards has dealt with the selected cards. On refusal the selection is
        // cleared, so that the next try does not start from these cards.
        if (MeldCards(ctx, target))
            return {};
        const std::string why = Refused(ctx);
        DeselectAll(ctx);
        return why;
    }
    case Action::Kind::Discard: {
        if (taking)
            return Text(RefusalCode::NoCardTakenYet);
        const int slot = s.PlayerHand.FindCard(action.cards.at(0));
        if (slot == 0)
            return "You do not hold the " + CardName(action.cards.at(0)) + ".";
        // Cards selected earlier are put down first, so that the discard concerns the named card
        // alone.
        DeselectAll(ctx);
        ctx.turn.RefusalText.clear();
        return Discard(ctx, s.PlayerHand.FindCard(action.cards.at(0))) ? std::string()
                                                                       : Refused(ctx);
    }
    }
    return "Refused.";
}

namespace {
// The turn cannot go on as it stands (the card taken from the pile or an unfinished meld can no
// longer be melded): the user's plays since the take are taken back and the stock drawn
// instead, or the round ends with nothing left to draw, as the AutoPlayer does.
void TakeBackAndDraw(GameContext& ctx) {
    GameState& s = ctx.state;
    if (!UndoTurn(ctx))
        return;
    // Drawing is right only if the undo has led back to before the take; in any other phase a
    // second card would be drawn in the same turn.
    if (s.Phase != TurnPhase::TakeCard)
        return;
    if (s.StockEmpty()) {
        s.Phase = TurnPhase::RoundOver;
        EndRound(ctx);
        return;
    }
    TakeStock(ctx);
}
} // namespace

void RunEngineUser(GameContext& ctx, EngineSeat& seat) {
    GameState& s = ctx.state;
    // A new game, the flow run as under the AutoPlayer (no questions, the user's side played
    // for), the user to start it.
    s.GameNumber = 1;
    // Both flags are set before the deal because the loop below runs only while AutoPlayerOn
    // agrees, and the deal already runs under them.
    ctx.autoPlay.AutoPlayerRunning = true;
    ctx.autoPlay.StopRequested = false;
    s.GameStarter = SideCode::Player;
    s.WhoseTurn = SideCode::Player;
    RedealGame(ctx, false);

    const auto carry = [&ctx](const Action& a) { return CarryForUser(ctx, a); };
    // A turn that moves no card and no counter gets nowhere; three of them in a row end the game.
    const auto progress = [&s] {
        // Compares counts and positions, not cards. One of them changing, such as TurnCount going
        // up, is enough for the turn to count as progress.
        return std::tuple(s.StockNext, s.DiscardCount, s.TurnCount, s.RoundNumber, s.GameNumber,
            s.PlayerHand.CardCount, s.OpponentHand.CardCount, s.Melds.MeldCount);
    };
    int stuck = 0;
    while (AutoPlayerOn(ctx) && !s.NoRound) {
        const auto before = progress();
        s.Phase = TurnPhase::TakeCard;
        s.WhoseTurn = SideCode::Player;
        // The result is not needed: if no take was carried out, the phase is still TakeCard, the
        // loop below is skipped and the turn shows up as stuck.
        seat.Decide(ctx, Decision::Take, carry);
        // Once the turn had to be taken back, the game plays the rest of it.
        bool takenBack = false;
        int plays = 0;
        while (AutoPlayerOn(ctx) && s.Phase == TurnPhase::MeldOrDiscard
            && s.WhoseTurn == SideCode::Player) {
            // Each pass should play at least one card or end the turn, so a count of four times
            // the hand's slots is well beyond a normal turn.
            if (++plays > 4 * MaxHandSlots) {
                // A turn that never ends would hang the run: the game stops unfinished instead.
                ctx.autoPlay.StopRequested = true;
                break;
            }
            // After a turn has been taken back the last argument is false, so the engine is not
            // asked again and cannot lead the turn into the same dead end. The next turn asks it
            // as usual.
            if (!seat.Decide(ctx, Decision::Play, carry, !takenBack)) {
                TakeBackAndDraw(ctx);
                takenBack = true;
            }
        }
        // One turn with progress sets the count back to 0, so the game is given up only when three
        // in a row changed nothing.
        stuck = progress() == before ? stuck + 1 : 0;
        if (stuck >= 3)
            break;
    }
    // The shared context is left with no round open and the automatic play switched off, however
    // the loop ended.
    s.NoRound = true;
    ctx.autoPlay.AutoPlayerRunning = false;
    ctx.autoPlay.StopRequested = false;
}

// The opponent's side ----------------------------------------------------------------------------

std::string CarryForOpponent(GameContext& ctx, const Action& action, bool& taken, bool& ended) {
    // The phase stays OpponentTurn from take to discard, so it cannot show how far the turn has
    // come as it does for the user. The caller's taken and ended do that instead and must live as
    // long as the turn.
    GameState& s = ctx.state;
    const Rules& rules = ctx.prefs.rules;
    Hand& hand = s.OpponentHand;
    Engine engine(ctx, SkillLevel::Carefree);
    engine.MayYield = false;
    switch (action.kind) {
    case Action::Kind::TakeStock:
        if (taken)
            return Text(RefusalCode::DiscardToEndTurn);
        if (s.StockEmpty())
            return Text(RefusalCode::NoMoreCards);
        // Set before the call so that the choice of source can only fall on the stock, whatever
        // the Engine would prefer.
        engine.DrawFromStockOnly = true;
        engine.ChooseDrawSource();
        taken = true;
        return {};
    case Action::Kind::TakePile: {
        if (taken)
            return Text(RefusalCode::DiscardToEndTurn);
        if (std::string why = TakeRefusal(s, SideCode::Opponent, action.at, rules); !why.empty())
            return why;
        // The same condition as in TakeRefusal; if they differed, a card could be owed that was
        // never checked, or checked and then not owed.
        const bool obliged = action.at < s.DiscardCount || rules.MeldLastDiscard;
        // Read before TakeDiscards, after which the position is no longer in the pile. It gets the
        // ByPlayer digit that marks a card taken from the pile.
        const CardCode chosen = WithOrigin(s.DiscardAt(action.at), ByPlayer);
        engine.HighlightChosenDiscard(action.at);
        engine.TakePosition = action.at;
        engine.TakeDiscards();
        s.JustTakenCard = chosen;
        s.MustMeldCard = obliged ? chosen : 0;
        taken = true;
        return {};
    }
    case Action::Kind::EndRound:
        if (taken)
            return Text(RefusalCode::DiscardToEndTurn);
        if (!s.StockEmpty())
            return "The stock is not empty: take a card.";
        engine.DeclineTheTake();
        taken = true;
        // Stops the loop in PlayTurn and keeps its closing check from declining a second time.
        ended = true;
        return {};
    case Action::Kind::Meld: {
        if (!taken)
            return Text(RefusalCode::TakeCardFirst);
        // The whole check comes before the plan is built, because this side has no undo as the
        // user's turn has.
        if (std::string why = PlayRefusal(s, SideCode::Opponent, action.cards, NewMeld, rules);
            !why.empty())
            return why;
        // PlayRefusal has already found this meld valid; it is tested again for the kind and suit
        // the plan entry needs.
        const MeldVerdict verdict = TestMeld(action.cards, NewMeld, s.Melds, rules);
        PlanEntry entry;
        entry.Kind = static_cast<int>(verdict.Kind);
        entry.Suit = verdict.Suit;
        // The code is taken from the hand, not from the answer, whose cards have origin digit 0;
        // the mark of a card taken from the pile would otherwise be lost.
        for (CardCode c : action.cards)
            entry.Append(hand[hand.FindCard(c)]);
        entry.Points = PlayPoints(action.cards, 0, verdict.Kind, 0, rules);
        // Emptied first so that CarryOutPlan carries out this one entry and nothing left over.
        engine.ResetPlan();
        engine.Plan.Append(entry);
        engine.CarryOutPlan();
        break;
    }
    case Action::Kind::LayOff: {
        if (!taken)
            return Text(RefusalCode::TakeCardFirst);
        if (std::string why = PlayRefusal(s, SideCode::Opponent, action.cards, action.at, rules);
            !why.empty())
            return why;
        // The opponent lays off card by card, each at the end of the meld it fits: find the
        // order on a copy first.
        std::vector<CardCode> order;
        {
            MeldTable melds = s.Melds;
            std::vector<CardCode> left = action.cards;
            // Picks whichever card fits now and extends the copy with it. For 9H and 8H onto 5-7
            // of Hearts, 9H does not fit at first, 8H does, and then 9H, so the order is 8H, 9H.
            // If no card fits, the refusal leaves the real table untouched.
            while (!left.empty()) {
                auto fits = std::find_if(left.begin(), left.end(),
                    [&](CardCode c) { return TestMeld({ c }, action.at, melds, rules).valid; });
                if (fits == left.end())
                    return Text(action.cards.size() == 1 ? RefusalCode::CardDoesNotFitMeld
                                                         : RefusalCode::CardsDoNotFitMeld);
                const MeldVerdict v = TestMeld({ *fits }, action.at, melds, rules);
                ApplyMeld({ *fits }, action.at, v, melds, SideCode::Opponent);
                order.push_back(*fits);
                left.erase(fits);
            }
        }
        for (CardCode c : order) {
            const Meld& meld = s.Melds[action.at];
            // Judged afresh for each card, since the card before it has changed the meld and with
            // it the ends, the count and the points.
            const MeldVerdict v = TestMeld({ c }, action.at, s.Melds, rules);
            PlanEntry entry;
            entry.Kind = LayOff;
            entry.Append(hand[hand.FindCard(c)]);
            // The card it lies beside: the top of a run for a card above it, else the bottom.
            entry.Anchor = meld.IsGroup() || v.High != meld.High ? meld[1] : meld[meld.Count];
            entry.Points = PlayPoints(std::vector<CardCode> { c }, meld.Count, v.Kind,
                meld.Count == 1 ? meld[1] : 0, rules);
            engine.ResetPlan();
            engine.Plan.Append(entry);
            engine.CarryOutPlan();
        }
        break;
    }
    case Action::Kind::Discard: {
        if (!taken)
            return Text(RefusalCode::NoCardTakenYet);
        const CardCode card = action.cards.at(0);
        const int slot = hand.FindCard(card);
        if (slot == 0)
            return "You do not hold the " + CardName(card) + ".";
        // These three tests match those of FirstDiscardable in the same order, so the discard the
        // game picks for itself is not refused here.
        if (s.Melds.HasUnfinished())
            return Text(RefusalCode::UnfinishedMeld);
        if (s.MustMeldCard != 0 && hand.FindCard(s.MustMeldCard) > 0)
            return Text(RefusalCode::MustMeldCard);
        if (DiscardRefusedAsJustTaken(hand, card, s.JustTakenCard))
            return Text(RefusalCode::DiscardJustTaken);
        engine.OpponentDiscard(slot);
        ended = true;
        break;
    }
    }
    // Reached after a meld, a lay-off or a discard, the moves that can empty the hand. Without the
    // new phase PlayTurn would take the turn as still open and decline a take at its end.
    if (hand.CardCount == 0)
        s.Phase = TurnPhase::RoundOver;
    return {};
}

void EngineOpponent::PlayTurn(GameContext& ctx) {
    GameState& s = ctx.state;
    // Both marks may still be set from the turn before, and PlayRefusal and FirstDiscardable would
    // apply them to this one.
    s.MustMeldCard = 0;
    s.JustTakenCard = 0;
    bool taken = false;
    bool ended = false;
    const auto carry = [&](const Action& a) { return CarryForOpponent(ctx, a, taken, ended); };
    seat_.Decide(ctx, Decision::Take, carry);
    // If no take was carried out, taken is false and no play is asked for. The bound on plays ends
    // a turn that would otherwise go on without a discard.
    for (int plays = 0; taken && !ended && s.Phase == TurnPhase::OpponentTurn
         && s.OpponentHand.CardCount > 0 && plays < 4 * MaxHandSlots;
         ++plays) {
        if (!seat_.Decide(ctx, Decision::Play, carry))
            break;
    }
    if (!ended && s.Phase == TurnPhase::OpponentTurn) {
        // Nothing could be played (never so while the checks of a take hold): the round ends
        // rather than the turn staying open.
        Engine engine(ctx, SkillLevel::Carefree);
        engine.DeclineTheTake();
    }
    // The two sides share these fields, so they are cleared before the user's turn can read them.
    s.MustMeldCard = 0;
    s.JustTakenCard = 0;
}

// Answered by the computer opponent's own logic; the engine gets no message, so this costs it
// neither time nor a decision.
bool EngineOpponent::CanMeldCard(GameContext& ctx, CardCode card) {
    ComputerOpponent computer;
    return computer.CanMeldCard(ctx, card);
}

} // namespace quorvane::sim

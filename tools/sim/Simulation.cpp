/*
 * Plays whole games without a window and counts results and broken checks in a Summary. Play runs
 * a series with one set of options, while Soak steps an index through levels, rule sets and
 * switches; both build a new GameRun for each game. A GameRun stands in its own context as
 * observer and record keeper: events pass through it to the trace, the rule checks and any
 * engines, and its records of rounds and games tell the player loop when to stop. ParseSkill and
 * SetRule turn text into option values for the command line and the soak.
 */
#include "Simulation.h"

#include "PlayChecks.h"
#include "game/GameContext.h"
#include "game/PlayTrace.h"
#include "game/RoundFlow.h"
#include "game/Scoring.h"
#include "opponent/AutoPlayer.h"
#include "opponent/ComputerOpponent.h"
#include "ports/GameRecords.h"
#include "ports/NullPorts.h"
#include "ports/PlayObserver.h"
#include "prefs/PlayerProfile.h"
#include "prefs/PreferencesSession.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <functional>
#include <sstream>

namespace quorvane::sim {

namespace {
// RecordRound gives a game up when its 200th round ends and the game is still not over; Run then
// counts it as unfinished, not as a fault.
constexpr int MaxRoundsPerGame = 200;

// No window, but a refusal shown: the AutoPlayer tried a play the user's actions would not take.
class RefusalWatch : public NullTableView {
public:
    // Left unset when an engine plays the user's side, so refusals are then ignored here.
    std::function<void(const std::string&)> refused;
    void ShowRefusalText(const std::string& text) override {
        if (refused)
            refused(text);
    }
};

// The opponent's side: the computer, or an engine seated there.
class SeatedOpponent : public OpponentPlayer {
public:
    // Borrowed, not owned; null leaves the turn to the computer.
    EngineSeat* seat = nullptr;
    // The engine's wrapper is built afresh for each turn, so whatever must last from turn to turn
    // has to live in the seat.
    void PlayTurn(GameContext& ctx) override {
        if (seat)
            EngineOpponent(*seat).PlayTurn(ctx);
        else
            computer_.PlayTurn(ctx);
    }
    // Answered by the computer's own code even when an engine holds the seat.
    bool CanMeldCard(GameContext& ctx, CardCode card) override {
        return computer_.CanMeldCard(ctx, card);
    }

private:
    ComputerOpponent computer_;
};

// The engines seated for a run, each started once and kept from game to game.
struct Seats {
    // Null where no engine plays. The seats belong to Play and must outlive each GameRun that
    // points to them.
    EngineSeat* user = nullptr;
    EngineSeat* opponent = nullptr;
};

// One game on its own context, writing its events and checking its invariants.
class GameRun : public PlayObserver, public GameRecords {
public:
    // The callbacks given to the checks capture this, so a GameRun must stay where it was built
    // and not be copied or moved.
    GameRun(const Options& options, int gameIndex, std::uint64_t seed, std::ostream* trace,
        Summary& summary, Seats seats = {})
        : ctx_(
            Ports { dialogs_, view_, sounds_, speech_, clock_, opponent_, *this, shell_, music_ },
            RandomSource { seed })
        , gameIndex_(gameIndex)
        , summary_(summary)
        , seats_(seats)
        , rules_(ctx_.state, ctx_.prefs.rules,
              [this](const char* check, const std::string& text) { Fault(check, text); })
        , end_(ctx_.prefs.rules,
              [this](const char* check, const std::string& text) { Fault(check, text); }) {
        Preferences& p = ctx_.prefs;
        // rules_ holds a reference to these preferences, so it sees the rules set here although it
        // was built before this line ran.
        p.rules = options.rules;
        p.OpponentSkill = options.oppSkill;
        p.NoAnimation = options.noAnimation;
        p.QuickDeal = options.quickDeal;
        p.SoundEnabled = false;
        p.SpeakToMe = false;
        p.MusicOn = false;
        ctx_.assistant.AutoPlayerSkill = static_cast<int>(options.userSkill);
        ctx_.search = { options.thinkMs, options.playouts, options.threads };
        ctx_.autoPlay.Quickly = true;
        ctx_.autoPlay.Quietly = true;
        if (trace)
            trace_.emplace(*trace, seed, gameIndex);
        ctx_.observer = this;
        // An engine's refused answers are its own to count, not a breach of the game.
        if (!seats_.user)
            view_.refused = [this](const std::string& text) { Fault(RefusedPlayCheck, text); };
        opponent_.seat = seats_.opponent;
        persianBetweenRounds_ = options.persianBetweenRounds;
    }

    // A game can end in three ways: RecordGame marks it finished, RecordRound marks it abandoned,
    // or the loop returns with neither, which is a fault.
    void Run() {
        if (seats_.user)
            RunEngineUser(ctx_, *seats_.user);
        else
            RunAutoPlayer(ctx_);
        if (abandoned_)
            ++summary_.unfinished;
        else if (!finished_)
            Fault(GameEndCheck, "the game stopped before its end");
    }

    // PlayObserver: each event goes to the trace, then the cards are counted.
    void GameStarted(const GameStart& g) override {
        if (trace_)
            trace_->GameStarted(g);
        for (EngineSeat* seat : { seats_.user, seats_.opponent }) {
            if (seat)
                seat->BeginGame(ctx_, gameIndex_);
        }
        end_.GameStarted();
        Checked("game");
    }
    void Dealt(const DealtRound& d) override {
        melded_ = {};
        rules_.Dealt();
        end_.Dealt();
        if (trace_)
            trace_->Dealt(d);
        Checked("deal");
    }
    void TurnStarted(SideCode side, int turn) override {
        if (trace_)
            trace_->TurnStarted(side, turn);
        rules_.TurnStarted(side);
        Checked("turn");
    }
    void TookStock(SideCode side, CardCode card) override {
        // Noted before any meld of the turn, so that Undone can go back to it. With 30 points
        // melded before the take and 15 after it, melded_ reads 45 and an undo returns it to 30.
        meldedAtTake_[side] = melded_[side];
        if (trace_)
            trace_->TookStock(side, card);
        rules_.TookStock(side);
        Checked("take_stock");
    }
    void TookDiscards(SideCode side, int position, const std::vector<CardCode>& cards) override {
        meldedAtTake_[side] = melded_[side];
        if (trace_)
            trace_->TookDiscards(side, position, cards);
        rules_.TookDiscards(side, cards);
        Checked("take_discards");
    }
    void Melded(SideCode side, int meld, bool isNew, const std::vector<CardCode>& cards, int points,
        const Meld& after) override {
        melded_[side] += points;
        if (trace_)
            trace_->Melded(side, meld, isNew, cards, points, after);
        rules_.Melded(side, cards);
        Checked("meld");
    }
    void Discarded(SideCode side, CardCode card) override {
        if (trace_)
            trace_->Discarded(side, card);
        rules_.Discarded(side, card);
        Checked("discard");
    }
    void Undone(SideCode side) override {
        // The melds since the take are taken back with their points.
        melded_[side] = meldedAtTake_[side];
        if (trace_)
            trace_->Undone(side);
        rules_.Undone(side);
        Checked("undo");
    }
    void Swapped(const std::vector<CardCode>& user, const std::vector<CardCode>& opp) override {
        if (trace_)
            trace_->Swapped(user, opp);
        Checked("swap");
    }
    // A round's score is what its melds made less what was held, plus the bonus.
    void RoundEnded(const RoundResult& r) override {
        // Worked from the points seen in Melded, independently of the game's own sum: 60 melded,
        // 25 held and no bonus must give a score of 35. This has to run before melded_ is cleared
        // below.
        if (r.score.user != melded_.player - r.held.user + r.bonus.user
            || r.score.opponent != melded_.opponent - r.held.opponent + r.bonus.opponent)
            Fault("round score",
                "round " + std::to_string(r.round) + ": scores " + std::to_string(r.score.user)
                    + "/" + std::to_string(r.score.opponent) + " but melded "
                    + std::to_string(melded_.player) + "/" + std::to_string(melded_.opponent)
                    + ", held " + std::to_string(r.held.user) + "/"
                    + std::to_string(r.held.opponent));
        melded_ = {};
        rules_.RoundEnded();
        end_.RoundEnded(r);
        if (trace_)
            trace_->RoundEnded(r);
        for (EngineSeat* seat : { seats_.user, seats_.opponent }) {
            if (seat)
                seat->RoundEnded(ctx_, r);
        }
        Checked("round_end");
    }
    void GameEnded(const GameResult& g) override {
        if (trace_)
            trace_->GameEnded(g);
        end_.GameEnded(g);
        for (EngineSeat* seat : { seats_.user, seats_.opponent }) {
            if (seat)
                seat->GameEnded(ctx_, g);
        }
        Checked("game_end");
    }

    // GameRecords
    void RecordRound(SkillLevel, int, int) override {
        // The count of rounds in this game is never reset, because a GameRun plays a single game.
        ++summary_.rounds;
        // Two sides that never meld lose points for ever and the game never reaches its end.
        if (++roundsThisGame_ >= MaxRoundsPerGame && !IsGameOver(ctx_.state, ctx_.prefs.rules)) {
            abandoned_ = true;
            ctx_.autoPlay.StopRequested = true;
        }
        if (persianBetweenRounds_)
            SwitchPersian();
    }
    void RecordGame(SkillLevel, int playerTotal, int opponentTotal) override {
        // No value means a tie.
        auto winner = GameWinner(ctx_.state, ctx_.prefs.rules);
        // An engine that failed in the game has lost it, whatever the score.
        const bool userLost = seats_.user && seats_.user->Forfeited();
        const bool oppLost = seats_.opponent && seats_.opponent->Forfeited();
        // With one forfeit the other side wins: an opponent leading 510 to 300 still loses if its
        // engine failed. When both sides forfeit, the game counts as a tie. The totals added below
        // remain the points as played.
        if (userLost != oppLost)
            winner = userLost ? SideCode::Opponent : SideCode::Player;
        else if (userLost)
            winner = std::nullopt;
        ++summary_.games;
        if (!winner)
            ++summary_.ties;
        else if (*winner == SideCode::Player)
            ++summary_.userWins;
        else
            ++summary_.oppWins;
        summary_.userTotal += playerTotal;
        summary_.oppTotal += opponentTotal;
        finished_ = true;
        ctx_.autoPlay.StopRequested = true; // one game per context
    }
    void ClearGameInProgress() override { }

private:
    // Edit > Preferences..., the Persian box clicked, Apply, Cancel: the Preferences' own path.
    void SwitchPersian() {
        // The session and effects are local, so only ctx_ and profile_ carry anything from one
        // switch to the next. The box is flipped from the state FillPreferences gave it, not set
        // to a fixed value.
        constexpr int PersianBox = 34;
        NullPreferencesEffects effects;
        PreferencesSession session;
        FillPreferences(ctx_, profile_, session);
        session.boxes.checked[PersianBox] = !session.boxes.checked[PersianBox];
        ClickOption(ctx_, session, PersianBox, effects);
        ApplyPreferences(ctx_, profile_, session, effects);
        CancelPreferences(ctx_, session, effects);
    }

    // The last step of each event, after the trace and the rule checks have taken it in, so the
    // event behind a fault found here is already in the trace. Between rounds the cards and melds
    // are not tested, but the event still counts.
    void Checked(const char* event) {
        ++summary_.events;
        CheckCards(event);
        if (!ctx_.state.NoRound)
            rules_.CheckMelds(event);
    }

    // Every fault is counted, but only the first twenty texts in a summary are kept. Play shares
    // one summary among its games, so there the limit covers the whole run.
    void Fault(const std::string& check, const std::string& text) {
        ++summary_.faultCount;
        ++summary_.faultsByCheck[check];
        if (summary_.faults.size() < 20) {
            const GameState& s = ctx_.state;
            summary_.faults.push_back("game " + std::to_string(gameIndex_) + ", round "
                + std::to_string(s.RoundNumber) + ", turn " + std::to_string(s.TurnCount) + ": "
                + check + ": " + text);
        }
    }

    // Every card of the deck lies in exactly one place.
    void CheckCards(const char* event) {
        if (!ctx_.state.NoRound && !EveryCardOnce(ctx_.state))
            Fault("cards", std::string("cards not accounted for at ") + event);
    }

    // Members are built in the order they are declared. The ports must stand before ctx_, which is
    // built from them, and ctx_ before rules_ and end_, which take its state and rules.
    NullDialogs dialogs_;
    RefusalWatch view_;
    NullSounds sounds_;
    NullSpeech speech_;
    NullMusic music_;
    NullClock clock_;
    SeatedOpponent opponent_;
    NullShell shell_;
    GameContext ctx_;
    // The player the Preferences' path reads and writes.
    PlayerProfile profile_;
    int gameIndex_;
    // Empty when no trace stream was given; each event tests it before writing.
    std::optional<PlayTrace> trace_;
    Summary& summary_;
    Seats seats_;
    // Points each side has melded in the current round, cleared at the deal and again at the
    // round's end.
    PerSide<int> melded_;
    PerSide<int> meldedAtTake_; // melded_ at the side's take, where an undo goes back to
    TurnRuleChecks rules_;
    GameEndChecks end_;
    int roundsThisGame_ = 0;
    bool finished_ = false;
    bool abandoned_ = false;
    bool persianBetweenRounds_ = false;
};
} // namespace

// Games run one after another, each with the next seed: seed 7 and three games use 7, 8 and 9. Any
// one of them can thus be played alone by giving its own seed.
Summary Play(const Options& options, std::ostream* trace) {
    Summary summary;
    // Made only for a side with an engine command, and declared outside the loop so that one
    // engine serves all the games.
    std::optional<EngineSeat> user;
    std::optional<EngineSeat> opponent;
    if (!options.userEngine.empty())
        user.emplace(options.userEngine, options.engineMs, SideCode::Player);
    if (!options.oppEngine.empty())
        opponent.emplace(options.oppEngine, options.engineMs, SideCode::Opponent);
    for (auto* seat : { &user, &opponent }) {
        if (*seat)
            (*seat)->SetListener(options.engineListener);
    }
    const Seats seats { user ? &*user : nullptr, opponent ? &*opponent : nullptr };
    for (int g = 1; g <= options.games; ++g) {
        GameRun run(
            options, g, options.seed + static_cast<std::uint64_t>(g - 1), trace, summary, seats);
        run.Run();
    }
    // Finish comes before the tally is read. Without an engine the summary's tally stays empty,
    // which Add relies on.
    if (user) {
        user->Finish();
        summary.userEngine = user->Tally();
    }
    if (opponent) {
        opponent->Finish();
        summary.oppEngine = opponent->Tally();
    }
    return summary;
}

// The names must be spelt as SetRule takes them, since SoakGame does not look at its result.
// Adding or moving a set changes which game an index stands for.
const std::vector<std::string>& SoakRuleSets() {
    // No option, each option alone, and every option that changes the deal, the turn or the
    // end together.
    static const std::vector<std::string> sets { "", "AceMustBeLow", "BestOf7Rounds", "Deal7Cards",
        "Persian", "GoingOut", "FourOfAKind", "QueenSpades", "TwoClubs", "MeldLastDiscard",
        "BornToMeld", "DiscardToGoOut", "ScoreBase5", "RestrictMelds=1", "RestrictMelds=2",
        "Persian,Deal7Cards,DiscardToGoOut,GoingOut,BornToMeld,MeldLastDiscard,BestOf7Rounds" };
    return sets;
}

// The factor 4 is the two states of noAnimation times the two of persianBetweenRounds. Seven
// levels and the sixteen rule sets would give 7 * 7 * 16 * 4 = 3136.
int SoakConfigurations() {
    return kSkillLevelCount * kSkillLevelCount * static_cast<int>(SoakRuleSets().size()) * 4;
}

namespace {
// A soak game's place among the combinations: the levels turn fastest, then the rule sets, then
// the animation.
struct SoakPlace {
    int user = 0;
    int opponent = 0;
    std::size_t ruleSet = 0;
    bool noAnimation = false;
    bool persianBetweenRounds = false;
};

// Shared by SoakGame and the replay command, so that the two cannot drift apart.
constexpr int SoakPlayouts = 1;

// Reads the index as a number with mixed bases, taking one digit off at each step. With seven
// levels, index 1000 gives user 6 (142 left), opponent 2 (20 left), rule set 4, which is Persian,
// then noAnimation on and persianBetweenRounds off. The index must not be negative.
SoakPlace SoakPlaceOf(long long index) {
    // Either side has every level.
    const long long userLevels = kSkillLevelCount;
    const long long levels = kSkillLevelCount;
    const long long ruleSets = static_cast<long long>(SoakRuleSets().size());
    // Past the last combination the places start over.
    long long n = index % SoakConfigurations();
    SoakPlace place;
    place.user = static_cast<int>(n % userLevels);
    n /= userLevels;
    place.opponent = static_cast<int>(n % levels);
    n /= levels;
    place.ruleSet = static_cast<std::size_t>(n % ruleSets);
    place.noAnimation = n / ruleSets % 2 == 1;
    place.persianBetweenRounds = n / ruleSets / 2 % 2 == 1;
    return place;
}
} // namespace

Options SoakGame(long long index, std::uint64_t seed) {
    const SoakPlace place = SoakPlaceOf(index);
    Options options;
    options.games = 1;
    // Uses the full index, not the wrapped one, so a second pass over the combinations gets new
    // seeds.
    options.seed = seed + static_cast<std::uint64_t>(index);
    options.userSkill = static_cast<SkillLevel>(place.user);
    options.oppSkill = static_cast<SkillLevel>(place.opponent);
    std::stringstream list(SoakRuleSets()[place.ruleSet]);
    std::string item;
    // The empty rule set yields no items and leaves the default rules.
    while (std::getline(list, item, ','))
        SetRule(options.rules, item);
    options.noAnimation = place.noAnimation;
    options.persianBetweenRounds = place.persianBetweenRounds;
    // Grandmaster at one deal per candidate on one thread: the rules are what is soaked.
    options.playouts = SoakPlayouts;
    options.threads = 1;
    return options;
}

// Plays the indexes from first up to, but not including, first + count. Each game depends only on
// its index, the seed and persianEveryGame, so a range can be split and the parts joined with Add.
Summary Soak(long long first, long long count, std::uint64_t seed, bool persianEveryGame) {
    Summary total;
    for (long long i = first; i < first + count; ++i) {
        Options options = SoakGame(i, seed);
        options.persianBetweenRounds = options.persianBetweenRounds || persianEveryGame;
        // Each game gets its own summary, so the replay command is added to that game's faults
        // alone.
        Summary one;
        GameRun run(options, static_cast<int>(i), options.seed, nullptr, one);
        run.Run();
        // Each fault with the command that replays its game alone.
        const SoakPlace place = SoakPlaceOf(i);
        const std::string& rules = SoakRuleSets()[place.ruleSet];
        // The seed written is the game's own: index 5 of a soak with seed 100 replays with --seed
        // 105. The Persian switch is read from options, not from place, because persianEveryGame
        // may have turned it on.
        const std::string replay = " [quorvane-sim --seed " + std::to_string(options.seed)
            + " --user-skill " + SkillName(place.user) + " --opp-skill " + SkillName(place.opponent)
            + (rules.empty() ? "" : " --rules " + rules)
            + (place.noAnimation ? " --prefs NoAnimation" : "")
            + (options.persianBetweenRounds ? " --persian-between-rounds" : "")
            + (place.opponent == static_cast<int>(SkillLevel::Grandmaster)
                    ? " --playouts " + std::to_string(SoakPlayouts) + " --threads 1"
                    : "")
            + "]";
        for (auto& fault : one.faults)
            fault += replay;
        Add(total, one);
    }
    return total;
}

// Sums the counts of both, but keeps at most twenty fault texts, the earliest added. Two summaries
// with 15 faults each give a count of 30 and 20 texts.
void Add(Summary& into, const Summary& from) {
    into.games += from.games;
    into.userWins += from.userWins;
    into.oppWins += from.oppWins;
    into.ties += from.ties;
    into.unfinished += from.unfinished;
    into.rounds += from.rounds;
    into.userTotal += from.userTotal;
    into.oppTotal += from.oppTotal;
    into.events += from.events;
    into.faultCount += from.faultCount;
    for (const auto& [check, n] : from.faultsByCheck)
        into.faultsByCheck[check] += n;
    for (const auto& fault : from.faults) {
        if (into.faults.size() < 20)
            into.faults.push_back(fault);
    }
    for (auto [to, of] : { std::pair { &into.userEngine, &from.userEngine },
             std::pair { &into.oppEngine, &from.oppEngine } }) {
        // A tally is created in the target only when the source has one, so a run without engines
        // still shows none.
        if (*of) {
            if (!*to)
                to->emplace();
            sim::Add(**to, **of);
        }
    }
}

// Takes a level's name in any case or its number, so "Expert" and "3" give the same level. The
// names must stay in the order of SkillLevel's values and number at least kSkillLevelCount,
// because the position found is cast to the level.
std::optional<SkillLevel> ParseSkill(const std::string& text) {
    static const char* const names[]
        = { "carefree", "novice", "standard", "expert", "champion", "master", "grandmaster" };
    std::string lower = text;
    // The unsigned char matters: tolower is undefined for a negative char other than EOF.
    std::transform(
        lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (int i = 0; i < kSkillLevelCount; ++i) {
        if (lower == names[i] || lower == std::to_string(i))
            return static_cast<SkillLevel>(i);
    }
    return std::nullopt;
}

// Returns false for a name it does not know, which the command line reports as a bad rule. Flags
// can only be turned on here, while a later RestrictMelds replaces an earlier one and
// RestrictMelds=0 sets it back to zero.
bool SetRule(Rules& rules, const std::string& item) {
    if (item == "RestrictMelds=1" || item == "RestrictMelds=2" || item == "RestrictMelds=0") {
        // The three texts accepted above end in a single digit, so the last character alone gives
        // the value: '2' - '0' is 2.
        rules.RestrictMelds = static_cast<MeldRestriction>(item.back() - '0');
        return true;
    }
    if (bool* flag = TraceRuleFlag(rules, item)) {
        *flag = true;
        return true;
    }
    return false;
}

} // namespace quorvane::sim

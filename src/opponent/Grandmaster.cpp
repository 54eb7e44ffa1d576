#include "opponent/Grandmaster.h"

#include "game/GameContext.h"
#include "game/Messages.h"
#include "game/RoundFlow.h"
#include "opponent/Assistant.h"
#include "opponent/ComputerOpponent.h"
#include "opponent/Engine.h"
#include "opponent/Playout.h"
#include "opponent/PlayoutPool.h"
#include "ports/GameRecords.h"
#include "ports/NullPorts.h"
#include "ports/TableView.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <mutex>
#include <optional>

namespace quorvane {

namespace {
using SteadyClock = std::chrono::steady_clock;

std::atomic<std::uint64_t> playoutsRun { 0 };

// How far another play must beat Master's on the same deals, in standard errors of the
// difference, and on how many deals at least.
constexpr double ClearMargin = 1.0;
constexpr int MinimumDeals = 4;
// The discards weighed besides Master's own: the ones it ranks next.
constexpr std::size_t DiscardAlternatives = 4;

std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// A fresh seed for one decision, from the game's own random source.
std::uint64_t DecisionSeed(RandomSource& random) {
    const auto high = static_cast<std::uint64_t>(random.Below(1 << 30));
    const auto low = static_cast<std::uint64_t>(random.Below(1 << 30));
    return Mix(high << 30 | low);
}

// The end of the round on a private game: its scores, and the stop of the next deal.
class RoundEnd : public GameRecords {
public:
    GameContext* ctx = nullptr;
    bool ended = false;
    PerSide<int> score;
    void RecordRound(SkillLevel, int playerPoints, int opponentPoints) override {
        ended = true;
        score.player = playerPoints;
        score.opponent = opponentPoints;
        ctx->autoPlay.StopRequested = true;
    }
    void RecordGame(SkillLevel, int, int) override { }
    void ClearGameInProgress() override { }
};

// The decider's seat once its turn is over: the round flow hands it the turn after the other
// side's reply, and it only notes that the turn came.
class TurnNoted : public OpponentPlayer {
public:
    bool came = false;
    void PlayTurn(GameContext&) override { came = true; }
    bool CanMeldCard(GameContext&, CardCode) override { return false; }
};

// A game of its own for one worker, for the decider's own turn and the other side's reply: no
// window, no sound, the AutoPlayer playing the user's side as Master at once.
struct World {
    NullDialogs dialogs;
    NullTableView view;
    NullSounds sounds;
    NullSpeech speech;
    NullClock clock;
    TurnNoted opponent;
    RoundEnd records;
    NullShell shell;
    NullMusic music;
    GameContext ctx;

    World(const Preferences& prefs, std::uint64_t seed)
        : ctx(Ports { dialogs, view, sounds, speech, clock, opponent, records, shell, music },
            RandomSource { seed }) {
        records.ctx = &ctx;
        Preferences& p = ctx.prefs;
        p = prefs;
        p.OpponentSkill = SkillLevel::Master;
        p.QuickDisplay = true;
        p.NoAnimation = true;
        p.QuickDeal = true;
        p.AutoStart = false;
        p.SoundEnabled = false;
        p.SpeakToMe = false;
        p.MusicOn = false;
        p.ShowRemaining = false;
        p.ColorMeldsAtEnd = false;
    }

    // The table as dealt for one play-out, with the random source of its deal: every candidate
    // meets the same luck on the same deal, whichever worker plays it.
    void Reset(const GameState& dealt, std::uint64_t seed) {
        ctx.random = RandomSource { seed };
        ctx.state = dealt;
        ctx.flow = {};
        ctx.turn = {};
        ctx.prompt = {};
        ctx.message = {};
        ctx.assistant = {};
        ctx.assistant.AutoPlayerSkill = static_cast<int>(SkillLevel::Master);
        ctx.autoPlay = {};
        ctx.autoPlay.AutoPlayerRunning = true;
        ctx.autoPlay.Quickly = true;
        ctx.autoPlay.Quietly = true;
        records.ended = false;
        records.score = {};
        opponent.came = false;
    }
};

// The table turned round on a private copy, for the user's side: the user's hand, scores and
// counters in the opponent's place and the opponent's in the user's, the decider to move.
void TurnRound(GameState& t) {
    std::swap(t.PlayerHand, t.OpponentHand);
    for (Hand* hand : { &t.PlayerHand, &t.OpponentHand }) {
        hand->ClearSelection();
        hand->SetAsideStart = NoSetAside;
    }
    for (PerSide<int>* value : { &t.RoundScore, &t.GameTotal, &t.RoundsWon, &t.GamesWon })
        std::swap(value->player, value->opponent);
    std::swap(t.Born.player, t.Born.opponent);
    t.GameStarter = OtherSide(t.GameStarter);
    t.WhoseTurn = SideCode::Opponent;
    t.Phase = TurnPhase::OpponentTurn;
}

// What the decider has seen, on a world where it sits in the opponent's place: the table as it
// stands with the cards it cannot see left blank (the other side's cards not taken from the
// pile, and the stock), and those cards as one pool.
struct Observation {
    GameState table;
    Preferences prefs;
    std::vector<int> hiddenSlots; // the other side's slots to fill
    std::vector<CardCode> pool;
};

Observation Observe(const GameContext& ctx, SideCode decider) {
    Observation o;
    o.prefs = ctx.prefs;
    o.table = ctx.state;
    GameState& t = o.table;
    if (decider == SideCode::Player)
        TurnRound(t);
    std::array<bool, MaxDeck + 1> inView {};
    auto see = [&inView](CardCode code) {
        const int n = NumberOf(code);
        if (n >= 1 && n <= MaxDeck)
            inView[static_cast<std::size_t>(n)] = true;
    };
    for (CardCode c : t.OpponentHand.Cards())
        see(c);
    for (int slot = 1; slot <= t.PlayerHand.SlotCount; ++slot) {
        const CardCode c = t.PlayerHand[slot];
        if (c == EmptySlot || c == 0)
            continue;
        if (OriginOf(c) != FromStock) { // taken from the pile in the decider's view
            see(c);
        } else {
            o.hiddenSlots.push_back(slot);
            t.PlayerHand[slot] = 0;
        }
    }
    for (int p = 1; p <= t.DiscardCount; ++p)
        see(t.DiscardAt(p));
    for (int m = 1; m <= t.Melds.MeldCount; ++m) {
        for (int i = 1; i <= t.Melds[m].Count; ++i)
            see(t.Melds[m][i]);
    }
    for (int p = t.StockNext; p <= t.DeckSize; ++p)
        t.StockPile[static_cast<std::size_t>(p)] = 0;
    // Spent stock places and the saved sides hold nothing the search needs.
    for (int p = 1; p < t.StockNext; ++p)
        t.StockPile[static_cast<std::size_t>(p)] = 0;
    t.Snapshots = {};
    for (int n = 1; n <= t.DeckSize && n <= MaxDeck; ++n) {
        if (!inView[static_cast<std::size_t>(n)])
            o.pool.push_back(CodeOf(n));
    }
    return o;
}

// One deal of the pool into the blank places; false when what was seen cannot be dealt (the pool
// does not fill the places, which a consistent table never shows).
bool Deal(const Observation& o, std::uint64_t seed, GameState& out) {
    const std::size_t places
        = o.hiddenSlots.size() + static_cast<std::size_t>(std::max(0, o.table.StockLeft()));
    if (places != o.pool.size())
        return false;
    std::array<CardCode, MaxDeck> cards {};
    if (o.pool.size() > cards.size())
        return false;
    std::copy(o.pool.begin(), o.pool.end(), cards.begin());
    // A SplitMix64 stream: a shuffle's worth of numbers without a generator's set-up.
    std::uint64_t counter = seed;
    for (std::size_t i = o.pool.size(); i > 1; --i) {
        const std::size_t j = static_cast<std::size_t>(Mix(counter++) % i);
        std::swap(cards[i - 1], cards[j]);
    }
    out = o.table;
    std::size_t k = 0;
    for (int slot : o.hiddenSlots)
        out.PlayerHand[slot] = cards[k++];
    for (int p = out.StockNext; p <= out.DeckSize; ++p)
        out.StockPile[static_cast<std::size_t>(p)] = cards[k++];
    return true;
}

// The take as chosen, then the plan for the hand after it, as the opponent's turn makes them.
// False when no card could be taken (the round is over) or the AutoPlayer was stopped.
bool TakeAndPlan(Engine& e, TakeChoice take, bool& declined) {
    Seat& s = e.table;
    GameContext& ctx = e.ctx;
    declined = false;
    e.ClearTake();
    ctx.assistant.ContinueFlag = false;
    ctx.assistant.ExecuteFlag = false;
    e.ResetPlan();
    if (take == TakeChoice::AsMaster) {
        e.SearchDiscardTake();
    } else {
        ctx.ports.view.EnableArea(TableArea::MeldArea, false);
        e.TakePosition = 0;
    }
    if (e.Stopped())
        return false;
    if (e.TakePosition <= 0) {
        e.ResetPlan();
        bool drew = false;
        if (take == TakeChoice::TopCard && s.DiscardCount > 0) {
            s.MustMeldCard = 0;
            e.TakePosition = s.DiscardCount;
            s.JustTakenCard = s.DiscardAt(s.DiscardCount);
            e.HighlightChosenDiscard(s.DiscardCount);
            e.TakeDiscards();
            drew = true;
        } else {
            e.DrawFromStockOnly = take == TakeChoice::Stock;
            drew = e.ChooseDrawSource();
            e.DrawFromStockOnly = false;
        }
        if (!drew) {
            declined = true;
            return false;
        }
        e.TakePosition = -1;
        e.PlanFromHand();
    }
    if (e.TakePosition > 0) {
        e.Plan.Header().Kind = TakeDiscard;
        e.HighlightChosenDiscard(e.TakePosition);
        e.TakeDiscards();
    }
    e.Plan.Header().Kind = EmptyEntry;
    return true;
}

void CarryOut(Engine& e) {
    GameContext& ctx = e.ctx;
    if (!ctx.prefs.QuickDisplay)
        Delay(ctx, 1000);
    e.live.SortOpponentHand(ctx.prefs.SortAceLow);
    ctx.ports.view.RedrawHand(SideCode::Opponent);
    e.CarryOutPlan();
    ctx.ports.view.EnableArea(TableArea::MeldArea, true);
}

// What the discard decision starts from: the plan Master made after the take.
struct PlanAfterTake {
    TurnPlan plan;
    int takePosition = 0;
};

// What to carry out for one candidate on a world: the rest of the opponent's turn.
using Play = std::function<bool(Engine&, const CandidatePlay&)>;

// The rest of the round from the end of the opponent's turn: the other side's reply as Master
// plays it, through the game's own actions, then the rest played out quickly on a compact copy
// of the table; the opponent's round score less the user's, or nothing when it was cut short.
std::optional<int> PlayOut(World& w, const std::atomic<bool>& abort) {
    if (abort.load(std::memory_order_relaxed) || w.ctx.state.NoRound)
        return std::nullopt;
    GameContext& c = w.ctx;
    GameState& s = c.state;
    const Rules& rules = c.prefs.rules;
    int diff = 0;
    if (s.Phase == TurnPhase::RoundOver) {
        PlayoutTable table = PlayoutTableOf(s);
        table.toMove = PlayoutOpponent;
        diff = PlayoutRoundDifference(table, rules);
    } else {
        ++s.TurnCount;
        s.WhoseTurn = SideCode::Player;
        s.Phase = TurnPhase::TakeCard;
        c.assistant.ContinueFlag = false;
        AssistantStep(c);
        if (c.assistant.ContinueFlag && !w.records.ended) {
            s.Phase = TurnPhase::MeldOrDiscard;
            AssistantStep(c);
        }
        if (w.records.ended) {
            diff = w.records.score.opponent - w.records.score.player;
        } else if (!w.opponent.came || s.NoRound) {
            return std::nullopt; // the reply did not finish its turn
        } else {
            PlayoutTable table = PlayoutTableOf(s);
            table.toMove = PlayoutOpponent;
            diff = PlayOutRound(table, rules);
        }
    }
    playoutsRun.fetch_add(1, std::memory_order_relaxed);
    return diff;
}

// Scores every candidate on the same deals and picks the best mean, the lower variance between
// equal means, the earlier candidate (Master's own) between equal both.
Decision Search(GameContext& ctx, SteadyClock::time_point start, const Observation& seen,
    const std::vector<CandidatePlay>& plays, const Play& play) {
    Decision d;
    const int n = static_cast<int>(plays.size());
    for (const CandidatePlay& p : plays)
        d.scores.push_back({ p, 0, 0.0, 0.0 });
    if (n <= 1)
        return d;
    const SearchBudget budget = ctx.search;
    const std::uint64_t seed = DecisionSeed(ctx.random);
    const bool counted = budget.playouts > 0;
    const auto cap = std::chrono::microseconds(static_cast<long long>(budget.capMs) * 1000);
    // New play-outs start until 85% of the cap; those still running at 95% are abandoned.
    const auto lastStart = start + cap * 85 / 100;
    const auto cutOff = start + cap * 95 / 100;
    const long long tasks = counted ? static_cast<long long>(budget.playouts) * n : (1LL << 40);
    const int threads = std::max(1, budget.threads > 0 ? budget.threads : PlayoutPool::Cores());
    d.threads = threads;

    std::atomic<long long> next { 0 };
    std::atomic<bool> abort { false };
    std::mutex resultsLock;
    // world -> the difference of each candidate, or a gap
    std::vector<std::vector<std::optional<int>>> results;

    auto job = [&](int worker) {
        World w(seen.prefs, Mix(seed + static_cast<std::uint64_t>(worker) + 1));
        GameState dealt;
        std::vector<std::pair<long long, int>> mine;
        for (;;) {
            if (abort.load())
                break;
            if (!counted && SteadyClock::now() >= lastStart)
                break;
            const long long k = next.fetch_add(1);
            if (k >= tasks)
                break;
            const long long world = k / n;
            const int candidate = static_cast<int>(k % n);
            const std::uint64_t dealSeed = Mix(seed ^ Mix(static_cast<std::uint64_t>(world)));
            if (!Deal(seen, dealSeed, dealt)) {
                abort = true;
                break;
            }
            w.Reset(dealt, Mix(dealSeed));
            std::optional<int> diff;
            {
                Engine e(w.ctx, SkillLevel::Master);
                e.MayYield = false;
                if (play(e, plays[static_cast<std::size_t>(candidate)]))
                    diff = PlayOut(w, abort);
            }
            if (diff)
                mine.emplace_back(k, *diff);
        }
        std::lock_guard guard(resultsLock);
        for (const auto& [k, diff] : mine) {
            const auto world = static_cast<std::size_t>(k / n);
            if (results.size() <= world)
                results.resize(world + 1, std::vector<std::optional<int>>(plays.size()));
            results[world][static_cast<std::size_t>(k % n)] = diff;
        }
    };
    bool stopped = false;
    auto idle = [&] {
        stopped = stopped || (ctx.autoPlay.AutoPlayerRunning && ctx.autoPlay.StopRequested);
        if (stopped || (!counted && SteadyClock::now() >= cutOff))
            abort = true;
        if (!abort)
            ctx.ports.clock.ProcessEvents();
        stopped = stopped || (ctx.autoPlay.AutoPlayerRunning && ctx.autoPlay.StopRequested);
        if (stopped)
            abort = true;
    };
    PlayoutPool::Shared().Run(threads, job, idle);
    // Switched off while it thought: the turn ends without a choice.
    if (stopped)
        return d;

    // Only deals every candidate finished on are compared.
    std::vector<double> sum(plays.size()), squares(plays.size());
    int worlds = 0;
    for (const auto& row : results) {
        if (!std::all_of(row.begin(), row.end(), [](const auto& v) { return v.has_value(); }))
            continue;
        ++worlds;
        for (std::size_t c = 0; c < row.size(); ++c) {
            sum[c] += *row[c];
            squares[c] += static_cast<double>(*row[c]) * *row[c];
        }
    }
    d.playouts = worlds * n;
    if (worlds == 0)
        return d;
    for (std::size_t c = 0; c < plays.size(); ++c) {
        CandidateScore& s = d.scores[c];
        s.playouts = worlds;
        s.mean = sum[c] / worlds;
        s.variance = std::max(0.0, squares[c] / worlds - s.mean * s.mean);
    }
    // Master's own play stands unless another beats it on the same deals by more than the
    // deals' own scatter: the best of many noisy means is too often best by luck alone.
    std::vector<double> gain(plays.size()), gainSquares(plays.size());
    for (const auto& row : results) {
        if (!std::all_of(row.begin(), row.end(), [](const auto& v) { return v.has_value(); }))
            continue;
        for (std::size_t c = 1; c < row.size(); ++c) {
            const double g = *row[c] - *row[0];
            gain[c] += g;
            gainSquares[c] += g * g;
        }
    }
    auto clear = [&](std::size_t c) {
        if (worlds < MinimumDeals)
            return false;
        const double mean = gain[c] / worlds;
        const double spread = std::max(0.0, gainSquares[c] / worlds - mean * mean);
        return mean > ClearMargin * std::sqrt(spread / worlds);
    };
    for (int c = 1; c < n; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const CandidateScore& s = d.scores[i];
        const CandidateScore& best = d.scores[static_cast<std::size_t>(d.chosen)];
        if (!clear(i))
            continue;
        if (s.mean > best.mean + 1e-9
            || (std::abs(s.mean - best.mean) <= 1e-9 && s.variance < best.variance - 1e-9))
            d.chosen = c;
    }
    return d;
}

bool TopTakeAllowed(const Observation& seen) {
    const GameState& s = seen.table;
    return !seen.prefs.rules.MeldLastDiscard && s.DiscardCount > 0 && s.OpponentHand.CardCount >= 3;
}

// The take Master would make, worked out on one deal of what is unseen: its position, 0 for
// the stock.
int MastersTake(const Observation& seen, std::uint64_t seed) {
    World w(seen.prefs, seed);
    GameState dealt;
    if (!Deal(seen, seed, dealt))
        return 0;
    w.Reset(dealt, seed);
    const int stockBefore = dealt.StockNext;
    Engine e(w.ctx, SkillLevel::Master);
    e.MayYield = false;
    bool declined = false;
    if (!TakeAndPlan(e, TakeChoice::AsMaster, declined))
        return 0;
    if (w.ctx.state.StockNext != stockBefore)
        return 0;
    return w.ctx.state.DiscardCount + 1;
}

std::vector<CandidatePlay> TakeCandidates(const Observation& seen) {
    std::vector<CandidatePlay> plays { { TakeChoice::AsMaster, 0 } };
    const GameState& s = seen.table;
    const int master = MastersTake(seen, Mix(s.StockNext + 977ULL * s.DiscardCount));
    if (master != 0 && !s.StockEmpty())
        plays.push_back({ TakeChoice::Stock, 0 });
    if (TopTakeAllowed(seen) && master != s.DiscardCount)
        plays.push_back({ TakeChoice::TopCard, 0 });
    return plays;
}

// Master's plan carried out on one deal, to see which cards it leaves for the discard: Master's
// own discard first, then every other card still in hand.
std::vector<CandidatePlay> DiscardCandidates(
    const Observation& seen, const PlanAfterTake& after, std::uint64_t seed) {
    std::vector<CandidatePlay> plays { { TakeChoice::AsMaster, 0 } };
    World w(seen.prefs, seed);
    GameState dealt;
    if (!Deal(seen, seed, dealt))
        return plays;
    w.Reset(dealt, seed);
    GameState& s = w.ctx.state;
    const int pileBefore = s.DiscardCount;
    const CardCode justTaken = s.JustTakenCard;
    Engine e(w.ctx, SkillLevel::Master);
    e.MayYield = false;
    CopyPlan(after.plan, e.Plan);
    e.TakePosition = after.takePosition;
    CarryOut(e);
    if (s.DiscardCount != pileBefore + 1 || s.OpponentHand.CardCount == 0)
        return plays;
    const CardCode masters = s.DiscardAt(s.DiscardCount);
    // Master's own ranking of the hand it would have discarded from.
    Hand& hand = s.OpponentHand;
    hand[++hand.SlotCount] = masters;
    hand.RecountCards();
    --s.DiscardCount;
    Engine rank(w.ctx, SkillLevel::Master);
    rank.MayYield = false;
    rank.ChooseDiscard();
    std::vector<std::pair<int, CardCode>> ranked;
    for (int slot = 1; slot <= hand.SlotCount; ++slot) {
        const CardCode c = hand[slot];
        if (c == EmptySlot || SameCard(c, masters) || (justTaken != 0 && SameCard(c, justTaken))
            || std::any_of(ranked.begin(), ranked.end(),
                [c](const auto& r) { return NumberOf(r.second) == NumberOf(c); }))
            continue;
        ranked.emplace_back(rank.DiscardPriority[static_cast<std::size_t>(slot)], c);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
        [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < ranked.size() && i < DiscardAlternatives; ++i)
        plays.push_back({ TakeChoice::AsMaster, ranked[i].second });
    return plays;
}

Decision TakeDecision(GameContext& ctx, SideCode decider) {
    const auto start = SteadyClock::now();
    const Observation seen = Observe(ctx, decider);
    const std::vector<CandidatePlay> plays = TakeCandidates(seen);
    return Search(ctx, start, seen, plays, [](Engine& e, const CandidatePlay& p) {
        bool declined = false;
        if (!TakeAndPlan(e, p.take, declined)) {
            if (!declined)
                return false;
            e.live.Phase = TurnPhase::RoundOver;
            return true;
        }
        CarryOut(e);
        return true;
    });
}

Decision DiscardDecision(GameContext& ctx, const PlanAfterTake& after, SideCode decider) {
    const auto start = SteadyClock::now();
    const Observation seen = Observe(ctx, decider);
    const std::vector<CandidatePlay> plays = DiscardCandidates(
        seen, after, Mix(static_cast<std::uint64_t>(ctx.state.TurnCount) * 31 + 7));
    return Search(ctx, start, seen, plays, [&after](Engine& e, const CandidatePlay& p) {
        CopyPlan(after.plan, e.Plan);
        e.TakePosition = after.takePosition;
        e.ImposedDiscard = p.discard;
        CarryOut(e);
        return true;
    });
}

// The take made on the table; the plan for after it, or nothing when the turn is over.
std::optional<PlanAfterTake> Take(Engine& e, TakeChoice take) {
    bool declined = false;
    if (!TakeAndPlan(e, take, declined)) {
        if (declined)
            e.DeclineTheTake();
        return std::nullopt;
    }
    PlanAfterTake after;
    CopyPlan(e.Plan, after.plan);
    after.takePosition = e.TakePosition;
    return after;
}
} // namespace

std::uint64_t PlayoutsRun() {
    return playoutsRun.load();
}

Decision DecideTake(GameContext& ctx) {
    return TakeDecision(ctx, SideCode::Opponent);
}

Decision DecideDiscard(GameContext& ctx, TakeChoice take) {
    Engine e(ctx, SkillLevel::Master);
    const auto after = Take(e, take);
    if (!after)
        return {};
    return DiscardDecision(ctx, *after, SideCode::Opponent);
}

TakeChoice UserSideTake(GameContext& ctx) {
    const Decision take = TakeDecision(ctx, SideCode::Player);
    return take.scores.empty() ? TakeChoice::AsMaster
                               : take.scores[static_cast<std::size_t>(take.chosen)].play.take;
}

CardCode UserSideDiscard(GameContext& ctx, const TurnPlan& plan, int takePosition) {
    PlanAfterTake after;
    CopyPlan(plan, after.plan);
    // The card is in hand already: the plan carries out the rest of the turn.
    after.plan.Header().Kind = EmptyEntry;
    after.takePosition = takePosition;
    const Decision discard = DiscardDecision(ctx, after, SideCode::Player);
    return discard.scores.empty()
        ? 0
        : discard.scores[static_cast<std::size_t>(discard.chosen)].play.discard;
}

void GrandmasterTurn(GameContext& ctx) {
    const Decision take = TakeDecision(ctx, SideCode::Opponent);
    if (ctx.autoPlay.AutoPlayerRunning && ctx.autoPlay.StopRequested)
        return;
    Engine e(ctx, SkillLevel::Master);
    const auto after = Take(e, take.scores[static_cast<std::size_t>(take.chosen)].play.take);
    if (!after || e.Stopped())
        return;
    const Decision discard = DiscardDecision(ctx, *after, SideCode::Opponent);
    if (e.Stopped())
        return;
    CopyPlan(after->plan, e.Plan);
    e.TakePosition = after->takePosition;
    e.ImposedDiscard = discard.scores[static_cast<std::size_t>(discard.chosen)].play.discard;
    CarryOut(e);
}

} // namespace quorvane

// The opponent's decision: the best plan from the hand as it is, the search of the discard pile
// for a more profitable take, and the allowance a take may fall short by.
#include "core/Translatable.h"
#include "core/Utilities.h"
#include "game/Messages.h"
#include "game/Scoring.h"
#include "opponent/Engine.h"
#include "ports/TableView.h"

namespace quorvane {

bool Engine::PlanEmptiesHand() const {
    const int cards = table.Own.CardCount;
    return KeepForDiscard() == 1 ? cards == 1 : cards < 2;
}

void Engine::ClearTake() {
    table.MustMeldCard = live.MustMeldCard = 0;
    table.JustTakenCard = live.JustTakenCard = 0;
}

void Engine::PutBack(const Seat& saved) {
    // What a trial plays on; the take a search settled on stays with the plan.
    table.Own = saved.Own;
    table.Melds = saved.Melds;
    table.Born = saved.Born;
}

void Engine::PlayTurn() {
    ClearTake();
    ctx.assistant.ContinueFlag = false;
    ctx.assistant.ExecuteFlag = false;

    ResetPlan();
    SearchDiscardTake();
    if (Stopped())
        return;
    if (TakePosition <= 0) {
        ResetPlan();
        if (!ChooseDrawSource()) {
            DeclineTheTake();
            return;
        }
        // A top card taken in the plain way need not be melded: plan for the new hand as after
        // a stock draw.
        TakePosition = -1;
        PlanFromHand();
    }
    if (TakePosition > 0) {
        Plan.Header().Kind = TakeDiscard;
        HighlightChosenDiscard(TakePosition);
        TakeDiscards();
    }
    Plan.Header().Kind = EmptyEntry;
    if (!ctx.prefs.QuickDisplay)
        Delay(ctx, 1000);
    live.SortOpponentHand(ctx.prefs.SortAceLow);
    ctx.ports.view.RedrawHand(SideCode::Opponent);
    CarryOutPlan();
    ctx.ports.view.EnableArea(TableArea::MeldArea, true);
}

int Engine::PlanFromHand(bool measuredOnly) {
    const int own = table.OwnScore;
    const int heldBefore = HandPenalty();
    int best = own - heldBefore;
    const Seat saved = table;
    const DiscardTiming discard = measuredOnly ? DiscardTiming::Unrated : DiscardTiming::WhenKept;
    KeptDiscard kept;
    AddDiscardStep(discard);
    KeepPlan(kept);
    int sum = 0;
    // The hand is the saved one until a search lays from it.
    int lastPenalty = heldBefore;
    const int orderings = Skill() > 1 ? 2 : 1;
    for (int ordering = 1; ordering <= orderings; ++ordering) {
        // A first ordering that laid nothing left the seat as it was saved.
        if (ordering == 1 || !SecondOrderingLaysNothing())
            PutBack(saved);
        YieldToWindow();
        // A second ordering that repeats the first leaves the hand the first left.
        const bool handAsLeft = ordering == 2 && SecondOrderingRepeats();
        SearchHand(ordering);
        AddDiscardStep(discard);
        if (Stopped()) {
            SettleKept(kept, AfterSettle::SeatPutBackByCaller);
            PutBack(saved);
            return 0;
        }
        if (ordering == 1 && SecondOrderingLaysNothing())
            lastPenalty = heldBefore;
        else if (!handAsLeft)
            lastPenalty = HandPenalty();
        if (Plan.LastEntry > 3) {
            sum = Plan.PlayPointsTotal();
            const int value = own + sum - lastPenalty;
            const bool empties = PlanEmptiesHand();
            if (value > best || empties) {
                KeepPlan(kept);
                if (empties)
                    break;
                best = value;
            }
        }
    }
    SettleKept(kept, AfterSettle::SeatPutBackByCaller);
    RestorePlan();
    const int result = own + sum - lastPenalty;
    PutBack(saved);
    return result;
}

void Engine::SearchDiscardTake() {
    ctx.ports.view.EnableArea(TableArea::MeldArea, false);
    TakePosition = 0;
    const bool actorBorn = table.Born;
    const Seat saved = table;
    if (ctx.autoPlay.AutoPlayerRunning)
        Delay(ctx, 1000);

    const int n = table.DiscardCount;
    int limit = 0;
    switch (Skill()) {
    case 1:
        limit = CInt(1 + n * 0.75);
        break;
    case 2:
        limit = CInt(1 + n * 0.5);
        break;
    case 3:
        limit = CInt(1 + n * 0.25);
        break;
    case 4:
    case 5:
        limit = 1;
        break;
    default:
        limit = 0;
        break;
    }
    if (limit > n)
        limit = n;

    const int meldsBefore = table.Melds.MeldCount;
    const int baseline = PlanFromHand(true);
    int keptBefore = table.Own.CardCount;
    if (Plan.LastEntry > 3)
        keptBefore -= Plan.PlayCardsTotal();
    const int own = table.OwnScore;

    KeptDiscard kept;
    // The grid of each trial's hand, the pile's cards taken one more at each position: they are
    // appended to the hand in the order the positions come.
    CardGrid pileGrid;
    pileGrid.SetSlots(saved.Own);
    int pileSlot = saved.Own.SlotCount;
    bool done = Skill() == 0 || n == 0 || limit == 0;
    for (int p = n; !done && p >= limit; --p) {
        const bool gridKnown = ++pileSlot <= MaxHandSlots;
        if (gridKnown)
            pileGrid.SetSlot(table.DiscardAt(p), pileSlot);
        const int orderings = Skill() > 1 ? 2 : 1;
        for (int ordering = 1; ordering <= orderings && !done; ++ordering) {
            // A first ordering that laid nothing left the seat as this one would set it.
            const bool seatAsSet = ordering == 2 && SecondOrderingLaysNothing();
            if (!seatAsSet) {
                PutBack(saved);
                table.Born = actorBorn;
            }
            YieldToWindow();
            if (!seatAsSet) {
                for (int k = n; k >= p; --k)
                    AppendToHand(table.DiscardAt(k));
                if (p != n || rules.MeldLastDiscard)
                    table.Born = true;
            }
            SearchHand(ordering, gridKnown ? &pileGrid : nullptr);
            AddTrialDiscardStep();
            if (Stopped()) {
                done = true;
                break;
            }
            if (Plan.LastEntry <= 3)
                continue;
            TakePosition = p;
            const CardCode chosen = table.DiscardAt(p);
            bool meldsChosen = false;
            for (int i = 2; i <= Plan.LastEntry && !meldsChosen; ++i)
                meldsChosen = Plan[i].IsPlay() && Plan[i].Holds(chosen);
            // A take whose card is not melded is never kept: its value is not worked out.
            if (!meldsChosen)
                continue;
            const int pts = Plan.PlayPointsTotal();
            const int diff = table.Own.CardCount - keptBefore - Plan.PlayCardsTotal();
            const int pen = HandPenalty();
            const int bonus = TakeBonus(baseline, meldsBefore, pts, keptBefore, diff, pen);
            const bool empties = PlanEmptiesHand();
            if (own + pts - pen > baseline - bonus || empties) {
                Plan.Header().Kind = TakeDiscard;
                table.MustMeldCard = p != n || rules.MeldLastDiscard ? chosen : 0;
                table.JustTakenCard = chosen;
                KeepPlan(kept);
                if (empties)
                    done = true;
            }
        }
        // Each time the deepest position examined pays, look one deeper.
        if (!done && p == limit && limit > 1 && table.MustMeldCard != 0
            && SameCard(table.MustMeldCard, table.DiscardAt(p)))
            --limit;
    }

    SettleKept(kept, AfterSettle::SeatPutBackByCaller);
    PutBack(saved);
    table.Born = actorBorn;
    RestorePlan();
    if (Skill() == 5 && table.TurnCount <= 9 && table.Melds.MeldCount == 0) {
        ResetPlan();
        TakePosition = 0;
        table.MustMeldCard = 0;
        table.JustTakenCard = 0;
        SavePlan();
    }
}

int Engine::TakeBonus(
    int baseline, int meldsBefore, int pts, int keptBefore, int diff, int pen) const {
    auto clamp = [](double v) {
        const int c = CInt(v);
        return c < 0 ? 0 : (c > 10 ? 10 : c);
    };
    // What is left in the trial hand, measured against every meld on the table.
    int r = 0;
    if (Skill() == 5) {
        const CardSet melds = CardsOf(TableMelds);
        const Hand& hand = table.Own;
        for (int s = 1; s <= hand.SlotCount; ++s) {
            if (hand[s] != EmptySlot)
                r += ConnectionIn(melds, hand[s], MeldCompletion);
        }
    }
    const std::array<int, 12> f = { 0, clamp((10.0 * table.TurnCount - 10) / 24),
        clamp(10 - table.Other.CardCount / 2.0), clamp(10 - meldsBefore),
        clamp(5 - baseline / 20.0), clamp((500.0 - table.OwnTotal) / 50),
        clamp(7 - (pts + table.OwnTotal - table.OtherTotal) / 30.0), clamp(10.0 * keptBefore / 14),
        clamp(diff), clamp((pen - baseline) / 5.0), clamp(10.0 * r / 8), 8 };
    static constexpr int weights[6][12] = {
        { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
        { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1 },
        { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1 },
        { 0, 3, 3, 0, 0, 0, 0, 2, 0, 0, 0, 0 },
        { 0, 3, 4, 1, 0, 1, 0, 3, 0, 1, 0, 0 },
        { 0, 1, 6, 1, 4, 1, 1, 2, 6, 2, 2, 0 },
    };
    static constexpr int base[6] = { 0, 50, 50, 58, 66, 80 };
    const int level = Skill();
    int weighted = 0;
    int weightSum = 0;
    for (int k = 1; k <= 11; ++k) {
        weighted += f[static_cast<std::size_t>(k)] * weights[level][k];
        weightSum += weights[level][k];
    }
    const int a
        = weighted == 0 || weightSum == 0 ? 0 : CInt(static_cast<double>(weighted) / weightSum);
    return CInt((10 - a) * base[level] / 10.0);
}

void Engine::DeclineTheTake() {
    if (!ctx.autoPlay.AutoPlayerRunning) {
        Bell(ctx);
        ShowMessage(ctx,
            { .text
                = QV_TR("Messages", "Opponent has declined to take\ncards from the discard pile"),
                .kind = MessageKind::Notice,
                .captions = { QV_TR("Messages", "OK") },
                .title = QV_TR("Messages", "No More Cards"),
                .speech = QV_TR("Speech", "I have finished.") });
    }
    live.Phase = TurnPhase::RoundOver;
    ctx.ports.view.EnableArea(TableArea::MeldArea, true);
}

} // namespace quorvane

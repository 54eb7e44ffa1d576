#include "opponent/Assistant.h"

#include "core/Translatable.h"
#include "core/Utilities.h"
#include "game/MeldRules.h"
#include "game/Messages.h"
#include "game/Prompts.h"
#include "game/RoundFlow.h"
#include "game/TurnActions.h"
#include "game/TurnRules.h"
#include "opponent/Grandmaster.h"
#include "ports/Sounds.h"
#include "ports/TableView.h"

#include <algorithm>
#include <optional>

namespace quorvane {

namespace {
std::string RankWord(CardCode c) {
    return RankName(c);
}

// "a, b": the items of a list, each a text of its own.
std::string ListOf(const std::string& items, const std::string& next) {
    return Compose(QV_TR("Table", "%1, %2"), { items, next });
}

// A suggested meld and the points it scores.
std::string MeldLine(const std::string& cards, int points) {
    return ComposeN(QV_TRN("Assistant", "Meld the %1 for %n points."), points, { cards });
}
std::string MeldLine(const std::string& cards, const std::string& suits, int points) {
    return ComposeN(
        QV_TRN("Assistant", "Meld the %1 of %2 for %n points."), points, { cards, suits });
}

std::string Plural(CardCode c) {
    return RankPluralName(c);
}

// The user's cards in rank order, suits in order within a rank, the ace first.
int RankOrder(CardCode c) {
    // The factor 10 lets the rank outweigh the suit: rank 7 in suit 2 gives 72, rank 8 in suit 1
    // gives 81.
    return CardRank(c) * 10 + CardSuit(c);
}

// Slots already selected are passed over, so two equal cards in a meld select two different slots.
// False means that no unselected copy is in hand, or that ToggleSelect refused.
bool SelectCard(GameContext& ctx, CardCode card) {
    Hand& hand = ctx.state.PlayerHand;
    for (int slot = 1; slot <= hand.SlotCount; ++slot) {
        if (hand.HasCard(slot) && !hand.IsSelected(slot) && SameCard(hand[slot], card))
            return ToggleSelect(ctx, slot);
    }
    return false;
}

// Lets go of every selected card the user's actions let go of; the must-meld card stays.
void DeselectAll(GameContext& ctx) {
    const GameState& s = ctx.state;
    const Hand& hand = s.PlayerHand;
    for (int slot = 1; slot <= hand.SlotCount && hand.SelectedCount > 0; ++slot) {
        if (hand.HasCard(slot) && hand.IsSelected(slot)
            && !(s.MustMeldCard != 0 && SameCard(hand[slot], s.MustMeldCard)))
            ToggleSelect(ctx, slot);
    }
}

// Whether the selected cards would go onto the target as they stand, asked before the play so
// that a card which cannot go alone waits for the next instead of being refused.
bool SelectionMelds(const GameContext& ctx, int target) {
    const Hand& hand = ctx.state.PlayerHand;
    std::vector<CardCode> cards;
    for (int slot = 1; slot <= hand.SlotCount; ++slot) {
        if (hand.HasCard(slot) && hand.IsSelected(slot))
            cards.push_back(hand[slot]);
    }
    return !cards.empty() && TestMeld(cards, target, ctx.state.Melds, ctx.prefs.rules).valid;
}

// The order in which a new meld's cards (in rank order) are laid one by one: from the top down,
// or, when the card taken from the pile is among them (it stays selected and so goes first),
// from that card up and then down, so that each card fits an end of the meld as it grows.
std::vector<CardCode> LayingOrder(const std::vector<CardCode>& cards, CardCode mustMeld) {
    std::vector<CardCode> order;
    const auto must = std::find_if(cards.begin(), cards.end(),
        [mustMeld](CardCode c) { return mustMeld != 0 && SameCard(c, mustMeld); });
    if (must == cards.end())
        return { cards.rbegin(), cards.rend() };
    order.assign(must, cards.end());
    order.insert(order.end(), std::make_reverse_iterator(must), cards.rend());
    return order;
}

int MeldHolding(const GameState& s, CardCode card) {
    for (int m = 1; m <= s.Melds.MeldCount; ++m) {
        for (int i = 1; i <= s.Melds[m].Count; ++i) {
            if (SameCard(s.Melds[m][i], card))
                return m;
        }
    }
    return 0;
}

// The Assistant's error when the card taken from the pile cannot be melded; true for "Undo".
bool TakenCardCannotMeld(GameContext& ctx, CardCode card) {
    ctx.assistant.PointCard = card;
    Bell(ctx);
    return ShowMessage(ctx,
               { .text = Compose(QV_TR("Assistant", "You took the %1, but it cannot be melded"),
                     { CardName(card) }),
                   .kind = MessageKind::Notice,
                   .captions = { QV_TR("Messages", "OK"), QV_TR("Messages", "Undo") },
                   .title = QV_TR("Assistant", "Quorvane Assistant - Error") })
        == 2;
}

// The AutoPlayer cannot meld the card it took: it takes the cards back and draws from the stock
// instead (with nothing left to draw, the round is over).
void RetakeFromStock(GameContext& ctx) {
    GameState& s = ctx.state;
    if (!UndoTurn(ctx) || s.Phase != TurnPhase::TakeCard)
        return;
    if (s.StockEmpty()) {
        s.Phase = TurnPhase::RoundOver;
        EndRound(ctx);
        return;
    }
    if (TakeStock(ctx))
        ctx.assistant.ContinueFlag = true;
}
} // namespace

void SuggestCommand(GameContext& ctx) {
    // Only the user's own turn can be suggested, and never while something else holds the table.
    const TurnPhase phase = ctx.state.Phase;
    if (ctx.CommandsBlocked()
        || (phase != TurnPhase::TakeCard && phase != TurnPhase::MeldOrDiscard)) {
        ctx.ports.sounds.Beep();
        return;
    }
    ctx.assistant.ContinueFlag = false;
    ctx.message.PendingSpeech = QV_TR("Speech", "I would do this.");
    AssistantStep(ctx);
    if (ctx.assistant.ContinueFlag) {
        ctx.message.PendingSpeech = QV_TR("Speech", "And now this.");
        ctx.state.Phase = TurnPhase::MeldOrDiscard;
        AssistantStep(ctx);
    }
}

void PlanForUser(Engine& e) {
    Seat& s = e.table;
    e.ResetPlan();
    if (s.Phase == TurnPhase::TakeCard) {
        s.MustMeldCard = 0;
        s.JustTakenCard = 0;
        e.SavePlan();
        e.SearchDiscardTake();
        e.RestorePlan();
        if (e.TakePosition > 0) {
            s.Phase = TurnPhase::MeldOrDiscard;
            return;
        }
        if (!s.StockEmpty()) {
            e.ResetPlan();
            e.Plan.Header().Kind = DrawStock;
            e.TakePosition = 0;
            e.SavePlan();
            return;
        }
        s.Phase = TurnPhase::RoundOver;
        return;
    }
    // The user has taken a card already: what was taken stays a constraint of the turn.
    e.Plan.Header().Kind = DrawStock + AlreadyTaken;
    e.Plan.Header().Card(1) = -1;
    e.TakePosition = -1;
    s.Phase = TurnPhase::MeldOrDiscard;
    const Seat saved = s;
    // A meld begun earlier in the turn must be completed before the turn can end: the searches
    // complete it first, and while it stays unfinished the plan holds no discard. The first
    // ordering's plan always replaces this one, whose discard is left unrated.
    if (!s.Melds.HasUnfinished())
        e.AddDiscardStep(Engine::DiscardTiming::Unrated);
    e.SavePlan();
    const int orderings = e.Skill() > 1 ? 2 : 1;
    int firstSum = 0;
    Engine::KeptDiscard kept;
    for (int ordering = 1; ordering <= orderings; ++ordering) {
        // A first ordering that laid nothing left the seat as it was saved.
        if (ordering == 1 || !e.SecondOrderingLaysNothing())
            e.PutBack(saved);
        e.YieldToWindow();
        e.SearchHand(ordering);
        if (!s.Melds.HasUnfinished())
            e.AddTrialDiscardStep();
        const int sum = e.Plan.LastEntry >= 4 ? e.Plan.PlayPointsTotal() : 0;
        if (ordering == 1) {
            e.KeepPlan(kept);
            firstSum = sum;
        } else if (sum >= firstSum) {
            e.KeepPlan(kept);
        }
    }
    e.SettleKept(kept);
}

namespace {
// The card the suggestion points at: the discard when it is the only step, else the first card
// played.
CardCode PointedCard(const TurnPlan& plan, int steps) {
    CardCode firstPlayCard = 0;
    for (int i = 1; i <= plan.LastEntry; ++i) {
        const PlanEntry& entry = plan[i];
        if (entry.Kind == DiscardCard && steps == 1)
            return entry.Card(1);
        if (entry.IsPlay() && firstPlayCard == 0 && entry.Count > 0)
            firstPlayCard = entry.Card(1);
    }
    return firstPlayCard;
}

// The steps a plan tells the user to make.
int SuggestedSteps(const TurnPlan& plan) {
    int steps = 0;
    if (plan.Header().Kind < AlreadyTaken && plan.Header().Kind != GoOut
        && plan.Header().Kind != EmptyEntry)
        ++steps;
    for (int i = 2; i <= plan.LastEntry; ++i) {
        const int k = plan[i].Kind;
        if (k < AlreadyTaken && k != GoOut)
            ++steps;
    }
    return steps;
}
} // namespace

std::string ComposeSuggestion(Engine& e) {
    GameContext& ctx = e.ctx;
    const GameState& s = e.live;
    const TurnPlan& plan = e.Plan;
    std::string text;
    if (ctx.assistant.ContinueFlag) {
        text += QV_TR("Assistant", "You need to complete your turn");
        text += "\n";
        text += Compose(QV_TR("Assistant", "(The %1 was added from the stock)"),
            { CardName(s.StockPile[static_cast<std::size_t>(s.StockNext - 1)]) });
        text += "\n";
        text += "\n";
    }
    text += QV_TR("Assistant", "You could...");
    text += "\n\n";
    const int steps = SuggestedSteps(plan);
    // Only a meld begun this turn that the hand cannot complete leaves nothing to play: the turn
    // can end only once it is taken back.
    if (steps == 0) {
        text += QV_TR("Assistant", "Undo the unfinished meld");
        text += "\n";
    }
    int number = 0;
    auto line = [&](const std::string& body, bool feed) {
        text += steps >= 2
            ? Compose(QV_TR("Assistant", "%1. %2"), { PadFormat(++number, "###"), body })
            : body;
        if (feed)
            text += "\n";
    };
    for (int i = 1; i <= plan.LastEntry; ++i) {
        const PlanEntry& entry = plan[i];
        switch (entry.Kind) {
        case DrawStock:
            line(QV_TR("Assistant", "Take a new card from the stock"), true);
            break;
        case TakeDiscard:
            line(Compose(
                     QV_TR("Assistant", "Take the %1"), { CardName(s.DiscardAt(e.TakePosition)) }),
                true);
            break;
        case NewGroup: {
            if (IsJoker(entry.Card(1))) {
                line(MeldLine(Plural(entry.Card(1)), entry.Points), true);
                break;
            }
            std::string suits;
            for (int c = 1; c <= entry.Count; ++c)
                suits = c == 1 ? SuitName(entry.Card(c)) : ListOf(suits, SuitName(entry.Card(c)));
            line(MeldLine(Plural(entry.Card(1)), suits, entry.Points), true);
            break;
        }
        case NewLowAceRun:
        case NewRun: {
            std::string ranks;
            for (int c = 1; c <= entry.Count; ++c)
                ranks = c == 1 ? RankWord(entry.Card(c)) : ListOf(ranks, RankWord(entry.Card(c)));
            line(MeldLine(ranks, SuitName(entry.Card(1)), entry.Points), true);
            break;
        }
        case LayOff:
            if (entry.Count == 1)
                line(MeldLine(CardName(entry.Card(1)), entry.Points), true);
            else
                line(MeldLine(ListOf(RankWord(entry.Card(1)), RankWord(entry.Card(2))),
                         SuitName(entry.Card(1)), entry.Points),
                    true);
            break;
        case DiscardCard:
            line(Compose(e.TakePosition == 0 ? QV_TR("Assistant", "Discard the new card or the %1")
                                             : QV_TR("Assistant", "Discard the %1"),
                     { CardName(entry.Card(1)) }),
                false);
            break;
        case GoOut:
            text += "\n\n" + std::string(16, ' ') + QV_TR("Assistant", "... and you're out!");
            break;
        default:
            break;
        }
    }
    ctx.assistant.PointCard = PointedCard(plan, steps);
    ctx.assistant.SuggestionText = text;
    return text;
}

void AssistantStep(GameContext& ctx) {
    GameState& s = ctx.state;
    TableView& view = ctx.ports.view;
    const bool autoPlayer = ctx.autoPlay.AutoPlayerRunning;
    view.SetBusyPointer(true);
    // The searches let the window run now and then, and the suggestion waits on the user's
    // answer: nothing may act on the table meanwhile.
    std::optional<TableHold> hold(std::in_place, ctx);
    SkillLevel skill = static_cast<SkillLevel>(
        std::clamp(ctx.assistant.AutoPlayerSkill, 0, kSkillLevelCount - 1));
    if (!autoPlayer) {
        ctx.autoPlay.AssistantComputing = true;
        skill = SkillLevel::Expert;
    }
    // Grandmaster plans as Master and then weighs Master's take and discard by its search.
    const bool grandmaster = skill == SkillLevel::Grandmaster;
    // The plan is worked out from the user's seat; the table itself stays as it is.
    Engine e(ctx, grandmaster ? SkillLevel::Master : skill, SideCode::Player);
    Seat& seat = e.table;
    CardCode chosenDiscard = 0;
    const TurnPhase keptPhase = s.Phase;
    s.LastOpponentCard = 0;
    bool undoChosen = false;
    bool retake = false;
    const bool stockChosen
        = grandmaster && keptPhase == TurnPhase::TakeCard && UserSideTake(ctx) == TakeChoice::Stock;
    PlanForUser(e);
    // The search found the stock better than Master's take from the pile.
    if (stockChosen && e.TakePosition > 0 && !seat.StockEmpty() && !e.Stopped()) {
        seat.Phase = keptPhase;
        e.ResetPlan();
        e.Plan.Header().Kind = DrawStock;
        e.TakePosition = 0;
        e.SavePlan();
    }
    if (seat.Phase == TurnPhase::RoundOver) {
        hold.reset();
        ctx.autoPlay.AssistantComputing = false;
        view.SetBusyPointer(false);
        s.Phase = TurnPhase::RoundOver;
        EndRound(ctx);
        return;
    }
    e.RestorePlan();
    if (keptPhase == TurnPhase::MeldOrDiscard) {
        // The user's own constraints of the turn, in place of the search's trial values.
        seat.MustMeldCard = s.MustMeldCard;
        seat.JustTakenCard = s.JustTakenCard;
    }
    e.MergePlan();
    e.SavePlan();
    // The AutoPlayer shows no suggestion: only the card it points at is needed.
    if (autoPlayer)
        ctx.assistant.PointCard = PointedCard(e.Plan, SuggestedSteps(e.Plan));
    else
        ComposeSuggestion(e);
    if (!e.Stopped()) {
        // The taken card may be on the table already, begun as a meld of its own.
        if (MustMeldCardHeld(s) && keptPhase == TurnPhase::MeldOrDiscard
            && e.Plan[2].Kind == EmptyEntry) {
            if (autoPlayer)
                retake = true;
            else
                undoChosen = TakenCardCannotMeld(ctx, seat.MustMeldCard);
        } else if (autoPlayer) {
            ctx.assistant.ExecuteFlag = true;
        } else {
            const std::string title = ctx.assistant.ContinueFlag
                ? QV_TR("Assistant", "Quorvane Assistant (Continued)")
                : QV_TR("Assistant", "Quorvane Assistant");
            ctx.autoPlay.AssistantComputing = false;
            const int answer = ShowMessage(ctx,
                { .text = ctx.assistant.SuggestionText,
                    .kind = MessageKind::Announcement,
                    .captions = { QV_TR("Messages", "Do It"), QV_TR("Messages", "No Thanks") },
                    .title = title });
            ctx.assistant.ExecuteFlag = answer == 1;
        }
    }
    if (keptPhase == TurnPhase::MeldOrDiscard && e.Plan.LastEntry <= 3
        && e.Plan[3].Kind == DiscardCard)
        ctx.assistant.PointCard = e.Plan[3].Card(1);
    if (grandmaster && ctx.assistant.ExecuteFlag && keptPhase == TurnPhase::MeldOrDiscard
        && !e.Stopped()) {
        e.RestorePlan();
        bool discards = false;
        for (int i = 2; i <= e.Plan.LastEntry; ++i)
            discards = discards || e.Plan[i].Kind == DiscardCard;
        if (discards)
            chosenDiscard = UserSideDiscard(ctx, e.Plan, e.TakePosition);
        if (e.Stopped())
            ctx.assistant.ExecuteFlag = false;
    }
    hold.reset();
    PromptForPhase(ctx, keptPhase);

    if (ctx.prefs.AutoMouse && !autoPlayer) {
        if (keptPhase == TurnPhase::TakeCard) {
            if (e.TakePosition > 0)
                view.PointerToDiscard(e.TakePosition);
            else
                view.PointerToStock();
        } else if (const int slot = s.PlayerHand.FindCard(ctx.assistant.PointCard); slot > 0) {
            view.PointerToHandCard(slot);
        }
    }
    view.SetBusyPointer(false);
    ctx.autoPlay.AssistantComputing = false;
    if (undoChosen) {
        UndoTurn(ctx);
    } else if (retake) {
        RetakeFromStock(ctx);
    } else if (ctx.assistant.ExecuteFlag) {
        e.ImposedDiscard = chosenDiscard;
        CarryOutForUser(e);
        ctx.assistant.ExecuteFlag = false;
    }
}

void CarryOutForUser(Engine& e) {
    GameContext& ctx = e.ctx;
    GameState& s = e.live;
    TableView& view = ctx.ports.view;
    const bool autoPlayer = ctx.autoPlay.AutoPlayerRunning;
    const bool animate = !ctx.prefs.NoAnimation;
    // The plan's take values stay on the engine's seat; the user's actions set the real ones.
    e.RestorePlan();
    e.CommitPlan();
    ctx.assistant.ContinueFlag = false;
    const int round = s.RoundNumber;
    const int game = s.GameNumber;
    ctx.autoPlay.AssistantDriving = true;
    std::optional<TableHold> hold;
    if (!autoPlayer) {
        view.SetBusyPointer(true);
        hold.emplace(ctx);
    }
    DeselectAll(ctx);
    auto roundChanged = [&] { return s.RoundNumber != round || s.GameNumber != game; };
    // Set when the card taken from the pile is still in hand and the plan has no play left for it.
    bool takenCardStuck = false;
    const TurnPlan& plan = e.CommittedPlan;
    for (int i = 1; i <= plan.LastEntry; ++i) {
        if (e.Stopped())
            break;
        if (roundChanged()) {
            ctx.assistant.ContinueFlag = false;
            break;
        }
        const PlanEntry& entry = plan[i];
        const bool acts = entry.IsPlay() || entry.Kind == DiscardCard || entry.Kind == GoOut;
        if (acts && MustMeldCardHeld(s) && !(entry.IsPlay() && entry.Holds(s.MustMeldCard))) {
            takenCardStuck = true;
            break;
        }
        bool carriedOut = true;
        switch (entry.Kind) {
        case DrawStock: {
            s.Phase = TurnPhase::TakeCard;
            view.HighlightStock();
            if (!animate)
                Delay(ctx, 1000);
            if (TakeStock(ctx))
                ctx.assistant.ContinueFlag = true;
            s.Phase = TurnPhase::MeldOrDiscard;
            break;
        }
        case TakeDiscard: {
            s.Phase = TurnPhase::TakeCard;
            const int position = e.TakePosition;
            e.HighlightChosenDiscard(position);
            carriedOut = PickUpDiscards(ctx, position);
            if (carriedOut) {
                Delay(ctx, 1000);
                s.LastOpponentCard = 0;
            }
            break;
        }
        case NewGroup:
        case NewLowAceRun:
        case NewRun:
        case LayOff: {
            std::vector<CardCode> cards(
                entry.Cards.begin() + 1, entry.Cards.begin() + 1 + entry.Count);
            if (cards.size() > 2) {
                std::stable_sort(cards.begin(), cards.end(),
                    [](CardCode a, CardCode b) { return RankOrder(a) < RankOrder(b); });
                if (IsAce(cards.front()) && CardRank(cards.back()) == 13
                    && !ctx.prefs.rules.AceMustBeLow)
                    std::rotate(cards.begin(), cards.begin() + 1, cards.end());
            }
            if (cards.size() == 2 && entry.Kind == LayOff) {
                const int d = CardRank(cards[0]) - CardRank(entry.Anchor);
                if (d == 2 || d == -2)
                    std::swap(cards[0], cards[1]);
            }
            Delay(ctx, 1000);
            const bool layOff = entry.Kind == LayOff;
            const std::vector<CardCode> order = layOff ? cards : LayingOrder(cards, s.MustMeldCard);
            // Where the selection goes now: a lay-off onto the meld that holds its anchor; a new
            // meld's first cards as a new meld, the rest onto it.
            bool started = false;
            auto target = [&] {
                if (layOff)
                    return MeldHolding(s, entry.Anchor);
                return started ? s.Melds.MeldCount : NewMeld;
            };
            if (layOff && target() == 0)
                break; // its meld was held back: the cards stay in hand
            for (CardCode c : order) {
                if (roundChanged())
                    break;
                if (!SelectCard(ctx, c) && !s.PlayerHand.IsSelected(s.PlayerHand.FindCard(c)))
                    continue;
                // Card by card when animated; a card the rules will not take alone (a lone card
                // where only groups may be melded) waits for the next.
                if (animate && SelectionMelds(ctx, target()) && MeldCards(ctx, target()))
                    started = true;
            }
            if (!roundChanged() && s.PlayerHand.SelectedCount > 0)
                MeldCards(ctx, target());
            if (!roundChanged()) {
                DeselectAll(ctx);
                takenCardStuck = entry.Holds(s.MustMeldCard) && MustMeldCardHeld(s);
            }
            break;
        }
        case DiscardCard: {
            const int imposed = e.ImposedDiscard != 0 ? s.PlayerHand.FindCard(e.ImposedDiscard) : 0;
            const int slot = imposed != 0 ? imposed : s.PlayerHand.FindCard(entry.Card(1));
            if (slot == 0)
                break;
            Delay(ctx, 1000);
            DeselectAll(ctx);
            Discard(ctx, slot);
            break;
        }
        case GoOut:
            // The last meld has already ended the round through the user's own action.
            Delay(ctx, 1000);
            break;
        default:
            break;
        }
        if (!carriedOut || takenCardStuck)
            break;
    }
    if (!roundChanged() && !e.Stopped() && MustMeldCardHeld(s)
        && s.Phase == TurnPhase::MeldOrDiscard)
        takenCardStuck = true;
    ctx.autoPlay.AssistantDriving = false;
    if (!autoPlayer) {
        view.SetBusyPointer(false);
        hold.reset();
    }
    if (takenCardStuck) {
        if (autoPlayer)
            RetakeFromStock(ctx);
        else if (TakenCardCannotMeld(ctx, s.MustMeldCard))
            UndoTurn(ctx);
    }
}

} // namespace quorvane

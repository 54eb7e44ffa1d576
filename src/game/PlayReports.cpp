/*
 * Gathers what an observer needs to know about each event of play from the live game state and
 * hands it over. Each function returns at once when there is no observer, and otherwise copies the
 * current values into a small record or passes them straight on. Nothing is kept between calls, so
 * a notice is right only if the caller makes it after the state has changed and before the next
 * step resets it.
 */
#include "game/PlayReports.h"

#include "game/GameContext.h"
#include "game/RoundFlow.h"
#include "game/Scoring.h"
#include "ports/PlayObserver.h"

namespace quorvane {

namespace {
SidePoints Points(const PerSide<int>& p) {
    return { p.player, p.opponent };
}
} // namespace

void ReportDeal(GameContext& ctx, bool newGame) {
    if (!ctx.observer)
        return;
    const GameState& s = ctx.state;
    const Preferences& p = ctx.prefs;
    // The game's start goes out before its first deal, so an observer knows the rules when the
    // cards arrive. The user's skill is filled in only while the AutoPlayer plays the hand.
    if (newGame) {
        GameStart start;
        start.rules = p.rules;
        start.noAnimation = p.NoAnimation;
        start.quickDeal = p.QuickDeal;
        if (ctx.autoPlay.AutoPlayerRunning)
            start.userSkill = ctx.assistant.AutoPlayerSkill;
        start.opponentSkill = static_cast<int>(p.OpponentSkill);
        ctx.observer->GameStarted(start);
    }
    DealtRound deal;
    deal.round = s.RoundNumber;
    deal.starter = RoundStarter(ctx, s.RoundNumber);
    // Slots count from 1, so slot 0 is skipped: with a DeckSize of 52, slots 1 to 52 are copied.
    // That is the whole deck in dealing order, including the cards already in the hands.
    deal.stock.assign(s.StockPile.begin() + 1, s.StockPile.begin() + 1 + s.DeckSize);
    deal.user = s.PlayerHand.Cards();
    deal.opponent = s.OpponentHand.Cards();
    deal.discard = s.DiscardAt(1);
    ctx.observer->Dealt(deal);
}

void ReportTurnStart(GameContext& ctx, SideCode side) {
    if (ctx.observer)
        ctx.observer->TurnStarted(side, ctx.state.TurnCount);
}

void ReportStockTaken(GameContext& ctx, SideCode side, CardCode card) {
    if (ctx.observer)
        ctx.observer->TookStock(side, WithOrigin(card, FromStock));
}

void ReportDiscardsTaken(
    GameContext& ctx, SideCode side, int position, const std::vector<CardCode>& cards) {
    if (ctx.observer)
        ctx.observer->TookDiscards(side, position, cards);
}

void ReportMeld(GameContext& ctx, SideCode side, int meld, bool isNew,
    const std::vector<CardCode>& cards, int points) {
    if (!ctx.observer)
        return;
    // The cards as the side lays them, whatever pile they came from.
    const int origin = side == SideCode::Player ? FromStock : ByOpponent;
    std::vector<CardCode> played;
    for (CardCode c : cards)
        played.push_back(WithOrigin(c, origin));
    // The meld is read from the table here, so the play must already be on it when this is called.
    ctx.observer->Melded(side, meld, isNew, played, points, ctx.state.Melds[meld]);
}

void ReportDiscard(GameContext& ctx, SideCode side, CardCode card) {
    if (ctx.observer)
        ctx.observer->Discarded(
            side, WithOrigin(card, side == SideCode::Player ? ByPlayer : ByOpponent));
}

void ReportUndo(GameContext& ctx, SideCode side) {
    if (ctx.observer)
        ctx.observer->Undone(side);
}

void ReportSwap(GameContext& ctx) {
    if (ctx.observer)
        ctx.observer->Swapped(ctx.state.PlayerHand.Cards(), ctx.state.OpponentHand.Cards());
}

// Needs the scored round: the winner and totals are read from the state, and the hands must still
// hold their leftover cards for HeldValue. EndRound calls it before the round number moves on.
void ReportRoundEnd(GameContext& ctx) {
    if (!ctx.observer)
        return;
    const GameState& s = ctx.state;
    const Rules& rules = ctx.prefs.rules;
    RoundResult r;
    r.round = s.RoundNumber;
    r.held = { HeldValue(s, SideCode::Player, rules), HeldValue(s, SideCode::Opponent, rules) };
    r.bonus = Points(GoingOutBonuses(s, rules));
    r.score = Points(s.RoundScore);
    r.total = Points(s.GameTotal);
    r.winner = RoundWinner(s);
    ctx.observer->RoundEnded(r);
}

// An empty winner means a tie. The totals and rounds won must still be those of the finished game,
// so this comes before StartNextGame clears them.
void ReportGameEnd(GameContext& ctx, std::optional<SideCode> winner) {
    if (!ctx.observer)
        return;
    const GameState& s = ctx.state;
    GameResult g;
    g.winner = winner;
    g.total = Points(s.GameTotal);
    g.roundsWon = Points(s.RoundsWon);
    ctx.observer->GameEnded(g);
}

} // namespace quorvane

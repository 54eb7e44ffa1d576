#include "opponent/ComputerOpponent.h"

#include "game/GameContext.h"
#include "opponent/Engine.h"
#include "opponent/Grandmaster.h"

namespace quorvane {

SwappedHands::SwappedHands(GameState& state)
    : state_(state)
    , selected_(state.PlayerHand.selected)
    , selectedCount_(state.PlayerHand.SelectedCount) {
    state_.SwapHands(true);
}

SwappedHands::~SwappedHands() {
    state_.SwapHands(true);
    state_.PlayerHand.selected = selected_;
    state_.PlayerHand.SelectedCount = selectedCount_;
}

void ComputerOpponent::PlayTurn(GameContext& ctx) {
    if (ctx.prefs.OpponentSkill == SkillLevel::Grandmaster) {
        GrandmasterTurn(ctx);
        return;
    }
    Engine engine(ctx, ctx.prefs.OpponentSkill);
    engine.PlayTurn();
}

bool ComputerOpponent::CanMeldCard(GameContext& ctx, CardCode card) {
    GameState& state = ctx.state;
    const int slot = state.PlayerHand.FindCard(card);
    if (slot == 0)
        return false;
    const TurnPhase phase = state.Phase;
    // Asked in the middle of the user's discard, which no window event may enter.
    Engine engine(ctx, SkillLevel::Expert);
    engine.MayYield = false;
    bool meldable = false;
    {
        SwappedHands swapped(state);
        for (int ordering = 1; ordering <= 2 && !meldable; ++ordering) {
            state.SaveSide(SideCode::Opponent);
            engine.FillCardGrid(OpponentCards, true);
            engine.SearchMelds(ordering);
            meldable = state.OpponentHand[slot] == EmptySlot;
            state.RestoreSide(SideCode::Opponent);
        }
    }
    state.Phase = phase;
    return meldable;
}

} // namespace quorvane

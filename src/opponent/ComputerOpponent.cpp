#include "opponent/ComputerOpponent.h"

#include "game/GameContext.h"
#include "opponent/Engine.h"
#include "opponent/Grandmaster.h"

namespace quorvane {

void ComputerOpponent::PlayTurn(GameContext& ctx) {
    if (ctx.prefs.OpponentSkill == SkillLevel::Grandmaster) {
        GrandmasterTurn(ctx);
        return;
    }
    Engine engine(ctx, ctx.prefs.OpponentSkill);
    engine.PlayTurn();
}

bool ComputerOpponent::CanMeldCard(GameContext& ctx, CardCode card) {
    const int slot = ctx.state.PlayerHand.FindCard(card);
    if (slot == 0)
        return false;
    // Asked in the middle of the user's discard, which no window event may enter; the searches
    // run on the user's seat, slot for slot as the hand lies.
    Engine engine(ctx, SkillLevel::Expert, SideCode::Player);
    engine.MayYield = false;
    const Seat seat = engine.table;
    bool meldable = false;
    for (int ordering = 1; ordering <= 2 && !meldable; ++ordering) {
        engine.table = seat;
        engine.SearchHand(ordering);
        meldable = engine.table.Own[slot] == EmptySlot;
    }
    return meldable;
}

} // namespace quorvane

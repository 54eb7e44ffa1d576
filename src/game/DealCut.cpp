#include "game/DealCut.h"

#include "core/Translatable.h"
#include "game/GameContext.h"
#include "game/Shuffle.h"
#include "game/SoundEvents.h"

#include <algorithm>

namespace quorvane {

int OpponentCutPosition(int deckSize, int v) {
    const int w = std::max((deckSize - v) / 2, 1);
    // Halfway below can be the user's own card (17 of 52): the opponent takes the next one.
    return w == v ? w + 1 : w;
}

CutOutcome CutForDeal(GameContext& ctx, int v) {
    GameState& s = ctx.state;
    CutOutcome cut;
    cut.playerCard = s.StockPile[static_cast<std::size_t>(v)];
    cut.opponentCard = s.StockPile[static_cast<std::size_t>(OpponentCutPosition(s.DeckSize, v))];
    // The ace is the lowest card of the cut whatever the rules say; a joker the highest.
    const int mine = CardRank(cut.playerCard);
    const int yours = CardRank(cut.opponentCard);
    PlayEventSound(ctx, SoundEvent::PlaceCard);
    PlayEventSound(ctx, SoundEvent::PlaceCard);
    if (mine == yours) {
        cut.tie = true;
        cut.playerText = QV_TR("Table", "Tie!");
        cut.opponentText = QV_TR("Table", "Cut\nAgain");
        cut.spoken = QV_TR("Speech", "Cut Again");
        Shuffle(ctx, false);
    } else if (mine > yours) {
        cut.playerText = QV_TR("Table", "Player\ndeals.");
        cut.opponentText = QV_TR("Table", "Opponent\nstarts.");
        cut.spoken = QV_TR("Speech", "Your deal.");
        cut.starter = SideCode::Opponent;
    } else {
        cut.playerText = QV_TR("Table", "Player\nstarts.");
        cut.opponentText = QV_TR("Table", "Opponent\ndeals.");
        cut.spoken = QV_TR("Speech", "My deal.");
        cut.starter = SideCode::Player;
    }
    if (!cut.tie)
        s.GameStarter = cut.starter;
    SpeakText(ctx, cut.spoken);
    return cut;
}

} // namespace quorvane

/*
 * Refills the stock with the codes 10, 20 and so on up to DeckSize * 10, each in a random free
 * place, and keeps DeckShown in step with the view.
 */
#include "game/Shuffle.h"

#include "game/GameContext.h"
#include "game/SoundEvents.h"
#include "ports/Clock.h"
#include "ports/TableView.h"

namespace quorvane {

void Shuffle(GameContext& ctx, bool showDeck) {
    GameState& s = ctx.state;
    PlayEventSound(ctx, SoundEvent::Shuffle);
    const bool deckWasShown = ctx.flow.DeckShown;
    if (showDeck && deckWasShown) {
        ctx.ports.view.HideDeck();
        ctx.flow.DeckShown = false;
    }

    s.DeckSize = ctx.prefs.rules.DeckSize();
    s.StockPile.fill(0);
    CardCode next = 10;
    while (next <= s.DeckSize * 10) {
        ctx.random.Reseed(static_cast<float>(ctx.ports.clock.SecondsSinceMidnight() - 42.0));
        // Places count from 1: a draw of 0.5 with 52 cards gives 27.
        const int position = static_cast<int>(s.DeckSize * ctx.random.Next() + 1);
        auto& place = s.StockPile[static_cast<std::size_t>(position)];
        // On a taken place next stays unchanged, so the same card tries again and none is lost.
        if (place == 0) {
            place = next;
            next = static_cast<CardCode>(next + 10);
        }
    }

    if (showDeck && deckWasShown && !ctx.prefs.QuickDeal) {
        ctx.ports.view.DrawDeck();
        ctx.flow.DeckShown = true;
    }
}

} // namespace quorvane

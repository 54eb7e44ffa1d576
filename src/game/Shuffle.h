// The shuffle: every card put into a random free place of the stock, one card after the other.
#pragma once

namespace quorvane {

struct GameContext;

// Fills the stock for a new deal. With showDeck the deck is hidden while the cards are mixed.
void Shuffle(GameContext& ctx, bool showDeck);

} // namespace quorvane

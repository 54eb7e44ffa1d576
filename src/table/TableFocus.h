// The keyboard's focus on the table: which place (the stock, the discard pile, the user's hand,
// the melds, the table for a new meld) and which card of it, moved by Tab and the arrow keys and
// kept on the same card as the game changes; and the names the table's places and cards are read
// and spoken by, which never name a card the user cannot see.
#pragma once

#include "game/GameState.h"

#include <string>
#include <vector>

namespace quorvane {

enum class FocusPlace { Stock, Discards, Hand, Melds, Table };

struct TableFocus {
    FocusPlace place = FocusPlace::Hand;
    // The pile position (1 = bottom), the hand slot, or the meld number; 0 on the stock and the
    // table.
    int index = 0;
    // The card of the meld (1 = its first row); 0 elsewhere.
    int card = 0;
    // The card under the focus when it was set, so the focus follows it through sorts and takes.
    CardCode code = 0;
    bool operator==(const TableFocus&) const = default;
};

enum class FocusMove { Next, Previous, Left, Right, Up, Down, First, Last };

// The places Tab visits, in order: the pile and the melds only while they hold cards.
std::vector<FocusPlace> FocusOrder(const GameState& state);
// The focus on a place: the pile's top card, the hand's first card, the first meld.
TableFocus FocusOn(const GameState& state, FocusPlace place);
TableFocus MoveFocus(const GameState& state, TableFocus focus, FocusMove move);
// The focus kept valid after the game changed: on its card if that is still in the place, else
// on the nearest card; a place that emptied gives the focus to the next place that has cards.
TableFocus KeepFocus(const GameState& state, TableFocus focus);
// The card under the focus, 0 on the stock, the table or an empty place.
CardCode FocusedCard(const GameState& state, const TableFocus& focus);

// Names as the screen reader reads them.
std::string HandName(const Hand& hand); // "Your hand, 13 cards"
std::string OpponentHandName(const Hand& hand); // "Opponent's hand, 12 cards"
std::string PileName(int count); // "Discard pile, 4 cards"
std::string StockName(const GameState& state); // "Stock, 25 cards"
// "Meld 2, the opponent's: run of Hearts, Seven to Ten" (or "yours", or "yours and the
// opponent's" when both laid cards on it).
std::string MeldName(const MeldTable& melds, int meld);
std::string MeldsName(const MeldTable& melds); // "Melds, 3 melds"
std::string TableName(); // the table, where a new meld is laid
// A short phrase for the focus, as spoken: the card's name (with "selected" for a selected hand
// card), a meld's name with its card, or the place's name.
std::string FocusPhrase(const GameState& state, const TableFocus& focus);

// Cards in words: "Seven, Eight, Nine of Hearts" when they share a suit (lowest first), else
// each card's name ("Seven of Clubs, Seven of Hearts").
std::string CardsPhrase(std::vector<CardCode> cards);
// What the opponent did, as it is told: a card drawn from the stock is never named.
std::string OpponentTookStockPhrase(); // "Opponent takes a card from the stock"
std::string OpponentTookDiscardsPhrase(const std::vector<CardCode>& cards);
std::string OpponentMeldedPhrase(int meld, bool isNew, const std::vector<CardCode>& cards);
std::string OpponentDiscardedPhrase(CardCode card); // "Opponent discards Two of Clubs"

} // namespace quorvane

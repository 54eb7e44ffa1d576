// Puts cards where a test wants them: the user's hand, the stock, the discard pile, the melds.
#pragma once

#include "game/GameContext.h"
#include "game/MeldRules.h"
#include "support/CardNotation.h"

#include <sstream>
#include <string>

namespace quorvane::test {

// A hand holding the cards given, in order from slot 1.
inline void SetHand(Hand& hand, const std::string& cards) {
    hand.Clear();
    for (CardCode c : Cards(cards))
        hand[++hand.SlotCount] = c;
    hand.RecountCards();
}

// The stock's next cards, top first, at the end of a deck of the rules' size, where a deal leaves
// them.
inline void SetStock(GameState& s, const std::string& cards, const Rules& rules = Rules {}) {
    const auto codes = Cards(cards);
    s.DeckSize = rules.DeckSize();
    s.StockNext = s.DeckSize - static_cast<int>(codes.size()) + 1;
    for (std::size_t i = 0; i < codes.size(); ++i)
        s.StockPile[static_cast<std::size_t>(s.StockNext) + i] = codes[i];
}

// The discard pile, bottom first. The origin digit says who discarded the cards: the side whose
// turn it is not, so the opponent on the user's turn and the user on the opponent's.
inline void SetDiscards(GameState& s, const std::string& cards, int digit) {
    const auto codes = Cards(cards, digit);
    s.DiscardCount = 0;
    for (CardCode c : codes)
        s.DiscardPile[static_cast<std::size_t>(++s.DiscardCount)] = c;
}

// A new meld on the table, laid by the side given. It is laid even when the cards make no whole
// meld yet (a single card starts a meld laid card by card); the result says whether they do.
inline bool AddMeld(GameState& s, const std::string& cards, SideCode side = SideCode::Opponent,
    const Rules& rules = Rules {}) {
    const auto codes = Cards(cards);
    const auto verdict = TestMeld(codes, NewMeld, s.Melds, rules);
    ApplyMeld(codes, NewMeld, verdict, s.Melds, side);
    return verdict.valid;
}

// A meld table with no room left: sixteen records, the last two the run of Eight down to Three of
// Hearts as the display shows a tall run in two columns (or, split off, its two halves the other
// way round, which do not join). Every card is on the table but the Two, Queen, King and Ace of
// Hearts.
inline void FillMeldTable(GameState& s, bool split) {
    AddMeld(s, "JH 10H 9H");
    for (const char* suit : { "C", "D", "S" }) {
        for (const char* ranks : { "A 2 3", "4 5 6", "7 8 9", "10 J Q" }) {
            std::string cards;
            std::istringstream in(ranks);
            for (std::string rank; in >> rank;)
                cards += rank + suit + " ";
            AddMeld(s, cards);
        }
    }
    AddMeld(s, "KC KD KS");
    AddMeld(s, split ? "8H 7H 6H" : "5H 4H 3H");
    AddMeld(s, split ? "5H 4H 3H" : "8H 7H 6H");
}

// The user's turn in the phase given, with the hand, stock and pile given.
inline void UserTurn(GameContext& ctx, TurnPhase phase, const std::string& hand,
    const std::string& stock = "2D 3D 4D", const std::string& discards = "9C") {
    GameState& s = ctx.state;
    s.Phase = phase;
    s.WhoseTurn = SideCode::Player;
    s.NoRound = false;
    s.JustTakenCard = 0;
    s.MustMeldCard = 0;
    s.ActedThisTurn = false;
    SetHand(s.PlayerHand, hand);
    SetHand(s.OpponentHand, "KS QS JS 10S 9S");
    SetStock(s, stock, ctx.prefs.rules);
    SetDiscards(s, discards, ByOpponent);
    if (phase == TurnPhase::MeldOrDiscard)
        s.SaveUndoPoint();
}

inline std::string HandText(const Hand& hand) {
    std::vector<CardCode> codes;
    for (int slot = 1; slot <= hand.SlotCount; ++slot)
        codes.push_back(hand[slot]);
    return Notation(codes);
}

inline int SlotOf(const Hand& hand, const std::string& card) {
    return hand.FindCard(Card(card));
}

} // namespace quorvane::test

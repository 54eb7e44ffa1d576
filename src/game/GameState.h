// The cards of the round in play: stock, discard pile, both hands, the meld table and the round
// and game counters, with the operations that move cards between them.
#pragma once

#include "core/Cards.h"
#include "core/Preferences.h"

#include <array>
#include <cstdint>
#include <vector>

namespace quorvane {

enum class TurnPhase : std::int16_t {
    Nothing = 0,
    Dealing = 1,
    TakeCard = 2, // the user must take a card
    MeldOrDiscard = 3, // the user has taken and may meld, lay off or discard
    OpponentTurn = 5,
    RoundOver = 6,
    AfterDeal = 999,
};

enum class MeldKind : int { None = 0, Group = 3, LowAceRun = 4, Run = 5 };

// A value for each side, indexed by SideCode.
template <typename T> struct PerSide {
    T player {};
    T opponent {};
    T& operator[](SideCode side) { return side == SideCode::Player ? player : opponent; }
    const T& operator[](SideCode side) const {
        return side == SideCode::Player ? player : opponent;
    }
};

inline constexpr int MaxHandSlots = 70;
inline constexpr int MaxMelds = 16;
inline constexpr int MaxMeldCards = 15;
inline constexpr int MaxDeck = 56;

// A hand; slot indexes are 1-based as everywhere in the game (index 0 is unused).
struct Hand {
    std::array<CardCode, MaxHandSlots + 1> slots {};
    std::array<bool, MaxHandSlots + 1> selected {}; // the user's hand only
    int SlotCount = 0;
    int EmptyCount = 0;
    int CardCount = 0;
    int SelectedCount = 0;
    int SetAsideStart = NoSetAside; // first gap slot of the set-aside group (the user only)

    CardCode& operator[](int slot) { return slots[static_cast<std::size_t>(slot)]; }
    CardCode operator[](int slot) const { return slots[static_cast<std::size_t>(slot)]; }
    bool IsSelected(int slot) const { return selected[static_cast<std::size_t>(slot)]; }
    void SetSelected(int slot, bool on) { selected[static_cast<std::size_t>(slot)] = on; }
    bool HasCard(int slot) const {
        return slot >= 1 && slot <= SlotCount && (*this)[slot] != EmptySlot;
    }
    bool HasSetAside() const { return SetAsideStart != NoSetAside; }
    void RecountCards() { CardCount = SlotCount - EmptyCount; }
    // The first slot holding the given card (compared by CardNumber), or 0.
    int FindCard(CardCode code) const;
    // The cards held, in slot order, gaps left out.
    std::vector<CardCode> Cards() const;
    void Clear();
    void ClearSelection();
};

struct Meld {
    MeldKind Kind = MeldKind::None;
    int Suit = 0;
    int Count = 0;
    std::array<CardCode, MaxMeldCards + 1> Cards {}; // 1-based, kept in descending order
    int High = 0;
    int Low = 0;

    CardCode operator[](int i) const { return Cards[static_cast<std::size_t>(i)]; }
    bool IsGroup() const { return Kind == MeldKind::Group; }
};

struct MeldTable {
    std::array<Meld, MaxMelds + 1> melds {}; // 1-based
    int MeldCount = 0;

    Meld& operator[](int m) { return melds[static_cast<std::size_t>(m)]; }
    const Meld& operator[](int m) const { return melds[static_cast<std::size_t>(m)]; }
    // The newest meld, or nullptr when the table is empty.
    const Meld* Newest() const {
        return MeldCount > 0 ? &melds[static_cast<std::size_t>(MeldCount)] : nullptr;
    }
    // Whether a meld of fewer than three cards lies on the table (a new meld of three or more may
    // have been laid after it, so it need not be the newest).
    bool HasUnfinished() const;
    bool Full() const { return MeldCount >= MaxMelds; }
    void Clear();
};

// Puts a meld's cards into descending order: by suit for a group, by rank for a run (the ace
// counting 14 in an ordinary run and 1 in a run with the ace low).
void OrderMeldCards(Meld& meld);

// The user's side as it stood before the turn's first action, for Undo.
struct SideSnapshot {
    MeldTable melds;
    int roundScore = 0;
    Hand hand;
    bool born = false;
    int setAsideStart = NoSetAside;
    int stockNext = 1;
    int discardCount = 0;
    TurnPhase turnPhase = TurnPhase::Nothing;
    int meldAreaWidth = 0;
};

enum class SortMode : int { Sort = 1, CompactOnly = 4 };

struct GameState {
    std::array<CardCode, MaxDeck + 1> StockPile {}; // 1-based, dealing order
    int StockNext = 1;
    int DeckSize = 52;
    std::array<CardCode, MaxDeck + 1> DiscardPile {}; // 1-based, position 1 at the bottom
    int DiscardCount = 0;
    Hand PlayerHand;
    Hand OpponentHand;
    MeldTable Melds;

    TurnPhase Phase = TurnPhase::Nothing;
    SideCode WhoseTurn = SideCode::Player;
    SideCode GameStarter = SideCode::Player;
    int RoundNumber = 1;
    int GameNumber = 1;
    int TurnCount = 1;
    PerSide<int> RoundScore;
    PerSide<int> GameTotal;
    PerSide<int> RoundsWon;
    PerSide<int> GamesWon;
    PerSide<bool> Born;
    CardCode MustMeldCard = 0;
    CardCode JustTakenCard = 0;
    bool ActedThisTurn = false;
    bool StockExhausted = false;
    bool NoRound = true;
    CardCode LastOpponentCard = 0;
    SkillLevel RoundSkill = SkillLevel::Carefree;

    // Laid down by the hand and meld display: the width of the set-aside gap in slots and the
    // width of the meld area, which a snapshot of the user's side keeps.
    int GroupGap = 4;
    int MeldAreaWidth = 0;

    PerSide<SideSnapshot> Snapshots; // the user's Undo point (the opponent's is not used)

    Hand& HandOf(SideCode side) { return side == SideCode::Player ? PlayerHand : OpponentHand; }
    const Hand& HandOf(SideCode side) const {
        return side == SideCode::Player ? PlayerHand : OpponentHand;
    }
    int StockLeft() const { return DeckSize - StockNext + 1; }
    bool StockEmpty() const { return StockNext > DeckSize; }
    CardCode StockTop() const { return StockPile[static_cast<std::size_t>(StockNext)]; }
    CardCode DiscardAt(int pos) const { return DiscardPile[static_cast<std::size_t>(pos)]; }

    // The top stock card onto the discard pile, keeping its origin digit.
    void TurnUpDiscard();
    void RemoveFromPlayerHand(int slot);
    // Puts a card (or several) taken in this turn into the user's hand. dropSlot is the slot the
    // card was dropped on, 0 for a plain click. Returns nothing; the hand is left unsorted.
    void PlaceInPlayerHand(CardCode code, int dropSlot, bool noPlayerSort);
    void SortPlayerHand(SortMode mode, const Preferences& prefs);
    void SortOpponentHand(bool sortAceLow);
    // Exchanges the two hands (the user's Swap Cards).
    void SwapHands();
    // Keeps the user's side as it stands, and puts it back (Undo).
    void SaveUndoPoint();
    void RestoreUndoPoint();
    // to = -1 moves the card beyond the last card, starting the set-aside group.
    void MoveWithinPlayerHand(int from, int to);
    // Drops a set-aside group that holds no card any more, compacting the hand in its order.
    void DissolveEmptySetAside();
    int SetAsideCardCount() const;
    // Empties the piles, hands and melds and clears the per-round variables.
    void ResetRound();
};

} // namespace quorvane

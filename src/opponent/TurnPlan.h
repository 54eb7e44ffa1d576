// The list of actions the computer intends for one turn, with the copies kept while a decision
// compares alternatives.
#pragma once

#include "core/Cards.h"

#include <array>

namespace quorvane {

enum PlanKind : int {
    DrawStock = 1, // header only
    TakeDiscard = 2, // header only
    NewGroup = 3,
    NewLowAceRun = 4,
    NewRun = 5,
    LayOff = 6,
    DiscardCard = 7,
    GoOut = 9, // the hand is empty: no discard
    EmptyEntry = 999,
};

inline constexpr int MaxPlanEntries = 25;
inline constexpr int MaxEntryCards = 15;
// PlanForUser marks a header whose take has already been made by adding this.
inline constexpr int AlreadyTaken = 100;

struct PlanEntry {
    int Kind = EmptyEntry;
    int Count = 0;
    int Suit = 0;
    std::array<CardCode, MaxEntryCards + 1> Cards {}; // 1-based
    CardCode Anchor = 0;
    int Points = 0;

    CardCode Card(int i) const { return Cards[static_cast<std::size_t>(i)]; }
    CardCode& Card(int i) { return Cards[static_cast<std::size_t>(i)]; }
    bool IsNewMeld() const { return Kind == NewGroup || Kind == NewLowAceRun || Kind == NewRun; }
    bool IsPlay() const { return IsNewMeld() || Kind == LayOff; }
    bool Holds(CardCode card) const;
    void Append(CardCode card) { Cards[static_cast<std::size_t>(++Count)] = card; }
    void Prepend(CardCode card);
};

// Entry 1 is the header, entry 2 the action that melds the must-meld card, further actions from
// entry 3 on.
struct TurnPlan {
    std::array<PlanEntry, MaxPlanEntries + 1> entries {};
    int LastEntry = 2;
    // Every entry above this one is blank: entries are written up to the last one, by Append and
    // CopyPlan, or below it. Blank kept so that Clear blanks only what was written.
    int Written = 2;

    PlanEntry& operator[](int i) { return entries[static_cast<std::size_t>(i)]; }
    const PlanEntry& operator[](int i) const { return entries[static_cast<std::size_t>(i)]; }
    PlanEntry& Header() { return entries[1]; }
    const PlanEntry& Header() const { return entries[1]; }
    // Blanks entries 2 and up and makes the plan end at entry 2.
    void Clear();
    // Appends an entry after the last one; returns it (the last entry again when the plan is full).
    PlanEntry& Append(const PlanEntry& entry);
    // Sum of the points and of the card counts of the new melds and lay-offs.
    int PlayPointsTotal() const;
    int PlayCardsTotal() const;
};

// Copies entries 1..LastEntry. Every card of an entry travels: a merged run can hold more than
// five cards, and a card left behind would stay in hand while its points were counted.
void CopyPlan(const TurnPlan& from, TurnPlan& to);

} // namespace quorvane

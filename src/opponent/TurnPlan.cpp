/*
 * Edits, sums and copies a turn's list of actions, with entries and cards counted from 1.
 * LastEntry ends the plan, while Written marks how far old entries may remain above it: Append and
 * CopyPlan raise Written where needed, and Clear resets both.
 */
#include "opponent/TurnPlan.h"

#include <algorithm>

namespace quorvane {

bool PlanEntry::Holds(CardCode card) const {
    for (int i = 1; i <= Count; ++i) {
        if (SameCard(Card(i), card))
            return true;
    }
    return false;
}

void PlanEntry::Prepend(CardCode card) {
    // From the top down, so that no card is overwritten before it has moved; Count must be below
    // MaxEntryCards.
    for (int i = Count; i >= 1; --i)
        Card(i + 1) = Card(i);
    Card(1) = card;
    ++Count;
}

void TurnPlan::Clear() {
    // A short plan copied over a longer one leaves old entries above LastEntry, so the blanking
    // runs to Written.
    for (int i = 2; i <= Written; ++i)
        (*this)[i] = PlanEntry {};
    LastEntry = 2;
    Written = 2;
}

PlanEntry& TurnPlan::Append(const PlanEntry& entry) {
    if (LastEntry < MaxPlanEntries)
        ++LastEntry;
    Written = std::max(Written, LastEntry);
    (*this)[LastEntry] = entry;
    return (*this)[LastEntry];
}

int TurnPlan::PlayPointsTotal() const {
    int sum = 0;
    for (int i = 2; i <= LastEntry; ++i) {
        if ((*this)[i].IsPlay())
            sum += (*this)[i].Points;
    }
    return sum;
}

int TurnPlan::PlayCardsTotal() const {
    int sum = 0;
    for (int i = 2; i <= LastEntry; ++i) {
        if ((*this)[i].IsPlay())
            sum += (*this)[i].Count;
    }
    return sum;
}

void CopyPlan(const TurnPlan& from, TurnPlan& to) {
    for (int i = 1; i <= from.LastEntry; ++i)
        to[i] = from[i];
    to.LastEntry = from.LastEntry;
    to.Written = std::max(to.Written, from.LastEntry);
}

} // namespace quorvane

// Hears of every card the engine moves for either side, in the order of play; the simulator
// writes its game trace from it. Every notice has an empty default.
#pragma once

#include "core/Cards.h"

#include <vector>

namespace quorvane {

struct Meld;

class PlayObserver {
public:
    virtual ~PlayObserver() = default;
    virtual void TurnStarted(SideCode, int /*turnCount*/) { }
    virtual void TookStock(SideCode, CardCode) { }
    // The cards taken, bottom first; position is where the chosen card lay.
    virtual void TookDiscards(SideCode, int /*position*/, const std::vector<CardCode>&) { }
    // After a new meld or a lay-off: the meld index, the cards played and their points.
    virtual void Melded(SideCode, int /*meld*/, bool /*isNew*/, const std::vector<CardCode>&,
        int /*points*/, const Meld&) { }
    virtual void Discarded(SideCode, CardCode) { }
};

} // namespace quorvane

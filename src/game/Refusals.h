// The numbered refusals of the user's actions, with their status and spoken texts.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace quorvane {

struct GameContext;

// Why an action of the user was refused. The values are the refusals' numbers; the three ways a
// meld can fail to form are told apart as 141..143, the misfits of a dragged card as 144 and 145.
enum class RefusalCode : std::int16_t {
    None = 0, // no refusal on show
    WaitForYourTurn = 1,
    DiscardToEndTurn = 2,
    NoMoreCards = 3,
    NothingSelected = 6,
    UnfinishedMeld = 7,
    TakeCardFirst = 8,
    MustDiscardLastCard = 9,
    NoCardTakenYet = 10,
    DeselectBeforeDiscard = 11,
    TooManySelected = 12,
    NoDiscardableCard = 13,
    CardsDoNotMeld = 141,
    CardDoesNotFitMeld = 142,
    CardsDoNotFitMeld = 143,
    StockCardDoesNotFitMeld = 144,
    DiscardDoesNotFitMeld = 145,
    DiscardJustTaken = 15,
    MustMeldCard = 16,
    NothingToUndo = 17,
    DoubleClickToDiscard = 18,
    NotYetBorn = 19,
    GoingOutUnfinished = 20, // the play would empty the hand with a meld still unfinished
    NoRoomForMeld = 21, // the meld table holds as many melds as it can
};

struct Refusal {
    RefusalCode code;
    const char* statusText;
    const char* spokenText; // empty: nothing is spoken
};

// The refusal with this code, or nullptr for an unknown code.
const Refusal* FindRefusal(RefusalCode code);
std::span<const Refusal> EveryRefusal();

// Shows a refusal (None clears the one on show and puts the prompt back). The bell rings when the
// refusal differs from the previous one.
void ShowRefusal(GameContext& ctx, RefusalCode code);

} // namespace quorvane

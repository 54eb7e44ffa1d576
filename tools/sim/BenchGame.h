// A game of its own for the benchmarks of the opponent: null ports, the real opponent, no
// animation, and a copy of the table to start each trial from.
#pragma once

#include "game/GameContext.h"
#include "opponent/ComputerOpponent.h"
#include "ports/NullPorts.h"

namespace quorvane {

struct BenchGame {
    NullDialogs dialogs;
    NullTableView view;
    NullSounds sounds;
    NullSpeech speech;
    NullClock clock;
    ComputerOpponent opponent;
    NullGameRecords records;
    NullShell shell;
    NullMusic music;
    GameContext ctx { Ports {
                          dialogs, view, sounds, speech, clock, opponent, records, shell, music },
        RandomSource { 7 } };
    GameState start;

    BenchGame() {
        ctx.prefs.QuickDisplay = true;
        ctx.prefs.NoAnimation = true;
    }
};

} // namespace quorvane

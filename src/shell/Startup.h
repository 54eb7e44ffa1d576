// The program's start: the splash window, the one-copy check, the devices, the card images, the
// offer of safe mode, the player and his preferences, the table, the greeting, the first-run
// welcome, and then the idle table or the first deal.
#pragma once

#include "ports/PlayerWindows.h"

#include <string>

namespace quorvane {

struct GameContext;

enum class StartupResult {
    Running, // the table is up: run the event loop
    AlreadyRunning, // another copy runs for this user; nothing was touched
    MissingCardImages, // the fatal notice was shown
    Exited, // the user chose to leave (a corrupt scoreboard)
};

StartupResult StartProgram(GameContext& ctx);

// Until the Change Players window exists, a start with several players and no usable
// AutoResume player takes the first of the roster; everything else goes to the windows given.
class FirstPlayerChoice : public PlayerWindows {
public:
    FirstPlayerChoice(const GameContext& ctx, PlayerWindows& windows)
        : ctx_(ctx)
        , windows_(windows) { }
    void ShowGameWindowForChoice() override { }
    std::optional<std::string> ChoosePlayer(PlayerChoiceMode mode) override;
    void MarkEffectPicturesForReload() override { windows_.MarkEffectPicturesForReload(); }
    void RebuildTable() override { windows_.RebuildTable(); }

private:
    const GameContext& ctx_;
    PlayerWindows& windows_;
};

} // namespace quorvane

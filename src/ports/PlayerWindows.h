// The windows the player commands need: choosing a player, and the table rebuilt for him.
#pragma once

#include <optional>
#include <string>

namespace quorvane {

// Player modes of the Change Players window: 1 at start-up (no Cancel), 3 Change Players.
enum class PlayerChoiceMode : int { StartUp = 1, ChangePlayers = 3 };

class PlayerWindows {
public:
    virtual ~PlayerWindows() = default;
    // Before asking at start-up: the splash window lowered, the status bar hidden, the game
    // window shown.
    virtual void ShowGameWindowForChoice() = 0;
    // The Change Players window; the display name chosen, or nothing when it was closed without
    // a choice. Adding and removing players happen inside it.
    virtual std::optional<std::string> ChoosePlayer(PlayerChoiceMode mode) = 0;
    // The table-effect and mat pictures are loaded again at the next rebuild.
    virtual void MarkEffectPicturesForReload() = 0;
    // The whole table laid out and drawn again for the new player's preferences.
    virtual void RebuildTable() = 0;
};

class NullPlayerWindows : public PlayerWindows {
public:
    void ShowGameWindowForChoice() override { }
    std::optional<std::string> ChoosePlayer(PlayerChoiceMode) override { return std::nullopt; }
    void MarkEffectPicturesForReload() override { }
    void RebuildTable() override { }
};

} // namespace quorvane

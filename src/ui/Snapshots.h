// Pictures of the table for review: a seeded game played a few turns at every window preset and
// card size, each written as a PNG file.
#pragma once

#include <QString>
#include <cstdint>

namespace quorvane {

struct GameContext;
class MainWindow;

// A plain player for the user's side: takes the stock, melds every group it holds, lays off what
// fits and discards its highest loose card. Plays until the given number of turns have passed or
// the round ends.
void PlaySimpleTurns(GameContext& ctx, int turns);

// Writes table-WxH-size.png into the folder for each preset and card size the presets allow on a
// 1280 x 1024 screen. Returns the number of pictures written, or -1 when one could not be written.
int WriteSnapshots(
    MainWindow& window, GameContext& ctx, const QString& folder, std::uint64_t seed, int turns);

} // namespace quorvane

// The folders the game writes into for its user (the settings, the scoreboards, the help's cache)
// made before anything is written there: a new account has none of them, nor perhaps ~/.config
// or ~/.local/share themselves.
#pragma once

#include <string>
#include <vector>

namespace quorvane {

// Makes every folder named that is missing, each level it adds private to the user (0700);
// folders already there keep their modes. Returns the folders that are not there afterwards
// (their parent refuses new folders, or a file stands in the way); whoever writes into one of
// them tells the player then.
std::vector<std::string> MakeUserFolders(const std::vector<std::string>& folders);

} // namespace quorvane

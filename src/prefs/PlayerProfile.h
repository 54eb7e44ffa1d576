// The current player and what is kept for him while the program runs: his scoreboard in memory,
// the settings store his preferences live in, the folders his files go to and the flags of the
// settings procedures. Whoever owns a game owns its player beside it and hands him to the
// procedures that need him; the game itself reaches his scoreboard only through GameRecords.
#pragma once

#include "core/Preferences.h"
#include "core/ScoreRecord.h"
#include "ports/PlayerWindows.h"
#include "ports/SettingsEffects.h"
#include "ports/SettingsStore.h"

#include <string>
#include <vector>

namespace quorvane {

struct Scoreboard {
    std::vector<ScoreRecord> GameList; // finished games, oldest first
    std::vector<ScoreRecord> RoundsTable; // finished rounds of the game in progress
    // What the file held after the last load or save; -1 after a reset.
    int SavedGames = 0;
    int SavedRounds = 0;
    // The player's file is there but could not be read (a folder in its place, no permission, a
    // corrupt file that could not be reset): no save may replace what may still be mended.
    bool KeepFile = false;
};

struct PlayerProfile {
    std::string CurrentPlayer = "Player"; // display name; also names his settings section
    Scoreboard scoreboard;

    // Folders. Scoreboards and the game list file go to the per-user data folder; the program's
    // own read-only files are in the program folder. WindowsFolder is where the default music
    // piece is looked for.
    std::string ProgramFolder;
    std::string DataFolder;
    std::string WindowsFolder;
    // The game list file; empty keeps the finished games in memory only (tests, simulator).
    std::string GameListFile;
    // The data folder the player has been told cannot be written, once in a run.
    std::string ToldUnwritableFolder;
    // The player has been told his preferences are not being kept, once in a run.
    bool ToldSettingsNotKept = false;

    bool AutoResume = false; // LastPlayer was not empty at start-up
    bool SafeMode = false; // chosen after an abnormal end, for the whole run
    bool LoadingSettings = false; // window and card size being applied; no save may start
    // Sound effects or music the player has on, switched off for this run only because the
    // device is missing: saving keeps the player's choice, not the forced running value.
    bool SoundHeldOff = false;
    bool MusicHeldOff = false;

    // The defaults of the colour keys are the window's design colours, captured before any
    // setting is read; every other field keeps the default of Preferences.
    Preferences Defaults;

    // Ports; without them an in-memory store and null windows are used.
    SettingsStore* store = nullptr;
    SettingsEffects* effects = nullptr;
    PlayerWindows* windows = nullptr;

    SettingsStore& Store() { return store ? *store : ownStore; }
    SettingsEffects& Effects() { return effects ? *effects : nullEffects; }
    PlayerWindows& Windows() { return windows ? *windows : nullWindows; }

private:
    MemorySettingsStore ownStore;
    NullSettingsEffects nullEffects;
    NullPlayerWindows nullWindows;
};

} // namespace quorvane

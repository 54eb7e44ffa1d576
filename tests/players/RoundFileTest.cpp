// The round file: what the reader accepts it writes back unchanged, and a save killed at any
// moment, at every step of the save, leaves the old file or the new one whole and readable.
#include "players/RoundFile.h"

#include "core/Utilities.h"
#include "game/RoundFlow.h"
#include "game/TurnActions.h"
#include "support/ChildProcess.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <random>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A seeded deal, the user's turn; after the stock card is taken when asked, with finished rounds.
KeptRound Dealt(bool takeStock, int finishedRounds) {
    TestGame game(11);
    game.ctx.prefs.AutoStart = true;
    AwaitOrStart(game.ctx);
    if (takeStock)
        TakeStock(game.ctx);
    KeptRound round { "Bob", game.ctx.prefs.rules, game.ctx.state, false, {} };
    for (int r = 0; r < finishedRounds; ++r) {
        round.finished.push_back({ 3, 12000 + r, 40 + r, -5 - r });
        round.state.GameTotal.player += 40 + r;
        round.state.GameTotal.opponent += -5 - r;
    }
    round.state.RoundNumber = finishedRounds + 1;
    return round;
}

TEST(RoundFile, WhatTheReaderAcceptsItWritesBackTheSame) {
    for (const KeptRound& round : { Dealt(false, 0), Dealt(true, 3) }) {
        const std::string text = FormatRound(round);
        const RoundReading reading = ParseRound(text);
        ASSERT_TRUE(reading.round) << reading.fault << "\n" << text;
        EXPECT_EQ(FormatRound(*reading.round), text);
        EXPECT_TRUE(EveryCardOnce(reading.round->state));
    }
}

// The save to kill: the hook counts the steps of every save and ends the process at one of them.
int killAtStep = 0;
void KillAtStep(SaveStep) {
    if (--killAtStep == 0)
        ::raise(SIGKILL);
}

TEST(RoundFile, ASaveKilledAtAnyStepLeavesTheOldOrTheNewFileWhole) {
    TempFolder data;
    const std::string path = data / "bob.round";
    const KeptRound oldRound = Dealt(false, 0);
    const KeptRound newRound = Dealt(true, 6);
    const std::string oldText = FormatRound(oldRound);
    const std::string newText = FormatRound(newRound);
    ASSERT_NE(oldText.size(), newText.size());
    constexpr int StepsPerSave = 4;

    // Each step of one save, then random steps among many saves of the one and the other by
    // turns: every kill lands inside a save.
    std::vector<int> kills;
    for (int step = 1; step <= StepsPerSave; ++step)
        kills.push_back(step);
    std::mt19937 random(32);
    std::uniform_int_distribution<int> anyStep(1, 20 * StepsPerSave);
    for (int i = 0; i < 60; ++i)
        kills.push_back(anyStep(random));

    int lost = 0;
    int leftNew = 0;
    for (const int kill : kills) {
        ASSERT_TRUE(WriteRoundFile(path, oldRound));
        const pid_t child = StartChild([&] {
            killAtStep = kill;
            SetSaveStepHook(KillAtStep);
            for (int i = 0; i < 1000; ++i) {
                if (!WriteRoundFile(path, i % 2 == 0 ? newRound : oldRound))
                    return 3;
            }
            return 4; // the saves never reached the step
        });
        ASSERT_EQ(WaitForChild(child), -1) << "the save at step " << kill << " was not killed";
        const std::string onDisk = ReadText(path);
        // The new file replaced the old at the rename, the fourth step of each save.
        const int save = (kill - 1) / StepsPerSave;
        const bool renamed = (kill - 1) % StepsPerSave == StepsPerSave - 1;
        const std::string& expected = (save % 2 == 0) == renamed ? newText : oldText;
        if (onDisk != expected)
            ++lost;
        EXPECT_EQ(onDisk, expected) << "killed at step " << kill;
        EXPECT_TRUE(ParseRound(onDisk).round) << "killed at step " << kill;
        leftNew += std::filesystem::exists(path + ".new") ? 1 : 0;
    }
    EXPECT_EQ(lost, 0);
    // The kills before the rename left the new file half made or whole beside the old one.
    EXPECT_GT(leftNew, 0);
    std::cout << "round save kills: " << kills.size() << ", files lost: " << lost
              << ", new files left beside the old: " << leftNew << '\n';
}

} // namespace

// What the settings targets share: a program folder holding every default file (and the files a
// fixture names under ${PROGRAM}/mine), a game wired to fakes around a given store, and the ranges
// every loaded value must lie in.
#pragma once

#include "FuzzSupport.h"
#include "game/GameContext.h"
#include "prefs/Settings.h"
#include "prefs/SettingsKeys.h"
#include "prefs/TestFolders.h"
#include "support/FakePorts.h"

namespace quorvane::fuzz {

inline const std::string& ProgramFolder() {
    static const std::string folder = [] {
        test::FillProgramFolder(Scratch());
        for (const char* name :
            { "back.wmf", "wood.wmf", "felt.wmf", "1.wav", "2.wav", "3.wav", "4.wav", "5.wav",
                "6.wav", "7.wav", "8.wav", "tune.mid", "voice.wsf", "words.wsd" })
            Scratch().Write(std::string("mine/") + name);
        return Scratch().Path();
    }();
    return folder;
}

// A game on the fakes whose settings are read from the store (the fakes' own store unless
// another is given).
struct Game : test::TestGame {
    explicit Game(bool safeMode, SettingsStore* store = nullptr) {
        if (store)
            profile.store = store;
        profile.ProgramFolder = ProgramFolder();
        profile.WindowsFolder = ProgramFolder() + "/Music";
        profile.CurrentPlayer = "Bob";
        profile.SafeMode = safeMode;
    }
};

inline void CheckRanges(Preferences& p) {
    for (const IntegerKey& key : IntegerKeys())
        FUZZ_EXPECT(InRange(key, key.field(p)));
    for (const ColourKey& key : ColourKeys())
        FUZZ_EXPECT(IsColourValue(key.field(p)));
    FUZZ_EXPECT(p.CardSize >= 1 && p.CardSize <= 4);
    FUZZ_EXPECT(p.CardResize == 0 || p.CardResize == 10 || p.CardResize == 20);
    FUZZ_EXPECT(p.PlayMethod >= 0 && p.PlayMethod <= 3);
    FUZZ_EXPECT(static_cast<int>(p.OpponentSkill) >= 0
        && static_cast<int>(p.OpponentSkill) < kSkillLevelCount);
}

// As the program starts: the abnormal-end check (safe mode taken or not), the first run, the last
// player, then the player's preferences, each value within its range.
inline void StartUp(Game& game, bool takeSafeMode) {
    game.dialogs.answers = { takeSafeMode ? 1 : 2 };
    CheckPreviousExit(game.ctx, game.profile);
    CheckFirstRun(game.ctx, game.profile);
    ReadAutoResume(game.profile);
    FUZZ_EXPECT(game.profile.AutoResume == !ReadLastPlayer(game.profile).empty());
    ReadHomePage(game.profile);
    LoadSettings(game.ctx, game.profile);
    CheckRanges(game.ctx.prefs);
}

} // namespace quorvane::fuzz

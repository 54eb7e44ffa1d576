/*
 * Drives the music player against a fake output, fake dialogs and fake sounds, then reads back
 * what it did. The fixture gives a test its own folder of pieces; PlayMusicFile, StartMusic or
 * StartMusicAtLoad begins the music, and MusicTimerTick or MusicPlayingCommand carries it on. A
 * piece ends when the test sets the fake's stopped flag, so nothing waits for real time. What
 * follows it depends on PlayMethod: 0 nothing, 1 the same piece, 2 the next by name, 3 a random
 * other one.
 */
#include "audio/MusicPlayer.h"

#include "core/Utilities.h"
#include "support/FakePorts.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

using namespace quorvane;
using namespace quorvane::test;
namespace fs = std::filesystem;

namespace {

// A game whose music folder holds the given pieces (empty files: the fake output never reads them).
class MusicFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number and test name keep tests that run at the same time out of each
        // other's folders.
        folder = fs::temp_directory_path()
            / ("quorvane-music-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was broken off may have left a folder of this name, and its pieces would join
        // the cycle.
        fs::remove_all(folder);
        fs::create_directories(folder);
        game.ctx.prefs.SoundEnabled = false;
        game.ctx.prefs.SpeakToMe = false;
    }
    void TearDown() override { fs::remove_all(folder); }

    // Adds to what the folder already holds. The tests need the names and the presence of the
    // files, not music in them.
    void Pieces(std::initializer_list<const char*> names) {
        for (const char* name : names)
            std::ofstream(folder / name) << "MThd";
    }
    std::string Path(const std::string& name) const { return (folder / name).string(); }
    // Plays the configured piece and lets the timer see it end, as many times as asked.
    std::vector<std::string> EndPieces(int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            // Set again on each round, so that the tick finds the piece over whatever starting it
            // did to the flag.
            game.music.stopped = true;
            MusicTimerTick(game.ctx);
            // Gives the bare file name, or an empty string if the tick left nothing playing.
            names.push_back(fs::path(game.ctx.ports.music.player.NowPlaying).filename().string());
        }
        return names;
    }

    fs::path folder;
    TestGame game;
};

} // namespace

TEST(MusicTimerInterval, LongPiecesAreLookedAtAtLeastEveryMinute) {
    // The interval is the length plus 100 ms, halved while it is over a minute. 59900 gives
    // exactly 60000 and stays; 59901 gives 60001 and becomes 30001. The figures fit a halving that
    // adds one first: (60001 + 1) / 2 = 30001, and (75050 + 1) / 2 = 37525.5, which goes to 37526.
    struct Case {
        int lengthMs;
        int interval;
    };
    // 150 s: 150100 halves to 75050 (a half goes to the even neighbour), then to 37526 (37525.5).
    for (const Case c : { Case { 1000, 1100 }, Case { 59900, 60000 }, Case { 59901, 30001 },
             Case { 150000, 37526 }, Case { 0, 100 } }) {
        EXPECT_EQ(MusicTimerInterval(c.lengthMs), c.interval) << c.lengthMs;
    }
}

TEST_F(MusicFolder, PlayingAPieceArmsTheTimerAndEnablesTheMenuItem) {
    Pieces({ "a.mid" });
    game.music.lengthMs = 150000;
    PlayMusicFile(game.ctx, Path("a.mid"));
    EXPECT_EQ(game.ctx.ports.music.player.NowPlaying, Path("a.mid"));
    // The halved interval for 150 s from the table above, not the whole length.
    EXPECT_EQ(game.music.timerMs, 37526);
    EXPECT_TRUE(game.music.itemsEnabled);

    // A second piece does not start over the first.
    PlayMusicFile(game.ctx, Path("b.mid"));
    EXPECT_EQ(game.music.played.size(), 1u);

    // Stopping undoes all that starting set: the name, the timer and the menu item.
    StopMusic(game.ctx);
    EXPECT_TRUE(game.ctx.ports.music.player.NowPlaying.empty());
    EXPECT_EQ(game.music.timerMs, 0);
    EXPECT_FALSE(game.music.itemsEnabled);
}

TEST_F(MusicFolder, APieceTheOutputCannotPlayLeavesEverythingIdleAndSilent) {
    game.music.playFails = true;
    PlayMusicFile(game.ctx, Path("broken.mid"));
    EXPECT_TRUE(game.ctx.ports.music.player.NowPlaying.empty());
    EXPECT_EQ(game.music.timerMs, 0);
    EXPECT_FALSE(game.music.itemsEnabled);
    // An output that refuses a piece is passed over without a notice, unlike a file found missing
    // at load.
    EXPECT_TRUE(game.dialogs.shown.empty());
}

TEST_F(MusicFolder, MusicOffPlaysNothing) {
    game.ctx.prefs.MusicOn = false;
    PlayMusicFile(game.ctx, Path("a.mid"));
    EXPECT_TRUE(game.music.played.empty());
}

TEST_F(MusicFolder, TheTimerOnlyMovesOnFromAPieceThatHasEnded) {
    Pieces({ "a.mid", "b.mid" });
    game.ctx.prefs.Music = Path("a.mid");
    PlayMusicFile(game.ctx, game.ctx.prefs.Music);
    // The fake has not been told that the piece stopped, so this tick must start nothing.
    MusicTimerTick(game.ctx);
    EXPECT_EQ(game.music.played.size(), 1u);
    game.music.stopped = true;
    MusicTimerTick(game.ctx);
    EXPECT_EQ(game.music.played, (std::vector<std::string> { Path("a.mid"), Path("b.mid") }));
}

// A tick that comes too early arms the timer for the rest of the piece by the rule of
// MusicTimerInterval. 60000 - 59850 leaves 150, plus 100 is 250. At 60020 the rest counts as 0,
// not -20, which gives 100. 150000 - 37526 + 100 = 112574 is over a minute and halves to 56288.
TEST_F(MusicFolder, ATickBeforeThePieceHasEndedLooksAgainWhenTheRestShouldHavePlayed) {
    Pieces({ "a.mid", "b.mid" });
    game.ctx.prefs.Music = Path("a.mid");
    struct Case {
        int lengthMs;
        int positionMs; // what the output has played when the timer looks
        int nextLookMs;
    };
    // The output runs behind the clock by 150 ms, by 20 ms past the end without having stopped
    // yet, and a long piece is looked at again in halves of what is left.
    for (const Case c : { Case { 60000, 59850, 250 }, Case { 60000, 60020, 100 },
             Case { 150000, 37526, 56288 }, Case { 3000, 0, 3100 } }) {
        SCOPED_TRACE(c.positionMs);
        game.music.lengthMs = c.lengthMs;
        PlayMusicFile(game.ctx, game.ctx.prefs.Music);
        game.music.positionMs = c.positionMs;
        MusicTimerTick(game.ctx);
        EXPECT_EQ(game.music.played.back(), Path("a.mid"));
        EXPECT_EQ(game.ctx.ports.music.player.NowPlaying, Path("a.mid"));
        EXPECT_EQ(game.music.timerMs, c.nextLookMs);
        // Needed before the next case, since PlayMusicFile does nothing while a piece is playing.
        StopMusic(game.ctx);
    }
    // One start for each of the four cases, so no tick started a piece by itself.
    EXPECT_EQ(game.music.played.size(), 4u);
}

TEST_F(MusicFolder, TheMusicPlayingDialogNeverNamesAPieceThatHasEnded) {
    Pieces({ "a.mid", "b.mid" });
    game.ctx.prefs.Music = Path("a.mid");
    struct Case {
        int method;
        const char* shown; // the file the dialog names; none when the music ended with the piece
    };
    // The command itself has to notice that the piece is over. Method 2 first moves on to b.mid
    // and shows that; method 0 has nothing left to show, so it returns 0 and leaves the queued
    // answer unused.
    for (const Case c : { Case { 2, "b.mid" }, Case { 0, nullptr } }) {
        SCOPED_TRACE(c.method);
        game.ctx.prefs.PlayMethod = c.method;
        // The player outlives a round of this loop, so what it remembers of the folder is cleared
        // by hand.
        game.ctx.ports.music.player.FolderPiece.clear();
        game.dialogs.shown.clear();
        PlayMusicFile(game.ctx, game.ctx.prefs.Music);
        game.music.stopped = true; // over, and the timer has not looked yet
        game.dialogs.answers = { 3 };
        const int button = MusicPlayingCommand(game.ctx);
        if (c.shown) {
            EXPECT_EQ(button, 3);
            ASSERT_EQ(game.dialogs.shown.size(), 1u);
            // Finding the text at position 0 means that the message begins with it.
            EXPECT_EQ(game.dialogs.shown[0].text.rfind(std::string("File:     ") + c.shown, 0), 0u)
                << game.dialogs.shown[0].text;
        } else {
            EXPECT_EQ(button, 0);
            EXPECT_TRUE(game.dialogs.shown.empty());
            EXPECT_FALSE(game.music.itemsEnabled);
        }
        StopMusic(game.ctx);
    }
}

TEST_F(MusicFolder, CyclingGoesFromTheLastPieceBackToTheFirstInNameOrder) {
    Pieces({ "c.mid", "A.MID", "b.mid", "notes.txt" });
    game.ctx.prefs.Music = Path("b.mid");
    game.ctx.prefs.PlayMethod = 2;
    PlayMusicFile(game.ctx, game.ctx.prefs.Music);
    // The cycle starts from b.mid, the configured piece, not from the first in the folder. The
    // capital extension of A.MID counts as a piece, while notes.txt is left out.
    EXPECT_EQ(EndPieces(4), (std::vector<std::string> { "c.mid", "A.MID", "b.mid", "c.mid" }));
}

TEST_F(MusicFolder, SingleStopsAfterOnePieceAndRepeatPlaysTheSamePieceAgain) {
    Pieces({ "a.mid", "b.mid" });
    game.ctx.prefs.Music = Path("a.mid");
    game.ctx.prefs.PlayMethod = 1;
    PlayMusicFile(game.ctx, game.ctx.prefs.Music);
    EXPECT_EQ(EndPieces(2), (std::vector<std::string> { "a.mid", "a.mid" }));

    // The method is looked at when a piece ends, so a change made during play already holds for
    // this one.
    game.ctx.prefs.PlayMethod = 0;
    game.music.stopped = true;
    MusicTimerTick(game.ctx);
    EXPECT_TRUE(game.ctx.ports.music.player.NowPlaying.empty());
    EXPECT_EQ(game.music.timerMs, 0);
    // The first start and two repeats; the end in single play added none.
    EXPECT_EQ(game.music.played.size(), 3u);
}

TEST_F(MusicFolder, ARandomPickNeverRepeatsThePieceJustPlayed) {
    Pieces({ "a.mid", "b.mid", "c.mid", "d.mid" });
    game.ctx.prefs.Music = Path("a.mid");
    game.ctx.prefs.PlayMethod = 3;
    PlayMusicFile(game.ctx, game.ctx.prefs.Music);
    std::string previous = "a.mid";
    std::set<std::string> heard;
    // If each pick is even among the other three, a given piece stays away for 60 picks with a
    // chance of about (2/3)^60, or 3 in 100 billion.
    for (const auto& name : EndPieces(60)) {
        EXPECT_NE(name, previous);
        heard.insert(name);
        previous = name;
    }
    // The starting a.mid was not put into the set, so four names mean that it came round again.
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(MusicFolder, ARandomPickBetweenTwoPiecesAlternates) {
    Pieces({ "a.mid", "b.mid" });
    game.ctx.prefs.Music = Path("a.mid");
    game.ctx.prefs.PlayMethod = 3;
    PlayMusicFile(game.ctx, game.ctx.prefs.Music);
    // With the piece just played ruled out only one is left, so even a random order can be
    // foretold.
    EXPECT_EQ(EndPieces(3), (std::vector<std::string> { "b.mid", "a.mid", "b.mid" }));
}

TEST_F(MusicFolder, AFolderWithOnePieceRepeatsItWhateverTheMethod) {
    Pieces({ "a.mid" });
    game.ctx.prefs.Music = Path("a.mid");
    // Random play has no other piece to pick here, so the rule against repeating gives way.
    game.ctx.prefs.PlayMethod = 3;
    PlayMusicFile(game.ctx, game.ctx.prefs.Music);
    EXPECT_EQ(EndPieces(2), (std::vector<std::string> { "a.mid", "a.mid" }));
}

TEST_F(MusicFolder, TheMusicPlayingDialogShowsThePieceAndSkipsToTheNextOneInSingleAndRepeatPlay) {
    Pieces({ "a.mid", "b.mid", "c.mid" });
    for (int method : { 0, 1 }) {
        game.ctx.prefs.Music = Path("a.mid");
        game.ctx.prefs.PlayMethod = method;
        game.ctx.ports.music.player.FolderPiece.clear();
        StartMusic(game.ctx, Path("a.mid"), method, true);
        // Answers are button numbers counted from 1 in the order of the captions: 1 is Skip, 2 is
        // Stop, 3 is OK.
        game.dialogs.answers = { 1 };
        EXPECT_EQ(MusicPlayingCommand(game.ctx), 1);
        // The list keeps the dialog of the earlier round too, so the newest one is taken.
        const MessageRequest& shown = game.dialogs.shown.back();
        EXPECT_EQ(shown.title, "Music Currently Playing");
        EXPECT_EQ(shown.text,
            "File:     a.mid\n\nFolder: " + folder.string()
                + "\n\nMode:  " + (method == 0 ? "Single Play" : "Repeat Play"));
        EXPECT_EQ(shown.captions, (std::array<std::string, 4> { "Skip", "Stop", "OK", "" }));
        EXPECT_EQ(shown.defaultButton, 3);
        EXPECT_EQ(shown.kind, MessageKind::Announcement);
        // Skip goes to the next piece by name even in the methods that would end or repeat at the
        // end of a piece.
        EXPECT_EQ(game.ctx.ports.music.player.NowPlaying, Path("b.mid")) << method;
        StopMusic(game.ctx);
    }
}

TEST_F(MusicFolder, SkipInRandomPlayPicksAnotherPiece) {
    Pieces({ "a.mid", "b.mid", "c.mid" });
    game.ctx.prefs.Music = Path("a.mid");
    game.ctx.prefs.PlayMethod = 3;
    PlayMusicFile(game.ctx, Path("a.mid"));
    for (int i = 0; i < 10; ++i) {
        const std::string before = game.ctx.ports.music.player.NowPlaying;
        game.dialogs.answers = { 1 };
        MusicPlayingCommand(game.ctx);
        EXPECT_NE(game.ctx.ports.music.player.NowPlaying, before);
        // An empty name would also differ from the one before, so the check above is not enough.
        EXPECT_FALSE(game.ctx.ports.music.player.NowPlaying.empty());
    }
    EXPECT_NE(game.dialogs.shown.back().text.find("Random Play"), std::string::npos);
}

TEST_F(MusicFolder, WithOnePieceTheDialogOffersOnlyStopAndOKAndStopSwitchesMusicOff) {
    Pieces({ "a.mid" });
    StartMusic(game.ctx, Path("a.mid"), 2, true);
    game.dialogs.answers = { 2 };
    EXPECT_EQ(MusicPlayingCommand(game.ctx), 2);
    // The caption of Skip is blank, but its place remains, so Stop is still button 2.
    EXPECT_EQ(
        game.dialogs.shown.back().captions, (std::array<std::string, 4> { "", "Stop", "OK", "" }));
    // Stop in the dialog changes the preference as well, not just the piece now playing.
    EXPECT_FALSE(game.ctx.prefs.MusicOn);
    EXPECT_TRUE(game.ctx.ports.music.player.NowPlaying.empty());
    EXPECT_FALSE(game.music.itemsEnabled);
}

TEST_F(MusicFolder, TheMusicPlayingCommandOnlyBeepsWhileCommandsAreBlocked) {
    Pieces({ "a.mid" });
    StartMusic(game.ctx, Path("a.mid"), 2, true);
    game.ctx.prefs.NoBell = true; // the blocked-command beep ignores NoBell
    game.ctx.flow.Busy = true;
    EXPECT_EQ(MusicPlayingCommand(game.ctx), 0);
    EXPECT_EQ(game.sounds.beeps, 1);
    EXPECT_TRUE(game.dialogs.shown.empty());
}

TEST_F(MusicFolder, AMissingPieceAtLoadIsReportedAndNothingPlays) {
    Pieces({ "a.mid", "b.mid" });
    game.ctx.prefs.Music = Path("gone.mid");
    bool splashShowing = true;
    std::vector<std::string> splashLog;
    // The hooks are, in order: whether the splash window shows, how to close it, and how to put a
    // status text on it.
    SplashHooks splash { [&] { return splashShowing; },
        [&] {
            splashShowing = false;
            splashLog.push_back("close");
        },
        [&](const std::string& text) { splashLog.push_back(text); } };
    // In this method a missing piece is not replaced by another from the folder, though two are
    // there; random play does that.
    game.ctx.prefs.PlayMethod = 2;
    StartMusicAtLoad(game.ctx, false, splash);
    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    EXPECT_EQ(game.dialogs.shown[0].title, "Missing Music File");
    EXPECT_EQ(game.dialogs.shown[0].text,
        "Can no longer find MIDI file: " + Path("gone.mid") + "\n\nAdjust Music Preferences.");
    EXPECT_EQ(game.dialogs.shown[0].captions[0], "OK");
    EXPECT_EQ(game.sounds.beeps, 1);
    // The window is closed for the notice, and the status text about starting music is never sent.
    EXPECT_EQ(splashLog, std::vector<std::string> { "close" });
    EXPECT_TRUE(game.ctx.ports.music.player.NowPlaying.empty());
}

TEST_F(MusicFolder, WhenNoPieceCouldBeFoundTheNoticeNamesWhatWasLookedForOrItsMissingFolder) {
    Pieces({ "a.mid" });
    struct Case {
        std::string lookedFor;
        std::string named;
    };
    // This folder is never created, so the notice names the folder. In the second case the folder
    // exists and only the file is missing, so it names the file.
    const std::string gone = (folder / "Music").string();
    for (const Case& c : { Case { JoinPath(gone, "canyon.mid"), "the music folder: " + gone },
             Case { Path("canyon.mid"), "MIDI file: " + Path("canyon.mid") } }) {
        SCOPED_TRACE(c.lookedFor);
        game.dialogs.shown.clear();
        game.ctx.prefs.Music.clear();
        // With no piece configured, this is the one place that tells the notice what was sought.
        game.ctx.ports.music.player.MusicLookedFor = c.lookedFor;
        StartMusicAtLoad(game.ctx, false);
        ASSERT_EQ(game.dialogs.shown.size(), 1u);
        EXPECT_EQ(game.dialogs.shown[0].title, "Missing Music File");
        EXPECT_EQ(game.dialogs.shown[0].text,
            "Can no longer find " + c.named + "\n\nAdjust Music Preferences.");
    }
}

TEST_F(MusicFolder, MusicWantedButWithoutASoundFontIsToldOnceARun) {
    Pieces({ "a.mid" });
    struct Case {
        const char* name;
        bool wanted; // the player has music on, and only the device turned it off
        bool soundFontMissing;
        std::size_t notices; // over two loads
    };
    for (const Case c : { Case { "no SoundFont", true, true, 1 },
             Case { "music off by the player", false, true, 0 },
             Case { "no sound output at all", true, false, 0 } }) {
        SCOPED_TRACE(c.name);
        game.dialogs.shown.clear();
        // The flag lasts over both loads, which keeps the notice to one. Left set by the first
        // case, it would also hide a wrong notice in the other two.
        game.ctx.ports.music.player.SoundFontNoticeShown = false;
        game.music.soundFontMissing = c.soundFontMissing;
        for (int load = 0; load < 2; ++load) {
            game.ctx.prefs.Music = Path("a.mid");
            game.ctx.prefs.MusicOn = false;
            StartMusicAtLoad(game.ctx, c.wanted);
        }
        ASSERT_EQ(game.dialogs.shown.size(), c.notices);
        if (c.notices) {
            EXPECT_EQ(game.dialogs.shown[0].title, "Music Is Off");
            EXPECT_EQ(game.dialogs.shown[0].text.rfind("No SoundFont was found", 0), 0u);
            EXPECT_NE(game.dialogs.shown[0].text.find("SDL_SOUNDFONTS"), std::string::npos);
        }
        // Being wanted does not start the music: MusicOn is false at each load.
        EXPECT_TRUE(game.music.played.empty());
    }
}

TEST_F(MusicFolder, AMissingPieceInRandomPlayStillPlaysAnotherPieceOfItsFolder) {
    Pieces({ "a.mid", "b.mid", "c.mid" });
    game.ctx.prefs.Music = Path("gone.mid");
    game.ctx.prefs.PlayMethod = 3;
    StartMusicAtLoad(game.ctx, false);
    // The notice about the missing file comes first, and the random pick still follows it.
    EXPECT_EQ(game.dialogs.shown.size(), 1u);
    EXPECT_FALSE(game.ctx.ports.music.player.NowPlaying.empty());
}

TEST_F(MusicFolder, AMissingFolderInRandomPlayIsReportedTwice) {
    game.ctx.prefs.Music = (folder / "gone" / "a.mid").string();
    game.ctx.prefs.PlayMethod = 3;
    StartMusicAtLoad(game.ctx, false);
    // Random play goes on to a pick after the first notice, as in the test above. Here there is no
    // folder to pick from, which brings the second.
    EXPECT_EQ(game.dialogs.shown.size(), 2u);
    EXPECT_TRUE(game.ctx.ports.music.player.NowPlaying.empty());
}

TEST_F(MusicFolder, TheStartAtLoadPlaysTheConfiguredPieceAndTellsTheSplashWindow) {
    Pieces({ "a.mid" });
    game.ctx.prefs.Music = Path("a.mid");
    std::vector<std::string> status;
    SplashHooks splash { [] { return true; }, [] {},
        [&](const std::string& text) { status.push_back(text); } };
    StartMusicAtLoad(game.ctx, false, splash);
    EXPECT_EQ(status, std::vector<std::string> { "Starting music..." });
    EXPECT_EQ(game.ctx.ports.music.player.NowPlaying, Path("a.mid"));
    // A folder with a single piece leaves nothing to skip to.
    EXPECT_FALSE(game.ctx.ports.music.player.SkipPossible);
    EXPECT_TRUE(game.dialogs.shown.empty());
}

TEST_F(MusicFolder, StartingMusicWithoutAFileSaysSoAndTurnsMusicOff) {
    game.ctx.prefs.Music = "";
    StartMusic(game.ctx, "", 2, true);
    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    EXPECT_EQ(game.dialogs.shown[0].title, "Cannot Start Music");
    EXPECT_EQ(game.dialogs.shown[0].text, "You haven't defined your music file!");
    // Music was asked for with the last argument, yet without a file the preference ends up off.
    EXPECT_FALSE(game.ctx.prefs.MusicOn);
    EXPECT_EQ(game.sounds.beeps, 1);
}

TEST_F(MusicFolder, ChoosingAnotherFileStopsThePieceAndPlaysTheNewOne) {
    Pieces({ "a.mid", "b.mid" });
    StartMusic(game.ctx, Path("a.mid"), 2, true);
    // Unlike PlayMusicFile, which leaves a playing piece alone, StartMusic replaces it and takes
    // over the new method.
    StartMusic(game.ctx, Path("b.mid"), 3, true);
    EXPECT_EQ(game.ctx.ports.music.player.NowPlaying, Path("b.mid"));
    EXPECT_EQ(game.ctx.prefs.PlayMethod, 3);
    EXPECT_TRUE(game.ctx.ports.music.player.SkipPossible);
    // A false last argument stops the music, even with the file and method unchanged.
    StartMusic(game.ctx, Path("b.mid"), 3, false);
    EXPECT_TRUE(game.ctx.ports.music.player.NowPlaying.empty());
}

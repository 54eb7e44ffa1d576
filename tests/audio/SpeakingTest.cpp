/*
 * Tests when the game opens the speech engine, speaks and gives up, using fake ports that record
 * each call in a log. SpeakText opens the engine at the first phrase and leaves it open for later
 * ones, ResetSpeech closes it so that the next phrase opens it anew, and a failure to open clears
 * SpeakToMe, which keeps later phrases silent. The session's SpeechOpen flag and the preferences
 * carry this state from call to call.
 */
#include "game/Speaking.h"

#include "game/Messages.h"
#include "support/FakePorts.h"

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {
struct SpeakingGame : TestGame {
    SpeakingGame() {
        // With sound off the log holds no waiting for a sound; the one test about waiting turns it
        // on again.
        ctx.prefs.SoundEnabled = false;
        ctx.prefs.WinSpeechDict = "general.wsd";
        ctx.prefs.WinSpeechFont = "usenm11a.wsf";
        ctx.prefs.WinSpeechPitch = 50;
        ctx.prefs.WinSpeechTempo = 150;
        ctx.prefs.WinSpeechVolume = 250;
    }
};
} // namespace

TEST(SpeakText, TheFirstPhraseOpensTheEngineWithTheSettingsAndLaterOnesOnlySpeak) {
    SpeakingGame game;
    SpeakText(game.ctx, "Hello Player");
    SpeakText(game.ctx, "I won round  1");
    // Entries picks the log lines with this prefix and gives them without it. Two phrases but one
    // set of lines shows that the engine was opened once.
    EXPECT_EQ(game.Entries("speech:"),
        (std::vector<std::string> { "dictionary general.wsd", "open usenm11a.wsf", "pitch 50",
            "tempo 150", "volume 250" }));
    EXPECT_EQ(game.speech.spoken, (std::vector<std::string> { "Hello Player", "I won round  1" }));
    EXPECT_TRUE(game.ctx.ports.speech.session.SpeechOpen);
}

TEST(SpeakText, NothingIsSpokenWithoutSpeechOrWithSpeechOffOrAnEmptyText) {
    SpeakingGame game;
    game.speech.available = false;
    SpeakText(game.ctx, "Hello Player");
    game.speech.available = true;
    game.ctx.prefs.SpeakToMe = false;
    // Pending text has to be dropped even when speech is off, or it would be left over for a later
    // message.
    game.ctx.message.PendingSpeech = "Are You Sure?";
    SpeakText(game.ctx, "Hello Player");
    EXPECT_TRUE(game.ctx.message.PendingSpeech.empty());
    game.ctx.prefs.SpeakToMe = true;
    SpeakText(game.ctx, "");
    // An empty log means that not even opening the engine was tried in the three cases.
    EXPECT_TRUE(game.log.empty());
}

TEST(SpeakText, WaitsForTheSoundInProgressBeforeSpeaking) {
    SpeakingGame game;
    game.ctx.prefs.SoundEnabled = true;
    SpeakText(game.ctx, "Take care Player");
    const auto& log = game.log;
    // Guards the index below, which would wrap around on a shorter log.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "sound:silence");
    EXPECT_EQ(log.back(), "speak:Take care Player");
}

TEST(OpenSpeechEngine, AMissingFileGivesItsNoticeAndTurnsSpeechOff) {
    struct Case {
        bool dictionaryLoads;
        bool voiceOpens;
        const char* title;
    };
    for (const Case c : { Case { false, true, "Unable to load Speech Dictionary File" },
             Case { true, false, "Unable to load Sound Font File" } }) {
        SpeakingGame game;
        game.speech.dictionaryLoads = c.dictionaryLoads;
        game.speech.voiceOpens = c.voiceOpens;
        // The hooks stand in for a splash window: the first tells whether it shows, the second
        // hides it. It must be gone once the notice has been given.
        bool splashShowing = true;
        SplashHooks splash { [&] { return splashShowing; }, [&] { splashShowing = false; }, {} };
        EXPECT_FALSE(OpenSpeechEngine(game.ctx, splash));
        ASSERT_EQ(game.dialogs.shown.size(), 1u);
        EXPECT_EQ(game.dialogs.shown[0].title, c.title);
        EXPECT_EQ(game.dialogs.shown[0].text,
            "Cannot enable Speak-To-Me\n\nCheck speech file definitions");
        EXPECT_EQ(game.dialogs.shown[0].captions[0], "OK");
        EXPECT_EQ(game.dialogs.shown[0].kind, MessageKind::Notice);
        EXPECT_FALSE(game.ctx.prefs.SpeakToMe);
        EXPECT_FALSE(game.ctx.ports.speech.session.SpeechOpen);
        EXPECT_FALSE(splashShowing);
        // Speech is now off, so this phrase must neither be spoken nor bring the notice up again.
        SpeakText(game.ctx, "Hello Player");
        EXPECT_TRUE(game.speech.spoken.empty());
    }
}

TEST(OpenSpeechEngine, AFailureWhileAMessageOpensDoesNotLoop) {
    SpeakingGame game;
    game.speech.voiceOpens = false;
    // The pending text makes ShowMessage speak, which opens the engine and fails. Reporting that
    // failure is a message too, so the counts below check that it sets off no second attempt.
    game.ctx.message.PendingSpeech = "Save scoreboard?";
    ShowMessage(game.ctx,
        { .text = "Save updated scoreboard for Player?",
            .kind = MessageKind::Question,
            .captions = { "Yes", "No" },
            .title = "Exit Quorvane" });
    EXPECT_FALSE(game.ctx.prefs.SpeakToMe);
    EXPECT_EQ(game.Entries("speech:open").size(), 1u);
    EXPECT_EQ(game.dialogs.shown.size(), 1u);
}

TEST(ResetSpeech, RestoresTheVolumeInForceBeforeAndReopensWithNewSettings) {
    SpeakingGame game;
    SpeakText(game.ctx, "Hello Player");
    EXPECT_EQ(game.speech.volume, 250);
    ResetSpeech(game.ctx);
    // Back from the 250 of the preferences to the 200 that held before the engine was opened.
    EXPECT_EQ(game.speech.volume, 200);
    EXPECT_FALSE(game.ctx.ports.speech.session.SpeechOpen);
    EXPECT_TRUE(game.Logged("speech:purge"));

    // Changed while the engine is closed: the settings are sent on opening, so the next phrase
    // must carry the new tempo.
    game.ctx.prefs.WinSpeechTempo = 250;
    SpeakText(game.ctx, "Hello Player");
    EXPECT_TRUE(game.Logged("speech:tempo 250"));
    EXPECT_EQ(game.Entries("speech:open").size(), 2u);
}

/*
 * Checks what reaches the player through message boxes, the bell, pauses, event sounds and speech.
 * The fake ports of TestGame record each call, and its dialogs give the answers set beforehand, so
 * nothing waits for a person or a device. The settings and auto-play flags in the context decide
 * whether a call gets through, and the tests switch them between calls to show which one holds it
 * back.
 */
#include "game/Messages.h"

#include "game/SoundEvents.h"
#include "support/FakePorts.h"

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

TEST(ShowMessage, ReturnsTheButtonAndSpeaksThePendingPhraseOnce) {
    TestGame game;
    // Buttons count from 1, so answer 2 is "No", which is captions[1].
    game.dialogs.answers = { 2 };
    game.ctx.message.PendingSpeech = "End the round?";
    EXPECT_EQ(ShowMessage(game.ctx,
                  { .text = "Do you want to end the round?",
                      .kind = MessageKind::Question,
                      .captions = { "Yes", "No" },
                      .title = "No More Cards" }),
        2);
    EXPECT_EQ(game.speech.spoken, std::vector<std::string> { "End the round?" });
    EXPECT_TRUE(game.ctx.message.PendingSpeech.empty());
    ASSERT_EQ(game.dialogs.shown.size(), 1u);
    EXPECT_EQ(game.dialogs.shown[0].captions[1], "No");
    EXPECT_FALSE(game.ctx.message.Open);
}

TEST(ShowMessage, TheRequestsPhraseTakesThePlaceOfThePendingOne) {
    TestGame game;
    game.ctx.message.PendingSpeech = "I would do this.";
    // An empty phrase differs from none at all: left out, the pending phrase is spoken, while an
    // empty one replaces it. Either way the pending phrase is used up.
    ShowMessage(game.ctx, { .text = "x", .captions = { "OK" }, .title = "t", .speech = "" });
    EXPECT_TRUE(game.speech.spoken.empty()) << "an empty phrase silences the pending one";
    EXPECT_TRUE(game.ctx.message.PendingSpeech.empty());

    ShowMessage(game.ctx, { .text = "y", .captions = { "OK" }, .title = "t", .speech = "Hello." });
    EXPECT_EQ(game.speech.spoken, std::vector<std::string> { "Hello." });

    // Refused while another message is open, the phrase waits for the next one.
    game.ctx.message.Open = true;
    // No box is shown, so the count of two stays, and the phrase is kept as pending instead of
    // being spoken over the open message.
    ShowMessage(game.ctx, { .text = "z", .captions = { "OK" }, .title = "t", .speech = "Later." });
    EXPECT_EQ(game.ctx.message.PendingSpeech, "Later.");
    EXPECT_EQ(game.dialogs.shown.size(), 2u);
}

TEST(ShowMessage, AreYouSureIsSpoken) {
    TestGame game;
    // Neither a phrase nor a pending one is given here, so the speech comes from the message text
    // itself.
    ShowMessage(game.ctx,
        { .text = "Are You Sure?",
            .kind = MessageKind::Question,
            .captions = { "Yes", "No" },
            .title = "Restart Round" });
    EXPECT_EQ(game.speech.spoken, std::vector<std::string> { "Are You Sure?" });
}

TEST(ShowMessage, ASecondMessageWhileOneIsOpenReturnsZero) {
    TestGame game;
    game.ctx.message.Open = true;
    // Zero cannot be mistaken for an answer, since the first button is 1.
    EXPECT_EQ(ShowMessage(game.ctx,
                  { .text = "x", .kind = MessageKind::Notice, .captions = { "OK" }, .title = "t" }),
        0);
    EXPECT_TRUE(game.dialogs.shown.empty());
}

TEST(Bell, SilencedByNoBell) {
    TestGame game;
    Bell(game.ctx);
    game.ctx.prefs.NoBell = true;
    Bell(game.ctx);
    // Only the first call counts, as the second comes after the setting is turned on.
    EXPECT_EQ(game.sounds.beeps, 1);
}

TEST(Delay, SkippedWhileTheAssistantThinksOrTheAutoPlayerHurries) {
    TestGame game;
    Delay(game.ctx, 1000);
    game.ctx.autoPlay.AssistantComputing = true;
    Delay(game.ctx, 150);
    // Cleared again so that the next pause is skipped on account of the hurrying auto-player
    // alone. Of 1000, 150 and 60, only the first is waited for.
    game.ctx.autoPlay.AssistantComputing = false;
    game.ctx.autoPlay.AutoPlayerRunning = true;
    game.ctx.autoPlay.Quickly = true;
    Delay(game.ctx, 60);
    EXPECT_EQ(game.Entries("wait:"), std::vector<std::string> { "1000" });
}

TEST(SoundEvents, RoundSoundsBeepWhenSoundsAreOffAndCardSoundsDoNot) {
    TestGame game;
    game.ctx.prefs.SoundEnabled = false;
    // Speech is off as well, so the one beep can come only from the event sound.
    game.ctx.prefs.SpeakToMe = false;
    PlayEventSound(game.ctx, SoundEvent::PlaceCard);
    PlayEventSound(game.ctx, SoundEvent::Shuffle);
    EXPECT_EQ(game.sounds.beeps, 0);
    PlayEventSound(game.ctx, SoundEvent::RoundLose);
    EXPECT_EQ(game.sounds.beeps, 1);
}

// Each event plays its own file, after the sound before it where the event waits, and the
// shuffle to its end; the exit also waits for itself, so the program ends after it.
TEST(SoundEvents, EachEventPlaysItsOwnFileWithItsWaits) {
    using Entries = std::vector<std::string>;
    const struct {
        SoundEvent event;
        Entries played;
    } cases[] = {
        { SoundEvent::StartUp, { "enter.wav" } },
        { SoundEvent::Shuffle, { "silence", "shuffle.wav (to end)" } },
        { SoundEvent::PlaceCard, { "silence", "card.wav" } },
        { SoundEvent::Exit, { "silence", "exit.wav", "silence" } },
        { SoundEvent::RoundWin, { "silence", "roundwin.wav" } },
        { SoundEvent::RoundLose, { "silence", "roundlose.wav" } },
        { SoundEvent::GameWin, { "silence", "gamewin.wav" } },
        { SoundEvent::GameLose, { "silence", "gamelose.wav" } },
    };
    for (const auto& c : cases) {
        TestGame game;
        // With speech on, the sounds would be logged as played to their end and the entries would
        // not match.
        game.ctx.prefs.SpeakToMe = false;
        PlayEventSound(game.ctx, c.event);
        EXPECT_EQ(game.Entries("sound:"), c.played) << c.played.back();
    }
}

TEST(SoundEvents, SpeechMakesEventSoundsPlayToTheirEnd) {
    TestGame game;
    game.ctx.prefs.SpeakToMe = true;
    // The same event is played with speech on and then off, so the "(to end)" mark can come only
    // from that setting. The shuffle keeps the mark with speech off.
    PlayEventSound(game.ctx, SoundEvent::RoundWin);
    game.ctx.prefs.SpeakToMe = false;
    PlayEventSound(game.ctx, SoundEvent::RoundWin);
    PlayEventSound(game.ctx, SoundEvent::Shuffle);
    EXPECT_EQ(game.Entries("sound:"),
        (std::vector<std::string> { "silence", "roundwin.wav (to end)", "silence", "roundwin.wav",
            "silence", "shuffle.wav (to end)" }));
}

TEST(SoundEvents, QuietAutoPlayerIsSilent) {
    TestGame game;
    game.ctx.autoPlay.AutoPlayerRunning = true;
    game.ctx.autoPlay.Quietly = true;
    // With sounds off, a lost round beeps for an ordinary player, so this setting also tries the
    // path that stands in for the missing sound.
    game.ctx.prefs.SoundEnabled = false;
    PlayEventSound(game.ctx, SoundEvent::GameLose);
    SpeakText(game.ctx, "I won game  1");
    // The log takes in every kind of entry, so it must be empty after both the sound and the
    // spoken line.
    EXPECT_TRUE(game.log.empty());
}

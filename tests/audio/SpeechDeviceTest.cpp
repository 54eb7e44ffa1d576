/*
 * Runs the real speech engine with its output captured by DiskAudio, then measures the bursts of
 * sound in the recording. A test opens the voice, speaks, lets the output run on, and calls
 * Phrases last, because that closes the devices before the levels are read. Tests with a
 * DeviceGame go through the game's own SpeakText instead, with real devices but fake dialogs.
 * Lengths are compared with wide margins or with each other, as the exact timing is the engine's
 * affair.
 */
#include "DiskAudio.h"
#include "audio/Pronunciations.h"
#include "game/Speaking.h"

#include <espeak-ng/speak_lib.h>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

using namespace quorvane;
using namespace quorvane::test;

namespace {

constexpr float Audible = 0.01f;
// Long enough (some twenty seconds) that no hiccup of the test itself lets it play out unseen.
const std::string LongPhrase = [] {
    std::string text;
    for (int i = 0; i < 3; ++i)
        text += "The stock is empty, do you want to take the discards? "
                "Otherwise the round ends here and the cards still held are counted against you. ";
    return text;
}();

class SpeechDevice : public ::testing::Test {
protected:
    // Declared before the devices, so it is set up before they open and outlives them.
    DiskAudio disk;
    std::unique_ptr<AudioDevices> devices = std::make_unique<AudioDevices>();

    // The dictionary comes first; if it fails to load, the voice is not tried.
    bool Open() {
        return devices->speech.LoadDictionary(DataFile("Speech/general.wsd"))
            && devices->speech.OpenSpeech(DataFile("Speech/usenm11a.wsf"));
    }
    // The 0.8 seconds of quiet outlast the 0.6 given to Bursts, so that two phrases in a row are
    // counted as two.
    void Finish() {
        devices->sounds.AwaitSilence();
        LetPlay(devices->output, 0.8);
    }
    std::vector<Span> Phrases() {
        // Leaves devices null, so nothing may use them after this call.
        devices.reset();
        return Bursts(disk.Levels(), Audible, 0.6);
    }
};

// The phonemes the engine would say for a text in the voice that is open, as its mnemonics.
std::string Phonemes(const std::string& text) {
    std::string said;
    const void* at = text.c_str();
    while (at) {
        // Handles one clause a call and moves the pointer on, setting it to null at the end of the
        // text. The result lies in the engine's own buffer, so it is copied before the next call.
        const char* clause = espeak_TextToPhonemes(&at, espeakCHARS_UTF8, 0);
        if (!clause)
            break;
        said += (said.empty() ? "" : " ") + std::string(clause);
    }
    return said;
}

std::string Unstressed(std::string phonemes) {
    // These two characters are the engine's marks for primary and secondary stress.
    std::erase_if(phonemes, [](char c) { return c == '\'' || c == ','; });
    return phonemes;
}

} // namespace

TEST_F(SpeechDevice, TheShippedDictionaryLetsTheNameBeSaidAsOneWordLikeQuorumAndVane) {
    ASSERT_TRUE(Open());
    const auto dictionary = Pronunciations::Load(DataFile("Speech/general.wsd"));
    ASSERT_TRUE(dictionary.has_value());
    // Stressed on its first syllable, which sounds as in "quorum", then "vane" unstressed.
    const std::string quorum = Phonemes("quorum");
    ASSERT_GE(quorum.size(), 5u);
    // Keeps "quorum" up to and including its first @. Without an @, npos + 1 wraps to 0, nothing
    // of it is kept, and the comparison below fails.
    const std::string name = quorum.substr(0, quorum.find('@') + 1) + Unstressed(Phonemes("vane"));
    EXPECT_EQ(Phonemes(dictionary->Apply("Quorvane")), name);
    const std::string about = Phonemes(dictionary->Apply("About Quorvane"));
    // Compares only what follows the last space, the phonemes of the last word.
    EXPECT_EQ(about.substr(about.rfind(' ') + 1), name) << about;
}

TEST_F(SpeechDevice, HelloPlayerIsSpokenAtAPlausibleLengthAndFasterWithAHigherTempo) {
    ASSERT_TRUE(devices->speech.SpeechAvailable());
    ASSERT_TRUE(Open());
    // The order sets the indices below: 0 is tempo 150, 1 the slow 50 and 2 the fast 250.
    for (int tempo : { 150, 50, 250 }) {
        devices->speech.SetTempo(tempo);
        devices->speech.Speak("Hello Player");
        Finish();
    }
    const auto phrases = Phrases();
    ASSERT_EQ(phrases.size(), 3u);
    EXPECT_GT(phrases[0].Length(), 0.4);
    EXPECT_LT(phrases[0].Length(), 1.6);
    EXPECT_LT(phrases[2].Length(), phrases[1].Length() * 0.8);
    EXPECT_LT(phrases[2].Length(), phrases[0].Length());
}

TEST_F(SpeechDevice, SpeakingReturnsBeforeThePhraseIsSaid) {
    ASSERT_TRUE(Open());
    devices->speech.Speak(LongPhrase);
    // Read right after Speak returns, so the frames mixed from here to silence tell how much was
    // still unsaid. For a phrase of 20 seconds, more than 18 must follow.
    const std::int64_t returned = devices->output.FramesMixed();
    devices->sounds.AwaitSilence();
    const double after
        = static_cast<double>(devices->output.FramesMixed() - returned) / AudioOutput::Rate;
    LetPlay(devices->output, 0.8);
    const auto phrases = Phrases();
    ASSERT_EQ(phrases.size(), 1u);
    // Nearly all of the phrase was still to be said when the call came back.
    EXPECT_GT(after, phrases[0].Length() * 0.9);
}

TEST_F(SpeechDevice, PurgeAllStopsThePhraseBeingSaid) {
    ASSERT_TRUE(Open());
    // Said in full as the yardstick for the one that is cut off.
    devices->speech.Speak(LongPhrase);
    Finish();
    devices->speech.Speak(LongPhrase);
    devices->speech.PurgeAll();
    LetPlay(devices->output, 0.8);
    const auto phrases = Phrases();
    ASSERT_GE(phrases.size(), 1u);
    EXPECT_GT(phrases[0].Length(), 15.0);
    // The purge may come before anything is audible, which leaves one burst, or after a fragment,
    // which must stay under half the full length.
    if (phrases.size() > 1) {
        EXPECT_LT(phrases[1].Length(), phrases[0].Length() / 2);
    }
}

TEST_F(SpeechDevice, MissingOrUnusableSpeechFilesDoNotOpen) {
    const auto unknownVoice = disk.folder / "unknown.wsf";
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // OpenSpeech reads it.
    std::ofstream(unknownVoice) << "voice = no-such-voice\n";
    const auto noVoice = disk.folder / "empty.wsf";
    std::ofstream(noVoice) << "# nothing here\n";
    // Names the engine would take as paths of its data folder: it chose "." and then crashed
    // saying the next phrase.
    const auto pathVoice = disk.folder / "path.wsf";
    std::ofstream(pathVoice) << "voice=.\n";
    const auto pathVariant = disk.folder / "variant.wsf";
    std::ofstream(pathVariant) << "voice = en-us\nvariant = ../m3\n";
    EXPECT_FALSE(devices->speech.OpenSpeech((disk.folder / "missing.wsf").string()));
    EXPECT_FALSE(devices->speech.OpenSpeech(unknownVoice.string()));
    EXPECT_FALSE(devices->speech.OpenSpeech(noVoice.string()));
    EXPECT_FALSE(devices->speech.OpenSpeech(pathVoice.string()));
    EXPECT_FALSE(devices->speech.OpenSpeech(pathVariant.string()));
    EXPECT_FALSE(devices->speech.LoadDictionary((disk.folder / "missing.wsd").string()));
    // With every opening refused, speaking must do nothing, and half a second of output gives a
    // stray phrase time to show up.
    devices->speech.Speak("Hello Player");
    LetPlay(devices->output, 0.5);
    EXPECT_TRUE(Phrases().empty());
}

TEST_F(SpeechDevice, AMissingDictionaryTurnsSpeechOffWithItsNotice) {
    DeviceGame game(*devices);
    game.ctx.prefs.SpeakToMe = true;
    game.ctx.prefs.WinSpeechDict = (disk.folder / "gone.wsd").string();
    SpeakText(game.ctx, "Hello Player");
    ASSERT_EQ(game.fakes.dialogs.shown.size(), 1u);
    EXPECT_EQ(game.fakes.dialogs.shown[0].title, "Unable to load Speech Dictionary File");
    EXPECT_FALSE(game.ctx.prefs.SpeakToMe);
    LetPlay(devices->output, 0.5);
    EXPECT_TRUE(Phrases().empty());
}

TEST_F(SpeechDevice, TheGameSpeaksThroughTheEngineWithItsSettings) {
    DeviceGame game(*devices);
    game.ctx.prefs.SpeakToMe = true;
    SpeakText(game.ctx, "Hello Player");
    EXPECT_TRUE(game.ctx.ports.speech.session.SpeechOpen);
    // Lets the phrase finish before ResetSpeech closes the engine, so the recording holds it
    // whole.
    Finish();
    ResetSpeech(game.ctx);
    EXPECT_FALSE(game.ctx.ports.speech.session.SpeechOpen);
    EXPECT_EQ(Phrases().size(), 1u);
}

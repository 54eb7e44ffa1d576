#include "DiskAudio.h"
#include "audio/MusicPlayer.h"
#include "game/SoundEvents.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <thread>

using namespace quorvane;
using namespace quorvane::test;

namespace {

constexpr float Audible = 0.003f; // about -50 dB

// The stretch of a wave file above the same threshold, to compare with what reached the output.
double FileSpan(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes(
        (std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.data() + 44);
    const std::size_t count = (bytes.size() - 44) / 2;
    std::size_t first = count, last = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (std::abs(samples[i]) / 32768.0f >= Audible) {
            first = std::min(first, i);
            last = i;
        }
    }
    return first < count ? static_cast<double>(last - first) / 44100 : 0.0;
}

class SoundDevice : public ::testing::Test {
protected:
    DiskAudio disk;
    std::unique_ptr<AudioDevices> devices = std::make_unique<AudioDevices>();
    std::unique_ptr<DeviceGame> game = std::make_unique<DeviceGame>(*devices);

    GameContext& ctx() { return game->ctx; }
    // Closes the output and returns what it played.
    std::vector<float> Output() {
        game.reset();
        devices.reset();
        return disk.Levels();
    }
    // Silence between two sounds, so that the output shows them apart.
    void Pause() {
        devices->sounds.AwaitSilence();
        LetPlay(devices->output, 0.3);
    }
};

} // namespace

TEST_F(SoundDevice, AnEventSoundReachesTheOutputWholeAndAtItsLevel) {
    ASSERT_TRUE(devices->sounds.WaveAvailable());
    PlayEventSound(ctx(), SoundEvent::Shuffle);
    Pause();
    const auto bursts = Bursts(Output(), Audible, 0.2);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_NEAR(bursts[0].Length(), FileSpan(DataFile("Sounds/shuffle.wav")), 0.03);
}

TEST_F(SoundDevice, TheCardSoundPlaysFromMemoryAndAChangedFileIsLoadedAnew) {
    const auto card = disk.folder / "card.wav";
    const auto other = disk.folder / "other.wav";
    std::filesystem::copy_file(DataFile("Sounds/card.wav"), card);
    std::filesystem::copy_file(DataFile("Sounds/hbwnrnd.wav"), other);
    ctx().prefs.SoundCardPlace = card.string();

    PlayEventSound(ctx(), SoundEvent::PlaceCard);
    Pause();
    std::filesystem::remove(card);
    PlayEventSound(ctx(), SoundEvent::PlaceCard);
    Pause();
    ctx().prefs.SoundCardPlace = other.string();
    PlayEventSound(ctx(), SoundEvent::PlaceCard);
    Pause();

    const auto bursts = Bursts(Output(), Audible, 0.2);
    ASSERT_EQ(bursts.size(), 3u);
    const double cardSpan = FileSpan(DataFile("Sounds/card.wav"));
    EXPECT_NEAR(bursts[0].Length(), cardSpan, 0.02);
    EXPECT_NEAR(bursts[1].Length(), cardSpan, 0.02);
    EXPECT_NEAR(bursts[2].Length(), FileSpan(DataFile("Sounds/hbwnrnd.wav")), 0.03);
}

TEST_F(SoundDevice, WhatHasPlayedOutIsLetGoOnceAllIsSilentAndTheNextPlaysWhole) {
    ASSERT_TRUE(devices->speech.OpenSpeech(DataFile("Speech/usenm11a.wsf")));
    {
        // A device gone from the output is no longer told of its silence.
        EspeakSpeech gone(devices->output);
    }
    for (int i = 0; i < 2; ++i) {
        devices->speech.Speak("Hello");
        devices->sounds.PlayFile(DataFile("Sounds/shuffle.wav"), false);
        EXPECT_TRUE(devices->sounds.HoldsEffect() && devices->speech.HoldsPhrase());
        Pause();
        EXPECT_FALSE(devices->sounds.HoldsEffect() || devices->speech.HoldsPhrase());
    }
    EXPECT_EQ(Bursts(Output(), Audible, 0.2).size(), 2u);
}

TEST_F(SoundDevice, WaitForSilenceReturnsOnlyOnceTheSoundHasPlayed) {
    const auto seconds = [this](std::int64_t from) {
        return static_cast<double>(devices->output.FramesMixed() - from) / AudioOutput::Rate;
    };
    const std::int64_t before = devices->output.FramesMixed();
    PlaySoundFile(ctx(), ctx().prefs.SoundGameWin, false, false);
    const std::int64_t returned = devices->output.FramesMixed();
    WaitForSilence(ctx());
    const double span = FileSpan(DataFile("Sounds/hbwngame.wav"));
    // The sound started after `before`, so all of it has played by now ...
    EXPECT_GE(seconds(before), span);
    // ... most of it after the asynchronous call had come back. (When the wait ends after the
    // sound is not measured: the disk output runs far ahead of the wall clock the wait polls by.)
    EXPECT_GT(seconds(returned), span / 2);
}

TEST_F(SoundDevice, WithSoundsOffOnlyTheRoundAndGameEventsRingTheBell) {
    ctx().prefs.SoundEnabled = false;
    for (SoundEvent e :
        { SoundEvent::StartUp, SoundEvent::Shuffle, SoundEvent::PlaceCard, SoundEvent::RoundWin,
            SoundEvent::RoundLose, SoundEvent::GameWin, SoundEvent::GameLose, SoundEvent::Exit }) {
        PlayEventSound(ctx(), e);
        Pause();
    }
    const auto bursts = Bursts(Output(), Audible, 0.2);
    ASSERT_EQ(bursts.size(), 4u);
    for (const Span& s : bursts)
        EXPECT_LT(s.Length(), 0.2); // the bell, not an event's own sound
}

TEST_F(SoundDevice, AQuietAutoPlayerPlaysAndSaysNothing) {
    ctx().autoPlay.AutoPlayerRunning = true;
    ctx().autoPlay.Quietly = true;
    ctx().prefs.SpeakToMe = true;
    for (SoundEvent e : { SoundEvent::StartUp, SoundEvent::Shuffle, SoundEvent::PlaceCard,
             SoundEvent::RoundWin, SoundEvent::GameLose, SoundEvent::Exit })
        PlayEventSound(ctx(), e);
    SpeakText(ctx(), "I won round  1");
    LetPlay(devices->output, 1.0);
    EXPECT_LT(Peak(Output()), Audible);
}

TEST(SoundSync, WithoutItACardSoundCutsTheSoundPlayingShort) {
    // Heard time of a card sound, a fanfare and another card sound, pauses left out.
    const auto heard = [](bool noSync) {
        DiskAudio disk(noSync ? "-nosync" : "-sync");
        {
            AudioDevices devices;
            DeviceGame game(devices);
            // The first card sound reads its file; from then on it plays at once from memory.
            PlayEventSound(game.ctx, SoundEvent::PlaceCard);
            devices.sounds.AwaitSilence();
            game.ctx.prefs.NoSoundSync = noSync;
            PlayEventSound(game.ctx, SoundEvent::GameWin);
            PlayEventSound(game.ctx, SoundEvent::PlaceCard);
            devices.sounds.AwaitSilence();
            LetPlay(devices.output, 0.3);
        }
        return disk.Heard(Audible);
    };
    const double fanfare = FileSpan(DataFile("Sounds/hbwngame.wav"));
    const double card = FileSpan(DataFile("Sounds/card.wav"));
    // Waiting for silence, the fanfare is heard (all but its softest moments), then the card ...
    EXPECT_GT(heard(false), 0.8 * fanfare + 2 * card);
    // ... without it, the card replaces the fanfare rather than sounding over it.
    EXPECT_LT(heard(true), fanfare / 2 + 2 * card);
}

TEST_F(SoundDevice, ThePlainMusicTimerFallsDueEveryInterval) {
    SdlMusic& music = devices->music;
    EXPECT_FALSE(music.TimerDue());
    music.ArmTimer(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(music.TimerDue());
    music.DisarmTimer();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(music.TimerDue());
    music.ArmTimer(60000);
    EXPECT_FALSE(music.TimerDue());
}

TEST(NoAudioDevice, TheGameGoesOnWithSoundMusicAndSpeechUnavailable) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioDevices devices;
    EXPECT_FALSE(devices.sounds.WaveAvailable());
    EXPECT_FALSE(devices.music.MidiAvailable());
    EXPECT_FALSE(devices.speech.SpeechAvailable());

    DeviceGame game(devices);
    game.ctx.prefs.SpeakToMe = true;
    for (SoundEvent e : { SoundEvent::StartUp, SoundEvent::Shuffle, SoundEvent::PlaceCard,
             SoundEvent::RoundWin, SoundEvent::Exit })
        PlayEventSound(game.ctx, e);
    SpeakText(game.ctx, "Hello Player");
    StartMusicAtLoad(game.ctx, false);
    EXPECT_TRUE(game.ctx.ports.music.player.NowPlaying.empty());
    EXPECT_TRUE(game.fakes.dialogs.shown.empty());
    EXPECT_EQ(game.fakes.sounds.beeps, 0);
}

TEST_F(SoundDevice, ATinyOrTruncatedSoundFilePlaysWhatItHoldsAndKeepsNoFileOpen) {
    // The mixer once kept the file open for each play of a file too short to tell its kind.
    const auto countOpenFiles = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
            std::filesystem::directory_iterator {});
    };
    const auto write = [&](const char* name, const std::string& bytes) {
        const std::string path = (disk.folder / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    };
    const std::string tiny = write("tiny.wav", "K\xB0\x1A*");
    // The shipped card sound cut short, its header still claiming the whole.
    std::ifstream in(DataFile("Sounds/card.wav"), std::ios::binary);
    const std::string card((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string cut = write("cut.wav", card.substr(0, card.size() / 2));
    const auto before = countOpenFiles();
    for (int i = 0; i < 20; ++i)
        devices->sounds.PlayFile(tiny, true);
    EXPECT_EQ(countOpenFiles(), before);
    devices->sounds.PlayFile(cut, true);
    Pause();
    EXPECT_EQ(Bursts(Output(), Audible, 0.2).size(), 1u);
}

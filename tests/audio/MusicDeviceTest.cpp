#include "DiskAudio.h"
#include "audio/MidiLength.h"
#include "audio/MusicPlayer.h"

#include <cmath>
#include <fstream>
#include <glib.h> // before smf.h, which would pull it in inside extern "C"
#include <gtest/gtest.h>
#include <memory>
#include <smf.h>
#include <thread>

using namespace quorvane;
using namespace quorvane::test;

namespace {

constexpr float Audible = 0.002f;

// A piece whose timing is known by hand: four piano notes at 100 beats a minute, a change to 150,
// and after a silence one short woodblock stroke that ends the piece. Its length is
// 4 beats at 0.6 s + 3 beats at 0.4 s to the stroke + 0.05 s of stroke = 3.65 s.
std::string WriteFixture(const std::filesystem::path& folder) {
    smf_t* smf = smf_new();
    EXPECT_EQ(smf_set_ppqn(smf, 480), 0);
    smf_track_t* track = smf_track_new();
    smf_add_track(smf, track);
    unsigned char slow[] = { 0xFF, 0x51, 0x03, 0x09, 0x27, 0xC0 }; // 600000 us a beat
    unsigned char quick[] = { 0xFF, 0x51, 0x03, 0x06, 0x1A, 0x80 }; // 400000 us a beat
    smf_track_add_event_pulses(track, smf_event_new_from_pointer(slow, 6), 0);
    smf_track_add_event_pulses(track, smf_event_new_from_bytes(0xC0, 0, -1), 0);
    for (int i = 0; i < 4; ++i) {
        smf_track_add_event_pulses(track, smf_event_new_from_bytes(0x90, 60 + 4 * i, 90), i * 480);
        smf_track_add_event_pulses(
            track, smf_event_new_from_bytes(0x80, 60 + 4 * i, 0), i * 480 + 240);
    }
    smf_track_add_event_pulses(track, smf_event_new_from_pointer(quick, 6), 1920);
    smf_track_add_event_pulses(track, smf_event_new_from_bytes(0x99, 76, 110), 1920 + 1440);
    smf_track_add_event_pulses(track, smf_event_new_from_bytes(0x89, 76, 0), 1920 + 1440 + 60);
    const std::string path = (folder / "fixture.mid").string();
    EXPECT_EQ(smf_save(smf, path.c_str()), 0);
    smf_delete(smf);
    return path;
}

// The time of the last note-on in a file, as libsmf reads it.
double LastNoteOn(const std::string& path) {
    smf_t* smf = smf_load(path.c_str());
    double last = -1;
    for (smf_event_t* e = smf ? smf_get_next_event(smf) : nullptr; e; e = smf_get_next_event(smf)) {
        if (e->midi_buffer_length == 3 && (e->midi_buffer[0] & 0xF0) == 0x90
            && e->midi_buffer[2] > 0)
            last = e->time_seconds;
    }
    if (smf)
        smf_delete(smf);
    return last;
}

// Short-time loudness in 10 ms steps.
std::vector<double> Envelope(const std::vector<float>& levels) {
    const std::size_t step = AudioOutput::Rate / 100;
    std::vector<double> env;
    for (std::size_t i = 0; i + step <= levels.size(); i += step) {
        double sum = 0;
        for (std::size_t k = i; k < i + step; ++k)
            sum += levels[k] * levels[k];
        env.push_back(std::sqrt(sum / step));
    }
    return env;
}

// The strongest rise of loudness within a window, in seconds from the start of the output.
double StrongestOnset(const std::vector<double>& env, double from, double to) {
    double best = 0, at = from;
    for (std::size_t i = static_cast<std::size_t>(std::max(0.0, from * 100));
         i < env.size() && i < to * 100; ++i) {
        const double before = i >= 3 ? env[i - 3] : 0.0;
        if (env[i] - before > best) {
            best = env[i] - before;
            at = i / 100.0;
        }
    }
    return at;
}

// Loudness in dBFS: the power of the 100 ms blocks above -50 dBFS, so that pauses between
// words or notes do not count.
double Loudness(const std::vector<float>& levels) {
    const std::size_t block = AudioOutput::Rate / 10;
    double sum = 0;
    int counted = 0;
    for (std::size_t i = 0; i + block <= levels.size(); i += block) {
        double power = 0;
        for (std::size_t k = i; k < i + block; ++k)
            power += static_cast<double>(levels[k]) * levels[k];
        power /= block;
        if (power > 1e-5) {
            sum += power;
            ++counted;
        }
    }
    return counted ? 10 * std::log10(sum / counted) : -100.0;
}

double Db(double level) {
    return 20 * std::log10(level);
}

// Speech with the game's own voice and settings, loud as it comes by default.
const std::string Phrases = "Hello Player. Select cards for melding first. Wait for your turn. "
                            "Cannot meld until you have been born. Press button to start.";

void OpenVoice(AudioDevices& devices) {
    const Preferences defaults;
    EXPECT_TRUE(devices.speech.LoadDictionary(DataFile("Speech/general.wsd")));
    EXPECT_TRUE(devices.speech.OpenSpeech(DataFile("Speech/usenm11a.wsf")));
    devices.speech.SetTempo(defaults.WinSpeechTempo);
    devices.speech.SetPitch(defaults.WinSpeechPitch);
    devices.speech.SetVolume(defaults.WinSpeechVolume);
}

struct Played {
    // Seconds of output from Play: the last time Stopped() said the piece still played, and the
    // time it first said it was over. Polling misses moments, so these bound its answer.
    double lastPlaying = 0;
    double firstStopped = 0;
    std::vector<float> output;
};

// Plays a piece to its end through the device, letting the output run on for its last notes.
Played PlayThrough(DiskAudio& disk, const std::string& path) {
    auto devices = std::make_unique<AudioDevices>();
    EXPECT_TRUE(devices->music.MidiAvailable());
    EXPECT_TRUE(devices->music.Play(path));
    const std::int64_t start = devices->output.FramesMixed();
    const auto seconds = [&](std::int64_t frames) {
        return static_cast<double>(frames - start) / AudioOutput::Rate;
    };
    Played played;
    for (;;) {
        const std::int64_t before = devices->output.FramesMixed();
        const bool stopped = devices->music.Stopped();
        const std::int64_t after = devices->output.FramesMixed();
        if (stopped) {
            played.firstStopped = seconds(after);
            break;
        }
        played.lastPlaying = seconds(before);
        std::this_thread::yield();
    }
    LetPlay(devices->output, 3.0);
    devices.reset();
    played.output = disk.Levels();
    return played;
}

} // namespace

TEST(MusicDevice, TheLengthOfAPieceWithATempoChangeMatchesWhatIsHeard) {
    DiskAudio disk;
    const std::string path = WriteFixture(disk.folder);
    EXPECT_EQ(MidiLengthMs(path), 3650);

    const Played played = PlayThrough(disk, path);
    const auto bursts = Bursts(played.output, Audible, 0.3);
    ASSERT_EQ(bursts.size(), 2u); // the piano phrase, then the stroke
    const double strokeAt = bursts[1].start - bursts[0].start;
    EXPECT_NEAR(strokeAt + 0.05, MidiLengthMs(path) / 1000.0, 0.1);
    // The device calls the piece over when its last event has played, not seconds later.
    EXPECT_LT(played.lastPlaying, 3.65 + 0.1);
    EXPECT_GT(played.firstStopped, 3.65 - 0.1);
}

TEST(MusicDevice, EveryShippedPieceIsAsLongAsItsFileSays) {
    for (const char* name : { "canyon.mid", "meadow.mid", "harbour.mid" }) {
        SCOPED_TRACE(name);
        DiskAudio disk;
        const std::string path = DataFile(std::string("Music/") + name);
        const double length = MidiLengthMs(path) / 1000.0;
        EXPECT_GT(length, 40.0);
        EXPECT_LT(length, 120.0);

        const Played played = PlayThrough(disk, path);
        EXPECT_LT(played.lastPlaying, length + 0.1);
        EXPECT_GT(played.firstStopped, length - 0.1);
        const auto bursts = Bursts(played.output, Audible, 1.0);
        ASSERT_EQ(bursts.size(), 1u);
        const double start = bursts[0].start;
        // The final chord is struck when the file says, and the music dies away after the file's
        // end, within the release of the last notes.
        const double finalChord = LastNoteOn(path);
        const auto env = Envelope(played.output);
        const double heard
            = StrongestOnset(env, start + finalChord - 0.25, start + finalChord + 0.25) - start;
        EXPECT_NEAR(heard, finalChord, 0.1);
        EXPECT_GT(bursts[0].end - start, length - 0.1);
        EXPECT_LT(bursts[0].end - start, length + 2.0);
        // A soft background: well below full scale, never clipped.
        EXPECT_LT(Peak(played.output), 0.5f);
        EXPECT_GT(Peak(played.output), 0.05f);
    }
}

TEST(MusicDevice, AFileThatIsNotMidiDoesNotPlay) {
    DiskAudio disk;
    AudioDevices devices;
    const auto path = disk.folder / "noise.mid";
    std::ofstream(path) << "not a MIDI file";
    EXPECT_FALSE(devices.music.Play(path.string()));
    EXPECT_FALSE(devices.music.Play((disk.folder / "missing.mid").string()));
    EXPECT_TRUE(devices.music.Stopped());
}

TEST(MusicDevice, ThePlayerCyclesThroughTheShippedPiecesOnTheRealOutput) {
    DiskAudio disk;
    AudioDevices devices;
    DeviceGame game(devices);
    game.ctx.prefs.PlayMethod = 2;
    bool menuEnabled = false;
    devices.music.onMusicPlaying = [&](bool enabled) { menuEnabled = enabled; };
    StartMusicAtLoad(game.ctx, false);
    EXPECT_EQ(game.ctx.ports.music.player.NowPlaying, DataFile("Music/canyon.mid"));
    EXPECT_TRUE(menuEnabled);
    EXPECT_TRUE(game.ctx.ports.music.player.SkipPossible);
    while (!devices.music.Stopped())
        std::this_thread::yield();
    MusicTimerTick(game.ctx);
    EXPECT_EQ(game.ctx.ports.music.player.NowPlaying, DataFile("Music/harbour.mid"));
    CloseMusic(game.ctx);
    EXPECT_FALSE(menuEnabled);
}

TEST(MusicDevice, WithoutASoundFontThereIsNoMidiOutputAndThePlayerCanBeToldWhy) {
    DiskAudio disk;
    AudioDevices devices;
    EXPECT_FALSE(devices.music.SoundFontMissing());
    EXPECT_EQ(devices.music.SoundFont(), FindSoundFont(SystemSoundFontPlaces("")));
    devices.music.Close();
    SdlMusic bare(devices.output, "");
    EXPECT_FALSE(bare.MidiAvailable());
    EXPECT_TRUE(bare.SoundFontMissing());
    EXPECT_FALSE(bare.Play(DataFile("Music/canyon.mid")));
}

TEST(MusicDevice, TheShippedPiecesAreEquallyLoudAboutTenDecibelsUnderSpeechAndLeaveItHeadroom) {
    double quietest = 0, loudest = -100;
    float musicPeak = 0;
    for (const char* name : { "canyon.mid", "meadow.mid", "harbour.mid" }) {
        SCOPED_TRACE(name);
        DiskAudio disk(name);
        const Played played = PlayThrough(disk, DataFile(std::string("Music/") + name));
        const double loudness = Loudness(disk.Mono());
        quietest = std::min(quietest, loudness);
        loudest = std::max(loudest, loudness);
        musicPeak = std::max(musicPeak, Peak(played.output));
    }
    EXPECT_LT(loudest - quietest, 1.0);

    std::vector<float> speech;
    double speechLoudness = 0;
    {
        DiskAudio disk("speech");
        auto devices = std::make_unique<AudioDevices>();
        OpenVoice(*devices);
        devices->speech.Speak(Phrases);
        devices->sounds.AwaitSilence();
        LetPlay(devices->output, 0.3);
        devices.reset();
        speech = disk.Levels();
        speechLoudness = Loudness(disk.Mono());
    }
    const double underSpeech = speechLoudness - (loudest + quietest) / 2;
    EXPECT_GT(underSpeech, 8.5);
    EXPECT_LT(underSpeech, 11.5);
    // Whenever the loudest moments of both meet, the sum stays below full scale.
    EXPECT_LT(Peak(speech) + musicPeak, 0.95f) << Db(Peak(speech)) << " " << Db(musicPeak);

    // And so it is heard: speech over the loudest piece clips no sample.
    DiskAudio disk("mix");
    {
        AudioDevices devices;
        OpenVoice(devices);
        ASSERT_TRUE(devices.music.Play(DataFile("Music/canyon.mid")));
        for (int i = 0; i < 4; ++i) {
            devices.speech.Speak(Phrases);
            devices.sounds.AwaitSilence();
        }
    }
    EXPECT_LT(Peak(disk.Levels()), 0.95f);
}

/*
 * Captures what the audio devices play in a scratch file and turns it into numbers that tests can
 * check. The DiskAudio constructor sets SDL's environment variables, so it has to run before a
 * device opens, and the measurements belong after the devices have closed. Levels and Mono both
 * read the file through PerFrame, afresh at each call; Heard and Bursts then apply a threshold to
 * such levels. DeviceGame supplies a game whose sound, speech and music go to the real devices,
 * while LetPlay advances the output by played time.
 */
#include "DiskAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace quorvane::test {

DiskAudio::DiskAudio(const std::string& suffix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and test name keep test processes running side by side out of each other's
    // files; outside a running test the name is "run".
    folder = std::filesystem::temp_directory_path()
        / ("quorvane-audio-" + std::to_string(::getpid()) + "-" + (info ? info->name() : "run")
            + suffix);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    file_ = folder / "output.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "0", 1);
}

DiskAudio::~DiskAudio() {
    std::error_code error;
    // The error_code overload reports a failed removal without throwing, which matters in a
    // destructor.
    std::filesystem::remove_all(folder, error);
}

std::vector<float> DiskAudio::PerFrame(float (*reduce)(const float* channels)) const {
    std::ifstream in(file_, std::ios::binary);
    const std::vector<char> bytes(
        (std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Samples are 16 bits and interleaved by channel, so a frame takes 2 * Channels bytes. An
    // incomplete frame at the end is dropped by the division, and a file that cannot be read gives
    // an empty result.
    const std::size_t frames = bytes.size() / (2 * AudioOutput::Channels);
    std::vector<float> values(frames);
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.data());
    float channels[AudioOutput::Channels];
    for (std::size_t f = 0; f < frames; ++f) {
        for (int c = 0; c < AudioOutput::Channels; ++c)
            channels[c] = samples[f * AudioOutput::Channels + c] / 32768.0f;
        values[f] = reduce(channels);
    }
    return values;
}

std::vector<float> DiskAudio::Levels() const {
    return PerFrame([](const float* channels) {
        float loudest = 0;
        for (int c = 0; c < AudioOutput::Channels; ++c)
            loudest = std::max(loudest, std::abs(channels[c]));
        return loudest;
    });
}

// Averages the power, not the samples, so channels in opposite phase do not cancel out. For two
// channels at 0.6 and 0 the level is sqrt(0.36 / 2), about 0.42.
std::vector<float> DiskAudio::Mono() const {
    return PerFrame([](const float* channels) {
        double power = 0;
        for (int c = 0; c < AudioOutput::Channels; ++c)
            power += static_cast<double>(channels[c]) * channels[c];
        return static_cast<float>(std::sqrt(power / AudioOutput::Channels));
    });
}

double DiskAudio::Heard(float threshold) const {
    const auto levels = Levels();
    return static_cast<double>(std::count_if(levels.begin(), levels.end(), [&](float v) {
        return v >= threshold;
    })) / AudioOutput::Rate;
}

// Here last is the latest frame at or above the threshold, so a span ends on its last loud frame
// and the quiet after it is not counted. A burst of one frame has length 0.
std::vector<Span> Bursts(const std::vector<float>& levels, float threshold, double minGap) {
    std::vector<Span> spans;
    const auto gap = static_cast<std::size_t>(minGap * AudioOutput::Rate);
    std::size_t start = 0, last = 0;
    bool in = false;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] < threshold)
            continue;
        // With a gap of 100 frames and last at 50, a loud frame at 150 still joins the burst (99
        // quiet frames between), while one at 151 starts a new span.
        if (in && i - last > gap) {
            spans.push_back({ static_cast<double>(start) / AudioOutput::Rate,
                static_cast<double>(last) / AudioOutput::Rate });
            in = false;
        }
        if (!in)
            start = i;
        in = true;
        last = i;
    }
    // A burst still open when the levels run out has not been stored by the loop.
    if (in)
        spans.push_back({ static_cast<double>(start) / AudioOutput::Rate,
            static_cast<double>(last) / AudioOutput::Rate });
    return spans;
}

float Peak(const std::vector<float>& levels) {
    float peak = 0;
    for (float v : levels)
        peak = std::max(peak, v);
    return peak;
}

void LetPlay(AudioOutput& output, double seconds) {
    const std::int64_t until
        = output.FramesMixed() + static_cast<std::int64_t>(seconds * AudioOutput::Rate);
    // Waits on mixed frames rather than the clock, so the loop ends only if the output keeps
    // mixing.
    while (output.FramesMixed() < until)
        output.Idle();
}

std::string DataFile(const std::string& relative) {
    return std::string(QUORVANE_DATA_DIR) + "/" + relative;
}

// The fakes are declared before ctx and so are built before the ports are made from them. The
// fixed seed makes runs repeatable.
DeviceGame::DeviceGame(AudioDevices& devices)
    : ctx(Ports { fakes.dialogs, fakes.view, devices.sounds, devices.speech, fakes.clock,
              fakes.opponent, fakes.records, fakes.shell, devices.music },
        RandomSource { 7 }) {
    Preferences& p = ctx.prefs;
    p.SoundEntry = DataFile("Sounds/hbenter.wav");
    p.SoundShuffle = DataFile("Sounds/shuffle.wav");
    p.SoundCardPlace = DataFile("Sounds/card.wav");
    p.SoundExit = DataFile("Sounds/hbexit.wav");
    p.SoundRoundWin = DataFile("Sounds/hbwnrnd.wav");
    p.SoundRoundLose = DataFile("Sounds/hblsrnd.wav");
    p.SoundGameWin = DataFile("Sounds/hbwngame.wav");
    p.SoundGameLose = DataFile("Sounds/hblsgame.wav");
    p.WinSpeechFont = DataFile("Speech/usenm11a.wsf");
    p.WinSpeechDict = DataFile("Speech/general.wsd");
    p.Music = DataFile("Music/canyon.mid");
    // Speech starts switched off although its font and dictionary are set.
    p.SpeakToMe = false;
}

} // namespace quorvane::test

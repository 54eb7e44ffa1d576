// Device tests play into SDL's disk audio driver, which writes the mixed output to a file
// (faster than real time), and then look at what was written.
#pragma once

#include "audio/AudioDevices.h"
#include "game/GameContext.h"
#include "support/FakePorts.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quorvane::test {

// Points SDL at a scratch output file; create it before the devices, read it after they closed.
class DiskAudio {
public:
    // The suffix tells apart several outputs of one test.
    explicit DiskAudio(const std::string& suffix = "");
    ~DiskAudio();
    // The output as one level per frame (the louder channel, 0..1).
    std::vector<float> Levels() const;
    // The output as one root-mean-square level of its channels per frame, for loudness.
    std::vector<float> Mono() const;
    // How long the output was above the threshold, in seconds, pauses left out.
    double Heard(float threshold) const;
    std::filesystem::path folder;

private:
    // One value per frame, reduced from its channels' samples (each -1..1).
    std::vector<float> PerFrame(float (*reduce)(const float* channels)) const;
    std::filesystem::path file_;
};

struct Span {
    double start; // seconds from the start of the output
    double end;
    double Length() const { return end - start; }
};

// Stretches of sound above the threshold, split wherever it stays below for at least minGap.
std::vector<Span> Bursts(const std::vector<float>& levels, float threshold, double minGap);
float Peak(const std::vector<float>& levels);

// Lets the output run for a while (in played time), keeping silence between two sounds.
void LetPlay(AudioOutput& output, double seconds);

std::string DataFile(const std::string& relative);

// A game wired to the real devices for sound, music and speech, and to fakes for the rest.
struct DeviceGame {
    explicit DeviceGame(AudioDevices& devices);
    TestGame fakes;
    GameContext ctx;
};

} // namespace quorvane::test

/*
 * Checks that a SoundFont cut down to the programs a piece uses plays and lists its presets like
 * the whole one. The path is the same throughout: Make cuts the subset, OfferSoundFontSubset takes
 * it over and returns a name, a Synth loads that name through the subsets' loader, and the name is
 * withdrawn once the loading and comparing are done. Tests on the fixture class need an installed
 * General MIDI SoundFont and are skipped without one; the others bring their own data.
 */
#include "audio/SoundFontSubset.h"

#include "audio/MidiLength.h"
#include "audio/SoundFonts.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fluidsynth.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <tuple>

using namespace quorvane;

namespace {

std::string DataFile(const std::string& name) {
    return (std::filesystem::path(QUORVANE_DATA_DIR) / name).string();
}

// A file that cannot be opened gives an empty string, not an error.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

// A synthesiser as the game sets one up, with the subsets' loader in front of FluidSynth's own.
class Synth {
public:
    Synth() {
        // A null function drops the messages of that level. The setting belongs to the library,
        // not to one synthesiser, so it holds for the whole test process.
        for (int level : { FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG })
            fluid_set_log_function(level, nullptr, nullptr);
        // The settings are filled in before the synthesiser is made from them.
        settings_ = new_fluid_settings();
        fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings_, "synth.cpu-cores", 1);
        synth_ = new_fluid_synth(settings_);
        fluid_synth_add_sfloader(synth_, NewSoundFontSubsetLoader(settings_));
    }
    // The synthesiser refers to its settings, so it has to go first.
    ~Synth() {
        delete_fluid_synth(synth_);
        delete_fluid_settings(settings_);
    }
    // Returns the id that Presets expects, or FLUID_FAILED. The 1 reassigns the channels' presets,
    // so that the new font is the one heard.
    int Load(const std::string& name) { return fluid_synth_sfload(synth_, name.c_str(), 1); }
    // Every preset of the SoundFont loaded: bank, number and name.
    std::set<std::tuple<int, int, std::string>> Presets(int id) {
        std::set<std::tuple<int, int, std::string>> presets;
        // The id must come from a Load that succeeded. Collecting into a set makes comparisons
        // independent of the order of presets in the file.
        fluid_sfont_t* font = fluid_synth_get_sfont_by_id(synth_, id);
        fluid_sfont_iteration_start(font);
        while (fluid_preset_t* p = fluid_sfont_iteration_next(font))
            presets.emplace(
                fluid_preset_get_banknum(p), fluid_preset_get_num(p), fluid_preset_get_name(p));
        return presets;
    }
    // The first blocks of 1024 frames of a piece, as 16-bit stereo frames.
    std::vector<std::int16_t> Render(const std::string& piece, int blocks) {
        // No audio driver is needed: by default the player's clock advances with the frames the
        // synthesiser renders, so the piece moves on only through the writes below.
        fluid_player_t* player = new_fluid_player(synth_);
        fluid_player_add(player, piece.c_str());
        fluid_player_play(player);
        std::vector<std::int16_t> out(static_cast<std::size_t>(blocks) * 1024 * 2);
        // Left and right share one buffer, starting one value apart and each stepping by 2. With
        // 260 blocks that is 266,240 frames, about 6 seconds at FluidSynth's default rate of
        // 44100.
        for (std::size_t at = 0; at < out.size(); at += 1024 * 2)
            fluid_synth_write_s16(synth_, 1024, out.data(), static_cast<int>(at), 2, out.data(),
                static_cast<int>(at) + 1, 2);
        // The player works on the synthesiser, so it is deleted while that still exists.
        delete_fluid_player(player);
        return out;
    }

private:
    fluid_settings_t* settings_;
    fluid_synth_t* synth_;
};

class SoundFontSubsetTest : public ::testing::Test {
protected:
    // Skipping in SetUp also keeps the test body from running, so the bodies can count on a path
    // in soundFont.
    void SetUp() override {
        soundFont = FindSoundFont(SystemSoundFontPlaces(""));
        if (soundFont.empty())
            GTEST_SKIP() << "no General MIDI SoundFont is installed";
    }
    std::string soundFont;
};

} // namespace

TEST_F(SoundFontSubsetTest, APiecePlaysExactlyAsWithTheWholeSoundFont) {
    for (const char* name : { "Music/canyon.mid", "Music/harbour.mid", "Music/meadow.mid" }) {
        SCOPED_TRACE(name);
        const auto programs = MidiPrograms(DataFile(name));
        ASSERT_TRUE(programs);
        auto subset = SoundFontSubset::Make(soundFont, *programs);
        ASSERT_TRUE(subset);
        // The subset is moved away here; from now on only the returned name refers to it.
        const std::string offered = OfferSoundFontSubset(std::move(*subset));
        // Two synthesisers, so that no ringing voice or reverb of one rendering leaks into the
        // other.
        Synth whole, part;
        ASSERT_NE(whole.Load(soundFont), FLUID_FAILED);
        ASSERT_NE(part.Load(offered), FLUID_FAILED);
        const auto heard = whole.Render(DataFile(name), 260);
        EXPECT_TRUE(heard == part.Render(DataFile(name), 260));
        // Two silent renderings would be equal too; a sample above 1000 shows that the piece was
        // really heard.
        EXPECT_GT(*std::max_element(heard.begin(), heard.end()), 1000);
        WithdrawSoundFontSubset(offered);
    }
}

TEST_F(SoundFontSubsetTest, KeepsThePresetsOfTheProgramsInEveryBankAndProgramZero) {
    Programs wanted;
    wanted.set(40).set(25);
    auto subset = SoundFontSubset::Make(soundFont, wanted);
    ASSERT_TRUE(subset);
    EXPECT_TRUE(subset->Kept().test(0));
    const std::string offered = OfferSoundFontSubset(std::move(*subset));
    Synth whole, part;
    std::set<std::tuple<int, int, std::string>> expected;
    // Filters by program number alone, whatever the bank, which is why drum kits at these numbers
    // are expected as well.
    for (const auto& preset : whole.Presets(whole.Load(soundFont)))
        if (const int number = std::get<1>(preset); number == 0 || number == 25 || number == 40)
            expected.insert(preset);
    EXPECT_GT(expected.size(), 3u); // the drum kit of program 0 and the melodic banks
    EXPECT_EQ(part.Presets(part.Load(offered)), expected);
    WithdrawSoundFontSubset(offered);
}

// A SoundFont made by hand: Piano (bank 0, program 0) and Kit (bank 128, program 0) play the
// instrument Sine, Five (bank 0, program 5) the instrument Sine2; both use the one sample.
TEST(SoundFontSubset, DropsTheInstrumentsOnlyTheDroppedPresetsUse) {
    const std::string font = std::string(QUORVANE_FIXTURES) + "/soundfonts/three_presets.sf2";
    // Even with no program asked for, program 0 stays, so Piano and Kit are expected in both
    // subsets.
    auto none = SoundFontSubset::Make(font, Programs {});
    auto five = SoundFontSubset::Make(font, Programs().set(5));
    ASSERT_TRUE(none && five);
    EXPECT_LT(none->Size(), five->Size());
    const std::string withoutFive = OfferSoundFontSubset(std::move(*none));
    const std::string withFive = OfferSoundFontSubset(std::move(*five));
    // One synthesiser can hold both fonts, since Presets goes by the id of each load.
    Synth synth;
    using Preset = std::tuple<int, int, std::string>;
    EXPECT_EQ(synth.Presets(synth.Load(withoutFive)),
        (std::set<Preset> { { 0, 0, "Piano" }, { 128, 0, "Kit" } }));
    EXPECT_EQ(synth.Presets(synth.Load(withFive)),
        (std::set<Preset> { { 0, 0, "Piano" }, { 0, 5, "Five" }, { 128, 0, "Kit" } }));
    WithdrawSoundFontSubset(withoutFive);
    WithdrawSoundFontSubset(withFive);
}

TEST_F(SoundFontSubsetTest, AFileItCannotReadIsLeftToBeLoadedWhole) {
    const std::string good = Bytes(soundFont);
    std::string badBag = good;
    // The first preset's bag index, far past the bags.
    const std::size_t tables = good.find("phdr");
    ASSERT_NE(tables, std::string::npos);
    // Past the 8 bytes of chunk header, a preset record holds a 20-byte name and two 16-bit
    // numbers, so its bag index lies at 24 and 25. Both bytes at FF make it 65535.
    badBag[tables + 8 + 24] = static_cast<char>(0xFF);
    badBag[tables + 8 + 25] = static_cast<char>(0xFF);
    // Half the offset of the preset tables falls among the samples, which a SoundFont stores
    // before those tables.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        { "an empty file", "" },
        { "a wave file", Bytes(DataFile("Sounds/card.wav")) },
        { "cut short in the preset tables", good.substr(0, good.size() - 100) },
        { "cut short in the samples", good.substr(0, tables / 2) },
        { "a preset's zones past the table", badBag },
    };
    test::TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the same file. An empty result is the refusal that leaves the
        // caller free to load the whole font.
        EXPECT_FALSE(SoundFontSubset::Make(folder.Write("font.sf2", c.bytes), Programs {}));
    }
    EXPECT_FALSE(SoundFontSubset::Make(folder / "missing.sf2", Programs {}));
}

// The lengths are given to the strings because the bytes include zeros. After C0 05 the pair 00 07
// is a delta time and a bare data byte, so the status C0 still applies; the note's status 99 then
// ends that run, and C9 09 brings its own.
TEST(MidiPrograms, AreThoseOfEveryProgramChangeRunningStatusAmongThem) {
    // One track: program 5 on channel 0, then by running status 7; 9 on channel 9 after a note.
    const std::string track = std::string("\x00\xC0\x05\x00\x07", 5)
        + std::string("\x00\x99\x24\x40\x00\xC9\x09\x00\xFF\x2F\x00", 11);
    // A header of 6 bytes: format 0, one track, 480 ticks (01 E0) to the quarter note.
    std::string file = std::string("MThd\0\0\0\x06\0\0\0\x01\x01\xE0", 14) + "MTrk";
    // The track is 16 bytes long, so its big-endian length fits in the last of the four bytes.
    file += std::string { '\0', '\0', '\0', static_cast<char>(track.size()) } + track;
    const auto programs = MidiProgramsOf(file);
    ASSERT_TRUE(programs);
    EXPECT_EQ(*programs, Programs().set(5).set(7).set(9));
    // Cutting 4 bytes takes away the end-of-track event, and the declared 16 bytes then run past
    // the end of the file.
    EXPECT_FALSE(MidiProgramsOf(file.substr(0, file.size() - 4)));
}

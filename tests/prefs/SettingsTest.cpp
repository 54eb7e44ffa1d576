/*
 * Exercises how a player's stored section becomes running preferences and goes back again, and how
 * the application section tracks exits, the first run and the last player. A typical test plants
 * raw text in the store, sets the fake screen, devices or profile, calls LoadSettings, and then
 * looks at the preferences, the effects log or the section written by SaveSettings. Values equal
 * to their defaults are expected to be absent after a save, apart from the TableEffect and
 * MatEffect switches. Cases looped inside one test share the same store, log and profile, so they
 * reset whatever an earlier case could leak into them.
 */
#include "prefs/Settings.h"

#include "core/LanguageInUse.h"
#include "ports/Clock.h"
#include "prefs/SettingsKeys.h"
#include "prefs/TestFolders.h"
#include "support/FakePorts.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

using Section = MemorySettingsStore::Section;

// GoogleTest builds a new object of this class for each TEST_F, so folder, store, log and profile
// start afresh between tests, though not between the cases looped inside one.
class SettingsTest : public ::testing::Test {
protected:
    // Both folders of the profile lie inside the temporary one, so expected paths can be written
    // as program / "..." and compared exactly. The player name must match the section that Store
    // and Saved use.
    SettingsTest() {
        FillProgramFolder(program);
        PlayerProfile& profile = game.profile;
        profile.ProgramFolder = program.Path();
        profile.WindowsFolder = program / "Music";
        profile.CurrentPlayer = "Bob";
    }

    // Writes the text straight into the section, bypassing the checks of a load or save, which
    // lets a test plant out-of-range or outdated values. The section stays "Bob" even when a test
    // changes CurrentPlayer.
    void Store(const std::string& key, const std::string& value) {
        game.settings.Write("Bob", key, value);
    }
    // Returns a copy, so a result kept in a variable still shows the section as it was after later
    // deletes or saves.
    Section Saved() const { return game.settings.SectionOf("Bob"); }
    Preferences& prefs() { return game.ctx.prefs; }

    // Declared before game, so the folder is constructed first and destroyed last.
    TempFolder program;
    TestGame game;
};

TEST_F(SettingsTest, AFreshSectionYieldsEveryDefault) {
    // Scramble the running values first, so that every default must come from the load.
    Preferences& p = prefs();
    // A flag has only two values, so inverting the fresh one guarantees a difference from the
    // default whichever way the default goes.
    for (const FlagKey& key : FlagKeys())
        key.field(p) = !key.field(p);
    // Written directly to the fields, so no range check applies; an integer that the load skipped
    // would still be 77 in the comparison below.
    for (const IntegerKey& key : IntegerKeys())
        key.field(p) = 77;
    for (const ColourKey& key : ColourKeys())
        key.field(p) = 77;
    p.CardSize = 4;
    p.CardResize = 20;
    p.MusicOn = false;
    p.PlayMethod = 0;
    p.OpponentSkill = SkillLevel::Master;

    LoadSettings(game.ctx, game.profile);

    // The accessors take a mutable Preferences, hence the const_cast in the loops; the fields are
    // only read through it.
    const Preferences defaults;
    for (const FlagKey& key : FlagKeys())
        EXPECT_EQ(key.field(p), key.field(const_cast<Preferences&>(defaults))) << key.name;
    for (const IntegerKey& key : IntegerKeys())
        EXPECT_EQ(key.field(p), key.field(const_cast<Preferences&>(defaults))) << key.name;
    for (const ColourKey& key : ColourKeys())
        EXPECT_EQ(key.field(p), key.field(const_cast<Preferences&>(defaults))) << key.name;
    // Default paths depend on the program folder, so they are compared with DefaultPath and not
    // with the default-constructed object.
    for (const PathKey& key : PathKeys())
        EXPECT_EQ(key.field(p), DefaultPath(program.Path(), key)) << key.name;

    // The loops above compare with the defaults in the code and would follow any change to them.
    // These literals pin the values themselves, so changing a default has to be deliberate.
    EXPECT_TRUE(p.MusicOn);
    EXPECT_EQ(p.PlayMethod, 2);
    EXPECT_TRUE(p.SoundEnabled);
    EXPECT_TRUE(p.SpeakToMe);
    EXPECT_TRUE(p.AutoSave);
    EXPECT_EQ(p.OpponentSkill, SkillLevel::Standard);
    EXPECT_EQ(p.Animation, 3);
    EXPECT_EQ(p.CardSize, 2);
    EXPECT_EQ(p.CardResize, 0);
    EXPECT_EQ(p.Resolution, 640);
    EXPECT_EQ(p.rules.RestrictMelds, MeldRestriction::None);
    EXPECT_TRUE(p.TableEffect);
    EXPECT_TRUE(p.MatEffect);
    EXPECT_EQ(p.CardPicture, 1);
    EXPECT_EQ(p.CustomCardFile, program / "CardBack/Velloc.wmf");
    EXPECT_EQ(p.Music, program / "Music/canyon.mid");
    // Derived values: card dragging on, so the standard pointers are in use.
    EXPECT_TRUE(p.StandardPointersInUse);
    EXPECT_FALSE(p.StandardPointers);
}

TEST_F(SettingsTest, LoadingAppliesItsEffectsInOrder) {
    LoadSettings(game.ctx, game.profile);
    // The complete list is compared, so an extra, missing or reordered effect fails. The window
    // preset comes before the card size, and the music stops before the table is recoloured and
    // starts again after it.
    EXPECT_EQ(game.Entries("effects:"),
        (std::vector<std::string> { "ResetSpeech", "MeldTint(8454143)",
            "IntroStatus(Establishing preferences...)", "WindowPreset(640)", "CardSize(2)",
            "StopMusic", "RecolourTable", "StartMusic", "IntroStatus(Loading game window...)",
            "FillPreferences" }));
    // A flag left set would block later automatic saves, because SaveSettingsIfAuto writes nothing
    // while it is true.
    EXPECT_FALSE(game.profile.LoadingSettings);
}

TEST_F(SettingsTest, SaveAfterLoadOfAnUntouchedPlayerWritesOnlyTheEffects) {
    Store("Animation", "3"); // a stored default disappears on saving
    LoadSettings(game.ctx, game.profile);
    SaveSettings(game.ctx, game.profile);
    // The two switches are written even though on is their default. The section is therefore not
    // empty, and a later load can tell this player from one who has nothing stored.
    EXPECT_EQ(Saved(), (Section { { "TableEffect", "-1" }, { "MatEffect", "-1" } }));
}

TEST_F(SettingsTest, WithTheShippedProgramFolderAnUntouchedPlayerSavesOnlyTheEffects) {
    // Our pictures are PNG where the default names say WMF; the defaults are those files.
    PlayerProfile& profile = game.profile;
    profile.ProgramFolder = QUORVANE_PROGRAM_DATA;
    profile.WindowsFolder = profile.ProgramFolder + "/Music";
    LoadSettings(game.ctx, game.profile);
    EXPECT_EQ(prefs().TableEffectFile, profile.ProgramFolder + "/Effects/Mahogany.png");
    EXPECT_EQ(prefs().MatEffectFile, profile.ProgramFolder + "/Effects/GrnCloth.png");
    // The files found end in .png while the default names end in .wmf. The save must treat the
    // found files as defaults, or both paths would turn up in the section as if the player had
    // chosen them.
    SaveSettings(game.ctx, game.profile);
    EXPECT_EQ(Saved(), (Section { { "TableEffect", "-1" }, { "MatEffect", "-1" } }));
}

TEST_F(SettingsTest, MissingDevicesTurnSoundAndMusicOffForTheRunButSavingKeepsThePlayersChoice) {
    // Separates what runs from what is stored: a missing device changes the running switches only.
    // With "13" stored and no MIDI output, MusicOn is false during the run, yet the save writes
    // "13" again and not "3".
    struct Case {
        const char* name;
        Section stored; // the player's section before the run
        bool wave;
        bool midi;
        bool safe;
        bool soundRunning;
        bool musicRunning;
        Section saved; // the sound and music keys written by the save after the load
    };
    const Case cases[] = {
        { "defaults, no devices", {}, false, false, false, false, false, {} },
        { "turned on, no devices", { { "SoundEnabled", "-1" }, { "MusicEnabled", "13" } }, false,
            false, false, false, false, { { "MusicEnabled", "13" } } },
        { "turned off by the player", { { "SoundEnabled", "0" }, { "MusicEnabled", "1" } }, false,
            false, false, false, false, { { "SoundEnabled", "0" }, { "MusicEnabled", "1" } } },
        { "only the MIDI output missing", { { "MusicEnabled", "10" } }, true, false, false, true,
            false, { { "MusicEnabled", "10" } } },
        { "both devices there", { { "SoundEnabled", "0" } }, true, true, false, false, true,
            { { "SoundEnabled", "0" } } },
        // Safe mode's own choice is meant to last, devices or not.
        { "safe mode, no devices", {}, false, false, true, false, false,
            { { "SoundEnabled", "0" }, { "MusicEnabled", "2" } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keys from the previous case would otherwise remain, as each case stores only the keys it
        // names.
        game.settings.DeleteSection("Bob");
        for (const auto& [key, value] : c.stored)
            Store(key, value);
        // Devices and safe mode have to be set before the load, which is where the running
        // switches are decided.
        game.sounds.waveAvailable = c.wave;
        game.effects.midiAvailable = c.midi;
        game.profile.SafeMode = c.safe;
        LoadSettings(game.ctx, game.profile);
        EXPECT_EQ(prefs().SoundEnabled, c.soundRunning);
        EXPECT_EQ(prefs().MusicOn, c.musicRunning);
        SaveSettings(game.ctx, game.profile);
        // Only the two keys under test are copied, so the effect switches that each save writes do
        // not disturb the comparison. An expected empty section means that both keys are absent.
        Section saved;
        for (const char* key : { "SoundEnabled", "MusicEnabled" }) {
            if (Saved().count(key))
                saved[key] = Saved().at(key);
        }
        EXPECT_EQ(saved, c.saved);
    }
}

TEST_F(SettingsTest, MusicThatCannotBeFoundKeepsWhatWasLookedForForItsNotice) {
    struct Case {
        // Null means that nothing is stored, so the load looks for the default piece; an empty
        // string would be a stored value instead.
        const char* stored; // the player's Music, if any
        std::string lookedFor;
    };
    const std::string defaultPiece = program / "Music/canyon.mid";
    for (const Case& c :
        { Case { nullptr, defaultPiece }, Case { "/gone/tune.mid", "/gone/tune.mid" } }) {
        SCOPED_TRACE(c.lookedFor);
        game.settings.DeleteSection("Bob");
        if (c.stored)
            Store("Music", c.stored);
        // Without the default piece there is nothing to fall back on. On the second pass the file
        // is already gone, and remove then just returns false.
        std::filesystem::remove(defaultPiece);
        LoadSettings(game.ctx, game.profile);
        // The preference is emptied so that nothing is played, while the player object keeps the
        // path that failed.
        EXPECT_EQ(prefs().Music, "");
        EXPECT_EQ(game.ctx.ports.music.player.MusicLookedFor, c.lookedFor);
    }
}

TEST_F(SettingsTest, AFewColoursTurnTheEffectsAndTheCustomBackOff) {
    // The screen's colour count is read during the load, so it has to be set first.
    game.effects.colours = 256;
    LoadSettings(game.ctx, game.profile);
    EXPECT_FALSE(prefs().TableEffect);
    EXPECT_FALSE(prefs().MatEffect);
    EXPECT_EQ(prefs().CustomCardFile, program / "CardBack/[none]");
    EXPECT_EQ(prefs().CardPicture, 1);
}

TEST_F(SettingsTest, EveryChangedPreferenceSurvivesLoadAndSave) {
    // A stored path is only kept if its file exists, as the music test shows, so the files the
    // fixture names are created before the load.
    for (const char* file : { "back.wmf", "wood.wmf", "felt.wmf", "1.wav", "2.wav", "3.wav",
             "4.wav", "5.wav", "6.wav", "7.wav", "8.wav", "tune.mid", "voice.wsf", "words.wsd" })
        program.Write(std::string("mine/") + file);
    LoadSettingsFixture(game.settings, "settings/customised.ini", program.Path());
    // Taken before the load, so the final comparison is with the original text and not with
    // anything the load may have written.
    const Section stored = Saved();
    // The stored preset of 1024 would be cut down on a narrower screen and the round trip would
    // then lose it.
    game.effects.screenWidth = 1280;

    LoadSettings(game.ctx, game.profile);
    EXPECT_EQ(prefs().rules.RestrictMelds, MeldRestriction::RunsOnly);
    EXPECT_EQ(prefs().OpponentSkill, SkillLevel::Master);
    EXPECT_EQ(prefs().CardSize, 4);
    EXPECT_EQ(prefs().CardResize, 10);
    EXPECT_FALSE(prefs().MusicOn);
    EXPECT_EQ(prefs().PlayMethod, 3);
    EXPECT_TRUE(game.Logged("effects:CustomBack(" + program / "mine/back.wmf" + ")"));
    EXPECT_TRUE(game.Logged("effects:CustomSize(900x700)"));
    EXPECT_TRUE(game.Logged("effects:WindowPreset(1024)"));
    // The load reaches beyond Preferences: the deck size is kept in the game state and has to
    // agree with the loaded rules.
    EXPECT_EQ(game.ctx.state.DeckSize, 56);
    EXPECT_TRUE(prefs().OpponentFaceUp == false); // ShowRemaining holds it back until the end
    EXPECT_EQ(prefs().Language, "fr");

    // With the section emptied, each key found afterwards must come from the save. A key that it
    // forgets shows up as missing instead of surviving from the fixture.
    game.settings.DeleteSection("Bob");
    SaveSettings(game.ctx, game.profile);
    EXPECT_EQ(Saved(), stored);
    // The next start speaks it before any player is chosen.
    EXPECT_EQ(game.settings.Read(ApplicationSection, LanguageKey, ""), "fr");
}

TEST_F(SettingsTest, TheVoiceAndDictionaryAreThoseOfTheLanguageInUseWhereItHasThem) {
    program.Write("Speech/de/usenm11a.wsf");
    program.Write("Speech/de/general.wsd");
    struct Case {
        const char* language;
        const char* folder;
    };
    // Files for "de" were created above, so its own folder is used; "fr" has none and falls back
    // to the common Speech folder.
    for (const Case& c : { Case { "de", "Speech/de/" }, Case { "fr", "Speech/" } }) {
        // The language must be set before the load, since the default voice and dictionary are
        // resolved there.
        SetLanguageInUse(c.language);
        LoadSettings(game.ctx, game.profile);
        EXPECT_EQ(prefs().WinSpeechFont, program / (std::string(c.folder) + "usenm11a.wsf"));
        EXPECT_EQ(prefs().WinSpeechDict, program / (std::string(c.folder) + "general.wsd"));
        // The language's defaults are no choice of the player's: nothing of them is saved.
        SaveSettings(game.ctx, game.profile);
        EXPECT_EQ(Saved().count("WinSpeechFont"), 0u) << c.language;
    }
    // The language in use is not held by the fixture, so it would carry over into the next test in
    // the same process.
    SetLanguageInUse("en");
}

// One number holds both settings: 10 is added when music is on, and the rest is the play method.
// "13" is on with method 3, "3" is off with method 3, and "0" is off with method 0, not the
// default method 2.
TEST_F(SettingsTest, MusicEnabledCarriesTheSwitchAndThePlayMethod) {
    const struct {
        const char* stored;
        bool on;
        int method;
    } cases[] = { { "3", false, 3 }, { "13", true, 3 }, { "10", true, 0 }, { "12", true, 2 },
        { "0", false, 0 } };
    for (const auto& c : cases) {
        Store("MusicEnabled", c.stored);
        LoadSettings(game.ctx, game.profile);
        EXPECT_EQ(prefs().MusicOn, c.on) << c.stored;
        EXPECT_EQ(prefs().PlayMethod, c.method) << c.stored;
    }
}

TEST_F(SettingsTest, ValuesOutsideTheirRangesReadAsTheDefaultAndAreNotSavedBack) {
    using Read = int (*)(const Preferences&);
    // The table below keeps a pointer into this string, so it must live as long as the table.
    const std::string levels = std::to_string(kSkillLevelCount);
    // Where a key holds two settings, the reader joins them into one number: the default music
    // gives 10 + 2 = 12 and the default card size 2 + 0 = 2. A bad value is rejected as a whole:
    // "20" for CardSize has a valid resize mode but size 0, so both parts fall back.
    const struct {
        const char* key;
        const char* stored;
        Read read;
        int expected;
    } cases[] = {
        { "Animation", "99", [](const Preferences& p) { return p.Animation; }, 3 },
        { "Animation", "0", [](const Preferences& p) { return p.Animation; }, 3 },
        { "CardPicture", "-40", [](const Preferences& p) { return p.CardPicture; }, 1 },
        { "CardPicture", "13", [](const Preferences& p) { return p.CardPicture; }, 1 },
        { "WinSpeechTempo", "-32768", [](const Preferences& p) { return p.WinSpeechTempo; }, 250 },
        { "WinSpeechPitch", "251", [](const Preferences& p) { return p.WinSpeechPitch; }, 150 },
        { "WinSpeechVolume", "49", [](const Preferences& p) { return p.WinSpeechVolume; }, 250 },
        { "CustomWidth", "-5", [](const Preferences& p) { return p.CustomWidth; }, 0 },
        { "CustomHeight", "32767", [](const Preferences& p) { return p.CustomHeight; }, 0 },
        { "OpponentSkill", "-1",
            [](const Preferences& p) { return static_cast<int>(p.OpponentSkill); }, 2 },
        { "OpponentSkill", levels.c_str(),
            [](const Preferences& p) { return static_cast<int>(p.OpponentSkill); }, 2 },
        { "CardSize", "99", [](const Preferences& p) { return p.CardSize + p.CardResize; }, 2 },
        { "CardSize", "20", [](const Preferences& p) { return p.CardSize + p.CardResize; }, 2 },
        { "MusicEnabled", "99",
            [](const Preferences& p) { return (p.MusicOn ? 10 : 0) + p.PlayMethod; }, 12 },
        { "MusicEnabled", "-1",
            [](const Preferences& p) { return (p.MusicOn ? 10 : 0) + p.PlayMethod; }, 12 },
        { "Resolution", "555", [](const Preferences& p) { return p.Resolution; }, 640 },
        { "MatColor", "16777216", [](const Preferences& p) { return p.MatColor; }, 32768 },
        { "ErrorTextColor", "-2147483392", [](const Preferences& p) { return p.ErrorTextColor; },
            0 },
    };
    for (const auto& c : cases) {
        // Replaces the entire store, application section included, so no case sees what an earlier
        // one saved.
        game.settings = {};
        Store(c.key, c.stored);
        game.effects.screenWidth = 1280;
        LoadSettings(game.ctx, game.profile);
        EXPECT_EQ(c.read(prefs()), c.expected) << c.key << "=" << c.stored;
        SaveSettings(game.ctx, game.profile);
        // Once the running value is the default again, the save drops the key, so the bad text
        // does not survive.
        EXPECT_EQ(Saved().count(c.key), 0u) << c.key << "=" << c.stored;
    }

    // The ends of each range are kept.
    const std::pair<const char*, const char*> kept[] = { { "Animation", "1" }, { "Animation", "5" },
        { "CardPicture", "12" }, { "WinSpeechTempo", "50" }, { "CustomWidth", "590" },
        { "CustomHeight", "16384" }, { "CardSize", "21" }, { "MusicEnabled", "3" },
        { "MatColor", "16777215" }, { "ErrorTextColor", "-2147483393" }, { "OpponentSkill", "6" } };
    for (const auto& [key, stored] : kept) {
        game.settings = {};
        Store(key, stored);
        // Needed for CardPicture "12": a high picture number with no usable file falls back to 1,
        // and the key would then vanish on saving.
        game.profile.Store().Write("Bob", "CustomCardFile", program / "CardBack/Velloc.wmf");
        LoadSettings(game.ctx, game.profile);
        SaveSettings(game.ctx, game.profile);
        EXPECT_EQ(Saved().count(key), 1u) << key << "=" << stored;
    }
    // Relies on OpponentSkill "6" being the last entry of the table, since the preferences still
    // hold that case.
    EXPECT_EQ(prefs().OpponentSkill, SkillLevel::Grandmaster);
}

// The tens are the resize mode and the units the size, which is then limited by the window. "24"
// is mode 20 with size 4: at 640 the size drops to 2, at 800 to 3, and at 1024 it stays 4. The
// mode is never reduced.
TEST_F(SettingsTest, CardSizeDecodesTheResizeModeAndFitsTheWindow) {
    const struct {
        const char* cardSize;
        const char* resolution;
        int size;
        int resize;
    } cases[] = {
        { "24", "640", 2, 20 },
        { "24", "800", 3, 20 },
        { "24", "1024", 4, 20 },
        { "13", "640", 2, 10 },
        { "3", "800", 3, 0 },
        { "4", "-1", 2, 0 }, // a maximized window counts as narrow
        { "1", "640", 1, 0 },
    };
    for (const auto& c : cases) {
        Store("CardSize", c.cardSize);
        Store("Resolution", c.resolution);
        LoadSettings(game.ctx, game.profile);
        EXPECT_EQ(prefs().CardSize, c.size) << c.cardSize << " at " << c.resolution;
        EXPECT_EQ(prefs().CardResize, c.resize) << c.cardSize << " at " << c.resolution;
    }
    // The log is not cleared between cases, so the entry made by "24" at 640 is still there; the
    // mode comes first, then the limited size.
    EXPECT_TRUE(game.Logged("effects:FitCardSize(20,2)"));
}

// Both sides of the screen count: 1024 x 700 is wide enough for the 1024 preset but too low, so
// 800 is chosen. The card size then follows the preset unless one is stored.
TEST_F(SettingsTest, APlayerWithNothingStoredOpensAtTheLargestPresetTheScreenHoldsAndKeepsIt) {
    const struct {
        int width, height;
        bool laterRun, savedBefore;
        const char* storedResolution;
        const char* storedCardSize;
        int preset, cardSize;
    } cases[] = {
        { 1920, 1080, false, false, "", "", 1280, 4 },
        { 1920, 1000, false, false, "", "", 1024, 4 }, // 1280 x 1024 is taller than the screen
        { 1280, 1024, false, false, "", "", 1280, 4 },
        { 1024, 700, false, false, "", "", 800, 3 },
        { 800, 600, false, false, "", "", 800, 3 },
        { 640, 480, false, false, "", "", 640, 2 },
        { 1920, 1080, false, false, "", "1", 1280, 1 }, // a stored card size stays
        { 1920, 1080, false, false, "800", "", 800, 3 }, // a stored window size stays
        // A player new to a later run (made with Change Players) is sized as the first run.
        { 800, 600, true, false, "", "", 800, 3 },
        // Saved before with 640 and Standard, which are stored as nothing.
        { 1920, 1080, true, true, "", "", 640, 2 },
    };
    for (const auto& c : cases) {
        game.settings.DeleteSection("Bob");
        // Removing the application section also removes FirstRun, which makes the case a first
        // run.
        game.settings.DeleteSection("Quorvane");
        if (c.laterRun)
            game.settings.Write("Quorvane", "FirstRun", "12000");
        // One stored key is enough to count as saved before, so the missing Resolution and
        // CardSize then mean 640 and 2 and not a free choice by screen.
        if (c.savedBefore)
            Store("TableEffect", "-1");
        // Empty text in the table means the key is absent, so nothing may be written for it.
        if (*c.storedResolution)
            Store("Resolution", c.storedResolution);
        if (*c.storedCardSize)
            Store("CardSize", c.storedCardSize);
        game.effects.screenWidth = c.width;
        game.effects.screenHeight = c.height;
        game.log.clear();
        LoadSettings(game.ctx, game.profile);
        const std::string at = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(prefs().Resolution, c.preset) << at;
        EXPECT_EQ(prefs().CardSize, c.cardSize) << at;
        EXPECT_TRUE(game.Logged("effects:CardSize(" + std::to_string(c.cardSize) + ")")) << at;
        // What was chosen is what the next start reads, on the same screen or another.
        game.settings.Write("Quorvane", "FirstRun", "12000");
        // The larger screen shows whether the first load stored its choice, as no save is called
        // in between. A player opened at 800 on a small screen would otherwise jump to 1280 here.
        // Even the 640 case must leave a trace, although 640 and 2 are defaults.
        game.effects.screenWidth = 1920;
        game.effects.screenHeight = 1080;
        LoadSettings(game.ctx, game.profile);
        EXPECT_EQ(prefs().Resolution, c.preset) << at << " again";
        EXPECT_EQ(prefs().CardSize, c.cardSize) << at << " again";
    }
}

// "1" and "2" are older codes for 640 and 800, "0" asks for the custom size and "-1" for a
// maximized window. Wider presets shrink to what the screen holds: "1280" on a screen 800 wide
// gives 800.
TEST_F(SettingsTest, ResolutionReadsOldValuesAndIsLimitedByTheScreen) {
    const struct {
        const char* stored;
        int screen;
        const char* custom;
        int applied;
    } cases[] = {
        { "2", 1280, "0", 800 },
        { "1", 1280, "0", 640 },
        { "1280", 800, "0", 800 },
        { "1024", 1280, "0", 1024 },
        { "0", 1280, "0", 640 }, // no custom size to apply
        { "0", 1280, "700", 0 },
        { "-1", 1280, "0", -1 },
    };
    for (const auto& c : cases) {
        // Different cases expect the same preset, so an old log entry could satisfy a later check.
        game.log.clear();
        Store("Resolution", c.stored);
        Store("CustomWidth", c.custom);
        Store("CustomHeight", c.custom);
        game.effects.screenWidth = c.screen;
        LoadSettings(game.ctx, game.profile);
        EXPECT_TRUE(game.Logged("effects:WindowPreset(" + std::to_string(c.applied) + ")"))
            << c.stored;
        EXPECT_EQ(prefs().Resolution, c.applied) << c.stored;
    }
    EXPECT_TRUE(game.Logged("effects:MaximizedLayout"));

    // A screen narrower than every preset leaves the window as it was.
    game.log.clear();
    Store("Resolution", "800");
    game.effects.screenWidth = 600;
    LoadSettings(game.ctx, game.profile);
    EXPECT_TRUE(game.Entries("effects:WindowPreset").empty());
}

TEST_F(SettingsTest, ANumberedCustomBackIsUsedWhenItsFileIsThere) {
    Store("CardPicture", "9");
    LoadSettings(game.ctx, game.profile);
    EXPECT_EQ(prefs().CustomCardFile, program / "CardBack/Velloc.wmf");
    EXPECT_EQ(prefs().CardPicture, 1);

    // The first load fell back to picture 1 but left the stored "9" alone, so the same setting
    // takes effect once the file exists.
    program.Write("quorvaneback3.wmf");
    LoadSettings(game.ctx, game.profile);
    EXPECT_EQ(prefs().CustomCardFile, program / "quorvaneback3.wmf");
    EXPECT_EQ(prefs().CardPicture, 9);
}

TEST_F(SettingsTest, SafeModeForcesTheRiskyFeaturesOffAndStoresThat) {
    program.Write("mine/back.wmf");
    for (const auto& [key, value] : Section { { "TableEffect", "-1" }, { "MatEffect", "-1" },
             { "MusicEnabled", "13" }, { "SoundEnabled", "-1" }, { "SpeakToMe", "-1" },
             { "CardPicture", "8" }, { "CustomCardFile", program / "mine/back.wmf" },
             { "Resolution", "1024" }, { "CardSize", "13" }, { "Animation", "5" } })
        Store(key, value);
    game.profile.SafeMode = true;

    LoadSettings(game.ctx, game.profile);
    const Preferences& p = prefs();
    EXPECT_FALSE(p.TableEffect);
    EXPECT_FALSE(p.MatEffect);
    EXPECT_FALSE(p.MusicOn);
    EXPECT_FALSE(p.SoundEnabled);
    EXPECT_FALSE(p.SpeakToMe);
    EXPECT_EQ(p.CardPicture, 1);
    EXPECT_EQ(p.CustomCardFile, program / "CardBack/[none]");
    EXPECT_EQ(p.Resolution, 640);
    EXPECT_EQ(p.CardSize, 2);
    EXPECT_EQ(p.CardResize, 0);
    EXPECT_EQ(p.Animation, 5); // untouched by safe mode

    // No save is called here: the load itself writes the section in safe mode. "13" becomes "3",
    // so music is off but play method 3 is kept. CardPicture, Resolution and CardSize are gone
    // because 1, 640 and 2 are their defaults.
    EXPECT_EQ(Saved(),
        (Section { { "TableEffect", "0" }, { "MatEffect", "0" }, { "MusicEnabled", "3" },
            { "SoundEnabled", "0" }, { "SpeakToMe", "0" },
            { "CustomCardFile", program / "CardBack/[none]" }, { "Animation", "5" } }));
}

TEST_F(SettingsTest, SaveSettingsIfAutoHonoursAutoSaveAndTheLoad) {
    LoadSettings(game.ctx, game.profile);
    // Differs from the default 3, so a save that does happen leaves a visible key.
    prefs().Animation = 5;
    prefs().AutoSave = false;
    SaveSettingsIfAuto(game.ctx, game.profile);
    EXPECT_EQ(Saved().count("Animation"), 0u);

    prefs().AutoSave = true;
    // Set by hand to imitate a call made in the middle of a load, when saving could store a
    // half-read set of preferences.
    game.profile.LoadingSettings = true;
    SaveSettingsIfAuto(game.ctx, game.profile);
    EXPECT_EQ(Saved().count("Animation"), 0u);

    game.profile.LoadingSettings = false;
    SaveSettingsIfAuto(game.ctx, game.profile);
    EXPECT_EQ(Saved().at("Animation"), "5");
}

TEST_F(SettingsTest, TheAutoPlayerWritesToItsSkillSection) {
    game.profile.CurrentPlayer = "Master";
    // This flag lets the name "Master" refer to the skill section itself; a human player of that
    // name is sent to another section, as the next test shows.
    game.ctx.autoPlay.AutoPlayerRunning = true;
    LoadSettings(game.ctx, game.profile);
    SaveSettings(game.ctx, game.profile);
    EXPECT_TRUE(game.settings.HasSection("Master"));
    EXPECT_FALSE(game.settings.HasSection("Bob"));
}

TEST_F(SettingsTest, APlayerWithAReservedNameNeverTouchesTheSectionOfThatName) {
    // Files of such names may come from before the names were refused.
    std::vector<std::string> names { "Quorvane", "QUORVANE" };
    for (int level = 0; level < kSkillLevelCount; ++level)
        names.push_back(SkillName(level));
    for (const std::string& name : names) {
        game.settings = {};
        game.settings.Write("Quorvane", "LastPlayer", name);
        game.settings.Write("Quorvane", "LastExitOK", "0");
        game.settings.Write("Quorvane", "FirstRun", "11000");
        // This value must be neither read nor overwritten: the load has to give the default 3, and
        // after the save it must still be "1".
        game.settings.Write(name, "Animation", "1"); // the AutoPlayer's own, for a skill name
        game.profile.CurrentPlayer = name;
        LoadSettings(game.ctx, game.profile);
        EXPECT_EQ(prefs().Animation, 3) << name;
        prefs().Animation = 5;
        SaveSettings(game.ctx, game.profile);

        // The replacement name must not be reserved either, or the player would merely move into
        // another protected section.
        const std::string section = PlayerSection(name);
        EXPECT_NE(section, name);
        EXPECT_FALSE(IsReservedSectionName(section)) << section;
        EXPECT_EQ(game.settings.SectionOf(section).at("Animation"), "5") << name;
        EXPECT_EQ(game.settings.Read(name, "Animation", "?"), "1") << name;
        EXPECT_EQ(game.settings.Read("Quorvane", "LastPlayer", "?"), name);
        EXPECT_EQ(game.settings.Read("Quorvane", "LastExitOK", "?"), "0");
        EXPECT_EQ(game.settings.Read("Quorvane", "FirstRun", "?"), "11000");
    }
    // Ordinary names are used unchanged, so existing sections are still found.
    EXPECT_EQ(PlayerSection("Bob"), "Bob");
}

// The application section.

const char* const AbnormalText = "The previous run of Quorvane did not exit normally.\n"
                                 "\n"
                                 "You may enter \"Safe Mode\", whereby all image and\n"
                                 "sound effects will be deselected and will need to be\n"
                                 "renabled via \"Preferences\" if and when you believe\n"
                                 "that the problem is resolved.\n"
                                 "\n"
                                 "Do you want to start in Safe Mode?";

TEST_F(SettingsTest, ACleanPreviousExitAsksNothingButMarksTheRun) {
    // With no LastExitOK stored, the previous exit counts as clean. The check then writes "0",
    // which stays until RecordCleanExit writes "-1"; a run that ends without that call is noticed
    // at the next start.
    CheckPreviousExit(game.ctx, game.profile);
    EXPECT_TRUE(game.dialogs.shown.empty());
    EXPECT_FALSE(game.profile.SafeMode);
    EXPECT_EQ(game.settings.Read("Quorvane", "LastExitOK", "?"), "0");

    RecordCleanExit(game.profile);
    EXPECT_EQ(game.settings.Read("Quorvane", "LastExitOK", "?"), "-1");
}

TEST_F(SettingsTest, AnAbnormalEndOffersSafeMode) {
    // Button 1 is Yes and turns safe mode on; button 2 is No and leaves it off. Either way the new
    // run is marked as not yet ended.
    for (int answer : { 1, 2 }) {
        game.settings.Write("Quorvane", "LastExitOK", "0");
        game.profile.SafeMode = false;
        game.ctx.prefs.NoBell = true;
        game.dialogs.answers = { answer };
        game.log.clear();
        CheckPreviousExit(game.ctx, game.profile);

        // Must stop the test here, as back() on an empty list is undefined. Requests pile up over
        // both passes, so the last one belongs to this pass.
        ASSERT_FALSE(game.dialogs.shown.empty());
        const MessageRequest& asked = game.dialogs.shown.back();
        EXPECT_EQ(asked.text, AbnormalText);
        EXPECT_EQ(asked.title, "Quorvane Abnormal Termination");
        EXPECT_EQ(asked.kind, MessageKind::Question);
        EXPECT_EQ(asked.captions[0], "Yes");
        EXPECT_EQ(asked.captions[1], "No");
        EXPECT_EQ(asked.defaultButton, 1);
        EXPECT_EQ(game.Entries("effects:CloseIntro").size(), 1u);
        EXPECT_TRUE(game.Logged("sound:beep")); // NoBell does not hold yet
        EXPECT_EQ(game.profile.SafeMode, answer == 1);
        EXPECT_EQ(game.settings.Read("Quorvane", "LastExitOK", "?"), "0");
    }
}

TEST_F(SettingsTest, TheFirstRunRemembersItsDay) {
    game.clock.today = DayNumber(2026, 12, 20);
    EXPECT_TRUE(CheckFirstRun(game.ctx, game.profile));
    EXPECT_EQ(
        game.settings.Read("Quorvane", "FirstRun", ""), std::to_string(DayNumber(2026, 12, 20)));
    game.clock.today += 3;
    // A readable day is enough, whatever its distance from today, and the date stored first is not
    // compared with the clock.
    EXPECT_FALSE(CheckFirstRun(game.ctx, game.profile));

    game.settings.Write("Quorvane", "FirstRun", "soon"); // unreadable counts as never
    EXPECT_TRUE(CheckFirstRun(game.ctx, game.profile));
}

TEST_F(SettingsTest, LastPlayerStandsForAutoResume) {
    // There is no separate key for the switch: a missing or empty LastPlayer means off, and a name
    // means on.
    ReadAutoResume(game.profile);
    EXPECT_FALSE(game.profile.AutoResume);

    game.profile.AutoResume = true;
    WriteLastPlayer(game.profile);
    EXPECT_EQ(game.settings.Read("Quorvane", "LastPlayer", "?"), "Bob");
    ReadAutoResume(game.profile);
    EXPECT_TRUE(game.profile.AutoResume);

    // Switched off, LastPlayer is written empty, also for a one-letter name.
    game.profile.CurrentPlayer = "X";
    game.profile.AutoResume = false;
    WriteLastPlayer(game.profile);
    EXPECT_EQ(game.settings.Read("Quorvane", "LastPlayer", "?"), "");
    ReadAutoResume(game.profile);
    EXPECT_FALSE(game.profile.AutoResume);
}

} // namespace

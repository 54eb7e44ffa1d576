#include "prefs/Settings.h"

#include "core/Translatable.h"
#include "core/Utilities.h"
#include "game/GameContext.h"
#include "game/Messages.h"
#include "ports/Clock.h"
#include "ports/Music.h"
#include "ports/Sounds.h"
#include "prefs/PlayerProfile.h"
#include "prefs/SettingsKeys.h"
#include "prefs/SettingsReading.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace quorvane {

namespace {

// The error_code overload makes a path that cannot be examined count as absent instead of
// throwing.
bool FileIsThere(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// Looks in the Windows folder itself, then in its "media" subfolder; the result is empty when
// neither has the file.
std::string DefaultMusicPath(const PlayerProfile& profile) {
    const std::string direct = JoinPath(profile.WindowsFolder, DefaultMusicFile);
    if (FileIsThere(direct))
        return direct;
    const std::string media = JoinPath(JoinPath(profile.WindowsFolder, "media"), DefaultMusicFile);
    return FileIsThere(media) ? media : std::string();
}

bool IsWindowPreset(int value) {
    return value == 0 || value == -1 || value == 640 || value == 800 || value == 1024
        || value == 1280;
}

// The stored values of the keys with encodings of their own; anything else reads as the default.
bool IsStoredResolution(int value) {
    return IsWindowPreset(value) || value == 1 || value == 2;
}
bool IsStoredCardSize(int value) {
    return value > 0 && value % 10 >= 1 && value % 10 <= 4 && value / 10 <= 2;
}
bool IsStoredMusic(int value) {
    return value >= 0 && value % 10 <= 3 && value / 10 <= 1;
}

// How wide the window of a preset is, for the card-size limits; a maximized window counts as
// narrower than any preset.
int PresetWidth(const Preferences& p) {
    if (p.Resolution == -1)
        return 0;
    if (p.Resolution == 0)
        return p.CustomWidth;
    return p.Resolution;
}

// Any other width is stored as 0, the custom size: 900 becomes 0, while 800 and -1 stay as they
// are.
int EncodedResolution(int preset) {
    if (preset == 640 || preset == 800 || preset == 1024 || preset == 1280)
        return preset;
    return preset == -1 ? -1 : 0;
}

// Reads keys of the current section into the running preferences, with the profile's
// defaults.
class Loader {
public:
    Loader(GameContext& ctx, PlayerProfile& profile)
        : store(profile.Store())
        , section(CurrentSection(ctx, profile))
        , p(ctx.prefs)
        , defaults(profile.Defaults)
        , programFolder(profile.ProgramFolder) { }

    // Every key of the tables: the flags, the numbers and the paths.
    void Keys() {
        for (const FlagKey& key : FlagKeys())
            key.field(p)
                = ReadFlagSetting(store, section, key.name, key.field(defaults) ? -1 : 0) != 0;
        for (const IntegerKey& key : IntegerKeys()) {
            const int value = Integer(key.name, key.field(defaults));
            key.field(p) = InRange(key, value) ? value : key.field(defaults);
        }
        for (const PathKey& key : PathKeys())
            key.field(p)
                = ReadPathSetting(store, section, key.name, DefaultPath(programFolder, key));
    }
    int Integer(const char* name, int defaultValue) {
        return ReadFlagSetting(store, section, name, static_cast<std::int16_t>(defaultValue));
    }
    std::string Path(const char* name, const std::string& defaultPath) {
        return ReadPathSetting(store, section, name, defaultPath);
    }
    void Colours() {
        for (const ColourKey& key : ColourKeys()) {
            const Colour colour = ReadColorSetting(store, section, key.name, key.field(defaults));
            key.field(p) = IsColourValue(colour) ? colour : key.field(defaults);
        }
    }

private:
    SettingsStore& store;
    std::string section;
    Preferences& p;
    // A copy, so nothing done through a key's field accessor can reach the profile's own defaults.
    Preferences defaults;
    const std::string& programFolder;
};

// The two effect pictures: 99 leaves the choice to the display's colours.
bool EffectSetting(Loader& load, const char* name, long colours) {
    // 99 is also the default for a missing key. A 256-colour display then gives false and a
    // true-colour one true; a stored 0 is off and any other number on.
    const int value = load.Integer(name, 99);
    return value == 99 ? colours > 256 : value != 0;
}

void LoadCardBack(GameContext& ctx, const PlayerProfile& profile, Loader& load, long colours) {
    Preferences& p = ctx.prefs;
    const std::string& folder = profile.ProgramFolder;
    p.CustomCardFile = load.Path("CustomCardFile", "");
    if (profile.SafeMode || (p.CustomCardFile.empty() && colours <= 256)) {
        p.CustomCardFile = NoCardBackPath(folder);
        p.CardPicture = 1;
    } else if (p.CustomCardFile.empty()) {
        if (p.CardPicture < 7) {
            p.CustomCardFile = StandardCardBackPath(folder);
        } else {
            const std::string numbered = NumberedCardBackPath(folder, p.CardPicture - 6);
            if (FileIsThere(numbered)) {
                p.CustomCardFile = numbered;
            } else {
                p.CustomCardFile = StandardCardBackPath(folder);
                p.CardPicture = 1;
            }
        }
    }
}

// A player who has no preferences stored yet (the first run, or a player new to this run) has
// no window size: the window then opens at the largest preset the usable screen holds, with the
// largest cards that preset allows, and the load stores those two sizes. A stored size or card
// size, and every later start of a player who has preferences, keeps what is stored.
bool NothingStoredFor(const GameContext& ctx, PlayerProfile& profile, const char* key) {
    if (profile.SafeMode)
        return false;
    SettingsStore& store = profile.Store();
    const std::string section = CurrentSection(ctx, profile);
    // Every save writes TableEffect, so a section without it was never saved.
    const bool neverSaved = store.Read(section, "TableEffect", "").empty();
    return (neverSaved || ReadNumberSetting(store, ApplicationSection, FirstRunKey, 0) == 0)
        && store.Read(section, key, "").empty();
}

int LargestPresetOnScreen(int usableWidth, int usableHeight) {
    constexpr std::pair<int, int> presets[] = { { 1280, 1024 }, { 1024, 768 }, { 800, 600 } };
    for (const auto& [width, height] : presets)
        if (width <= usableWidth && height <= usableHeight)
            return width;
    return 640;
}

// True when a size was chosen and applied for a player with none stored.
bool ApplyWindowSize(GameContext& ctx, PlayerProfile& profile, Loader& load) {
    Preferences& p = ctx.prefs;
    SettingsEffects& effects = profile.Effects();
    int resolution = profile.SafeMode ? 640 : load.Integer("Resolution", 640);
    const bool chosen = NothingStoredFor(ctx, profile, "Resolution");
    if (chosen)
        resolution
            = LargestPresetOnScreen(effects.UsableScreenWidth(), effects.UsableScreenHeight());
    else if (!IsStoredResolution(resolution))
        resolution = 640;
    if (resolution == 1)
        resolution = 640;
    else if (resolution == 2)
        resolution = 800;
    profile.LoadingSettings = true;
    const int usable = effects.UsableScreenWidth();
    if (resolution > usable)
        resolution = usable;
    effects.ShowIntroStatus(QV_TR("Startup", "Establishing preferences..."));
    const bool applyStored
        = !profile.SafeMode && (resolution != 0 || (p.CustomHeight != 0 && p.CustomWidth != 0));
    const int preset = applyStored ? resolution : 640;
    // A width that is no preset (a screen narrower than the smallest, or between presets)
    // leaves the window as it is.
    if (!IsWindowPreset(preset))
        return false;
    effects.ApplyWindowPreset(preset);
    p.Resolution = preset;
    return chosen;
}

// True when the size was chosen for a player with none stored.
bool ApplyCardSize(GameContext& ctx, PlayerProfile& profile, Loader& load) {
    Preferences& p = ctx.prefs;
    SettingsEffects& effects = profile.Effects();
    int size = profile.SafeMode ? 2 : load.Integer("CardSize", 2);
    // The largest cards; the preset's limits below take them down to what it allows.
    const bool chosen = NothingStoredFor(ctx, profile, "CardSize");
    if (chosen)
        size = 4;
    else if (!IsStoredCardSize(size))
        size = 2;
    int resize = 0;
    if (size > 20) {
        resize = 20;
        size -= 20;
    } else if (size > 10) {
        resize = 10;
        size -= 10;
    }
    if ((size == 3 || size == 4) && PresetWidth(p) < 800)
        size = 2;
    if (size == 4 && PresetWidth(p) < 1024)
        size = 3;
    if (p.CardPicture > 6)
        effects.LoadCustomBack(p.CustomCardFile);
    if (resize != 0) {
        size = effects.FitCardSize(resize, size);
    } else {
        effects.SetCardSize(size);
    }
    p.CardSize = size;
    p.CardResize = resize;
    profile.LoadingSettings = false;
    return chosen;
}

void DeriveRunningValues(GameContext& ctx, PlayerProfile& profile) {
    Preferences& p = ctx.prefs;
    SettingsEffects& effects = profile.Effects();
    p.OpponentFaceUp = p.ShowOpponent && !p.ShowRemaining;
    effects.RecolourTable();
    ctx.state.DeckSize = p.rules.DeckSize();
    if (p.rules.AceMustBeLow)
        p.SortAceLow = true;
    ctx.flow.WaitingForStart = false;
    // A missing device turns the feature off for the run; the player's choice stays stored.
    profile.MusicHeldOff = p.MusicOn && !effects.MidiAvailable();
    if (profile.MusicHeldOff)
        p.MusicOn = false;
    profile.SoundHeldOff = p.SoundEnabled && !ctx.ports.sounds.WaveAvailable();
    if (profile.SoundHeldOff)
        p.SoundEnabled = false;
    // Without a dragged card image the card pointers show what is dragged; with it they
    // would hide it. The stored choice stays as it is.
    p.StandardPointersInUse = p.StandardPointers || !p.NoCardDrag;
}

} // namespace

std::string CurrentSection(const GameContext& ctx, const PlayerProfile& profile) {
    const std::string& name = profile.CurrentPlayer;
    return ctx.autoPlay.AutoPlayerRunning ? name : PlayerSection(name);
}

void LoadSettings(GameContext& ctx, PlayerProfile& profile) {
    Preferences& p = ctx.prefs;
    SettingsEffects& effects = profile.Effects();
    Loader load(ctx, profile);
    const bool safe = profile.SafeMode;

    ctx.state.Phase = TurnPhase::Nothing;

    // The speech is closed under the flags of the player before (it waits for silence by them).
    effects.ResetSpeech();
    load.Keys();
    const int restrict = load.Integer("RestrictMelds", 0);
    p.rules.RestrictMelds = restrict == 1 ? MeldRestriction::SameRankOnly
        : restrict == 2                   ? MeldRestriction::RunsOnly
                                          : MeldRestriction::None;

    const long colours = effects.DisplayColours();
    p.TableEffect = EffectSetting(load, "TableEffect", colours) && !safe;
    p.MatEffect = EffectSetting(load, "MatEffect", colours) && !safe;

    int music = load.Integer("MusicEnabled", 12);
    if (!IsStoredMusic(music))
        music = 12;
    p.MusicOn = music >= 10;
    p.PlayMethod = music % 10;
    if (safe) {
        p.MusicOn = false;
        p.SpeakToMe = false;
        p.SoundEnabled = false;
    }

    LoadCardBack(ctx, profile, load, colours);

    const int skill
        = load.Integer("OpponentSkill", static_cast<int>(profile.Defaults.OpponentSkill));
    p.OpponentSkill = skill >= 0 && skill < kSkillLevelCount ? static_cast<SkillLevel>(skill)
                                                             : profile.Defaults.OpponentSkill;
    load.Colours();
    effects.PrepareMeldTint(p.OppMeldColor);

    const std::string storedMusic
        = Trimmed(ReadTextSetting(profile.Store(), CurrentSection(ctx, profile), "Music", ""));
    p.Music = load.Path("Music", DefaultMusicPath(profile));
    ctx.ports.music.player.MusicLookedFor = p.Music.empty() && !storedMusic.empty()
        ? storedMusic
        : JoinPath(profile.WindowsFolder, DefaultMusicFile);
    p.Language
        = Trimmed(ReadTextSetting(profile.Store(), CurrentSection(ctx, profile), LanguageKey, ""));

    if (p.CustomHeight >= 1)
        effects.PrepareCustomSize(p.CustomWidth, p.CustomHeight);

    const bool windowChosen = ApplyWindowSize(ctx, profile, load);
    const bool cardsChosen = ApplyCardSize(ctx, profile, load);

    effects.StopMusic();
    DeriveRunningValues(ctx, profile);
    effects.StartMusicAtLoad();

    effects.ShowIntroStatus(QV_TR("Startup", "Loading game window..."));
    if (p.Resolution == -1)
        effects.ApplyMaximizedLayout();

    if (safe)
        SaveSettings(ctx, profile);
    // The sizes chosen for a player who had none are what the next start reads; they are written
    // even where they equal the defaults, which would otherwise read as nothing stored.
    if (windowChosen || cardsChosen) {
        SettingsStore& store = profile.Store();
        const SettingsChanges changes(store);
        if (windowChosen)
            store.Write(CurrentSection(ctx, profile), "Resolution",
                std::to_string(EncodedResolution(p.Resolution)));
        if (cardsChosen)
            store.Write(CurrentSection(ctx, profile), "CardSize",
                std::to_string(p.CardSize + p.CardResize));
    }
    effects.FillPreferences();
}

void SaveSettings(GameContext& ctx, PlayerProfile& profile) {
    SettingsStore& store = profile.Store();
    const std::string section = CurrentSection(ctx, profile);
    Preferences& p = ctx.prefs;
    Preferences defaults = profile.Defaults;
    const std::string& folder = profile.ProgramFolder;

    // What a missing device forced off is written as the player chose it.
    Preferences chosen = p;
    chosen.SoundEnabled = p.SoundEnabled || profile.SoundHeldOff;
    chosen.MusicOn = p.MusicOn || profile.MusicHeldOff;

    // The old section goes and the new one comes in one change of the file, so an end at any
    // moment leaves the one or the other.
    std::optional<SettingsChanges> changes(store);
    DeletePlayerSettings(store, section);
    for (const FlagKey& key : FlagKeys())
        WriteSetting(
            store, section, key.name, FlagText(key.field(chosen)), FlagText(key.field(defaults)));
    for (const IntegerKey& key : IntegerKeys())
        WriteSetting(store, section, key.name, key.field(p), key.field(defaults));
    for (const ColourKey& key : ColourKeys())
        WriteSetting(store, section, key.name, key.field(p), key.field(defaults));
    for (const PathKey& key : PathKeys())
        WriteSetting(store, section, key.name, key.field(p), DefaultPath(folder, key));

    WriteSetting(store, section, LanguageKey, p.Language, "");
    // The next start speaks the language of the preferences saved last until a player is known.
    if (!ctx.autoPlay.AutoPlayerRunning)
        store.Write(ApplicationSection, LanguageKey, p.Language);

    // Never equal to 99, so the decision made at load is always kept.
    WriteSetting(store, section, "TableEffect", FlagText(p.TableEffect), "99");
    WriteSetting(store, section, "MatEffect", FlagText(p.MatEffect), "99");
    const int restrict = static_cast<int>(p.rules.RestrictMelds);
    if (restrict == 1 || restrict == 2)
        WriteSetting(store, section, "RestrictMelds", restrict, 0);
    WriteSetting(store, section, "OpponentSkill", static_cast<int>(p.OpponentSkill),
        static_cast<int>(defaults.OpponentSkill));
    WriteSetting(store, section, "CardSize", p.CardSize + p.CardResize, 2);
    WriteSetting(store, section, "Resolution", EncodedResolution(p.Resolution), 640);
    WriteSetting(store, section, "MusicEnabled", (chosen.MusicOn ? 10 : 0) + p.PlayMethod, 12);
    WriteSetting(store, section, "CustomCardFile", p.CustomCardFile, StandardCardBackPath(folder));
    WriteSetting(store, section, "Music", p.Music, DefaultMusicPath(profile));
    changes.reset();
    // Told once a run; the start has told already when nothing could be written from the first.
    if (!store.WritesKept() && !profile.ToldSettingsNotKept) {
        profile.ToldSettingsNotKept = true;
        ShowMessage(ctx,
            { .text = Compose(QV_TR("Preferences",
                                  "The preferences could not be saved in %1.\nThey last only "
                                  "until Quorvane ends."),
                  { store.Location().empty() ? TextArg(QV_TR("Preferences", "the settings file"))
                                             : AsIs(store.Location()) }),
                .kind = MessageKind::Notice,
                .captions = { QV_TR("Messages", "OK") },
                .title = "Quorvane",
                .speech = QV_TR("Speech", "Preferences not saved.") });
    }
}

void SaveSettingsIfAuto(GameContext& ctx, PlayerProfile& profile) {
    if (ctx.prefs.AutoSave && !profile.LoadingSettings)
        SaveSettings(ctx, profile);
}

void CheckPreviousExit(GameContext& ctx, PlayerProfile& profile) {
    SettingsStore& store = profile.Store();
    const bool lastExitOK = ReadFlagSetting(store, ApplicationSection, LastExitOKKey, -1) != 0;
    if (!lastExitOK) {
        profile.Effects().CloseIntro();
        // NoBell is not loaded yet, so the bell is not the player's to silence here.
        ctx.ports.sounds.Beep();
        const std::string product = "Quorvane";
        const std::string text
            = Compose(QV_TR("Startup",
                          "The previous run of %1 did not exit normally.\n\nYou "
                          "may enter \"Safe Mode\", whereby all image and\n"
                          "sound effects will be deselected and will need to be\n"
                          "renabled via \"Preferences\" if and when you believe\n"
                          "that the problem is resolved.\n\nDo you want to "
                          "start in Safe Mode?"),
                { AsIs(product) });
        const int answer = ShowMessage(ctx,
            { .text = text,
                .kind = MessageKind::Question,
                .captions = { QV_TR("Messages", "Yes"), QV_TR("Messages", "No") },
                .title = Compose(QV_TR("Startup", "%1 Abnormal Termination"), { AsIs(product) }) });
        if (answer == 1)
            profile.SafeMode = true;
    }
    store.Write(ApplicationSection, LastExitOKKey, FlagText(false));
    // The file was no settings file: the player learns why the preferences are the defaults.
    if (const std::string problem = store.ReadProblem(); !problem.empty()) {
        ShowMessage(ctx,
            { .text = problem,
                .kind = MessageKind::Notice,
                .captions = { QV_TR("Messages", "OK") },
                .title = "Quorvane",
                .speech = QV_TR("Speech", "Preferences file not read.") });
    }
    // The run's first write: when it cannot reach the store, nothing of this run will.
    if (!store.WritesKept()) {
        profile.ToldSettingsNotKept = true;
        const TextArg where = store.Location().empty()
            ? TextArg(QV_TR("Preferences", "the settings file"))
            : AsIs(store.Location());
        ShowMessage(ctx,
            { .text = Compose(QV_TR("Preferences",
                                  "The preferences cannot be saved: %1 cannot be written.\nThe "
                                  "game goes on, but changes to the preferences last only until "
                                  "Quorvane ends."),
                  { where }),
                .kind = MessageKind::Notice,
                .captions = { QV_TR("Messages", "OK") },
                .title = "Quorvane",
                .speech = QV_TR("Speech", "Preferences cannot be saved.") });
    }
}

bool CheckFirstRun(GameContext& ctx, PlayerProfile& profile) {
    SettingsStore& store = profile.Store();
    if (ReadNumberSetting(store, ApplicationSection, FirstRunKey, 0) != 0)
        return false;
    store.Write(ApplicationSection, FirstRunKey, std::to_string(ctx.ports.clock.Today()));
    return true;
}

void RecordCleanExit(PlayerProfile& profile) {
    profile.Store().Write(ApplicationSection, LastExitOKKey, FlagText(true));
}

std::string ReadLastPlayer(PlayerProfile& profile) {
    return ReadTextSetting(profile.Store(), ApplicationSection, LastPlayerKey, "");
}

std::string ReadHomePage(PlayerProfile& profile) {
    return ReadTextSetting(profile.Store(), ApplicationSection, HomePageKey, "");
}

void ReadAutoResume(PlayerProfile& profile) {
    profile.AutoResume = !ReadLastPlayer(profile).empty();
}

void WriteLastPlayer(PlayerProfile& profile) {
    profile.Store().Write(ApplicationSection, LastPlayerKey,
        profile.AutoResume ? profile.CurrentPlayer : std::string());
}

} // namespace quorvane

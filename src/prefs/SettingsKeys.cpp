/*
 * Ties the plain settings keys to the members of Preferences they feed, and holds the rules for
 * value checks, section names and default files. Integer, colour and path keys are constant
 * arrays, while the flag keys are gathered from the option table when first asked for. The tables
 * hold no setting themselves: their accessors return a reference into whichever Preferences object
 * the caller passes.
 */
#include "prefs/SettingsKeys.h"

#include "core/LanguageInUse.h"
#include "core/Utilities.h"
#include "prefs/PreferencesOptions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <vector>

namespace quorvane {

namespace {

// The member's name is also the key's text in the store, so renaming a member of Preferences would
// lose the values saved under the old name.
#define QV_INT(key, ...)                                                                           \
    IntegerKey {                                                                                   \
#key, [](Preferences & p) -> int& { return p.key; }, __VA_ARGS__                           \
    }
#define QV_COLOUR(key)                                                                             \
    ColourKey {                                                                                    \
#key, [](Preferences & p) -> Colour& { return p.key; }                                     \
    }
// Without a fourth argument the list ends in a comma, which a braced list allows, and picture
// stays false.
#define QV_PATH(key, folder, file, ...)                                                            \
    PathKey {                                                                                      \
#key, [](Preferences & p) -> std::string& { return p.key; }, folder, file, __VA_ARGS__     \
    }

// The plain flags: the option boxes whose setting the store keeps as a flag of its own.
std::vector<FlagKey> PlainFlags() {
    std::vector<FlagKey> keys;
    for (const OptionRow& row : OptionRows())
        if (row.storage == OptionStorage::Flag)
            keys.push_back({ row.key, row.field });
    return keys;
}

// A custom window is never smaller than the smallest the window allows, nor larger than any
// screen.
constexpr int LargestWindow = 16384;

const std::array integerKeys {
    QV_INT(Animation, 1, 5),
    QV_INT(CardPicture, 1, 12), // 1..6 the standard backs, 7..12 a custom one
    QV_INT(CustomHeight, 400, LargestWindow, true),
    QV_INT(CustomWidth, 590, LargestWindow, true),
    QV_INT(WinSpeechTempo, 50, 250),
    QV_INT(WinSpeechPitch, 50, 250),
    QV_INT(WinSpeechVolume, 50, 250),
};

const std::array colourKeys {
    QV_COLOUR(MainTableColor),
    QV_COLOUR(MatColor),
    QV_COLOUR(ErrorBackColor),
    QV_COLOUR(ErrorTextColor),
    QV_COLOUR(ScoresheetBackColor),
    QV_COLOUR(ScoresheetTextColor),
    QV_COLOUR(ScoreWinColor),
    QV_COLOUR(ScoreLossColor),
    QV_COLOUR(OppMeldColor),
    QV_COLOUR(DialogBackColor),
    QV_COLOUR(CardHiliteColor),
};

const std::array pathKeys {
    QV_PATH(TableEffectFile, "Effects", "Mahogany.wmf", true),
    QV_PATH(MatEffectFile, "Effects", "GrnCloth.wmf", true),
    QV_PATH(SoundEntry, "Sounds", "hbenter.wav"),
    QV_PATH(SoundShuffle, "Sounds", "shuffle.wav"),
    QV_PATH(SoundCardPlace, "Sounds", "card.wav"),
    QV_PATH(SoundExit, "Sounds", "hbexit.wav"),
    QV_PATH(SoundRoundLose, "Sounds", "hblsrnd.wav"),
    QV_PATH(SoundRoundWin, "Sounds", "hbwnrnd.wav"),
    QV_PATH(SoundGameLose, "Sounds", "hblsgame.wav"),
    QV_PATH(SoundGameWin, "Sounds", "hbwngame.wav"),
    QV_PATH(WinSpeechFont, "Speech", "usenm11a.wsf"),
    QV_PATH(WinSpeechDict, "Speech", "general.wsd"),
};

#undef QV_INT
#undef QV_COLOUR
#undef QV_PATH

} // namespace

std::span<const FlagKey> FlagKeys() {
    // Built once, on the first call; the returned span points into this vector, which must
    // therefore outlive the call and stay unchanged.
    static const std::vector<FlagKey> flags = PlainFlags();
    return flags;
}
std::span<const IntegerKey> IntegerKeys() {
    return integerKeys;
}
std::span<const ColourKey> ColourKeys() {
    return colourKeys;
}
std::span<const PathKey> PathKeys() {
    return pathKeys;
}

// For CustomWidth 590 to 16384 pass and so does 0, while 589 fails; Animation makes no exception
// for 0, so there it fails.
bool InRange(const IntegerKey& key, int value) {
    return (value >= key.min && value <= key.max) || (key.zeroForNone && value == 0);
}

bool IsColourValue(Colour value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // 0x00FFFFFF passes and 0x01000000 does not. A negative value has the top bit set, and the
    // mask then demands that bits 8 to 30 are clear: 0x8000000F passes, -1 fails.
    return value >= 0 ? bits <= 0xFFFFFFu : (bits & 0x7FFFFF00u) == 0;
}

bool IsReservedSectionName(const std::string& name) {
    const auto same = [&name](const std::string& reserved) {
        // This form of equal compares the lengths too, so a name that merely begins with a
        // reserved one does not match.
        return std::equal(
            name.begin(), name.end(), reserved.begin(), reserved.end(), [](char a, char b) {
                // A plain char beyond ASCII can be negative, which tolower does not accept; hence
                // the casts.
                return std::tolower(static_cast<unsigned char>(a))
                    == std::tolower(static_cast<unsigned char>(b));
            });
    };
    if (same(ApplicationSection))
        return true;
    for (int level = 0; level < kSkillLevelCount; ++level) {
        if (same(SkillName(level)))
            return true;
    }
    return false;
}

std::string PlayerSection(const std::string& player) {
    // A player named "quorvane" gets "Player-quorvane", his own spelling kept.
    return IsReservedSectionName(player) ? "Player-" + player : player;
}

std::string DefaultPath(const std::string& programFolder, const PathKey& key) {
    // The voice and the dictionary of the language the game speaks, where it has its own.
    if (!key.picture)
        return InLanguageInUse(JoinPath(programFolder, key.folder), key.file);
    const std::string named = JoinPath(JoinPath(programFolder, key.folder), key.file);
    const std::string shipped = ResolvePictureName(named);
    // When ResolvePictureName gives nothing, the name as listed is returned, so the caller still
    // has a path.
    return shipped.empty() ? named : shipped;
}

std::string StandardCardBackPath(const std::string& programFolder) {
    return JoinPath(JoinPath(programFolder, "CardBack"), "Velloc.wmf");
}

std::string NoCardBackPath(const std::string& programFolder) {
    return JoinPath(JoinPath(programFolder, "CardBack"), "[none]");
}

// The number is not checked here, so the caller keeps it in range; 3 gives quorvaneback3.wmf,
// directly in the program folder.
std::string NumberedCardBackPath(const std::string& programFolder, int number) {
    return JoinPath(programFolder, "quorvaneback" + std::to_string(number) + ".wmf");
}

} // namespace quorvane

#include "prefs/SettingsKeys.h"

#include "core/Utilities.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <stdexcept>

namespace quorvane {

namespace {

#define QV_FLAG(key)                                                                               \
    FlagKey {                                                                                      \
#key, [](Preferences & p) -> bool& { return p.key; }                                       \
    }
#define QV_RULE(key)                                                                               \
    FlagKey {                                                                                      \
#key, [](Preferences & p) -> bool& { return p.rules.key; }                                 \
    }
#define QV_INT(key, ...)                                                                           \
    IntegerKey {                                                                                   \
#key, [](Preferences & p) -> int& { return p.key; }, __VA_ARGS__                           \
    }
#define QV_COLOUR(key)                                                                             \
    ColourKey {                                                                                    \
#key, [](Preferences & p) -> Colour& { return p.key; }                                     \
    }
#define QV_PATH(key, folder, file, ...)                                                            \
    PathKey {                                                                                      \
#key, [](Preferences & p) -> std::string& { return p.key; }, folder, file, __VA_ARGS__     \
    }

const std::array flagKeys {
    QV_FLAG(AutoSave),
    // Rules
    QV_RULE(BestOf7Rounds),
    QV_RULE(ScoreBase5),
    QV_RULE(AceMustBeLow),
    QV_RULE(DiscardToGoOut),
    QV_RULE(MeldLastDiscard),
    QV_RULE(BornToMeld),
    QV_RULE(TwoClubs),
    QV_RULE(QueenSpades),
    QV_RULE(FourOfAKind),
    QV_RULE(GoingOut),
    QV_RULE(Persian),
    QV_RULE(Deal7Cards),
    // Opponent
    QV_FLAG(ShowOpponent),
    QV_FLAG(ShowRemaining),
    QV_FLAG(QuickDisplay),
    QV_FLAG(NoDiscardHilite),
    QV_FLAG(NoStockHilite),
    QV_FLAG(ColorOppMelds),
    QV_FLAG(ColorMeldsAtEnd),
    // Player
    QV_FLAG(ConfirmDiscard),
    QV_FLAG(CheckMeldableDiscard),
    QV_FLAG(NoPlayerSort),
    QV_FLAG(SortAceLow),
    QV_FLAG(SortBySuit),
    QV_FLAG(StaggerHand),
    // Automatic
    QV_FLAG(AutoStart),
    QV_FLAG(AutoMouse),
    QV_FLAG(AutoDialog),
    // Messages
    QV_FLAG(DisplayErrorBox),
    QV_FLAG(NoStatus),
    QV_FLAG(NoStartReminder),
    QV_FLAG(NoBell),
    QV_FLAG(NoTips),
    // Dealing
    QV_FLAG(NewGameDealCut),
    QV_FLAG(QuickDeal),
    QV_FLAG(QuietDeal),
    // Animation
    QV_FLAG(NoCardDrag),
    QV_FLAG(StandardPointers),
    QV_FLAG(NoAnimation),
    // Cards
    QV_FLAG(TrueCorners),
    QV_FLAG(OverlapMelds),
    // Screen
    QV_FLAG(No3D),
    QV_FLAG(NoRulesPanel),
    QV_FLAG(TitlebarScores),
    QV_FLAG(StatusScores),
    // Sound and speech
    QV_FLAG(SoundEnabled),
    QV_FLAG(NoSoundSync),
    QV_FLAG(SpeakToMe),
};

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

#undef QV_FLAG
#undef QV_RULE
#undef QV_INT
#undef QV_COLOUR
#undef QV_PATH

template <typename Key, std::size_t N>
const Key& Named(const std::array<Key, N>& keys, std::string_view name) {
    const auto it
        = std::find_if(keys.begin(), keys.end(), [name](const Key& k) { return name == k.name; });
    if (it == keys.end())
        throw std::logic_error("no settings key named " + std::string(name));
    return *it;
}

} // namespace

std::span<const FlagKey> FlagKeys() {
    return flagKeys;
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

const FlagKey& FlagKeyNamed(std::string_view name) {
    return Named(flagKeys, name);
}
const IntegerKey& IntegerKeyNamed(std::string_view name) {
    return Named(integerKeys, name);
}
const PathKey& PathKeyNamed(std::string_view name) {
    return Named(pathKeys, name);
}

bool InRange(const IntegerKey& key, int value) {
    return (value >= key.min && value <= key.max) || (key.zeroForNone && value == 0);
}

bool IsColourValue(Colour value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return value >= 0 ? bits <= 0xFFFFFFu : (bits & 0x7FFFFF00u) == 0;
}

bool IsReservedSectionName(const std::string& name) {
    const auto same = [&name](const std::string& reserved) {
        return std::equal(
            name.begin(), name.end(), reserved.begin(), reserved.end(), [](char a, char b) {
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
    return IsReservedSectionName(player) ? "Player-" + player : player;
}

std::string DefaultPath(const std::string& programFolder, const PathKey& key) {
    const std::string named = JoinPath(JoinPath(programFolder, key.folder), key.file);
    if (!key.picture)
        return named;
    const std::string shipped = ResolvePictureName(named);
    return shipped.empty() ? named : shipped;
}

std::string StandardCardBackPath(const std::string& programFolder) {
    return JoinPath(JoinPath(programFolder, "CardBack"), "Velloc.wmf");
}

std::string NoCardBackPath(const std::string& programFolder) {
    return JoinPath(JoinPath(programFolder, "CardBack"), "[none]");
}

std::string NumberedCardBackPath(const std::string& programFolder, int number) {
    return JoinPath(programFolder, "quorvaneback" + std::to_string(number) + ".wmf");
}

} // namespace quorvane

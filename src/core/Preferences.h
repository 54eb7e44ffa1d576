// The running preferences of the current player: every setting the game consults while it runs.
#pragma once

#include <cstdint>
#include <string>

namespace quorvane {

// Only groups (SameRankOnly) or only runs (RunsOnly) may be melded; anything else allows both.
enum class MeldRestriction : int { None = 0, SameRankOnly = 1, RunsOnly = 2 };

enum class SkillLevel : int {
    Carefree = 0,
    Novice = 1,
    Standard = 2,
    Expert = 3,
    Champion = 4,
    Master = 5,
    Grandmaster = 6
};

// How many levels there are, and each one's name as the player sees it ("" for no level).
inline constexpr int kSkillLevelCount = 7;
std::string SkillName(int level);

// The thirteen rule options.
struct Rules {
    bool AceMustBeLow = false;
    bool BestOf7Rounds = false;
    bool Deal7Cards = false;
    bool Persian = false;
    bool GoingOut = false;
    bool FourOfAKind = false;
    bool QueenSpades = false;
    bool TwoClubs = false;
    bool MeldLastDiscard = false;
    bool BornToMeld = false;
    bool DiscardToGoOut = false;
    bool ScoreBase5 = false;
    MeldRestriction RestrictMelds = MeldRestriction::None;

    bool AceHighAllowed() const { return !AceMustBeLow; }
    // Only in the standard deck can a lone ace turn low or an ace go below a Two.
    bool AceLowAllowed() const { return !Persian; }
    int DeckSize() const { return Persian ? 56 : 52; }
    int HandSize() const { return Deal7Cards ? 7 : 13; }
};

// Colours are 0x00BBGGRR, or a system-colour code with the top bit set.
using Colour = std::int32_t;

struct Preferences {
    Rules rules;

    // General
    bool AutoSave = true;

    // Opponent
    SkillLevel OpponentSkill = SkillLevel::Standard;
    bool ShowOpponent = false;
    bool ShowRemaining = false;
    bool QuickDisplay = false;
    bool NoDiscardHilite = false;
    bool NoStockHilite = false;
    bool ColorOppMelds = false;
    bool ColorMeldsAtEnd = false;

    // Player
    bool ConfirmDiscard = false;
    bool CheckMeldableDiscard = false;
    bool NoPlayerSort = false;
    bool SortAceLow = false;
    bool SortBySuit = false;
    bool StaggerHand = false;

    // Automatic
    bool AutoStart = false;
    bool AutoMouse = false;
    bool AutoDialog = false;

    // Messages
    bool DisplayErrorBox = false;
    bool NoStatus = false;
    bool NoStartReminder = false;
    bool NoBell = false;
    bool NoTips = false;

    // Dealing
    bool NewGameDealCut = false;
    bool QuickDeal = false;
    bool QuietDeal = false;

    // Animation
    bool NoCardDrag = false;
    bool StandardPointers = false;
    bool NoAnimation = false;
    int Animation = 3; // 1 "Very Slow" .. 5 "Very Fast"

    // Cards and card back
    int CardSize = 2; // 1..4 (the resize mode is kept apart, see CardResize)
    int CardResize = 0; // 0 none, 10 per window size, 20 largest possible
    bool TrueCorners = false;
    bool OverlapMelds = false;
    int CardPicture = 1;
    std::string CustomCardFile;

    // Screen
    int Resolution = 640; // the WindowPreset in use: 640, 800, 1024, 1280, 0 custom, -1 maximized
    int CustomHeight = 0;
    int CustomWidth = 0;
    bool TableEffect = true; // stored 99 until decided by the display's colours
    bool MatEffect = true;
    std::string TableEffectFile;
    std::string MatEffectFile;
    bool No3D = false;
    bool NoRulesPanel = false;
    bool TitlebarScores = false;
    bool StatusScores = false;

    // Colours
    Colour MainTableColor = 128;
    Colour MatColor = 32768;
    Colour ErrorBackColor = 255;
    Colour ErrorTextColor = 0;
    Colour ScoresheetBackColor = 12632256;
    Colour ScoresheetTextColor = -2147483640;
    Colour ScoreWinColor = 8388608;
    Colour ScoreLossColor = 128;
    Colour OppMeldColor = 8454143;
    Colour DialogBackColor = 12632256;
    Colour CardHiliteColor = 65280;

    // Sound
    bool SoundEnabled = true;
    bool NoSoundSync = false;
    std::string SoundEntry;
    std::string SoundShuffle;
    std::string SoundCardPlace;
    std::string SoundExit;
    std::string SoundRoundLose;
    std::string SoundRoundWin;
    std::string SoundGameLose;
    std::string SoundGameWin;

    // Music
    bool MusicOn = true;
    int PlayMethod = 2; // 0 single, 1 repeat, 2 cycle the folder, 3 random in the folder
    std::string Music;

    // Speech
    bool SpeakToMe = true;
    std::string WinSpeechFont;
    std::string WinSpeechDict;
    int WinSpeechTempo = 250;
    int WinSpeechPitch = 150;
    int WinSpeechVolume = 250;

    // The language of the texts, from the next start: "" follows the desktop, else "en", "de"
    // or "fr".
    std::string Language;

    // Derived from the stored values each time the preferences are loaded, never stored.
    bool OpponentFaceUp = false; // the opponent's hand shown during play
    bool StandardPointersInUse = false; // the card pointers only go with NoCardDrag
};

} // namespace quorvane

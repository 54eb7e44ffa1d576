// The Preferences window as data: its fifteen tabs, their frames, the 55 option boxes with the
// setting each one edits, and the texts of its lists.
#pragma once

#include "core/Preferences.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace quorvane {

struct PlayerProfile;

inline constexpr int kPreferencesTabCount = 15;
// The tabs in the order the window shows them.
enum class PreferencesTab : int {
    Screen = 0,
    Colors,
    Cards,
    CardBack,
    Dealing,
    Animation,
    Sound,
    Music,
    Speech,
    Automatic,
    Messages,
    Player,
    Opponent,
    Rules,
    Bonuses
};
const char* TabCaption(int tab);

// A framed group of controls on a tab.
struct FrameRow {
    int tab;
    const char* caption;
};
// The frames of every tab, in the order they stand on it.
std::span<const FrameRow> FrameRows();

inline constexpr int kOptionCount = 55;
// Not on any tab: the "Save Preferences" box beside the window's buttons.
inline constexpr int kBottomRow = -1;

// The option boxes by name (the name of the setting each one edits); the number is the box's
// place in the window's list of boxes.
namespace OptionBox {
enum : int {
    None = -1,
    AutoSave = 0,
    TableEffect = 1,
    MatEffect = 2,
    No3D = 3,
    MusicEnabled = 4,
    SoundEnabled = 5,
    SpeakToMe = 6,
    NewGameDealCut = 7,
    QuickDeal = 8,
    DisplayErrorBox = 9,
    NoStatus = 10,
    NoStartReminder = 11,
    NoBell = 12,
    AutoStart = 13,
    AutoResume = 14,
    AutoMouse = 15,
    AutoDialog = 16,
    TrueCorners = 17,
    OverlapMelds = 18,
    NoCardDrag = 19,
    NoAnimation = 20,
    ConfirmDiscard = 21,
    CheckMeldableDiscard = 22,
    NoPlayerSort = 23,
    SortAceLow = 24,
    SortBySuit = 25,
    StaggerHand = 26,
    QuickDisplay = 27,
    NoDiscardHilite = 28,
    NoStockHilite = 29,
    ShowOpponent = 30,
    ShowRemaining = 31,
    ColorOppMelds = 32,
    ColorMeldsAtEnd = 33,
    Persian = 34,
    Deal7Cards = 35,
    BestOf7Rounds = 36,
    ScoreBase5 = 37,
    AceMustBeLow = 38,
    DiscardToGoOut = 39,
    MeldLastDiscard = 40,
    BornToMeld = 41,
    SameRankMelds = 42, // RestrictMelds 1
    RunMelds = 43, // RestrictMelds 2
    TwoClubs = 44,
    QueenSpades = 45,
    FourOfAKind = 46,
    GoingOut = 47,
    TitlebarScores = 48,
    StatusScores = 49,
    StandardPointers = 50,
    NoSoundSync = 51,
    QuietDeal = 52,
    NoTips = 53,
    NoRulesPanel = 54,
};
} // namespace OptionBox

// How the settings store keeps a box's setting.
enum class OptionStorage : unsigned char {
    Flag, // a plain flag under the box's key, defaulting to a default Preferences' value
    Encoded, // a value of its own encoding that the load and save write themselves
    Profile, // the player's AutoResume, kept as the last player's name
};

// One preference with a box: the one declaration of the box's place, caption and setting (the
// settings key, the running field, how the store keeps it) and of the plain dependencies among
// boxes. A frame of nullptr puts the box on the tab outside any frame.
struct OptionRow {
    int index;
    int tab;
    const char* frame;
    const char* caption;
    const char* key;
    // The running field; none for AutoResume and the two meld restrictions.
    bool& (*field)(Preferences&);
    OptionStorage storage = OptionStorage::Flag;
    // A box that means something only while this one is checked: greyed out and cleared
    // without it.
    int governs = OptionBox::None;
    // A box that excludes this one: the one clicked last stays, and filling keeps this one.
    int excludes = OptionBox::None;
};
// Every option box, tab by tab, in the order of each tab.
std::span<const OptionRow> OptionRows();
const OptionRow& OptionRowOf(int index);

// The state of the option boxes as the window shows them.
struct OptionBoxes {
    std::array<bool, kOptionCount> checked {};
    std::array<bool, kOptionCount> enabled;
    OptionBoxes() { enabled.fill(true); }
    friend bool operator==(const OptionBoxes&, const OptionBoxes&) = default;
};

// The boxes as the running preferences have them (enabled all).
OptionBoxes ReadOptions(const Preferences& prefs, const PlayerProfile& profile);
// Takes every box into its setting; the two meld restrictions become RestrictMelds.
void TakeOptions(const OptionBoxes& boxes, Preferences& prefs, PlayerProfile& profile);

// The lists.
struct WindowSizeEntry {
    int choice; // 1 "640x480" .. 4 "1280x1024", 5 custom, 6 "Maximized"
    std::string text;
};
// The window sizes the usable screen allows, the custom size when there is one, "Maximized".
std::vector<WindowSizeEntry> WindowSizeChoices(int usableWidth, int customWidth, int customHeight);
// The choice for a window preset (640, 800, 1024, 1280, 0 custom, -1 maximized), and back.
int WindowChoiceOf(int resolution);
int ResolutionOfChoice(int choice);
// Card sizes 1..4: "Small", "Standard", "Large", "Extra Large".
const char* CardSizeName(int size);
// After a window size choice: the card size, lowered to the largest that fits, or as the
// resize mode (0, 10 per window size, 20 largest possible) picks it from the largest that fits.
int CardSizeAfterWindowChoice(int current, int largestFitting, int resizeMode);
// Animation speeds 1..5.
const char* AnimationSpeedName(int speed);
inline constexpr int kAnimationSpeedCount = 5;
// Standard card backs 1..6 (their names are the card sheet's).
inline constexpr int kStandardBackCount = 6;

// The eight sound events, in the order of the Sound tab.
inline constexpr int kSoundEventCount = 8;
struct SoundEventRow {
    const char* caption;
    const char* key;
    std::string& (*field)(Preferences&);
};
std::span<const SoundEventRow> SoundEvents();

// Music play methods 0..3.
const char* PlayMethodName(int method);

// The three speech settings each offer three values; a stored value shows as the option
// 0 (160 and above), 1 (80 to 159) or 2 (below 80).
int SpeechOptionOf(int value);
int SpeechValueOf(int option); // 250, 150, 50
struct SpeechSettingRow {
    const char* frame;
    std::array<const char*, 3> captions;
    int& (*field)(Preferences&);
};
std::span<const SpeechSettingRow> SpeechSettings(); // pitch, tempo, volume

// How an empty or bare file name shows in a file box: "[none]", or the program folder's file.
std::string FileBoxText(const std::string& path, const std::string& programFolder);
// The path a file box stands for: "[none]" is none.
std::string PathOfFileBox(const std::string& text);

} // namespace quorvane

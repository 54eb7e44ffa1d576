// The Preferences window's tabs, frames, option boxes and list texts.
#include "prefs/PreferencesOptions.h"

#include "core/Utilities.h"
#include "game/PlayerProfile.h"
#include "prefs/SettingsKeys.h"

#include <algorithm>
#include <stdexcept>

namespace quorvane {

namespace {

constexpr std::array<const char*, kPreferencesTabCount> tabCaptions { "Screen", "Colors", "Cards",
    "Card Back", "Dealing", "Animation", "Sound", "Music", "Speech", "Automatic", "Messages",
    "Player", "Opponent", "Rules", "Bonuses" };

constexpr int Screen = 0, Colors = 1, Cards = 2, CardBack = 3, Dealing = 4, Animation = 5,
              Sound = 6, Music = 7, Speech = 8, Automatic = 9, Messages = 10, Player = 11,
              Opponent = 12, RulesTab = 13, Bonuses = 14;

constexpr FrameRow frameRows[] {
    { Screen, "Main Window Size" },
    { Screen, "Appearance" },
    { Screen, "Alternative Game Scores Display Location" },
    { Colors, "Target" },
    { Colors, "Color" },
    { Colors, "Reset" },
    { Cards, "Card && Font Size" },
    { Cards, "True Corners" },
    { Cards, "Meld Display" },
    { CardBack, "Selection" },
    { Dealing, "Deal" },
    { Dealing, "Cut" },
    { Dealing, "Quicker Deal" },
    { Animation, "Animation Speed" },
    { Animation, "Drag and Drop" },
    { Sound, "Sound File Selection" },
    { Sound, "Sound Synchronization" },
    { Music, "Current Music File Selection" },
    { Music, "Play Method" },
    { Speech, "Voice font" },
    { Speech, "Pitch" },
    { Speech, "Tempo" },
    { Speech, "Volume" },
    { Speech, "Phonetic Dictionary " },
    { Automatic, "AutoStart" },
    { Automatic, "AutoResume" },
    { Automatic, "AutoMouse - Cards" },
    { Automatic, "AutoMouse - Dialogs" },
    { Messages, "Display Error Box" },
    { Messages, "No  Messages" },
    { Messages, "No Start Reminders" },
    { Messages, "No Bell" },
    { Player, "Discard Options" },
    { Player, "Sorting" },
    { Player, "Stagger Hand" },
    { Opponent, "Skill Level" },
    { Opponent, "Display" },
    { Opponent, "Show Cards" },
    { Opponent, "Color Melded Cards" },
    { RulesTab, "Scoring" },
    { RulesTab, "Melding" },
    { RulesTab, "Discarding" },
    { Bonuses, "Special Card Values (melded or held)" },
    { Bonuses, "Additional Points Awarded" },
};

constexpr OptionRow optionRows[] {
    { 0, kBottomRow, nullptr, "Save Preferences", "AutoSave" },
    { 1, Screen, "Appearance", "Enable Table effect", "TableEffect" },
    { 2, Screen, "Appearance", "Enable Mat effect", "MatEffect" },
    { 3, Screen, "Appearance", "Suppress 3D effect", "No3D" },
    { 54, Screen, "Appearance", "Hide Rules/Bonuses panel", "NoRulesPanel" },
    { 48, Screen, "Alternative Game Scores Display Location", "In the title bar",
        "TitlebarScores" },
    { 49, Screen, "Alternative Game Scores Display Location",
        "In the status bar (and suppress status messages)", "StatusScores" },
    { 17, Cards, "True Corners", "Draw rounded corners on cards", "TrueCorners" },
    { 18, Cards, "Meld Display", "Always overlap melds at least 50%", "OverlapMelds" },
    { 34, Dealing, "Deal", "Use \"Persian\" style deck (including Jokers)", "Persian" },
    { 35, Dealing, "Deal", "Deal seven cards (instead of thirteen)", "Deal7Cards" },
    { 7, Dealing, "Cut", "Cut for deal at the start of each new game", "NewGameDealCut" },
    { 8, Dealing, "Quicker Deal", "Do not deal cards individually", "QuickDeal" },
    { 52, Dealing, "Quicker Deal", "Deal cards silently", "QuietDeal" },
    { 20, Animation, "Animation Speed", "Suppress card animation", "NoAnimation" },
    { 19, Animation, "Drag and Drop", "Suppress card display when dragging", "NoCardDrag" },
    { 50, Animation, "Drag and Drop", "Use standard mousepointer icons", "StandardPointers" },
    { 5, Sound, nullptr, "Enable", "SoundEnabled" },
    { 51, Sound, "Sound Synchronization",
        "Do not wait for silence between sounds and related actions", "NoSoundSync" },
    { 4, Music, nullptr, "Enable", "MusicEnabled" },
    { 6, Speech, nullptr, "Enable", "SpeakToMe" },
    { 13, Automatic, "AutoStart", "Start dealing automatically", "AutoStart" },
    { 14, Automatic, "AutoResume", "Resume the previous game when starting Quorvane",
        "LastPlayer" },
    { 15, Automatic, "AutoMouse - Cards", "Move the mouse pointer with the cards", "AutoMouse" },
    { 16, Automatic, "AutoMouse - Dialogs", "Move the mouse pointer to message boxes",
        "AutoDialog" },
    { 9, Messages, "Display Error Box", "Display errors as dialog boxes", "DisplayErrorBox" },
    { 53, Messages, "No  Messages", "Suppress Tool Tips", "NoTips" },
    { 10, Messages, "No  Messages", "Suppress status messages (except errors) ", "NoStatus" },
    { 11, Messages, "No Start Reminders", "Suppress reminders of who starts each round ",
        "NoStartReminder" },
    { 12, Messages, "No Bell", "Do not sound the bell (or beep) ", "NoBell" },
    { 21, Player, "Discard Options", "Discard protect (confirm from popup menu)",
        "ConfirmDiscard" },
    { 22, Player, "Discard Options", "Warn if card is meldable", "CheckMeldableDiscard" },
    { 23, Player, "Sorting", "Do not sort player's hand", "NoPlayerSort" },
    { 24, Player, "Sorting", "When sorting, sort aces as low values", "SortAceLow" },
    { 25, Player, "Sorting", "When sorting, sort within suits", "SortBySuit" },
    { 26, Player, "Stagger Hand", "Display suit groups at different height levels", "StaggerHand" },
    { 27, Opponent, "Display", "Quick display (do not pause)", "QuickDisplay" },
    { 28, Opponent, "Display", "Suppress highlighting when discards are taken", "NoDiscardHilite" },
    { 29, Opponent, "Display", "Suppress highlighting when stock card is taken", "NoStockHilite" },
    { 30, Opponent, "Show Cards", "Display cards face up...", "ShowOpponent" },
    { 31, Opponent, "Show Cards", "...but only at the end of a round", "ShowRemaining" },
    { 32, Opponent, "Color Melded Cards", "Display melded cards in color...", "ColorOppMelds" },
    { 33, Opponent, "Color Melded Cards", "... but only at the end of a round", "ColorMeldsAtEnd" },
    { 36, RulesTab, "Scoring", "Play best of seven rounds (instead of 500 points)",
        "BestOf7Rounds" },
    { 37, RulesTab, "Scoring", "Use simplified scoring (5-10-15)", "ScoreBase5" },
    { 38, RulesTab, "Melding", "Ace may only be melded as a low value", "AceMustBeLow" },
    { 40, RulesTab, "Melding", "When taking a single discard, it must be melded",
        "MeldLastDiscard" },
    { 41, RulesTab, "Melding", "Melding is only permitted when player is \"born\"", "BornToMeld" },
    { 42, RulesTab, "Melding", "Only melds of the same rank are permitted", "RestrictMelds" },
    { 43, RulesTab, "Melding", "Only melds of runs are permitted", "RestrictMelds" },
    { 39, RulesTab, "Discarding", "Players must play a discard to go out", "DiscardToGoOut" },
    { 44, Bonuses, "Special Card Values (melded or held)", "Two of clubs (50 points)", "TwoClubs" },
    { 45, Bonuses, "Special Card Values (melded or held)", "Queen of Spades (50 points)",
        "QueenSpades" },
    { 46, Bonuses, "Additional Points Awarded", "Melding four of a kind (Double meld score)",
        "FourOfAKind" },
    { 47, Bonuses, "Additional Points Awarded", "Going out to end a round (20 points)",
        "GoingOut" },
};
static_assert(std::size(optionRows) == kOptionCount);

// The boxes whose setting is no plain flag of the key tables.
bool* SpecialField(int index, Preferences& p, PlayerProfile& profile) {
    switch (index) {
    case 1:
        return &p.TableEffect;
    case 2:
        return &p.MatEffect;
    case 4:
        return &p.MusicOn;
    case 14:
        return &profile.AutoResume;
    default:
        return nullptr;
    }
}

constexpr SoundEventRow soundEvents[] {
    { "Start Up", "SoundEntry", [](Preferences& p) -> std::string& { return p.SoundEntry; } },
    { "Shuffle", "SoundShuffle", [](Preferences& p) -> std::string& { return p.SoundShuffle; } },
    { "Place Card", "SoundCardPlace",
        [](Preferences& p) -> std::string& { return p.SoundCardPlace; } },
    { "Exit", "SoundExit", [](Preferences& p) -> std::string& { return p.SoundExit; } },
    { "Lose Round", "SoundRoundLose",
        [](Preferences& p) -> std::string& { return p.SoundRoundLose; } },
    { "Win Round", "SoundRoundWin",
        [](Preferences& p) -> std::string& { return p.SoundRoundWin; } },
    { "Lose Game", "SoundGameLose",
        [](Preferences& p) -> std::string& { return p.SoundGameLose; } },
    { "Win Game", "SoundGameWin", [](Preferences& p) -> std::string& { return p.SoundGameWin; } },
};

constexpr SpeechSettingRow speechSettings[] {
    { "Pitch", { "High", "Medium", "Low" },
        [](Preferences& p) -> int& { return p.WinSpeechPitch; } },
    { "Tempo", { "Fast", "Medium", "Slow" },
        [](Preferences& p) -> int& { return p.WinSpeechTempo; } },
    { "Volume", { "Loud", "Medium", "Quiet" },
        [](Preferences& p) -> int& { return p.WinSpeechVolume; } },
};

} // namespace

const char* TabCaption(int tab) {
    return tab >= 0 && tab < kPreferencesTabCount ? tabCaptions[tab] : "";
}

std::span<const FrameRow> FrameRows() {
    return frameRows;
}

std::span<const OptionRow> OptionRows() {
    return optionRows;
}

const OptionRow& OptionRowOf(int index) {
    for (const OptionRow& row : optionRows)
        if (row.index == index)
            return row;
    throw std::out_of_range("no option box " + std::to_string(index));
}

OptionBoxes ReadOptions(const Preferences& prefs, const PlayerProfile& profile) {
    // The accessors hand out references; reading does not change either.
    Preferences& p = const_cast<Preferences&>(prefs);
    PlayerProfile& pr = const_cast<PlayerProfile&>(profile);
    OptionBoxes boxes;
    for (const OptionRow& row : optionRows) {
        bool& checked = boxes.checked[row.index];
        if (row.index == 42)
            checked = prefs.rules.RestrictMelds == MeldRestriction::SameRankOnly;
        else if (row.index == 43)
            checked = prefs.rules.RestrictMelds == MeldRestriction::RunsOnly;
        else if (bool* field = SpecialField(row.index, p, pr))
            checked = *field;
        else
            checked = FlagKeyNamed(row.key).field(p);
    }
    return boxes;
}

void TakeOptions(const OptionBoxes& boxes, Preferences& prefs, PlayerProfile& profile) {
    for (const OptionRow& row : optionRows) {
        if (row.index == 42 || row.index == 43)
            continue;
        const bool checked = boxes.checked[row.index];
        if (bool* field = SpecialField(row.index, prefs, profile))
            *field = checked;
        else
            FlagKeyNamed(row.key).field(prefs) = checked;
    }
    prefs.rules.RestrictMelds = boxes.checked[42] ? MeldRestriction::SameRankOnly
        : boxes.checked[43]                       ? MeldRestriction::RunsOnly
                                                  : MeldRestriction::None;
}

std::vector<WindowSizeEntry> WindowSizeChoices(int usableWidth, int customWidth, int customHeight) {
    std::vector<WindowSizeEntry> entries { { 1, "640x480" } };
    if (usableWidth >= 800)
        entries.push_back({ 2, "800x600" });
    if (usableWidth >= 1024)
        entries.push_back({ 3, "1024x768" });
    if (usableWidth >= 1280)
        entries.push_back({ 4, "1280x1024" });
    if (customHeight >= 1 && customWidth >= 1)
        entries.push_back({ 5,
            "Custom (" + std::to_string(customWidth) + " x " + std::to_string(customHeight)
                + ")" });
    entries.push_back({ 6, "Maximized" });
    return entries;
}

int WindowChoiceOf(int resolution) {
    switch (resolution) {
    case 800:
        return 2;
    case 1024:
        return 3;
    case 1280:
        return 4;
    case 0:
        return 5;
    case -1:
        return 6;
    default:
        return 1;
    }
}

int ResolutionOfChoice(int choice) {
    constexpr int resolutions[] { 640, 640, 800, 1024, 1280, 0, -1 };
    return choice >= 1 && choice <= 6 ? resolutions[choice] : 640;
}

const char* CardSizeName(int size) {
    constexpr const char* names[] { "", "Small", "Standard", "Large", "Extra Large" };
    return size >= 1 && size <= 4 ? names[size] : "";
}

int CardSizeAfterWindowChoice(int current, int largestFitting, int resizeMode) {
    if (resizeMode == 20)
        return largestFitting;
    if (resizeMode == 10)
        return std::max(1, std::min(largestFitting - 1, 3));
    return std::clamp(current, 1, largestFitting);
}

const char* AnimationSpeedName(int speed) {
    constexpr const char* names[] { "", "Very Slow", "Slow", "Moderate", "Fast", "Very Fast" };
    return speed >= 1 && speed <= kAnimationSpeedCount ? names[speed] : "";
}

std::span<const SoundEventRow> SoundEvents() {
    return soundEvents;
}

const char* PlayMethodName(int method) {
    constexpr const char* names[] { "Single File Play", "Repeat File Play",
        "Cycle through directory", "Random within directory" };
    return method >= 0 && method <= 3 ? names[method] : "";
}

int SpeechOptionOf(int value) {
    return value >= 160 ? 0 : value >= 80 ? 1 : 2;
}

int SpeechValueOf(int option) {
    return option == 0 ? 250 : option == 1 ? 150 : 50;
}

std::span<const SpeechSettingRow> SpeechSettings() {
    return speechSettings;
}

std::string FileBoxText(const std::string& path, const std::string& programFolder) {
    if (path.empty())
        return "[none]";
    if (path.find('/') == std::string::npos && path.find('\\') == std::string::npos)
        return JoinPath(programFolder, path);
    return path;
}

std::string PathOfFileBox(const std::string& text) {
    return text == "[none]" ? std::string() : text;
}

} // namespace quorvane

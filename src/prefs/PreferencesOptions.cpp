// The Preferences window's tabs, frames, option boxes and list texts.
#include "prefs/PreferencesOptions.h"

#include "core/Utilities.h"
#include "prefs/PlayerProfile.h"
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

#define QV_FIELD(expr) [](Preferences& p) -> bool& { return p.expr; }
// A box whose key and field share the name, a box of the rules, and a box whose setting the
// store encodes itself.
#define QV_FLAG(tab, frame, caption, key, ...)                                                     \
    OptionRow {                                                                                    \
        OptionBox::key, tab, frame, caption, #key, QV_FIELD(key), __VA_ARGS__                      \
    }
#define QV_RULE(tab, frame, caption, key, ...)                                                     \
    OptionRow {                                                                                    \
        OptionBox::key, tab, frame, caption, #key, QV_FIELD(rules.key), __VA_ARGS__                \
    }
#define QV_ENCODED(box, tab, frame, caption, key, field)                                           \
    OptionRow {                                                                                    \
        OptionBox::box, tab, frame, caption, key, field, OptionStorage::Encoded                    \
    }

constexpr auto Flag = OptionStorage::Flag;
constexpr OptionRow optionRows[] {
    QV_FLAG(kBottomRow, nullptr, "Save Preferences", AutoSave),
    QV_ENCODED(TableEffect, Screen, "Appearance", "Enable Table effect", "TableEffect",
        QV_FIELD(TableEffect)),
    QV_ENCODED(
        MatEffect, Screen, "Appearance", "Enable Mat effect", "MatEffect", QV_FIELD(MatEffect)),
    QV_FLAG(Screen, "Appearance", "Suppress 3D effect", No3D),
    QV_FLAG(Screen, "Appearance", "Hide Rules/Bonuses panel", NoRulesPanel),
    QV_FLAG(Screen, "Alternative Game Scores Display Location", "In the title bar", TitlebarScores,
        Flag, OptionBox::None, OptionBox::StatusScores),
    QV_FLAG(Screen, "Alternative Game Scores Display Location",
        "In the status bar (and suppress status messages)", StatusScores),
    QV_FLAG(Cards, "True Corners", "Draw rounded corners on cards", TrueCorners),
    QV_FLAG(Cards, "Meld Display", "Always overlap melds at least 50%", OverlapMelds),
    QV_RULE(Dealing, "Deal", "Use \"Persian\" style deck (including Jokers)", Persian),
    QV_RULE(Dealing, "Deal", "Deal seven cards (instead of thirteen)", Deal7Cards),
    QV_FLAG(Dealing, "Cut", "Cut for deal at the start of each new game", NewGameDealCut),
    QV_FLAG(Dealing, "Quicker Deal", "Do not deal cards individually", QuickDeal, Flag,
        OptionBox::None, OptionBox::QuietDeal),
    QV_FLAG(Dealing, "Quicker Deal", "Deal cards silently", QuietDeal),
    QV_FLAG(Animation, "Animation Speed", "Suppress card animation", NoAnimation),
    QV_FLAG(Animation, "Drag and Drop", "Suppress card display when dragging", NoCardDrag),
    QV_FLAG(Animation, "Drag and Drop", "Use standard mousepointer icons", StandardPointers),
    QV_FLAG(Sound, nullptr, "Enable", SoundEnabled),
    QV_FLAG(Sound, "Sound Synchronization",
        "Do not wait for silence between sounds and related actions", NoSoundSync),
    QV_ENCODED(MusicEnabled, Music, nullptr, "Enable", "MusicEnabled", QV_FIELD(MusicOn)),
    QV_FLAG(Speech, nullptr, "Enable", SpeakToMe),
    QV_FLAG(Automatic, "AutoStart", "Start dealing automatically", AutoStart),
    OptionRow { OptionBox::AutoResume, Automatic, "AutoResume",
        "Resume the previous game when starting Quorvane", LastPlayerKey, nullptr,
        OptionStorage::Profile },
    QV_FLAG(Automatic, "AutoMouse - Cards", "Move the mouse pointer with the cards", AutoMouse),
    QV_FLAG(
        Automatic, "AutoMouse - Dialogs", "Move the mouse pointer to message boxes", AutoDialog),
    QV_FLAG(Messages, "Display Error Box", "Display errors as dialog boxes", DisplayErrorBox),
    QV_FLAG(Messages, "No  Messages", "Suppress Tool Tips", NoTips),
    QV_FLAG(Messages, "No  Messages", "Suppress status messages (except errors) ", NoStatus),
    QV_FLAG(Messages, "No Start Reminders", "Suppress reminders of who starts each round ",
        NoStartReminder),
    QV_FLAG(Messages, "No Bell", "Do not sound the bell (or beep) ", NoBell),
    QV_FLAG(Player, "Discard Options", "Discard protect (confirm from popup menu)", ConfirmDiscard),
    QV_FLAG(Player, "Discard Options", "Warn if card is meldable", CheckMeldableDiscard),
    QV_FLAG(Player, "Sorting", "Do not sort player's hand", NoPlayerSort),
    QV_FLAG(Player, "Sorting", "When sorting, sort aces as low values", SortAceLow),
    QV_FLAG(Player, "Sorting", "When sorting, sort within suits", SortBySuit),
    QV_FLAG(Player, "Stagger Hand", "Display suit groups at different height levels", StaggerHand),
    QV_FLAG(Opponent, "Display", "Quick display (do not pause)", QuickDisplay),
    QV_FLAG(Opponent, "Display", "Suppress highlighting when discards are taken", NoDiscardHilite),
    QV_FLAG(Opponent, "Display", "Suppress highlighting when stock card is taken", NoStockHilite),
    QV_FLAG(Opponent, "Show Cards", "Display cards face up...", ShowOpponent, Flag,
        OptionBox::ShowRemaining),
    QV_FLAG(Opponent, "Show Cards", "...but only at the end of a round", ShowRemaining),
    QV_FLAG(Opponent, "Color Melded Cards", "Display melded cards in color...", ColorOppMelds, Flag,
        OptionBox::ColorMeldsAtEnd),
    QV_FLAG(Opponent, "Color Melded Cards", "... but only at the end of a round", ColorMeldsAtEnd),
    QV_RULE(
        RulesTab, "Scoring", "Play best of seven rounds (instead of 500 points)", BestOf7Rounds),
    QV_RULE(RulesTab, "Scoring", "Use simplified scoring (5-10-15)", ScoreBase5),
    QV_RULE(RulesTab, "Melding", "Ace may only be melded as a low value", AceMustBeLow),
    QV_RULE(
        RulesTab, "Melding", "When taking a single discard, it must be melded", MeldLastDiscard),
    QV_RULE(RulesTab, "Melding", "Melding is only permitted when player is \"born\"", BornToMeld),
    OptionRow { OptionBox::SameRankMelds, RulesTab, "Melding",
        "Only melds of the same rank are permitted", "RestrictMelds", nullptr,
        OptionStorage::Encoded, OptionBox::None, OptionBox::RunMelds },
    QV_ENCODED(RunMelds, RulesTab, "Melding", "Only melds of runs are permitted", "RestrictMelds",
        nullptr),
    QV_RULE(RulesTab, "Discarding", "Players must play a discard to go out", DiscardToGoOut),
    QV_RULE(Bonuses, "Special Card Values (melded or held)", "Two of clubs (50 points)", TwoClubs),
    QV_RULE(Bonuses, "Special Card Values (melded or held)", "Queen of Spades (50 points)",
        QueenSpades),
    QV_RULE(Bonuses, "Additional Points Awarded", "Melding four of a kind (Double meld score)",
        FourOfAKind),
    QV_RULE(Bonuses, "Additional Points Awarded", "Going out to end a round (20 points)", GoingOut),
};
static_assert(std::size(optionRows) == kOptionCount);

#undef QV_FIELD
#undef QV_FLAG
#undef QV_RULE
#undef QV_ENCODED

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
    // The accessors hand out references; reading does not change the preferences.
    Preferences& p = const_cast<Preferences&>(prefs);
    OptionBoxes boxes;
    for (const OptionRow& row : optionRows)
        boxes.checked[row.index] = row.field ? row.field(p) : false;
    boxes.checked[OptionBox::AutoResume] = profile.AutoResume;
    boxes.checked[OptionBox::SameRankMelds]
        = prefs.rules.RestrictMelds == MeldRestriction::SameRankOnly;
    boxes.checked[OptionBox::RunMelds] = prefs.rules.RestrictMelds == MeldRestriction::RunsOnly;
    return boxes;
}

void TakeOptions(const OptionBoxes& boxes, Preferences& prefs, PlayerProfile& profile) {
    for (const OptionRow& row : optionRows)
        if (row.field)
            row.field(prefs) = boxes.checked[row.index];
    profile.AutoResume = boxes.checked[OptionBox::AutoResume];
    prefs.rules.RestrictMelds = boxes.checked[OptionBox::SameRankMelds]
        ? MeldRestriction::SameRankOnly
        : boxes.checked[OptionBox::RunMelds] ? MeldRestriction::RunsOnly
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

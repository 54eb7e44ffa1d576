// The Preferences window's tabs, frames, option boxes and list texts.
#include "prefs/PreferencesOptions.h"

#include "core/Translatable.h"
#include "core/Utilities.h"
#include "prefs/PlayerProfile.h"
#include "prefs/SettingsKeys.h"

#include <algorithm>
#include <stdexcept>

namespace quorvane {

namespace {

// A caption's position is its tab number, so this order has to agree with the constants below,
// which the frame and option rows use to say where they belong. For example, tabCaptions[3] is
// "Card Back" and CardBack is 3.
constexpr std::array<const char*, kPreferencesTabCount> tabCaptions {
    QV_TR("Preferences", "Screen"), QV_TR("Preferences", "Colors"), QV_TR("Preferences", "Cards"),
    QV_TR("Preferences", "Card Back"), QV_TR("Preferences", "Dealing"),
    QV_TR("Preferences", "Animation"), QV_TR("Preferences", "Sound"), QV_TR("Preferences", "Music"),
    QV_TR("Preferences", "Speech"), QV_TR("Preferences", "Automatic"),
    QV_TR("Preferences", "Messages"), QV_TR("Preferences", "Player"),
    QV_TR("Preferences", "Opponent"), QV_TR("Preferences", "Rules"), QV_TR("Preferences", "Bonuses")
};

// The tab numbers under short names, for the tables that follow. A tab that is inserted or moved
// needs its number changed here and its caption moved in tabCaptions together.
constexpr int Screen = 0, Colors = 1, Cards = 2, CardBack = 3, Dealing = 4, Animation = 5,
              Sound = 6, Music = 7, Speech = 8, Automatic = 9, Messages = 10, Player = 11,
              Opponent = 12, RulesTab = 13, Bonuses = 14;

// The frames are grouped by tab. Option rows name their frame by repeating its caption, letter for
// letter, down to the two spaces in "No  Messages". Some frames, such as "Main Window Size", hold
// no option box and appear in this table alone.
constexpr FrameRow frameRows[] {
    { Screen, QV_TR("Preferences", "Main Window Size") },
    { Screen, QV_TR("Preferences", "Appearance") },
    { Screen, QV_TR("Preferences", "Alternative Game Scores Display Location") },
    { Screen, QV_TR("Preferences", "Language") },
    { Colors, QV_TR("Preferences", "Target") },
    { Colors, QV_TR("Preferences", "Color") },
    { Colors, QV_TR("Preferences", "Reset") },
    { Cards, QV_TR("Preferences", "Card && Font Size") },
    { Cards, QV_TR("Preferences", "True Corners") },
    { Cards, QV_TR("Preferences", "Meld Display") },
    { CardBack, QV_TR("Preferences", "Selection") },
    { Dealing, QV_TR("Preferences", "Deal") },
    { Dealing, QV_TR("Preferences", "Cut") },
    { Dealing, QV_TR("Preferences", "Quicker Deal") },
    { Animation, QV_TR("Preferences", "Animation Speed") },
    { Animation, QV_TR("Preferences", "Drag and Drop") },
    { Sound, QV_TR("Preferences", "Sound File Selection") },
    { Sound, QV_TR("Preferences", "Sound Synchronization") },
    { Music, QV_TR("Preferences", "Current Music File Selection") },
    { Music, QV_TR("Preferences", "Play Method") },
    { Speech, QV_TR("Preferences", "Voice font") },
    { Speech, QV_TR("Preferences", "Pitch") },
    { Speech, QV_TR("Preferences", "Tempo") },
    { Speech, QV_TR("Preferences", "Volume") },
    { Speech, QV_TR("Preferences", "Phonetic Dictionary ") },
    { Automatic, QV_TR("Preferences", "AutoStart") },
    { Automatic, QV_TR("Preferences", "AutoResume") },
    { Automatic, QV_TR("Preferences", "AutoMouse - Cards") },
    { Automatic, QV_TR("Preferences", "AutoMouse - Dialogs") },
    { Messages, QV_TR("Preferences", "Display Error Box") },
    { Messages, QV_TR("Preferences", "No  Messages") },
    { Messages, QV_TR("Preferences", "No Start Reminders") },
    { Messages, QV_TR("Preferences", "No Bell") },
    { Player, QV_TR("Preferences", "Discard Options") },
    { Player, QV_TR("Preferences", "Sorting") },
    { Player, QV_TR("Preferences", "Stagger Hand") },
    { Opponent, QV_TR("Preferences", "Skill Level") },
    { Opponent, QV_TR("Preferences", "Display") },
    { Opponent, QV_TR("Preferences", "Show Cards") },
    { Opponent, QV_TR("Preferences", "Color Melded Cards") },
    { RulesTab, QV_TR("Preferences", "Scoring") },
    { RulesTab, QV_TR("Preferences", "Melding") },
    { RulesTab, QV_TR("Preferences", "Discarding") },
    { Bonuses, QV_TR("Preferences", "Special Card Values (melded or held)") },
    { Bonuses, QV_TR("Preferences", "Additional Points Awarded") },
};

// Makes an accessor from a field name. The lambda captures nothing, so it converts to a plain
// function pointer and can stand in a constexpr table. It returns a reference, which lets
// ReadOptions read and TakeOptions write through the same accessor.
#define QV_FIELD(expr) [](Preferences& p) -> bool& { return p.expr; }
// A box whose key and field share the name, a box of the rules, and a box whose setting the
// store encodes itself.
#define QV_FLAG(tab, frame, caption, key, ...)                                                     \
    OptionRow {                                                                                    \
        OptionBox::key, tab, frame, caption, #key, QV_FIELD(key), __VA_ARGS__                      \
    }
// The name is used three ways: Persian gives the box OptionBox::Persian, the key "Persian" without
// any prefix, and the field rules.Persian. Renaming the field therefore changes the key as well.
// As in QV_FLAG, further arguments fill the row's storage kind, then the box it governs, then the
// box it excludes.
#define QV_RULE(tab, frame, caption, key, ...)                                                     \
    OptionRow {                                                                                    \
        OptionBox::key, tab, frame, caption, #key, QV_FIELD(rules.key), __VA_ARGS__                \
    }
// Box, key and field are given separately because they may differ: the box MusicEnabled has the
// field MusicOn. The field may also be null, as for RunMelds, where ReadOptions and TakeOptions
// convert the setting themselves.
#define QV_ENCODED(box, tab, frame, caption, key, field)                                           \
    OptionRow {                                                                                    \
        OptionBox::box, tab, frame, caption, key, field, OptionStorage::Encoded                    \
    }

// Row members are filled by position, so a row that names a governed or an excluded box has to
// spell out its storage kind first, even when it is the plain one.
constexpr auto Flag = OptionStorage::Flag;
// One row for each option box. ReadOptions and TakeOptions go by the row's index, so the order
// does not matter to them, but ApplyOptionRules works through the rows from top to bottom. A pair
// of boxes that exclude each other is declared in one of its two rows, and a click on either
// applies it; when the window is filled with both checked, the declaring row's box stays.
// TitlebarScores, for example, then wins over StatusScores.
constexpr OptionRow optionRows[] {
    QV_FLAG(kBottomRow, nullptr, QV_TR("Preferences", "Save Preferences"), AutoSave),
    QV_ENCODED(TableEffect, Screen, QV_TR("Preferences", "Appearance"),
        QV_TR("Preferences", "Enable Table effect"), "TableEffect", QV_FIELD(TableEffect)),
    QV_ENCODED(MatEffect, Screen, QV_TR("Preferences", "Appearance"),
        QV_TR("Preferences", "Enable Mat effect"), "MatEffect", QV_FIELD(MatEffect)),
    QV_FLAG(Screen, QV_TR("Preferences", "Appearance"), QV_TR("Preferences", "Suppress 3D effect"),
        No3D),
    QV_FLAG(Screen, QV_TR("Preferences", "Appearance"),
        QV_TR("Preferences", "Hide Rules/Bonuses panel"), NoRulesPanel),
    QV_FLAG(Screen, QV_TR("Preferences", "Alternative Game Scores Display Location"),
        QV_TR("Preferences", "In the title bar"), TitlebarScores, Flag, OptionBox::None,
        OptionBox::StatusScores),
    QV_FLAG(Screen, QV_TR("Preferences", "Alternative Game Scores Display Location"),
        QV_TR("Preferences", "In the status bar (and suppress status messages)"), StatusScores),
    QV_FLAG(Cards, QV_TR("Preferences", "True Corners"),
        QV_TR("Preferences", "Draw rounded corners on cards"), TrueCorners),
    QV_FLAG(Cards, QV_TR("Preferences", "Meld Display"),
        QV_TR("Preferences", "Always overlap melds at least 50%"), OverlapMelds),
    QV_RULE(Dealing, QV_TR("Preferences", "Deal"),
        QV_TR("Preferences", "Use \"Persian\" style deck (including Jokers)"), Persian),
    QV_RULE(Dealing, QV_TR("Preferences", "Deal"),
        QV_TR("Preferences", "Deal seven cards (instead of thirteen)"), Deal7Cards),
    QV_FLAG(Dealing, QV_TR("Preferences", "Cut"),
        QV_TR("Preferences", "Cut for deal at the start of each new game"), NewGameDealCut),
    QV_FLAG(Dealing, QV_TR("Preferences", "Quicker Deal"),
        QV_TR("Preferences", "Do not deal cards individually"), QuickDeal, Flag, OptionBox::None,
        OptionBox::QuietDeal),
    QV_FLAG(Dealing, QV_TR("Preferences", "Quicker Deal"),
        QV_TR("Preferences", "Deal cards silently"), QuietDeal),
    QV_FLAG(Animation, QV_TR("Preferences", "Animation Speed"),
        QV_TR("Preferences", "Suppress card animation"), NoAnimation),
    QV_FLAG(Animation, QV_TR("Preferences", "Drag and Drop"),
        QV_TR("Preferences", "Suppress card display when dragging"), NoCardDrag),
    QV_FLAG(Animation, QV_TR("Preferences", "Drag and Drop"),
        QV_TR("Preferences", "Use standard mousepointer icons"), StandardPointers),
    QV_FLAG(Sound, nullptr, QV_TR("Preferences", "Enable"), SoundEnabled),
    QV_FLAG(Sound, QV_TR("Preferences", "Sound Synchronization"),
        QV_TR("Preferences", "Do not wait for silence between sounds and related actions"),
        NoSoundSync),
    QV_ENCODED(MusicEnabled, Music, nullptr, QV_TR("Preferences", "Enable"), "MusicEnabled",
        QV_FIELD(MusicOn)),
    QV_FLAG(Speech, nullptr, QV_TR("Preferences", "Enable"), SpeakToMe),
    QV_FLAG(Automatic, QV_TR("Preferences", "AutoStart"),
        QV_TR("Preferences", "Start dealing automatically"), AutoStart),
    OptionRow { OptionBox::AutoResume, Automatic, QV_TR("Preferences", "AutoResume"),
        QV_TR("Preferences", "Resume the previous game when starting Quorvane"), LastPlayerKey,
        nullptr, OptionStorage::Profile },
    QV_FLAG(Automatic, QV_TR("Preferences", "AutoMouse - Cards"),
        QV_TR("Preferences", "Move the mouse pointer with the cards"), AutoMouse),
    QV_FLAG(Automatic, QV_TR("Preferences", "AutoMouse - Dialogs"),
        QV_TR("Preferences", "Move the mouse pointer to message boxes"), AutoDialog),
    QV_FLAG(Messages, QV_TR("Preferences", "Display Error Box"),
        QV_TR("Preferences", "Display errors as dialog boxes"), DisplayErrorBox),
    QV_FLAG(Messages, QV_TR("Preferences", "No  Messages"),
        QV_TR("Preferences", "Suppress Tool Tips"), NoTips),
    QV_FLAG(Messages, QV_TR("Preferences", "No  Messages"),
        QV_TR("Preferences", "Suppress status messages (except errors) "), NoStatus),
    QV_FLAG(Messages, QV_TR("Preferences", "No Start Reminders"),
        QV_TR("Preferences", "Suppress reminders of who starts each round "), NoStartReminder),
    QV_FLAG(Messages, QV_TR("Preferences", "No Bell"),
        QV_TR("Preferences", "Do not sound the bell (or beep) "), NoBell),
    QV_FLAG(Player, QV_TR("Preferences", "Discard Options"),
        QV_TR("Preferences", "Discard protect (confirm from popup menu)"), ConfirmDiscard),
    QV_FLAG(Player, QV_TR("Preferences", "Discard Options"),
        QV_TR("Preferences", "Warn if card is meldable"), CheckMeldableDiscard),
    QV_FLAG(Player, QV_TR("Preferences", "Sorting"),
        QV_TR("Preferences", "Do not sort player's hand"), NoPlayerSort),
    QV_FLAG(Player, QV_TR("Preferences", "Sorting"),
        QV_TR("Preferences", "When sorting, sort aces as low values"), SortAceLow),
    QV_FLAG(Player, QV_TR("Preferences", "Sorting"),
        QV_TR("Preferences", "When sorting, sort within suits"), SortBySuit),
    QV_FLAG(Player, QV_TR("Preferences", "Stagger Hand"),
        QV_TR("Preferences", "Display suit groups at different height levels"), StaggerHand),
    QV_FLAG(Opponent, QV_TR("Preferences", "Display"),
        QV_TR("Preferences", "Quick display (do not pause)"), QuickDisplay),
    QV_FLAG(Opponent, QV_TR("Preferences", "Display"),
        QV_TR("Preferences", "Suppress highlighting when discards are taken"), NoDiscardHilite),
    QV_FLAG(Opponent, QV_TR("Preferences", "Display"),
        QV_TR("Preferences", "Suppress highlighting when stock card is taken"), NoStockHilite),
    QV_FLAG(Opponent, QV_TR("Preferences", "Show Cards"),
        QV_TR("Preferences", "Display cards face up..."), ShowOpponent, Flag,
        OptionBox::ShowRemaining),
    QV_FLAG(Opponent, QV_TR("Preferences", "Show Cards"),
        QV_TR("Preferences", "...but only at the end of a round"), ShowRemaining),
    QV_FLAG(Opponent, QV_TR("Preferences", "Color Melded Cards"),
        QV_TR("Preferences", "Display melded cards in color..."), ColorOppMelds, Flag,
        OptionBox::ColorMeldsAtEnd),
    QV_FLAG(Opponent, QV_TR("Preferences", "Color Melded Cards"),
        QV_TR("Preferences", "... but only at the end of a round"), ColorMeldsAtEnd),
    QV_RULE(RulesTab, QV_TR("Preferences", "Scoring"),
        QV_TR("Preferences", "Play best of seven rounds (instead of 500 points)"), BestOf7Rounds),
    QV_RULE(RulesTab, QV_TR("Preferences", "Scoring"),
        QV_TR("Preferences", "Use simplified scoring (5-10-15)"), ScoreBase5),
    QV_RULE(RulesTab, QV_TR("Preferences", "Melding"),
        QV_TR("Preferences", "Ace may only be melded as a low value"), AceMustBeLow),
    QV_RULE(RulesTab, QV_TR("Preferences", "Melding"),
        QV_TR("Preferences", "When taking a single discard, it must be melded"), MeldLastDiscard),
    QV_RULE(RulesTab, QV_TR("Preferences", "Melding"),
        QV_TR("Preferences", "Melding is only permitted when player is \"born\""), BornToMeld),
    OptionRow { OptionBox::SameRankMelds, RulesTab, QV_TR("Preferences", "Melding"),
        QV_TR("Preferences", "Only melds of the same rank are permitted"), "RestrictMelds", nullptr,
        OptionStorage::Encoded, OptionBox::None, OptionBox::RunMelds },
    QV_ENCODED(RunMelds, RulesTab, QV_TR("Preferences", "Melding"),
        QV_TR("Preferences", "Only melds of runs are permitted"), "RestrictMelds", nullptr),
    QV_RULE(RulesTab, QV_TR("Preferences", "Discarding"),
        QV_TR("Preferences", "Players must play a discard to go out"), DiscardToGoOut),
    QV_RULE(Bonuses, QV_TR("Preferences", "Special Card Values (melded or held)"),
        QV_TR("Preferences", "Two of clubs (50 points)"), TwoClubs),
    QV_RULE(Bonuses, QV_TR("Preferences", "Special Card Values (melded or held)"),
        QV_TR("Preferences", "Queen of Spades (50 points)"), QueenSpades),
    QV_RULE(Bonuses, QV_TR("Preferences", "Additional Points Awarded"),
        QV_TR("Preferences", "Melding four of a kind (Double meld score)"), FourOfAKind),
    QV_RULE(Bonuses, QV_TR("Preferences", "Additional Points Awarded"),
        QV_TR("Preferences", "Going out to end a round (20 points)"), GoingOut),
};
// Ties the table to the number of boxes, so a box added to the count without a row stops the
// build. It compares counts alone: that each index appears once has to be kept by hand.
static_assert(std::size(optionRows) == kOptionCount);

#undef QV_FIELD
#undef QV_FLAG
#undef QV_RULE
#undef QV_ENCODED

// Each sound event with its caption, its setting key and an accessor to the file name. The
// accessor returns a reference, so the same row serves for reading and for changing the file.
constexpr SoundEventRow soundEvents[] {
    { QV_TR("Preferences", "Start Up"), "SoundEntry",
        [](Preferences& p) -> std::string& { return p.SoundEntry; } },
    { QV_TR("Preferences", "Shuffle"), "SoundShuffle",
        [](Preferences& p) -> std::string& { return p.SoundShuffle; } },
    { QV_TR("Preferences", "Place Card"), "SoundCardPlace",
        [](Preferences& p) -> std::string& { return p.SoundCardPlace; } },
    { QV_TR("Preferences", "Exit"), "SoundExit",
        [](Preferences& p) -> std::string& { return p.SoundExit; } },
    { QV_TR("Preferences", "Lose Round"), "SoundRoundLose",
        [](Preferences& p) -> std::string& { return p.SoundRoundLose; } },
    { QV_TR("Preferences", "Win Round"), "SoundRoundWin",
        [](Preferences& p) -> std::string& { return p.SoundRoundWin; } },
    { QV_TR("Preferences", "Lose Game"), "SoundGameLose",
        [](Preferences& p) -> std::string& { return p.SoundGameLose; } },
    { QV_TR("Preferences", "Win Game"), "SoundGameWin",
        [](Preferences& p) -> std::string& { return p.SoundGameWin; } },
};

// The three option captions run from the highest value to the lowest, the order in which
// SpeechOptionOf and SpeechValueOf number them. Option 0 is thus "High", "Fast" or "Loud", and
// swapping captions would turn a setting round.
constexpr SpeechSettingRow speechSettings[] {
    { QV_TR("Preferences", "Pitch"),
        { QV_TR("Preferences", "High"), QV_TR("Preferences", "Medium"),
            QV_TR("Preferences", "Low") },
        [](Preferences& p) -> int& { return p.WinSpeechPitch; } },
    { QV_TR("Preferences", "Tempo"),
        { QV_TR("Preferences", "Fast"), QV_TR("Preferences", "Medium"),
            QV_TR("Preferences", "Slow") },
        [](Preferences& p) -> int& { return p.WinSpeechTempo; } },
    { QV_TR("Preferences", "Volume"),
        { QV_TR("Preferences", "Loud"), QV_TR("Preferences", "Medium"),
            QV_TR("Preferences", "Quiet") },
        [](Preferences& p) -> int& { return p.WinSpeechVolume; } },
};

} // namespace

// A number outside the tabs gives an empty caption, never a null pointer, so the result can go
// straight into a string.
const char* TabCaption(int tab) {
    return tab >= 0 && tab < kPreferencesTabCount ? tabCaptions[tab] : "";
}

std::span<const FrameRow> FrameRows() {
    return frameRows;
}

// The span refers to the static table itself, so it and references to its rows stay valid for the
// whole run.
std::span<const OptionRow> OptionRows() {
    return optionRows;
}

// Searches by index because a row's position in the table need not be its box number.
const OptionRow& OptionRowOf(int index) {
    for (const OptionRow& row : optionRows)
        if (row.index == index)
            return row;
    // The function returns a reference and has no empty row to give, so an unknown index is an
    // error for the caller and not a quiet default.
    throw std::out_of_range("no option box " + std::to_string(index));
}

// Fills the boxes in two steps: first those whose row has a field, then the three whose state
// comes from elsewhere. It copies the settings as they are and greys nothing out; which boxes are
// enabled is decided by ApplyOptionRules.
OptionBoxes ReadOptions(const Preferences& prefs, const PlayerProfile& profile) {
    // The accessors hand out references; reading does not change the preferences.
    Preferences& p = const_cast<Preferences&>(prefs);
    OptionBoxes boxes;
    // AutoResume, SameRankMelds and RunMelds have no field and get false here for the moment. The
    // assignments after the loop must stay after it, or this false would overwrite them.
    for (const OptionRow& row : optionRows)
        boxes.checked[row.index] = row.field ? row.field(p) : false;
    // This choice belongs to the player and not to his Preferences, so no accessor taking a
    // Preferences could reach it.
    boxes.checked[OptionBox::AutoResume] = profile.AutoResume;
    // One setting drives two boxes. Since it holds a single value, at most one of them comes out
    // checked; MeldRestriction::None leaves both clear.
    boxes.checked[OptionBox::SameRankMelds]
        = prefs.rules.RestrictMelds == MeldRestriction::SameRankOnly;
    boxes.checked[OptionBox::RunMelds] = prefs.rules.RestrictMelds == MeldRestriction::RunsOnly;
    return boxes;
}

// The reverse of ReadOptions, changing the preferences and the profile in memory. It does not
// check the boxes against each other, so they should have been through ApplyOptionRules first: two
// excluding boxes that are both checked would both be stored.
void TakeOptions(const OptionBoxes& boxes, Preferences& prefs, PlayerProfile& profile) {
    // The rows without a field are skipped here and handled below, the same three that ReadOptions
    // treats apart. A new row without a field needs its own line in both functions.
    for (const OptionRow& row : optionRows)
        if (row.field)
            row.field(prefs) = boxes.checked[row.index];
    profile.AutoResume = boxes.checked[OptionBox::AutoResume];
    // Two boxes become one value again. Should both be checked, the same-rank box wins, which is
    // also the one ApplyOptionRules keeps when it fills the window.
    prefs.rules.RestrictMelds = boxes.checked[OptionBox::SameRankMelds]
        ? MeldRestriction::SameRankOnly
        : boxes.checked[OptionBox::RunMelds] ? MeldRestriction::RunsOnly
                                             : MeldRestriction::None;
}

// Lists the sizes that fit the usable width; the smallest and "Maximized" are offered on any
// display. The number in an entry is the choice that WindowChoiceOf and ResolutionOfChoice use,
// not its place in the list: a width of 1100 without a custom size gives the choices 1, 2, 3 and
// 6, so "Maximized" is fourth in the list but still choice 6.
std::vector<WindowSizeEntry> WindowSizeChoices(int usableWidth, int customWidth, int customHeight) {
    std::vector<WindowSizeEntry> entries { { 1, "640x480" } };
    if (usableWidth >= 800)
        entries.push_back({ 2, "800x600" });
    if (usableWidth >= 1024)
        entries.push_back({ 3, "1024x768" });
    if (usableWidth >= 1280)
        entries.push_back({ 4, "1280x1024" });
    // A custom size is offered once both its sides are at least 1. With a zero or negative side
    // there is nothing to go back to, and choice 5 is left out.
    if (customHeight >= 1 && customWidth >= 1)
        entries.push_back({ 5,
            "Custom (" + std::to_string(customWidth) + " x " + std::to_string(customHeight)
                + ")" });
    entries.push_back({ 6, QV_TR("Preferences", "Maximized") });
    return entries;
}

// Turns the stored resolution into a choice number. The fixed sizes are stored as their width, a
// custom size as 0 and a maximized window as -1. Any other number, 640 included, gives choice 1,
// so an odd stored value ends at the smallest window.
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

// The inverse of WindowChoiceOf: choice 3 gives 1024, and 1024 gives choice 3. Both have to change
// together when a size is added.
int ResolutionOfChoice(int choice) {
    // Choices count from 1, so slot 0 is only a filler that lets the choice serve as the index;
    // the range check below keeps it from being read.
    constexpr int resolutions[] { 640, 640, 800, 1024, 1280, 0, -1 };
    return choice >= 1 && choice <= 6 ? resolutions[choice] : 640;
}

// Sizes count from 1 to 4, and the empty first name fills slot 0. A size outside that range has an
// empty name.
const char* CardSizeName(int size) {
    constexpr const char* names[] { "", QV_TR("Preferences", "Small"),
        QV_TR("Preferences", "Standard"), QV_TR("Preferences", "Large"),
        QV_TR("Preferences", "Extra Large") };
    return size >= 1 && size <= 4 ? names[size] : "";
}

// Picks the card size once another window size has been chosen. The largest fitting size has to be
// at least 1, since the clamp in the last line is undefined when its upper bound lies below its
// lower one.
int CardSizeAfterWindowChoice(int current, int largestFitting, int resizeMode) {
    if (resizeMode == 20)
        return largestFitting;
    // One size below the largest that fits, but never above 3 nor below 1. With 4 fitting the
    // result is 3, with 3 it is 2, and with 1 the subtraction gives 0, which the outer limit
    // raises to 1 again.
    if (resizeMode == 10)
        return std::max(1, std::min(largestFitting - 1, 3));
    // In the other modes the player's size is kept and reduced only as far as it must be: size 4
    // becomes 3 when 3 is the largest that fits, while size 2 stays 2.
    return std::clamp(current, 1, largestFitting);
}

// Speeds count from 1, slowest first. The table needs a name for every speed up to
// kAnimationSpeedCount, because the check relies on that count and not on the length of the table.
const char* AnimationSpeedName(int speed) {
    constexpr const char* names[] { "", QV_TR("Preferences", "Very Slow"),
        QV_TR("Preferences", "Slow"), QV_TR("Preferences", "Moderate"),
        QV_TR("Preferences", "Fast"), QV_TR("Preferences", "Very Fast") };
    return speed >= 1 && speed <= kAnimationSpeedCount ? names[speed] : "";
}

std::span<const SoundEventRow> SoundEvents() {
    return soundEvents;
}

// Unlike card sizes and speeds, the methods count from 0, so the table has no filler and 0 is a
// real choice.
const char* PlayMethodName(int method) {
    constexpr const char* names[] { QV_TR("Preferences", "Single File Play"),
        QV_TR("Preferences", "Repeat File Play"), QV_TR("Preferences", "Cycle through directory"),
        QV_TR("Preferences", "Random within directory") };
    return method >= 0 && method <= 3 ? names[method] : "";
}

// Sorts any value into one of three bands: 160 and above is option 0, 80 to 159 option 1, and
// everything below, negative numbers included, option 2.
int SpeechOptionOf(int value) {
    return value >= 160 ? 0 : value >= 80 ? 1 : 2;
}

// Gives one value from inside each band, so an option survives the way there and back: option 1
// gives 150, which SpeechOptionOf reads as 1. The other way is not exact, since 200 reads as
// option 0 and comes back as 250. An option other than 0 or 1 counts as the lowest.
int SpeechValueOf(int option) {
    return option == 0 ? 250 : option == 1 ? 150 : 50;
}

std::span<const SpeechSettingRow> SpeechSettings() {
    return speechSettings;
}

// Prepares a stored file name for its text box. An empty one shows as "[none]", the same text that
// PathOfFileBox and MusicEnableRefused compare with, so it must be spelled alike in all three.
std::string FileBoxText(const std::string& path, const std::string& programFolder) {
    if (path.empty())
        return "[none]";
    // A bare name without a slash of either kind is taken to lie in the program folder and shown
    // with it. A name with any slash, even a relative one, is shown unchanged.
    if (path.find('/') == std::string::npos && path.find('\\') == std::string::npos)
        return JoinPath(programFolder, path);
    return path;
}

// Undoes only the "[none]" of FileBoxText. A bare name that was shown with the program folder
// comes back with that folder in front, not as the short name it was stored under.
std::string PathOfFileBox(const std::string& text) {
    return text == "[none]" ? std::string() : text;
}

} // namespace quorvane

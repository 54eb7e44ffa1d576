/*
 * Checks the rules behind the preference boxes as plain functions on arrays, with no window
 * involved. ApplyOptionRules takes the boxes as they stand after a click, or with no click when
 * they are first filled, and corrects which are checked and enabled. TakeOptions and ReadOptions
 * carry the boxes into the settings and back. The remaining tests cover the best-of-seven switch,
 * the palette warning and the window, card and speech lists.
 */
#include "prefs/OptionRules.h"

#include "game/GameState.h"
#include "prefs/PlayerProfile.h"
#include "prefs/SettingsKeys.h"

#include <gtest/gtest.h>
#include <set>

using namespace quorvane;

namespace {

// The state expected of one box afterwards. Rows leave out the third value when the box stays
// enabled.
struct Box {
    int index;
    bool checked;
    bool enabled = true;
};

// The boxes as a click (or the filling, click -1) left them, and what the rules make of them.
struct RuleCase {
    const char* what;
    std::vector<int> checkedBefore;
    int click;
    std::vector<Box> after;
    bool dragNote = false;
    bool statusNote = false;
};

// Checks only the listed boxes and leaves the rest, and what is enabled, as a new OptionBoxes has
// them.
OptionBoxes With(const std::vector<int>& checked) {
    OptionBoxes boxes;
    for (int i : checked)
        boxes.checked[i] = true;
    return boxes;
}

TEST(OptionRules, EachClickKeepsTheOptionsConsistent) {
    // The clicked box appears in the first list only if the click left it checked. With { 31 } and
    // a click on 30, box 30 has just been cleared, so 31 is cleared and greyed. The same start can
    // end differently: { 24 } with a click on 38 loses 24, as clearing 38 takes the sorting with
    // it, while filling with { 24 } keeps it. Of two exclusive boxes the clicked one stays, and in
    // filling the first.
    const RuleCase cases[] {
        { "show cards off greys out its follower", { 31 }, 30, { { 31, false, false } } },
        { "show cards on frees its follower", { 30 }, 30, { { 31, false, true } } },
        { "coloured melds off greys out its follower", { 33 }, 32, { { 33, false, false } } },
        { "the Persian deck clears and greys the ace-low options", { 34, 24, 38 }, 34,
            { { 24, false, false }, { 38, false, false } } },
        { "leaving the Persian deck frees them again", { 19 }, 34,
            { { 24, false, true }, { 38, false, true } } },
        { "aces only low sort low and lock the sorting", { 38 }, 38, { { 24, true, false } } },
        { "clearing aces only low clears the sorting", { 24 }, 38, { { 24, false, true } } },
        { "runs only clears same rank only", { 42, 43 }, 43, { { 42, false }, { 43, true } } },
        { "same rank only clears runs only", { 42, 43 }, 42, { { 42, true }, { 43, false } } },
        { "scores in the status bar leave the title bar and lock status messages", { 48, 49 }, 49,
            { { 48, false }, { 49, true }, { 10, false, false } }, false, true },
        { "scores in the title bar free status messages", { 48, 49 }, 48,
            { { 48, true }, { 49, false }, { 10, false, true } } },
        { "a quick deal cannot be silent", { 8, 52 }, 8, { { 8, true }, { 52, false } } },
        { "a silent deal cannot be quick", { 8, 52 }, 52, { { 8, false }, { 52, true } } },
        { "both drag options off keeps the standard pointers, with the note", {}, 19,
            { { 19, false }, { 50, true } }, true },
        { "one drag option left needs no note", { 19 }, 50, { { 19, true }, { 50, false } } },
        // Filling: every rule in order, the first of two exclusive boxes kept, no note.
        { "filling keeps the first of each exclusive pair", { 42, 43, 48, 49, 8, 52 }, -1,
            { { 42, true }, { 43, false }, { 48, true }, { 49, false }, { 8, true },
                { 52, false } } },
        { "filling with neither drag option checks the pointers silently", {}, -1,
            { { 50, true } } },
        { "filling leaves ace-low sorting chosen on its own", { 24 }, -1, { { 24, true, true } } },
        { "filling the Persian deck greys the ace options", { 34, 24 }, -1,
            { { 24, false, false }, { 38, false, false } } },
        { "filling with aces only low locks the sorting", { 38 }, -1, { { 24, true, false } } },
    };
    for (const RuleCase& c : cases) {
        OptionBoxes boxes = With(c.checkedBefore);
        // Stays empty for -1, which tells the rules that the boxes are being filled and not
        // clicked.
        std::optional<int> clicked;
        if (c.click >= 0)
            clicked = c.click;
        const OptionNotes notes = ApplyOptionRules(boxes, clicked);
        // Looks only at the boxes a row names, so a side effect on another box goes unnoticed
        // unless it is added to that row.
        for (const Box& box : c.after) {
            EXPECT_EQ(boxes.checked[box.index], box.checked) << c.what << ": box " << box.index;
            EXPECT_EQ(boxes.enabled[box.index], box.enabled) << c.what << ": box " << box.index;
        }
        EXPECT_EQ(notes.dragAndDrop, c.dragNote) << c.what;
        EXPECT_EQ(notes.statusScores, c.statusNote) << c.what;
    }
}

// The opponent's limits block the switch in rows where best of seven is off: 500 points still fit
// and 510 do not. The user's limits depend on the present mode: 510 points or four rounds block it
// only while best of seven is on, as the paired rows show.
TEST(OptionRules, BestOfSevenMayBeSwitchedOnlyWhileTheGameFitsBothLengths) {
    struct Case {
        int user, opponent, userRounds, opponentRounds;
        bool bestOf7, switchable;
    } cases[] {
        { 0, 0, 0, 0, false, true },
        { 480, 500, 2, 3, false, true },
        { 480, 510, 1, 2, false, false }, // the opponent is past 500
        { 510, 400, 3, 2, false, true }, // a 500-point game's user total only counts in best of 7
        { 510, 400, 3, 2, true, false },
        { 510, 510, 3, 3, false, false }, // equal totals, but the opponent is past 500
        { 300, 300, 0, 4, false, false }, // the opponent has won four rounds
        { 300, 300, 4, 0, true, false }, // best of seven already won by the user
        { 300, 300, 4, 0, false, true },
    };
    for (const Case& c : cases) {
        GameState s;
        s.GameTotal.player = c.user;
        s.GameTotal.opponent = c.opponent;
        s.RoundsWon.player = c.userRounds;
        s.RoundsWon.opponent = c.opponentRounds;
        EXPECT_EQ(BestOfSevenSwitchable(s, c.bestOf7), c.switchable)
            << c.user << "/" << c.opponent << " rounds " << c.userRounds << "/" << c.opponentRounds
            << (c.bestOf7 ? " best of 7" : "");
    }
}

TEST(OptionRules, TheColourWarningOnlyOnPaletteDisplays) {
    EXPECT_NE(ColourWarningText(256).find("256-color system resolution"), std::string::npos);
    EXPECT_NE(ColourWarningText(16).find("16-color system resolution"), std::string::npos);
    // Two colours fall under the 16-colour text, so there is no separate wording for fewer than
    // 16. From 65536 colours up the text is empty.
    EXPECT_NE(ColourWarningText(2).find("16-color"), std::string::npos);
    EXPECT_EQ(ColourWarningText(65536), "");
    EXPECT_EQ(ColourWarningText(16777216), "");
    EXPECT_EQ(ColourWarningText(1L << 30), "");
    // The third argument has to be true for a warning; after that either of the first two is
    // enough.
    EXPECT_FALSE(PicturesCrowdPalette(false, true, false));
    EXPECT_TRUE(PicturesCrowdPalette(false, true, true));
    EXPECT_TRUE(PicturesCrowdPalette(true, false, true));
}

TEST(OptionTable, EveryBoxHasOneRowAndASettingThatRoundTrips) {
    std::set<int> seen;
    for (const OptionRow& row : OptionRows()) {
        // Insert reports false for an index already seen. Together with the size, the lowest index
        // 0 and the highest kOptionCount - 1, this proves that each index has exactly one row,
        // with no gaps.
        EXPECT_TRUE(seen.insert(row.index).second) << row.index;
        EXPECT_GE(row.tab, kBottomRow);
        EXPECT_LT(row.tab, kPreferencesTabCount);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kOptionCount));
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), kOptionCount - 1);
    // Each box alone, checked and taken in, reads back as that box alone: every box edits a
    // setting of its own.
    for (const OptionRow& row : OptionRows()) {
        Preferences prefs;
        PlayerProfile profile;
        OptionBoxes boxes;
        // Cleared explicitly so that the result does not depend on how a new OptionBoxes starts.
        // The whole array is compared afterwards, so a setting shared by two boxes would show up
        // as a second checked box.
        boxes.checked.fill(false);
        boxes.checked[row.index] = true;
        TakeOptions(boxes, prefs, profile);
        const OptionBoxes back = ReadOptions(prefs, profile);
        EXPECT_EQ(back.checked, boxes.checked) << "box " << row.index << " " << row.key;
    }
}

TEST(OptionTable, ListsFollowTheScreenAndTheWindow) {
    auto texts = [](const std::vector<WindowSizeEntry>& entries) {
        std::vector<std::string> out;
        for (const auto& e : entries)
            out.push_back(e.text);
        return out;
    };
    // A window of 0 by 0 adds no custom entry, while 700 by 500 adds one just before "Maximized".
    // The fixed sizes end with the one as wide as the screen.
    EXPECT_EQ(texts(WindowSizeChoices(800, 0, 0)),
        (std::vector<std::string> { "640x480", "800x600", "Maximized" }));
    EXPECT_EQ(texts(WindowSizeChoices(1280, 700, 500)),
        (std::vector<std::string> {
            "640x480", "800x600", "1024x768", "1280x1024", "Custom (700 x 500)", "Maximized" }));
    // Lowering the card size to what fits, and the two resize modes.
    EXPECT_EQ(CardSizeAfterWindowChoice(4, 2, 0), 2);
    EXPECT_EQ(CardSizeAfterWindowChoice(1, 4, 0), 1);
    EXPECT_EQ(CardSizeAfterWindowChoice(1, 4, 10), 3);
    EXPECT_EQ(CardSizeAfterWindowChoice(1, 3, 10), 2);
    EXPECT_EQ(CardSizeAfterWindowChoice(4, 2, 10), 1);
    EXPECT_EQ(CardSizeAfterWindowChoice(1, 3, 20), 3);
    for (int choice = 1; choice <= 6; ++choice)
        EXPECT_EQ(WindowChoiceOf(ResolutionOfChoice(choice)), choice);
    // The limits belong to the faster side: 160 still gives 0 and 80 still gives 1, and one less
    // moves on to the next option.
    EXPECT_EQ(SpeechOptionOf(250), 0);
    EXPECT_EQ(SpeechOptionOf(160), 0);
    EXPECT_EQ(SpeechOptionOf(159), 1);
    EXPECT_EQ(SpeechOptionOf(80), 1);
    EXPECT_EQ(SpeechOptionOf(79), 2);
    EXPECT_EQ(FileBoxText("", "/prog"), "[none]");
    EXPECT_EQ(FileBoxText("card.wav", "/prog"), "/prog/card.wav");
}

} // namespace

/*
 * Checks what the status bar does with a mouse click in three stages: PressStatusBar decides which
 * item a press may hold, RunStatusIcon carries out the command of an icon, and ClearRefusalOnClick
 * removes a refusal still on show. The first two are driven by tables of cases, each on a new
 * ShellGame, so no case inherits settings from another. Results are read from returned values, the
 * preferences, the game state and the log. RunStatusIcon returns what needs redrawing and leaves
 * the drawing to its caller.
 */
#include "shell/StatusBarCommands.h"

#include "ShellFakes.h"
#include "support/TableSetup.h"
#include "table/StatusBarLayout.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// The hand the sort cases start from: neither by suit nor by value.
constexpr const char* Unsorted = "KD 5C 9H 5D 7C";

// The four preferences that the icons switch, gathered so that a case can give them before and
// after a click and compare them together. A click that changes a second setting by accident fails
// too.
struct Settings {
    bool stagger = false;
    bool noSort = false;
    bool bySuit = false;
    bool colourMelds = false;
    bool operator==(const Settings&) const = default;
};

// Filled by position, so the order here must follow the order of the fields in Settings.
Settings SettingsOf(const Preferences& p) {
    return { p.StaggerHand, p.NoPlayerSort, p.SortBySuit, p.ColorOppMelds };
}

// The reverse of SettingsOf: a field added to Settings has to be added to both functions.
void Apply(Preferences& p, const Settings& s) {
    p.StaggerHand = s.stagger;
    p.NoPlayerSort = s.noSort;
    p.SortBySuit = s.bySuit;
    p.ColorOppMelds = s.colourMelds;
}

// One click on an icon: the situation before it, and the settings, hand and redraw request
// expected after it.
struct IconCase {
    const char* name;
    int icon;
    bool right;
    bool inRound;
    bool melds; // the table holds a meld
    Settings before;
    Settings after;
    const char* hand; // the hand after the click
    // In the cases below the first flag is set when the look of the hand changes during a round,
    // the second when melds on the table change colour.
    IconRedraw redraw;
};

} // namespace

TEST(StatusBarIcons, SwitchTheirSettingsAndSortTheHandAsTheyStand) {
    // By value, equal ranks are ordered by suit, so 5C precedes 5D. By suit, clubs come before
    // diamonds and hearts, each suit running from low to high.
    const char* byValue = "5C 5D 7C 9H KD";
    const char* bySuit = "5C 7C 5D KD 9H";
    // A left click on the sort icon switches between suit and value, and a right click switches
    // the lock. Locking keeps the hand and the chosen order. Unlocking sorts at once by that
    // order: with noSort and bySuit both set, one right click clears noSort and gives 5C 7C 5D KD
    // 9H. Between rounds the setting changes but the hand stays and no redraw is asked for.
    const IconCase cases[] = {
        { "stagger on", 4, false, true, false, {}, { .stagger = true }, Unsorted, { true, false } },
        { "stagger off between rounds", 4, false, false, false, { .stagger = true }, {}, Unsorted,
            { false, false } },
        { "sort by suit", 5, false, true, false, {}, { .bySuit = true }, bySuit, { true, false } },
        { "sort by value", 5, false, true, false, { .bySuit = true }, {}, byValue,
            { true, false } },
        { "sort between rounds leaves the hand", 5, false, false, false, {}, { .bySuit = true },
            Unsorted, { false, false } },
        { "the locked sort ignores the left button", 5, false, true, false, { .noSort = true },
            { .noSort = true }, Unsorted, { false, false } },
        { "right button locks without sorting", 5, true, true, false, {}, { .noSort = true },
            Unsorted, { false, false } },
        { "right button unlocks and sorts", 5, true, true, false,
            { .noSort = true, .bySuit = true }, { .bySuit = true }, bySuit, { true, false } },
        { "meld colour with melds on the table", 6, false, true, true, {}, { .colourMelds = true },
            Unsorted, { false, true } },
        { "meld colour without melds", 6, false, true, false, { .colourMelds = true }, {}, Unsorted,
            { false, false } },
    };
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.name);
        ShellGame g;
        UserTurn(g.ctx, TurnPhase::TakeCard, Unsorted);
        // Set after UserTurn, which prepares a turn in progress, so that the case has the last
        // word.
        g.state().NoRound = !c.inRound;
        if (c.melds)
            AddMeld(g.state(), "8S 8H 8D");
        Apply(g.ctx.prefs, c.before);
        EXPECT_EQ(RunStatusIcon(g.ctx, g.profile, g.app, c.icon, c.right), c.redraw);
        EXPECT_EQ(SettingsOf(g.ctx.prefs), c.after);
        EXPECT_EQ(HandText(g.state().PlayerHand), c.hand);
        EXPECT_TRUE(g.Entries("view:").empty()); // the widget draws; the command does not
    }
}

TEST(StatusBarIcons, AssistHintAndUndoRunTheirCommands) {
    {
        ShellGame g;
        UserTurn(g.ctx, TurnPhase::TakeCard, Unsorted);
        // An empty IconRedraw asks for nothing: these icons run commands and switch no display
        // setting.
        EXPECT_EQ(RunStatusIcon(g.ctx, g.profile, g.app, 1, false), IconRedraw {});
        EXPECT_TRUE(g.Logged("windows:Explain"));
        RunStatusIcon(g.ctx, g.profile, g.app, 2, false);
        EXPECT_TRUE(g.Logged("assistant:Suggest"));
    }
    ShellGame g;
    UserTurn(g.ctx, TurnPhase::MeldOrDiscard, Unsorted);
    // Marks the turn as having something to undo. The undo must clear it again together with
    // restoring the hand.
    g.state().ActedThisTurn = true;
    g.state().PlayerHand[1] = Card("AS"); // a move of this turn, which undo takes back
    EXPECT_EQ(RunStatusIcon(g.ctx, g.profile, g.app, 3, false), IconRedraw {});
    EXPECT_EQ(HandText(g.state().PlayerHand), Unsorted);
    EXPECT_FALSE(g.state().ActedThisTurn);
}

TEST(StatusBarPress, HoldsTheItemItsStateAllowsAndRefusesWhileBusy) {
    // One press of a mouse button: the state it meets, the item hit, and the three parts of the
    // result. A held value of 0 means that the press took hold of nothing.
    struct Case {
        const char* name;
        std::function<void(GameContext&)> arrange;
        int hit;
        bool right;
        bool whileBusy;
        bool ignored;
        int held;
        const char* status; // the refusal shown, empty for none
    };
    const auto busy = [](GameContext& c) { c.flow.Busy = true; };
    // Being busy refuses the press in either turn, but the text telling the player to wait appears
    // just in the opponent's turn.
    const auto opponentBusy = [](GameContext& c) {
        c.flow.Busy = true;
        c.state.Phase = TurnPhase::OpponentTurn;
    };
    const auto waiting = [](GameContext& c) { c.flow.WaitingForStart = true; };
    const auto autoPlaying = [](GameContext& c) { c.autoPlay.AutoPlayerRunning = true; };
    const auto locked = [](GameContext& c) { c.prefs.NoPlayerSort = true; };
    const auto nothing = [](GameContext&) {};
    // While the game waits for a start or the AutoPlayer plays, the matching button can be held
    // and the ordinary icons cannot. The start button in turn counts as empty space when nothing
    // waits for it. The locked sort ignores the left button but accepts the right one, which is
    // the way to unlock it.
    const Case cases[] = {
        { "an icon", nothing, 4, false, false, false, 4, "" },
        { "beside the icons", nothing, StatusStartButton, false, false, false, 0, "" },
        { "busy", busy, 4, false, true, false, 0, "" },
        { "busy in the opponent's turn", opponentBusy, 4, false, true, false, 0,
            "Wait for your turn." },
        { "the start button", waiting, StatusStartButton, false, false, false, StatusStartButton,
            "" },
        { "an icon while waiting to start", waiting, 4, false, false, false, 0, "" },
        { "the stop button", autoPlaying, StatusStopButton, false, false, false, StatusStopButton,
            "" },
        { "an icon while the AutoPlayer plays", autoPlaying, 4, false, false, false, 0, "" },
        { "the locked sort, left button", locked, 5, false, false, true, 0, "" },
        { "the locked sort, right button", locked, 5, true, false, false, 5, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellGame g;
        UserTurn(g.ctx, TurnPhase::TakeCard, Unsorted);
        // Must follow UserTurn: opponentBusy replaces the turn phase that UserTurn has just set.
        c.arrange(g.ctx);
        const StatusPress press = PressStatusBar(g.ctx, c.hit, c.right);
        EXPECT_EQ(press.whileBusy, c.whileBusy);
        EXPECT_EQ(press.ignored, c.ignored);
        EXPECT_EQ(press.held, c.held);
        EXPECT_EQ(g.ctx.turn.RefusalText, c.status);
        // Checks both directions: a case with text needs its exact entry in the log, and one
        // without text must not log "view:Refusal()".
        EXPECT_EQ(g.Logged(std::string("view:Refusal(") + c.status + ")"), *c.status != '\0');
    }
}

TEST(StatusBarPress, AClickTakesBackTheRefusalOnShow) {
    struct Case {
        RefusalCode lastRefusal;
        bool errorShown;
        bool cleared;
    };
    // Either sign is enough to clear the text: a recorded refusal code or an error on show. With
    // neither, the text stays although it is not empty.
    for (const Case c : { Case { RefusalCode::None, false, false },
             Case { RefusalCode::WaitForYourTurn, false, true },
             Case { RefusalCode::None, true, true } }) {
        SCOPED_TRACE(testing::Message()
            << static_cast<int>(c.lastRefusal) << (c.errorShown ? " shown" : ""));
        ShellGame g;
        UserTurn(g.ctx, TurnPhase::TakeCard, Unsorted);
        g.ctx.prompt.PromptText = "Take a card.";
        g.ctx.turn.LastRefusal = c.lastRefusal;
        g.ctx.turn.RefusalText = "Wait for your turn.";
        ClearRefusalOnClick(g.ctx, c.errorShown);
        EXPECT_EQ(g.ctx.turn.RefusalText.empty(), c.cleared);
        // Clearing also puts the current prompt back on the status line, in place of the refusal.
        EXPECT_EQ(g.Logged("view:Status(Take a card.)"), c.cleared);
    }
}

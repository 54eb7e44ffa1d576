// Presses on the table and guarded commands that arrive while a long action waits on the window:
// the deal, the user's take and discard, the opponent's turn.
#include "core/Menus.h"
#include "game/RoundFlow.h"
#include "game/TurnActions.h"
#include "opponent/ComputerOpponent.h"
#include "shell/Commands.h"
#include "support/FakePorts.h"
#include "table/TableDisplay.h"
#include "table/TableInteraction.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A table whose animations wait on the window, as the real one's do in their own event loops.
class WaitingView : public FakeTableView {
public:
    using FakeTableView::FakeTableView;
    // Runs once in each animation below, after the base fake has done its own work, so the hook
    // sees the table as it stands in the middle of the action.
    std::function<void(const std::string&)> onWait;

    void AnimateDeal(SideCode side, int slot) override {
        FakeTableView::AnimateDeal(side, slot);
        Wait("the deal");
    }
    void AnimateStockToHand(int slot) override {
        FakeTableView::AnimateStockToHand(slot);
        Wait("the user's take");
    }
    void AnimateHandToDiscard(int slot) override {
        FakeTableView::AnimateHandToDiscard(slot);
        Wait("the user's discard");
    }
    // The four opponent animations share one label, so the test asks that the opponent's turn was
    // waited on, not which of its moves did it.
    void AnimateStockToOpponent(int slot) override {
        FakeTableView::AnimateStockToOpponent(slot);
        Wait("the opponent's turn");
    }
    void AnimateDiscardsToOpponent(int count) override {
        FakeTableView::AnimateDiscardsToOpponent(count);
        Wait("the opponent's turn");
    }
    void AnimateOpponentCardToMeld(int slot, int meld) override {
        FakeTableView::AnimateOpponentCardToMeld(slot, meld);
        Wait("the opponent's turn");
    }
    void AnimateOpponentDiscard(int slot) override {
        FakeTableView::AnimateOpponentDiscard(slot);
        Wait("the opponent's turn");
    }

private:
    // Calling an empty std::function throws std::bad_function_call, so a view without a hook just
    // carries on.
    void Wait(const std::string& what) {
        if (onWait)
            onWait(what);
    }
};

// The timed pauses wait on the window too.
class WaitingClock : public FakeClock {
public:
    using FakeClock::FakeClock;
    std::function<void(const std::string&)> onWait;
    void Wait(int milliseconds, const std::function<bool()>& stop) override {
        FakeClock::Wait(milliseconds, stop);
        if (onWait)
            onWait("a pause");
    }
};

// What a click on the deck and Restart Round did while an action waited.
struct MidAction {
    std::string during;
    // Read before the click, because it decides which refusal the click should leave behind.
    TurnPhase phase;
    RefusalCode refusalBefore;
    RefusalCode refusalAfter;
    bool cardsMoved; // the click moved cards
    bool commandBeeped;
    bool commandAsked; // Restart Round put its question
};

// Members are built in the order they are declared: ctx takes the view, the clock and the
// computer, and mouse takes ctx and display, so each has to stay below what it uses.
struct BusyTable : PortFakes {
    WaitingView view { log };
    WaitingClock waitingClock { log };
    ComputerOpponent computer;
    GameContext ctx { Ports {
        dialogs, view, sounds, speech, waitingClock, computer, records, shell, music } };
    TableDisplay display;
    PlayerProfile profile;
    AppState app;
    TableInteraction mouse { ctx, display };
    std::vector<MidAction> seen;
    bool inWait = false;

    // Both hooks hold this pointer, so a copied or moved BusyTable would still call back into the
    // old one.
    BusyTable() {
        auto during = [this](const std::string& what) { TryEverything(what); };
        view.onWait = during;
        waitingClock.onWait = during;
    }

    // Runs on the stack of the waiting action: it notes the counts, clicks the deck, asks for
    // Restart Round and stores what came of it.
    void TryEverything(const std::string& what) {
        // The click or the command could itself reach a wait and come back here. The flag stops
        // that from nesting and keeps the probe's own waits out of seen.
        if (inWait)
            return;
        inWait = true;
        GameState& s = ctx.state;
        MidAction m { what, s.Phase, ctx.turn.LastRefusal, {}, false, false, false };
        // A take from the deck would change the stock and the hand, a discard the hand and the
        // pile, so comparing these three counts afterwards catches either.
        const int stock = s.StockNext;
        const int held = s.PlayerHand.CardCount;
        const int pile = s.DiscardCount;
        const TablePoint deck { TableArea::DeckBox, 5, 5, 5, 5 };
        // Press and release at the same point make a click rather than a drag.
        mouse.Press(deck, MouseButton::Left, false);
        mouse.Release(deck, MouseButton::Left, false);
        m.refusalAfter = ctx.turn.LastRefusal;
        m.cardsMoved
            = s.StockNext != stock || s.PlayerHand.CardCount != held || s.DiscardCount != pile;
        // Beeps and dialogs add up over the whole round, so the command is judged by the
        // difference it makes.
        const int beeps = sounds.beeps;
        const std::size_t asked = dialogs.shown.size();
        RunCommand(ctx, profile, app, MenuItem::menuRestartRound);
        m.commandBeeped = sounds.beeps > beeps;
        m.commandAsked = dialogs.shown.size() > asked;
        seen.push_back(m);
        inWait = false;
    }
};

} // namespace

// The waits happen inside BeginRound, TakeStock and Discard, and seen is examined after they have
// returned. Discard also runs the opponent's turn before returning, which is why the phase is
// TakeCard again.
TEST(BusyTable, ClicksAndGuardedCommandsWaitForTheLongActionsToEnd) {
    BusyTable t;
    GameState& s = t.ctx.state;
    t.ctx.prefs.NewGameDealCut = false;
    BeginRound(t.ctx); // the user starts the first round of the first game
    ASSERT_EQ(s.Phase, TurnPhase::TakeCard);
    ASSERT_TRUE(TakeStock(t.ctx));
    ASSERT_TRUE(Discard(t.ctx, 1));
    ASSERT_EQ(s.Phase, TurnPhase::TakeCard) << "the opponent's turn gave the turn back";

    std::set<std::string> waits;
    for (const MidAction& m : t.seen) {
        waits.insert(m.during);
        // In the opponent's turn a click is answered with WaitForYourTurn. During the user's own
        // actions it is dropped silently, so the refusal must be the one from before the click.
        const RefusalCode expected
            = m.phase == TurnPhase::OpponentTurn ? RefusalCode::WaitForYourTurn : m.refusalBefore;
        EXPECT_EQ(m.refusalAfter, expected) << "a deck click during " << m.during;
        EXPECT_FALSE(m.cardsMoved) << "a deck click during " << m.during;
        EXPECT_TRUE(m.commandBeeped) << "Restart Round during " << m.during;
        EXPECT_FALSE(m.commandAsked) << "Restart Round during " << m.during;
    }
    // The loop above passes over waits that never happened, so each kind must also be shown to
    // have occurred.
    for (const char* wait :
        { "the deal", "the user's take", "the user's discard", "the opponent's turn", "a pause" })
        EXPECT_TRUE(waits.count(wait)) << wait << " was never waited on";
    EXPECT_FALSE(t.ctx.flow.Busy) << "the table is free once the turn is back";
    // One card taken and one discarded leave the hand at its dealt size.
    EXPECT_EQ(s.PlayerHand.CardCount, 13);
}

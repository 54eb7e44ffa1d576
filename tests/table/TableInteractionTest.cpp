/*
 * Plays mouse gestures against a test game and checks what they do to the hand, pile, stock and
 * melds, and what the fake view, sounds and speech recorded. UserTurn first sets the phase and the
 * cards; then a test sends Press, Move and Release to TableInteraction, either singly or through
 * Click and Drag. The interaction works on the same game context and display that the test reads
 * afterwards. It also carries state from one event to the next, so the order of the calls is part
 * of what is tested.
 */
#include "table/TableInteraction.h"

#include "game/TurnActions.h"
#include "support/FakePorts.h"
#include "support/TableSetup.h"
#include "table/TableDisplay.h"

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A table with 72-pixel cards: hand slots 18 pixels apart from x = 10, pile steps of 18, meld
// columns 71 apart with rows of 16 (a card is 96 high).
struct MouseTable {
    TestGame game;
    TableDisplay display;
    // Built from game.ctx and display, so it has to be declared after both: members are
    // initialised in the order of their declaration.
    TableInteraction mouse { game.ctx, display };

    MouseTable() {
        display.cardWidth = 72;
        display.playerHand.offset = 10;
        display.playerHand.fit = { 18, 4 };
        display.discardStep = 18;
        display.melds = { 71, 16, false };
    }

    // The second pair of coordinates lies 1000 beyond the pair inside the area, so a logged
    // position shows which of the two was used.
    static TablePoint At(TableArea area, int x, int y) {
        return { area, x, y, x + 1000, y + 1000 };
    }
    // Five pixels into the slot's 18-pixel step, on the part that the next card leaves uncovered:
    // slot 1 gives 15, slot 3 gives 51.
    static int SlotX(int slot) { return 10 + (slot - 1) * 18 + 5; }

    void Click(
        TableArea area, int x, int y, MouseButton button = MouseButton::Left, bool alt = false) {
        mouse.Press(At(area, x, y), button, alt);
        mouse.Release(At(area, x, y), button, alt);
    }
    // One move with the left button held, straight to the target. The first flag of Move is the
    // left button, the second the right.
    void Drag(TablePoint from, TablePoint to) {
        mouse.Press(from, MouseButton::Left, false);
        mouse.Move(to, true, false, false);
        mouse.Release(to, MouseButton::Left, false);
    }
    GameState& s() { return game.state(); }
};

} // namespace

TEST(TableInteraction, APileClickToleratesOnePixel) {
    for (int offset : { 1, 2 }) {
        // A new table for each offset, because the one-pixel click changes the pile.
        MouseTable t;
        UserTurn(t.game.ctx, TurnPhase::TakeCard, "5C 6C", "2D", "3H 8C 9S");
        // With steps of 18 the third card starts at 36, so x = 40 lies on it.
        t.mouse.Press(MouseTable::At(TableArea::DiscardArea, 40, 20), MouseButton::Left, false);
        t.mouse.Release(
            MouseTable::At(TableArea::DiscardArea, 40 + offset, 20), MouseButton::Left, false);
        if (offset == 1) {
            EXPECT_EQ(t.s().DiscardCount, 2) << "the Nine, the third card, was taken";
            EXPECT_EQ(t.s().PlayerHand.CardCount, 3);
        } else {
            EXPECT_EQ(t.s().DiscardCount, 3) << "two pixels away the pile springs back";
        }
    }
}

TEST(TableInteraction, TheStockCardDraggedOntoTheHandLandsAtTheDropSlot) {
    MouseTable t;
    // With sorting on, the hand would be put in order after the draw and the drop slot could not
    // be seen.
    t.game.ctx.prefs.NoPlayerSort = true;
    UserTurn(t.game.ctx, TurnPhase::TakeCard, "5C 6C 7C", "KH");
    t.Drag(MouseTable::At(TableArea::DeckBox, 20, 20),
        MouseTable::At(TableArea::PlayerArea, MouseTable::SlotX(1), 40));
    // The drop at x = 15 is on 5C in slot 1, and the King goes in right behind that card.
    EXPECT_EQ(HandText(t.s().PlayerHand), "5C KH 6C 7C");
    EXPECT_TRUE(t.game.Logged("view:FloatFromStock(back)"));
    // The float follows the second pair of coordinates: 15 + 1000 and 40 + 1000.
    EXPECT_TRUE(t.game.Logged("view:DragFloat(1015,1040)"));
    EXPECT_TRUE(t.game.Logged("view:SetPointer(91)"));
    EXPECT_EQ(t.game.view.pointer, 0) << "the pointer is back to normal after the drop";
}

TEST(TableInteraction, AStockCardThatDoesNotFitTheMeldStillLandsInTheHand) {
    MouseTable t;
    UserTurn(t.game.ctx, TurnPhase::TakeCard, "9H KD", "2D");
    AddMeld(t.s(), "5C 6C 7C");
    t.Drag(MouseTable::At(TableArea::DeckBox, 20, 20), MouseTable::At(TableArea::MeldArea, 30, 30));
    // Only the lay-off is refused. The draw itself stands, and 2D is sorted into the hand.
    EXPECT_EQ(t.game.ctx.turn.LastRefusal, RefusalCode::StockCardDoesNotFitMeld);
    EXPECT_EQ(HandText(t.s().PlayerHand), "2D 9H KD");
}

TEST(TableInteraction, DraggingPastTheHandSetsCardsAsideAndMeldingThemDissolvesTheGroup) {
    MouseTable t;
    t.game.ctx.prefs.NoCardDrag = true; // the drops work without a floating card
    UserTurn(t.game.ctx, TurnPhase::MeldOrDiscard, "5C 6C 7C 9H");
    Hand& hand = t.s().PlayerHand;
    // The fourth card starts at 10 + 54 = 64 and ends at 136, so 146 is ten pixels past the hand's
    // right edge.
    const int beyond = 10 + 3 * 18 + 72 + 10;
    t.Drag(MouseTable::At(TableArea::PlayerArea, MouseTable::SlotX(3), 40),
        MouseTable::At(TableArea::PlayerArea, beyond, 40));
    ASSERT_TRUE(hand.HasSetAside());
    EXPECT_EQ(Notation(hand[hand.SlotCount]), "7C");
    // Another card dropped on the group's card joins the group.
    t.Drag(MouseTable::At(TableArea::PlayerArea, MouseTable::SlotX(2), 40),
        MouseTable::At(TableArea::PlayerArea, MouseTable::SlotX(hand.SlotCount), 40));
    // 7C was set aside first and 6C has now joined it.
    EXPECT_EQ(t.s().SetAsideCardCount(), 2);
    EXPECT_TRUE(t.game.Entries("view:FloatFromHand").empty());

    for (const char* card : { "5C", "6C", "7C" })
        ASSERT_TRUE(ToggleSelect(t.game.ctx, SlotOf(hand, card)));
    // The meld takes both set-aside cards along with 5C, which leaves the group empty, so it must
    // be gone afterwards.
    ASSERT_TRUE(MeldCards(t.game.ctx, NewMeld));
    EXPECT_FALSE(hand.HasSetAside());
    EXPECT_EQ(HandText(hand), "9H");
}

TEST(TableInteraction, RightClicksOnTheHand) {
    MouseTable t;
    UserTurn(t.game.ctx, TurnPhase::TakeCard, "5C 6C 7C");
    t.Click(TableArea::PlayerArea, MouseTable::SlotX(1), 40, MouseButton::Right);
    EXPECT_EQ(t.game.view.status, "You haven't taken a card yet.");
    EXPECT_EQ(t.s().PlayerHand.CardCount, 3);

    // The same cards again, now in the phase in which a discard is allowed: the same button that
    // was refused above discards 6C.
    UserTurn(t.game.ctx, TurnPhase::MeldOrDiscard, "5C 6C 7C");
    t.Click(TableArea::PlayerArea, MouseTable::SlotX(2), 40, MouseButton::Right);
    EXPECT_EQ(t.s().DiscardAt(t.s().DiscardCount), Card("6C", ByPlayer));
}

TEST(TableInteraction, ConfirmDiscardGoesThroughThePopupMenu) {
    MouseTable t;
    t.game.ctx.prefs.ConfirmDiscard = true;
    UserTurn(t.game.ctx, TurnPhase::MeldOrDiscard, "5C 6C 7C");
    t.Click(TableArea::PlayerArea, MouseTable::SlotX(2), 40, MouseButton::Right);
    EXPECT_TRUE(t.game.Logged("view:Popup(" + std::to_string(Card("6C")) + ")"));
    EXPECT_EQ(t.s().PlayerHand.CardCount, 3) << "the menu was closed without its discard item";

    // From here the fake view answers the menu with its discard item, so the same click now goes
    // through.
    t.game.view.popupChoosesDiscard = true;
    t.Click(TableArea::PlayerArea, MouseTable::SlotX(2), 40, MouseButton::Right);
    EXPECT_EQ(t.s().PlayerHand.CardCount, 2);

    UserTurn(t.game.ctx, TurnPhase::MeldOrDiscard, "5C 6C 7C");
    // The last argument holds Alt. With ConfirmDiscard set, two such clicks discard nothing: the
    // hand keeps its three cards and the status ends up showing the hint.
    t.Click(TableArea::PlayerArea, MouseTable::SlotX(1), 40, MouseButton::Left, true);
    EXPECT_EQ(t.game.ctx.turn.LastRefusal, RefusalCode::None);
    t.Click(TableArea::PlayerArea, MouseTable::SlotX(1), 40, MouseButton::Left, true);
    EXPECT_EQ(t.game.view.status, "Double-click right button to discard.");
    EXPECT_EQ(t.s().PlayerHand.CardCount, 3);
}

TEST(TableInteraction, PressesWhileBusy) {
    MouseTable t;
    UserTurn(t.game.ctx, TurnPhase::OpponentTurn, "5C 6C 7C");
    t.game.ctx.flow.Busy = true;
    t.Click(TableArea::PlayerArea, MouseTable::SlotX(1), 40);
    EXPECT_EQ(t.game.view.status, "Wait for your turn.");
    EXPECT_EQ(t.s().PlayerHand.SelectedCount, 0);

    t.s().Phase = TurnPhase::Dealing;
    t.Click(TableArea::DeckBox, 10, 10);
    EXPECT_EQ(t.game.sounds.beeps, 2) << "refusal 1 rang once, the press while dealing beeps";
    // A changed StockNext would mean that the press had drawn a card during the deal.
    EXPECT_EQ(t.s().StockNext, 50);
}

TEST(TableInteraction, MovesDuringADrawAreCoalescedAndTheReleaseWaits) {
    MouseTable t;
    t.game.ctx.prefs.NoPlayerSort = true;
    UserTurn(t.game.ctx, TurnPhase::TakeCard, "5C 6C 7C", "KH");
    // The callback runs again when the waiting move is drawn. This flag lets it send its events
    // once only; otherwise each draw would queue more moves.
    bool first = true;
    // While the float is drawn for the first move, two more moves and the release arrive.
    t.game.view.onDragFloat = [&] {
        if (!first)
            return;
        first = false;
        // This move is overtaken by the next one before it can be drawn, so (1150,1100) must not
        // appear in the log.
        t.mouse.Move(MouseTable::At(TableArea::Table, 150, 100), true, false, false);
        t.mouse.Move(
            MouseTable::At(TableArea::PlayerArea, MouseTable::SlotX(3), 40), true, false, false);
        t.mouse.Release(MouseTable::At(TableArea::PlayerArea, MouseTable::SlotX(3), 40),
            MouseButton::Left, false);
        EXPECT_EQ(t.s().PlayerHand.CardCount, 3) << "the release waits for the move being drawn";
    };
    t.mouse.Press(MouseTable::At(TableArea::DeckBox, 20, 20), MouseButton::Left, false);
    // No release follows here, because the callback has already sent it. The drop has been carried
    // out by the time this call returns.
    t.mouse.Move(MouseTable::At(TableArea::Table, 100, 100), true, false, false);
    EXPECT_EQ(t.game.Entries("view:DragFloat"),
        (std::vector<std::string> { "(1100,1100)", "(1051,1040)" }))
        << "only the newest of the waiting moves is drawn";
    EXPECT_EQ(HandText(t.s().PlayerHand), "5C 6C 7C KH");
}

TEST(TableInteraction, TheRightButtonNamesMeldCards) {
    MouseTable t;
    UserTurn(t.game.ctx, TurnPhase::MeldOrDiscard, "9H");
    AddMeld(t.s(), "5C 6C 7C");
    // Rows are 16 high with the highest card on top: y = 5 is on the Seven and y = 20 on the Six.
    t.mouse.Press(MouseTable::At(TableArea::MeldArea, 20, 5), MouseButton::Right, false);
    EXPECT_EQ(t.game.view.tip, " Seven of Clubs ");
    // Still on the Seven at y = 10, so the name is not spoken a second time.
    t.mouse.Move(MouseTable::At(TableArea::MeldArea, 22, 10), false, true, false);
    t.mouse.Move(MouseTable::At(TableArea::MeldArea, 20, 20), false, true, false);
    EXPECT_EQ(t.game.view.tip, " Six of Clubs ");
    EXPECT_EQ(
        t.game.speech.spoken, (std::vector<std::string> { "Seven of Clubs", "Six of Clubs" }));
    // Three cards reach down to 2 x 16 + 96 = 128, so y = 300 is well below the column.
    t.mouse.Move(MouseTable::At(TableArea::MeldArea, 20, 300), false, true, false);
    EXPECT_EQ(t.game.view.tip, "") << "below the column there is no card";
    t.mouse.Release(MouseTable::At(TableArea::MeldArea, 20, 300), MouseButton::Right, false);
    // A right press that named a card ends without the pop-up menu.
    EXPECT_FALSE(t.game.Logged("view:Popup(0)"));
}

TEST(TableInteraction, ADoubleClickSwallowsTheNextRelease) {
    MouseTable t;
    UserTurn(t.game.ctx, TurnPhase::MeldOrDiscard, "5C 6C 7C");
    t.Click(TableArea::PlayerArea, MouseTable::SlotX(1), 40);
    EXPECT_EQ(t.s().PlayerHand.SelectedCount, 1);
    t.mouse.DoubleClick();
    t.mouse.Release(
        MouseTable::At(TableArea::PlayerArea, MouseTable::SlotX(1), 40), MouseButton::Left, false);
    // Had the release counted as another click, it would have switched the selection of 5C off
    // again.
    EXPECT_EQ(t.s().PlayerHand.SelectedCount, 1);
}

TEST(TableInteraction, ClicksOnTheMeldAreaAndTheTable) {
    MouseTable t;
    UserTurn(t.game.ctx, TurnPhase::MeldOrDiscard, "4C 9H 9D 9S KD 2H");
    AddMeld(t.s(), "5C 6C 7C");
    ToggleSelect(t.game.ctx, SlotOf(t.s().PlayerHand, "4C"));
    t.Click(TableArea::MeldArea, 20, 30);
    EXPECT_EQ(t.s().Melds[1].Count, 4);
    for (const char* card : { "9H", "9D", "9S" })
        ToggleSelect(t.game.ctx, SlotOf(t.s().PlayerHand, card));
    // The column has four cards since 4C was laid off, so it ends at 96 + 48 = 144 and the click
    // is five pixels below that.
    t.Click(TableArea::MeldArea, 20, 96 + 3 * 16 + 5); // below the column: a new meld
    EXPECT_EQ(t.s().Melds.MeldCount, 2);
    ToggleSelect(t.game.ctx, SlotOf(t.s().PlayerHand, "KD"));
    t.Click(TableArea::Table, 300, 100);
    EXPECT_EQ(t.s().Melds.MeldCount, 3) << "a lone King on the table";
}

// A disabled area gives its presses to the window around it: the press is its own gesture, so
// its release never acts on what an earlier press there began, and while the table is held a
// press on a disabled card area is refused as on an enabled one.
TEST(TableInteraction, PressesOnADisabledAreaOrBesideEveryArea) {
    struct Case {
        const char* name;
        bool opponentsTurn;
        TablePoint press;
        RefusalCode refusal;
        MouseButton button = MouseButton::Left;
    };
    auto disabled = [](TableArea area, int x, int y) {
        TablePoint at = MouseTable::At(area, x, y);
        at.enabled = false;
        return at;
    };
    const Case cases[] = {
        { "beside every area", false, { std::nullopt, 300, 100, 1300, 1100 }, RefusalCode::None },
        { "on the disabled mat", false, disabled(TableArea::Table, 300, 100), RefusalCode::None },
        { "on the disabled mat with the right button", false, disabled(TableArea::Table, 300, 100),
            RefusalCode::None, MouseButton::Right },
        { "on the disabled meld area while the opponent plays", true,
            disabled(TableArea::MeldArea, 20, 30), RefusalCode::WaitForYourTurn },
        { "on the disabled hand while the opponent plays", true,
            disabled(TableArea::PlayerArea, MouseTable::SlotX(1), 40),
            RefusalCode::WaitForYourTurn },
    };
    for (const auto& c : cases) {
        MouseTable t;
        UserTurn(t.game.ctx, TurnPhase::MeldOrDiscard, "KD 9H 9D 9S 2H");
        for (const char* card : { "9H", "9D", "9S" })
            ToggleSelect(t.game.ctx, SlotOf(t.s().PlayerHand, card));
        // This click also leaves a finished gesture at the very point where each case releases
        // later. If the interaction still held on to it, that release could act on the table
        // again.
        t.Click(TableArea::Table, 300, 100); // the meld disables the mat
        ASSERT_EQ(t.s().Melds.MeldCount, 1) << c.name;
        if (c.opponentsTurn) {
            t.s().Phase = TurnPhase::OpponentTurn;
            t.game.ctx.flow.Busy = true;
        }
        // Counted from here, so that only the beeps of the press under test matter.
        const int beeps = t.game.sounds.beeps;
        t.mouse.Press(c.press, c.button, false);
        // The release comes on the enabled table whatever was pressed, and must still start
        // nothing there.
        t.mouse.Release(MouseTable::At(TableArea::Table, 300, 100), c.button, false);
        EXPECT_EQ(t.game.Logged("view:Popup(0)"), c.button == MouseButton::Right)
            << c.name << ": the right button opens the pop-up menu as on the window";
        EXPECT_EQ(t.game.ctx.turn.LastRefusal, c.refusal) << c.name;
        EXPECT_EQ(t.game.sounds.beeps, beeps + (c.refusal == RefusalCode::None ? 0 : 1)) << c.name;
        EXPECT_EQ(t.s().Melds.MeldCount, 1) << c.name;
        // Five cards less the three Nines: the press and release moved no further card.
        EXPECT_EQ(t.s().PlayerHand.CardCount, 2) << c.name;
    }
}

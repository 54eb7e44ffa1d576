// Playing with the mouse in the real Main window, offscreen: clicks and drags on the table's
// areas and the game state they leave, the status bar's icons, buttons and tips, the paced card
// moves, the pointer shapes, and the cut window.
#include "MainWindowFixture.h"
#include "MouseEvents.h"
#include "game/Prompts.h"
#include "game/RoundFlow.h"
#include "support/FakePorts.h"
#include "table/Animation.h"
#include "table/SheetFixture.h"
#include "table/TableInteraction.h"
#include "ui/DealcutWindow.h"
#include "ui/MainWindow.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvane;

namespace {

using test::C;

// Drives the real window with synthetic mouse events and lets each test read the outcome from the
// game state, the window's pictures and the log. A test first calls Deal, or Taken for a hand that
// may already discard, then aims with Slot, Discard or Centre and sends a click or drag. The
// aiming functions read the layout of the last drawing, so a state changed by hand must be drawn
// again before they are used.
struct Fixture : test::PlayFixture {
    // A dealt round at the user's turn to take a card.
    void Deal() {
        // Round 1 is the first of a game, for which the deal also starts a new score sheet.
        ctx.state.RoundNumber = 1;
        DealRound(ctx);
        // Set after the deal, so the user is to take a card whatever phase the deal left. The
        // redraw then brings the picture and the hand's layout in line with the state.
        ctx.state.Phase = TurnPhase::TakeCard;
        window.RedrawTable();
    }
    // The user has taken a card and may meld or discard.
    void Taken() {
        Deal();
        // The card is taken by the real click and not by editing the state, so the hand has 14
        // cards and the phase is MeldOrDiscard, as in play.
        TakeStockByClick();
    }
    void TakeStockByClick() { Click(Area(TableArea::DeckBox), Centre(TableArea::DeckBox)); }

    AreaWidget* Area(TableArea a) { return window.Area(a); }
    QPoint Centre(TableArea a) { return Area(a)->rect().center(); }
    // The middle of a hand slot's visible strip.
    QPoint Slot(int slot) {
        const HandLayout& h = window.Display().playerHand;
        // Slots count from 1 and the cards overlap, so only a strip one step wide can be seen of a
        // covered card. With an offset of 10 and a step of 20, slot 3 gives 10 + 40 + 10 = 60, the
        // middle of its strip.
        return QPoint(h.offset + (slot - 1) * h.fit.step + h.fit.step / 2, 20);
    }
    QPoint Discard(int position) {
        // Positions count from 1 at the bottom of the pile. The point lies just 3 pixels inside
        // the card's left edge, because the next card covers it from one step on: with a step of
        // 15, position 2 gives 18.
        return QPoint((position - 1) * window.Display().discardStep + 3, 30);
    }

    void Send(
        QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        test::SendMouse(w, type, at, button, held);
    }
    void Click(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        test::ClickAt(w, at, button);
    }
    void Drag(QWidget* from, QPoint start, QWidget* to, QPoint end) {
        test::DragTo(from, start, to, end);
    }
    // A point of the status bar.
    QPoint StatusPoint(int x) { return QPoint(x, window.StatusLayout().cell / 2 + 2); }

    // Lays a group of three sevens straight into the state, without the seven of Diamonds, so
    // exactly that card can complete it. Melds and their cards are numbered from 1, and High and
    // Low are equal because a group has a single rank.
    void MakeMeldOfSevens() {
        MeldTable& melds = ctx.state.Melds;
        melds.MeldCount = 1;
        melds[1].Kind = MeldKind::Group;
        melds[1].Suit = GroupSuit;
        melds[1].Count = 3;
        melds[1].High = melds[1].Low = 7;
        melds[1].Cards[1] = WithOrigin(C(7, Hearts), ByOpponent);
        melds[1].Cards[2] = WithOrigin(C(7, Spades), ByOpponent);
        melds[1].Cards[3] = WithOrigin(C(7, Clubs), ByOpponent);
        window.DrawMeld(1);
    }
};

// Counts the paced steps logged so far. The log also holds waits from earlier moves, so tests take
// the count before and after an action and use the difference.
int Waits(const test::EventLog& log) {
    return static_cast<int>(std::count(log.begin(), log.end(), std::string("wait:16")));
}

} // namespace

class PlayTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aClickOnTheDeckTakesTheStockCardInPacedSteps() {
        Fixture f;
        f.Deal();
        // Must be read before the click, since taking the card moves the stock on to the next one.
        const CardCode top = f.ctx.state.StockTop();
        const int before = Waits(f.log);
        f.TakeStockByClick();
        const GameState& s = f.ctx.state;
        QCOMPARE(s.PlayerHand.CardCount, 14);
        QVERIFY(s.PlayerHand.FindCard(top) > 0);
        QCOMPARE(s.Phase, TurnPhase::MeldOrDiscard);
        // The card flew from the deck to its slot, one display frame a step.
        const QPoint from = f.Area(TableArea::DeckBox)->pos();
        const HandLayout& h = f.window.Display().playerHand;
        // The hand decides where the new card goes, so the end of the flight is worked out from
        // the slot it is found in. Both ends are in the window's coordinates: the area's position
        // plus the card's place inside it.
        const QPoint to = f.Area(TableArea::PlayerArea)->pos()
            + QPoint(h.offset + (s.PlayerHand.FindCard(top) - 1) * h.fit.step, 0);
        const int steps = CardMoveSteps(
            std::hypot(double(to.x() - from.x()), double(to.y() - from.y())), 3, false);
        QVERIFY(steps > 0);
        // The difference must be exact: a missing wait would make the card jump, and an extra one
        // would slow the flight.
        QCOMPARE(Waits(f.log) - before, steps);
        QVERIFY(!f.window.findChild<QWidget*>("picFloatCard")->isVisible());
        QCOMPARE(f.window.StatusMessage(), QString("Play your turn.  Meld or discard."));
    }

    void withoutAnimationNothingFlies() {
        Fixture f;
        f.ctx.prefs.NoAnimation = true;
        f.Deal();
        const int before = Waits(f.log);
        f.TakeStockByClick();
        QCOMPARE(f.ctx.state.PlayerHand.CardCount, 14);
        // The card still reaches the hand, but no step is waited for, so the count does not move
        // at all.
        QCOMPARE(Waits(f.log), before);
    }

    void aClickOnADiscardTakesItAndEveryCardAbove() {
        Fixture f;
        f.Deal();
        GameState& s = f.ctx.state;
        // Position 1 keeps the card the deal turned up; two known cards are laid on it. The count
        // and the redraw must follow, or the click would be aimed at a pile that is not on the
        // screen.
        s.DiscardPile[2] = C(9, Hearts);
        s.DiscardPile[3] = C(3, Clubs);
        s.DiscardCount = 3;
        f.window.DrawDiscardPile();
        f.Click(f.Area(TableArea::DiscardArea), f.Discard(2));
        // Clicking position 2 takes positions 2 and 3, which leaves one discard and brings the
        // hand from 13 to 15.
        QCOMPARE(s.DiscardCount, 1);
        QCOMPARE(s.PlayerHand.CardCount, 15);
        QVERIFY(s.PlayerHand.FindCard(C(9, Hearts)) > 0);
        QVERIFY(s.PlayerHand.FindCard(C(3, Clubs)) > 0);
    }

    void aReleaseOnePixelAwayStillTakesTwoPixelsAwaySpringsBack() {
        // One pixel of movement still counts as a click, so the only discard is taken: pile 0,
        // hand 14. Two pixels make it a drag, and letting go over the pile itself puts the card
        // back: pile 1, hand 13.
        for (const int dx : { 1, 2 }) {
            Fixture f;
            f.Deal();
            GameState& s = f.ctx.state;
            AreaWidget* pile = f.Area(TableArea::DiscardArea);
            const QPoint at = f.Discard(1);
            f.Send(pile, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
            f.Send(pile, QEvent::MouseMove, at + QPoint(dx, 0), Qt::NoButton, Qt::LeftButton);
            f.Send(
                pile, QEvent::MouseButtonRelease, at + QPoint(dx, 0), Qt::LeftButton, Qt::NoButton);
            QCOMPARE(s.DiscardCount, dx == 1 ? 0 : 1);
            QCOMPARE(s.PlayerHand.CardCount, dx == 1 ? 14 : 13);
        }
    }

    void theStockCardDraggedOntoAMeld() {
        // It fits: it joins the meld.
        {
            Fixture f;
            f.Deal();
            GameState& s = f.ctx.state;
            f.MakeMeldOfSevens();
            // The next stock card is overwritten so that the result does not hang on the shuffle.
            // StockNext is the index of the card about to be taken.
            s.StockPile[static_cast<std::size_t>(s.StockNext)] = C(7, Diamonds);
            f.Drag(f.Area(TableArea::DeckBox), f.Centre(TableArea::DeckBox),
                f.Area(TableArea::MeldArea), QPoint(10, 10));
            // The card goes straight from the stock to the meld, so the meld grows from 3 to 4
            // while the hand stays at 13.
            QCOMPARE(s.Melds[1].Count, 4);
            QCOMPARE(s.PlayerHand.CardCount, 13);
        }
        // It does not fit: refusal 144, and the card lands in the hand.
        {
            Fixture f;
            f.Deal();
            GameState& s = f.ctx.state;
            f.MakeMeldOfSevens();
            const CardCode king = C(13, Hearts);
            s.StockPile[static_cast<std::size_t>(s.StockNext)] = king;
            f.Drag(f.Area(TableArea::DeckBox), f.Centre(TableArea::DeckBox),
                f.Area(TableArea::MeldArea), QPoint(10, 10));
            // A refused meld does not undo the taking: the meld keeps its three cards, the refusal
            // is recorded, and the king makes the hand 14.
            QCOMPARE(s.Melds[1].Count, 3);
            QCOMPARE(f.ctx.turn.LastRefusal, RefusalCode::StockCardDoesNotFitMeld);
            QVERIFY(s.PlayerHand.FindCard(king) > 0);
            QCOMPARE(s.PlayerHand.CardCount, 14);
        }
    }

    void aHandCardDraggedPastTheRightEndIsSetAside() {
        Fixture f;
        f.Taken();
        GameState& s = f.ctx.state;
        QVERIFY(!s.PlayerHand.HasSetAside());
        const CardCode first = s.PlayerHand[1];
        AreaWidget* hand = f.Area(TableArea::PlayerArea);
        // The drop point is 4 pixels from the right edge of the hand's own area, so this is a move
        // within one widget, told from an ordinary drop by where it ends.
        f.Drag(hand, f.Slot(1), hand, QPoint(hand->width() - 4, 20));
        QVERIFY(s.PlayerHand.HasSetAside());
        // The card set aside takes the last slot but still belongs to the hand, so the number of
        // cards does not change.
        QCOMPARE(s.PlayerHand.FindCard(first), s.PlayerHand.SlotCount);
        QCOMPARE(s.PlayerHand.CardCount, 14);
    }

    void aHandCardDraggedOntoThePileIsDiscarded() {
        Fixture f;
        f.Taken();
        GameState& s = f.ctx.state;
        // The code is copied before the drag, because afterwards slot 2 holds another card or
        // none.
        const CardCode card = s.PlayerHand[2];
        f.Drag(f.Area(TableArea::PlayerArea), f.Slot(2), f.Area(TableArea::DiscardArea),
            QPoint(5, 20));
        QVERIFY(s.PlayerHand.FindCard(card) == 0);
        // A card's code can also carry who played it, as WithOrigin does in MakeMeldOfSevens, so
        // the top of the pile is compared with SameCard and not with ==.
        QVERIFY(SameCard(s.DiscardAt(s.DiscardCount), card));
    }

    void cardsLetGoWhereTheyCannotGoFlyBack() {
        Fixture f;
        f.Taken();
        GameState& s = f.ctx.state;
        const CardCode card = s.PlayerHand[2];
        AreaWidget* opponent = f.Area(TableArea::OpponentArea);
        int before = Waits(f.log);
        // The opponent's area takes no card from the hand, so the drop leaves slot 2 as it was,
        // and the added waits show the paced flight back.
        f.Drag(f.Area(TableArea::PlayerArea), f.Slot(2), opponent, QPoint(40, 40));
        QCOMPARE(s.PlayerHand[2], card);
        QVERIFY(Waits(f.log) > before); // it flew back to its slot
        // Zero means that no slot is lifted. A value left over here would keep the card out of its
        // place in the drawn hand.
        QCOMPARE(f.window.Display().LiftedSlot, 0);
        // The discards dragged onto the hand in the meld phase spring back to the pile.
        const int pile = s.DiscardCount;
        before = Waits(f.log);
        // The user has already taken a card this turn, so the pile cannot be taken as well. The
        // refusal says that a discard must end the turn, and the pile keeps its count.
        f.Drag(f.Area(TableArea::DiscardArea), f.Discard(pile), f.Area(TableArea::PlayerArea),
            f.Slot(4));
        QCOMPARE(s.DiscardCount, pile);
        QCOMPARE(f.ctx.turn.LastRefusal, RefusalCode::DiscardToEndTurn);
        QVERIFY(Waits(f.log) > before);
        QVERIFY(!f.window.findChild<QWidget*>("picFloatCard")->isVisible());
    }

    void aDoubleRightClickDiscardsOnceWithoutConfirmation() {
        Fixture f;
        f.ctx.prefs.ConfirmDiscard = false;
        f.Taken();
        GameState& s = f.ctx.state;
        const int pile = s.DiscardCount;
        const CardCode card = s.PlayerHand[3];
        AreaWidget* hand = f.Area(TableArea::PlayerArea);
        const QPoint at = f.Slot(3);
        // Qt reports the second press of a double click as a double-click event in place of a
        // press, so the full sequence is press, release, double click, release. The first click
        // already discards, and the rest must not send a second card after it.
        f.Click(hand, at, Qt::RightButton);
        f.Send(hand, QEvent::MouseButtonDblClick, at, Qt::RightButton, Qt::RightButton);
        f.Send(hand, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        QCOMPARE(s.DiscardCount, pile + 1);
        QVERIFY(SameCard(s.DiscardAt(s.DiscardCount), card));
        QCOMPARE(s.PlayerHand.CardCount, 13);
    }

    void refusalsShowTheirTextsInTheStatusBar() {
        Fixture f;
        f.Deal();
        // A right click on a hand card asks to discard it, which is refused while the user has yet
        // to take a card; the hand stays at 13.
        f.Click(f.Area(TableArea::PlayerArea), f.Slot(1), Qt::RightButton);
        QCOMPARE(f.window.StatusMessage(), QString("You haven't taken a card yet."));
        QCOMPARE(f.ctx.state.PlayerHand.CardCount, 13);
        // Drawn in the error colours in the message field.
        const StatusBarLayout& l = f.window.StatusLayout();
        const QImage& bar = f.window.StatusBar()->Image();
        const QColor back = ToQColor(f.ctx.prefs.ErrorBackColor);
        // The pixel lies near the right end of the message field, beyond the short text, so it
        // shows the background colour and not a letter.
        QCOMPARE(bar.pixelColor(l.messageX + l.messageWidth - 4, l.cell - 3), back);
        // A press on the deck while busy gives the wait refusal in the opponent's turn.
        f.ctx.flow.Busy = true;
        f.ctx.state.Phase = TurnPhase::OpponentTurn;
        // The click would take a card in the user's own turn. Here it changes only the message,
        // whose wording follows the opponent's phase.
        f.Click(f.Area(TableArea::DeckBox), f.Centre(TableArea::DeckBox));
        QCOMPARE(f.window.StatusMessage(), QString("Wait for your turn."));
    }

    void iconsTrackTheMouseTipAndActOnlyWhenReleasedOnThem() {
        Fixture f;
        f.Taken();
        f.ctx.prefs.StaggerHand = false;
        AreaWidget* bar = f.window.StatusBar();
        const StatusBarLayout& l = f.window.StatusLayout();
        // Icon 4 switches StaggerHand, set to false above so that a change shows. The points are
        // worked out from the layout, 3 pixels inside each icon.
        const QPoint icon4 = f.StatusPoint(l.IconX(4) + 3);
        f.Send(bar, QEvent::MouseMove, icon4, Qt::NoButton, Qt::NoButton);
        QCOMPARE(f.window.HoveredIcon(), 4);
        QWidget* tip = f.window.findChild<QWidget*>("picTip");
        // The tip comes only after a delay, so it must still be hidden right after the move. The
        // next line keeps the event loop running for up to 3 seconds until it appears.
        QVERIFY(!tip->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), 3000);
        // Pressed, moved off and released elsewhere: nothing happens.
        f.Send(bar, QEvent::MouseButtonPress, icon4, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(!tip->isVisible());
        f.Send(bar, QEvent::MouseMove, f.StatusPoint(l.IconX(6) + 3), Qt::NoButton, Qt::LeftButton);
        f.Send(bar, QEvent::MouseButtonRelease, f.StatusPoint(l.IconX(6) + 3), Qt::LeftButton,
            Qt::NoButton);
        QVERIFY(!f.ctx.prefs.StaggerHand);
        // Neither the icon pressed nor the one released on may act: a press on icon 4 let go over
        // icon 6 leaves the settings of both as they were.
        QVERIFY(!f.ctx.prefs.ColorOppMelds);
        // Moved off and back before the release: the icon acts.
        f.Send(bar, QEvent::MouseButtonPress, icon4, Qt::LeftButton, Qt::LeftButton);
        f.Send(bar, QEvent::MouseMove, f.StatusPoint(l.IconX(6) + 3), Qt::NoButton, Qt::LeftButton);
        // The press remembers its icon while the button is held, so only the place of the release
        // counts and the detour over icon 6 does no harm.
        f.Send(bar, QEvent::MouseMove, icon4, Qt::NoButton, Qt::LeftButton);
        f.Send(bar, QEvent::MouseButtonRelease, icon4, Qt::LeftButton, Qt::NoButton);
        QVERIFY(f.ctx.prefs.StaggerHand);
        // Between two icons nothing is hit.
        f.Click(bar, f.StatusPoint(l.iconsX + 34));
        QVERIFY(f.ctx.prefs.StaggerHand);
    }

    void theLockedSortTakesOnlyTheRightButton() {
        Fixture f;
        f.Taken();
        Preferences& p = f.ctx.prefs;
        p.NoPlayerSort = true;
        p.SortBySuit = false;
        AreaWidget* bar = f.window.StatusBar();
        const QPoint icon5 = f.StatusPoint(f.window.StatusLayout().IconX(5) + 3);
        f.Click(bar, icon5);
        QVERIFY(p.NoPlayerSort);
        QVERIFY(!p.SortBySuit);
        // The right button only lifts the lock. A further left click is then needed to choose the
        // sort by suit, the same click that did nothing while the lock was on.
        f.Click(bar, icon5, Qt::RightButton);
        QVERIFY(!p.NoPlayerSort);
        f.Click(bar, icon5);
        QVERIFY(p.SortBySuit);
    }

    void theStartButtonStartsTheGame() {
        Fixture f;
        f.ctx.prefs.AutoStart = false;
        f.ctx.state.RoundNumber = 1;
        // With AutoStart off this call stops at the prompt and sets WaitingForStart. The deal must
        // wait for the button.
        AwaitOrStart(f.ctx);
        QVERIFY(f.ctx.flow.WaitingForStart);
        AreaWidget* bar = f.window.StatusBar();
        const StatusBarLayout& l = f.window.StatusLayout();
        // The start button is bright green and the prompt stands beside it.
        QCOMPARE(bar->Image().pixelColor(l.iconsX + 3, l.cell - 3), QColor(0, 255, 0));
        const QPoint button = f.StatusPoint(l.iconsX + 40);
        f.Click(bar, button);
        QVERIFY(!f.ctx.flow.WaitingForStart);
        // The start can leave the user at taking a card with 13 cards, or already in MeldOrDiscard
        // with 14. One is subtracted in the second case, so both give 13.
        QCOMPARE(f.ctx.state.PlayerHand.CardCount
                + (f.ctx.state.Phase == TurnPhase::MeldOrDiscard ? -1 : 0),
            13);
    }

    void scoreSheetKeepsItsRoundsAcrossARedraw() {
        Fixture f;
        f.Deal();
        f.window.ClearScoreSheet();
        // A round is complete when both sides have a line. The player's two lines give 120 + 80 =
        // 200 and the opponent's 45 + 100 = 145, totals that must survive the redraw.
        f.window.WriteScoreLine(SideCode::Player, ScoreLineKind::RoundFinished, 120);
        f.window.WriteScoreLine(SideCode::Opponent, ScoreLineKind::RoundFinished, 45);
        f.window.WriteScoreLine(SideCode::Player, ScoreLineKind::RoundFinished, 80);
        f.window.WriteScoreLine(SideCode::Opponent, ScoreLineKind::RoundFinished, 100);
        f.window.RedrawTable();
        QCOMPARE(f.window.Sheet().Rounds(), 2);
        QCOMPARE(f.window.Sheet().PlayerTotal(), 200);
        QCOMPARE(f.window.Sheet().OpponentTotal(), 145);
        // The next round's deal keeps them; a new game's first deal starts a new sheet.
        f.ctx.state.RoundNumber = 3;
        DealRound(f.ctx);
        QCOMPARE(f.window.Sheet().Rounds(), 2);
        f.ctx.state.RoundNumber = 1;
        DealRound(f.ctx);
        QCOMPARE(f.window.Sheet().Rounds(), 0);
    }

    void aColumnThatEndsTheGameClosesTheSheetWithARule() {
        // Indexed by gameOver. The sheet may hold other rules as well, so both endings are counted
        // and only the difference is tested.
        int rules[2] = {};
        for (const bool gameOver : { false, true }) {
            Fixture f;
            f.Deal();
            f.window.ClearScoreSheet();
            f.ctx.state.RoundScore = { 120, 45 };
            f.window.SetScoreColumn(SideCode::Player, ScoreColumnState::RoundFinished);
            // Only the second column differs between the passes: a single column that finishes the
            // game is enough to add the closing rule.
            f.window.SetScoreColumn(SideCode::Opponent,
                gameOver ? ScoreColumnState::GameFinished : ScoreColumnState::RoundFinished);
            QCOMPARE(f.window.Sheet().Rounds(), 1);
            for (const SheetOp& op : f.window.Sheet().Ops())
                rules[gameOver] += op.kind == SheetOp::Kind::Rule ? 1 : 0;
        }
        QCOMPARE(rules[1], rules[0] + 1);
    }

    void theRulesPanelTogglesBetweenRulesAndBonuses() {
        Fixture f;
        // The panel needs at least one special rule to show. Two are switched on here, and
        // clearing them all further down makes it disappear.
        f.ctx.prefs.rules.Persian = true;
        f.ctx.prefs.rules.GoingOut = true;
        f.window.RedrawTable();
        QWidget* panel = f.window.findChild<QWidget*>("picRules");
        QVERIFY(panel->isVisible());
        QVERIFY(!f.window.ShowingBonuses());
        f.Click(panel, QPoint(5, 5));
        QVERIFY(f.window.ShowingBonuses());
        f.ctx.flow.Busy = true;
        // While the game is busy the toggle is ignored, so the bonuses stay. Busy is cleared
        // before the next steps so that they are not refused too.
        f.window.ToggleRulesPanel();
        QVERIFY(f.window.ShowingBonuses()); // refused while busy
        f.ctx.flow.Busy = false;
        f.ctx.prefs.rules = {};
        f.window.DrawRulesPanel();
        QVERIFY(!panel->isVisible());
        QVERIFY(!f.window.RulesPanelShown());
        // The panels go and come back together.
        QWidget* sheet = f.window.findChild<QWidget*>("picScoresheet");
        QVERIFY(sheet->isVisible());
        // The argument is the visibility wanted, whatever the name suggests: false hides the score
        // sheet and the status bar, true brings them back.
        f.window.HidePanels(false);
        QVERIFY(!sheet->isVisible());
        QVERIFY(!f.window.StatusBar()->isVisible());
        f.window.HidePanels(true);
        QVERIFY(sheet->isVisible());
        QVERIFY(f.window.StatusBar()->isVisible());
    }

    void aFloatingCardTakesTheColoursUnderItsCorners() {
        for (const bool trueCorners : { false, true }) {
            Fixture f;
            f.ctx.prefs.TrueCorners = trueCorners;
            f.Deal();
            f.window.HideDeck(); // the float then lies over the window's own background
            f.window.FloatFromStock(false);
            auto* card = static_cast<AreaWidget*>(f.window.findChild<QWidget*>("picFloatCard"));
            QVERIFY(card->isVisible());
            const QImage& image = card->Image();
            // What the window shows at the float's corner with the float out of the way.
            card->hide();
            // Grabs the one pixel of the central widget that lies under the float's top left
            // corner. The float has to be hidden for this, or the grab would return the card's own
            // corner.
            const QColor under = f.window.centralWidget()
                                     ->grab(QRect(card->pos(), QSize(1, 1)))
                                     .toImage()
                                     .pixelColor(0, 0);
            card->show();
            // The card's outline is black, so on a black background the comparisons below could
            // not tell a filled corner from an outline.
            QVERIFY(under != QColor(Qt::black));
            // The corner must match the background exactly when TrueCorners is on, and must differ
            // when it is off, so both passes share one check.
            QCOMPARE(image.pixelColor(0, 0) == under, trueCorners);
            if (trueCorners)
                QCOMPARE(image.pixelColor(1, 1), QColor(Qt::black)); // the rounded outline
            QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1) == under, trueCorners);
            f.window.EndFloat();
            QVERIFY(!card->isVisible());
        }
    }

    void scoresInTheBannersTheTitleBarOrTheStatusBar() {
        Fixture f;
        f.profile.CurrentPlayer = "Ann";
        f.ctx.prefs.OpponentSkill = SkillLevel::Expert;
        f.ctx.state.GamesWon.player = 2;
        f.ctx.state.GamesWon.opponent = 1;
        QWidget* banner = f.window.findChild<QWidget*>("picBanner0");
        f.window.RefreshScores();
        QVERIFY(banner->isVisible());
        QCOMPARE(f.window.windowTitle(), QString("Quorvane by Halberin"));
        // The scores stand in one place at a time: the title takes over "Ann:2, Expert:1" and the
        // banners are hidden.
        f.ctx.prefs.TitlebarScores = true;
        f.window.RefreshScores();
        QVERIFY(!banner->isVisible());
        QCOMPARE(f.window.windowTitle(), QString("Quorvane by Halberin - Ann:2, Expert:1"));
        // TitlebarScores is still on, so this also checks which one wins: the status bar does, the
        // title goes back to its plain form and the banners stay hidden.
        f.ctx.prefs.StatusScores = true;
        f.window.RefreshScores();
        QCOMPARE(f.window.windowTitle(), QString("Quorvane by Halberin"));
        QVERIFY(!banner->isVisible());
    }

    void aSkillNameWiderThanItsBannerIsSetSmaller() {
        Fixture f;
        f.ctx.prefs.OpponentSkill = SkillLevel::Standard;
        f.window.RefreshScores();
        const auto* banner = static_cast<AreaWidget*>(f.window.findChild<QWidget*>("picBanner1"));
        QVERIFY(banner);
        const QImage& image = banner->Image();
        // Picks out the strongly red pixels of the name by colour. The thresholds leave room for
        // the softened edges of the letters.
        auto nameColoured
            = [](QColor c) { return c.red() > 90 && c.green() < 60 && c.blue() < 60; };
        // The start values lie outside the picture on purpose: if no name pixel is found,
        // rightmost stays -1 and the first check fails.
        int leftmost = image.width();
        int rightmost = -1;
        for (int y = 0; y < image.height() / 2; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (nameColoured(image.pixelColor(x, y))) {
                    leftmost = std::min(leftmost, x);
                    rightmost = std::max(rightmost, x);
                }
            }
        }
        QVERIFY(rightmost > 0);
        // Two columns must stay free on each side. In a picture 100 pixels wide the name may run
        // from column 2 to column 97.
        QVERIFY2(leftmost > 1 && rightmost < image.width() - 2, "the name stays inside its frame");
    }

    void pointerCodesWithAndWithoutStandardPointers() {
        Fixture f;
        f.ctx.prefs.StandardPointers = true;
        const std::pair<PointerCode, Qt::CursorShape> standard[] = {
            { PointerCode::NoDrop, Qt::ForbiddenCursor },
            { PointerCode::Drop, Qt::ArrowCursor },
            { PointerCode::Drag, Qt::ArrowCursor },
            { PointerCode::Shift, Qt::SizeHorCursor },
            { PointerCode::Busy, Qt::WaitCursor },
        };
        for (const auto& [code, shape] : standard) {
            f.window.SetPointer(static_cast<int>(code));
            QCOMPARE(f.window.cursor().shape(), shape);
        }
        // Our own pictures otherwise (the program folder of the test has none, so the
        // platform's shapes stand in); the same code twice changes nothing.
        f.ctx.prefs.StandardPointers = false;
        f.window.SetPointer(static_cast<int>(PointerCode::NoDrop));
        QCOMPARE(f.window.cursor().shape(), Qt::ForbiddenCursor);
        // Changes the cursor without SetPointer, as a marker. Asking for the same code again must
        // leave it alone, which shows that a repeated code is skipped before any cursor is set.
        f.window.setCursor(Qt::IBeamCursor);
        f.window.SetPointer(static_cast<int>(PointerCode::NoDrop));
        QCOMPARE(f.window.cursor().shape(), Qt::IBeamCursor);
        // While the AutoPlayer plays, the hourglass whatever is asked.
        f.ctx.autoPlay.AutoPlayerRunning = true;
        // A code other than the last one is asked for, so the rule about repeated codes does not
        // apply. Shift would give the sizing shape, but the running AutoPlayer forces the
        // hourglass.
        f.window.SetPointer(static_cast<int>(PointerCode::Shift));
        QCOMPARE(f.window.cursor().shape(), Qt::WaitCursor);
    }

    void theCutDecidesWhoStartsAndATieCutsAgain() {
        Fixture f;
        GameState& s = f.ctx.state;
        s.DeckSize = 52;
        // At 51 the opponent cuts at (52 - 51) \ 2 = 0, raised to 1.
        s.StockPile[51] = C(13, Spades);
        s.StockPile[1] = C(1, Hearts);
        {
            DealcutWindow cut(f.window, f.ctx);
            cut.show();
            auto* scroll = cut.findChild<QScrollBar*>("HScroll1");
            // The bar begins at half the deck, 52 / 2 = 26. Once it is moved, the label is written
            // with a leading space, as the next checks expect.
            QCOMPARE(scroll->value(), 26);
            QCOMPARE(cut.findChild<QLabel*>("Label1")->text(), QString("26"));
            scroll->setValue(51);
            QCOMPARE(cut.findChild<QLabel*>("Label1")->text(), QString(" 51"));
            auto* button = cut.findChild<QPushButton*>("Command1");
            // The same button serves twice: the first click cuts and turns it into "OK", the
            // second closes the window as accepted.
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(cut.Decided());
            QCOMPARE(cut.Starter(), SideCode::Opponent);
            QCOMPARE(s.GameStarter, SideCode::Opponent);
            QCOMPARE(cut.findChild<QLabel*>("Label2")->text(), QString("Player\ndeals."));
            QCOMPARE(cut.findChild<QLabel*>("Label4")->text(), QString("Opponent\nstarts."));
            QCOMPARE(button->text(), QString("OK"));
            QVERIFY(!scroll->isVisible());
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(cut.result(), int(QDialog::Accepted));
        }
        {
            // A tie: the deck is shuffled again and the button still cuts.
            s.StockPile[26] = C(5, Clubs);
            s.StockPile[13] = C(5, Hearts);
            DealcutWindow cut(f.window, f.ctx);
            cut.show();
            auto* button = cut.findChild<QPushButton*>("Command1");
            QTest::mouseClick(button, Qt::LeftButton);
            // After a tie no starter is settled, so the window must stay ready for another try:
            // the button keeps its caption "Cut" and the scroll bar stays in view.
            QVERIFY(!cut.Decided());
            QCOMPARE(cut.findChild<QLabel*>("Label2")->text(), QString("Tie!"));
            QCOMPARE(cut.findChild<QLabel*>("Label4")->text(), QString("Cut\nAgain"));
            QCOMPARE(button->text(), QString("Cut"));
            QVERIFY(button->isEnabled());
            QVERIFY(cut.findChild<QScrollBar*>("HScroll1")->isVisible());
        }
    }
};

QTEST_MAIN(PlayTest)
#include "PlayTest.moc"

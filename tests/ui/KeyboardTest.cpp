// Playing by keyboard in the real Main window, offscreen: a round by key events only, the same
// refusals as the mouse for the same wrong moves, keys refused while the opponent plays, the
// focus ring, the focus spoken, and the table as the accessibility tools read it, with no hidden
// card anywhere in it.
#include "AccessibleNames.h"
#include "MainWindowFixture.h"
#include "MouseEvents.h"
#include "game/RoundFlow.h"
#include "game/Scoring.h"
#include "opponent/Assistant.h"
#include "support/FakePorts.h"
#include "table/SheetFixture.h"
#include "table/TableInteraction.h"
#include "ui/FocusRingWidget.h"
#include "ui/MainWindow.h"
#include "ui/MenuBuilder.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <set>

using namespace quorvane;
using quorvane::test::ChildNames;

namespace {

using test::C;

struct Fixture : test::PlayFixture {
    Fixture() { ctx.prefs.ConfirmDiscard = false; }
    // A dealt round at the user's turn to take a card, the hand as given (unsorted as it stands).
    void Deal(const std::vector<CardCode>& hand = {}) {
        ctx.state.RoundNumber = 1;
        DealRound(ctx);
        ctx.state.Phase = TurnPhase::TakeCard;
        if (!hand.empty()) {
            Hand& h = ctx.state.PlayerHand;
            h.Clear();
            for (CardCode card : hand)
                h[++h.SlotCount] = card;
            h.RecountCards();
        }
        window.RedrawTable();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(window.Client(), key, mods);
    }
    void Keys(std::initializer_list<Qt::Key> keys) {
        for (Qt::Key k : keys)
            Key(k);
    }
    TableFocus Focus() { return window.Keyboard().Keys()->Focus(); }
    // Tab until the focus is on the place.
    void TabTo(FocusPlace place) {
        for (int i = 0; i < 6 && Focus().place != place; ++i)
            Key(Qt::Key_Tab);
        QCOMPARE(Focus().place, place);
    }
    // The focus moved along the hand by the arrow keys until it is on the card.
    void FocusHandCard(CardCode card) {
        TabTo(FocusPlace::Hand);
        Key(Qt::Key_Home);
        for (int i = 0; i < 20 && !SameCard(FocusedCard(ctx.state, Focus()), card); ++i)
            Key(Qt::Key_Right);
        QVERIFY(SameCard(FocusedCard(ctx.state, Focus()), card));
    }
    // A click of the mouse on a hand card, the deck or the pile.
    void ClickSlot(int slot, Qt::MouseButton button = Qt::LeftButton) {
        const HandLayout& h = window.Display().playerHand;
        test::ClickAt(window.Area(TableArea::PlayerArea),
            QPoint(h.offset + (slot - 1) * h.fit.step + h.fit.step / 2, 20), button);
    }
    void ClickArea(TableArea area) {
        test::ClickAt(window.Area(area), window.Area(area)->rect().center());
    }
    void ClickTopDiscard() {
        test::ClickAt(window.Area(TableArea::DiscardArea),
            QPoint((ctx.state.DiscardCount - 1) * window.Display().discardStep + 3, 30));
    }
};

// Every name, description and value in the accessible tree under the interface.
void Texts(QAccessibleInterface* iface, QStringList& out, int depth = 0) {
    if (!iface || depth > 12)
        return;
    for (QAccessible::Text t :
        { QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help })
        out << iface->text(t);
    for (int i = 0; i < iface->childCount(); ++i)
        Texts(iface->child(i), out, depth + 1);
}

// The accessibility events the window sends, as a screen reader would receive them.
struct SeenEvent {
    QAccessible::Event type;
    QObject* object;
    QString name;
};
std::vector<SeenEvent>& Seen() {
    static std::vector<SeenEvent> seen;
    return seen;
}
void RecordEvent(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    Seen().push_back(
        { event->type(), event->object(), iface ? iface->text(QAccessible::Name) : QString() });
}

const std::vector<CardCode> MeldingHand = { C(7, Clubs), C(7, Diamonds), C(7, Spades), C(7, Hearts),
    C(2, Clubs), C(4, Diamonds), C(9, Spades), C(11, Hearts), C(13, Clubs), C(3, Spades),
    C(5, Hearts), C(10, Diamonds), C(12, Spades) };

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aRoundIsPlayedByKeysAlone() {
        Fixture f;
        f.Deal(MeldingHand);
        GameState& s = f.ctx.state;
        // Take the stock card.
        f.TabTo(FocusPlace::Stock);
        const CardCode top = s.StockTop();
        f.Key(Qt::Key_Return);
        QCOMPARE(s.Phase, TurnPhase::MeldOrDiscard);
        QCOMPARE(s.PlayerHand.CardCount, 14);
        QVERIFY(s.PlayerHand.FindCard(top) > 0);
        // Select three sevens and meld them on the table.
        for (CardCode seven : { C(7, Clubs), C(7, Diamonds), C(7, Spades) }) {
            f.FocusHandCard(seven);
            f.Key(Qt::Key_Space);
            QVERIFY(s.PlayerHand.IsSelected(s.PlayerHand.FindCard(seven)));
        }
        QCOMPARE(s.PlayerHand.SelectedCount, 3);
        f.TabTo(FocusPlace::Table);
        f.Key(Qt::Key_Return);
        QCOMPARE(s.Melds.MeldCount, 1);
        QCOMPARE(s.Melds[1].Count, 3);
        QCOMPARE(s.PlayerHand.CardCount, 11);
        // Lay the fourth seven off on it.
        f.FocusHandCard(C(7, Hearts));
        f.Key(Qt::Key_Space);
        f.TabTo(FocusPlace::Melds);
        QCOMPARE(f.Focus().index, 1);
        f.Key(Qt::Key_Return);
        QCOMPARE(s.Melds[1].Count, 4);
        QCOMPARE(s.PlayerHand.CardCount, 10);
        // Move a card within the hand, then discard it.
        f.FocusHandCard(C(13, Clubs));
        const int slot = s.PlayerHand.FindCard(C(13, Clubs));
        f.Key(Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(s.PlayerHand.FindCard(C(13, Clubs)), slot - 1);
        QVERIFY(SameCard(FocusedCard(s, f.Focus()), C(13, Clubs))); // the focus went with it
        const int pile = s.DiscardCount;
        f.Key(Qt::Key_D);
        QCOMPARE(s.DiscardCount, pile + 1);
        QVERIFY(SameCard(s.DiscardAt(s.DiscardCount), C(13, Clubs)));
        QCOMPARE(s.PlayerHand.FindCard(C(13, Clubs)), 0);
        QCOMPARE(s.PlayerHand.CardCount, 9);
    }

    void theDiscardPileIsTakenByKeysFromTheFocusedCardUp() {
        Fixture f;
        f.Deal();
        GameState& s = f.ctx.state;
        s.DiscardPile[2] = C(9, Hearts);
        s.DiscardPile[3] = C(3, Clubs);
        s.DiscardCount = 3;
        f.window.DrawDiscardPile();
        f.TabTo(FocusPlace::Discards);
        QCOMPARE(f.Focus().index, 3); // the top card first
        f.Keys({ Qt::Key_Left });
        f.Key(Qt::Key_Space);
        QCOMPARE(s.DiscardCount, 1);
        QCOMPARE(s.PlayerHand.CardCount, 15);
        QVERIFY(s.PlayerHand.FindCard(C(9, Hearts)) > 0);
        QVERIFY(s.PlayerHand.FindCard(C(3, Clubs)) > 0);
    }

    void keysGiveTheMouseRefusalsForTheSameWrongMoves() {
        struct Case {
            const char* name;
            std::function<void(Fixture&)> arrange;
            std::function<void(Fixture&)> keys;
            std::function<void(Fixture&)> mouse;
        };
        auto taken = [](Fixture& f) {
            f.Deal(MeldingHand);
            f.interaction.ClickStock();
        };
        const Case cases[] = {
            { "discard before taking", [](Fixture& f) { f.Deal(MeldingHand); },
                [](Fixture& f) {
                    f.FocusHandCard(C(2, Clubs));
                    f.Key(Qt::Key_Delete);
                },
                [](Fixture& f) {
                    f.ClickSlot(f.ctx.state.PlayerHand.FindCard(C(2, Clubs)), Qt::RightButton);
                } },
            { "the stock after taking", taken,
                [](Fixture& f) {
                    f.TabTo(FocusPlace::Stock);
                    f.Key(Qt::Key_Return);
                },
                [](Fixture& f) { f.ClickArea(TableArea::DeckBox); } },
            { "the pile after taking", taken,
                [](Fixture& f) {
                    f.TabTo(FocusPlace::Discards);
                    f.Key(Qt::Key_Space);
                },
                [](Fixture& f) { f.ClickTopDiscard(); } },
            { "a meld of two", taken,
                [](Fixture& f) {
                    for (CardCode c : { C(2, Clubs), C(4, Diamonds) }) {
                        f.FocusHandCard(c);
                        f.Key(Qt::Key_Space);
                    }
                    f.TabTo(FocusPlace::Table);
                    f.Key(Qt::Key_Return);
                },
                [](Fixture& f) {
                    for (CardCode c : { C(2, Clubs), C(4, Diamonds) })
                        f.ClickSlot(f.ctx.state.PlayerHand.FindCard(c));
                    f.ClickArea(TableArea::Table);
                } },
        };
        for (const Case& c : cases) {
            Fixture byKeys;
            c.arrange(byKeys);
            c.keys(byKeys);
            Fixture byMouse;
            c.arrange(byMouse);
            c.mouse(byMouse);
            QVERIFY2(!byMouse.window.StatusMessage().isEmpty(), c.name);
            QVERIFY2(byKeys.window.StatusMessage() == byMouse.window.StatusMessage(),
                qPrintable(QString("%1: keys \"%2\", mouse \"%3\"")
                               .arg(c.name, byKeys.window.StatusMessage(),
                                   byMouse.window.StatusMessage())));
            QCOMPARE(byKeys.ctx.turn.LastRefusal, byMouse.ctx.turn.LastRefusal);
            QCOMPARE(byKeys.ctx.state.PlayerHand.Cards(), byMouse.ctx.state.PlayerHand.Cards());
            QCOMPARE(byKeys.ctx.state.DiscardCount, byMouse.ctx.state.DiscardCount);
            QCOMPARE(byKeys.ctx.state.Melds.MeldCount, byMouse.ctx.state.Melds.MeldCount);
        }
    }

    void keysAreRefusedWhileTheOpponentPlaysAndBeepWhileTheTableIsHeld() {
        Fixture f;
        f.Deal(MeldingHand);
        GameState& s = f.ctx.state;
        f.ctx.flow.Busy = true;
        s.Phase = TurnPhase::OpponentTurn;
        const std::vector<CardCode> hand = s.PlayerHand.Cards();
        const int pile = s.DiscardCount;
        const int stock = s.StockLeft();
        for (FocusPlace place : { FocusPlace::Stock, FocusPlace::Discards, FocusPlace::Hand }) {
            f.TabTo(place);
            for (Qt::Key key : { Qt::Key_Return, Qt::Key_Space, Qt::Key_D, Qt::Key_S }) {
                f.ctx.turn.LastRefusal = RefusalCode::None;
                f.Key(key);
                QCOMPARE(f.ctx.turn.LastRefusal, RefusalCode::WaitForYourTurn);
            }
        }
        QCOMPARE(s.PlayerHand.Cards(), hand);
        QCOMPARE(s.DiscardCount, pile);
        QCOMPARE(s.StockLeft(), stock);
        // Held outside the opponent's turn (a card in flight), a key beeps as a press does.
        s.Phase = TurnPhase::TakeCard;
        f.TabTo(FocusPlace::Stock);
        const int beeps = f.sounds.beeps;
        f.Key(Qt::Key_Return);
        QCOMPARE(f.sounds.beeps, beeps + 1);
        QCOMPARE(s.StockLeft(), stock);
        // The focus still moves, so the table can be read while the opponent plays.
        f.Key(Qt::Key_Tab);
        QCOMPARE(f.Focus().place, FocusPlace::Discards);
    }

    void theStartButtonAndTheSortTakeTheirKeys() {
        Fixture f;
        f.Deal(MeldingHand);
        // S sorts as the sort icon does: by the other order.
        const bool bySuit = f.ctx.prefs.SortBySuit;
        f.ctx.prefs.NoPlayerSort = false;
        GameState sorted = f.ctx.state;
        Preferences other = f.ctx.prefs;
        other.SortBySuit = !bySuit;
        sorted.SortPlayerHand(SortMode::Sort, other);
        QVERIFY(sorted.PlayerHand.Cards() != f.ctx.state.PlayerHand.Cards());
        f.Key(Qt::Key_S);
        QCOMPARE(f.ctx.prefs.SortBySuit, !bySuit);
        QCOMPARE(f.ctx.state.PlayerHand.Cards(), sorted.PlayerHand.Cards());
        // Locked, the sort takes no key, as the icon takes no left click.
        f.ctx.prefs.NoPlayerSort = true;
        f.Key(Qt::Key_S);
        QCOMPARE(f.ctx.prefs.SortBySuit, !bySuit);
        // Alt with a letter is the menus', never the table's.
        const TableFocus before = f.Focus();
        f.Key(Qt::Key_S, Qt::AltModifier);
        QCOMPARE(f.ctx.prefs.SortBySuit, !bySuit);
        QCOMPARE(f.Focus(), before);
    }

    void noTableKeyIsAMenuKeyOrAShortcut() {
        Fixture f;
        MenuBuilder menus(f.ctx, f.profile, f.window.App(), &f.window);
        f.window.setMenuBar(menus.Bar());
        // Every access key of the menus (Alt with the underlined letter) is left to the menus.
        QStringList letters;
        std::function<void(const QList<QAction*>&)> collect = [&](const QList<QAction*>& actions) {
            for (const QAction* action : actions) {
                const QString text = action->text();
                const qsizetype amp = text.indexOf('&');
                if (amp >= 0 && amp + 1 < text.size())
                    letters << text.mid(amp + 1, 1).toUpper();
                // No menu item's key is one the table takes.
                for (const QKeySequence& sequence : action->shortcuts()) {
                    const QKeyCombination combination = sequence[0];
                    const QKeyEvent press(
                        QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
                    TableKey key;
                    QVERIFY2(!TableKeyboard::KeyOf(press, key), qPrintable(sequence.toString()));
                }
                if (action->menu())
                    collect(action->menu()->actions());
            }
        };
        collect(menus.Bar()->actions());
        QVERIFY(letters.contains("G") && letters.contains("S"));
        for (const QString& letter : letters) {
            const QKeyEvent alt(QEvent::KeyPress, QKeySequence(letter)[0].key(), Qt::AltModifier);
            TableKey key;
            QVERIFY2(!TableKeyboard::KeyOf(alt, key), qPrintable("Alt+" + letter));
        }
        // F1 is the help's; Ctrl and Alt with the table's letters are nobody's on the table.
        for (const auto& [k, mods] :
            std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> {
                { Qt::Key_F1, Qt::NoModifier }, { Qt::Key_S, Qt::ControlModifier },
                { Qt::Key_D, Qt::AltModifier }, { Qt::Key_Tab, Qt::ControlModifier },
                { Qt::Key_Escape, Qt::NoModifier } }) {
            const QKeyEvent event(QEvent::KeyPress, k, mods);
            TableKey key;
            QVERIFY(!TableKeyboard::KeyOf(event, key));
        }
    }

    void theFocusRingFramesTheFocusedCardInTheErrorColours() {
        Fixture f;
        f.Deal(MeldingHand);
        const FocusRingWidget* ring = f.window.Keyboard().Ring();
        QVERIFY(!ring->isVisible()); // not before a key of the table
        f.Key(Qt::Key_Right);
        QVERIFY(ring->isVisible());
        const HandLayout& h = f.window.Display().playerHand;
        const QPoint card = f.window.Area(TableArea::PlayerArea)->pos()
            + QPoint(h.offset + (f.Focus().index - 1) * h.fit.step, 0);
        QCOMPARE(ring->geometry().topLeft(),
            card - QPoint(FocusRingWidget::Width, FocusRingWidget::Width));
        QCOMPARE(ring->width(), h.fit.step + 2 * FocusRingWidget::Width);
        const QImage shot = f.window.Client()->grab().toImage();
        const QPoint band = ring->geometry().topLeft() + QPoint(2, ring->height() / 2);
        QCOMPARE(shot.pixelColor(band), ToQColor(f.ctx.prefs.ErrorBackColor));
        const QPoint left = ring->geometry().topLeft() + QPoint(0, ring->height() / 2);
        QCOMPARE(shot.pixelColor(left), QColor(Qt::white)); // off the black edge colour
        QCOMPARE(shot.pixelColor(left + QPoint(FocusRingWidget::Width - 1, 0)),
            ToQColor(f.ctx.prefs.ErrorTextColor));
        // Inside the ring the card shows as drawn.
        const QPoint inside = card + QPoint(h.fit.step / 2, 50);
        QCOMPARE(shot.pixelColor(inside),
            f.window.Area(TableArea::PlayerArea)
                ->Image()
                .pixelColor(inside - f.window.Area(TableArea::PlayerArea)->pos()));
        // A press of the mouse takes it away until the next key.
        f.ClickSlot(1);
        QVERIFY(!ring->isVisible());
    }

    void withDiscardProtectDOpensTheDiscardMenuAtTheFocusedCard() {
        Fixture f;
        f.ctx.prefs.ConfirmDiscard = true;
        f.Deal(MeldingHand);
        f.interaction.ClickStock();
        f.FocusHandCard(C(2, Clubs)); // the left of the hand, so the menu fits the screen there
        GameState& s = f.ctx.state;
        const int pile = s.DiscardCount;
        QPoint opened;
        QString first;
        QTimer::singleShot(0, [&] {
            QWidget* popup = QApplication::activePopupWidget();
            QVERIFY(popup);
            opened = popup->pos();
            auto* menu = qobject_cast<QMenu*>(popup);
            QVERIFY(menu);
            first = menu->actions().front()->text();
            // The menu is worked by keys too: Return chooses its first item, the discard.
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        f.Key(Qt::Key_D);
        QCOMPARE(first, QString("Discard Two of Clubs"));
        const QRect ring = f.window.Keyboard().Ring()->geometry();
        const QPoint at = f.window.Client()->mapToGlobal(ring.topLeft());
        QVERIFY2(std::abs(opened.x() - at.x()) <= FocusRingWidget::Width && opened.y() >= at.y()
                && opened.y() <= at.y() + ring.height(),
            qPrintable(QString("menu at %1,%2, ring at %3,%4")
                           .arg(opened.x())
                           .arg(opened.y())
                           .arg(at.x())
                           .arg(at.y())));
        QCOMPARE(s.DiscardCount, pile + 1);
        QVERIFY(SameCard(s.DiscardAt(s.DiscardCount), C(2, Clubs)));
    }

    void theFocusIsSpokenAndWhatWasBeingSaidIsCutOff() {
        Fixture f;
        f.ctx.prefs.SpeakToMe = true;
        f.Deal(MeldingHand);
        f.interaction.ClickStock();
        f.FocusHandCard(C(7, Clubs));
        f.log.clear();
        f.speech.spoken.clear();
        f.Key(Qt::Key_Space);
        f.Key(Qt::Key_Right);
        const std::string next = CardName(FocusedCard(f.ctx.state, f.Focus()));
        QCOMPARE(f.speech.spoken, (std::vector<std::string> { "Seven of Clubs, selected", next }));
        QCOMPARE(std::count(f.log.begin(), f.log.end(), std::string("speech:purge")), 2);
        f.TabTo(FocusPlace::Stock);
        QVERIFY(f.speech.spoken.back().rfind("Stock, ", 0) == 0);
        // A refused press is not talked over: its words are the last said.
        f.speech.spoken.clear();
        f.Key(Qt::Key_Return);
        QCOMPARE(f.ctx.turn.LastRefusal, RefusalCode::DiscardToEndTurn);
        QVERIFY(f.speech.spoken.empty() || f.speech.spoken.back().rfind("Stock", 0) != 0);
        // Without speech nothing is said.
        f.ctx.prefs.SpeakToMe = false;
        f.speech.spoken.clear();
        f.Key(Qt::Key_Tab);
        QVERIFY(f.speech.spoken.empty());
    }

    void theTableReadsAsNamedAreasAndCardsWithNoHiddenCard() {
        Fixture f;
        f.Deal(MeldingHand);
        GameState& s = f.ctx.state;
        f.interaction.ClickStock();
        f.FocusHandCard(C(7, Clubs));
        f.Key(Qt::Key_Space);
        // The hand's children are its cards, in order, with their states.
        QStringList expected;
        for (CardCode c : s.PlayerHand.Cards())
            expected << QString::fromStdString(CardName(c));
        QWidget* hand = f.window.Area(TableArea::PlayerArea);
        QCOMPARE(ChildNames(hand), expected);
        QAccessibleInterface* handIface = QAccessible::queryAccessibleInterface(hand);
        QCOMPARE(handIface->text(QAccessible::Name), QString("Your hand, 14 cards"));
        QCOMPARE(handIface->role(), QAccessible::List);
        const int i = expected.indexOf("Seven of Clubs");
        QVERIFY(handIface->child(i)->state().selected);
        QVERIFY(handIface->child(i)->state().focused);
        QVERIFY(!handIface->child(i + 1)->state().focused);
        QCOMPARE(handIface->focusChild(), handIface->child(i));
        QVERIFY(!handIface->child(i)->rect().isEmpty());
        // The pile, the stock and the opponent's hand.
        QCOMPARE(QAccessible::queryAccessibleInterface(f.window.Area(TableArea::DiscardArea))
                     ->text(QAccessible::Name),
            QString("Discard pile, %1 card").arg(s.DiscardCount));
        QCOMPARE(ChildNames(f.window.Area(TableArea::DiscardArea)),
            QStringList { QString::fromStdString(CardName(s.DiscardAt(1))) });
        QCOMPARE(QAccessible::queryAccessibleInterface(f.window.Area(TableArea::DeckBox))
                     ->text(QAccessible::Name),
            QString("Stock, %1 cards").arg(s.StockLeft()));
        QAccessibleInterface* opponent
            = QAccessible::queryAccessibleInterface(f.window.Area(TableArea::OpponentArea));
        QCOMPARE(opponent->text(QAccessible::Name), QString("Opponent's hand, 13 cards"));
        QCOMPARE(opponent->childCount(), 0);
        // The status bar reads the prompt.
        QAccessibleInterface* status = QAccessible::queryAccessibleInterface(f.window.StatusBar());
        QCOMPARE(status->role(), QAccessible::StatusBar);
        QCOMPARE(status->text(QAccessible::Name), f.window.StatusMessage());
        QVERIFY(!status->text(QAccessible::Name).isEmpty());
        // Nowhere in the whole tree is a card the user cannot see.
        QStringList texts;
        Texts(QAccessible::queryAccessibleInterface(&f.window), texts);
        std::set<int> hidden;
        for (CardCode c : s.OpponentHand.Cards())
            hidden.insert(NumberOf(c));
        for (int i = s.StockNext; i <= s.DeckSize; ++i)
            hidden.insert(NumberOf(s.StockPile[static_cast<std::size_t>(i)]));
        QVERIFY(hidden.size() > 30);
        const QString all = texts.join("\n");
        for (int number : hidden) {
            if (s.PlayerHand.FindCard(CodeOf(number)) > 0)
                continue; // the test's own hand shares a card with the deal
            QVERIFY2(!all.contains(QString::fromStdString(CardName(CodeOf(number)))),
                qPrintable(QString::fromStdString(CardName(CodeOf(number)))));
        }
        // Shown face up by the settings, the opponent's cards are read.
        f.window.Display().OpponentFaceUp = true;
        QCOMPARE(opponent->childCount(), 13);
        QCOMPARE(opponent->child(0)->text(QAccessible::Name),
            QString::fromStdString(CardName(s.OpponentHand.Cards().front())));
    }

    // The Assistant's suggestion waits on the user's answer with the real table behind it: the
    // window drawn again at another size, and the tree a screen reader reads, show the user's
    // own hand while the message is open and after "No Thanks".
    void aSuggestionIsAskedOverTheTableAsItIs() {
        Fixture f;
        f.Deal(MeldingHand);
        GameState& s = f.ctx.state;
        QWidget* hand = f.window.Area(TableArea::PlayerArea);
        QStringList own;
        for (CardCode c : s.PlayerHand.Cards())
            own << QString::fromStdString(CardName(c));
        const QString handName = QString("Your hand, %1 cards").arg(own.size());
        const QSize size = f.window.size();
        const QSize other = size + QSize(160, 120);
        f.window.resize(other);
        QCoreApplication::processEvents();
        const QImage drawn = hand->grab().toImage();
        f.window.resize(size);
        QCoreApplication::processEvents();
        QVERIFY(hand->grab().toImage() != drawn);

        auto tableIsTheUsers = [&] {
            QCOMPARE(hand->grab().toImage(), drawn);
            QCOMPARE(ChildNames(hand), own);
            QCOMPARE(
                QAccessible::queryAccessibleInterface(hand)->text(QAccessible::Name), handName);
        };
        int asked = 0;
        f.dialogs.onShow = [&](const MessageRequest& request) {
            if (request.captions[0] != "Do It")
                return;
            ++asked;
            f.window.resize(other);
            QCoreApplication::processEvents();
            tableIsTheUsers();
        };
        f.dialogs.answers = { 2 }; // No Thanks
        SuggestCommand(f.ctx);
        f.dialogs.onShow = nullptr;
        QCOMPARE(asked, 1);
        QCOMPARE(s.Phase, TurnPhase::TakeCard);
        tableIsTheUsers();
    }

    void newPromptsAndRefusalsAndTheFocusAreAnnounced() {
        Fixture f;
        f.Deal(MeldingHand);
        SetAnnouncer(RecordEvent);
        Seen().clear();
        auto saw = [](QAccessible::Event type, const QString& name) {
            return std::any_of(Seen().begin(), Seen().end(),
                [&](const SeenEvent& e) { return e.type == type && e.name == name; });
        };
        // A refusal: the status bar's new name is told.
        f.FocusHandCard(C(2, Clubs));
        f.Key(Qt::Key_D);
        QVERIFY(saw(QAccessible::NameChanged, "You haven't taken a card yet."));
        // The focus on a card is told with the card.
        QVERIFY(saw(QAccessible::Focus, "Two of Clubs"));
        // A take: the new prompt, and the hand's new count.
        f.TabTo(FocusPlace::Stock);
        QVERIFY(saw(QAccessible::Focus, QString("Stock, %1 cards").arg(f.ctx.state.StockLeft())));
        f.Key(Qt::Key_Return);
        QVERIFY(saw(QAccessible::NameChanged, f.window.StatusMessage()));
        QCoreApplication::processEvents();
        QVERIFY(saw(QAccessible::NameChanged, "Your hand, 14 cards"));
        // The scores are the status bar's value and description; its fields are its children.
        f.ctx.state.GameTotal = { 120, 85 };
        QAccessibleInterface* status = QAccessible::queryAccessibleInterface(f.window.StatusBar());
        QCOMPARE(status->text(QAccessible::Value), QString("Your score 120, opponent's score 85"));
        QCOMPARE(status->text(QAccessible::Description), status->text(QAccessible::Value));
        f.window.RedrawTable();
        QStringList fields;
        for (int i = 0; i < status->childCount(); ++i)
            fields << status->child(i)->text(QAccessible::Name);
        QCOMPARE(fields,
            (QStringList { QString("Stock: %1").arg(f.ctx.state.StockLeft()), "Round: 1",
                QString("Turn: %1").arg(f.ctx.state.TurnCount),
                QString("Hand: %1")
                    .arg(HeldValue(f.ctx.state, SideCode::Player, f.ctx.prefs.rules)),
                QString("Net: %1").arg(
                    -HeldValue(f.ctx.state, SideCode::Player, f.ctx.prefs.rules)) }));
        // The panels read by what they show.
        QCOMPARE(QAccessible::queryAccessibleInterface(f.window.Panels().SheetWidget())
                     ->text(QAccessible::Name),
            QString("Score sheet, game 1"));
        QVERIFY(QAccessible::queryAccessibleInterface(f.window.Panels().BannerWidget(1))
                    ->text(QAccessible::Name)
                    .endsWith(", 0 Games won"));

        // Every new prompt and refusal, a card selected or put back, and the opponent's plays
        // are notices, which the screen reader speaks as each shows.
        QWidget* notices = f.window.Keyboard().Notices();
        QCOMPARE(QAccessible::queryAccessibleInterface(notices)->role(), QAccessible::Notification);
        auto noticed = [&](const QString& text) {
            return std::any_of(Seen().begin(), Seen().end(), [&](const SeenEvent& e) {
                return e.type == QAccessible::ObjectShow && e.object == notices && e.name == text;
            });
        };
        QVERIFY(noticed("You haven't taken a card yet."));
        QVERIFY(noticed(f.window.StatusMessage()));
        f.FocusHandCard(C(7, Clubs));
        f.Key(Qt::Key_Space);
        QVERIFY(noticed("Seven of Clubs selected"));
        QVERIFY(std::any_of(Seen().begin(), Seen().end(), [](const SeenEvent& e) {
            return e.type == QAccessible::StateChanged && e.name == "Seven of Clubs";
        }));
        // Put back by the mouse, it is told too.
        f.ClickSlot(f.ctx.state.PlayerHand.FindCard(C(7, Clubs)));
        QCoreApplication::processEvents();
        QVERIFY(noticed("Seven of Clubs deselected"));
        f.ctx.observer->TookStock(SideCode::Opponent, C(5, Hearts));
        f.ctx.observer->Melded(SideCode::Opponent, 2, true,
            { C(9, Hearts), C(7, Hearts), C(8, Hearts) }, 24, f.ctx.state.Melds[1]);
        f.ctx.observer->Discarded(SideCode::Opponent, C(2, Clubs));
        QVERIFY(noticed("Opponent takes a card from the stock"));
        QVERIFY(noticed("Opponent melds Seven, Eight, Nine of Hearts"));
        QVERIFY(noticed("Opponent discards Two of Clubs"));
        // The user's own plays are the user's to know: no notice of them.
        Seen().clear();
        f.ctx.observer->Discarded(SideCode::Player, C(3, Clubs));
        QVERIFY(!noticed("Opponent discards Three of Clubs"));
        QVERIFY(Seen().empty());
        SetAnnouncer(nullptr);
    }

    void meldsReadAsMeldsOfCards() {
        Fixture f;
        f.Deal(MeldingHand);
        f.interaction.ClickStock();
        for (CardCode seven : { C(7, Clubs), C(7, Diamonds), C(7, Spades) })
            f.interaction.ClickHandCard(f.ctx.state.PlayerHand.FindCard(seven));
        f.interaction.ClickTable();
        QAccessibleInterface* melds
            = QAccessible::queryAccessibleInterface(f.window.Area(TableArea::MeldArea));
        QCOMPARE(melds->text(QAccessible::Name), QString("Melds, 1 meld"));
        QCOMPARE(melds->childCount(), 1);
        QAccessibleInterface* meld = melds->child(0);
        QCOMPARE(meld->text(QAccessible::Name), QString("Meld 1, yours: group of Sevens, 3 cards"));
        QCOMPARE(meld->childCount(), 3);
        QCOMPARE(meld->child(0)->parent(), meld);
        QStringList cards;
        for (int k = 0; k < 3; ++k)
            cards << meld->child(k)->text(QAccessible::Name);
        cards.sort();
        QCOMPARE(cards, (QStringList { "Seven of Clubs", "Seven of Diamonds", "Seven of Spades" }));
        // The focus on a meld card reads as focused there.
        f.TabTo(FocusPlace::Melds);
        f.Key(Qt::Key_Down);
        QVERIFY(meld->child(1)->state().focused);
        QCOMPARE(melds->focusChild(), meld->child(1));
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"

/*
 * Lets the table be played from the keyboard and followed with assistive tools. A program-wide
 * event filter turns key presses into TableKey values and hands them to TableKeys, which holds the
 * focus; afterwards the focus ring, the selection notices and the areas' names are brought up to
 * date. Assistive tools get their answers through the callbacks in reader_, which look at the game
 * as it is when asked. Attach has to come before SetInteraction, because no key handler is made
 * without a game. The ring appears with the first key taken and goes when the mouse is used.
 */
#include "ui/TableKeyboard.h"

#include "game/GameContext.h"
#include "game/Speaking.h"
#include "prefs/PlayerProfile.h"
#include "table/CardPainter.h"
#include "table/PanelTexts.h"
#include "table/TableInteraction.h"
#include "ui/FocusRingWidget.h"
#include "ui/MainWindow.h"
#include "ui/Translation.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>

namespace quorvane {

namespace {
// The constructor, the destructor and Refresh all walk this list, so an area added here is
// exposed, forgotten and watched for name changes together.
constexpr TableArea CardAreas[] = { TableArea::DeckBox, TableArea::DiscardArea,
    TableArea::PlayerArea, TableArea::MeldArea, TableArea::Table, TableArea::OpponentArea };

AccessibleArea AccessibleOf(TableArea area) {
    switch (area) {
    case TableArea::DeckBox:
        return AccessibleArea::Stock;
    case TableArea::DiscardArea:
        return AccessibleArea::Discards;
    case TableArea::PlayerArea:
        return AccessibleArea::Hand;
    case TableArea::MeldArea:
        return AccessibleArea::Melds;
    case TableArea::Table:
        return AccessibleArea::Table;
    case TableArea::OpponentArea:
        return AccessibleArea::OpponentHand;
    }
    return AccessibleArea::Table;
}

// The position is relative to the widget's parent. The card areas are children of the client, so
// their rectangles are in client coordinates.
AreaRect RectOf(const QWidget* w) {
    return { w->x(), w->y(), w->width(), w->height() };
}
} // namespace

TableKeyboard::TableKeyboard(MainWindow& window)
    : window_(window)
    , ring_(new FocusRingWidget(window.Client()))
    , notices_(new QWidget(window.Client()))
    , playNotices_(*this) {
    notices_->setObjectName("Notices");
    notices_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The widget has no size and lets the mouse through; it serves only as the object that notices
    // are announced from.
    notices_->setGeometry(0, 0, 0, 0);
    QWidget* client = window.Client();
    // The client must accept focus, since SetInteraction gives it the keyboard.
    client->setFocusPolicy(Qt::StrongFocus);
    client->setAccessibleName(QCoreApplication::translate("Table", "Table"));
    // Key presses are watched for the whole program and taken only for the Main window.
    qApp->installEventFilter(this);

    // These callbacks are installed before any game is attached, so those that need the game or
    // the key handler test for it on each call.
    reader_.focus = [this] { return keys_ ? keys_->Focus() : TableFocus {}; };
    reader_.focusShown = [this] { return shown_ && keys_ != nullptr; };
    reader_.opponentFaceUp = [this] { return ctx_ && window_.OpponentFaceUp(); };
    reader_.cardRect = [this](const TableFocus& focus) {
        if (!ctx_)
            return QRect();
        const AreaRect r = FocusRingRect(ctx_->state, window_.Display(), Frame(), focus);
        // The ring's rectangle is in client coordinates, while accessibility positions are given
        // on the screen, so the corner is mapped and the size kept.
        return QRect(
            window_.Client()->mapToGlobal(QPoint(r.left, r.top)), QSize(r.width, r.height));
    };
    reader_.statusText = [this] {
        const QString& text = window_.StatusMessage();
        return text.isEmpty() ? window_.StatusBarPart().StartPrompt() : text;
    };
    reader_.statusFields = [this] { return window_.StatusBarPart().FieldTexts(); };
    reader_.panelText = [this](AccessibleArea area) { return PanelText(area); };
    for (TableArea area : CardAreas)
        ExposeTableArea(window.Area(area), AccessibleOf(area), &reader_);
    ExposeTableArea(window.StatusBar(), AccessibleArea::StatusBar, &reader_);
    ExposeTableArea(window.Panels().SheetWidget(), AccessibleArea::ScoreSheet, &reader_);
    ExposeTableArea(window.Panels().BannerWidget(0), AccessibleArea::PlayerBanner, &reader_);
    ExposeTableArea(window.Panels().BannerWidget(1), AccessibleArea::OpponentBanner, &reader_);
    ExposeTableArea(window.Panels().RulesWidget(), AccessibleArea::RulesPanel, &reader_);
    ExposeTableArea(notices_, AccessibleArea::Notices, &reader_);
}

TableKeyboard::~TableKeyboard() {
    // The areas were given a pointer to reader_, which is a member and goes with this object, so
    // they are made to forget it first.
    for (TableArea area : CardAreas)
        ForgetTableArea(window_.Area(area));
    for (QWidget* widget : std::initializer_list<QWidget*> { window_.StatusBar(),
             window_.Panels().SheetWidget(), window_.Panels().BannerWidget(0),
             window_.Panels().BannerWidget(1), window_.Panels().RulesWidget(), notices_ })
        ForgetTableArea(widget);
    // The earlier observer is put back only if this one is still the context's current observer.
    if (ctx_ && ctx_->observer == &playNotices_)
        ctx_->observer = playNotices_.next;
}

void TableKeyboard::Attach(GameContext& ctx, PlayerProfile& profile) {
    ctx_ = &ctx;
    profile_ = &profile;
    reader_.ctx = &ctx;
    // The opponent's plays are told as they are made; the game's own observer (its trace)
    // hears of everything as before.
    if (ctx.observer != &playNotices_) {
        // The previous observer becomes the next link. Without the test, attaching twice to the
        // same game would make the relay its own successor.
        playNotices_.next = ctx.observer;
        ctx.observer = &playNotices_;
    }
}

void TableKeyboard::Notice(const QString& text) {
    if (!text.isEmpty())
        AnnounceNotice(notices_, text);
}

QString TableKeyboard::PanelText(AccessibleArea area) const {
    // Attach sets the context and the profile together, so this one test covers the uses of
    // profile_ below.
    if (!ctx_)
        return {};
    const GameContext& ctx = *ctx_;
    const GameState& s = ctx.state;
    switch (area) {
    case AccessibleArea::ScoreSheet: {
        QString text
            = QCoreApplication::translate("Table", "Score sheet, game %1").arg(s.GameNumber);
        const auto& rounds = profile_->scoreboard.RoundsTable;
        // Before the first round is scored there is nothing to list, and the totals are left out
        // too.
        if (rounds.empty())
            return text;
        // Rounds are numbered from 1, so the first entry reads like "; round 1: you 40, opponent
        // 15".
        for (std::size_t i = 0; i < rounds.size(); ++i)
            text += QCoreApplication::translate("Table", "; round %1: you %2, opponent %3")
                        .arg(i + 1)
                        .arg(rounds[i].PlayerPoints)
                        .arg(rounds[i].OpponentPoints);
        return text
            + QCoreApplication::translate("Table", "; totals: you %1, opponent %2")
                  .arg(s.GameTotal.player)
                  .arg(s.GameTotal.opponent);
    }
    case AccessibleArea::PlayerBanner:
        // Both texts go into one arg call, which fills the markers in a single pass; a player name
        // that itself contains "%2" is therefore left as typed.
        return QCoreApplication::translate("Table", "%1,%2 won")
            .arg(QString::fromStdString(profile_->CurrentPlayer),
                Translated(GamesWonText(s.GamesWon.player)));
    case AccessibleArea::OpponentBanner: {
        // The setting is held within 0 and kSkillLevelCount - 1, so an out-of-range value still
        // yields a name.
        const int skill
            = std::clamp(static_cast<int>(ctx.prefs.OpponentSkill), 0, kSkillLevelCount - 1);
        return QCoreApplication::translate("Table", "%1,%2 won")
            .arg(Translated(SkillName(skill)), Translated(GamesWonText(s.GamesWon.opponent)));
    }
    case AccessibleArea::RulesPanel: {
        const bool bonuses = window_.Panels().ShowingBonuses();
        const auto texts
            = bonuses ? ActiveBonusTexts(ctx.prefs.rules) : ActiveRuleTexts(ctx.prefs.rules);
        QStringList items;
        for (const std::string& t : texts)
            items << Translated(t);
        const QString list = items.isEmpty() ? QCoreApplication::translate("Table", "none")
                                             : items.join(QStringLiteral(", "));
        return (bonuses ? QCoreApplication::translate("Table", "Bonuses: %1")
                        : QCoreApplication::translate("Table", "Rules: %1"))
            .arg(list);
    }
    default:
        return {};
    }
}

// Compares the hand with the selection seen last time. Cards are matched by number and not by
// slot, so sorting or moving them announces nothing; only a card whose own selected state changed
// is told. The context must be set, which Refresh checks before calling.
void TableKeyboard::TellSelectionChanges() {
    const Hand& hand = ctx_->state.PlayerHand;
    std::map<int, bool> now;
    for (int slot = 1; slot <= hand.SlotCount; ++slot) {
        if (!hand.HasCard(slot))
            continue;
        const int number = NumberOf(hand[slot]);
        const bool selected = hand.IsSelected(slot);
        now[number] = selected;
        const auto before = selection_.find(number);
        // A card not seen before, such as one just drawn, is recorded silently.
        if (before == selection_.end() || before->second == selected)
            continue;
        AnnounceSelection(window_.Area(TableArea::PlayerArea), slot);
        Notice((selected ? QCoreApplication::translate("Table", "%1 selected")
                         : QCoreApplication::translate("Table", "%1 deselected"))
                   .arg(Translated(CardName(hand[slot]))));
    }
    // The record is replaced whole, so cards that have left the hand are dropped and count as new
    // if they return.
    selection_ = std::move(now);
}

// Here and in the three methods below, only the opponent's plays become notices, but both sides'
// plays are passed on, so the next observer misses nothing.
void TableKeyboard::PlayNotices::TookStock(SideCode side, CardCode card) {
    if (side == SideCode::Opponent)
        keyboard_.Notice(Translated(OpponentTookStockPhrase()));
    PlayRelay::TookStock(side, card);
}
void TableKeyboard::PlayNotices::TookDiscards(
    SideCode side, int position, const std::vector<CardCode>& cards) {
    if (side == SideCode::Opponent)
        keyboard_.Notice(Translated(OpponentTookDiscardsPhrase(cards)));
    PlayRelay::TookDiscards(side, position, cards);
}
void TableKeyboard::PlayNotices::Melded(SideCode side, int meld, bool isNew,
    const std::vector<CardCode>& cards, int points, const Meld& result) {
    if (side == SideCode::Opponent)
        keyboard_.Notice(Translated(OpponentMeldedPhrase(meld, isNew, cards)));
    PlayRelay::Melded(side, meld, isNew, cards, points, result);
}
void TableKeyboard::PlayNotices::Discarded(SideCode side, CardCode card) {
    if (side == SideCode::Opponent)
        keyboard_.Notice(Translated(OpponentDiscardedPhrase(card)));
    PlayRelay::Discarded(side, card);
}

void TableKeyboard::SetInteraction(TableInteraction* interaction) {
    // The old handler refers to the interaction it was made with, so it is dropped before anything
    // else. Passing null leaves the keyboard inactive, and keys then go on to their usual
    // receivers.
    keys_.reset();
    if (!interaction || !ctx_)
        return;
    keys_ = std::make_unique<TableKeys>(*ctx_, *profile_, window_.App(), *interaction);
    keys_->areaEnabled = [this](TableArea area) { return window_.Area(area)->isEnabled(); };
    keys_->focusMoved = [this](const TableFocus& focus) { FocusMoved(focus); };
    window_.Client()->setFocus();
}

// Returns false for a key the table does not use and then leaves the output unset, so callers must
// not read it.
bool TableKeyboard::KeyOf(const QKeyEvent& event, TableKey& key) {
    // The keypad flag is removed so that the keypad's arrows and Enter count as plain keys.
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    const bool plain = mods == Qt::NoModifier;
    const bool ctrl = mods == Qt::ControlModifier;
    switch (event.key()) {
    case Qt::Key_Tab:
        if (!plain)
            return false;
        key = TableKey::Next;
        return true;
    case Qt::Key_Backtab:
        // Qt reports Shift+Tab as Backtab, normally with Shift still among the modifiers, so both
        // forms are accepted.
        if (mods != Qt::ShiftModifier && !plain)
            return false;
        key = TableKey::Previous;
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!plain && !ctrl)
            return false;
        // Control turns a step of the focus into a move: Left alone gives Left, Ctrl+Left gives
        // MoveLeft.
        key = event.key() == Qt::Key_Left ? (ctrl ? TableKey::MoveLeft : TableKey::Left)
                                          : (ctrl ? TableKey::MoveRight : TableKey::Right);
        return true;
    default:
        break;
    }
    // The remaining keys count only without modifiers, so combinations such as Ctrl+S stay free
    // for shortcuts.
    if (!plain)
        return false;
    switch (event.key()) {
    case Qt::Key_Up:
        key = TableKey::Up;
        return true;
    case Qt::Key_Down:
        key = TableKey::Down;
        return true;
    case Qt::Key_Home:
        key = TableKey::Home;
        return true;
    case Qt::Key_End:
        key = TableKey::End;
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = TableKey::Enter;
        return true;
    case Qt::Key_Space:
        key = TableKey::Space;
        return true;
    case Qt::Key_Delete:
    case Qt::Key_D:
        key = TableKey::Discard;
        return true;
    case Qt::Key_S:
        key = TableKey::Sort;
        return true;
    default:
        return false;
    }
}

bool TableKeyboard::eventFilter(QObject* watched, QEvent* event) {
    // Changes to the areas on the client may move what the ring surrounds, so a refresh is queued
    // and the event passes on untouched.
    if (event->type() == QEvent::Paint || event->type() == QEvent::Show
        || event->type() == QEvent::Hide || event->type() == QEvent::Move) {
        // The ring itself is left out: Refresh shows and hides it, and reacting to that would
        // queue one refresh after another.
        if (watched != window_.Client() && watched != ring_ && watched->parent() == window_.Client()
            && watched->isWidgetType())
            QueueRefresh();
        return false;
    }
    if (event->type() != QEvent::KeyPress || !keys_ || !watched->isWidgetType())
        return false;
    // The keys reach the table from whichever part of the Main window holds the keyboard (the
    // score sheet may); the menu bar keeps its own while it is being worked.
    auto* target = static_cast<QWidget*>(watched);
    // Keys for other windows, for the menu bar, or pressed while a popup is open are not taken.
    if (target->window() != &window_ || qobject_cast<QMenuBar*>(target)
        || QApplication::activePopupWidget())
        return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    TableKey key;
    if (!KeyOf(*keyEvent, key))
        return false;
    const bool wasShown = shown_;
    // Set before the key is handled, because handling it may call FocusMoved, which draws the ring
    // only when this is true.
    shown_ = true;
    const TableFocus before = keys_->Focus();
    // The phrase is taken before the key acts, since the key may change the card's state and the
    // two wordings are compared below.
    const std::string phrase = ctx_ ? FocusPhrase(ctx_->state, before) : std::string();
    const bool moves = key == TableKey::Next || key == TableKey::Previous || key == TableKey::Left
        || key == TableKey::Right || key == TableKey::Up || key == TableKey::Down
        || key == TableKey::Home || key == TableKey::End;
    keys_->Key(key);
    const TableFocus after = keys_->Focus();
    // A hand card selected or put back is told again (a refusal's words are left alone); so is
    // the focus on the first key that moves it nowhere.
    if (after == before && ctx_) {
        // Space on a hand card leaves the focus where it is but changes its phrase when the card
        // becomes selected; a refused key leaves both alone and is not spoken here.
        const bool selection = before.place == FocusPlace::Hand
            && (key == TableKey::Space || key == TableKey::Enter)
            && FocusPhrase(ctx_->state, after) != phrase;
        if (selection) {
            // The selection's own notice and state change tell the tools; the game says it.
            Refresh();
            SpeakFocus(*ctx_, FocusPhrase(ctx_->state, after));
        } else if (!wasShown && moves) {
            // The first key may only bring up the ring, for instance Left on the leftmost card;
            // the place is then told although the focus did not move.
            FocusMoved(after);
        }
    }
    Refresh();
    // The key is consumed, so the widget that had the keyboard does not act on it as well.
    return true;
}

void TableKeyboard::FocusMoved(const TableFocus& focus) {
    Refresh();
    if (!ctx_)
        return;
    // A place without a widget is not announced as focused, but its phrase is still spoken.
    if (QWidget* area = WidgetOf(focus.place))
        AnnounceFocus(area);
    SpeakFocus(*ctx_, FocusPhrase(ctx_->state, focus));
}

// Hides the ring only; the focus stays where it was, and the next key continues from there.
void TableKeyboard::MouseUsed() {
    if (!shown_)
        return;
    shown_ = false;
    Refresh();
}

void TableKeyboard::StatusChanged() {
    AnnounceStatusChanged(window_.StatusBar());
    // Every new prompt and refusal is a notice, heard wherever the focus is.
    const QString& message = window_.StatusMessage();
    const QString text = message.isEmpty() ? window_.StatusBarPart().StartPrompt() : message;
    // The trimmed text is compared with the last one told, so setting the same prompt again does
    // not repeat the notice.
    if (text.trimmed() != lastStatus_) {
        lastStatus_ = text.trimmed();
        Notice(lastStatus_);
    }
}

// Gathers a burst of events into one refresh: the first call starts a zero timer, and later ones
// return until it fires. If this object is destroyed first, Qt drops the call, since it is the
// timer's context.
void TableKeyboard::QueueRefresh() {
    if (refreshQueued_)
        return;
    refreshQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before refreshing, so a change made during the refresh can queue another.
        refreshQueued_ = false;
        Refresh();
    });
}

QWidget* TableKeyboard::WidgetOf(FocusPlace place) const {
    switch (place) {
    case FocusPlace::Stock:
        return window_.Area(TableArea::DeckBox);
    case FocusPlace::Discards:
        return window_.Area(TableArea::DiscardArea);
    case FocusPlace::Hand:
        return window_.Area(TableArea::PlayerArea);
    case FocusPlace::Melds:
        return window_.Area(TableArea::MeldArea);
    case FocusPlace::Table:
        return window_.Area(TableArea::Table);
    }
    return nullptr;
}

FocusFrame TableKeyboard::Frame() const {
    FocusFrame f;
    f.stock = RectOf(window_.Area(TableArea::DeckBox));
    f.discards = RectOf(window_.Area(TableArea::DiscardArea));
    f.hand = RectOf(window_.Area(TableArea::PlayerArea));
    f.melds = RectOf(window_.Area(TableArea::MeldArea));
    f.table = RectOf(window_.Area(TableArea::Table));
    // One pixel less than the card width, as in the drawing code: 71 for cards of 72.
    f.drawnWidth = window_.CardWidth() - 1;
    f.cardHeight = CardHeightFor(window_.CardWidth());
    f.staggerHand = ctx_ && ctx_->prefs.StaggerHand;
    return f;
}

// The ring needs a key handler, a round in play and a user who can act, so it stays away while
// waiting for the start, during the deal and while the AutoPlayer runs. The focused area must be
// visible too.
bool TableKeyboard::RingWanted() const {
    if (!shown_ || !keys_ || !ctx_ || ctx_->state.NoRound || ctx_->flow.WaitingForStart
        || ctx_->autoPlay.AutoPlayerRunning || window_.Display().Dealing)
        return false;
    const QWidget* area = WidgetOf(keys_->Focus().place);
    return area && area->isVisible();
}

void TableKeyboard::Refresh() {
    if (RingWanted()) {
        // RingWanted has already checked the context and the key handler, so both can be used
        // here.
        const AreaRect r = FocusRingRect(ctx_->state, window_.Display(), Frame(), keys_->Focus());
        ring_->Frame(QRect(r.left, r.top, r.width, r.height), ToQColor(ctx_->prefs.ErrorBackColor),
            ToQColor(ctx_->prefs.ErrorTextColor));
    } else if (ring_->isVisible()) {
        ring_->hide();
    }
    if (!ctx_)
        return;
    // Selections are compared on each refresh, so a card selected with the mouse is noticed too
    // once a repaint queues one.
    TellSelectionChanges();
    for (TableArea area : CardAreas) {
        QWidget* widget = window_.Area(area);
        // Interfaces are asked for only while announcements are heard, which spares the work when
        // no tool is listening.
        QAccessibleInterface* iface
            = AnnouncementsHeard() ? QAccessible::queryAccessibleInterface(widget) : nullptr;
        if (!iface)
            continue;
        const QString name = iface->text(QAccessible::Name);
        auto& last = names_[widget];
        if (name != last) {
            // The new name is stored before it is announced, so a refresh set off by the
            // announcement finds nothing changed.
            last = name;
            AnnounceAreaChanged(widget);
        }
    }
}

} // namespace quorvane

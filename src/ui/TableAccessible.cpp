/*
 * Gives Qt's accessibility layer a tree for each registered table widget: the area, then its
 * cards, melds or status fields, then a meld's cards. ExposeTableArea records the widget, and
 * TableFactory turns that record into an AreaInterface when Qt asks. Child interfaces are made on
 * demand and stand for positions, not particular cards, so they read the game afresh through the
 * shared TableReader, and a position past the current count is invalid. The Announce functions
 * send change events to the tools or a set receiver; the game must be changed first, because
 * listeners read it back here.
 */
#include "ui/TableAccessible.h"

#include "game/GameContext.h"
#include "ui/DrawnAccessible.h"
#include "ui/Translation.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <map>
#include <memory>
#include <vector>

namespace quorvane {

namespace {

// What TableFactory needs to build a widget's interface. An AreaInterface copies both members when
// it is made, so a later change to the entry does not reach an interface that already exists.
struct Exposed {
    AccessibleArea area;
    // Not owned: it must live until ForgetTableArea. Its ctx, statusFields and panelText may be
    // unset, as they are tested before use; the other functions are called untested and must be
    // set before a tool asks.
    const TableReader* reader;
};

// Keyed by the widget's address, which is compared but never dereferenced. An entry stays until
// ForgetTableArea, so a widget destroyed without that call could lend its entry to a new object at
// the same address.
std::map<const QObject*, Exposed>& Registry() {
    static std::map<const QObject*, Exposed> registry;
    return registry;
}

// The child classes hold a pointer to the area and the area creates them, so their members that
// use it are defined after AreaInterface.
class AreaInterface;

// The latest notice of each notices widget. It is kept outside AreaInterface because a notice can
// arrive before any tool has caused the interface to be made.
std::map<const QObject*, QString>& NoticeTexts() {
    static std::map<const QObject*, QString> texts;
    return texts;
}

// A field of the status bar ("Round: 2"), read from the bar each time.
class FieldInterface : public DrawnLeafAccessible {
public:
    FieldInterface(AreaInterface* bar, int index)
        : bar_(bar)
        , index_(index) { }
    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State st;
        st.invalid = !isValid();
        st.readOnly = true;
        return st;
    }

private:
    AreaInterface* bar_;
    int index_;
};

// A card of an area or of a meld, or a meld of the meld area: read from the game each time.
class NodeInterface : public DrawnAccessible {
public:
    // meld > 0 with index -1: the meld itself; otherwise card `index` (0-based) of the area or
    // of meld `meld`.
    NodeInterface(AreaInterface* area, QAccessibleInterface* parent, int meld, int index)
        : area_(area)
        , parent_(parent)
        , meld_(meld)
        , index_(index) { }
    ~NodeInterface() override;

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override {
        return IsMeld() ? QAccessible::List : QAccessible::ListItem;
    }
    QAccessible::State state() const override;

    // Tells the kinds apart by the two numbers: (meld 2, index -1) is the second meld, (2, 0) is
    // that meld's first card, and (0, 0) is the first card of the area itself.
    bool IsMeld() const { return meld_ > 0 && index_ < 0; }
    TableFocus Place() const;

private:
    AreaInterface* area_;
    QAccessibleInterface* parent_;
    int meld_;
    int index_;
    mutable std::vector<QAccessible::Id> cards_; // a meld's cards
};

// The interface of one widget and the root of its nodes. Stock, table, panels and notices have no
// children and answer for themselves; the card areas and the status bar hand out child interfaces
// by position.
class AreaInterface : public QAccessibleWidget {
public:
    AreaInterface(QWidget* widget, AccessibleArea area, const TableReader* reader)
        : QAccessibleWidget(widget, RoleOf(area))
        , area_(area)
        , reader_(reader) { }
    // The children hold plain pointers to this area, so they must be deleted with it. Qt's cache
    // owns them, which is why they are removed by id and not with delete.
    ~AreaInterface() override {
        for (QAccessible::Id id : children_)
            QAccessible::deleteAccessibleInterface(id);
    }

    // Static because the constructor calls it for the base class, before area_ is set. The areas
    // left to the default are the ones whose children are cards or melds.
    static QAccessible::Role RoleOf(AccessibleArea area) {
        switch (area) {
        case AccessibleArea::Stock:
            return QAccessible::Button;
        case AccessibleArea::Table:
            return QAccessible::Pane;
        case AccessibleArea::StatusBar:
            return QAccessible::StatusBar;
        case AccessibleArea::ScoreSheet:
        case AccessibleArea::PlayerBanner:
        case AccessibleArea::OpponentBanner:
        case AccessibleArea::RulesPanel:
            return QAccessible::StaticText;
        case AccessibleArea::Notices:
            return QAccessible::Notification;
        default:
            return QAccessible::List;
        }
    }

    // Needs a non-null ctx. The nodes rely on childCount for this: without a ctx it is 0, so they
    // are invalid and stop before reading the game.
    const GameContext& Ctx() const { return *reader_->ctx; }
    const TableReader& Reader() const { return *reader_; }
    AccessibleArea Area() const { return area_; }

    // The current count decides which children are valid, so everything that hides cards from the
    // tools works by returning 0 here.
    int childCount() const override {
        if (!reader_->ctx)
            return 0;
        // Tested before the round checks below, so that the fields can still be read between
        // rounds.
        if (area_ == AccessibleArea::StatusBar)
            return reader_->statusFields ? static_cast<int>(reader_->statusFields().size()) : 0;
        const GameState& s = Ctx().state;
        if (s.NoRound || Ctx().flow.WaitingForStart)
            return 0;
        switch (area_) {
        case AccessibleArea::Hand:
            return s.PlayerHand.CardCount;
        case AccessibleArea::Discards:
            return s.DiscardCount;
        case AccessibleArea::Melds:
            return s.Melds.MeldCount;
        case AccessibleArea::OpponentHand:
            // While the opponent's cards are face down there are no children, and nodes made
            // earlier turn invalid and lose their names. That keeps hidden cards from being read
            // out.
            return reader_->opponentFaceUp() ? s.OpponentHand.CardCount : 0;
        default:
            return 0;
        }
    }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Fills the list in order up to the asked index, so an entry's place in children_ equals
        // its position. Asking for child 2 first makes children 0, 1 and 2.
        while (static_cast<int>(children_.size()) <= index) {
            const int i = static_cast<int>(children_.size());
            if (area_ == AccessibleArea::StatusBar) {
                children_.push_back(QAccessible::registerAccessibleInterface(
                    new FieldInterface(const_cast<AreaInterface*>(this), i)));
                continue;
            }
            // Melds are numbered from 1 in the game, so child 0 becomes meld 1, with index -1
            // marking the meld itself. Cards of other areas keep the 0-based index.
            auto* node = area_ == AccessibleArea::Melds
                ? new NodeInterface(
                    const_cast<AreaInterface*>(this), const_cast<AreaInterface*>(this), i + 1, -1)
                : new NodeInterface(
                    const_cast<AreaInterface*>(this), const_cast<AreaInterface*>(this), 0, i);
            children_.push_back(QAccessible::registerAccessibleInterface(node));
        }
        return QAccessible::accessibleInterface(children_[static_cast<std::size_t>(index)]);
    }
    // Looks only among children already made. One left over from a larger count gives -1: after a
    // hand shrinks from 11 cards to 10, the node at position 10 is no longer a child.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t i = 0; i < children_.size(); ++i)
            if (QAccessible::accessibleInterface(children_[i]) == child)
                return static_cast<int>(i) < childCount() ? static_cast<int>(i) : -1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* c = child(i);
            if (c && c->rect().contains(x, y))
                return c;
        }
        return nullptr;
    }
    // A meld never reports focus itself, so its cards are searched one level down. Stock and table
    // have no children and give null; their focus shows in their own state.
    QAccessibleInterface* focusChild() const override {
        if (!reader_->focusShown())
            return nullptr;
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* c = child(i);
            if (c && c->state().focused)
                return c->focusChild() ? c->focusChild() : c;
            if (c)
                for (int k = 0; k < c->childCount(); ++k)
                    if (c->child(k)->state().focused)
                        return c->child(k);
        }
        return nullptr;
    }

    QString text(QAccessible::Text t) const override {
        // Answered before the ctx test, since a notice depends only on the stored text and must be
        // readable without a game.
        if (area_ == AccessibleArea::Notices) {
            const auto it = NoticeTexts().find(object());
            return t == QAccessible::Name && it != NoticeTexts().end() ? it->second : QString();
        }
        if (!reader_->ctx)
            return {};
        // The game's scores are the bar's value, and its description for the tools that read
        // no value of a status bar.
        if ((t == QAccessible::Value || t == QAccessible::Description)
            && area_ == AccessibleArea::StatusBar) {
            const GameState& s = Ctx().state;
            return QCoreApplication::translate("Table", "Your score %1, opponent's score %2")
                .arg(s.GameTotal.player)
                .arg(s.GameTotal.opponent);
        }
        if (t != QAccessible::Name)
            return {};
        const GameState& s = Ctx().state;
        switch (area_) {
        case AccessibleArea::Stock:
            return Translated(StockName(s));
        case AccessibleArea::Discards:
            return Translated(PileName(s.DiscardCount));
        case AccessibleArea::Hand:
            return Translated(HandName(s.PlayerHand));
        case AccessibleArea::Melds:
            return Translated(MeldsName(s.Melds));
        case AccessibleArea::Table:
            return Translated(TableName());
        case AccessibleArea::OpponentHand:
            return Translated(OpponentHandName(s.OpponentHand));
        case AccessibleArea::StatusBar:
            return reader_->statusText();
        case AccessibleArea::ScoreSheet:
        case AccessibleArea::PlayerBanner:
        case AccessibleArea::OpponentBanner:
        case AccessibleArea::RulesPanel:
            return reader_->panelText ? reader_->panelText(area_) : QString();
        case AccessibleArea::Notices:
            break;
        }
        return {};
    }
    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        if (area_ == AccessibleArea::Notices) {
            // Never drawn, but on show to the tools, which speak each notice as it shows.
            st.invisible = false;
            st.offscreen = false;
            st.readOnly = true;
            return st;
        }
        // Replaces the widget's own flag: these are the areas the table's keys can move to,
        // whatever Qt's focus policy for the widget says.
        st.focusable = area_ == AccessibleArea::Stock || area_ == AccessibleArea::Discards
            || area_ == AccessibleArea::Hand || area_ == AccessibleArea::Melds
            || area_ == AccessibleArea::Table;
        if (!reader_->ctx)
            return st;
        const TableFocus f = reader_->focus();
        // Only stock and table take the focus as a whole. For hand, discards and melds the flag
        // stays off here and is set on the focused card, so that two objects do not claim it at
        // once.
        st.focused = reader_->focusShown()
            && ((area_ == AccessibleArea::Stock && f.place == FocusPlace::Stock)
                || (area_ == AccessibleArea::Table && f.place == FocusPlace::Table));
        return st;
    }

private:
    AccessibleArea area_;
    const TableReader* reader_;
    // Ids, not pointers, because Qt's cache owns the interfaces. The list grows and never shrinks
    // while the area lives; surplus entries become valid again when the count rises. Mutable
    // because the const child() fills it.
    mutable std::vector<QAccessible::Id> children_;
};

bool FieldInterface::isValid() const {
    // An unset statusFields gives a count of 0, so this test also keeps text() from calling an
    // empty function.
    return bar_->isValid() && index_ < bar_->childCount();
}

QWindow* FieldInterface::window() const {
    return bar_->window();
}

QAccessibleInterface* FieldInterface::parent() const {
    return bar_;
}

QString FieldInterface::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || !isValid())
        return {};
    return bar_->Reader().statusFields()[index_];
}

QRect FieldInterface::rect() const {
    // The reader supplies no rectangle for a single field, so each field answers with the whole
    // bar's.
    return isValid() ? bar_->rect() : QRect();
}

NodeInterface::~NodeInterface() {
    for (QAccessible::Id id : cards_)
        QAccessible::deleteAccessibleInterface(id);
}

// Translates this node's position into the terms the game's focus uses, so that state(), text()
// and rect() can compare or look up the same place.
TableFocus NodeInterface::Place() const {
    const GameContext& ctx = area_->Ctx();
    TableFocus f;
    switch (area_->Area()) {
    case AccessibleArea::Hand:
        f.place = FocusPlace::Hand;
        // Children count cards while the focus counts slots, and a hand may have empty slots, so
        // the index has to be converted.
        f.index = CardPlaceOfChild(ctx, AccessibleArea::Hand, index_);
        break;
    case AccessibleArea::Discards:
        f.place = FocusPlace::Discards;
        f.index = index_ + 1;
        break;
    case AccessibleArea::Melds:
        f.place = FocusPlace::Melds;
        f.index = meld_;
        // Card numbers start at 1: the first card of meld 2 gives index 2, card 1. The meld
        // itself, with index -1, gives card 0.
        f.card = index_ + 1;
        break;
    default:
        f.place = FocusPlace::Table; // the opponent's cards take no focus
        f.index = CardPlaceOfChild(ctx, AccessibleArea::OpponentHand, index_);
        break;
    }
    return f;
}

// Meld numbers start at 1 and card indexes at 0, hence <= for one and < for the other. The meld's
// number is checked before Melds is indexed, so a meld that has gone is not looked up.
bool NodeInterface::isValid() const {
    if (!area_->isValid())
        return false;
    if (IsMeld())
        return meld_ <= area_->childCount();
    if (meld_ > 0)
        return meld_ <= area_->childCount() && index_ < area_->Ctx().state.Melds[meld_].Count;
    return index_ < area_->childCount();
}

QWindow* NodeInterface::window() const {
    return area_->window();
}

int NodeInterface::childCount() const {
    if (!IsMeld() || !isValid())
        return 0;
    return area_->Ctx().state.Melds[meld_].Count;
}

QAccessibleInterface* NodeInterface::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    // Each new node has this meld's number and an index of 0 or more, so it is a card and has no
    // children of its own. This meld is its parent and deletes it.
    while (static_cast<int>(cards_.size()) <= index) {
        auto* node = new NodeInterface(
            area_, const_cast<NodeInterface*>(this), meld_, static_cast<int>(cards_.size()));
        cards_.push_back(QAccessible::registerAccessibleInterface(node));
    }
    return QAccessible::accessibleInterface(cards_[static_cast<std::size_t>(index)]);
}

int NodeInterface::indexOfChild(const QAccessibleInterface* child) const {
    for (std::size_t i = 0; i < cards_.size(); ++i)
        if (QAccessible::accessibleInterface(cards_[i]) == child)
            return static_cast<int>(i) < childCount() ? static_cast<int>(i) : -1;
    return -1;
}

QString NodeInterface::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || !isValid())
        return {};
    const GameState& s = area_->Ctx().state;
    if (IsMeld())
        return Translated(MeldName(s.Melds, meld_));
    const TableFocus f = Place();
    // Place() gives the table as the place for these cards, so FocusedCard cannot find them; the
    // slot is read from the opponent's hand directly.
    if (area_->Area() == AccessibleArea::OpponentHand)
        return s.OpponentHand.HasCard(f.index) ? Translated(CardName(s.OpponentHand[f.index]))
                                               : QString();
    const CardCode card = FocusedCard(s, f);
    return card != 0 ? Translated(CardName(card)) : QString();
}

QRect NodeInterface::rect() const {
    if (!isValid())
        return {};
    TableFocus f = Place();
    // Place() gave card 0, which is no card. Asking for card 1 makes the meld report its first
    // card's rectangle.
    if (IsMeld())
        f.card = 1;
    if (area_->Area() == AccessibleArea::OpponentHand)
        return area_->rect();
    return area_->Reader().cardRect(f);
}

QAccessible::State NodeInterface::state() const {
    QAccessible::State st;
    if (!isValid()) {
        st.invalid = true;
        return st;
    }
    const AccessibleArea area = area_->Area();
    const GameState& s = area_->Ctx().state;
    const bool ownCards = area == AccessibleArea::Hand || area == AccessibleArea::Discards
        || (area == AccessibleArea::Melds && !IsMeld());
    st.focusable = ownCards || IsMeld();
    if (area == AccessibleArea::Hand) {
        st.selectable = true;
        st.multiSelectable = true;
        st.selected = s.PlayerHand.IsSelected(Place().index);
    }
    // An opponent's card is neither a meld nor one of ownCards, so its flag stays off. Without
    // that split its place, the table, could match a focus on the table itself. The card number is
    // compared only in melds, where place and index name just the meld.
    if (area_->Reader().focusShown()) {
        const TableFocus focus = area_->Reader().focus();
        const TableFocus mine = Place();
        if (IsMeld())
            st.focused = false;
        else if (ownCards)
            st.focused = focus.place == mine.place && focus.index == mine.index
                && (mine.place != FocusPlace::Melds || focus.card == mine.card);
    }
    return st;
}

// Null means that events go to Qt. SetAnnouncer assigns through the returned reference.
Announcer& TheAnnouncer() {
    static Announcer announcer = nullptr;
    return announcer;
}

// Whether anyone hears announcements: without them the tools' interfaces are not even made.
bool Heard() {
    return TheAnnouncer() != nullptr || QAccessible::isActive();
}

// The event lives on the caller's stack, so a receiver must finish with it before returning.
void Announce(QAccessibleEvent& event) {
    if (TheAnnouncer())
        TheAnnouncer()(&event);
    else
        QAccessible::updateAccessibility(&event);
}

// Ignores the class name and matches the object itself. Null for an unregistered object lets Qt go
// on to its other factories.
QAccessibleInterface* TableFactory(const QString&, QObject* object) {
    const auto it = Registry().find(object);
    if (it == Registry().end())
        return nullptr;
    // The cast holds because ExposeTableArea, which takes a QWidget, is the only place that adds
    // entries.
    auto* widget = static_cast<QWidget*>(object);
    return new AreaInterface(widget, it->second.area, it->second.reader);
}

// Searches like focusChild, but falls back to the area, so a focus event has a target when no card
// holds the focus. Walking the children creates their interfaces.
QAccessibleInterface* NodeOfFocus(QWidget* areaWidget) {
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(areaWidget);
    if (!area)
        return nullptr;
    for (int i = 0; i < area->childCount(); ++i) {
        QAccessibleInterface* c = area->child(i);
        if (!c)
            continue;
        if (c->state().focused)
            return c;
        for (int k = 0; k < c->childCount(); ++k)
            if (c->child(k)->state().focused)
                return c->child(k);
    }
    return area;
}

} // namespace

int CardPlaceOfChild(const GameContext& ctx, AccessibleArea area, int child) {
    if (area == AccessibleArea::Discards)
        return child + 1;
    const Hand& hand
        = area == AccessibleArea::OpponentHand ? ctx.state.OpponentHand : ctx.state.PlayerHand;
    // Counts occupied slots until the child's number is reached. With cards in slots 1, 3 and 4,
    // child 1 is slot 3: slot 1 brings seen to 0, slot 2 is skipped, slot 3 brings it to 1. A
    // child past the last card gives 0, which is no slot.
    int seen = -1;
    for (int slot = 1; slot <= hand.SlotCount; ++slot)
        if (hand.HasCard(slot) && ++seen == child)
            return slot;
    return 0;
}

void ExposeTableArea(QWidget* widget, AccessibleArea area, const TableReader* reader) {
    // The static initialiser runs once, so the factory is installed on the first call only,
    // however many widgets are exposed.
    static const bool installed = [] {
        QAccessible::installFactory(TableFactory);
        return true;
    }();
    (void)installed;
    // Should happen before a tool first asks about the widget, because Qt keeps the interface it
    // made for an object and would not ask the factory again.
    Registry()[widget] = Exposed { area, reader };
}

void ForgetTableArea(QWidget* widget) {
    NoticeTexts().erase(widget);
    // The entry goes before the query below, so that the query cannot make a new AreaInterface on
    // the departing reader. A widget that was not registered, or was already forgotten, ends here.
    if (Registry().erase(widget) == 0)
        return;
    // An interface already made reads from the reader that goes: it goes first.
    const QAccessible::Id id = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget));
    if (id != 0)
        QAccessible::deleteAccessibleInterface(id);
}

void SetAnnouncer(Announcer announcer) {
    TheAnnouncer() = announcer;
}

bool AnnouncementsHeard() {
    return Heard();
}

void AnnounceFocus(QWidget* areaWidget) {
    if (!Heard())
        return;
    // Reached only when someone listens, since finding the node builds interfaces for the children
    // it passes.
    if (QAccessibleInterface* node = NodeOfFocus(areaWidget)) {
        QAccessibleEvent event(node, QAccessible::Focus);
        Announce(event);
    }
}

void AnnounceAreaChanged(QWidget* areaWidget) {
    if (!Heard())
        return;
    QAccessibleEvent name(areaWidget, QAccessible::NameChanged);
    Announce(name);
    // The name often carries the area's contents, but a tool that keeps its own list of children
    // needs this second event to fetch them again.
    QAccessibleEvent reorder(areaWidget, QAccessible::ObjectReorder);
    Announce(reorder);
}

// The widget must be one exposed as the hand: the cast below takes its children for NodeInterface,
// and their place index for a slot. Nothing is sent when the slot holds no card.
void AnnounceSelection(QWidget* handWidget, int slot) {
    if (!Heard())
        return;
    QAccessibleInterface* hand = QAccessible::queryAccessibleInterface(handWidget);
    if (!hand)
        return;
    for (int i = 0; i < hand->childCount(); ++i) {
        auto* node = static_cast<NodeInterface*>(hand->child(i));
        if (node && node->Place().index == slot) {
            QAccessible::State changed;
            // This marks which flag changed, not its new value, so it is true for a card put back
            // as well. The listener reads the value from the node's state().
            changed.selected = true;
            QAccessibleStateChangeEvent event(node, changed);
            Announce(event);
            return;
        }
    }
}

void AnnounceNotice(QWidget* noticesWidget, const QString& text) {
    // Stored even when nobody listens, so that a tool started later can read the last notice, and
    // before the events, because their receivers fetch the name from here.
    NoticeTexts()[noticesWidget] = text;
    if (!Heard())
        return;
    QAccessibleEvent name(noticesWidget, QAccessible::NameChanged);
    Announce(name);
    QAccessibleEvent shown(noticesWidget, QAccessible::ObjectShow);
    Announce(shown);
}

void AnnounceStatusChanged(QWidget* statusWidget) {
    if (!Heard())
        return;
    QAccessibleEvent name(statusWidget, QAccessible::NameChanged);
    Announce(name);
}

} // namespace quorvane

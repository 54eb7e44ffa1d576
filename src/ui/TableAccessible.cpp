#include "ui/TableAccessible.h"

#include "game/GameContext.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <QWindow>
#include <map>
#include <memory>
#include <vector>

namespace quorvane {

namespace {

struct Exposed {
    AccessibleArea area;
    const TableReader* reader;
};

std::map<const QObject*, Exposed>& Registry() {
    static std::map<const QObject*, Exposed> registry;
    return registry;
}

class AreaInterface;

// A card of an area or of a meld, or a meld of the meld area: read from the game each time.
class NodeInterface : public QAccessibleInterface {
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
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override;
    QAccessible::Role role() const override {
        return IsMeld() ? QAccessible::List : QAccessible::ListItem;
    }
    QAccessible::State state() const override;

    bool IsMeld() const { return meld_ > 0 && index_ < 0; }
    TableFocus Place() const;

private:
    AreaInterface* area_;
    QAccessibleInterface* parent_;
    int meld_;
    int index_;
    mutable std::vector<QAccessible::Id> cards_; // a meld's cards
};

class AreaInterface : public QAccessibleWidget {
public:
    AreaInterface(QWidget* widget, AccessibleArea area, const TableReader* reader)
        : QAccessibleWidget(widget, RoleOf(area))
        , area_(area)
        , reader_(reader) { }
    ~AreaInterface() override {
        for (QAccessible::Id id : children_)
            QAccessible::deleteAccessibleInterface(id);
    }

    static QAccessible::Role RoleOf(AccessibleArea area) {
        switch (area) {
        case AccessibleArea::Stock:
            return QAccessible::Button;
        case AccessibleArea::Table:
            return QAccessible::Pane;
        case AccessibleArea::StatusBar:
            return QAccessible::StatusBar;
        default:
            return QAccessible::List;
        }
    }

    const GameContext& Ctx() const { return *reader_->ctx; }
    const TableReader& Reader() const { return *reader_; }
    AccessibleArea Area() const { return area_; }

    int childCount() const override {
        if (!reader_->ctx)
            return 0;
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
            return reader_->opponentFaceUp() ? s.OpponentHand.CardCount : 0;
        default:
            return 0;
        }
    }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        while (static_cast<int>(children_.size()) <= index) {
            const int i = static_cast<int>(children_.size());
            auto* node = area_ == AccessibleArea::Melds
                ? new NodeInterface(
                    const_cast<AreaInterface*>(this), const_cast<AreaInterface*>(this), i + 1, -1)
                : new NodeInterface(
                    const_cast<AreaInterface*>(this), const_cast<AreaInterface*>(this), 0, i);
            children_.push_back(QAccessible::registerAccessibleInterface(node));
        }
        return QAccessible::accessibleInterface(children_[static_cast<std::size_t>(index)]);
    }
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
        if (!reader_->ctx)
            return {};
        if (t == QAccessible::Value && area_ == AccessibleArea::StatusBar) {
            const GameState& s = Ctx().state;
            return QString("Your score %1, opponent's score %2")
                .arg(s.GameTotal.player)
                .arg(s.GameTotal.opponent);
        }
        if (t != QAccessible::Name)
            return {};
        const GameState& s = Ctx().state;
        switch (area_) {
        case AccessibleArea::Stock:
            return QString::fromStdString(StockName(s));
        case AccessibleArea::Discards:
            return QString::fromStdString(PileName(s.DiscardCount));
        case AccessibleArea::Hand:
            return QString::fromStdString(HandName(s.PlayerHand));
        case AccessibleArea::Melds:
            return QString::fromStdString(MeldsName(s.Melds));
        case AccessibleArea::Table:
            return QString::fromStdString(TableName());
        case AccessibleArea::OpponentHand:
            return QString::fromStdString(OpponentHandName(s.OpponentHand));
        case AccessibleArea::StatusBar:
            return reader_->statusText();
        }
        return {};
    }
    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        st.focusable = area_ != AccessibleArea::StatusBar && area_ != AccessibleArea::OpponentHand;
        if (!reader_->ctx)
            return st;
        const TableFocus f = reader_->focus();
        st.focused = reader_->focusShown()
            && ((area_ == AccessibleArea::Stock && f.place == FocusPlace::Stock)
                || (area_ == AccessibleArea::Table && f.place == FocusPlace::Table));
        return st;
    }

private:
    AccessibleArea area_;
    const TableReader* reader_;
    mutable std::vector<QAccessible::Id> children_;
};

NodeInterface::~NodeInterface() {
    for (QAccessible::Id id : cards_)
        QAccessible::deleteAccessibleInterface(id);
}

TableFocus NodeInterface::Place() const {
    const GameContext& ctx = area_->Ctx();
    TableFocus f;
    switch (area_->Area()) {
    case AccessibleArea::Hand:
        f.place = FocusPlace::Hand;
        f.index = CardPlaceOfChild(ctx, AccessibleArea::Hand, index_);
        break;
    case AccessibleArea::Discards:
        f.place = FocusPlace::Discards;
        f.index = index_ + 1;
        break;
    case AccessibleArea::Melds:
        f.place = FocusPlace::Melds;
        f.index = meld_;
        f.card = index_ + 1;
        break;
    default:
        f.place = FocusPlace::Table; // the opponent's cards take no focus
        f.index = CardPlaceOfChild(ctx, AccessibleArea::OpponentHand, index_);
        break;
    }
    return f;
}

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
        return QString::fromStdString(MeldName(s.Melds, meld_));
    const TableFocus f = Place();
    if (area_->Area() == AccessibleArea::OpponentHand)
        return s.OpponentHand.HasCard(f.index)
            ? QString::fromStdString(CardName(s.OpponentHand[f.index]))
            : QString();
    const CardCode card = FocusedCard(s, f);
    return card != 0 ? QString::fromStdString(CardName(card)) : QString();
}

QRect NodeInterface::rect() const {
    if (!isValid())
        return {};
    TableFocus f = Place();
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

Announcer& TheAnnouncer() {
    static Announcer announcer = nullptr;
    return announcer;
}

// Whether anyone hears announcements: without them the tools' interfaces are not even made.
bool Heard() {
    return TheAnnouncer() != nullptr || QAccessible::isActive();
}

void Announce(QAccessibleEvent& event) {
    if (TheAnnouncer())
        TheAnnouncer()(&event);
    else
        QAccessible::updateAccessibility(&event);
}

QAccessibleInterface* TableFactory(const QString&, QObject* object) {
    const auto it = Registry().find(object);
    if (it == Registry().end())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    return new AreaInterface(widget, it->second.area, it->second.reader);
}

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
    int seen = -1;
    for (int slot = 1; slot <= hand.SlotCount; ++slot)
        if (hand.HasCard(slot) && ++seen == child)
            return slot;
    return 0;
}

void ExposeTableArea(QWidget* widget, AccessibleArea area, const TableReader* reader) {
    static const bool installed = [] {
        QAccessible::installFactory(TableFactory);
        return true;
    }();
    (void)installed;
    Registry()[widget] = Exposed { area, reader };
}

void ForgetTableArea(QWidget* widget) {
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
    QAccessibleEvent reorder(areaWidget, QAccessible::ObjectReorder);
    Announce(reorder);
}

void AnnounceStatusChanged(QWidget* statusWidget) {
    if (!Heard())
        return;
    QAccessibleEvent name(statusWidget, QAccessible::NameChanged);
    Announce(name);
}

} // namespace quorvane

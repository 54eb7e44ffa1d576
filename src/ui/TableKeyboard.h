// The table played by keyboard in the Main window: the keys of the table turned into the table's
// key commands, the focus ring drawn over the focused card, the focus spoken and told to the
// desktop's accessibility tools, and the table's areas exposed to them; what changes on the
// table (a new prompt or refusal, a card selected or put back, the opponent's plays) told to
// them as notices.
#pragma once

#include "ports/PlayObserver.h"
#include "shell/TableKeys.h"
#include "table/FocusRing.h"
#include "ui/TableAccessible.h"

#include <QObject>
#include <QString>
#include <map>
#include <memory>

class QKeyEvent;

namespace quorvane {

class MainWindow;
class FocusRingWidget;
class TableInteraction;

class TableKeyboard : public QObject {
public:
    explicit TableKeyboard(MainWindow& window);
    ~TableKeyboard() override;

    void Attach(GameContext& ctx, PlayerProfile& profile);
    // The keys press through this interaction; without one they do nothing.
    void SetInteraction(TableInteraction* interaction);
    TableKeys* Keys() { return keys_.get(); }
    bool FocusShown() const { return shown_; }
    const FocusRingWidget* Ring() const { return ring_; }

    // The status bar's text changed: the tools are told.
    void StatusChanged();
    // The mouse pressed on the table: the ring waits for the next key.
    void MouseUsed();
    // The ring and the tools follow the game now (also done after every repaint of an area).
    void Refresh();

    // The key of the table a key event stands for; false for a key the table leaves alone.
    static bool KeyOf(const QKeyEvent& event, TableKey& key);
    // The object whose notices a screen reader speaks.
    QWidget* Notices() const { return notices_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Hears of the opponent's plays and tells them, then hands every notice on.
    class PlayNotices : public PlayRelay {
    public:
        explicit PlayNotices(TableKeyboard& keyboard)
            : keyboard_(keyboard) { }
        void TookStock(SideCode side, CardCode card) override;
        void TookDiscards(SideCode side, int position, const std::vector<CardCode>& cards) override;
        void Melded(SideCode side, int meld, bool isNew, const std::vector<CardCode>& cards,
            int points, const Meld& result) override;
        void Discarded(SideCode side, CardCode card) override;

    private:
        TableKeyboard& keyboard_;
    };

    void Notice(const QString& text);
    QString PanelText(AccessibleArea area) const;
    void TellSelectionChanges();
    void FocusMoved(const TableFocus& focus);
    void QueueRefresh();
    FocusFrame Frame() const;
    QWidget* WidgetOf(FocusPlace place) const;
    bool RingWanted() const;

    MainWindow& window_;
    GameContext* ctx_ = nullptr;
    PlayerProfile* profile_ = nullptr;
    std::unique_ptr<TableKeys> keys_;
    FocusRingWidget* ring_;
    TableReader reader_;
    bool shown_ = false;
    bool refreshQueued_ = false;
    std::map<QWidget*, QString> names_;
    QWidget* notices_;
    PlayNotices playNotices_;
    QString lastStatus_;
    std::map<int, bool> selection_; // the hand's cards by number, and whether each is selected
};

} // namespace quorvane

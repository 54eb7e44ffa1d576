// Pictures of a seeded table: simple turns played, and the window grabbed at every preset and card
// size.
#include "ui/Snapshots.h"

#include "game/GameContext.h"
#include "game/RoundFlow.h"
#include "game/TurnActions.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <iostream>

namespace quorvane {

namespace {
// Plays a seeded table by a fixed simple strategy and saves the window as a picture for each
// permitted pair of preset and card size. WriteSnapshots resets the game, begins a round and lets
// PlaySimpleTurns act for the player: take from the stock, meld, lay off, discard, in that order.
// The helpers select cards and then ask for the meld, taking back the selection when it is
// refused. All work on the caller's context, so a game in progress there is replaced.
void MeldGroups(GameContext& ctx) {
    Hand& hand = ctx.state.PlayerHand;
    for (int rank = 1; rank <= 13; ++rank) {
        std::vector<int> slots;
        for (int slot = 1; slot <= hand.SlotCount; ++slot) {
            // Jokers are left out, so a group is made of cards that really have this rank.
            if (hand.HasCard(slot) && !IsJoker(hand[slot]) && CardRank(hand[slot]) == rank)
                slots.push_back(slot);
        }
        if (slots.size() < 3)
            continue;
        for (int slot : slots)
            ToggleSelect(ctx, slot);
        if (!MeldCards(ctx, MeldOnTable)) {
            for (int slot : slots) {
                // Cards still selected after a refusal are released, so the next rank starts with
                // none of them selected.
                if (hand.IsSelected(slot))
                    ToggleSelect(ctx, slot);
            }
        }
    }
}

void LayOff(GameContext& ctx) {
    Hand& hand = ctx.state.PlayerHand;
    bool laid = true;
    // Stops at one card so that something is left to discard. A success ends both inner loops and
    // the scan starts again at slot 1, because the hand and the melds have changed.
    while (laid && hand.CardCount > 1) {
        laid = false;
        for (int slot = 1; slot <= hand.SlotCount && !laid; ++slot) {
            if (!hand.HasCard(slot))
                continue;
            for (int m = 1; m <= ctx.state.Melds.MeldCount && !laid; ++m) {
                if (!CardFitsMeld(ctx, hand[slot], m))
                    continue;
                ToggleSelect(ctx, slot);
                laid = MeldCards(ctx, m);
                if (!laid && hand.IsSelected(slot))
                    ToggleSelect(ctx, slot);
            }
        }
    }
}

int HighestLooseCard(const Hand& hand) {
    int best = 0;
    for (int slot = 1; slot <= hand.SlotCount; ++slot) {
        // The strict comparison keeps the lowest slot among equal ranks; a result of 0 means no
        // card was found.
        if (hand.HasCard(slot) && (best == 0 || CardRank(hand[slot]) > CardRank(hand[best])))
            best = slot;
    }
    return best;
}
} // namespace

void PlaySimpleTurns(GameContext& ctx, int turns) {
    for (int turn = 0; turn < turns; ++turn) {
        if (ctx.state.NoRound || ctx.state.Phase != TurnPhase::TakeCard)
            return;
        if (!TakeStock(ctx))
            return;
        MeldGroups(ctx);
        LayOff(ctx);
        const int slot = HighestLooseCard(ctx.state.PlayerHand);
        if (slot == 0 || !Discard(ctx, slot))
            return;
    }
}

int WriteSnapshots(
    MainWindow& window, GameContext& ctx, const QString& folder, std::uint64_t seed, int turns) {
    QDir().mkpath(folder);
    int written = 0;
    for (auto preset :
        { WindowPreset::W640, WindowPreset::W800, WindowPreset::W1024, WindowPreset::W1280 }) {
        for (int index = 1; index <= 4; ++index) {
            const auto size = *CardSizeForIndex(index);
            if (!AllowedSizesForPreset(preset, 1024).Allows(size.width))
                continue;
            window.ApplyWindowPreset(preset);
            if (!window.SetCardSizeChoice(index, true))
                continue;
            // The same deal and the same turns at every size.
            ctx.random = RandomSource(seed);
            // State and flow are replaced whole, so nothing of the previous picture's round
            // carries over.
            ctx.state = GameState {};
            ctx.flow = FlowState {};
            ctx.state.GameStarter = SideCode::Player;
            BeginRound(ctx);
            PlaySimpleTurns(ctx, turns);
            window.RedrawTable();
            // Lets pending layout and paint events run before the window is grabbed.
            QApplication::processEvents();
            const auto presetSize = *FixedPresetSize(preset);
            const QString name = QString("table-%1x%2-%3.png")
                                     .arg(presetSize.width)
                                     .arg(presetSize.height)
                                     .arg(QString(size.fileStem).toLower());
            const QString path = QDir(folder).filePath(name);
            if (!window.grab().toImage().save(path)) {
                std::cerr << "cannot write " << path.toStdString() << "\n";
                // The first failure ends the run; pictures already saved stay in the folder.
                return -1;
            }
            std::cout << path.toStdString() << "\n";
            ++written;
        }
    }
    return written;
}

} // namespace quorvane

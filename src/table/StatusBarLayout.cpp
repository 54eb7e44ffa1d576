/*
 * Lays out the status bar and answers what lies under a point, which tip an icon has and which
 * picture it shows. LayoutStatusBar computes the positions that StatusHitTest reads, so a hit test
 * needs the layout last drawn. IconTip and IconPicture depend only on the icon and the
 * preferences.
 */
#include "table/StatusBarLayout.h"

#include "core/Preferences.h"
#include "core/Translatable.h"
#include "core/Utilities.h"
#include "game/GameState.h"

#include <algorithm>

namespace quorvane {

StatusBarLayout LayoutStatusBar(double barHeight, int barWidth, int windowWidth, int stockTextWidth,
    int messageNeed, int fieldNeed) {
    StatusBarLayout l;
    l.cell = CInt(barHeight - 5);
    // The space left of the six icons when they stand centred in the window; the four fields share
    // what remains on the right.
    const int c = CInt((windowWidth - 6 * l.cell - 12) / 2.0);
    l.fieldWidth = (barWidth - (c + 6 * l.cell + 12) - 12) / 4;
    l.firstFieldX = CInt(barWidth - (4 * l.fieldWidth + 12) - 2.0);
    l.iconsX = l.firstFieldX - 6 * l.cell - 12;
    l.stockX = 3;
    l.stockWidth = stockTextWidth + 2;
    l.messageX = 3 + l.stockWidth + 3;
    l.messageWidth = l.iconsX - l.messageX - 2;
    const int short_ = messageNeed - l.messageWidth;
    const int spare = l.fieldWidth - fieldNeed;
    if (short_ > 0 && spare > 0) {
        // Rounded up so four equal cuts cover the shortage: 30 missing pixels take 8 from each
        // field, giving 32, unless spare is smaller. The fields' right edge stays put, since they
        // start 4 * less further right and are that much narrower in total.
        const int less = std::min(spare, (short_ + 3) / 4); // from each of the four fields
        l.fieldWidth -= less;
        l.firstFieldX += 4 * less;
        l.iconsX += 4 * less;
        l.messageWidth += 4 * less;
    }
    return l;
}

bool StockCountShown(const GameState& state) {
    if (!state.NoRound)
        return true;
    // Outside a round the count shows only while dealing, once at least one card is in a hand.
    return state.Phase == TurnPhase::Dealing
        && state.PlayerHand.CardCount + state.OpponentHand.CardCount > 0;
}

int StatusHitTest(const StatusBarLayout& l, const StatusHitState& state, int x, int y) {
    if (y < 3 || y >= l.cell + 3)
        return 0;
    // In these states the whole icon strip acts as one button, and waiting for the start wins if
    // both are set.
    if (state.waitingForStart || state.autoPlayerRunning) {
        if (x >= l.iconsX && x < l.iconsX + 6 * (l.cell + 2))
            return state.waitingForStart ? StatusStartButton : StatusStopButton;
    } else {
        // Icon i ends 2 pixels short of i full steps: with iconsX 338 and cell 18, the last pixel
        // of icon 2 is 375.
        for (int i = 1; i <= 6; ++i)
            if (x >= l.IconX(i) && x < l.iconsX + i * (l.cell + 2) - 2)
                return i;
    }
    if (x >= l.messageX && x < l.messageX + l.messageWidth)
        return state.errorShown ? StatusError : StatusMessage;
    if (x >= l.FieldX(2) && x < l.FieldX(2) + l.fieldWidth)
        return StatusHand;
    if (x >= l.FieldX(3) && x < l.FieldX(3) + l.fieldWidth)
        return StatusNet;
    return 0;
}

std::string IconTip(int icon, const Preferences& prefs) {
    // The tip is drawn with a blank either side; the catalog holds its words.
    auto tip = [](const char* words) { return " " + std::string(words) + " "; };
    // For the switches the tip names what a click will do, so it is the opposite of the current
    // setting.
    switch (icon) {
    case AssistIcon:
        return tip(QV_TR("Table", "What can I do?"));
    case HintIcon:
        return tip(QV_TR("Table", "Give me a hint!"));
    case UndoIcon:
        return tip(QV_TR("Table", "Undo this turn"));
    case StaggerIcon:
        return tip(prefs.StaggerHand ? QV_TR("Table", "Align my cards")
                                     : QV_TR("Table", "Stagger my cards"));
    case SortIcon:
        // A locked sort offers only unlocking, whichever order is set.
        if (prefs.NoPlayerSort)
            return tip(QV_TR("Table", "Unlock sort"));
        return tip(
            prefs.SortBySuit ? QV_TR("Table", "Sort by value") : QV_TR("Table", "Sort by suit"));
    case MeldColourIcon:
        return tip(prefs.ColorOppMelds ? QV_TR("Table", "Don't color melds")
                                       : QV_TR("Table", "Color melds"));
    default:
        return {};
    }
}

IconGridPos IconPicture(int icon, const Preferences& prefs) {
    switch (icon) {
    case AssistIcon:
        return { 2, 0 };
    case HintIcon:
        return { 1, 0 };
    case UndoIcon:
        return { 0, 0 };
    case StaggerIcon:
        return { prefs.StaggerHand ? 0 : 1, 1 };
    case SortIcon:
        // The first number follows the sort order even while sorting is locked; the lock changes
        // only the second.
        return { prefs.SortBySuit ? 0 : 1, prefs.NoPlayerSort ? 4 : 2 };
    case MeldColourIcon:
        return { prefs.ColorOppMelds ? 0 : 1, 3 };
    default:
        return {};
    }
}

} // namespace quorvane

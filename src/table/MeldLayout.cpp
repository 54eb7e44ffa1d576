/*
 * Places melds as columns of cards, each card one row step below the one before, and fits, splits
 * and hit-tests those columns. InitialMeldSpacing makes the MeldSpacing that FitMeldSpacing and
 * SpacingForNewMeld later adjust in place; MeldCardPieces and MeldAt only read it, and need the
 * same values for a click to match the drawing. ReformMeldColumns changes the MeldTable itself, so
 * meld numbers taken before it may no longer hold.
 */
#include "table/MeldLayout.h"

#include "core/Utilities.h"
#include "game/MeldRules.h"
#include "table/TableLayout.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {
int HalfStep(int cardWidth) {
    return (cardWidth - 1) / 2 + 1;
}
bool IsRun(const Meld& m) {
    return m.Kind == MeldKind::Run || m.Kind == MeldKind::LowAceRun;
}
} // namespace

MeldSpacing InitialMeldSpacing(int cardWidth, bool overlapMelds) {
    MeldSpacing s;
    const int dw = cardWidth - 1;
    s.columnStep = overlapMelds ? HalfStep(cardWidth) : dw;
    s.overlapped = overlapMelds;
    s.rowStep = CInt(CardHeightFor(cardWidth) / 6.0);
    return s;
}

// With overlap on, a step already squeezed below half a card is kept. With it off, only a step of
// exactly half a card goes back to full width; another squeezed step stays.
void ApplyOverlapSetting(MeldSpacing& s, int cardWidth, bool overlapMelds) {
    const int dw = cardWidth - 1;
    const int half = HalfStep(cardWidth);
    if (overlapMelds && s.columnStep > half) {
        s.columnStep = half;
        s.overlapped = true;
    } else if (!overlapMelds && s.columnStep == half) {
        s.columnStep = dw;
    }
    if (s.columnStep == dw)
        s.overlapped = false;
}

int MeldAreaWidth(const MeldSpacing& s, int meldCount, int cardWidth) {
    if (meldCount <= 0)
        return 0;
    return CInt((meldCount - 1) * s.columnStep) + cardWidth - 1;
}

int FitMeldSpacing(MeldSpacing& s, int M, int tableWidth, int cardWidth, bool overlapMelds) {
    const int dw = cardWidth - 1;
    ApplyOverlapSetting(s, cardWidth, overlapMelds);
    if (M > 1 && CInt((M - 1) * s.columnStep + dw) + 2 > tableWidth) {
        // Solves (M - 1) * step + dw + 2 <= tableWidth for the step. With a mat of 500, dw 71 and
        // 9 melds, 427 / 8 gives 53, and the area is 8 * 53 + 71 = 495 wide.
        s.columnStep = std::floor(static_cast<double>(tableWidth - dw - 2) / (M - 1));
        s.overlapped = true;
    }
    s.columnStep = std::min<double>(s.columnStep, dw);
    return MeldAreaWidth(s, M, cardWidth);
}

void SpacingForNewMeld(MeldSpacing& s, int meldAreaWidth, int M, int tableWidth, int cardWidth) {
    const int dw = cardWidth - 1;
    if (M > 1 && meldAreaWidth + dw + 5 > tableWidth) {
        s.columnStep = std::floor(static_cast<double>(tableWidth - dw - 5) / (M - 1));
        s.overlapped = true;
    }
}

bool MeldTooTall(const Meld& meld, int rowStep, int areaHeight) {
    return meld.Count * rowStep >= areaHeight;
}

bool SplitMeld(MeldTable& table, int m, int rowStep, int areaHeight) {
    Meld& meld = table[m];
    // Only a run can be shown as two runs; a group, or a run too short to leave a column of
    // three, stays whole and is cut at the area's bottom.
    if (!IsRun(meld) || meld.Count < 4 || !MeldTooTall(meld, rowStep, areaHeight)
        || table.MeldCount >= MaxMelds)
        return false;
    // The lower part gets at least three cards: 10 cards split 5 and 5, 7 split 4 and 3, 4 split 1
    // and 3.
    const int b = meld.Count > 7 ? 6 : meld.Count - 2;
    const int kept = b - 1;

    Meld lower;
    lower.Kind = meld.Kind;
    lower.Suit = meld.Suit;
    lower.Count = meld.Count - kept;
    for (int i = 1; i <= lower.Count; ++i)
        lower.Cards[static_cast<std::size_t>(i)] = meld[kept + i];
    lower.Low = meld.Low;

    // Cards run downward from High: 10 cards from 13 to 4 with 5 kept give keptLow 9 and a lower
    // run from 8 to 4.
    const int keptLow = meld.High - (kept - 1);
    lower.High = keptLow - 1;
    for (int i = kept + 1; i <= meld.Count; ++i)
        meld.Cards[static_cast<std::size_t>(i)] = 0;
    meld.Count = kept;
    meld.Low = keptLow;
    // The low end went to the lower part, which copied the old Kind above, so the upper part is a
    // plain run even when a LowAceRun was split.
    meld.Kind = MeldKind::Run;

    // Shifts from the end so that no meld is overwritten before it is copied; the MaxMelds check
    // above leaves room for one more.
    for (int i = table.MeldCount; i > m; --i)
        table[i + 1] = table[i];
    table[m + 1] = lower;
    ++table.MeldCount;
    return true;
}

void JoinSplitMelds(MeldTable& table) {
    JoinSplitRuns(table);
}

bool ReformMeldColumns(MeldTable& table, int rowStep, int areaHeight) {
    const MeldTable before = table;
    JoinSplitMelds(table);
    // MeldCount is read again on each pass, so a lower part just inserted at m + 1 is tested next
    // and split again if still too tall.
    for (int m = 1; m <= table.MeldCount; ++m)
        SplitMeld(table, m, rowStep, areaHeight);
    if (before.MeldCount != table.MeldCount)
        return true;
    for (int m = 1; m <= table.MeldCount; ++m) {
        if (before[m].Count != table[m].Count)
            return true;
    }
    return false;
}

std::vector<CardPiece> MeldCardPieces(const MeldCardContext& c, const MeldSpacing& s) {
    std::vector<CardPiece> pieces;
    const int dw = c.cardWidth - 1;
    const int h = CardHeightFor(c.cardWidth);
    const int step = CInt(s.columnStep);
    const int x = CInt((c.meld - 1) * s.columnStep);
    const int y = (c.card - 1) * s.rowStep;
    if (y >= c.areaHeight)
        return pieces;
    const bool lastMeld = c.meld >= c.meldCount;
    const bool lastCard = c.card >= c.cardCount;
    const int width = (!c.rounded && !lastMeld) ? std::min(step, dw) : dw;
    int height = (!c.rounded && !lastCard) ? s.rowStep : h;
    const int fullHeight = height;
    height = std::min(height, c.areaHeight - y);
    pieces.push_back(
        { x, y, width, height, 0, 0, width == dw && height == fullHeight && fullHeight == h });

    // The right part of this card that the next, shorter stack leaves uncovered.
    if (s.overlapped && !lastMeld && width < dw) {
        // Where the next stack ends above this card's bottom, the strip beside it shows. With h
        // 96, rowStep 16 and 3 cards in the next meld, nextBottom is 128; a card at y 64 shows its
        // rows 64 to 95 there. The strip is at most one step wide, as meld m + 2 begins after
        // that.
        const int nextBottom = (c.nextMeldCount - 1) * s.rowStep + h;
        const int cardBottom = std::min(y + h, c.areaHeight);
        const int top = std::max(y, nextBottom);
        const int pieceWidth = std::min(dw - width, step);
        if (top < cardBottom && pieceWidth > 0)
            pieces.push_back({ x + step, top, pieceWidth, cardBottom - top, step, top - y, false });
    }
    return pieces;
}

int MeldAt(int x, int y, const MeldTable& table, const MeldSpacing& s, int cardWidth) {
    if (table.MeldCount <= 0 || s.columnStep <= 0)
        return 0;
    // Each column owns one step of width, so an overlapped part counts for the column on top. An x
    // left of the area counts as the first meld, one past the last column as the last.
    const int m = std::min(table.MeldCount, 1 + static_cast<int>(std::max(0, x) / s.columnStep));
    const int h = CardHeightFor(cardWidth);
    if (y <= h + s.rowStep * (table[m].Count - 1))
        return m;
    return -m;
}

} // namespace quorvane

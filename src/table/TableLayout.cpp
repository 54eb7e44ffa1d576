/*
 * Works out the Main window's numbers without touching a window or keeping state, so equal inputs
 * give equal results. Card width is the key to everything: height, drawn width and font class
 * follow from it, and the font class scales text and the status bar. A user's resize goes through
 * DecideResize, which raises the size to the minimum, picks a card by height and names the
 * matching preset. LayoutTable then turns the outer size, frame metrics and card width into
 * rectangles, each placed from the ones set before it.
 */
#include "table/TableLayout.h"

#include "core/Translatable.h"
#include "core/Utilities.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {
// Listed in the order of CardWidths, as is fileStems: one zero-based position picks the width, the
// name and the file stem, so the three arrays must be reordered together.
constexpr std::array<const char*, 4> sizeNames { QV_TR("Preferences", "Small"),
    QV_TR("Preferences", "Standard"), QV_TR("Preferences", "Large"),
    QV_TR("Preferences", "Extra Large") };
constexpr std::array<const char*, 4> fileStems { "Small", "Regular", "Large", "XLarge" };
} // namespace

// The four widths 58, 72, 90 and 112 give heights 77, 96, 120 and 149.
int CardHeightFor(int cardWidth) {
    return CInt(cardWidth * 96.0 / 72.0);
}

// Small and Standard share class 1, so going from 58 to 72 leaves the fonts alone; 90 is class 2
// and 112 is class 3.
int FontClassFor(int cardWidth) {
    if (cardWidth < 90)
        return 1;
    return cardWidth == 90 ? 2 : 3;
}

std::optional<CardSize> CardSizeForIndex(int index) {
    if (index < 1 || index > 4)
        return std::nullopt;
    // The index counts from 1 and the arrays from 0. Index 3 reads position 2: width 90, height
    // 120, drawn width 89, font class 2.
    const auto i = static_cast<std::size_t>(index - 1);
    const int w = CardWidths[i];
    return CardSize { index, w, CardHeightFor(w), w - 1, sizeNames[i], fileStems[i],
        FontClassFor(w) };
}

std::optional<CardSize> CardSizeForWidth(int cardWidth) {
    for (std::size_t i = 0; i < CardWidths.size(); ++i) {
        if (CardWidths[i] == cardWidth)
            return CardSizeForIndex(static_cast<int>(i) + 1);
    }
    return std::nullopt;
}

bool AllowedSizes::Allows(int cardWidth) const {
    switch (cardWidth) {
    // Small has no flag to consult, so it is allowed even when all three flags are false.
    case 58:
        return true;
    case 72:
        return standard;
    case 90:
        return large;
    case 112:
        return extraLarge;
    default:
        return false;
    }
}

std::optional<PresetSize> FixedPresetSize(WindowPreset preset) {
    switch (preset) {
    case WindowPreset::W640:
        return PresetSize { 640, 480 };
    case WindowPreset::W800:
        return PresetSize { 800, 600 };
    case WindowPreset::W1024:
        return PresetSize { 1024, 768 };
    case WindowPreset::W1280:
        return PresetSize { 1280, 1024 };
    default:
        return std::nullopt;
    }
}

int ResolutionOf(WindowPreset preset) {
    if (auto size = FixedPresetSize(preset))
        return size->width;
    return preset == WindowPreset::Custom ? 0 : -1;
}

std::string PresetCaption(WindowPreset preset, int customWidth, int customHeight) {
    if (auto size = FixedPresetSize(preset))
        return std::to_string(size->width) + "x" + std::to_string(size->height);
    if (preset == WindowPreset::Maximized)
        return QV_TR("Preferences", "Maximized");
    // A zero in either dimension means there is no custom size to show, so the plain caption is
    // used.
    if (customWidth == 0 || customHeight == 0)
        return QV_TR("Preferences", "Custom Size");
    return Compose(QV_TR("Preferences", "Custom (%1 x %2)"),
        { std::to_string(customWidth), std::to_string(customHeight) });
}

WindowPreset PresetForWindowSize(int width, int height) {
    for (auto preset :
        { WindowPreset::W640, WindowPreset::W800, WindowPreset::W1024, WindowPreset::W1280 }) {
        // The dereference relies on every preset in this list having a case in FixedPresetSize;
        // adding one here without a size there would read an empty optional.
        const auto size = *FixedPresetSize(preset);
        if (size.width == width && size.height == height)
            return preset;
    }
    // Maximized is never returned, because a size alone cannot tell it; DecideResize sets that
    // preset from its own flag.
    return WindowPreset::Custom;
}

AllowedSizes AllowedSizesForPreset(WindowPreset preset, int usableScreenHeight) {
    switch (preset) {
    case WindowPreset::W640:
        return { usableScreenHeight >= 450, false, false };
    case WindowPreset::W800:
        return { true, usableScreenHeight >= 570, false };
    case WindowPreset::W1024:
        return { true, true, usableScreenHeight >= 738 };
    case WindowPreset::W1280:
        return { true, true, true };
    default:
        // Custom and Maximized have no fixed size, so the usable screen height stands in for the
        // window height.
        return AllowedSizesForWindowHeight(usableScreenHeight);
    }
}

AllowedSizes AllowedSizesForWindowHeight(int windowHeight) {
    return { windowHeight >= 450, windowHeight >= 570, windowHeight >= 738 };
}

// Only ever shrinks the card: at 800 x 600 a 112 card becomes 90, while a 58 card gives nullopt
// and stays.
std::optional<int> PresetCardLimit(WindowPreset preset, int currentCardWidth) {
    if (preset == WindowPreset::W640 && currentCardWidth > 72)
        return 72;
    if (preset == WindowPreset::W800 && currentCardWidth > 90)
        return 90;
    return std::nullopt;
}

int FitCardSize(CardResize option, int h, int current) {
    switch (option) {
    case CardResize::PerWindowSize:
        // One size more cautious than LargestPossible: a height of 738 gives 90 here and 112
        // there, and 112 needs 1004 here.
        return h >= 1004 ? 112 : h >= 738 ? 90 : h >= 570 ? 72 : 58;
    case CardResize::LargestPossible:
        return h >= 738 ? 112 : h >= 570 ? 90 : h >= 450 ? 72 : 58;
    case CardResize::None:
        // The tests run from the lowest height up, so the first match is the tightest limit. A 112
        // card at height 500 passes the first test and becomes 72; a 58 card matches none and is
        // never enlarged.
        if (h < 450 && current > 58)
            return 58;
        if (h < 570 && current > 72)
            return 72;
        if (h < 738 && current > 90)
            return 90;
        return current;
    }
    return current;
}

int StartupCardIndex(int savedIndex, int presetWidth, bool safeMode) {
    if (safeMode || savedIndex < 1 || savedIndex > 4)
        return 2;
    // Must come before the next test: index 4 on a 640 preset falls to 2 here, while on an 800
    // preset it passes and becomes 3 below.
    if (savedIndex >= 3 && presetWidth < 800)
        return 2;
    if (savedIndex == 4 && presetWidth < 1024)
        return 3;
    return savedIndex;
}

int StartupResolution(int saved, int screenWidthPixels, bool safeMode) {
    if (safeMode)
        return 640;
    if (saved == 1)
        saved = 640;
    else if (saved == 2)
        saved = 800;
    // Runs after 1 and 2 have been translated, so those are capped too. The values 0 for custom
    // and -1 for maximized pass through unchanged.
    if (saved > screenWidthPixels)
        saved = screenWidthPixels;
    return saved;
}

AreaRect WindowRectFor(int width, int height, const ScreenMetrics& screen) {
    // The window takes the size asked for, less what the screen cannot show. Scaling the height
    // by the screen's proportions would squash every preset on a wide screen.
    int w = std::min(width, screen.usableWidth);
    int h = height;
    if (screen.menuBarHeight > 18)
        h += screen.menuBarHeight - 17;
    h = std::min({ h, screen.usableHeight, height });
    const int left = (screen.usableWidth - w) / 2;
    const int top = std::max(0, (screen.usableHeight - h) / 2);
    return { left, top, w, h };
}

// The order matters: the height is raised to the minimum before a card is fitted to it, and the
// preset is looked up last so that it describes the final size. At 640 x 480 with PerWindowSize, a
// 90 card becomes 58 and the preset is W640.
ResizeOutcome DecideResize(int width, int height, CardResize option, int currentCardWidth,
    bool maximized, const std::function<bool(int)>& cardLoads) {
    ResizeOutcome out {};
    out.windowWidth = std::max(width, MinimumWindowWidth);
    out.windowHeight = std::max(height, MinimumWindowHeight);
    out.allowed = AllowedSizesForWindowHeight(out.windowHeight);
    int card = FitCardSize(option, out.windowHeight, currentCardWidth);
    // The loader is asked only when the card would change, and an empty function counts as
    // success. A refusal keeps the current card.
    if (card != currentCardWidth && cardLoads && !cardLoads(card))
        card = currentCardWidth;
    out.cardWidth = card;
    // FitCardSize gives 58 below 450 under each of the three options, so a 72 card gets here only
    // when the loader refused the smaller one; the window then grows to suit the card.
    if (card == 72 && out.windowHeight < 450)
        out.windowHeight = 450;
    out.preset = maximized ? WindowPreset::Maximized
                           : PresetForWindowSize(out.windowWidth, out.windowHeight);
    return out;
}

// The exponent is the class difference: class 1 to 3 gives 1.5625, and 3 to 1 gives 0.64.
double FontClassFactor(int oldClass, int newClass) {
    return std::pow(1.25, newClass - oldClass);
}

double ScaledFactor(int fontClass, double dpiFactor) {
    return FontClassFactor(1, fontClass) * dpiFactor;
}

// Class 2 with a dpiFactor of 1 turns 21 into 26.25, so 26 pixels.
int StatusBarHeightFor(int fontClass, double dpiFactor) {
    return CInt(DesignStatusBarHeight * ScaledFactor(fontClass, dpiFactor));
}

double FontPointsFor(int fontClass, double dpiFactor) {
    return DesignFontPoints * ScaledFactor(fontClass, dpiFactor);
}

TableGeometry LayoutTable(const LayoutInput& in) {
    TableGeometry g;
    const int cw = in.cardWidth;
    const int ch = CardHeightFor(cw);
    const int dw = cw - 1;
    const int sb = in.statusBarHeight;
    // Caption, menu and both horizontal frame edges: what the outer height loses before client
    // coordinates begin.
    const int nonClientHeight = in.caption + in.menu + 2 * in.frameY;

    g.statusBar = { -1, in.windowHeight - nonClientHeight - sb + 1,
        in.windowWidth - 2 * in.frameX + 2, sb };

    // The side columns are at least 73 wide even with Small cards, and grow with the larger ones:
    // a 112 card gives 113.
    g.table.left = std::max(71, dw) + 2;
    g.table.width = in.windowWidth - 2 * g.table.left - 2 * in.frameX;
    g.table.top = 0 + ch;
    // Leaves a card row above and below the table. With the default input the table is 494 wide
    // and 269 high from (73, 96), so the player's row starts at 365 and ends at 461, one pixel
    // past the status bar's top at 460.
    g.table.height = in.windowHeight - nonClientHeight - 2 * g.table.top - sb + 2;

    g.deckBox = { (g.table.left - cw + 1) / 2, ch + 2, dw, ch };

    if (in.scoresInBars)
        g.opponentArea = { 0, 0, in.windowWidth, ch };
    else
        g.opponentArea = { g.table.left + 6, 0, g.table.width - 12, ch };

    // An empty pile still gets the room of one card. With step 18 and drawn width 71, ten discards
    // take 9 * 18 + 71 = 233 pixels.
    const int n = std::max(in.discardCount, 1);
    g.discardArea = { g.table.left + 2, g.table.top + 2, (n - 1) * in.discardStep + dw, ch };

    g.meldArea.top = g.discardArea.top + ch + 1;
    g.meldArea.left = g.discardArea.left;
    // Clamped because a low window with large cards can leave nothing below the discards; the
    // rules height is clamped for the same reason.
    g.meldArea.height = std::max(0, g.table.Bottom() - g.meldArea.top - 1);

    g.playerArea = { 0, g.table.Bottom(), in.windowWidth, ch };

    g.banner0 = { 2, 12, in.bannerWidth, in.bannerHeight };
    // Mirrors banner0 at the right edge; both frame sides come off because windowWidth is the
    // outer width.
    g.banner1 = { in.windowWidth - g.banner0.left - in.bannerWidth - 2 * in.frameX, 12,
        in.bannerWidth, in.bannerHeight };

    g.scoresheet.top = g.table.top + 1;
    g.scoresheet.height = g.table.height - 1;
    g.scoresheet.left = g.table.Right() + 2;
    g.scoresheet.width = in.windowWidth - g.scoresheet.left - 2 - 2 * in.frameX;

    g.rules.top = g.table.top + ch + 4;
    g.rules.height = std::max(0, g.table.Bottom() - g.rules.top);
    g.rules.left = 2;
    g.rules.width = g.table.left - 4;
    return g;
}

AreaRect DeckBoxCentredOnTable(const AreaRect& table, int cardWidth) {
    const int dw = cardWidth - 1;
    const int ch = CardHeightFor(cardWidth);
    // With the default table and a 72 card the box lands at (285, 182).
    return { table.left + (table.width - dw + 1) / 2, table.top + (table.height - ch) / 2, dw, ch };
}

} // namespace quorvane

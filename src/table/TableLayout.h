// The geometry of the Main window: card sizes, window presets, the automatic card-size choice,
// the resize rules, font scaling and the rectangle of every area, as plain functions of numbers.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace quorvane {

struct AreaRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    bool operator==(const AreaRect&) const = default;
};

// One of the four card sizes, identified by its card width.
struct CardSize {
    int index;              // 1 Small .. 4 Extra Large
    int width;              // cell width
    int height;             // width * 96 / 72, rounded
    int drawnWidth;         // one pixel narrower than the cell
    const char* name;       // as the preferences list it
    const char* fileStem;   // the card sheet's file name under Cards/, without extension
    int fontClass;
};

inline constexpr std::array<int, 4> CardWidths { 58, 72, 90, 112 };

int CardHeightFor(int cardWidth);
int FontClassFor(int cardWidth);
// The size for a card width or an index; nullopt for anything else.
std::optional<CardSize> CardSizeForWidth(int cardWidth);
std::optional<CardSize> CardSizeForIndex(int index);

// The resize option kept in CardSize as the index plus 0, 10 or 20.
enum class CardResize : int { None = 0, PerWindowSize = 10, LargestPossible = 20 };

// Which card sizes may be chosen; Small always may.
struct AllowedSizes {
    bool standard = false;
    bool large = false;
    bool extraLarge = false;
    bool Allows(int cardWidth) const;
    bool operator==(const AllowedSizes&) const = default;
};

// The window size choices of the preferences.
enum class WindowPreset : int { W640 = 1, W800 = 2, W1024 = 3, W1280 = 4, Custom = 5, Maximized = 6 };

struct PresetSize {
    int width;
    int height;
};
std::optional<PresetSize> FixedPresetSize(WindowPreset preset);
// The Resolution value saved for a choice: 640, 800, 1024, 1280, 0 custom, -1 maximized.
int ResolutionOf(WindowPreset preset);
// The text of the choice in the preferences' list.
std::string PresetCaption(WindowPreset preset, int customWidth, int customHeight);
// A window of exactly one of the four fixed sizes selects that preset; any other is custom.
WindowPreset PresetForWindowSize(int width, int height);

// Allowed sizes for a fixed preset, from the usable screen height.
AllowedSizes AllowedSizesForPreset(WindowPreset preset, int usableScreenHeight);
// Allowed sizes for a window the user resized, from its height.
AllowedSizes AllowedSizesForWindowHeight(int windowHeight);
// The card a fixed preset forces: 640 x 480 takes at most Standard, 800 x 600 at most Large.
// Returns the card width to change to, or nullopt when the current one stays.
std::optional<int> PresetCardLimit(WindowPreset preset, int currentCardWidth);

// The card width chosen from the window height by the resize option; for None the current card
// only shrinks. Returns the current width when nothing changes.
int FitCardSize(CardResize option, int windowHeight, int currentCardWidth);

// The card index applied at start-up for a saved index without an automatic option: Large and
// Extra Large need an 800-wide preset, Extra Large a 1024-wide one. presetWidth is the preset's
// width, 640 for a custom size and below 800 for a maximized window.
int StartupCardIndex(int savedIndex, int presetWidth, bool safeMode);

// The Resolution value applied at start-up: 1 and 2 stand for 640 and 800, anything wider than
// the screen becomes the screen's width, and safe mode uses 640.
int StartupResolution(int saved, int screenWidthPixels, bool safeMode);

// The window rectangle of a fixed or custom size W x H on the usable screen.
struct ScreenMetrics {
    int usableWidth = 1280;
    int usableHeight = 1024;
    int menuBarHeight = 0;
};
AreaRect WindowRectFor(int width, int height, const ScreenMetrics& screen);

inline constexpr int MinimumWindowWidth = 590;
inline constexpr int MinimumWindowHeight = 400;

// What a resize of a normal or maximized window by the user leads to.
struct ResizeOutcome {
    int windowWidth;
    int windowHeight;
    AllowedSizes allowed;
    int cardWidth;   // the card to load (may equal the current one)
    WindowPreset preset;
};
// cardLoads says whether a card size change would succeed (the sheet file exists); when the
// card stays Standard the window is at least 450 high.
ResizeOutcome DecideResize(int width, int height, CardResize option, int currentCardWidth,
    bool maximized, const std::function<bool(int)>& cardLoads = {});

// Font scaling between two card sizes' font classes: 1.25 per class up, 0.8 per class down.
double FontClassFactor(int oldClass, int newClass);
// Sizes scaled from the design values for a card size's font class; dpiFactor is 96 / the
// display's horizontal dots per inch.
inline constexpr double DesignFontPoints = 8.25;
inline constexpr int DesignStatusBarHeight = 21;
inline constexpr int DesignBannerWidth = 72;
inline constexpr int DesignBannerHeight = 37;
double ScaledFactor(int fontClass, double dpiFactor);
int StatusBarHeightFor(int fontClass, double dpiFactor);
double FontPointsFor(int fontClass, double dpiFactor);
// Below this size the small interface font is used.
inline constexpr double SmallFontLimit = 7.8;

// The inputs of LayoutTable: the window's outer size, its frame metrics and the card size.
struct LayoutInput {
    int windowWidth = 640;    // Ww
    int windowHeight = 480;   // Wh
    int caption = 0;          // cap
    int menu = 0;             // menu bar
    int frameX = 0;           // fx, counted on both sides
    int frameY = 0;           // fy
    int cardWidth = 72;
    int statusBarHeight = DesignStatusBarHeight;
    int bannerWidth = DesignBannerWidth;
    int bannerHeight = DesignBannerHeight;
    bool scoresInBars = false;   // TitlebarScores or StatusScores
    int discardCount = 0;
    int discardStep = 18;
};

// Every area in client coordinates.
struct TableGeometry {
    AreaRect statusBar;
    AreaRect table;
    AreaRect deckBox;
    AreaRect opponentArea;
    AreaRect discardArea;
    AreaRect meldArea;   // its width is the melds' (0 until a meld is laid)
    AreaRect playerArea;
    AreaRect banner0;
    AreaRect banner1;
    AreaRect scoresheet;
    AreaRect rules;
};

TableGeometry LayoutTable(const LayoutInput& in);

// Where the stock stands while the game waits for the start after a change of players.
AreaRect DeckBoxCentredOnTable(const AreaRect& table, int cardWidth);

} // namespace quorvane

// What loading the preferences does to the Main window's size, cards and colours.
#include "ui/WindowSettingsEffects.h"

#include "ui/MainWindow.h"

#include <QApplication>
#include <QScreen>
#include <cmath>

namespace quorvane {

long WindowSettingsEffects::DisplayColours() {
    const QScreen* screen = QApplication::primaryScreen();
    const int depth = screen ? screen->depth() : 24;
    // The number of colours is two to the power of the depth: 24 bits, also assumed without a
    // screen, give 16,777,216. From 31 bits on the shift stops at 30, because 1L << 31 does not
    // fit a 32-bit signed long.
    return depth >= 31 ? 1L << 30 : 1L << depth;
}

int WindowSettingsEffects::UsableScreenWidth() {
    return window_.Screen().usableWidth;
}

int WindowSettingsEffects::UsableScreenHeight() {
    return window_.Screen().usableHeight;
}

void WindowSettingsEffects::PrepareCustomSize(int width, int height) {
    window_.Ctx().prefs.CustomWidth = width;
    window_.Ctx().prefs.CustomHeight = height;
}

// Preset -1 maximizes a window already on show. While the window is hidden, -1 goes on to
// ApplySavedWindowSize like the other presets, with the custom height passed before the width.
void WindowSettingsEffects::ApplyWindowPreset(int preset) {
    const auto& p = window_.Ctx().prefs;
    if (preset == -1 && window_.isVisible()) {
        window_.ApplyWindowPreset(WindowPreset::Maximized);
        return;
    }
    window_.ApplySavedWindowSize(preset, p.CustomHeight, p.CustomWidth);
}

void WindowSettingsEffects::ApplyMaximizedLayout() {
    if (window_.isVisible())
        window_.ApplyWindowPreset(WindowPreset::Maximized);
}

void WindowSettingsEffects::LoadCustomBack(const std::string& path) {
    window_.LoadCustomBack(path);
}

// Goes from size index to card width, fits that width to the window height, and maps the result
// back to an index. An unknown index starts from the window's present card width; if no size
// matches the fitted width, or the window refuses the new size, the index passed in comes back
// unchanged.
int WindowSettingsEffects::FitCardSize(int resizeMode, int size) {
    const auto current = CardSizeForIndex(size);
    const int height = window_.isVisible() ? window_.frameGeometry().height() : window_.height();
    // The qualifier is needed: inside this method the plain name would find the member, not the
    // free function.
    const int width = quorvane::FitCardSize(static_cast<CardResize>(resizeMode), height,
        current ? current->width : window_.CardWidth());
    const auto chosen = CardSizeForWidth(width);
    if (!chosen)
        return size;
    // The table takes the fitted size now: nothing later sets it in a resize mode.
    if (chosen->width != window_.CardWidth()
        && !window_.SetCardSizeChoice(chosen->index, window_.isVisible()))
        return size;
    return chosen->index;
}

void WindowSettingsEffects::SetCardSize(int size) {
    window_.SetCardSizeChoice(size, window_.isVisible());
}

void WindowSettingsEffects::PrepareMeldTint(Colour tint) {
    window_.PrepareMeldTint(tint);
}

void WindowSettingsEffects::RecolourTable() {
    window_.ApplyColours();
}

} // namespace quorvane

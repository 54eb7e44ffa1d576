// The rules that keep the Preferences window's options consistent: which boxes a click checks,
// clears or greys out, when best of seven may still be switched, the drag-and-drop note, the
// colour-depth warning and the music that cannot be enabled without a file.
#pragma once

#include "core/Translatable.h"
#include "prefs/PreferencesOptions.h"

#include <optional>
#include <string>

namespace quorvane {

struct GameState;

// The notes the rules show beside the boxes.
struct OptionNotes {
    bool dragAndDrop = false; // Label10: one of the drag-and-drop options must stay
    bool statusScores = false; // Label6: status messages are off while scores are in the bar
};

// Applies the dependencies in their order: all of them when the window is filled (clicked
// empty), or those of the box just clicked.
OptionNotes ApplyOptionRules(OptionBoxes& boxes, std::optional<int> clicked);

inline constexpr const char* kDragAndDropNote = QV_TR("Preferences",
    "The 32-bit version of Quorvane requires that one of the Drag and Drop options be "
    "selected.  This is due to graphics instability which would occur if a card display were "
    "dragged with a custom mousepointer.");
inline constexpr const char* kStatusScoresNote
    = QV_TR("Preferences", "(Automatic when scoring in status bar - see \"Screen\" tab)");

// Best of seven may be switched on or off only while the game so far fits both lengths.
bool BestOfSevenSwitchable(const GameState& state, bool bestOf7On);

// Two or more of the custom back, the table effect and the mat effect in use at once.
bool PicturesCrowdPalette(bool customBack, bool tableEffect, bool matEffect);
// The warning for a display of that many colours; empty when the display needs none.
std::string ColourWarningText(long displayColours);
inline constexpr const char* kColourWarningTitle = QV_TR("Preferences", "Color Display Warning");

// The music "Enable" box cannot be checked while no file is named.
bool MusicEnableRefused(bool checking, const std::string& musicFileBox);
inline constexpr const char* kMusicEnableRefusal
    = QV_TR("Preferences", "Select music file before enabling music.");
inline constexpr const char* kMusicEnableRefusalTitle = QV_TR("Preferences", "Cannot Enable Music");

} // namespace quorvane

// One opening of the Preferences window as the engine sees it: what the controls show (the
// working state), filling it from the running preferences, what Apply finds changed and does,
// and what OK and Cancel leave behind.
#pragma once

#include "prefs/ColourTargets.h"
#include "prefs/OptionRules.h"
#include "prefs/PreferencesEffects.h"
#include "prefs/PreferencesOptions.h"

#include <array>
#include <string>
#include <vector>

namespace quorvane {

struct GameContext;
struct PlayerProfile;

// The values of the lists and file boxes, as the window holds them until Apply.
struct PendingValues {
    int windowChoice = 1; // 1..6 as WindowSizeChoices numbers them
    int cardSize = 2; // 1..4
    int cardResize = 0; // 0, 10 per window size, 20 largest possible
    int animation = 3;
    int skill = 2;
    int standardBack = 1; // 1..6
    bool customBack = false;
    std::string customFile;
    std::string tableEffectFile;
    std::string matEffectFile;
    std::string music;
    int playMethod = 2;
    std::array<std::string, kSoundEventCount> sounds;
    std::string speechFont;
    std::string speechDict;
    std::string language; // "" follows the desktop; used from the next start
    friend bool operator==(const PendingValues&, const PendingValues&) = default;
};

// What the window had to restore on Cancel.
struct CancelCopies {
    int cardPicture = 1;
    std::string customCardFile;
    std::string tableEffectFile;
    std::string matEffectFile;
    std::string speechFont;
    std::string speechDict;
    int speechPitch = 150;
    int speechTempo = 250;
    int speechVolume = 250;
    ColourTable colours {};
    std::string playingPiece; // what played when the window opened
};

// The devices the Sound, Speech and Music tabs need.
struct Availability {
    bool wave = true;
    bool speech = true;
    bool midi = true;
};

struct PreferencesSession {
    Availability availability;
    std::vector<int> hidden; // boxes of a missing device
    OptionBoxes boxes;
    OptionNotes notes;
    PendingValues pending;
    OptionBoxes snapshotBoxes;
    PendingValues snapshot;
    ColourTable committed {};
    ColourTable edited {};
    CancelCopies cancel;
    bool bestOfSevenEnabled = true;

    bool filling = false;
    bool applyEnabled = false;
    bool previewed = false;
    bool musicTested = false;
    bool musicTestPlaying = false;
    bool speechTested = false; // the engine is open with the voice of the test
    bool colourWarningShown = false;
    bool dealChanged = false; // by an Apply of this opening
};

// Sets the whole working state from the running preferences.
void FillPreferences(GameContext& ctx, const PlayerProfile& profile, PreferencesSession& session);

bool HiddenOption(const PreferencesSession& session, int index);

// A click on option box i, outside filling: its dependencies, and Apply enabled; the music box
// refused without a file. True when the colour warning was shown.
bool ClickOption(
    GameContext& ctx, PreferencesSession& session, int index, PreferencesEffects& effects);
// The custom back chosen, or its "Browse..." used: the colour warning when due.
bool ChooseCustomBack(
    GameContext& ctx, PreferencesSession& session, PreferencesEffects& effects, bool browsed);
// Any other change of a control.
void ControlChanged(PreferencesSession& session);

// What an Apply finds changed.
struct ChangeFlags {
    bool tableEffect = false;
    bool matEffect = false;
    bool borders3D = false;
    bool music = false;
    bool speech = false;
    bool statusBar = false;
    bool cardBack = false;
    bool meldLayout = false;
    bool userHandSort = false;
    bool opponentHandSort = false;
    bool opponentFaceUp = false;
    bool meldTint = false;
    bool deal = false;
    bool scores = false;
    bool opponentArea = false;
    bool skill = false;
    bool colours = false;
    bool rebuild = false;
    friend bool operator==(const ChangeFlags&, const ChangeFlags&) = default;
};
ChangeFlags FindChanges(const GameContext& ctx, const PreferencesSession& session);

// Takes the controls into the running preferences and acts on what changed.
ChangeFlags ApplyPreferences(GameContext& ctx, PlayerProfile& profile, PreferencesSession& session,
    PreferencesEffects& effects);

// OK: applies when Apply is enabled; true when a new deal of the game must follow.
bool PreferencesOk(GameContext& ctx, PlayerProfile& profile, PreferencesSession& session,
    PreferencesEffects& effects);
// Starts the new deal OK asked for.
void DealAfterPreferences(GameContext& ctx);
// Cancel or closing the window: what previews and tests changed goes back.
void CancelPreferences(GameContext& ctx, PreferencesSession& session, PreferencesEffects& effects);

// The Colors tab: the edited colours shown on the Main window, taken back, or the defaults.
void PreviewColours(GameContext& ctx, PreferencesSession& session, PreferencesEffects& effects);
void StartOverColours(GameContext& ctx, PreferencesSession& session, PreferencesEffects& effects);
void DefaultColours(const PlayerProfile& profile, PreferencesSession& session);

// The Music tab's "Test" and "Stop".
void ToggleMusicTest(PreferencesSession& session, PreferencesEffects& effects);
// The Speech tab's "Test": "Testing 1 2 3" with the voice in the box, even with speech off.
void TestSpeech(GameContext& ctx, PreferencesSession& session);
// The Speech tab's option buttons take effect at once.
void SetSpeechOption(GameContext& ctx, PreferencesSession& session, int setting, int option);

} // namespace quorvane

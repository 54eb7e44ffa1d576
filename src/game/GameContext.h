// One running game: the state of the round, the running preferences, the flags of the flow and
// the ports to the outside world. Everything is passed by reference from here; nothing is global,
// so two games can run side by side in one process.
// The shell's state (AppState), the player (PlayerProfile) and the audio state are not the
// game's: whoever owns the game keeps them beside it and hands them on where they are needed.
#pragma once

#include "core/Preferences.h"
#include "core/Random.h"
#include "game/GameState.h"
#include "game/Prompts.h"
#include "game/Refusals.h"

#include <string>

namespace quorvane {

class Dialogs;
class TableView;
class Sounds;
class Speech;
class Clock;
class OpponentPlayer;
class GameRecords;
class AppShell;
class PlayObserver;
class Music;

struct Ports {
    Dialogs& dialogs;
    TableView& view;
    Sounds& sounds;
    Speech& speech;
    Clock& clock;
    OpponentPlayer& opponent;
    GameRecords& records;
    AppShell& shell;
    // Sound, music and speech
    Music& music;
};

// Flags of the round flow.
struct FlowState {
    bool Busy = false; // a deal, a discard or another long action holds the table
    bool WaitingForStart = false; // the start button waits
    bool SameDeal = false; // the next deal reuses the stock (Restart Round)
    int DealtHandSize = 0; // the cards each side was dealt in the round in play; 0 unknown
    bool CutDone = false; // the cut for deal was made for the current game
    bool DeckShown = false; // the deck is on the table
};

// The user's turn: the refusal on show and the drop that led to the action.
struct TurnState {
    RefusalCode LastRefusal = RefusalCode::None;
    std::string RefusalText;
    int DropSlot = 0;
    int LastPlayPoints = 0; // points of the latest meld play
    int PendingPoints = 0; // points not yet announced
};

struct PromptState {
    StatusPrompt PromptCode = StatusPrompt::None;
    std::string PromptText;
    bool PreferencesOpen = false; // the preferences window keeps the status bar for itself
};

// The AutoPlayer and the Assistant, as far as the flow must know about them.
struct AutoPlayState {
    bool AutoPlayerRunning = false;
    bool StopRequested = false; // the user has just switched the AutoPlayer off
    bool Quickly = false; // no pauses
    bool Quietly = false; // no sounds or speech
    bool AssistantComputing = false; // the engine works out a suggestion for the user
    bool AssistantDriving = false; // the Assistant carries out a move for the user
};

// The Assistant's and the AutoPlayer's own state between their steps.
struct AssistantState {
    int AutoPlayerSkill = -1; // -1 when the choice was cancelled
    bool ContinueFlag = false; // the step just carried out drew from the stock
    bool ExecuteFlag = false; // the suggested plan is to be carried out
    CardCode PointCard = 0; // the user's card AutoMouse points at after a suggestion
    std::string SuggestionText;
};

struct MessageState {
    bool Open = false;
    std::string PendingSpeech;
};

// The thinking of the computer's strongest level: a hard cap on each decision, or a fixed number
// of play-outs in place of the time (measurement runs, the same for a seed whatever the threads),
// spread over a number of threads (0: the machine's cores).
inline constexpr int DecisionCapMs = 500;
struct SearchBudget {
    int capMs = DecisionCapMs;
    int playouts = 0;
    int threads = 0;
};

struct GameContext {
    explicit GameContext(Ports ports, RandomSource random = RandomSource {})
        : ports(ports)
        , random(std::move(random)) { }

    Ports ports;
    RandomSource random;
    GameState state;
    Preferences prefs;
    FlowState flow;
    TurnState turn;
    PromptState prompt;
    AutoPlayState autoPlay;
    MessageState message;
    // The computer opponent, the Assistant and the AutoPlayer.
    AssistantState assistant;
    PlayObserver* observer = nullptr; // hears of every play, deal and round end (the traces)
    SearchBudget search;

    bool CommandsBlocked() const { return flow.Busy || autoPlay.AutoPlayerRunning; }
};

// Holds the table for a long action (a deal, a take or a discard with its animation, the
// opponent's turn): Busy is on while the hold lives, so the presses and the guarded commands
// that arrive while the action waits on the window are refused, and as it was before afterwards.
class TableHold {
public:
    explicit TableHold(GameContext& ctx)
        : flow_(ctx.flow)
        , wasBusy_(ctx.flow.Busy) {
        flow_.Busy = true;
    }
    ~TableHold() { flow_.Busy = wasBusy_; }
    TableHold(const TableHold&) = delete;
    TableHold& operator=(const TableHold&) = delete;

private:
    FlowState& flow_;
    bool wasBusy_;
};

} // namespace quorvane

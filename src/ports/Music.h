// The MIDI output background music plays through, with the timer that watches a piece.
#pragma once

#include <string>

namespace quorvane {

// What the music player keeps about its use of the output between its calls.
struct MusicPlayerState {
    std::string NowPlaying; // the piece open on the MIDI output; empty when none
    std::string FolderPiece; // the current piece while playing through a folder
    bool SkipPossible = true; // the music folder holds two or more pieces
    // The piece the preferences named, or the default one, when neither could be found at load:
    // what the notice of the missing music names.
    std::string MusicLookedFor;
    bool SoundFontNoticeShown = false; // the player was told this run that music has no SoundFont
};

class Music {
public:
    virtual ~Music() = default;
    // The player's state, kept with the output it plays through.
    MusicPlayerState player;
    // There is a MIDI output to play music through.
    virtual bool MidiAvailable() = 0;
    // The sound output works but the MIDI output has no instruments (no SoundFont was found), so
    // the player can be told what to install.
    virtual bool SoundFontMissing() { return false; }
    // Opens a piece and starts it without waiting; false, with nothing playing, when the file
    // cannot be opened or played.
    virtual bool Play(const std::string& path) = 0;
    // The length of the open piece in milliseconds.
    virtual int LengthMs() = 0;
    // How much of the open piece the output has played, in milliseconds; the output's own pace
    // may differ a little from the clock's.
    virtual int PositionMs() = 0;
    // The open piece has played to its end (or nothing is open).
    virtual bool Stopped() = 0;
    // Closes the piece and the output; harmless when nothing is open.
    virtual void Close() = 0;
    // The music timer: once armed it calls MusicTimerTick every interval until disarmed.
    virtual void ArmTimer(int intervalMs) = 0;
    virtual void DisarmTimer() = 0;
    // Enables the Music Playing menu item and shows its popup twin, or the opposite.
    virtual void EnableMusicPlaying(bool enabled) = 0;
};

// No MIDI output (the simulator): nothing plays.
class NullMusic : public Music {
public:
    bool MidiAvailable() override { return false; }
    bool Play(const std::string&) override { return false; }
    int LengthMs() override { return 0; }
    int PositionMs() override { return 0; }
    bool Stopped() override { return true; }
    void Close() override { }
    void ArmTimer(int) override { }
    void DisarmTimer() override { }
    void EnableMusicPlaying(bool) override { }
};

} // namespace quorvane

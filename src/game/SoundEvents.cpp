#include "game/SoundEvents.h"

#include "game/GameContext.h"
#include "game/Messages.h"
#include "ports/Sounds.h"

#include <array>

namespace quorvane {

namespace {
bool Quiet(const GameContext& ctx) {
    return ctx.autoPlay.AutoPlayerRunning && ctx.autoPlay.Quietly;
}
} // namespace

void PlaySoundFile(GameContext& ctx, const std::string& path, bool bellWhenOff, bool wait) {
    Sounds& sounds = ctx.ports.sounds;
    if (!sounds.WaveAvailable())
        return;
    // The bell stands in only when sounds are switched off; an empty path with sounds on stays
    // silent.
    if (!ctx.prefs.SoundEnabled) {
        if (bellWhenOff && !Quiet(ctx))
            Bell(ctx);
        return;
    }
    if (Quiet(ctx) || path.empty())
        return;
    // The card sound takes the cached way whatever wait and SpeakToMe say.
    if (path == ctx.prefs.SoundCardPlace)
        sounds.PlayCached(path);
    else
        sounds.PlayFile(path, ctx.prefs.SpeakToMe || wait);
}

void WaitForSilence(GameContext& ctx) {
    if (!ctx.ports.sounds.WaveAvailable() || ctx.prefs.NoSoundSync)
        return;
    // With sounds off the wait still takes place if SpeakToMe is on.
    if ((!ctx.prefs.SoundEnabled && !ctx.prefs.SpeakToMe) || Quiet(ctx))
        return;
    ctx.ports.sounds.AwaitSilence();
}

namespace {
// What each event plays, in the order of SoundEvent: its file, whether it waits for the sound
// before it to end, rings the bell with sounds off, plays to its end, and waits for itself.
struct EventSound {
    std::string Preferences::*file;
    bool silenceBefore;
    bool bellWhenOff;
    bool toTheEnd;
    bool silenceAfter;
};
constexpr std::array<EventSound, 8> EventSounds { {
    { &Preferences::SoundEntry, false, false, false, false }, // StartUp
    { &Preferences::SoundShuffle, true, false, true, false }, // Shuffle
    { &Preferences::SoundCardPlace, true, false, false, false }, // PlaceCard
    { &Preferences::SoundExit, true, false, false, true }, // Exit
    { &Preferences::SoundRoundWin, true, true, false, false }, // RoundWin
    { &Preferences::SoundRoundLose, true, true, false, false }, // RoundLose
    { &Preferences::SoundGameWin, true, true, false, false }, // GameWin
    { &Preferences::SoundGameLose, true, true, false, false }, // GameLose
} };
static_assert(static_cast<std::size_t>(SoundEvent::GameLose) + 1 == EventSounds.size());
} // namespace

void PlayEventSound(GameContext& ctx, SoundEvent event) {
    const EventSound& sound = EventSounds[static_cast<std::size_t>(event)];
    if (sound.silenceBefore)
        WaitForSilence(ctx);
    PlaySoundFile(ctx, ctx.prefs.*sound.file, sound.bellWhenOff, sound.toTheEnd);
    if (sound.silenceAfter)
        WaitForSilence(ctx);
}

} // namespace quorvane

/*
 * Decides whether a game sound is heard, and how. PlayEventSound picks the file and the flags for
 * an event, mostly after WaitForSilence, and PlaySoundFile then applies the sound settings. Both
 * helpers do nothing while the AutoPlayer runs quietly.
 */
#include "game/SoundEvents.h"

#include "game/GameContext.h"
#include "game/Messages.h"
#include "ports/Sounds.h"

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

void PlayEventSound(GameContext& ctx, SoundEvent event) {
    const Preferences& p = ctx.prefs;
    switch (event) {
    case SoundEvent::StartUp:
        PlaySoundFile(ctx, p.SoundEntry, false, false);
        return;
    case SoundEvent::PlaceCard:
        WaitForSilence(ctx);
        PlaySoundFile(ctx, p.SoundCardPlace, false, false);
        return;
    case SoundEvent::Shuffle:
        WaitForSilence(ctx);
        PlaySoundFile(ctx, p.SoundShuffle, false, true);
        return;
    case SoundEvent::Exit:
        WaitForSilence(ctx);
        PlaySoundFile(ctx, p.SoundExit, false, false);
        // The exit sound was started without wait, so this second wait lets it finish before the
        // caller goes on.
        WaitForSilence(ctx);
        return;
    case SoundEvent::RoundWin:
        WaitForSilence(ctx);
        PlaySoundFile(ctx, p.SoundRoundWin, true, false);
        return;
    case SoundEvent::RoundLose:
        WaitForSilence(ctx);
        PlaySoundFile(ctx, p.SoundRoundLose, true, false);
        return;
    case SoundEvent::GameWin:
        WaitForSilence(ctx);
        PlaySoundFile(ctx, p.SoundGameWin, true, false);
        return;
    case SoundEvent::GameLose:
        WaitForSilence(ctx);
        PlaySoundFile(ctx, p.SoundGameLose, true, false);
        return;
    }
}

} // namespace quorvane

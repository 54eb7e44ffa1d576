/*
 * Speaks phrases through the speech port and keeps track of whether its engine is open. SpeakText
 * and SpeakFocus both pass through SpeechReady, which opens the engine on first need, so callers
 * need no setup. The shared state is the port's session, with its open flag and saved volume, and
 * the SpeakToMe preference, which a failed opening turns off.
 */
#include "game/Speaking.h"

#include "core/Translatable.h"
#include "game/GameContext.h"
#include "game/Messages.h"
#include "game/SoundEvents.h"
#include "ports/Speech.h"

namespace quorvane {

namespace {
bool Quiet(const GameContext& ctx) {
    return ctx.autoPlay.AutoPlayerRunning && ctx.autoPlay.Quietly;
}

// With the preference off, SpeechReady turns away later phrases, so the same failure is not
// reported again for each one.
void SpeechFailed(GameContext& ctx, const SplashHooks& splash, const std::string& title) {
    splash.CloseIfShowing();
    // Off before the notice, so the notice does not try to speak through the broken engine.
    ctx.prefs.SpeakToMe = false;
    ctx.ports.speech.session.SpeechOpen = false;
    ShowMessage(ctx,
        { .text = QV_TR("Messages", "Cannot enable Speak-To-Me\n\nCheck speech file definitions"),
            .kind = MessageKind::Notice,
            .captions = { QV_TR("Messages", "OK") },
            .title = title });
}
} // namespace

bool OpenSpeechEngine(GameContext& ctx, const SplashHooks& splash) {
    Speech& speech = ctx.ports.speech;
    if (!speech.SpeechAvailable())
        return false;
    if (!speech.LoadDictionary(ctx.prefs.WinSpeechDict)) {
        SpeechFailed(ctx, splash, QV_TR("Messages", "Unable to load Speech Dictionary File"));
        speech.PurgeAll();
        return false;
    }
    if (!speech.OpenSpeech(ctx.prefs.WinSpeechFont)) {
        SpeechFailed(ctx, splash, QV_TR("Messages", "Unable to load Sound Font File"));
        return false;
    }
    ctx.ports.speech.session.SpeechOpen = true;
    return true;
}

namespace {
// Whether a phrase may be spoken now, the engine opened with the voice's settings if need be.
bool SpeechReady(GameContext& ctx, const std::string& text) {
    Speech& speech = ctx.ports.speech;
    if (text.empty() || !ctx.prefs.SpeakToMe || Quiet(ctx) || !speech.SpeechAvailable())
        return false;
    // An engine already open is used as it is; changed voice settings reach it only after
    // ResetSpeech has cleared the flag.
    if (ctx.ports.speech.session.SpeechOpen)
        return true;
    if (!OpenSpeechEngine(ctx))
        return false;
    speech.SetPitch(ctx.prefs.WinSpeechPitch);
    speech.SetTempo(ctx.prefs.WinSpeechTempo);
    // Read before the player's volume replaces it, so that ResetSpeech can put the old one back.
    ctx.ports.speech.session.SavedVolume = speech.GetVolume();
    speech.SetVolume(ctx.prefs.WinSpeechVolume);
    return true;
}
} // namespace

void SpeakText(GameContext& ctx, const std::string& text) {
    if (SpeechReady(ctx, text)) {
        // Lets a sound effect finish, so the phrase does not start on top of it.
        WaitForSilence(ctx);
        ctx.ports.speech.Speak(text);
    }
    ctx.message.PendingSpeech.clear();
}

void SpeakFocus(GameContext& ctx, const std::string& text) {
    // A phrase turned away here leaves the current speech running and PendingSpeech untouched.
    if (!SpeechReady(ctx, text))
        return;
    ctx.ports.speech.PurgeAll();
    ctx.ports.speech.Speak(text);
}

void ResetSpeech(GameContext& ctx) {
    Speech& speech = ctx.ports.speech;
    if (!speech.SpeechAvailable())
        return;
    if (ctx.ports.speech.session.SpeechOpen) {
        WaitForSilence(ctx);
        speech.SetVolume(ctx.ports.speech.session.SavedVolume);
    }
    // Purged even when the session is not marked open.
    speech.PurgeAll();
    ctx.ports.speech.session.SpeechOpen = false;
}

void PurgeSpeech(GameContext& ctx) {
    if (ctx.ports.speech.SpeechAvailable())
        ctx.ports.speech.PurgeAll();
}

} // namespace quorvane

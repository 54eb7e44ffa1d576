#include "game/Messages.h"

#include "game/GameContext.h"
#include "game/SoundEvents.h"
#include "ports/Clock.h"
#include "ports/Sounds.h"

namespace quorvane {

int ShowMessage(GameContext& ctx, const std::string& text, MessageKind kind,
    const std::string& caption1, const std::string& caption2, const std::string& caption3,
    const std::string& caption4, int defaultButton, const std::string& title) {
    if (ctx.message.Open)
        return 0;
    ctx.message.Open = true;
    if (text == "Are You Sure?")
        ctx.message.PendingSpeech = "Are You Sure?";

    MessageRequest request { text, kind, { caption1, caption2, caption3, caption4 }, defaultButton,
        title };
    // The phrase is spoken as the window opens; the window itself only shows it.
    SpeakText(ctx, ctx.message.PendingSpeech);
    ctx.message.PendingSpeech.clear();

    const int result = ctx.ports.dialogs.ShowMessage(request);
    ctx.message.Open = false;
    return result;
}

void Bell(GameContext& ctx) {
    if (!ctx.prefs.NoBell)
        ctx.ports.sounds.Beep();
}

void Delay(GameContext& ctx, int milliseconds) {
    if (ctx.autoPlay.AssistantComputing || (ctx.autoPlay.AutoPlayerRunning && ctx.autoPlay.Quickly))
        return;
    const bool wasRunning = ctx.autoPlay.AutoPlayerRunning;
    ctx.ports.clock.Wait(milliseconds, [&ctx, wasRunning] {
        return wasRunning && (!ctx.autoPlay.AutoPlayerRunning || ctx.autoPlay.StopRequested);
    });
}

} // namespace quorvane

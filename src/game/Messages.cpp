/*
 * Puts messages to the user one at a time, with their spoken phrase, and provides the bell, the
 * timed pause and the choice of button for Escape. The Open flag and the pending phrase live in
 * the shared context, so a request made while a message is showing returns 0 at once.
 */
#include "game/Messages.h"

#include "core/Translatable.h"
#include "game/GameContext.h"
#include "game/SoundEvents.h"
#include "ports/Clock.h"
#include "ports/Sounds.h"

#include <utility>

namespace quorvane {

int ShowMessage(GameContext& ctx, const MessageRequest& request) {
    // A message refused because another is open leaves its phrase pending, as a phrase set
    // ahead of it would be.
    if (request.speech)
        ctx.message.PendingSpeech = *request.speech;
    if (ctx.message.Open)
        return 0;
    ctx.message.Open = true;
    // This phrase replaces whatever was pending, including the request's own speech.
    if (request.text == "Are You Sure?")
        ctx.message.PendingSpeech = QV_TR("Speech", "Are You Sure?");

    // The phrase is spoken as the window opens; the window itself only shows it.
    SpeakText(ctx, ctx.message.PendingSpeech);
    // Cleared before the dialog runs, so a phrase set while it is open is kept for a later
    // message.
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
    // Only a pause begun under the AutoPlayer can be cut short; without this, other pauses would
    // end at once because it is not running.
    const bool wasRunning = ctx.autoPlay.AutoPlayerRunning;
    ctx.ports.clock.Wait(milliseconds, [&ctx, wasRunning] {
        return wasRunning && (!ctx.autoPlay.AutoPlayerRunning || ctx.autoPlay.StopRequested);
    });
}

bool AskYesNo(
    GameContext& ctx, std::string text, std::string title, std::optional<std::string> speech) {
    // A refused message returns 0, which counts as "No" here.
    return ShowMessage(ctx,
               { .text = std::move(text),
                   .kind = MessageKind::Question,
                   .captions = { QV_TR("Messages", "Yes"), QV_TR("Messages", "No") },
                   .title = std::move(title),
                   .speech = std::move(speech) })
        == 1;
}

int CancellingButton(const std::array<std::string, 4>& captions) {
    // The outer loop sets the priority, not the button order: "OK" beside "Cancel" gives the
    // position of "Cancel".
    for (const char* caption : { "Cancel", "No", "No Thanks", "OK" })
        for (std::size_t i = 0; i < captions.size(); ++i)
            if (captions[i] == caption)
                return static_cast<int>(i) + 1;
    int only = 0;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        if (captions[i].empty())
            continue;
        // A second caption means there is no single button to fall back on.
        if (only != 0)
            return 0;
        only = static_cast<int>(i) + 1;
    }
    if (only != 0) {
        const std::string& caption = captions[static_cast<std::size_t>(only - 1)];
        if (caption == "Assist" || caption == "Scores")
            return 0;
    }
    return only;
}

} // namespace quorvane

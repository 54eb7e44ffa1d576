/*
 * Hands both assistant entries to the opponent code with the references given at construction.
 */
#include "shell/EngineAssistant.h"

#include "opponent/Assistant.h"
#include "opponent/AutoPlayer.h"

namespace quorvane {

void EngineAssistant::RunAutoPlayerSession() {
    AutoPlayerSession(ctx_, profile_);
}

void EngineAssistant::Suggest() {
    SuggestCommand(ctx_);
}

} // namespace quorvane

// The Assistant's and the AutoPlayer's menu entries, carried out by the engine itself.
#pragma once

#include "ports/CommandWindows.h"

namespace quorvane {

struct GameContext;

class EngineAssistant : public AssistantEntries {
public:
    explicit EngineAssistant(GameContext& ctx)
        : ctx_(ctx) { }
    void RunAutoPlayerSession() override;
    void Suggest() override;

private:
    GameContext& ctx_;
};

} // namespace quorvane

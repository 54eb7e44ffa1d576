// The Assistant's and the AutoPlayer's menu entries, carried out by the engine itself.
#pragma once

#include "ports/CommandWindows.h"

namespace quorvane {

struct GameContext;
struct PlayerProfile;

class EngineAssistant : public AssistantEntries {
public:
    EngineAssistant(GameContext& ctx, PlayerProfile& profile)
        : ctx_(ctx)
        , profile_(profile) { }
    void RunAutoPlayerSession() override;
    void Suggest() override;

private:
    GameContext& ctx_;
    PlayerProfile& profile_;
};

} // namespace quorvane

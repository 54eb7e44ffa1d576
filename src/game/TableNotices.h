// What the user is told when the table cannot show what the settings ask for: a card sheet, an
// effect picture or the fonts missing, and the settings a missing picture switches off.
#pragma once

#include <string>

namespace quorvane {

struct GameContext;

// The card sheet of a card size is missing; the size stays as it was.
void NoticeMissingCardSheet(GameContext& ctx, const std::string& file);
// The fonts the table's texts are measured in cannot be had.
void NoticeMissingFonts(GameContext& ctx);
// An effect picture that was there before is gone; its effect is switched off.
void NoticeMissingTableEffect(GameContext& ctx, const std::string& file);
void NoticeMissingMatEffect(GameContext& ctx, const std::string& file);

} // namespace quorvane

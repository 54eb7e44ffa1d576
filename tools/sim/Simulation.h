// Whole games played headless: the AutoPlayer on the user's side, the computer opponent on the
// other, with checks after every event that each card is somewhere exactly once, that every meld
// record matches its cards and that both sides keep the rules of a turn, and, at each round's
// end, that the scores are what was melded minus what is held.
#pragma once

#include "EngineSeat.h"
#include "core/Preferences.h"

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quorvane::sim {

struct Options {
    int games = 1;
    std::uint64_t seed = 1;
    SkillLevel userSkill = SkillLevel::Expert;
    SkillLevel oppSkill = SkillLevel::Expert;
    Rules rules;
    bool noAnimation = false;
    bool quickDeal = false;
    // After every round the Persian box of the Preferences is ticked or cleared and applied, then
    // the window cancelled, as a player would between rounds: the next deal takes the new deck.
    bool persianBetweenRounds = false;
    // The strongest level's thinking: the cap of a decision, or play-outs per candidate in its
    // place, over a number of threads (0: every core).
    int thinkMs = 20;
    int playouts = 0;
    int threads = 0;

    // Outside programs playing a side over the engine protocol (docs/engine-protocol.md), as
    // argument lists; empty for our own levels. engineMs limits each of their decisions, and the
    // listener hears every message sent to them.
    std::vector<std::string> userEngine;
    std::vector<std::string> oppEngine;
    int engineMs = 1000;
    EngineListener engineListener;
};

struct Summary {
    int games = 0;
    int userWins = 0;
    int oppWins = 0;
    int ties = 0;
    int unfinished = 0; // abandoned after 200 rounds without an end (neither side ever melds)
    int rounds = 0;
    long long userTotal = 0;
    long long oppTotal = 0;
    int events = 0;
    std::vector<std::string> faults; // the first broken invariants, empty when all held
    int faultCount = 0; // every breach, listed or not
    std::map<std::string, int> faultsByCheck; // the breaches counted by the check that found them
    // What the engines playing a side did, when a side was played by one. A game an engine
    // forfeited counts as won by the other side.
    std::optional<EngineTally> userEngine;
    std::optional<EngineTally> oppEngine;
};

// Plays the games one after the other, each from seed + its index. With a trace stream every
// event is written to it as one JSON object per line.
Summary Play(const Options& options, std::ostream* trace = nullptr);

// The soak: long runs of single games, each under the next of every level pair (user's level,
// opponent's level, for kSkillLevelCount levels), every rule set of SoakRuleSets, both
// animation settings and the Persian deck kept or switched between rounds, so that
// SoakConfigurations() games in a row meet each combination once.
const std::vector<std::string>& SoakRuleSets();
int SoakConfigurations();
// The options of the soak's game of this index (from 0), with seed + index as its seed.
Options SoakGame(long long index, std::uint64_t seed);
// Plays the soak's games [first, first + count) one after the other; persianEveryGame switches the
// deck between rounds in every game, not only in half of them.
Summary Soak(long long first, long long count, std::uint64_t seed, bool persianEveryGame = false);
// Adds a summary's counts to another; its listed faults up to the limit of 20.
void Add(Summary& into, const Summary& from);

// "Master", "master" or "5" -> the level; nothing for anything else.
// The strongest level plays the opponent's side only: userSide leaves it out.
std::optional<SkillLevel> ParseSkill(const std::string& text);
// Sets one rule option by its key ("TwoClubs", "RestrictMelds=2"); false for an unknown key.
bool SetRule(Rules& rules, const std::string& item);

} // namespace quorvane::sim

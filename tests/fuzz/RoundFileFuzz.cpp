// A player's round file of any bytes: what the reader accepts it writes back unchanged, with every
// card of the deck in one place; resuming the player either brings the round onto the table and
// plays on from it, the computer on both sides, or tells once that it could not and keeps the
// bytes aside, the scoreboard untouched.
#include "FuzzSupport.h"
#include "game/GameContext.h"
#include "game/RoundFlow.h"
#include "opponent/Assistant.h"
#include "opponent/ComputerOpponent.h"
#include "players/PlayerRecords.h"
#include "players/RoundFile.h"
#include "players/ScoreboardFile.h"
#include "ports/Music.h"
#include "ports/NullPorts.h"
#include "ports/Sounds.h"
#include "ports/Speech.h"
#include "prefs/PlayerProfile.h"
#include "shell/AppState.h"
#include "shell/RoundKeeper.h"

#include <cctype>
#include <filesystem>

using namespace quorvane;

namespace {

std::string ReadBack(const std::string& path) {
    std::string text;
    return ReadFileUpTo(path, MaxScoreboardBytes, text) == FileRead::Read ? text : "<unreadable>";
}

class CountingDialogs : public NullDialogs {
public:
    int ShowMessage(const MessageRequest& request) override {
        shown.push_back(request.text);
        return NullDialogs::ShowMessage(request);
    }
    std::vector<std::string> shown;
};

// A game with the computer opponent, in a data folder of its own.
struct Game {
    Game()
        : ctx(Ports { dialogs, view, sounds, speech, clock, opponent, records, shell, music },
            RandomSource { 1 }) {
        records.Bind(ctx, profile);
        profile.DataFolder = data.Path();
        profile.CurrentPlayer = "Bob";
        ctx.prefs.OpponentSkill = SkillLevel::Master;
        ctx.prefs.SoundEnabled = false;
        ctx.prefs.SpeakToMe = false;
        ctx.prefs.NoAnimation = true;
        ctx.assistant.AutoPlayerSkill = static_cast<int>(SkillLevel::Expert);
    }
    test::TempFolder data;
    CountingDialogs dialogs;
    NullTableView view;
    NullSounds sounds;
    NullSpeech speech;
    NullClock clock;
    ComputerOpponent opponent;
    PlayerRecords records;
    NullShell shell;
    NullMusic music;
    GameContext ctx;
    PlayerProfile profile;
};

// A few turns more, the Assistant's engine playing the user's side.
void PlayOn(GameContext& ctx) {
    ctx.autoPlay.AutoPlayerRunning = true;
    ctx.autoPlay.Quickly = true;
    ctx.autoPlay.Quietly = true;
    GameState& s = ctx.state;
    for (int step = 0; step < 6; ++step) {
        if (s.NoRound || (s.Phase != TurnPhase::TakeCard && s.Phase != TurnPhase::MeldOrDiscard))
            return;
        ctx.assistant.ContinueFlag = false;
        AssistantStep(ctx);
        if (ctx.assistant.ContinueFlag && s.Phase == TurnPhase::TakeCard)
            s.Phase = TurnPhase::MeldOrDiscard;
        FUZZ_EXPECT(s.NoRound || EveryCardOnce(s));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Text(data, size);
    const RoundReading reading = ParseRound(text);
    if (reading.round) {
        FUZZ_EXPECT(reading.fault.empty());
        FUZZ_EXPECT(EveryCardOnce(reading.round->state));
        const std::string written = FormatRound(*reading.round);
        const RoundReading again = ParseRound(written);
        FUZZ_EXPECT(again.round.has_value());
        FUZZ_EXPECT(FormatRound(*again.round) == written);
    } else {
        FUZZ_EXPECT(!reading.fault.empty());
    }

    Game game;
    GameContext& ctx = game.ctx;
    PlayerProfile& profile = game.profile;
    const std::string scoreboard = FormatScoreboard({}, SideCode::Player, {});
    const std::string scb = game.data.Write("bob.scb", scoreboard);
    const std::string path = game.data.Write("bob.round", text);
    // A scoreboard whose game the round belongs to, when it is a round.
    if (reading.round) {
        ctx.prefs.rules = reading.round->rules;
        ctx.state.GameNumber = reading.round->state.GameNumber;
    }
    AppState app;
    const RoundResume resumed = ResumeKeptRound(ctx, profile, app);
    FUZZ_EXPECT(ReadBack(scb) == scoreboard);
    std::string player = reading.round ? reading.round->player : "";
    for (char& c : player)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (player == "bob") {
        FUZZ_EXPECT(resumed == RoundResume::Resumed);
        FUZZ_EXPECT(game.dialogs.shown.empty());
        PlayOn(ctx);
    } else {
        FUZZ_EXPECT(resumed == RoundResume::Refused);
        FUZZ_EXPECT(game.dialogs.shown.size() == 1);
        FUZZ_EXPECT(!std::filesystem::exists(path));
        FUZZ_EXPECT(ReadBack(path + ".bad") == text);
    }
    return 0;
}

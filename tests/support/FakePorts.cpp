/*
 * Stands in for the dialogs, table view, opponent, records, player windows, speech and music, so
 * that game code runs without a screen or sound. Calls are written to one shared log, which lets a
 * test check their order across the different fakes. Answers come from queues that the test fills
 * beforehand and that are used up from the front, with a fixed fallback once empty. TestGame
 * connects the fakes to a game context and a profile and offers searches in the log.
 */
#include "support/FakePorts.h"

#include <algorithm>
#include <filesystem>

namespace quorvane::test {

int FakeDialogs::ShowMessage(const MessageRequest& request) {
    shown.push_back(request);
    // Runs before the queue is read, so the hook can inspect the state behind the open dialog and
    // still add the answer for it.
    if (onShow)
        onShow(request);
    int answer = request.defaultButton;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    // Logged after the answer is known, in the form "dialog:title|text -> 2". Entries made by the
    // hook therefore come before it.
    log_.push_back(
        "dialog:" + request.title + "|" + request.text + " -> " + std::to_string(answer));
    return answer;
}

SideCode FakeDialogs::RunDealCut() {
    // Without a scripted winner the player wins the cut.
    SideCode winner = SideCode::Player;
    if (!cutWinners.empty()) {
        winner = cutWinners.front();
        cutWinners.pop_front();
    }
    log_.push_back(
        std::string("dialog:cut -> ") + (winner == SideCode::Player ? "player" : "opponent"));
    return winner;
}

void FakeTableView::EnableArea(TableArea area, bool enabled) {
    // Indexed by the numeric value of the area, so the names must stay in the order of TableArea,
    // and a new area needs its name here.
    static const char* names[]
        = { "OpponentArea", "Table", "DiscardArea", "MeldArea", "DeckBox", "PlayerArea" };
    Log(std::string("EnableArea(") + names[static_cast<int>(area)] + "," + (enabled ? "on" : "off")
        + ")");
}

void ScriptedOpponent::PlayTurn(GameContext& ctx) {
    log_.push_back("opponent:turn");
    if (!turns.empty()) {
        // Taken out of the queue before it runs, so a turn that leads to another opponent turn
        // gets the next script and not itself again.
        auto turn = std::move(turns.front());
        turns.pop_front();
        turn(ctx);
    }
}

void FakeRecords::RecordRound(SkillLevel skill, int player, int opponent) {
    log_.push_back("records:round " + std::to_string(static_cast<int>(skill)) + " "
        + std::to_string(player) + " " + std::to_string(opponent));
}

void FakeRecords::RecordGame(SkillLevel skill, int player, int opponent) {
    log_.push_back("records:game " + std::to_string(static_cast<int>(skill)) + " "
        + std::to_string(player) + " " + std::to_string(opponent));
}

// With no scripted choice it returns an empty optional, logged as "none", as when nobody is
// chosen.
std::optional<std::string> FakePlayerWindows::ChoosePlayer(PlayerChoiceMode mode) {
    std::optional<std::string> choice;
    if (!choices.empty()) {
        choice = choices.front();
        choices.pop_front();
    }
    log_.push_back("players:ChoosePlayer(" + std::to_string(static_cast<int>(mode)) + ") -> "
        + choice.value_or("none"));
    return choice;
}

bool FakeSpeech::LoadDictionary(const std::string& path) {
    log_.push_back("speech:dictionary " + path);
    return dictionaryLoads;
}

bool FakeSpeech::OpenSpeech(const std::string& voiceFontPath) {
    log_.push_back("speech:open " + voiceFontPath);
    return voiceOpens;
}

bool FakeMusic::Play(const std::string& path) {
    // Like the real output it cannot open a file that is not there.
    const bool fails = playFails || !std::filesystem::is_regular_file(path);
    log_.push_back("music:play " + path + (fails ? " (fails)" : ""));
    // A failed start leaves the list of played files, the stopped flag and the position as they
    // were.
    if (fails)
        return false;
    played.push_back(path);
    stopped = false;
    positionMs = 0;
    return true;
}

// The same seed gives the same random sequence, so a deal can be repeated. The profile merely
// points at members of this object and must not be used after it is gone.
TestGame::TestGame(std::uint64_t seed)
    : ctx(With(view), RandomSource { seed }) {
    profile.store = &settings;
    profile.effects = &effects;
    profile.windows = &playerWindows;
    // Sound paths that read well in the log.
    Preferences& p = ctx.prefs;
    p.SoundEntry = "enter.wav";
    p.SoundShuffle = "shuffle.wav";
    p.SoundCardPlace = "card.wav";
    p.SoundExit = "exit.wav";
    p.SoundRoundWin = "roundwin.wav";
    p.SoundRoundLose = "roundlose.wav";
    p.SoundGameWin = "gamewin.wav";
    p.SoundGameLose = "gamelose.wav";
}

// Returns the matching entries in log order with the prefix cut off: "records:" turns
// "records:round 3 50 20" into "round 3 50 20".
std::vector<std::string> TestGame::Entries(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& e : log) {
        if (e.rfind(prefix, 0) == 0)
            out.push_back(e.substr(prefix.size()));
    }
    return out;
}

// Needs the complete entry, unlike Entries: "dialog:" alone finds nothing, since a dialog entry
// also holds title, text and answer.
bool TestGame::Logged(const std::string& entry) const {
    return std::find(log.begin(), log.end(), entry) != log.end();
}

} // namespace quorvane::test

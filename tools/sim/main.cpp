// quorvane-sim: plays whole games headless, the AutoPlayer against the computer opponent, and
// reports who won; optionally writes every event of every game as JSON Lines.
#include "EngineServe.h"
#include "SimCommandLine.h"
#include "Simulation.h"
#include "core/Preferences.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

using namespace quorvane;

namespace {
// Writes one line to standard error and returns 2, so a caller can end with `return Fail(...)`.
// Exit status 2 thus means the run could not be done, apart from 1, which Run gives when games
// were played but a check found a breach.
int Fail(const std::string& text) {
    std::cerr << "quorvane-sim: " << text << '\n';
    return 2;
}

// Play-outs per candidate in a matrix run when the command line gave no budget; Run copies it into
// its own options, so the other modes never see it.
constexpr int MatrixPlayouts = 8;

// What an engine did over the run, as JSON and as lines of text.
std::string EngineJson(const sim::EngineTally& t) {
    // Command and name are free text and go through JsonQuote; the counts are written bare. The
    // object ends without a newline because Run places it inside the "engines" object.
    return "{\"command\":" + sim::JsonQuote(t.command) + ",\"name\":" + sim::JsonQuote(t.name)
        + ",\"games\":" + std::to_string(t.games) + ",\"decisions\":" + std::to_string(t.decisions)
        + ",\"faults\":" + std::to_string(t.Faults()) + ",\"refused\":" + std::to_string(t.refused)
        + ",\"refusals\":" + std::to_string(t.refusals) + ",\"late\":" + std::to_string(t.late)
        + ",\"malformed\":" + std::to_string(t.malformed) + ",\"crashed\":"
        + std::to_string(t.crashed) + ",\"forfeits\":" + std::to_string(t.forfeits)
        + ",\"played_for_it\":" + std::to_string(t.playedForIt) + "}";
}

// Prints the same tally as EngineJson for a reader; the name in brackets is dropped when it is
// empty.
void PrintEngine(const char* side, const sim::EngineTally& t) {
    std::cout << side << " engine: " << t.command << (t.name.empty() ? "" : " (" + t.name + ")")
              << "\n  decisions: " << t.decisions << ", faults: " << t.Faults() << " (refused "
              << t.refused << ", late " << t.late << ", malformed " << t.malformed << ", crashed "
              << t.crashed << "), refusals retried: " << t.refusals
              << ", games forfeited: " << t.forfeits
              << ", decisions played for it: " << t.playedForIt << '\n';
}

// One line per check that found a breach.
void PrintFaultsByCheck(const std::map<std::string, int>& byCheck) {
    // The map is sorted by key, so the checks come out in the same order on every run, and an
    // empty map prints nothing.
    for (const auto& [check, n] : byCheck)
        std::cout << "  " << check << ": " << n << '\n';
}

// Formats with a set number of decimals, so Fixed(0.5, 3) gives "0.500". The matrix table relies
// on that steady width of five characters for its rates.
std::string Fixed(double v, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

// The trace as far as it reached its file; false, told, when a write failed (a full disk,
// /dev/full), which makes the run fail.
bool TraceWhole(std::ofstream& traceFile, const std::string& tracePath) {
    // Without a path no trace was asked for, so there is nothing that could have been lost.
    if (tracePath.empty())
        return true;
    // Written text may still sit in the stream's buffer, and a full disk shows only when it is
    // pushed out. The state is therefore tested after the flush; an earlier failed write also
    // leaves it false.
    traceFile.flush();
    if (traceFile)
        return true;
    std::cerr << "quorvane-sim: the trace could not be written to " << tracePath << '\n';
    return false;
}

// Declared ahead so that main can call it; the definition below reopens the same unnamed
// namespace.
int Run(const sim::Command& command);
} // namespace

int main(int argc, char** argv) {
    // A file size limit (ulimit -f) fails the trace's writes, which are told, rather than
    // ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const sim::Command command
        = sim::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    // A parse error is handled before the help flag, so a command line with both fails with 2 and
    // prints no usage text.
    if (!command.error.empty())
        return Fail(command.error);
    if (command.help) {
        std::cout << sim::Usage;
        return 0;
    }
    // Starting a std::thread throws std::system_error when the system refuses one. It is turned
    // into a message and status 2 here; exceptions of other types are not caught.
    try {
        return Run(command);
    } catch (const std::system_error& error) {
        // No more threads can be made than the system gives.
        return Fail(std::string("cannot run: ") + error.what());
    }
}

namespace {
// Chooses one mode, the first that applies: serving the engine protocol, the soak, the matrix,
// then a plain run of games. Outside serving, it returns 0 when no check failed, 1 when one did
// and 2 when a trace file could not be opened or, in the matrix and plain runs, written.
int Run(const sim::Command& command) {
    // A copy, because the matrix may change the play-outs while the command itself is const.
    sim::Options options = command.options;
    const std::string& tracePath = command.tracePath;
    const bool json = command.json;
    const long long soak = command.soak;
    // Serving comes before the trace file is opened and the clock started, as standard input and
    // output then carry the protocol's messages and none of the reports below may mix with them.
    if (command.serve)
        return sim::Serve(*command.serve, { options.thinkMs, options.playouts, options.threads },
            std::cin, std::cout);
    std::ofstream traceFile;
    // Opened before the first game, so a bad path fails at once and not after a long run. Opening
    // empties a file that already exists.
    if (!tracePath.empty()) {
        traceFile.open(tracePath, std::ios::binary);
        if (!traceFile)
            return Fail("cannot write --trace file " + tracePath);
    }
    // A null pointer tells Play to write no events. Otherwise it points at the local stream, which
    // lives until Run returns.
    std::ostream* trace = tracePath.empty() ? nullptr : &traceFile;

    // The steady clock never jumps when the system time is set, so the durations cannot come out
    // negative.
    const auto start = std::chrono::steady_clock::now();
    if (soak > 0) {
        // Every level pair under every rule set, with and without animation, the deck kept or
        // switched between rounds, in turn.
        const sim::Summary s = sim::Soak(0, soak, options.seed, options.persianBetweenRounds);
        const double seconds
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Faults go to standard error, which leaves standard output holding just the report, a
        // single line in the JSON case.
        for (const auto& f : s.faults)
            std::cerr << f << '\n';
        if (json) {
            // The rate divides the number of games asked for, so unfinished ones count too: 100
            // games in 20 seconds give 5.0.
            std::cout << "{\"soak\":" << soak << ",\"games\":" << s.games
                      << ",\"unfinished\":" << s.unfinished << ",\"rounds\":" << s.rounds
                      << ",\"events\":" << s.events << ",\"faults\":" << s.faultCount
                      << ",\"seconds\":" << Fixed(seconds, 3)
                      << ",\"games_per_second\":" << Fixed(soak / seconds, 1) << "}\n";
        } else {
            std::cout << "soak: " << soak << " games over " << sim::SoakConfigurations()
                      << " combinations of levels, rules, animation and deck switching\n"
                      << "finished: " << s.games << ", unfinished: " << s.unfinished
                      << ", rounds: " << s.rounds << ", events checked: " << s.events << '\n'
                      << "faults: " << s.faultCount << '\n';
            PrintFaultsByCheck(s.faultsByCheck);
            std::cout << "time: " << Fixed(seconds, 3) << " s (" << Fixed(soak / seconds, 1)
                      << " games/s)\n";
        }
        // Only breaches decide the status; unfinished games are reported but do not make the soak
        // fail.
        return s.faultCount == 0 ? 0 : 1;
    }
    // Sums the breaches of all matrix cells; the plain run reads the count from its single
    // summary.
    int faults = 0;
    if (command.matrix) {
        // Without a budget of its own the matrix gives Grandmaster a count of deals that keeps
        // the whole run to minutes.
        if (!command.budgetGiven)
            options.playouts = MatrixPlayouts;
        // Rows are the user's levels, columns the opponent's: every cell the user side's win
        // rate.
        constexpr int L = kSkillLevelCount;
        double rate[L][L] {};
        bool playedCell[L][L] {};
        std::map<std::string, int> byCheck;
        int played = 0;
        for (int u = 0; u < L; ++u) {
            for (int o = 0; o < L; ++o) {
                // Each cell starts from a fresh copy and changes just the two levels, so every
                // pair plays from the same seeds and the cells can be compared.
                sim::Options pair = options;
                pair.userSkill = static_cast<SkillLevel>(u);
                pair.oppSkill = static_cast<SkillLevel>(o);
                // All cells write to the same trace stream, one after the other in row order.
                const sim::Summary s = sim::Play(pair, trace);
                // Ties count as games but not as wins: 6 wins, 3 losses and a tie give 0.600, so
                // mirrored cells need not add up to 1. With no games counted the rate is 0 and the
                // division is skipped.
                rate[u][o] = s.games ? static_cast<double>(s.userWins) / s.games : 0.0;
                playedCell[u][o] = true;
                played += s.games;
                faults += s.faultCount;
                // Adds the cell's counts to the run's; a check seen for the first time starts from
                // 0.
                for (const auto& [check, n] : s.faultsByCheck)
                    byCheck[check] += n;
                for (const auto& f : s.faults)
                    std::cerr << f << '\n';
            }
        }
        const double seconds
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (json) {
            std::cout << "{\"matrix\":[";
            // Writes one inner array per user level, with a comma before every element but the
            // first, for example [[0.500,0.250],[0.750,0.500]].
            for (int u = 0; u < L; ++u) {
                std::cout << (u ? "," : "") << "[";
                for (int o = 0; o < L; ++o)
                    std::cout << (o ? "," : "")
                              << (playedCell[u][o] ? Fixed(rate[u][o], 3) : "null");
                std::cout << "]";
            }
            std::cout << "],\"games\":" << played << ",\"faults\":" << faults
                      << ",\"games_per_second\":" << Fixed(played / seconds, 1) << "}\n";
        } else {
            std::cout << "User win rate (rows: user skill, columns: opponent skill)\n"
                      << "             ";
            // Right-aligns each heading in 13 characters, so a name of six letters gets seven
            // spaces before it. A name must not exceed 13 characters, as the unsigned subtraction
            // would wrap to a huge count.
            for (int o = 0; o < L; ++o) {
                const std::string n = SkillName(o);
                std::cout << std::string(13 - n.size(), ' ') << n;
            }
            std::cout << '\n';
            for (int u = 0; u < L; ++u) {
                const std::string n = SkillName(u);
                std::cout << n << std::string(13 - n.size(), ' ');
                // Eight spaces and a five-character rate such as 0.512 fill the 13 characters of a
                // heading, which keeps the columns in line.
                for (int o = 0; o < L; ++o)
                    std::cout << std::string(8, ' ')
                              << (playedCell[u][o] ? Fixed(rate[u][o], 3) : std::string("    -"));
                std::cout << '\n';
            }
            // States the budget the matrix really used. It reads the changed options, so a run
            // without its own budget shows the default play-outs and not the milliseconds.
            std::cout << "Grandmaster: "
                      << (options.playouts > 0
                                 ? std::to_string(options.playouts) + " deals per candidate"
                                 : std::to_string(options.thinkMs) + " ms per decision")
                      << ", "
                      << (options.threads > 0 ? std::to_string(options.threads) + " threads"
                                              : std::string("every core"))
                      << '\n';
            std::cout << "games: " << played << "  games/s: " << Fixed(played / seconds, 1)
                      << "  seconds: " << Fixed(seconds, 1) << '\n'
                      << "faults: " << faults << '\n';
            PrintFaultsByCheck(byCheck);
        }
        // Tested after the table is printed, so the results are still shown; a lost trace then
        // outranks faults and gives 2, not 1.
        if (!TraceWhole(traceFile, tracePath))
            return 2;
        return faults ? 1 : 0;
    }

    const sim::Summary s = sim::Play(options, trace);
    // Loops over pointers to the two optionals, which avoids copying the tallies; the inner test
    // skips a side that no engine played.
    for (const auto* tally : { &s.userEngine, &s.oppEngine }) {
        if (*tally) {
            for (const auto& note : (*tally)->notes)
                std::cerr << note << '\n';
        }
    }
    // Here the trace is tested before the report, so when it fails no results reach standard
    // output.
    if (!TraceWhole(traceFile, tracePath))
        return 2;
    const double seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Averages are per counted game; with none they are 0, which avoids dividing zero by zero.
    const double avgUser = s.games ? static_cast<double>(s.userTotal) / s.games : 0.0;
    const double avgOpp = s.games ? static_cast<double>(s.oppTotal) / s.games : 0.0;
    for (const auto& f : s.faults)
        std::cerr << f << '\n';
    if (json) {
        std::cout << "{\"games\":" << s.games << ",\"user_wins\":" << s.userWins
                  << ",\"opp_wins\":" << s.oppWins << ",\"ties\":" << s.ties
                  << ",\"unfinished\":" << s.unfinished << ",\"rounds\":" << s.rounds
                  << ",\"avg_user_total\":" << Fixed(avgUser, 1)
                  << ",\"avg_opp_total\":" << Fixed(avgOpp, 1) << ",\"faults\":" << s.faultCount
                  << ",\"seconds\":" << Fixed(seconds, 3)
                  << ",\"games_per_second\":" << Fixed(s.games / seconds, 1);
        // The "engines" key appears only when an engine played a side, and the comma before
        // "opponent" only when "user" came first.
        if (s.userEngine || s.oppEngine) {
            std::cout << ",\"engines\":{";
            if (s.userEngine)
                std::cout << "\"user\":" << EngineJson(*s.userEngine);
            if (s.oppEngine)
                std::cout << (s.userEngine ? "," : "")
                          << "\"opponent\":" << EngineJson(*s.oppEngine);
            std::cout << "}";
        }
        std::cout << "}\n";
    } else {
        std::cout << "games: " << s.games << "\n"
                  << "user wins: " << s.userWins << "\n"
                  << "opponent wins: " << s.oppWins << "\n"
                  << "ties: " << s.ties << "\n"
                  << "unfinished: " << s.unfinished << "\n"
                  << "rounds: " << s.rounds << "\n"
                  << "average totals: user " << Fixed(avgUser, 1) << ", opponent "
                  << Fixed(avgOpp, 1) << "\n"
                  << "faults: " << s.faultCount << "\n";
        PrintFaultsByCheck(s.faultsByCheck);
        if (s.userEngine)
            PrintEngine("user", *s.userEngine);
        if (s.oppEngine)
            PrintEngine("opponent", *s.oppEngine);
        std::cout << "time: " << Fixed(seconds, 3) << " s (" << Fixed(s.games / seconds, 1)
                  << " games/s)\n";
    }
    return s.faultCount == 0 ? 0 : 1;
}
} // namespace

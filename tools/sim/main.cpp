// quorvane-sim: plays whole games headless, the AutoPlayer against the computer opponent, and
// reports who won; optionally writes every event of every game as JSON Lines.
#include "Simulation.h"
#include "core/Preferences.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

using namespace quorvane;

namespace {
int Fail(const std::string& text) {
    std::cerr << "quorvane-sim: " << text << '\n';
    return 2;
}

const char* Usage
    = "usage: quorvane-sim [--games N] [--seed S] [--user-skill LEVEL] [--opp-skill LEVEL]\n"
      "                    [--rules LIST] [--prefs LIST] [--trace FILE] [--json] [--matrix]\n"
      "                    [--think-ms N] [--playouts N] [--threads N]\n"
      "                    [--persian-between-rounds]\n"
      "--think-ms caps each of Grandmaster's decisions, on either side\n"
      "(20 by default), --playouts N plays N deals per candidate instead (the same run for a\n"
      "seed whatever --threads; 8 in --matrix unless a budget is given), --threads N spreads\n"
      "them (0: every core).\n"
      "       quorvane-sim --soak N [--seed S] [--json]\n";

constexpr int MatrixPlayouts = 8;

bool ParseCount(const std::string& text, long long& out, long long minimum) {
    try {
        std::size_t used = 0;
        out = std::stoll(text, &used);
        return used == text.size() && out >= minimum;
    } catch (...) {
        return false;
    }
}

// One line per check that found a breach.
void PrintFaultsByCheck(const std::map<std::string, int>& byCheck) {
    for (const auto& [check, n] : byCheck)
        std::cout << "  " << check << ": " << n << '\n';
}

std::string Fixed(double v, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}
} // namespace

int main(int argc, char** argv) {
    sim::Options options;
    std::string tracePath;
    bool json = false;
    bool matrix = false;
    bool budgetGiven = false;
    long long soak = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc)
                return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--json") {
            json = true;
        } else if (arg == "--persian-between-rounds") {
            options.persianBetweenRounds = true;
        } else if (arg == "--matrix") {
            matrix = true;
        } else if (arg == "--help" || arg == "-h") {
            std::cout << Usage;
            return 0;
        } else if (arg == "--think-ms" || arg == "--playouts" || arg == "--threads") {
            long long n = 0;
            if (!value(v) || !ParseCount(v, n, arg == "--think-ms" ? 1 : 0) || n > 1000000)
                return Fail("bad value for " + arg + (v.empty() ? "" : ": " + v));
            budgetGiven = budgetGiven || arg != "--threads";
            (arg == "--think-ms" ? options.thinkMs
                                 : (arg == "--playouts" ? options.playouts : options.threads))
                = static_cast<int>(n);
        } else if (arg == "--soak") {
            if (!value(v) || !ParseCount(v, soak, 1))
                return Fail("bad value for --soak" + (v.empty() ? "" : ": " + v));
        } else if (arg == "--games" || arg == "--seed") {
            long long n = 0;
            if (!value(v) || !ParseCount(v, n, arg == "--games" ? 1 : 0))
                return Fail("bad value for " + arg + (v.empty() ? "" : ": " + v));
            if (arg == "--games")
                options.games = static_cast<int>(n);
            else
                options.seed = static_cast<std::uint64_t>(n);
        } else if (arg == "--user-skill" || arg == "--opp-skill") {
            if (!value(v))
                return Fail("missing value for " + arg);
            const auto skill = sim::ParseSkill(v);
            if (!skill)
                return Fail("bad value for " + arg + ": " + v);
            (arg == "--user-skill" ? options.userSkill : options.oppSkill) = *skill;
        } else if (arg == "--rules") {
            if (!value(v))
                return Fail("missing value for --rules");
            std::stringstream list(v);
            std::string item;
            while (std::getline(list, item, ',')) {
                if (!item.empty() && !sim::SetRule(options.rules, item))
                    return Fail("bad rule in --rules: " + item);
            }
        } else if (arg == "--prefs") {
            if (!value(v))
                return Fail("missing value for --prefs");
            std::stringstream list(v);
            std::string item;
            while (std::getline(list, item, ',')) {
                if (item == "NoAnimation")
                    options.noAnimation = true;
                else if (item == "QuickDeal")
                    options.quickDeal = true;
                else if (!item.empty())
                    return Fail("bad preference in --prefs: " + item);
            }
        } else if (arg == "--trace") {
            if (!value(tracePath) || tracePath.empty())
                return Fail("missing value for --trace");
        } else {
            return Fail("unknown argument " + arg);
        }
    }

    std::ofstream traceFile;
    if (!tracePath.empty()) {
        traceFile.open(tracePath, std::ios::binary);
        if (!traceFile)
            return Fail("cannot write --trace file " + tracePath);
    }
    std::ostream* trace = tracePath.empty() ? nullptr : &traceFile;

    const auto start = std::chrono::steady_clock::now();
    if (soak > 0) {
        // Every level pair under every rule set, with and without animation, the deck kept or
        // switched between rounds, in turn.
        const sim::Summary s = sim::Soak(0, soak, options.seed, options.persianBetweenRounds);
        const double seconds
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        for (const auto& f : s.faults)
            std::cerr << f << '\n';
        if (json) {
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
        return s.faultCount == 0 ? 0 : 1;
    }
    int faults = 0;
    if (matrix) {
        // Without a budget of its own the matrix gives Grandmaster a count of deals that keeps
        // the whole run to minutes.
        if (!budgetGiven)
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
                sim::Options pair = options;
                pair.userSkill = static_cast<SkillLevel>(u);
                pair.oppSkill = static_cast<SkillLevel>(o);
                const sim::Summary s = sim::Play(pair, trace);
                rate[u][o] = s.games ? static_cast<double>(s.userWins) / s.games : 0.0;
                playedCell[u][o] = true;
                played += s.games;
                faults += s.faultCount;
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
            for (int o = 0; o < L; ++o) {
                const std::string n = SkillName(o);
                std::cout << std::string(13 - n.size(), ' ') << n;
            }
            std::cout << '\n';
            for (int u = 0; u < L; ++u) {
                const std::string n = SkillName(u);
                std::cout << n << std::string(13 - n.size(), ' ');
                for (int o = 0; o < L; ++o)
                    std::cout << std::string(8, ' ')
                              << (playedCell[u][o] ? Fixed(rate[u][o], 3) : std::string("    -"));
                std::cout << '\n';
            }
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
        return faults ? 1 : 0;
    }

    const sim::Summary s = sim::Play(options, trace);
    const double seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
                  << ",\"games_per_second\":" << Fixed(s.games / seconds, 1) << "}\n";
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
        std::cout << "time: " << Fixed(seconds, 3) << " s (" << Fixed(s.games / seconds, 1)
                  << " games/s)\n";
    }
    return s.faultCount == 0 ? 0 : 1;
}

/*
 * Puts arguments and counts into English patterns and remembers how each finished text was made.
 * Compose and ComposeN gather their input with Of and pass it to Remember, which renders it
 * through EnglishOf and files the composition under the result; FindComposition goes back from
 * that text to the composition. The table is shared by the whole process, so both sides take its
 * lock.
 */
#include "core/Translatable.h"

#include <mutex>
#include <unordered_map>
#include <utility>

namespace quorvane {

namespace {

constexpr std::size_t RememberedTexts = 4096;

struct Remembered {
    std::mutex lock;
    std::unordered_map<std::string, Composition> byEnglish;
};

Remembered& Texts() {
    static Remembered texts;
    return texts;
}

std::string Remember(Composition composition) {
    std::string english = EnglishOf(composition);
    // A bare pattern without arguments or count is its own source, so it needs no place in the
    // table.
    if (english == composition.pattern && composition.args.empty() && !composition.count)
        return english;
    Remembered& texts = Texts();
    const std::lock_guard guard(texts.lock);
    // The old ones go all at once: a text still on screen is composed again when it is shown.
    if (texts.byEnglish.size() >= RememberedTexts)
        texts.byEnglish.clear();
    // Two compositions may read the same in English; the later one then replaces the earlier.
    texts.byEnglish.insert_or_assign(english, std::move(composition));
    return english;
}

Composition Of(const char* pattern, std::vector<TextArg> args, std::optional<int> count) {
    Composition made { pattern, {}, count };
    for (TextArg& arg : args) {
        made.args.push_back(std::move(arg.text));
        made.asIs.push_back(arg.asIs);
    }
    return made;
}

} // namespace

std::string EnglishOf(const Composition& composition) {
    const std::string& p = composition.pattern;
    std::string out;
    out.reserve(p.size() + 16);
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p[i] == '%' && i + 1 < p.size()) {
            const char next = p[i + 1];
            if (next == 'n' && composition.count) {
                out += std::to_string(*composition.count);
                ++i;
                continue;
            }
            if (next >= '1' && next <= '9') {
                // "%1" is index 0. An argument is copied in without being scanned, so a "%2"
                // inside it stays as it is, and so does a placeholder that has no argument.
                const auto index = static_cast<std::size_t>(next - '1');
                if (index < composition.args.size()) {
                    out += composition.args[index];
                    ++i;
                    continue;
                }
            }
        }
        // Only a counted text gives "(s)" a meaning: a count of 0 or 2 writes "s", a count of 1
        // writes nothing, and without a count the three characters are kept.
        if (composition.count && p.compare(i, 3, "(s)") == 0) {
            if (*composition.count != 1)
                out += 's';
            i += 2;
            continue;
        }
        out += p[i];
    }
    return out;
}

TextArg AsIs(std::string value) {
    TextArg arg(std::move(value));
    arg.asIs = true;
    return arg;
}

std::string Compose(const char* pattern, std::vector<TextArg> args) {
    return Remember(Of(pattern, std::move(args), std::nullopt));
}

std::string ComposeN(const char* pattern, int count, std::vector<TextArg> args) {
    return Remember(Of(pattern, std::move(args), count));
}

std::optional<Composition> FindComposition(const std::string& english) {
    Remembered& texts = Texts();
    const std::lock_guard guard(texts.lock);
    const auto found = texts.byEnglish.find(english);
    if (found == texts.byEnglish.end())
        return std::nullopt;
    return found->second;
}

} // namespace quorvane

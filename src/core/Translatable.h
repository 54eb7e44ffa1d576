// Texts the player reads or hears are marked where they are written and translated where a
// window or the speech takes them. The engine has no translator: a marked text is its English
// source, carried with its context to the edge, where the Qt side looks it up in the catalog
// (QCoreApplication::translate(context, text, nullptr, count)). lupdate reads these marks as
// QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// A text of one context; its value is the English text.
#define QV_TR(context, text) text
// A text with "%n" in it, translated with a count so that each language picks its plural form.
#define QV_TRN(context, text) text

namespace quorvane {

// A text made of a marked pattern and its arguments ("%1".."%9", and "%n" for a count). The
// engine shows and records its English; the windows translate the pattern whole and put the
// arguments in, never gluing translated pieces.
struct Composition {
    std::string pattern; // the English source text as marked
    std::vector<std::string> args; // the English of each argument (itself a text, or a value)
    std::optional<int> count; // the count of "%n"
    std::vector<bool> asIs {}; // per argument: shown as it is, never looked up (a name, a file)
};

// An argument of a composed text: a text of the game, translated in turn, or (AsIs) a name or
// file shown as it is in every language.
struct TextArg {
    TextArg(std::string value)
        : text(std::move(value)) { }
    TextArg(const char* value)
        : text(value) { }
    std::string text;
    bool asIs = false;
};
TextArg AsIs(std::string value);

// The English of a composition. In English a "%n" pattern marks its plural with "(s)":
// "%n card(s)" is "1 card" and "2 cards".
std::string EnglishOf(const Composition& composition);

// The English text of a pattern and its arguments; the windows find how it was made again with
// FindComposition, so that they can show it in the player's language.
std::string Compose(const char* pattern, std::vector<TextArg> args);
// The same with a count for "%n" (and any further arguments).
std::string ComposeN(const char* pattern, int count, std::vector<TextArg> args = {});

// How an English text that Compose or ComposeN returned was made; nothing for any other text.
// The most recent texts are remembered (a few thousand), which is more than any window shows
// at once.
std::optional<Composition> FindComposition(const std::string& english);

} // namespace quorvane

// The keys of the settings store: the application section and every player key with its kind,
// the running preference it feeds and where its default comes from.
#pragma once

#include "core/Preferences.h"

#include <span>
#include <string>

namespace quorvane {

inline constexpr const char* ApplicationSection = "Quorvane";
inline constexpr const char* LastPlayerKey = "LastPlayer";
// The player's language, in his section; the application section keeps the language of the
// preferences saved last, which the next start goes by while no player is known yet.
inline constexpr const char* LanguageKey = "Language";
// The address the Help menu's home-page item opens; none is built in.
inline constexpr const char* HomePageKey = "HomePage";
inline constexpr const char* LastExitOKKey = "LastExitOK";
inline constexpr const char* FirstRunKey = "FirstRun";

// The sections that are no player's: the application's and the AutoPlayer's, one per skill level
// (compared without regard to case). A player may not take such a name.
bool IsReservedSectionName(const std::string& name);
// The section a player's preferences live in: his name, except for a player whose name is
// reserved (his file dates from before such names were refused), whose preferences go behind a
// prefix that no player's name can carry, away from the section of the same name.
std::string PlayerSection(const std::string& player);

// Plain keys; their defaults are the values of a default Preferences (the colours those of the
// profile's design colours). Keys with an encoding of their own (TableEffect, MatEffect,
// RestrictMelds, OpponentSkill, CardSize, Resolution, MusicEnabled, CustomCardFile, Music) are
// handled by the load and save procedures themselves.
struct FlagKey {
    const char* name;
    bool& (*field)(Preferences&);
};
struct IntegerKey {
    const char* name;
    int& (*field)(Preferences&);
    // The values the key may hold, and 0 besides them where it stands for none; anything else
    // reads as the default.
    int min;
    int max;
    bool zeroForNone = false;
};
struct ColourKey {
    const char* name;
    Colour& (*field)(Preferences&);
};
// A path whose default is a file of the program folder.
struct PathKey {
    const char* name;
    std::string& (*field)(Preferences&);
    const char* folder;
    const char* file;
    // A picture: its default is whichever of that name the program folder holds
    // (ResolvePictureName), as for the card sheets.
    bool picture = false;
};

bool InRange(const IntegerKey& key, int value);
// A colour 0x00BBGGRR, or a system-colour code: the top bit set and the colour's index in the low
// byte.
bool IsColourValue(Colour value);

// The flags are the option boxes' (PreferencesOptions' table) that the store keeps as plain flags.
std::span<const FlagKey> FlagKeys();
std::span<const IntegerKey> IntegerKeys();
std::span<const ColourKey> ColourKeys();
std::span<const PathKey> PathKeys();

// Default files of the program folder; for a picture, the one shipped under that name.
std::string DefaultPath(const std::string& programFolder, const PathKey& key);
std::string StandardCardBackPath(const std::string& programFolder); // CardBack/Velloc.wmf
std::string NoCardBackPath(const std::string& programFolder); // CardBack/[none]
// The custom back picture number n (1..6) kept beside the program.
std::string NumberedCardBackPath(const std::string& programFolder, int number);
inline constexpr const char* DefaultMusicFile = "canyon.mid";

} // namespace quorvane

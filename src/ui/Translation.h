// The player's language at the edge: the engine hands the windows English texts, and these
// functions show them from the catalog of the language chosen at start.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace quorvane {

// Installs the catalogs of a language into the application: the game's own from the program
// folder's translations/ (or the one beside the executable) and Qt's own, so that its standard
// buttons speak the same language. English installs none; the texts are English already. False
// when the game's catalog of that language cannot be found or read.
// Installing again replaces the catalogs installed before.
bool InstallTranslations(const QString& language, const QString& programFolder);
// Takes the installed catalogs out again: the texts are English once more.
void RemoveTranslations();

// The contexts the engine's texts are marked in, searched in this order for a text whose
// context the window does not know.
const QStringList& EngineContexts();

// An English text of the engine in the player's language: a text made of a pattern and its
// arguments is translated as a whole pattern with each argument translated in turn; a text of
// several lines whose whole is not in the catalog is translated line by line; anything the
// catalog does not hold (a player's name, a number) stays as it is.
QString Translated(const std::string& english);
QString Translated(const char* english);

} // namespace quorvane

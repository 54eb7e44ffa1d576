// The working copy of the help collection in the cache folder, where the search index is kept
// too: checked at every opening and made again from the program's own collection when it does
// not open (a copy cut short by a kill, random bytes, a folder in its place), and never written
// through a link the game did not make.
#pragma once

#include <QString>

namespace quorvane {

// The copy of the collection in the work folder, ready to open; empty when none can be made.
QString HelpWorkingCopy(const QString& collection, const QString& workFolder);

// Whether the collection file opens and holds registered help.
bool HelpCollectionOpens(const QString& file);

} // namespace quorvane

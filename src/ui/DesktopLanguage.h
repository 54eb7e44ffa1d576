// The language the desktop asks for, until the player's own choice of language is in place.
#pragma once

#include <QString>

namespace quorvane {

// "en", "de" or "fr", from the desktop's LANGUAGE (a list, the first shipped one), else the
// first of LC_ALL, LC_MESSAGES and LANG that is set; English otherwise.
QString ChosenLanguage();

} // namespace quorvane

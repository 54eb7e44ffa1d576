// Where the help commands and the windows' help topics lead among the pages of the help.
#pragma once

#include "ports/CommandWindows.h"

#include <string>
#include <vector>

namespace quorvane {

// The help's namespace and folder, as its project file names them: a page's address is
// "qthelp://" + namespace + "/" + folder + "/" + page.
inline constexpr const char* HelpNamespace = "org.quorvane.help";
inline constexpr const char* HelpFolder = "doc";
// The help collection in the program folder; the viewer works on a copy of its own.
inline constexpr const char* HelpCollectionFile = "quorvane.qhc";

// The page a help command opens: the contents page, or the page about the help viewer.
std::string HelpPageFor(HelpRequest request);
// The page of a topic number (with the part of it to show after a "#"), or "" for a number the
// help does not know.
std::string HelpPageForTopic(int topic);
// Every topic number the windows may ask for.
const std::vector<int>& HelpTopicNumbers();

// The namespace of a language's help: the English one's, with ".de" or ".fr" for the others.
std::string HelpNamespaceOf(const std::string& language);

// The page's address in the help collection (the English one, or the one of that namespace).
std::string HelpPageAddress(const std::string& page);
std::string HelpPageAddress(const std::string& page, const std::string& helpNamespace);

} // namespace quorvane

// The text-to-speech engine the game's announcements are spoken through.
#pragma once

#include <string>

namespace quorvane {

class Speech {
public:
    virtual ~Speech() = default;
    // Speaks asynchronously; a failing engine says nothing.
    virtual void Speak(const std::string& text) = 0;
};

} // namespace quorvane

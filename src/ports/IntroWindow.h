// The splash window that start-up runs behind, with its status line.
#pragma once

#include <string>

namespace quorvane {

class IntroWindow {
public:
    virtual ~IntroWindow() = default;
    // Loads the window (not yet shown) with its bit label.
    virtual void Load(const std::string& bitsLabel) = 0;
    // Shows it with the version line, centred on the usable screen 11 pixels below the centre and
    // on top of every window, with the busy pointer.
    virtual void Show(const std::string& versionLine) = 0;
    virtual bool IsShowing() = 0;
    // The status line under the version.
    virtual void SetStatus(const std::string& text) = 0;
    virtual void Close() = 0;
};

} // namespace quorvane

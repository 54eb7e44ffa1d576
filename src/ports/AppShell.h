// What the round flow asks of the application around it.
#pragma once

namespace quorvane {

class AppShell {
public:
    virtual ~AppShell() = default;
    // Runs the exit procedure of the program (with its questions); false when the user cancels.
    virtual bool ExitProgram() = 0;
};

} // namespace quorvane

// The start of a fuzz target that reads pictures: an offscreen GUI application for the whole run,
// quiet (the renderer's warnings about broken files would drown the fuzzer's own report), and the
// font library's caches, filled on the first text drawn and kept for the process, not taken for
// leaks. It defines the fuzzer's start, so a target includes it from its one source file.
#pragma once

#include <QGuiApplication>
#include <cstdlib>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_LOGGING_RULES", "*=false", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

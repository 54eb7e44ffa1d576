// The help's working copy or its search index of any bytes (a copy cut short, a damaged disk): the
// help opens from a copy made again, and the copy in place opens.
#include "FuzzSupport.h"
#include "shell/HelpPages.h"
#include "ui/HelpCache.h"

#include <QCoreApplication>
#include <QDir>
#include <QHelpEngineCore>
#include <cstdlib>

using namespace quorvane;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_LOGGING_RULES", "*=false", 1);
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte chooses the place: the collection's copy or the search index.
    const bool index = size > 0 && data[0] % 2 == 1;
    const std::string bytes = size > 0 ? fuzz::Text(data + 1, size - 1) : std::string();
    static int run = 0;
    const std::string work = fuzz::Scratch() / ("help" + std::to_string(++run));
    fuzz::Scratch().Write(("help" + std::to_string(run) + "/")
            + (index ? std::string(".quorvane/fts") : std::string(HelpCollectionFile)),
        bytes);
    const QString shipped
        = QDir(QStringLiteral(QUORVANE_BUILD_HELP_DIR)).filePath(HelpCollectionFile);
    const QString copy = HelpWorkingCopy(shipped, QString::fromStdString(work));
    FUZZ_EXPECT(!copy.isEmpty());
    FUZZ_EXPECT(HelpCollectionOpens(copy));
    QDir(QString::fromStdString(work)).removeRecursively();
    return 0;
}

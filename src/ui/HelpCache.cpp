#include "ui/HelpCache.h"

#include "shell/HelpPages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QUuid>

namespace quorvane {

namespace {
// Whatever is at the path goes unless it is a plain file or folder of the expected kind; a link
// goes as a link, whatever it points at.
void RemoveUnlessPlain(const QString& path, bool folder) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return;
    if (info.isSymLink() || (folder ? !info.isDir() : !info.isFile())) {
        if (info.isDir() && !info.isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
}

// The search index beside the collection ("<folder>/.quorvane/fts"): a link in its place or in
// its folder's goes, and so does a file that is no index.
void ClearOddSearchIndex(const QString& workFolder) {
    const QString indexFolder
        = QDir(workFolder).filePath("." + QFileInfo(HelpCollectionFile).completeBaseName());
    RemoveUnlessPlain(indexFolder, true);
    const QString indexFile = QDir(indexFolder).filePath("fts");
    RemoveUnlessPlain(indexFile, false);
    QFile file(indexFile);
    if (!file.exists())
        return;
    const bool index = file.open(QIODevice::ReadOnly)
        && (file.size() == 0 || file.read(16).startsWith("SQLite format 3"));
    file.close();
    if (!index)
        QFile::remove(file.fileName());
}
} // namespace

bool HelpCollectionOpens(const QString& file) {
    const QFileInfo info(file);
    if (!info.isFile() || info.isSymLink())
        return false;
    // A connection of its own, read only, closed again before the viewer opens the file.
    QHelpEngineCore engine(file);
    engine.setReadOnly(true);
    return engine.setupData() && !engine.registeredDocumentations().isEmpty();
}

QString HelpWorkingCopy(const QString& collection, const QString& workFolder) {
    if (!QDir().mkpath(workFolder))
        return {};
    const QString copy = QDir(workFolder).filePath(HelpCollectionFile);
    RemoveUnlessPlain(copy, false);
    ClearOddSearchIndex(workFolder);
    const QFileInfo source(collection);
    const QFileInfo existing(copy);
    if (existing.exists() && existing.lastModified() >= source.lastModified()
        && HelpCollectionOpens(copy))
        return copy;
    // Made whole under a name of its own, then put in the copy's place: a kill meanwhile leaves
    // at most a file the next opening removes.
    const QString made = copy + "." + QUuid::createUuid().toString(QUuid::Id128) + ".new";
    {
        QHelpEngineCore shipped(collection);
        shipped.setReadOnly(true);
        if (!shipped.setupData() || !shipped.copyCollectionFile(made)) {
            QFile::remove(made);
            return {};
        }
    }
    QFile::remove(copy);
    if (!QFile::rename(made, copy) || !HelpCollectionOpens(copy)) {
        QFile::remove(made);
        return {};
    }
    return copy;
}

} // namespace quorvane

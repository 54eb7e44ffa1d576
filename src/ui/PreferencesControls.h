// Small makers of the Preferences window's controls, shared by its tabs.
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>

namespace quorvane {

// A text of the window (marked in the "Preferences" context) in the player's language.
inline QString PreferencesText(const char* english) {
    return QCoreApplication::translate("Preferences", english);
}

inline QPushButton* Button(const char* caption, const char* name) {
    auto* button = new QPushButton(PreferencesText(caption));
    button->setObjectName(name);
    return button;
}

inline QLabel* Notice(const char* text, const char* name) {
    auto* label = new QLabel(PreferencesText(text));
    label->setObjectName(name);
    label->setWordWrap(true);
    label->hide();
    return label;
}

inline QLineEdit* FileBox(const char* name) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setMinimumWidth(260);
    return box;
}

// A filter as the file dialogs of old wrote it ("Sounds (*.wav) | *.wav") in Qt's form; the
// picture filters take the PNG and SVG pictures the window loads as well.
inline QString QtFilter(const QString& filter, bool pictures) {
    const QStringList parts = filter.split('|');
    QString name = parts.value(0).trimmed();
    const int bracket = name.indexOf('(');
    if (bracket > 0)
        name = name.left(bracket).trimmed();
    QStringList patterns;
    for (const QString& p : parts.value(1).split(';', Qt::SkipEmptyParts))
        patterns << p.trimmed();
    if (pictures)
        patterns << "*.png"
                 << "*.svg";
    return name + " (" + patterns.join(' ') + ")";
}

} // namespace quorvane

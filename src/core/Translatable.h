// Texts the player reads or hears are marked where they are written and translated where a
// window or the speech takes them. The engine has no translator: a marked text is its English
// source, carried with its context to the edge, where the Qt side looks it up in the catalog
// (QCoreApplication::translate(context, text, nullptr, count)). lupdate reads these marks as
// QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP.
#pragma once

// A text of one context; its value is the English text.
#define QV_TR(context, text) text
// A text with "%n" in it, translated with a count so that each language picks its plural form.
#define QV_TRN(context, text) text

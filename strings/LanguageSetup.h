// The language set-up of the launcher: catalogue, string table and application font.
#pragma once

#include <QString>

class QTranslator;

// Installs the catalogue ":/" + languageCode + ".qm" from the resource bundle "texts" when it
// exists and holds messages, fills the string table and sets the 9-point application font.
// Returns the installed translator, which stays installed for the rest of the run, or null
// when the code has no catalogue and the program stays in English.
QTranslator* SetUpLanguage(const QString& languageCode);

// The application font family for a language code: Thai needs a face with Thai glyphs.
QString ApplicationFontFamily(const QString& languageCode);

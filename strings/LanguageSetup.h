// The language set-up of the launcher: catalogue, string table and application font.
#pragma once

#include <QString>

#include <memory>

class QTranslator;

// Installs the catalogue ":/" + languageCode + ".qm" from the resource bundle "texts" when it
// exists and holds messages, fills the string table and sets the 9-point application font.
// Returns the installed translator, installed for as long as the caller keeps it (Qt removes a
// translator that goes), or null when the code has no catalogue and the program stays in English.
std::unique_ptr<QTranslator> SetUpLanguage(const QString& languageCode);

// The application font family for a language code: Thai needs a face with Thai glyphs.
QString ApplicationFontFamily(const QString& languageCode);

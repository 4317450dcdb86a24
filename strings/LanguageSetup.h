// The language set-up of the launcher: string table, application font and catalogue.
#pragma once

#include <QString>

#include <memory>

class QTranslator;

// Fills the string table and sets the 9-point application font for languageCode.
void SetUpLanguage(const QString& languageCode);

// Installs the catalogue ":/" + languageCode + ".qm" from the resource bundle "texts" when it
// exists and holds messages. Returns the installed translator, installed for as long as the
// caller keeps it (Qt removes a translator that goes), or null when the code has no catalogue and
// the program stays in English. GUI thread: installing tells every window of the new language.
std::unique_ptr<QTranslator> InstallCatalogue(const QString& languageCode);

// The application font family for a language code: Thai needs a face with Thai glyphs.
QString ApplicationFontFamily(const QString& languageCode);

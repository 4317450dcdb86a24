// The table of interface strings shared with the desktop client: each row has an id, a key and
// an English text. The English text is the source text of the translation catalogues, so the
// text shown for a row is its translation in context "global".
#pragma once

#include <QString>

class StrTable {
public:
    static constexpr int NUM_STRING_IDS = 1082;

    // English text and key of each row, by id; null until InitStrTable() has run.
    static const char* stab[NUM_STRING_IDS];
    static const char* ktab[NUM_STRING_IDS];

    // Fills stab and ktab. Run once, after the translator is installed and before LoadStr.
    static void InitStrTable();

    // The text of row id in the installed language, with the escapes \n and \t turned into a
    // line feed and a tab. id must lie in 0 to NUM_STRING_IDS - 1.
    static QString LoadStr(int id);

    // The id of the first row whose key equals key, ignoring case; -1 when there is none.
    static int LookupStrID(QString key);

    StrTable() = delete;
};

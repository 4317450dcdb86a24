// File names are bytes, and a home or an installation folder may be named with bytes that are
// not UTF-8 (a name made under another locale). Qt converts file names with the locale's codec,
// UTF-8 here even under the C locale, which turns such bytes into U+FFFD and so names another
// path. The codec installed here decodes UTF-8 as usual and keeps every other byte as an escape
// (U+DC80 to U+DCFF, as Python's "surrogateescape" does), which it encodes back to the same
// byte: QFile::encodeName(QFile::decodeName(bytes)) == bytes for every file name.
#pragma once

// Installs the codec as the locale's when the locale's codec is UTF-8; other codecs (ISO 8859
// and the like) map every byte already. Call once, before the application object exists.
void KeepFileNameBytes();

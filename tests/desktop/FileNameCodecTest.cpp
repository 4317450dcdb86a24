#include "FileNameCodec.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextCodec>

namespace {

// Every file name comes back as the same bytes; valid UTF-8 still reads as its characters.
TEST(FileNameCodec, KeepsEveryByteAndReadsUtf8AsText)
{
    KeepFileNameBytes();
    struct Case {
        QByteArray bytes;
        QString text; // what valid UTF-8 reads as; empty where the bytes are not valid UTF-8
    };
    const Case cases[] = {
        {"/home/plain", "/home/plain"},
        {"/home/J\xc3\xa9r\xc3\xb4me", QString::fromUtf8("/home/J\xc3\xa9r\xc3\xb4me")},
        {"/home/\xf0\x9f\x98\x80", QString::fromUtf8("/home/\xf0\x9f\x98\x80")},
        {"/home/h\xff" "ome", ""},                 // a Latin-1 name
        {"/home/\xe9t\xe9", ""},                   // more of them
        {"/home/\xed\xa0\x80x", ""},               // an encoded surrogate
        {"/home/\xc0\xaf", ""},                    // an overlong "/"
        {"/home/cut\xe2\x82", ""},                 // a sequence cut short at the end
        {"/home/\xf4\x90\x80\x80", ""},            // beyond U+10FFFF
        {QByteArray("\x80\xbf\xfe", 3), ""},       // continuation bytes alone
    };
    for (const Case& c : cases) {
        const QString decoded = QFile::decodeName(c.bytes);
        EXPECT_EQ(c.bytes, QFile::encodeName(decoded)) << c.bytes.toHex().constData();
        if (!c.text.isEmpty()) {
            EXPECT_EQ(c.text, decoded) << c.bytes.toHex().constData();
        }
    }
    // A character outside the escapes that the encoder cannot write is never a byte it made up.
    EXPECT_EQ(QByteArray("a?b"), QFile::encodeName(QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")));
}

} // namespace

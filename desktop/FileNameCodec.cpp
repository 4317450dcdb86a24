/*
 * Implements a locale codec that decodes valid UTF-8 as usual and turns each byte outside a valid
 * sequence into an escape character, then encodes that escape back to the same byte.
 * decodeSequence checks one sequence, appendUtf8 writes one code point, and the codec uses them in
 * both directions; KeepFileNameBytes installs it only in place of a UTF-8 locale codec.
 */
#include "FileNameCodec.h"

#include <QTextCodec>

namespace {

// A kept byte becomes 0xDC00 plus its value, so 0xE9 becomes U+DCE9; ASCII is never escaped, so
// only 0x80 to 0xFF occur.
constexpr ushort kEscapeBase = 0xDC00; // + the byte, for bytes 0x80 to 0xFF
constexpr int kUtf8Mib = 106;

bool isContinuation(uchar byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at in (at most `left` bytes), with its code point; 0
// when the bytes there are no valid sequence (overlong, a surrogate, beyond U+10FFFF, cut short).
int decodeSequence(const uchar* in, int left, uint& codePoint)
{
    const uchar lead = in[0];
    int length = 0;
    uint minimum = 0;
    // 0xC0 and 0xC1 are left out because they can only start overlong two-byte forms, and leads
    // above 0xF4 would exceed U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (length > left)
        return 0;
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(in[i]))
            return 0;
        codePoint = (codePoint << 6) | (in[i] & 0x3F);
    }
    // E0 80 80 decodes to 0, below the minimum 0x800, and is rejected as overlong; ED A0 80
    // decodes to 0xD800, a surrogate, and is rejected too.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

void appendUtf8(QByteArray& out, uint codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Converts each piece whole: file names, the environment and arguments always come whole.
class ByteKeepingUtf8 : public QTextCodec {
public:
    QByteArray name() const override { return QByteArrayLiteral("UTF-8 keeping bytes"); }
    int mibEnum() const override { return 3106; } // not UTF-8's own 106: Qt's UTF-8 stays findable

protected:
    QString convertToUnicode(const char* chars, int length, ConverterState*) const override
    {
        QString out;
        out.reserve(length);
        const auto* in = reinterpret_cast<const uchar*>(chars);
        for (int i = 0; i < length;) {
            uint codePoint = 0;
            const int used = decodeSequence(in + i, length - i, codePoint);
            // decodeSequence returns 0 for an ASCII byte as well, so this test must come before
            // the escape branch.
            if (in[i] < 0x80) {
                out += QChar(in[i]);
                ++i;
            } else if (used == 0) {
                out += QChar(static_cast<ushort>(kEscapeBase + in[i]));
                ++i;
            } else {
                out += QString::fromUcs4(&codePoint, 1);
                i += used;
            }
        }
        return out;
    }

    QByteArray convertFromUnicode(const QChar* in, int length, ConverterState*) const override
    {
        QByteArray out;
        out.reserve(length);
        for (int i = 0; i < length; ++i) {
            const ushort unit = in[i].unicode();
            // Escapes are tested first: they are low surrogates, so the branches below would
            // otherwise write '?' for them.
            if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
                out += static_cast<char>(unit - kEscapeBase);
            } else if (QChar::isHighSurrogate(unit) && i + 1 < length && in[i + 1].isLowSurrogate()) {
                appendUtf8(out, QChar::surrogateToUcs4(unit, in[i + 1].unicode()));
                ++i;
            } else if (QChar::isSurrogate(unit)) {
                out += '?'; // a lone surrogate names no character
            } else {
                appendUtf8(out, unit);
            }
        }
        return out;
    }
};

} // namespace

void KeepFileNameBytes()
{
    if (QTextCodec::codecForLocale()->mibEnum() != kUtf8Mib)
        return;
    // Created on the first call and never deleted, so a second call installs the same object
    // again.
    static ByteKeepingUtf8* const codec = new ByteKeepingUtf8; // Qt keeps the codecs it knows
    QTextCodec::setCodecForLocale(codec);
}

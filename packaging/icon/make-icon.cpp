// Draws the client's 72x72 icon (a drop of mist over a folder, with a sync arc) and writes it
// as a PNG: make-icon OUTPUT.png. Shapes only, so it needs no display and no fonts.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    QImage icon(72, 72, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);

    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);

    // Rounded tile in the client's teal.
    QLinearGradient tile(0, 0, 0, 72);
    tile.setColorAt(0, QColor(38, 166, 154));
    tile.setColorAt(1, QColor(0, 105, 92));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(3, 3, 66, 66), 14, 14);

    // A folder.
    p.setBrush(QColor(255, 255, 255, 235));
    QPainterPath folder;
    folder.moveTo(16, 30);
    folder.lineTo(30, 30);
    folder.lineTo(34, 35);
    folder.lineTo(56, 35);
    folder.lineTo(56, 56);
    folder.lineTo(16, 56);
    folder.closeSubpath();
    p.drawPath(folder);

    // Mist: three soft bands over the folder.
    p.setBrush(QColor(178, 235, 242, 220));
    p.drawRoundedRect(QRectF(12, 14, 30, 6), 3, 3);
    p.drawRoundedRect(QRectF(24, 21, 34, 6), 3, 3);

    // A sync arc with its arrow head on the folder.
    QPen arc(QColor(0, 105, 92), 3.5, Qt::SolidLine, Qt::RoundCap);
    p.setPen(arc);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(27, 39, 16, 14), 30 * 16, 270 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 105, 92));
    QPainterPath head;
    head.moveTo(43, 38);
    head.lineTo(46, 46);
    head.lineTo(38, 44);
    head.closeSubpath();
    p.drawPath(head);
    p.end();

    return icon.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}

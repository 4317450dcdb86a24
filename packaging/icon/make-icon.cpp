// Draws the client's icon (a drop of mist over a folder, with a sync arc) on a 72-unit grid and
// writes it as a PNG of the given size or as a scalable SVG, so that every size the desktop asks
// for comes from the one drawing:
//     make-icon OUTPUT.png SIZE
//     make-icon OUTPUT.svg
// Shapes only, so it needs no display and no fonts.
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

namespace {

const int kGrid = 72;

void draw(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);

    // Rounded tile in the client's teal.
    QLinearGradient tile(0, 0, 0, kGrid);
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
}

bool writePng(const QString& path, int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.scale(double(size) / kGrid, double(size) / kGrid);
    draw(p);
    p.end();
    return icon.save(path, "PNG");
}

bool writeSvg(const QString& path)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(kGrid, kGrid));
    svg.setViewBox(QRect(0, 0, kGrid, kGrid));
    svg.setTitle(QStringLiteral("Vendane Ridod Client"));
    QPainter p;
    if (!p.begin(&svg))
        return false;
    draw(p);
    return p.end();
}

} // namespace

int main(int argc, char** argv)
{
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (argc == 3 && path.endsWith(QLatin1String(".png"))) {
        const int size = QString::fromLatin1(argv[2]).toInt();
        return size > 0 && writePng(path, size) ? 0 : 1;
    }
    if (argc == 2 && path.endsWith(QLatin1String(".svg")))
        return writeSvg(path) ? 0 : 1;
    return 2;
}

// Draws the program's icon: a two-masted sail ship under a low sun on a dark sea-blue tile.
// One list of shapes gives both the scalable navarune.svg (for desktop menus) and the PNG sizes
// that the program itself loads; run it again after changing a shape:
//   g++ -std=c++20 -fPIC make_icon.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/make_icon
//   QT_QPA_PLATFORM=offscreen /tmp/make_icon .
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <QTextStream>
#include <vector>

namespace {

// Side of the square in which all shape coordinates are given. Render scales by size / kCanvas, so
// a 64 pixel image has a scale of 0.25 and the 240 wide tile becomes 60 pixels wide. SvgOf writes
// 256 out in its header, so the two have to change together.
constexpr double kCanvas = 256.0;

// kind decides which of the other fields are read. SvgOf and Render each switch on it without a
// default, so a new kind needs a case in both or it is left out of the output. IconShapes fills
// the fields by position, so their order matters.
struct Shape {
    enum Kind { RoundedRect, Circle, Polygon } kind;
    QColor fill;
    QRectF box;         // rounded rect, circle (bounding box)
    double radius = 0;  // rounded rect corner
    QPolygonF points;   // polygon
};

// The order of the list is the painting order: a later shape covers an earlier one. The red
// pennant, whose tip is at (184, 72), is thus drawn over the sun, which spans x 166 to 218.
std::vector<Shape> IconShapes() {
    std::vector<Shape> shapes;
    shapes.push_back({Shape::RoundedRect, QColor("#1d4e89"), {8, 8, 240, 240}, 44, {}});
    shapes.push_back({Shape::Circle, QColor("#f2c14e"), {166, 40, 52, 52}, 0, {}});
    // Hull.
    shapes.push_back({Shape::Polygon,
                      QColor("#8b4a2b"),
                      {},
                      0,
                      QPolygonF({{40, 172}, {216, 172}, {190, 206}, {66, 206}})});
    // Masts.
    shapes.push_back({Shape::Polygon,
                      QColor("#4a2e17"),
                      {},
                      0,
                      QPolygonF({{104, 44}, {111, 44}, {111, 172}, {104, 172}})});
    shapes.push_back({Shape::Polygon,
                      QColor("#4a2e17"),
                      {},
                      0,
                      QPolygonF({{150, 64}, {157, 64}, {157, 172}, {150, 172}})});
    // Sails.
    shapes.push_back({Shape::Polygon,
                      QColor("#f7f3e8"),
                      {},
                      0,
                      QPolygonF({{74, 58}, {102, 52}, {102, 156}, {66, 160}, {80, 108}})});
    shapes.push_back({Shape::Polygon,
                      QColor("#f7f3e8"),
                      {},
                      0,
                      QPolygonF({{120, 76}, {148, 72}, {148, 160}, {114, 162}, {126, 118}})});
    shapes.push_back(
        {Shape::Polygon, QColor("#e63946"), {}, 0, QPolygonF({{157, 64}, {184, 72}, {157, 80}})});
    // Waves: a zigzag band below the hull.
    QPolygonF wave;
    // Upper edge from left to right: 13 points from x 28 to 228, at y 214 on even steps and 224 on
    // odd ones.
    for (int step = 0; step <= 12; ++step) {
        wave << QPointF(28 + step * 200.0 / 12, step % 2 == 0 ? 214 : 224);
    }
    // Lower edge, 12 units further down, walked back from right to left so that the outline closes
    // as a band. In the same direction as the upper edge, the closing lines would cut across it.
    for (int step = 12; step >= 0; --step) {
        wave << QPointF(28 + step * 200.0 / 12, step % 2 == 0 ? 226 : 236);
    }
    shapes.push_back({Shape::Polygon, QColor("#5fb3e0"), {}, 0, wave});
    return shapes;
}

QString SvgOf(const std::vector<Shape>& shapes) {
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
           "viewBox=\"0 0 256 256\">\n";
    for (const Shape& shape : shapes) {
        // name() gives #rrggbb without alpha, so fills have to be opaque for the SVG to match the
        // PNGs.
        const QString fill = shape.fill.name();
        switch (shape.kind) {
            case Shape::RoundedRect:
                out << QString(
                           "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" "
                           "fill=\"%6\"/>\n")
                           .arg(shape.box.x())
                           .arg(shape.box.y())
                           .arg(shape.box.width())
                           .arg(shape.box.height())
                           .arg(shape.radius)
                           .arg(fill);
                break;
            case Shape::Circle:
                // SVG wants a centre and a radius: the sun's box {166, 40, 52, 52} becomes cx 192,
                // cy 66, r 26. Only the width counts here, while Render draws an ellipse into the
                // box, so the box must be square.
                out << QString("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n")
                           .arg(shape.box.center().x())
                           .arg(shape.box.center().y())
                           .arg(shape.box.width() / 2)
                           .arg(fill);
                break;
            case Shape::Polygon: {
                QStringList points;
                for (const QPointF& point : shape.points) {
                    points << QString("%1,%2").arg(point.x()).arg(point.y());
                }
                out << QString("  <polygon points=\"%1\" fill=\"%2\"/>\n")
                           .arg(points.join(' '), fill);
                break;
            }
        }
    }
    out << "</svg>\n";
    return svg;
}

QImage Render(const std::vector<Shape>& shapes, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels; clearing them also keeps the corners outside the
    // rounded tile transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kCanvas, size / kCanvas);
    // The default pen would outline every shape, which the SVG, having no stroke, does not show.
    painter.setPen(Qt::NoPen);
    for (const Shape& shape : shapes) {
        painter.setBrush(shape.fill);
        switch (shape.kind) {
            case Shape::RoundedRect:
                painter.drawRoundedRect(shape.box, shape.radius, shape.radius);
                break;
            case Shape::Circle:
                painter.drawEllipse(shape.box);
                break;
            case Shape::Polygon:
                painter.drawPolygon(shape.points);
                break;
        }
    }
    return image;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const std::vector<Shape> shapes = IconShapes();
    QFile svg(folder + "/navarune.svg");
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return 1;
    }
    svg.write(SvgOf(shapes).toUtf8());
    // Each size is drawn from the shapes themselves, not shrunk from a larger picture. A failed
    // save ends the run with the files written so far left in place.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        if (!Render(shapes, size).save(QString("%1/navarune-%2.png").arg(folder).arg(size))) {
            return 1;
        }
    }
    return 0;
}

/*
 * Draws the program's toolbar and menu pictures in code, on a 16-unit grid that the painter scales
 * to any size. kPainters maps each image index to its drawing function. Paint renders one drawing
 * on a transparent pixmap, and Greyed derives the disabled look from it. ImageListPixmap keeps
 * each result per index, size and state in a cache that is made on first use and freed by a Qt
 * post routine when the application goes. ImageListIcon and ImageListDisabledIcon wrap an index in
 * TImageListIconEngine, which asks ImageListPixmap for a size only when that size is drawn.
 * ProgramIcon reads the desktop icon from a built-in resource.
 */
#include "common/Icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

// The resource's initialiser must be named outside any namespace.
static void InitProgramIconResource() { Q_INIT_RESOURCE(program_icon); }

namespace tavrolex {

namespace {

// One palette for the whole set: book actions blue, chapter actions green (the colours of the
// two selectors), history arrows teal, text in dark slate.
const QColor kBlue(0x2a, 0x64, 0xc5);
const QColor kBlueDark(0x17, 0x40, 0x8a);
const QColor kBlueLight(0xa9, 0xc8, 0xf5);
const QColor kGreen(0x2f, 0x9a, 0x44);
const QColor kGreenDark(0x1d, 0x6b, 0x2c);
const QColor kTeal(0x1d, 0x8f, 0xb5);
const QColor kTealDark(0x12, 0x5e, 0x7f);
const QColor kInk(0x3c, 0x46, 0x50);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kPaperEdge(0x6f, 0x7b, 0x88);
const QColor kRed(0xc8, 0x32, 0x2d);
const QColor kRedDark(0x8e, 0x1f, 0x1b);
const QColor kGold(0xe8, 0xb2, 0x1e);
const QColor kBrown(0x9a, 0x6a, 0x3a);
const QColor kOrange(0xd9, 0x6c, 0x12);

// Coordinates below are on a 16 x 16 grid; half-unit offsets keep 1-unit lines on pixels.

QBrush Shaded(const QColor& base, double top = 0, double bottom = 16) {
    // A vertical gradient in grid units, 35 percent lighter at top than at bottom, where it
    // reaches base; top and bottom let a shape start and end its own shading.
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, base.lighter(135));
    g.setColorAt(1, base);
    return g;
}

void FillPath(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& edge) {
    // A 1-unit outline with round caps and joins, so the corners of polygons stay soft.
    p.setPen(QPen(edge, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // Closes the outline back to the first point, so the last edge is stroked as well.
    path.closeSubpath();
    return path;
}

void Line(QPainter& p, double x1, double y1, double x2, double y2, const QColor& c, double w = 1) {
    // Flat caps end the line exactly at its points, so rows of lines do not run into one another.
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// Text is centred in box, and pixelSize is in grid units, so it grows with the painter's scale
// like every other shape.
void Glyph(QPainter& p, const QRectF& box, const QString& text, const QColor& c, int pixelSize,
           bool bold = true, const QString& family = QStringLiteral("DejaVu Sans")) {
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    p.setFont(f);
    p.setPen(c);
    p.drawText(box, Qt::AlignCenter, text);
}

void Page(QPainter& p, double l, double t, double r, double b, bool lines = true) {
    const double fold = 3;
    // A sheet whose top-right corner is cut off by fold units.
    FillPath(p, Polygon({{l, t}, {r - fold, t}, {r, t + fold}, {r, b}, {l, b}}), kPaper, kPaperEdge);
    // No brush for the fold's outline; the pen from FillPath still draws it.
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(r - fold, t), QPointF(r - fold, t + fold), QPointF(r, t + fold)}));
    if (!lines) return;
    for (double y = t + 3.5; y < b - 1; y += 2) Line(p, l + 2, y, r - 2, y, kPaperEdge.lighter(130));
}

void ClosedBook(QPainter& p, double l, double t, double r, double b) {
    // Page block showing on the right and bottom, the cover over it, a spine band on the left.
    FillPath(p, Polygon({{l + 1, t + 1}, {r, t + 1}, {r, b}, {l + 1, b}}), kPaper, kPaperEdge);
    QPainterPath cover;
    // The cover stops 1.5 units short on the right and bottom, so the page block drawn first shows
    // there.
    cover.addRoundedRect(QRectF(l, t, r - l - 1.5, b - t - 1.5), 1, 1);
    FillPath(p, cover, Shaded(kBlue, t, b), kBlueDark);
    // The spine band, then a title line across the cover.
    Line(p, l + 2.5, t + 0.5, l + 2.5, b - 2, kBlueDark);
    Line(p, l + 4.5, t + 4, r - 3.5, t + 4, kBlueLight);
}

void OpenBook(QPainter& p, double l, double t, double r, double b, const QColor& edge, bool lines = true) {
    const double mid = (l + r) / 2;
    // The pages meet at mid 2 units lower at the top than their outer edges, and their outer edges
    // end 2 units higher at the bottom, so the book looks opened.
    QPainterPath left = Polygon({{mid, t + 2}, {l, t}, {l, b - 2}, {mid, b}});
    QPainterPath right = Polygon({{mid, t + 2}, {r, t}, {r, b - 2}, {mid, b}});
    FillPath(p, left, kPaper, edge);
    FillPath(p, right, kPaper, edge);
    if (!lines) return;
    // Three rule lines per page at t + 1.5 plus one to three fifths of the height: for t = 2.5 and
    // b = 14.5 they fall near 6.4, 8.8 and 11.2, slanted toward the spine.
    const double step = (b - t) / 5;
    for (int i = 1; i < 4; ++i) {
        const double y = t + 1.5 + i * step;
        Line(p, l + 1.5, y - 0.6, mid - 1.5, y + 0.3, kPaperEdge.lighter(125));
        Line(p, mid + 1.5, y + 0.3, r - 1.5, y - 0.6, kPaperEdge.lighter(125));
    }
}

void Magnifier(QPainter& p, double cx, double cy, double radius, double handleTo) {
    // The rim point at 45 degrees down-right, where the handle starts; 0.7071 is the cosine of 45
    // degrees.
    const double d = radius * 0.7071;
    // The handle is drawn before the glass, so the lens covers its inner end.
    Line(p, cx + d, cy + d, handleTo, handleTo, kInk, 2.6);
    p.setPen(QPen(kInk, 1.4));
    // The highlight's centre sits up-left of the lens centre, so the glass looks lit from that
    // side.
    QRadialGradient glass(cx - radius / 3, cy - radius / 3, radius * 1.4);
    glass.setColorAt(0, QColor(0xff, 0xff, 0xff));
    glass.setColorAt(1, kBlueLight);
    p.setBrush(glass);
    p.drawEllipse(QPointF(cx, cy), radius, radius);
}

void WordBar(QPainter& p) {
    // The Greek word of a box, as a bar above the row the action shows or hides.
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 3), 1, 1);
}

void TextLines(QPainter& p, const std::array<double, 4>& lengths, int align) {
    for (int i = 0; i < 4; ++i) {
        const double w = lengths[i];
        // Align 0 starts each line at x = 2, 1 centres it on 8, and 2 ends it at 14: a
        // right-aligned width of 6 runs from 8 to 14. Rows are 3.3 units apart from y = 3.
        const double x = align == 0 ? 2 : align == 1 ? 8 - w / 2 : 14 - w;
        Line(p, x, 3 + i * 3.3, x + w, 3 + i * 3.3, kInk, 1.6);
    }
}

using Painter = void (*)(QPainter&);

void DrawPrevBook(QPainter& p) {
    FillPath(p, Polygon({{8.5, 3}, {8.5, 13}, {1.5, 8}}), Shaded(kBlue, 3, 13), kBlueDark);
    FillPath(p, Polygon({{14.5, 3}, {14.5, 13}, {7.5, 8}}), Shaded(kBlue, 3, 13), kBlueDark);
}
void DrawPrevChapter(QPainter& p) {
    FillPath(p, Polygon({{11.5, 2.5}, {11.5, 13.5}, {4, 8}}), Shaded(kGreen, 2, 14), kGreenDark);
}
void DrawNextChapter(QPainter& p) {
    FillPath(p, Polygon({{4.5, 2.5}, {4.5, 13.5}, {12, 8}}), Shaded(kGreen, 2, 14), kGreenDark);
}
void DrawNextBook(QPainter& p) {
    FillPath(p, Polygon({{1.5, 3}, {1.5, 13}, {8.5, 8}}), Shaded(kBlue, 3, 13), kBlueDark);
    FillPath(p, Polygon({{7.5, 3}, {7.5, 13}, {14.5, 8}}), Shaded(kBlue, 3, 13), kBlueDark);
}
void DrawBookMenu(QPainter& p) {
    ClosedBook(p, 1, 1, 11, 15);
    FillPath(p, Polygon({{9.5, 10.5}, {15.5, 10.5}, {12.5, 14}}), kInk, kInk);
}
void DrawResultList(QPainter& p) {
    Page(p, 2.5, 1.5, 13.5, 14.5, false);
    for (int i = 0; i < 4; ++i) {
        const double y = 4.5 + i * 2.7;
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawRect(QRectF(4, y - 0.9, 1.8, 1.8));
        Line(p, 7, y, 11.5, y, kInk);
    }
}
void DrawPaste(QPainter& p) {
    QPainterPath board;
    board.addRoundedRect(QRectF(2.5, 2.5, 11, 12), 1, 1);
    FillPath(p, board, Shaded(kBrown, 2, 15), kBrown.darker(140));
    Page(p, 5.5, 5.5, 12.5, 13.5, true);
    FillPath(p, Polygon({{5.5, 1.5}, {10.5, 1.5}, {10.5, 4}, {5.5, 4}}), QColor(0xb8, 0xbe, 0xc6), kInk);
}
void DrawCopy(QPainter& p) {
    Page(p, 1.5, 1.5, 9.5, 11.5);
    Page(p, 6.5, 4.5, 14.5, 14.5);
}
void DrawBack(QPainter& p) {
    FillPath(p, Polygon({{1, 8}, {7.5, 2}, {7.5, 5.5}, {14.5, 5.5}, {14.5, 10.5}, {7.5, 10.5}, {7.5, 14}}),
             Shaded(kTeal, 2, 14), kTealDark);
}
void DrawForward(QPainter& p) {
    FillPath(p, Polygon({{15, 8}, {8.5, 2}, {8.5, 5.5}, {1.5, 5.5}, {1.5, 10.5}, {8.5, 10.5}, {8.5, 14}}),
             Shaded(kTeal, 2, 14), kTealDark);
}
void DrawAlignLeft(QPainter& p) { TextLines(p, {12, 8, 12, 6}, 0); }
void DrawAlignCenter(QPainter& p) { TextLines(p, {12, 7, 10, 5}, 1); }
void DrawAlignRight(QPainter& p) { TextLines(p, {12, 8, 12, 6}, 2); }
void DrawGlossRow(QPainter& p) {
    WordBar(p);
    Glyph(p, QRectF(0, 5, 16, 11), QStringLiteral("Я"), kRed, 11);
}
void DrawCodeRow(QPainter& p) {
    WordBar(p);
    Glyph(p, QRectF(0, 5, 16, 11), QStringLiteral("М"), kGreen, 11);
}
void DrawStrongRow(QPainter& p) {
    WordBar(p);
    Glyph(p, QRectF(0, 5, 16, 11), QStringLiteral("12"), kOrange, 9);
}
void DrawVerseBreaks(QPainter& p) {
    for (double top : {2.0, 9.5}) {
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawRect(QRectF(1.5, top - 1, 2.5, 2.5));
        Line(p, 5.5, top, 14.5, top, kInk, 1.4);
        Line(p, 1.5, top + 3, 10.5, top + 3, kInk, 1.4);
    }
}
void DrawChapterItem(QPainter& p) {
    Page(p, 2.5, 1.5, 13.5, 14.5, false);
    Glyph(p, QRectF(2.5, 2, 11, 12), QStringLiteral("§"), kGreen, 10);
}
void DrawBookItem(QPainter& p) { ClosedBook(p, 2, 1, 14, 15); }
void DrawAbout(QPainter& p) {
    QRadialGradient ball(6, 5, 9);
    ball.setColorAt(0, kBlue.lighter(150));
    ball.setColorAt(1, kBlue);
    p.setPen(QPen(kBlueDark, 1));
    p.setBrush(ball);
    p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 4.6), 1.3, 1.3);
    p.drawRoundedRect(QRectF(6.9, 6.6, 2.2, 6.2), 0.8, 0.8);
}
void DrawExit(QPainter& p) {
    FillPath(p, Polygon({{1.5, 1.5}, {9.5, 1.5}, {9.5, 14.5}, {1.5, 14.5}}), Shaded(kBrown, 1, 15),
             kBrown.darker(150));
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawEllipse(QPointF(7.5, 8.5), 0.9, 0.9);
    FillPath(p, Polygon({{15.5, 8}, {11.5, 4}, {11.5, 6.5}, {6, 6.5}, {6, 9.5}, {11.5, 9.5}, {11.5, 12}}),
             Shaded(kRed, 4, 12), kRedDark);
}
void DrawSearch(QPainter& p) { Magnifier(p, 6.5, 6.5, 4.6, 14.5); }
void DrawOpenWord(QPainter& p) {
    QPainterPath card;
    card.addRoundedRect(QRectF(1.5, 2.5, 13, 11), 1.5, 1.5);
    FillPath(p, card, kPaper, kPaperEdge);
    Glyph(p, QRectF(1.5, 1.5, 13, 12), QStringLiteral("α"), kBlue, 12, false, QStringLiteral("DejaVu Serif"));
}
void DrawSearchForms(QPainter& p) {
    Glyph(p, QRectF(0, -1, 10, 11), QStringLiteral("α"), kBlue, 11, false, QStringLiteral("DejaVu Serif"));
    Magnifier(p, 10, 10, 3.2, 15);
}
void DrawExport(QPainter& p) {
    Page(p, 1.5, 1.5, 10.5, 14.5);
    FillPath(p, Polygon({{15.5, 10}, {11.5, 6}, {11.5, 8.5}, {6.5, 8.5}, {6.5, 11.5}, {11.5, 11.5}, {11.5, 14}}),
             Shaded(kGreen, 6, 14), kGreenDark);
}
void DrawHints(QPainter& p) {
    QPainterPath balloon;
    balloon.addRoundedRect(QRectF(1.5, 1.5, 13, 9), 2, 2);
    balloon.moveTo(4, 10.5);
    balloon.lineTo(3.5, 14.5);
    balloon.lineTo(7.5, 10.5);
    balloon = balloon.simplified();
    FillPath(p, balloon, QColor(0xff, 0xf3, 0xa8), QColor(0x8a, 0x74, 0x1c));
    Line(p, 4, 4.5, 12, 4.5, kInk);
    Line(p, 4, 7.5, 10, 7.5, kInk);
}
void DrawOpenText(QPainter& p) { OpenBook(p, 0.5, 2.5, 15.5, 14.5, kBlueDark); }
void DrawStatistics(QPainter& p) {
    const std::array<std::pair<double, QColor>, 3> bars{{{9, kBlue}, {12, kGreen}, {6, kRed}}};
    for (size_t i = 0; i < bars.size(); ++i) {
        const double x = 2 + i * 4.3;
        FillPath(p, Polygon({{x, 14}, {x, 14 - bars[i].first}, {x + 3, 14 - bars[i].first}, {x + 3, 14}}),
                 Shaded(bars[i].second, 2, 14), bars[i].second.darker(140));
    }
    Line(p, 0.5, 14.5, 15.5, 14.5, kInk);
}
void DrawCopyPicture(QPainter& p) {
    FillPath(p, Polygon({{1.5, 2.5}, {14.5, 2.5}, {14.5, 13.5}, {1.5, 13.5}}), QColor(0xdc, 0xee, 0xfb),
             kPaperEdge);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawEllipse(QPointF(11, 5.8), 1.6, 1.6);
    FillPath(p, Polygon({{2, 13}, {6, 7}, {9, 11}, {10.5, 9.5}, {14, 13}}), kGreen, kGreenDark);
}
void DrawGreekLetters(QPainter& p) {
    QPainterPath key;
    key.addRoundedRect(QRectF(1.5, 1.5, 13, 13), 2.5, 2.5);
    QLinearGradient face(0, 1, 0, 15);
    face.setColorAt(0, QColor(0xfa, 0xfb, 0xfc));
    face.setColorAt(1, QColor(0xcf, 0xd5, 0xdc));
    FillPath(p, key, face, kPaperEdge);
    Glyph(p, QRectF(1.5, 0.5, 13, 13), QStringLiteral("Ω"), kBlueDark, 10, false, QStringLiteral("DejaVu Serif"));
}
void DrawFontsColours(QPainter& p) {
    Glyph(p, QRectF(0, -1.5, 16, 13), QStringLiteral("A"), kInk, 13, true, QStringLiteral("DejaVu Serif"));
    const std::array<QColor, 3> strips{kRed, kGreen, kBlue};
    p.setPen(Qt::NoPen);
    for (size_t i = 0; i < strips.size(); ++i) {
        p.setBrush(strips[i]);
        p.drawRect(QRectF(1.5 + i * 4.4, 12, 4.4, 3));
    }
}
void DrawLeftPanel(QPainter& p) {
    FillPath(p, Polygon({{0.5, 1.5}, {15.5, 1.5}, {15.5, 14.5}, {0.5, 14.5}}), kPaper, kInk);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRect(QRectF(1, 2, 14, 2.5));
    p.setBrush(kBlueLight);
    p.drawRect(QRectF(1, 4.5, 5, 9.5));
    Line(p, 6.5, 4.5, 6.5, 14, kInk);
    for (double y : {7.0, 9.5, 12.0}) Line(p, 8, y, 14, y, kPaperEdge.lighter(120));
}

// The position in this list is the image index that callers pass to ImageListPixmap and the icon
// functions, so the order must not change.
constexpr std::array<Painter, kImageCount> kPainters{
    DrawPrevBook,     DrawPrevChapter, DrawNextChapter, DrawNextBook,   DrawBookMenu,     DrawResultList,
    DrawPaste,        DrawCopy,        DrawBack,        DrawForward,    DrawAlignLeft,    DrawAlignCenter,
    DrawAlignRight,   DrawGlossRow,    DrawCodeRow,     DrawStrongRow,  DrawVerseBreaks,  DrawChapterItem,
    DrawBookItem,     DrawAbout,       DrawExit,        DrawSearch,     DrawOpenWord,     DrawSearchForms,
    DrawExport,       DrawHints,       DrawOpenText,    DrawStatistics, DrawCopyPicture,  DrawGreekLetters,
    DrawFontsColours, DrawLeftPanel,
};
// A list shorter than kImageCount leaves null entries at its end, which this check rejects when
// compiling.
static_assert(std::ranges::none_of(kPainters, [](Painter draw) { return draw == nullptr; }),
              "every index of the list has its picture");

QPixmap Paint(int Size, Painter draw) {
    QPixmap pixmap(Size, Size);
    // Transparent, so that a null draw yields an empty picture.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Maps the drawing grid onto Size pixels: each grid unit becomes Size / kImageSize pixels.
    p.scale(Size / double(kImageSize), Size / double(kImageSize));
    if (draw) draw(p);
    return pixmap;
}

// Grey, lightened towards the button face and a little transparent, as disabled pictures look.
QPixmap Greyed(const QPixmap& source) {
    // ARGB32 is a format whose scan lines can be read and written as QRgb values.
    QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Maps any grey level into 110 to 230: black gives 110, white 230, and 128 gives 110 +
            // 60 = 170. Alpha is cut to three quarters, so 255 becomes 191.
            const int grey = 110 + qGray(line[x]) * 120 / 255;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 3 / 4);
        }
    }
    return QPixmap::fromImage(image);
}

// Every picture is painted once per size and state and shared after that: the book-and-chapter
// menu alone asks for an icon once per chapter. Pixmaps belong to the application, so the cache
// is emptied when the application goes (and filled anew should another one come).
struct TImageCache {
    // The bool is true for the enabled picture.
    std::map<std::tuple<int, int, bool>, QPixmap> Pixmaps;  // index, size, enabled
    // Filled on the first request for each index; QIcon copies share their engine.
    std::array<QIcon, kImageCount> Icons, DisabledIcons;
    QIcon Program;
};

TImageCache*& CacheSlot() {
    // Kept in a function-local static so that Cache and DropCache reach the same pointer.
    static TImageCache* cache = nullptr;
    return cache;
}

void DropCache() {
    delete CacheSlot();
    // Reset to null so that a later Cache call builds the cache anew.
    CacheSlot() = nullptr;
}

TImageCache& Cache() {
    TImageCache*& cache = CacheSlot();
    if (!cache) {
        cache = new TImageCache;
        // Qt runs the post routine as the application object is destroyed; it is registered again
        // each time a new cache is made.
        qAddPostRoutine(DropCache);
    }
    return *cache;
}

// A picture of the list as an icon that paints a size and state only when it is first shown:
// most never are (the greyed state of an enabled action, the menus nobody has opened yet). As
// the icons of 16 and 32 pixels this replaces, it is never drawn larger than 32.
class TImageListIconEngine : public QIconEngine {
public:
    TImageListIconEngine(int Index, bool AlwaysGreyed) : index_(Index), alwaysGreyed_(AlwaysGreyed) {}

    // Always square: a request of 100 by 40 gives the side min(40, kLargestSize).
    QSize actualSize(const QSize& Size, QIcon::Mode, QIcon::State) override {
        const int side = Side(Size);
        return {side, side};
    }
    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State) override {
        const int side = Side(Size);
        // An empty or negative size gives a null pixmap.
        if (side <= 0) return {};
        const bool greyed = alwaysGreyed_ || Mode == QIcon::Disabled;
        QPixmap picture = ImageListPixmap(index_, side, !greyed);
        // Greyed pictures are returned as they are in every mode; only enabled pictures in Active
        // or Selected mode pass through the style.
        if (greyed || Mode == QIcon::Normal) return picture;
        // Active and Selected as the style makes them from the normal picture.
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(Mode, picture, &option);
    }
    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State State) override {
        // The picture is asked for in device pixels and then marked with the ratio, so it shows at
        // Rect's logical size: a 16 by 16 Rect at ratio 2 asks for 32 pixels and shows at 16.
        const qreal ratio = Painter->device() ? Painter->device()->devicePixelRatio() : 1.0;
        QPixmap picture = pixmap(Rect.size() * ratio, Mode, State);
        picture.setDevicePixelRatio(ratio);
        const QSize shown = picture.deviceIndependentSize().toSize();
        // Because sizes are capped at kLargestSize, a larger Rect gets the picture centred in it,
        // not stretched.
        Painter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, shown, Rect), picture);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(kImageSize, kImageSize), QSize(kLargestSize, kLargestSize)};
    }
    // The copy keeps the same index and greyed flag.
    QIconEngine* clone() const override { return new TImageListIconEngine(*this); }
    QString key() const override { return QStringLiteral("tavrolex-image-list"); }

private:
    static constexpr int kLargestSize = 2 * kImageSize;
    static int Side(const QSize& Size) { return std::min({Size.width(), Size.height(), kLargestSize}); }
    int index_;
    bool alwaysGreyed_;
};

}  // namespace

QPixmap ImageListPixmap(int Index, int Size, bool Enabled) {
    const bool listed = Index >= 0 && Index < kImageCount;
    // Every index outside the list shares one key per size, and that key is always marked enabled,
    // so a single transparent pixmap per size serves them all.
    if (!listed) Index = -1;  // every picture outside the list is the same empty one
    // operator[] adds a null pixmap the first time; references into a std::map survive the
    // recursive call's insertion below, so this reference is still valid when it is assigned.
    QPixmap& pixmap = Cache().Pixmaps[{Index, Size, Enabled || !listed}];
    if (pixmap.isNull()) {
        if (Enabled || !listed)
            pixmap = Paint(Size, listed ? kPainters[Index] : nullptr);
        else
            pixmap = Greyed(ImageListPixmap(Index, Size, true));
    }
    return pixmap;
}

QIcon ImageListIcon(int Index) {
    // An index outside the list gives a null icon.
    if (Index < 0 || Index >= kImageCount) return {};
    QIcon& icon = Cache().Icons[Index];
    if (icon.isNull()) icon = QIcon(new TImageListIconEngine(Index, false));
    return icon;
}

QIcon ImageListDisabledIcon(int Index) {
    if (Index < 0 || Index >= kImageCount) return {};
    QIcon& icon = Cache().DisabledIcons[Index];
    // Made with the greyed flag set, so it draws disabled in every mode.
    if (icon.isNull()) icon = QIcon(new TImageListIconEngine(Index, true));
    return icon;
}

QIcon ProgramIcon() {
    // The installed PNGs of the desktop icon, built into the program (ui/CMakeLists.txt), so that
    // the taskbar and the menu show the same picture and no image file is looked for at run time.
    static const bool initialised = (InitProgramIconResource(), true);
    (void)initialised;
    QIcon& icon = Cache().Program;
    // Adds the seven sizes only when the cached icon is still null, so later calls return it
    // unchanged.
    if (icon.isNull()) {
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            icon.addFile(QStringLiteral(":/icons/%1x%1/apps/org.tavrolex.explorer.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace tavrolex

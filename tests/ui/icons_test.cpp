// The pictures of the actions and menus: each index, size and state painted once and shared, and
// the icons showing for each state and size the picture of that state and size.
#include <QApplication>
#include <QtTest>

#include "common/Icons.h"

using namespace tavrolex;

// Checks ImageListIcon, ImageListDisabledIcon and ImageListPixmap against each other. Every pixmap
// an icon hands out is converted to ARGB32 and compared pixel for pixel with the pixmap the list
// paints directly for the same index, side and enabled state.
class IconsTest : public QObject {
    Q_OBJECT

    static QImage Image(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }

private slots:
    // Each row gives an index, the side asked of the icon, the icon mode, the side expected back,
    // and which enabled state the shown picture must match. For example, index 0 asked at 48 must
    // come back at 32, and the Active mode must show the enabled picture.
    void iconShowsThePictureOfItsStateAndSize_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("painted");  // the side of the picture shown
        QTest::addColumn<bool>("enabled");
        QTest::newRow("menu size") << 17 << 16 << int(QIcon::Normal) << 16 << true;
        QTest::newRow("menu size, disabled") << 17 << 16 << int(QIcon::Disabled) << 16 << false;
        QTest::newRow("double size") << 4 << 32 << int(QIcon::Normal) << 32 << true;
        QTest::newRow("double size, disabled") << 4 << 32 << int(QIcon::Disabled) << 32 << false;
        QTest::newRow("between the two") << 21 << 24 << int(QIcon::Normal) << 24 << true;
        QTest::newRow("never drawn larger than 32") << 0 << 48 << int(QIcon::Normal) << 32 << true;
        QTest::newRow("hovered as normal") << 7 << 16 << int(QIcon::Active) << 16 << true;
    }
    void iconShowsThePictureOfItsStateAndSize() {
        QFETCH(int, index);
        QFETCH(int, asked);
        QFETCH(int, mode);
        QFETCH(int, painted);
        QFETCH(bool, enabled);
        // A device pixel ratio of 1.0 makes the asked size equal to the pixels returned, so the
        // size check below compares plain pixel sides.
        const QPixmap shown = ImageListIcon(index).pixmap(QSize(asked, asked), 1.0, QIcon::Mode(mode));
        QCOMPARE(shown.size(), QSize(painted, painted));
        // The icon must draw exactly the list's own pixmap of that side and state, not a rescaled
        // or recoloured copy.
        QCOMPARE(Image(shown), Image(ImageListPixmap(index, painted, enabled)));
        // The other state is a different picture: the states are not mixed up in the cache.
        QVERIFY(Image(shown) != Image(ImageListPixmap(index, painted, !enabled)));
    }

    // Equal cacheKey values mean the same shared QPixmap data. A different side or a different
    // state must give a different key.
    void picturesArePaintedOnceAndShared() {
        const QPixmap first = ImageListPixmap(18, 16, true);
        QCOMPARE(ImageListPixmap(18, 16, true).cacheKey(), first.cacheKey());
        QVERIFY(ImageListPixmap(18, 32, true).cacheKey() != first.cacheKey());
        QVERIFY(ImageListPixmap(18, 16, false).cacheKey() != first.cacheKey());
        // The icon object for an index is itself cached, not built again on each call.
        QCOMPARE(ImageListIcon(18).cacheKey(), ImageListIcon(18).cacheKey());
        // The icon's 16-pixel normal pixmap shares the key of the one fetched directly, so asking
        // through the icon paints nothing new.
        QCOMPARE(ImageListIcon(18).pixmap(QSize(16, 16), 1.0).cacheKey(), first.cacheKey());
    }

    // ImageListDisabledIcon gives the disabled picture whatever mode it is asked in, Active
    // included.
    void disabledIconIsGreyedInEveryState() {
        const QImage greyed = Image(ImageListPixmap(21, 16, false));
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
            QCOMPARE(Image(ImageListDisabledIcon(21).pixmap(QSize(16, 16), 1.0, mode)), greyed);
    }

    void indexOutsideTheListGivesNoIconAndAnEmptyPicture() {
        // -1 and kImageCount try one index on each side of the list.
        for (int index : {-1, kImageCount}) {
            QVERIFY(ImageListIcon(index).isNull());
            QVERIFY(ImageListDisabledIcon(index).isNull());
            const QImage empty = Image(ImageListPixmap(index, 16, false));
            QCOMPARE(empty.size(), QSize(16, 16));
            // Every byte being zero means each ARGB32 pixel is fully transparent black.
            QVERIFY(std::all_of(empty.constBits(), empty.constBits() + empty.sizeInBytes(), [](uchar b) { return b == 0; }));
        }
    }
};

QTEST_MAIN(IconsTest)
#include "icons_test.moc"

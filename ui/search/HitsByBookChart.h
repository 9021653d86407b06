#pragma once
#include <QDialog>
#include <QImage>
#include <QRect>
#include <functional>
#include <vector>

#include "search/HitsByBook.h"

namespace tavrolex {

// Where in the New Testament a search's verses fall: one bar per book of the module in its order,
// the book's short name before it and the number of verses found after it. A click on a bar of a
// book with hits raises OnPageClick with the result page that holds the book's first hit; Ctrl+C
// puts the chart on the clipboard as a picture.
class THitsByBookChart : public QDialog {
    Q_OBJECT
public:
    explicit THitsByBookChart(QWidget* parent = nullptr);

    // Found: the number of verses of the whole result, shown over the bars.
    void SetBars(std::vector<TBookBar> Bars, int Found);
    const std::vector<TBookBar>& Bars() const { return FBars; }

    std::function<void(int Page)> OnPageClick;

    // The row of bar Index (the whole width, for clicking); empty outside the bars.
    QRect RowRect(int Index) const;
    // The bar under a point, or -1.
    int BarAt(const QPoint& Pos) const;
    // The chart as a picture at the screen's pixel density; also what Ctrl+C copies.
    QImage Picture();
    void CopyPicture();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct TGeometry {
        int Margin, Top, Row, NameWidth, CountWidth;
    };
    TGeometry Geometry() const;
    void SetHot(int Index);

    std::vector<TBookBar> FBars;
    int FFound = 0;
    int FHot = -1;  // the bar under the pointer
};

}  // namespace tavrolex

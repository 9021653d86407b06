#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace tavrolex {

// The first item of the view's context menu: the clicked Greek word in the Greek font on the hint
// colour, the same whether highlighted or not. The menu opens on the right button's press with this
// item under the pointer, so only a click pressed and released inside it counts.
class TWordItemWidget : public QWidget {
    Q_OBJECT
public:
    explicit TWordItemWidget(QWidget* parent = nullptr);
    void SetWord(const QString& caption, const QFont& font, const QColor& color, int textHeight);
    QString Caption() const { return FCaption; }
    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    QString FCaption;
    QFont FFont;
    QColor FColor;
    int FTextHeight = 0;
    bool FPressed = false;
};

}  // namespace tavrolex

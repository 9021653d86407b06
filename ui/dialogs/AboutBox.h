#pragma once
#include <QDialog>
#include <QLabel>
#include <QString>

class QPushButton;

namespace tavrolex {

// A label that opens its target with the desktop's handler: blue, with the hand cursor, and
// underlined while the pointer is over it.
class TShellLink : public QLabel {
    Q_OBJECT
public:
    TShellLink(const QString& Caption, const QString& Target, const QString& Hint, QWidget* Parent);
    const QString& Target() const { return FTarget; }

protected:
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    void SetUnderline(bool On);
    QString FTarget;
};

// The About box: product name and version, release date, notice, home page and contact links,
// and the credits of the gloss and of every data source. Shown modally and freed by its caller.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* Parent = nullptr);

    QLabel* Label2;          // product name and version
    QLabel* Label1;          // release date
    QLabel* Label9;          // notice line
    TShellLink* ShellLink2;  // home page
    TShellLink* ShellLink1;  // contact mail
    TShellLink* ShellLink3;  // credit of the gloss
    QLabel* Credits;         // data sources and their licences
    QPushButton* gbOk;

protected:
    void paintEvent(QPaintEvent* Event) override;
};

// The contact link's target: the contact address with the program's name as the subject.
QString ContactMailTarget();

}  // namespace tavrolex

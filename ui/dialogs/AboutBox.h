#pragma once
#include <QDialog>
#include <QLabel>
#include <QString>

class QPushButton;

namespace tavrolex {

// A label that opens its target with the desktop's handler: blue, with the hand cursor, and
// underlined while the pointer is over it. Without a target it is plain text.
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

// The program's web page and contact mail address; empty while the program has none.
struct TAboutAddresses {
    QString HomePage;
    QString Contact;
};

// The addresses the build was given (TAVROLEX_HOMEPAGE, TAVROLEX_CONTACT).
TAboutAddresses ConfiguredAboutAddresses();

// The About box: product name and version, release date, notice, home page and contact links (or
// a plain word that there are none), the credit of the gloss, the licence and the credits of every
// data source. Shown modally and freed by its caller.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* Parent = nullptr, const TAboutAddresses& Addresses = ConfiguredAboutAddresses());

    QLabel* productLabel;          // Label2: product name and version
    QLabel* dateLabel;             // Label1: release date
    QLabel* noticeLabel;           // Label9: notice line
    TShellLink* homePageLink;      // ShellLink2: home page
    TShellLink* contactLink;       // ShellLink1: contact mail
    TShellLink* glossCreditLink;   // ShellLink3: credit of the gloss
    QLabel* Licence;               // the program's licence
    QLabel* Credits;               // data sources and their licences
    QPushButton* gbOk;

protected:
    void paintEvent(QPaintEvent* Event) override;
};

// The contact link's target: a mail to Address with the program's name as the subject.
QString ContactMailTarget(const QString& Address);

}  // namespace tavrolex

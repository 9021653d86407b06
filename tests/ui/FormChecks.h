#pragma once
// What a person notices on a form at a glance: a control cut off by the edge of what holds it, a
// caption or button whose text does not fit, two controls over each other, and the order Tab takes
// the focus through the controls.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabBar>
#include <QtTest>

namespace formchecks {

// Something a person reads or works with: buttons, boxes, edits, text views, captions with text.
// Pictures and the panels that hold controls are not.
inline bool IsControl(const QWidget* W) {
    if (const auto* label = qobject_cast<const QLabel*>(W)) return !label->text().isEmpty();
    return qobject_cast<const QAbstractButton*>(W) || qobject_cast<const QComboBox*>(W) ||
           qobject_cast<const QAbstractSpinBox*>(W) || qobject_cast<const QAbstractScrollArea*>(W) ||
           qobject_cast<const QLineEdit*>(W) || qobject_cast<const QTabBar*>(W);
}

// The outermost control that holds W on Form (the box a box's own edit belongs to), or null.
inline QWidget* OwningControl(const QWidget* Form, QWidget* W) {
    QWidget* control = nullptr;
    for (QWidget* w = W; w && w != Form; w = w->parentWidget())
        if (IsControl(w)) control = w;
    return control;
}

// The controls of Form a person sees on the page shown, each once (not the parts of another).
inline QList<QWidget*> ShownControls(const QWidget* Form) {
    QList<QWidget*> controls;
    for (QWidget* w : Form->findChildren<QWidget*>())
        if (w->window() == Form && w->isVisibleTo(Form) && OwningControl(Form, w) == w) controls << w;
    return controls;
}

inline QString Describe(const QWidget* W) {
    QString text;
    if (const auto* b = qobject_cast<const QAbstractButton*>(W)) text = b->text();
    if (const auto* l = qobject_cast<const QLabel*>(W)) text = l->text();
    return QStringLiteral("%1 %2 \"%3\"").arg(QString::fromLatin1(W->metaObject()->className()), W->objectName(), text);
}

inline QRect OnForm(const QWidget* Form, const QWidget* W) { return QRect(W->mapTo(Form, QPoint(0, 0)), W->size()); }

// Controls that stick out of what holds them, and captions and button texts that do not fit, one a
// line; empty when there are none.
inline QString ClippedControls(const QWidget* Form) {
    QStringList found;
    for (const QWidget* w : ShownControls(Form)) {
        if (!w->parentWidget()->rect().contains(w->geometry())) found << Describe(w) + " sticks out";
        const QFontMetrics metrics = w->fontMetrics();
        int need = 0, room = w->contentsRect().width();
        if (const auto* label = qobject_cast<const QLabel*>(w); label && !label->wordWrap())
            need = metrics.horizontalAdvance(label->text());
        if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            need = metrics.horizontalAdvance(button->text());
            if (!button->icon().isNull()) need += button->iconSize().width() + 4;
            room -= 4;  // the button's frame
        }
        if (need > room) found << Describe(w) + QStringLiteral(" text %1 wide in %2").arg(need).arg(room);
        if (need > 0 && metrics.height() > w->height()) found << Describe(w) + " text cut off below";
    }
    return found.join(QLatin1Char('\n'));
}

// Pairs of controls over each other, one a line; empty when there are none.
inline QString OverlappingControls(const QWidget* Form) {
    QStringList found;
    const QList<QWidget*> controls = ShownControls(Form);
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (OnForm(Form, controls[i]).intersects(OnForm(Form, controls[j])))
                found << Describe(controls[i]) + " over " + Describe(controls[j]);
    return found.join(QLatin1Char('\n'));
}

// The controls the focus visits as Tab is pressed again and again on the shown, active Form,
// starting from the one that has it now, until the focus comes back round.
inline QList<QWidget*> TabOrder(QWidget* Form) {
    QList<QWidget*> order;
    QWidget* first = OwningControl(Form, QApplication::focusWidget());
    for (int presses = 0; presses < 40; ++presses) {
        QWidget* now = QApplication::focusWidget();
        QWidget* control = OwningControl(Form, now);
        if (!control || (presses > 0 && control == first)) break;
        order << control;
        QTest::keyClick(now, Qt::Key_Tab);
    }
    return order;
}

}  // namespace formchecks

#pragma once
// A window's widget, action or menu by its object name, as the window's header lists them.
#include <QObject>
#include <QtGlobal>

template <class T>
T* NamedChild(const QObject* Root, const char* Name) {
    T* child = Root->findChild<T*>(QString::fromLatin1(Name));
    if (!child) qFatal("no %s named %s", T::staticMetaObject.className(), Name);
    return child;
}

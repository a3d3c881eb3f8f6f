#pragma once
// A window's control found as a user's script would find it: by its
// documented objectName and its type. A missing one fails the test that
// asked, with the name, instead of crashing it.
#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

template <class T>
T* findNamed(const QObject& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found) throw std::runtime_error(std::string("no control named ") + name);
    return found;
}

#pragma once

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QString>
#include <QTest>
#include <QWidget>

// Keys as typed: ASCII with its key code, anything else (kana typed directly) as text alone.
inline void TypeKeys(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x7F) {
            QTest::keyClick(target, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// Text as an input method commits it once its word is converted.
inline void Commit(QWidget* target, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(target, &event);
}

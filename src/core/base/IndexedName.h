#pragma once

#include <QString>

// "name(index)", the objectName of an element of a control array ("cmbShipkb(3)"), as the
// window description names them. Put together directly rather than with QString::arg: the
// layout names some 400 controls at start-up.
inline QString IndexedName(const QString& name, int index) {
    return name + u'(' + QString::number(index) + u')';
}

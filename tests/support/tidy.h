// Whether a window looks finished: it fits a small screen, and no visible caption is cut off, hidden under
// another control or left in English.
#pragma once

#include <QStringList>
#include <QWidget>

namespace quorvane {

// What looks unfinished in the window as it is now shown, one text a fault, such as
// "标签1: 「所属工会」 is cut off". Only what can be seen counts: hidden tabs are looked at when shown.
QStringList UntidyParts(QWidget& window);

// Fails the test for each of them.
void ExpectTidy(QWidget& window);

}  // namespace quorvane

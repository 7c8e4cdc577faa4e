// Screens that are not built yet stand in with their interfaces and this
// look: a black screen with one centred line naming what will be there.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace screen_placeholder {

// Gives `screen` a black background and a centred white caption; returns the
// caption's label, whose text the screen may change.
QLabel* dress(QWidget* screen, const QString& caption);

}  // namespace screen_placeholder

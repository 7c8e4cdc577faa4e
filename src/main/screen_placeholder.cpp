#include "screen_placeholder.h"

#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>

namespace screen_placeholder {

QLabel* dress(QWidget* screen, const QString& caption)
{
    screen->resize(320, 240);
    QPalette black = screen->palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    screen->setPalette(black);
    screen->setAutoFillBackground(true);
    auto* label = new QLabel(caption, screen);
    label->setObjectName(QStringLiteral("placeholder_caption"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    auto* layout = new QVBoxLayout(screen);
    layout->addWidget(label);
    return label;
}

}  // namespace screen_placeholder

/*
 * Walks down from the root, at each level taking the first visible direct-child dialog, and
 * returns the last screen reached.
 */
#include "top_screen.h"

#include <QDialog>

QWidget* topScreenOf(QWidget* root)
{
    QWidget* top = root;
    for (;;) {
        QWidget* next = nullptr;
        for (QDialog* screen : top->findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (screen->isVisible()) {
                next = screen;
                break;
            }
        }
        if (!next)
            return top;
        top = next;
    }
}

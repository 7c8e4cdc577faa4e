// The screen galleries of remote_ui_a: the shared gallery helpers, and a
// screen saved into the program's own gallery folder.
#pragma once

#include "gallery_grab.h"

namespace gallery {

#ifdef OMBRA_GALLERY_DIR
// Saves `what` into the folder the test program was built to fill.
inline QImage save(QWidget* what, const QString& name)
{
    return save(what, QStringLiteral(OMBRA_GALLERY_DIR), name);
}
#endif

}  // namespace gallery

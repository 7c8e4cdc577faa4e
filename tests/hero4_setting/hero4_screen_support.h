// What the HERO4 settings tests on screen share: opening a menu as the live
// preview does, and saving a picture of the screen into the gallery.
#pragma once

#include "gallery_grab.h"
#include "menu_test_support.h"

#include <QImage>

namespace hero4_test {

using namespace menu_test;

// Opens a menu over the stand-in window as the live preview does.
template <class Menu>
Menu* openMenu(Bench& bench)
{
    auto* menu = new Menu(&bench.host, bench.share.get());
    Bench::open(menu);
    return menu;
}

// The model's short name in the gallery's file names.
inline QString shortName(const QString& model)
{
    return model == QLatin1String("GOPRO4 BLACK")    ? QStringLiteral("black")
           : model == QLatin1String("GOPRO4 SILVER") ? QStringLiteral("silver")
                                                     : QStringLiteral("session");
}

// Saves what `what` shows as `name`.png in the program's gallery, with the
// checks every picture of the program passes.
inline QImage save(QWidget* what, const QString& name)
{
    return gallery::save(what, QStringLiteral(OMBRA_GALLERY_DIR), name);
}

}  // namespace hero4_test

// Shared pieces of the tests of remote_ui_b's HERO3 settings menus: a
// snapshot as the main window fills it for a HERO3-family camera, the root
// with a camera and a record of what it sends, and the way down the tree by
// the keys the shell delivers.
#pragma once

#include "camera_test_state.h"
#define CAMERA_TEST_ACCESS_GIVEN
#include "menu_b_support.h"

#include "activation_list.h"
#include "list_items_b.h"
#include "setting_top.h"
#include "settingsub_burst.h"
#include "settingsub_continuous.h"
#include "settingsub_photo.h"
#include "settingsub_timelapse.h"
#include "settingsub_video.h"
#include "settingsub_video_lists.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>

#include <memory>

namespace hero3_b_test {

using menu_b_test::key;

// A snapshot of a HERO3-family camera: model, video standard, resolution,
// frame rate, field of view and Protune as the camera's texts.
inline cameraInfo snapshot(const QString& model, const QString& standard = QStringLiteral("NTSC"),
                           const QString& res = QStringLiteral("1080"),
                           const QString& fps = QStringLiteral("30"),
                           const QString& fov = QStringLiteral("W"),
                           const QString& protune = QStringLiteral("OFF"))
{
    cameraInfo info;
    info.m_cameraModel = model;
    info.m_videoFormat = standard;
    info.m_videoRes = res;
    info.m_videoFps = fps;
    info.m_videoFov = fov;
    info.m_h3Protune = protune;
    info.m_h3VideoWindow = res + QStringLiteral(" / ") + fps + QStringLiteral(" / ") + fov;
    info.m_photoWindow = QStringLiteral("5MP / M");
    info.m_h3Continuous = QStringLiteral("Single");
    info.m_h3Burst = QStringLiteral("3P / 1Sec");
    info.m_h3Timelapse = QStringLiteral("1Sec");
    return info;
}

// The texts of a menu's rows (label or radio rows).
inline QStringList rowTexts(MenuDialog* menu)
{
    QStringList out;
    for (int i = 0; i < menu->listWidget()->count(); ++i) {
        QWidget* row = menu->rowWidget(i);
        if (auto* label = qobject_cast<ListLabelItem*>(row))
            out << label->m_text->text();
        else if (auto* radio = qobject_cast<ListRadioItem*>(row))
            out << radio->m_text->text();
        else if (auto* check = qobject_cast<ListCheckBoxItem*>(row))
            out << check->m_text->text();
    }
    return out;
}

// The rows whose radio button is on.
inline QList<int> checkedRows(MenuDialog* menu)
{
    QList<int> out;
    for (int i = 0; i < menu->listWidget()->count(); ++i) {
        auto* radio = qobject_cast<ListRadioItem*>(menu->rowWidget(i));
        if (radio && radio->m_button->isChecked())
            out << i;
    }
    return out;
}

// The root with its camera, and every setting it passes to the main window
// as the command string the main window queues ("KEY,value").
class Tree {
public:
    Tree() : root(&cam, nullptr)
    {
        QObject::connect(&root, &settingTop::setCameraSetting,
                         [this](const QString& k, const QString& v) { sent << k + QLatin1Char(',') + v; });
    }
    ~Tree() { root.hide(); }

    // Pushes a snapshot and shows the root, as the main window does.
    void open(const cameraInfo& info)
    {
        root.getCameraInfo(info);
        root.show();
    }

    // 'M' `times` times, then 'S', on `menu`.
    static void choose(QWidget* menu, int row)
    {
        for (int i = 0; i < row; ++i)
            key(menu, 'M');
        key(menu, 'S');
    }

    // Opens the video menu and from it the list of `menuRow` (0 resolution,
    // 1 frame rate, 2 field of view).
    hero3_radio_list* openVideoList(const cameraInfo& info, int menuRow)
    {
        root.hide();
        open(info);
        choose(&root, 0);
        choose(root.m_settingSub_video, menuRow);
        hero3_radio_list* lists[] = {root.m_settingSub_video->m_settingSub_videoSub_res,
                                     root.m_settingSub_video->m_settingSub_videoSub_fps,
                                     root.m_settingSub_video->m_settingSub_videoSub_fov};
        return lists[menuRow];
    }

    camera cam;
    settingTop root;
    QStringList sent;
};

}  // namespace hero3_b_test

#define HERO3_B_TEST_MAIN(TestClass) MENU_B_TEST_MAIN(TestClass)

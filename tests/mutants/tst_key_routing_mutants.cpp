// remote_ui_b's key routing where a long press opens a screen: the release
// of that press belongs to the window that took the press, so the screen
// the long press opened does not see it.
#include "preview_widget.h"
#include "remote_ui_b_support.h"
#include "kv_thumbnail.h"
#include "power_off_menu.h"
#include "setting_top_hero4.h"

using namespace remote_ui_b_test;

class tst_key_routing_mutants : public QObject {
    Q_OBJECT

private slots:
    void longDisplayReleaseStaysWithThePicture();
    void powerMenuOverTheGridTakesTheKeys();
};

// A long D over the live picture opens the HERO4 settings; the release that
// ends that same press must not reach them (D there goes back, and would
// close them at once).  The next short D is theirs and closes them.
void tst_key_routing_mutants::longDisplayReleaseStaysWithThePicture()
{
    Shell shell;
    QVERIFY(shell.showWindow());
    QVERIFY(shell.report("GOPRO4 BLACK", "VIDEO", "Video"));
    QCOMPARE(shell->m_previewWidget->getCameraStatus(), 1);  // the live picture shows
    QWidget* root = shell->m_settingTop_hero4;
    QVERIFY(!root->isVisible());

    shell.key(2, '1');
    shell.longPress(2);
    QVERIFY(root->isVisible());
    shell.key(2, '0');
    QVERIFY2(root->isVisible(), "the release of the long press closed the screen it opened");
    QCOMPARE(shell->m_longKey, -1);  // swallowed by the window that took the press

    shell.press(2);
    QVERIFY(!root->isVisible());
}

// The power menu opened by a long M over the playback grid lies in front of
// it: the keys go to the menu, D closes the menu alone and leaves the grid.
void tst_key_routing_mutants::powerMenuOverTheGridTakesTheKeys()
{
    Shell shell;
    QVERIFY(shell.showWindow());
    // An idle camera with a card in, so that the display offers the playback.
    QVERIFY(setCameraWithCard(shell.cam(), true, 100, false, "GOPRO4 BLACK", "VIDEO", "Video"));
    QVERIFY(shell.report("GOPRO4 BLACK", "VIDEO", "Video"));
    QCOMPARE(shell->m_previewWidget->getCameraStatus(), 1);
    // D steps the display to the playback entry; S there opens the grid.
    // Leaving the live picture stops its stream: the keys wait for that.
    for (int i = 0; i < 8 && shell->m_displayMode != remote_rules::displayMode_Playback; ++i) {
        QTRY_VERIFY_WITH_TIMEOUT(!shell->m_isbusy, 30000);
        shell.press(2);
    }
    QCOMPARE(int(shell->m_displayMode), int(remote_rules::displayMode_Playback));
    QWidget* grid = shell->m_kvThumbnail;
    shell.press(0);
    QVERIFY(grid->isVisible());
    shell.key(1, '1');
    QCOMPARE(shell->lastKeyTarget(), grid->windowHandle());

    QWidget* menu = shell->m_powerOffMenu;
    shell.longPress(1);
    QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), 30000);
    shell.key(1, '0');
    QVERIFY(menu->isVisible());
    QVERIFY(grid->isVisible());
    shell.key(1, '1');
    QCOMPARE(shell->lastKeyTarget(), menu->windowHandle());
    shell.key(1, '0');
    QCOMPARE(shell->lastKeyTarget(), menu->windowHandle());
    shell.press(2);
    QCOMPARE(shell->lastKeyTarget(), menu->windowHandle());
    QVERIFY(menu->isHidden());
    QVERIFY(grid->isVisible());
}

QTEST_MAIN(tst_key_routing_mutants)
#include "tst_key_routing_mutants.moc"

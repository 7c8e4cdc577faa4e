// remote_ui_b's key routing where a long press opens a screen: the release
// of that press belongs to the window that took the press, so the screen
// the long press opened does not see it.
#include "preview_widget.h"
#include "remote_ui_b_support.h"
#include "setting_top_hero4.h"

using namespace remote_ui_b_test;

class tst_key_routing_mutants : public QObject {
    Q_OBJECT

private slots:
    void longDisplayReleaseStaysWithThePicture();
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

QTEST_MAIN(tst_key_routing_mutants)
#include "tst_key_routing_mutants.moc"

// The checks every gallery picture passes (tests/support/screen_checks.h),
// on screens made to fail them: a check that finds nothing to check fails,
// a text drawn in a fallback font or cut at the edge of the row around its
// label is found, and the backslash is told from the won sign the programs'
// font draws for it.
#include "menu_test_support.h"
#include "program_font.h"
#include "screen_checks.h"
#include "text_fit.h"

#include <QFontInfo>
#include <QLabel>

using namespace gallery;

namespace {

// A display of two rows, "first" and "second", each a light label.
class Display : public QWidget {
public:
    Display()
    {
        resize(200, 100);
        setStyleSheet(QStringLiteral("background: black;"));
        for (const char* name : {"first", "second"}) {
            auto* row = new QLabel(QStringLiteral("row"), this);
            row->setObjectName(QLatin1String(name));
            row->setStyleSheet(QStringLiteral("background: white; color: black;"));
            row->setGeometry(10, rows.size() * 40 + 10, 80, 30);
            rows << row;
        }
    }
    QList<QLabel*> rows;
};

bool mentions(const QStringList& faults, const QString& word)
{
    for (const QString& fault : faults) {
        if (fault.contains(word))
            return true;
    }
    return false;
}

}  // namespace

class tst_screen_checks : public QObject {
    Q_OBJECT

private slots:
    void everyProgramHasItsChecks_data();
    void everyProgramHasItsChecks();
    void aProgramWithoutChecksFails();
    void displayRowsAreAllFound();
    void aDisplayWithoutRowsFails();
    void textsInAnotherFont();
    void textCutByTheRowAroundIt();
    void backslashToldFromWonSign();
};

void tst_screen_checks::everyProgramHasItsChecks_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("display");
    QTest::newRow("remote_ui_a") << "remote_ui_a" << true;
    QTest::newRow("remote_ui_b") << "remote_ui_b" << true;
    QTest::newRow("kv_updater") << "kv_updater" << false;
    QTest::newRow("kv_tester") << "kv_tester" << false;
}

void tst_screen_checks::everyProgramHasItsChecks()
{
    QFETCH(QString, program);
    QFETCH(bool, display);
    const program_looks looks = looks_of(program);
    QCOMPARE(looks.program, program);
    QCOMPARE(looks.family, QString::fromLatin1(program_font::kFamily));
    QCOMPARE(!looks.display.isEmpty(), display);
    QCOMPARE(!looks.display_rows.isEmpty(), display);
    // A plain screen in the program's font passes.
    QWidget screen;
    screen.resize(200, 100);
    QLabel text(QStringLiteral("Ready"), &screen);
    text.setGeometry(10, 10, 180, 40);
    QCOMPARE(screen_faults(&screen, looks), QStringList());
}

void tst_screen_checks::aProgramWithoutChecksFails()
{
    // A gallery folder of another name would otherwise get no checks of
    // its program at all.
    QWidget screen;
    screen.resize(200, 100);
    const program_looks looks = looks_of(QStringLiteral("gallery"));
    QVERIFY(looks.program.isEmpty());
    QVERIFY(mentions(screen_faults(&screen, looks), QStringLiteral("no checks")));
}

void tst_screen_checks::displayRowsAreAllFound()
{
    Display display;
    QCOMPARE(rows_dimmed(&display, {QStringLiteral("first"), QStringLiteral("second")}), QStringList());
    // A row the table names but the display lacks is a fault, not a row
    // passed over.
    const QStringList faults = rows_dimmed(&display, {QStringLiteral("first"), QStringLiteral("third")});
    QCOMPARE(faults.size(), 1);
    QVERIFY2(faults[0].contains(QLatin1String("third")), qPrintable(faults[0]));
    // A band over a row is still found.
    auto* band = new QWidget(&display);
    band->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 128);"));
    band->setGeometry(0, 0, 200, 45);
    band->show();
    QVERIFY(mentions(rows_dimmed(&display, {QStringLiteral("first"), QStringLiteral("second")}),
                     QStringLiteral("first")));
}

void tst_screen_checks::aDisplayWithoutRowsFails()
{
    // A display with no rows named would be checked for nothing.
    Display display;
    QVERIFY(mentions(rows_dimmed(&display, {}), QStringLiteral("no rows")));
    // Rows hidden (a full-screen message shown instead) are passed over.
    for (QLabel* row : display.rows)
        row->hide();
    QCOMPARE(rows_dimmed(&display, {QStringLiteral("first"), QStringLiteral("second")}), QStringList());
}

void tst_screen_checks::textsInAnotherFont()
{
    const QString family = QString::fromLatin1(program_font::kFamily);
    QWidget screen;
    screen.resize(300, 100);
    QLabel own(QStringLiteral("Own font"), &screen);
    own.setGeometry(0, 0, 300, 30);
    own.setFont(QFont(family, 12));
    QCOMPARE(texts_in_other_font(&screen, family), QStringList());
    // Named in its Korean name, it is the same font.
    own.setFont(QFont(QStringLiteral("나눔고딕"), 12));
    QCOMPARE(texts_in_other_font(&screen, family), QStringList());
    // A family that is not there falls back to another.
    QLabel missing(QStringLiteral("12"), &screen);
    missing.setGeometry(0, 40, 300, 30);
    missing.setFont(QFont(QStringLiteral("나눔고딕 ExtraBold"), 12));
    QVERIFY(mentions(texts_in_other_font(&screen, family), QStringLiteral("12")));
    missing.hide();
    // A text from outside with a backslash: its own font, the backslash
    // left to the font that draws it.
    own.setFont(text_fit::outside_text_font(QFont(family, 12)));
    own.setText(QStringLiteral("GP\\cam"));
    QCOMPARE(texts_in_other_font(&screen, family), QStringList());
    own.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    QVERIFY(mentions(texts_in_other_font(&screen, family), QStringLiteral("DejaVu Sans")));
}

void tst_screen_checks::textCutByTheRowAroundIt()
{
    // A label wider than the row that holds it: its text fits the label but
    // not the row, which cuts it.
    QWidget screen;
    screen.resize(400, 100);
    QWidget row(&screen);
    row.setGeometry(0, 0, 200, 50);
    QLabel label(QStringLiteral("WWWWWWWWWWWWWWWWWWWW"), &row);
    label.setFont(QFont(QString::fromLatin1(program_font::kFamily), 12));
    label.setGeometry(10, 0, 380, 50);
    QVERIFY(QFontMetrics(label.font()).horizontalAdvance(label.text()) < 380);
    QVERIFY(QFontMetrics(label.font()).horizontalAdvance(label.text()) > 190);
    QVERIFY(mentions(texts_cut(&screen), QStringLiteral("WWWW")));
    // Within the row, it passes.
    label.setText(QStringLiteral("WWW"));
    QCOMPARE(texts_cut(&screen), QStringList());
}

void tst_screen_checks::backslashToldFromWonSign()
{
    const QFont own(QString::fromLatin1(program_font::kFamily), 16, QFont::Bold);
    QCOMPARE(QFontInfo(own).family(), QString::fromLatin1(program_font::kFamily));
    QVERIFY(!draws_backslash(own));
    QVERIFY(draws_backslash(QFont(QStringLiteral("DejaVu Sans"), 16)));
    QVERIFY(draws_backslash(text_fit::outside_text_font(own)));
    QVERIFY(
        draws_backslash(text_fit::outside_text_font(QFont(QString::fromLatin1(program_font::kFamily), 12))));
}

MENU_TEST_MAIN(tst_screen_checks)
#include "tst_screen_checks.moc"

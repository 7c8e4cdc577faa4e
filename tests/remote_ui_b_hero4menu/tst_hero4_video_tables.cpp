// The rows of the HERO4 video option lists of remote_ui_b, model by model
// and state by state, written out by hand; each row stands for the value it
// shows (sharpness "Medium" for "M").
#include "hero4_video_tables.h"

#include <QtTest>

using namespace hero4_video;

// Checks the HERO4 video option lists from hero4_video against hand-written tables, using QtTest's
// data-driven style. Each *_data slot declares columns and adds named rows. The matching slot
// fetches one row, fills a list_state, calls resolutions, frame_rates or fields_of_view, and
// compares the returned rows, picture path and lone_taken flag. valueLists instead computes both
// the real and the expected hero4_options in its data slot, then compares them entry by entry on
// text and sent(); Q_DECLARE_METATYPE is what lets hero4_options serve as a column type. Rows
// cover Black, Silver and Session, a HERO3 model and an unknown model, and undefined sub-modes,
// formats and protune values.
Q_DECLARE_METATYPE(hero4_options)

namespace {

// Expected picture paths, compared exactly with list_rows::picture; rows expect an empty string
// where a case gives no picture.
const QString kNormal = QStringLiteral(":/main/images/menu/kv_icon_hero4_video1_normal_set.png");
const QString kPhoto = QStringLiteral(":/main/images/menu/kv_icon_hero4_video2_photo_set.png");
const QString kLooping = QStringLiteral(":/main/images/menu/kv_icon_hero4_video3_looping_set.png");
const QString kTimeLapse = QStringLiteral(":/main/images/menu/kv_icon_hero4_video4_timelapse_set.png");

// Full Black resolution list in the order it must come back; QCOMPARE checks the whole list, so
// reordering it breaks every row that uses it.
const QStringList kBlack12{"4K",     "4K S", "2.7K", "2.7K S", "2.7K-4:3", "1440",
                           "1080 S", "1080", "960",  "720 S",  "720",      "WVGA"};
// Silver's list is Black's without "4K S", "2.7K S" and "2.7K-4:3"; the frame-rate and
// field-of-view tables expect nothing for those three on Silver.
const QStringList kSilver9{"4K", "2.7K", "1440", "1080 S", "1080", "960", "720 S", "720", "WVGA"};

}  // namespace

// QtTest calls each x_data slot to build its table and then runs x once per row, so the column
// names and types added in x_data must match the QFETCH lines in x.
class tst_hero4_video_tables : public QObject {
    Q_OBJECT

private slots:
    void resolutions_data();
    void resolutions();
    void frameRates_data();
    void frameRates();
    void fieldsOfView_data();
    void fieldsOfView();
    void valueLists_data();
    void valueLists();
};

// For Black and Silver the sub-mode picks both the list and the picture, while protune has no
// effect: Black Looping with "ON" still gets all twelve. Time Lapse Video and Video + Photo give
// short lists, and an unknown sub-mode gives no rows and an empty picture.
void tst_hero4_video_tables::resolutions_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<QString>("protune");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("picture");

    QTest::newRow("Black Video") << "GOPRO4 BLACK"
                                 << "Video"
                                 << "OFF" << kBlack12 << kNormal;
    QTest::newRow("Black Looping") << "GOPRO4 BLACK"
                                   << "Looping"
                                   << "ON" << kBlack12 << kLooping;
    QTest::newRow("Black Time Lapse Video") << "GOPRO4 BLACK"
                                            << "Time Lapse Video"
                                            << "OFF" << QStringList{"4K", "2.7K-4:3"} << kTimeLapse;
    QTest::newRow("Black Video + Photo") << "GOPRO4 BLACK"
                                         << "Video + Photo"
                                         << "OFF" << QStringList{"1440", "1080", "720"} << kPhoto;
    QTest::newRow("Black undefined sub-mode") << "GOPRO4 BLACK"
                                              << "undefined"
                                              << "OFF" << QStringList() << "";
    QTest::newRow("Silver Video") << "GOPRO4 SILVER"
                                  << "Video"
                                  << "OFF" << kSilver9 << kNormal;
    QTest::newRow("Silver Looping") << "GOPRO4 SILVER"
                                    << "Looping"
                                    << "OFF" << kSilver9 << kLooping;
    QTest::newRow("Silver Time Lapse Video") << "GOPRO4 SILVER"
                                             << "Time Lapse Video"
                                             << "OFF" << QStringList{"4K", "2.7K-4:3"} << kTimeLapse;
    QTest::newRow("Silver Video + Photo") << "GOPRO4 SILVER"
                                          << "Video + Photo"
                                          << "ON" << QStringList{"1440", "1080", "720"} << kPhoto;
    QTest::newRow("Silver X") << "GOPRO4 SILVER"
                              << "X"
                              << "OFF" << QStringList() << "";
    // Session ignores the sub-mode ("Single" still gives seven rows, and the picture is kLooping
    // even for Video) and switches on protune: only an exact "OFF" gives session7, while "ON",
    // "undefined" and "" all give session3.
    const QStringList session7{"1440", "1080 S", "1080", "960", "720 S", "720", "WVGA"};
    const QStringList session3{"1440", "1080", "960"};
    QTest::newRow("Session Protune OFF, Video") << "GOPRO4 SESSION"
                                                << "Video"
                                                << "OFF" << session7 << kLooping;
    QTest::newRow("Session Protune OFF, any sub-mode") << "GOPRO4 SESSION"
                                                       << "Single"
                                                       << "OFF" << session7 << kLooping;
    QTest::newRow("Session Protune ON") << "GOPRO4 SESSION"
                                        << "Video"
                                        << "ON" << session3 << kLooping;
    QTest::newRow("Session Protune undefined") << "GOPRO4 SESSION"
                                               << "Looping"
                                               << "undefined" << session3 << kLooping;
    QTest::newRow("Session Protune empty") << "GOPRO4 SESSION"
                                           << "Video"
                                           << "" << session3 << kLooping;
    // A HERO3 model and an unknown model both yield an empty list and no picture.
    QTest::newRow("HERO3 Black") << "GOPRO3 BLACK"
                                 << "Video"
                                 << "OFF" << QStringList() << "";
    QTest::newRow("no camera") << "X"
                               << "Video"
                               << "OFF" << QStringList() << "";
}

void tst_hero4_video_tables::resolutions()
{
    QFETCH(QString, model);
    QFETCH(QString, subMode);
    QFETCH(QString, protune);
    QFETCH(QStringList, rows);
    QFETCH(QString, picture);
    // Only model, sub-mode and protune are filled; the other list_state fields keep their
    // defaults, so resolutions must not depend on them.
    list_state s;
    s.model = model;
    s.sub_mode = subMode;
    s.protune = protune;
    const list_rows got = hero4_video::resolutions(s);
    QCOMPARE(got.rows, hero4_plain_options(rows));
    QCOMPARE(got.picture, picture);
    // Resolution lists never report lone_taken, even for the two-row Time Lapse lists.
    QVERIFY(!got.lone_taken);
}

// Most rows are generated from per-model tables by the add lambda; the hand-written rows after it
// cover cases that must yield no rates.
void tst_hero4_video_tables::frameRates_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("newFirmware");
    QTest::addColumn<QString>("protune");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("picture");

    // One resolution's rates: the NTSC list is used for format "NTSC" and the PAL list for "PAL";
    // an empty pair says that resolution has no rates in that table.
    struct line {
        const char* res;
        int firmware;  // -1 either, 0 older, 1 newer
        QStringList ntsc, pal;
    };
    // Black, "Video" and "Looping".
    const QVector<line> black{
        {"4K", -1, {"30", "24"}, {"25", "24"}},
        {"4K S", -1, {"24"}, {"24"}},
        {"2.7K", 0, {"48", "30", "24"}, {"50", "25", "24"}},
        {"2.7K", 1, {"60", "48", "30", "24"}, {"50", "48", "25", "24"}},
        {"2.7K S", -1, {"30"}, {"25"}},
        {"2.7K-4:3", -1, {"30"}, {"25"}},
        {"1440", -1, {"80", "60", "48", "30", "24"}, {"80", "50", "48", "25", "24"}},
        {"1080 S", -1, {"80", "60", "48", "30", "24"}, {"80", "50", "48", "25", "24"}},
        {"1080", -1, {"120", "90", "60", "48", "30", "24"}, {"120", "90", "50", "48", "25", "24"}},
        {"960", -1, {"120", "60"}, {"120", "50"}},
        {"720 S", -1, {"120", "60"}, {"120", "50"}},
        {"720", 0, {"120", "60", "30"}, {"120", "50", "25"}},
        {"720", 1, {"240", "120", "60", "30"}, {"240", "120", "50", "25"}},
        {"WVGA", -1, {"240"}, {"240"}},
        {"undefined", -1, {}, {}},
    };
    // Silver has no firmware split, so each line covers both firmware flags; 4K offers only 15 or
    // 12.5, and the three resolutions Silver lacks must give empty lists.
    const QVector<line> silver{
        {"4K", -1, {"15"}, {"12.5"}},
        {"2.7K", -1, {"30", "24"}, {"25", "24"}},
        {"1440", -1, {"48", "30", "24"}, {"48", "25", "24"}},
        {"1080 S", -1, {"60", "48", "30", "24"}, {"50", "48", "25", "24"}},
        {"1080", -1, {"60", "48", "30", "24"}, {"50", "48", "25", "24"}},
        {"960", -1, {"100", "60"}, {"100", "50"}},
        {"720 S", -1, {"100", "60"}, {"100", "50"}},
        {"720", -1, {"120", "60", "30"}, {"120", "50", "25"}},
        {"WVGA", -1, {"240"}, {"240"}},
        {"4K S", -1, {}, {}},
        {"2.7K S", -1, {}, {}},
        {"2.7K-4:3", -1, {}, {}},
    };
    // Video + Photo rates, shared by Black and Silver; 4K is checked to give nothing in this
    // sub-mode.
    const QVector<line> videoPhoto{
        {"1440", -1, {"24"}, {"24"}},
        {"1080", -1, {"30", "24"}, {"25", "24"}},
        {"720", -1, {"60", "30"}, {"50", "25"}},
        {"4K", -1, {}, {}},
    };
    // Session with protune "OFF", used for four sub-modes below; WVGA differs by format (120 vs
    // 100), and 4K and 2.7K give nothing.
    const QVector<line> sessionOff{
        {"1440", -1, {"30"}, {"25"}},
        {"1080 S", -1, {"48", "30"}, {"48", "25"}},
        {"1080", -1, {"60", "30"}, {"50", "25"}},
        {"960", -1, {"60", "30"}, {"50", "25"}},
        {"720 S", -1, {"60", "30"}, {"50", "25"}},
        {"720", -1, {"100", "60", "30"}, {"100", "50", "25"}},
        {"WVGA", -1, {"120"}, {"100"}},
        {"4K", -1, {}, {}},
        {"2.7K", -1, {}, {}},
    };
    // Session with protune "ON", used only for Video; 1080 S, 720 and WVGA, which have rates in
    // sessionOff, give nothing here.
    const QVector<line> sessionOn{
        {"1440", -1, {"30"}, {"25"}}, {"1080", -1, {"60", "30"}, {"50", "25"}},
        {"960", -1, {"60"}, {"50"}},  {"1080 S", -1, {}, {}},
        {"720", -1, {}, {}},          {"WVGA", -1, {}, {}},
    };
    // Expands each line into rows for firmware 0 and 1, skipping the firmware a pinned line
    // doesn't match, and for both formats. For example, black's {"2.7K", 0, ...} makes two rows
    // (NTSC and PAL at fw0), while {"4K", -1, ...} makes four. Row names include protune, so the
    // two Session Video calls stay distinct.
    auto add = [](const char* model, const char* subMode, const QVector<line>& lines, const char* protune,
                  const QString& picture) {
        for (const line& l : lines) {
            for (int fw = 0; fw < 2; ++fw) {
                if (l.firmware >= 0 && l.firmware != fw)
                    continue;
                for (const char* format : {"NTSC", "PAL"}) {
                    // Values are streamed in column order: string literals fill the QString
                    // columns, bool(fw) fills newFirmware, and the format string chooses between
                    // the ntsc and pal lists.
                    QTest::addRow("%s %s %s %s fw%d %s", model, subMode, l.res, format, fw, protune)
                        << model << subMode << l.res << format << bool(fw) << protune
                        << (QLatin1String(format) == QLatin1String("NTSC") ? l.ntsc : l.pal) << picture;
                }
            }
        }
    };
    add("GOPRO4 BLACK", "Video", black, "OFF", kNormal);
    add("GOPRO4 BLACK", "Looping", black, "ON", kLooping);
    add("GOPRO4 SILVER", "Video", silver, "OFF", kNormal);
    add("GOPRO4 SILVER", "Looping", silver, "OFF", kLooping);
    add("GOPRO4 BLACK", "Video + Photo", videoPhoto, "OFF", kPhoto);
    add("GOPRO4 SILVER", "Video + Photo", videoPhoto, "ON", kPhoto);
    add("GOPRO4 SESSION", "Video", sessionOff, "OFF", kNormal);
    add("GOPRO4 SESSION", "Looping", sessionOff, "OFF", kLooping);
    // Session's Video + Photo and Single get the same rates as Video and Looping, but no picture.
    add("GOPRO4 SESSION", "Video + Photo", sessionOff, "OFF", "");
    add("GOPRO4 SESSION", "Single", sessionOff, "OFF", "");
    add("GOPRO4 SESSION", "Video", sessionOn, "ON", kNormal);

    // Session's "ON" table applies only to Video; Looping with "ON" gives no rates but keeps its
    // picture.
    QTest::newRow("Session Protune ON in Looping: none")
        << "GOPRO4 SESSION"
        << "Looping"
        << "1080"
        << "NTSC" << true << "ON" << QStringList() << kLooping;
    // An undefined protune gives no Session rates, even though resolutions treats it like "ON".
    QTest::newRow("Session Protune undefined: none")
        << "GOPRO4 SESSION"
        << "Video"
        << "1080"
        << "NTSC" << true << "undefined" << QStringList() << kNormal;
    // Time Lapse Video has resolutions and a picture in resolutions_data, but frame_rates gives
    // neither.
    QTest::newRow("Black Time Lapse Video: none, no picture")
        << "GOPRO4 BLACK"
        << "Time Lapse Video"
        << "4K"
        << "NTSC" << true << "OFF" << QStringList() << "";
    QTest::newRow("Silver X sub-mode: none") << "GOPRO4 SILVER"
                                             << "X"
                                             << "1080"
                                             << "NTSC" << true << "OFF" << QStringList() << "";
    // An unknown format gives no rates, while the picture still follows the sub-mode.
    QTest::newRow("Black format X: none, picture") << "GOPRO4 BLACK"
                                                   << "Video"
                                                   << "1080"
                                                   << "X" << true << "OFF" << QStringList() << kNormal;
    // 4K S has a single rate for both NTSC and PAL; with format "X" no rates come back, so there
    // is no lone row to take.
    QTest::newRow("Black format X, lone 4K S: none") << "GOPRO4 BLACK"
                                                     << "Video"
                                                     << "4K S"
                                                     << "X" << true << "OFF" << QStringList() << kNormal;
    QTest::newRow("HERO3: none") << "GOPRO3 BLACK"
                                 << "Video"
                                 << "1080"
                                 << "NTSC" << true << "OFF" << QStringList() << "";
}

void tst_hero4_video_tables::frameRates()
{
    QFETCH(QString, model);
    QFETCH(QString, subMode);
    QFETCH(QString, resolution);
    QFETCH(QString, format);
    QFETCH(bool, newFirmware);
    QFETCH(QString, protune);
    QFETCH(QStringList, rows);
    QFETCH(QString, picture);
    list_state s;
    s.model = model;
    s.sub_mode = subMode;
    s.resolution = resolution;
    s.format = format;
    // In these tables new_firmware matters only for Black 2.7K and 720: true adds 60 (NTSC) or 48
    // (PAL) at 2.7K, and 240 at 720.
    s.new_firmware = newFirmware;
    s.protune = protune;
    const list_rows got = hero4_video::frame_rates(s);
    QCOMPARE(got.rows, hero4_plain_options(rows));
    QCOMPARE(got.picture, picture);
    // A lone rate is always marked and taken.
    if (!rows.isEmpty())
        QVERIFY(got.lone_taken);
}

// Expected lists hold the letters W, M and N exactly as the rows show them; Black and Silver rows
// leave protune empty, while Session rows set it.
void tst_hero4_video_tables::fieldsOfView_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("subMode");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("protune");
    QTest::addColumn<QStringList>("rows");

    const QStringList W{"W"}, WM{"W", "M"}, WN{"W", "N"}, MN{"M", "N"}, WMN{"W", "M", "N"}, none;
    for (const char* sub : {"Video", "Looping"}) {
        for (const char* res : {"4K", "4K S", "2.7K S", "2.7K-4:3", "1440", "1080 S", "960", "720 S", "WVGA"})
            QTest::addRow("Black %s %s", sub, res) << "GOPRO4 BLACK" << sub << res << "30"
                                                   << "" << W;
        QTest::addRow("Black %s 2.7K", sub) << "GOPRO4 BLACK" << sub << "2.7K"
                                            << "30"
                                            << "" << WM;
        // Black 1080 depends on the rate: 120 and 90 drop M, the other listed rates give all
        // three, and an undefined rate gives none.
        for (const char* rate : {"120", "90"})
            QTest::addRow("Black %s 1080 at %s", sub, rate)
                << "GOPRO4 BLACK" << sub << "1080" << rate << "" << WN;
        for (const char* rate : {"60", "50", "48", "30", "25", "24"})
            QTest::addRow("Black %s 1080 at %s", sub, rate)
                << "GOPRO4 BLACK" << sub << "1080" << rate << "" << WMN;
        QTest::addRow("Black %s 1080 at undefined", sub) << "GOPRO4 BLACK" << sub << "1080"
                                                         << "undefined"
                                                         << "" << none;
        // Black 720 gives all three at every rate tried, "undefined" included, so unlike 1080 its
        // list does not depend on the rate.
        for (const char* rate : {"240", "120", "60", "50", "30", "25", "undefined"})
            QTest::addRow("Black %s 720 at %s", sub, rate)
                << "GOPRO4 BLACK" << sub << "720" << rate << "" << WMN;
        QTest::addRow("Black %s undefined", sub) << "GOPRO4 BLACK" << sub << "undefined"
                                                 << "30"
                                                 << "" << none;

        // Silver's resolutions without rates (4K S, 2.7K S, 2.7K-4:3) also give no fields of view;
        // 1080 and 720 are only tried at 120.
        for (const char* res : {"4K", "1440", "1080 S", "960", "720 S", "WVGA"})
            QTest::addRow("Silver %s %s", sub, res) << "GOPRO4 SILVER" << sub << res << "30"
                                                    << "" << W;
        QTest::addRow("Silver %s 2.7K", sub) << "GOPRO4 SILVER" << sub << "2.7K"
                                             << "24"
                                             << "" << WM;
        for (const char* res : {"1080", "720"})
            QTest::addRow("Silver %s %s", sub, res) << "GOPRO4 SILVER" << sub << res << "120"
                                                    << "" << WMN;
        for (const char* res : {"4K S", "2.7K S", "2.7K-4:3"})
            QTest::addRow("Silver %s %s", sub, res) << "GOPRO4 SILVER" << sub << res << "30"
                                                    << "" << none;
    }
    // Video + Photo and Time Lapse Video rows are the same for Black and Silver.
    for (const char* model : {"GOPRO4 BLACK", "GOPRO4 SILVER"}) {
        QTest::addRow("%s V+P 1440", model) << model << "Video + Photo"
                                            << "1440"
                                            << "24"
                                            << "" << W;
        for (const char* rate : {"30", "24", "25", "undefined"})
            QTest::addRow("%s V+P 1080 at %s", model, rate) << model << "Video + Photo"
                                                            << "1080" << rate << "" << WMN;
        for (const char* rate : {"30", "25"})
            QTest::addRow("%s V+P 720 at %s", model, rate) << model << "Video + Photo"
                                                           << "720" << rate << "" << WMN;
        // 720 at 60 or 50 drops W, while 30 and 25 keep it; 24, which is not a 720 Video + Photo
        // rate, gives none.
        for (const char* rate : {"60", "50"})
            QTest::addRow("%s V+P 720 at %s", model, rate) << model << "Video + Photo"
                                                           << "720" << rate << "" << MN;
        QTest::addRow("%s V+P 720 at 24", model) << model << "Video + Photo"
                                                 << "720"
                                                 << "24"
                                                 << "" << none;
        QTest::addRow("%s V+P 4K", model) << model << "Video + Photo"
                                          << "4K"
                                          << "30"
                                          << "" << none;
        QTest::addRow("%s Time Lapse Video", model) << model << "Time Lapse Video"
                                                    << "4K"
                                                    << "30"
                                                    << "" << none;
    }
    // Session gives the same rows for Video, Looping and Video + Photo, so only resolution and
    // protune decide the list.
    for (const char* sub : {"Video", "Looping", "Video + Photo"}) {
        for (const char* res : {"1440", "1080 S", "960", "720 S", "WVGA"})
            QTest::addRow("Session %s OFF %s", sub, res) << "GOPRO4 SESSION" << sub << res << "30"
                                                         << "OFF" << W;
        for (const char* res : {"1080", "720"})
            QTest::addRow("Session %s OFF %s", sub, res) << "GOPRO4 SESSION" << sub << res << "30"
                                                         << "OFF" << WM;
        QTest::addRow("Session %s OFF 4K", sub) << "GOPRO4 SESSION" << sub << "4K"
                                                << "30"
                                                << "OFF" << none;
        // An "undefined" protune gets the same rows as "ON"; resolutions agrees, but frame_rates
        // gives no rates for it.
        for (const char* protune : {"ON", "undefined"}) {
            for (const char* res : {"1440", "1080", "960"})
                QTest::addRow("Session %s %s %s", sub, protune, res)
                    << "GOPRO4 SESSION" << sub << res << "30" << protune << W;
            for (const char* res : {"1080 S", "720", "WVGA"})
                QTest::addRow("Session %s %s %s", sub, protune, res)
                    << "GOPRO4 SESSION" << sub << res << "30" << protune << none;
        }
    }
    // A HERO3 model gives no fields of view.
    QTest::newRow("HERO3") << "GOPRO3 BLACK"
                           << "Video"
                           << "1080"
                           << "30"
                           << "" << none;
}

void tst_hero4_video_tables::fieldsOfView()
{
    QFETCH(QString, model);
    QFETCH(QString, subMode);
    QFETCH(QString, resolution);
    QFETCH(QString, rate);
    QFETCH(QString, protune);
    QFETCH(QStringList, rows);
    list_state s;
    s.model = model;
    s.sub_mode = subMode;
    s.resolution = resolution;
    s.frame_rate = rate;
    s.protune = protune;
    const list_rows got = hero4_video::fields_of_view(s);
    QCOMPARE(got.rows, hero4_plain_options(rows));
    // lone_taken is required on every row, including rows that expect no entries.
    QVERIFY(got.lone_taken);
}

// The lists are computed here at data time, so each row pairs a call result with its expected
// list; Black and Silver must return identical lists.
void tst_hero4_video_tables::valueLists_data()
{
    QTest::addColumn<hero4_options>("got");
    QTest::addColumn<hero4_options>("want");

    const hero4_options none;
    const hero4_options looping = hero4_plain_options({"Max", "5Min", "20Min", "60Min", "120Min"});
    const hero4_options photoInterval = hero4_plain_options({"5Sec", "10Sec", "30Sec", "60Sec"});
    const hero4_options timeLapse =
        hero4_plain_options({"0.5Sec", "1Sec", "2Sec", "5Sec", "10Sec", "30Sec", "60Sec"});
    const hero4_options wb = hero4_plain_options({"Auto", "3000K", "5500K", "6500K", "Native"});
    const hero4_options color = hero4_plain_options({"Gopro Color", "Flat"});
    // Built from text/value pairs rather than through hero4_plain_options, so the check covers the
    // "Medium"/"M" entry, whose two strings differ.
    const hero4_options sharpness{{"High", "High"}, {"Medium", "M"}, {"Low", "Low"}};
    const hero4_options ev =
        hero4_plain_options({"-2.0", "-1.5", "-1.0", "-0.5", "0", "+0.5", "+1.0", "+1.5", "+2.0"});
    const hero4_options onOff = hero4_plain_options({"ON", "OFF"});
    const hero4_options modes = hero4_plain_options({"VIDEO", "VIDEO+PHOTO", "LOOPING"});

    for (const char* m : {"GOPRO4 BLACK", "GOPRO4 SILVER"}) {
        const QString model = QLatin1String(m);
        QTest::addRow("%s looping", m) << looping_intervals(model) << looping;
        QTest::addRow("%s photo interval", m) << photo_intervals(model) << photoInterval;
        QTest::addRow("%s time-lapse interval", m) << time_lapse_intervals(model) << timeLapse;
        QTest::addRow("%s white balance", m) << white_balances(model) << wb;
        QTest::addRow("%s colour", m) << colors(model) << color;
        // ISO limits depend on firmware: firmware 3 gives five values, while 0, 1 and 2 give the
        // three-value list.
        QTest::addRow("%s ISO fw 3", m)
            << iso_limits(model, 3) << hero4_plain_options({"6400", "3200", "1600", "800", "400"});
        for (int fw : {0, 1, 2})
            QTest::addRow("%s ISO fw %d", m, fw)
                << iso_limits(model, fw) << hero4_plain_options({"6400", "1600", "400"});
        QTest::addRow("%s sharpness", m) << sharpnesses(model) << sharpness;
        QTest::addRow("%s EV", m) << exposures(model) << ev;
        QTest::addRow("%s ON/OFF", m) << on_off(model) << onOff;
        QTest::addRow("%s sub-modes", m) << sub_modes(model) << modes;
    }
    // Session keeps the looping intervals and a two-value ISO list for firmware 0, 2 and 3; every
    // other list is empty.
    const QString session = QStringLiteral("GOPRO4 SESSION");
    QTest::newRow("Session looping") << looping_intervals(session) << looping;
    QTest::newRow("Session photo interval") << photo_intervals(session) << none;
    QTest::newRow("Session time-lapse interval") << time_lapse_intervals(session) << none;
    QTest::newRow("Session white balance") << white_balances(session) << none;
    QTest::newRow("Session colour") << colors(session) << none;
    for (int fw : {0, 2, 3})
        QTest::addRow("Session ISO fw %d", fw)
            << iso_limits(session, fw) << hero4_plain_options({"1600", "400"});
    QTest::newRow("Session sharpness") << sharpnesses(session) << none;
    QTest::newRow("Session EV") << exposures(session) << none;
    QTest::newRow("Session ON/OFF") << on_off(session) << none;
    QTest::newRow("Session sub-modes") << sub_modes(session) << none;
    // A HERO3 model and an unknown model give empty lists.
    const QString hero3 = QStringLiteral("GOPRO3 BLACK");
    QTest::newRow("HERO3 looping") << looping_intervals(hero3) << none;
    QTest::newRow("HERO3 ISO") << iso_limits(hero3, 3) << none;
    QTest::newRow("no camera time-lapse") << time_lapse_intervals(QStringLiteral("X")) << none;
}

void tst_hero4_video_tables::valueLists()
{
    QFETCH(hero4_options, got);
    QFETCH(hero4_options, want);
    // Sizes are compared first, because a failing QCOMPARE returns before the loop can index past
    // got; each entry is then checked on both its text and its sent value.
    QCOMPARE(got.size(), want.size());
    for (int i = 0; i < want.size(); ++i) {
        QCOMPARE(got[i].text, want[i].text);
        QCOMPARE(got[i].sent(), want[i].sent());
    }
}

// Runs the tests without a GUI application; the .moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(tst_hero4_video_tables)
#include "tst_hero4_video_tables.moc"

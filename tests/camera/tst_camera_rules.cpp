// The availability rules: low light, Protune, live preview and the HERO4
// side-key menu, at the edges of their decision tables.  Built once per
// program variant.
#include "camera_values_support.h"

#include <QtTest>

using namespace values_test;

namespace {

const quint16 h4b = camera::MODEL_HERO4_BLACK;
const quint16 h4s = camera::MODEL_HERO4_SILVER;
const quint16 ses = camera::MODEL_HERO4_SESSION;
const quint16 w3 = camera::MODEL_HERO3_WHITE;
const quint16 s3 = camera::MODEL_HERO3_SILVER;
const quint16 b3 = camera::MODEL_HERO3_BLACK;
const quint16 ps3 = camera::MODEL_HERO3PLUS_SILVER;
const quint16 pb3 = camera::MODEL_HERO3PLUS_BLACK;

// Status codes of a resolution and a frame rate on the model's own tables.
int resCode(quint16 model, const QString& text)
{
    const Rows& rows = isHero4(model) ? kV1 : kH3ResPlusBlack;
    for (const Row& r : rows) {
        if (text == QLatin1String(r.text))
            return r.code;
    }
    return -1;
}

int fpsCode(quint16 model, const QString& text)
{
    const Rows& rows = isHero4(model) ? kV2 : kH3FpsBlack;
    for (const Row& r : rows) {
        if (text == QLatin1String(r.text))
            return r.code;
    }
    return -1;
}

// A camera in video mode recording (or not) at a resolution and rate.
Entries videoAt(quint16 model, const char* res, const char* fps, int fov = 1)
{
    return {{camera::TAP_VIDEO_RESOLUTION, resCode(model, QLatin1String(res))},
            {camera::TAP_VIDEO_FPS, fpsCode(model, QLatin1String(fps))},
            {camera::TAP_VIDEO_FOV, fov},
            {camera::TAP_CURRENT_MODE, 0},
            {camera::TAP_CURRENT_SUBMODE, 0},
            {camera::TAP_HERO3_PROTUNE, 0}};
}

}  // namespace

Q_DECLARE_METATYPE(Entries)

class tst_camera_rules : public QObject {
    Q_OBJECT

private slots:
    void hero4Family();
    void hero3LowLight_data();
    void hero3LowLight();
#if defined(OMBRA_VARIANT_A)
    void hero3Protune();
#endif
    void hero4LowLight_data();
    void hero4LowLight();
    void previewAt_data();
    void previewAt();
    void previewGates_data();
    void previewGates();
    void previewInMode_data();
    void previewInMode();
    void streaming_data();
    void streaming();
    void sidekeyMenu_data();
    void sidekeyMenu();
};

void tst_camera_rules::hero4Family()
{
    camera cam;
    for (const Model& m : kModels) {
        load(cam, m.code);
        QCOMPARE(cam.is_gopro_hero4(), isHero4(m.code));
    }
}

void tst_camera_rules::hero3LowLight_data()
{
    QTest::addColumn<quint16>("model");
    QTest::addColumn<QString>("res");
    QTest::addColumn<QString>("fps");
    QTest::addColumn<bool>("available");
    QTest::newRow("1440 48") << pb3 << "1440"
                             << "48" << true;
    QTest::newRow("1440 60") << pb3 << "1440"
                             << "60" << false;
    QTest::newRow("1080 S 60") << pb3 << "1080 S"
                               << "60" << true;
    QTest::newRow("1080 S 30") << pb3 << "1080 S"
                               << "30" << false;
    QTest::newRow("1080 48") << b3 << "1080"
                             << "48" << true;
    QTest::newRow("1080 100") << b3 << "1080"
                              << "100" << false;
    QTest::newRow("960 240") << b3 << "960"
                             << "240" << true;
    QTest::newRow("720 S 12") << pb3 << "720 S"
                              << "12" << true;
    QTest::newRow("720 12.5") << b3 << "720"
                              << "12.5" << true;
    QTest::newRow("WVGA 60") << b3 << "WVGA"
                             << "60" << false;
    QTest::newRow("WVGA 240") << pb3 << "WVGA"
                              << "240" << false;
    QTest::newRow("2.7K 48") << b3 << "2.7K"
                             << "48" << false;
    QTest::newRow("4K 12") << b3 << "4K"
                           << "12" << false;
    // The model is not looked at: the texts of a HERO4's tables count too.
    QTest::newRow("hero4 960") << h4b << "960"
                               << "240" << true;
    QTest::newRow("hero4 1080 90") << h4b << "1080"
                                   << "90" << false;
}

void tst_camera_rules::hero3LowLight()
{
    QFETCH(quint16, model);
    QFETCH(QString, res);
    QFETCH(QString, fps);
    QFETCH(bool, available);
    camera cam;
    load(cam, model, videoAt(model, qPrintable(res), qPrintable(fps)));
    QCOMPARE(cam.getCurrentVideoRes(), res);
    QCOMPARE(cam.is_available_hero3_low_light(), available);
}

#if defined(OMBRA_VARIANT_A)
void tst_camera_rules::hero3Protune()
{
    camera cam;
    load(cam, b3, videoAt(b3, "WVGA", "60"));
    QVERIFY(!cam.is_available_hero3_protune());
    load(cam, b3, videoAt(b3, "720", "60"));
    QVERIFY(cam.is_available_hero3_protune());
    // No resolution known yet: not "WVGA", so offered.
    load(cam, b3);
    QVERIFY(cam.is_available_hero3_protune());
}
#endif

void tst_camera_rules::hero4LowLight_data()
{
    QTest::addColumn<quint16>("model");
    QTest::addColumn<int>("subMode");  // video sub-mode code
    QTest::addColumn<QString>("res");
    QTest::addColumn<QString>("fps");
    QTest::addColumn<bool>("available");
    // clang-format off
    QTest::newRow("black 2.7K 48") << h4b << 0 << "2.7K" << "48" << true;
    QTest::newRow("black 2.7K 30") << h4b << 0 << "2.7K" << "30" << false;
    QTest::newRow("black 1440 80") << h4b << 3 << "1440" << "80" << true;
    QTest::newRow("black 1080 S 80") << h4b << 0 << "1080 S" << "80" << true;
    QTest::newRow("black 1080 120") << h4b << 0 << "1080" << "120" << true;
    QTest::newRow("black 1080 30") << h4b << 0 << "1080" << "30" << false;
    QTest::newRow("black 960 any") << h4b << 3 << "960" << "12.5" << true;
    QTest::newRow("black 720 S any") << h4b << 0 << "720 S" << "240" << true;
    QTest::newRow("black 720 120") << h4b << 0 << "720" << "120" << true;
    QTest::newRow("black 720 240") << h4b << 0 << "720" << "240" << false;
    QTest::newRow("black 4K 30") << h4b << 0 << "4K" << "30" << false;
    QTest::newRow("black WVGA 240") << h4b << 0 << "WVGA" << "240" << false;
    QTest::newRow("black V+P 720 60") << h4b << 2 << "720" << "60" << true;
    QTest::newRow("black V+P 720 120") << h4b << 2 << "720" << "120" << false;
    QTest::newRow("black V+P 960 60") << h4b << 2 << "960" << "60" << false;
    QTest::newRow("black TLV 960 60") << h4b << 1 << "960" << "60" << false;
    QTest::newRow("black sub-mode 4") << h4b << 4 << "960" << "60" << false;
    QTest::newRow("silver 2.7K 48") << h4s << 0 << "2.7K" << "48" << false;
    QTest::newRow("silver 1440 48") << h4s << 0 << "1440" << "48" << true;
    QTest::newRow("silver 1440 80") << h4s << 0 << "1440" << "80" << false;
    QTest::newRow("silver 1080 90") << h4s << 3 << "1080" << "90" << false;
    QTest::newRow("silver 1080 60") << h4s << 3 << "1080" << "60" << true;
    QTest::newRow("silver 720 120") << h4s << 0 << "720" << "120" << true;
    QTest::newRow("silver V+P 720 50") << h4s << 2 << "720" << "50" << true;
    QTest::newRow("session 1080 S 48") << ses << 0 << "1080 S" << "48" << true;
    QTest::newRow("session 1080 S 60") << ses << 0 << "1080 S" << "60" << false;
    QTest::newRow("session 1080 60") << ses << 3 << "1080" << "60" << true;
    QTest::newRow("session 1080 48") << ses << 3 << "1080" << "48" << false;
    QTest::newRow("session 960 50") << ses << 0 << "960" << "50" << true;
    QTest::newRow("session 960 100") << ses << 0 << "960" << "100" << false;
    QTest::newRow("session 720 S 60") << ses << 0 << "720 S" << "60" << true;
    QTest::newRow("session 720 100") << ses << 0 << "720" << "100" << true;
    QTest::newRow("session 720 120") << ses << 0 << "720" << "120" << false;
    QTest::newRow("session V+P 720 60") << ses << 2 << "720" << "60" << false;
    QTest::newRow("hero3") << pb3 << 0 << "960" << "60" << false;
    QTest::newRow("no camera") << kNotReported << 0 << "960" << "60" << false;
    // clang-format on
}

void tst_camera_rules::hero4LowLight()
{
    QFETCH(quint16, model);
    QFETCH(int, subMode);
    QFETCH(QString, res);
    QFETCH(QString, fps);
    QFETCH(bool, available);
    camera cam;
    load(cam, model,
         videoAt(model, qPrintable(res), qPrintable(fps)) + Entries{{camera::TAP_VIDEO_SUBMODE, subMode}});
    QCOMPARE(cam.is_available_hero4_low_light(), available);
}

void tst_camera_rules::previewAt_data()
{
    // In "VIDEO" mode, sub-mode "Video", Protune off: the pair alone decides.
    QTest::addColumn<quint16>("model");
    QTest::addColumn<int>("fov");
    QTest::addColumn<QString>("res");
    QTest::addColumn<QString>("fps");
    QTest::addColumn<bool>("ok");
    // clang-format off
    QTest::newRow("black 1440 80") << h4b << 1 << "1440" << "80" << false;
    QTest::newRow("black 1440 60") << h4b << 1 << "1440" << "60" << true;
    QTest::newRow("black 1080 S 80") << h4b << 1 << "1080 S" << "80" << false;
    QTest::newRow("black 1080 120") << h4b << 1 << "1080" << "120" << false;
    QTest::newRow("black 960 120") << h4b << 1 << "960" << "120" << false;
    QTest::newRow("black 960 100") << h4b << 1 << "960" << "100" << true;
    QTest::newRow("black 720 S 120") << h4b << 1 << "720 S" << "120" << false;
    QTest::newRow("black 720 S 240") << h4b << 1 << "720 S" << "240" << true;
    QTest::newRow("black 720 240 fov M") << h4b << 1 << "720" << "240" << false;
    QTest::newRow("black 720 120") << h4b << 1 << "720" << "120" << false;
    QTest::newRow("black WVGA 240") << h4b << 1 << "WVGA" << "240" << false;
    QTest::newRow("black WVGA 120") << h4b << 1 << "WVGA" << "120" << true;
    QTest::newRow("black 2.7K 60 fov W") << h4b << 0 << "2.7K" << "60" << false;
    QTest::newRow("black 2.7K 60 fov M") << h4b << 1 << "2.7K" << "60" << true;
    QTest::newRow("black 1080 90 fov W") << h4b << 0 << "1080" << "90" << false;
    QTest::newRow("black 1080 90 fov N") << h4b << 2 << "1080" << "90" << true;
    QTest::newRow("silver 960 100") << h4s << 1 << "960" << "100" << false;
    QTest::newRow("silver 960 120") << h4s << 1 << "960" << "120" << true;
    QTest::newRow("silver 720 S 100") << h4s << 1 << "720 S" << "100" << false;
    QTest::newRow("silver 720 120") << h4s << 1 << "720" << "120" << false;
    QTest::newRow("silver 720 240") << h4s << 1 << "720" << "240" << true;
    QTest::newRow("silver WVGA 240") << h4s << 1 << "WVGA" << "240" << false;
    QTest::newRow("silver 2.7K 60 fov W") << h4s << 0 << "2.7K" << "60" << true;
    QTest::newRow("session WVGA 240") << ses << 1 << "WVGA" << "240" << true;
    QTest::newRow("session 1080 60") << ses << 1 << "1080" << "60" << true;
    QTest::newRow("hero3 silver WVGA") << s3 << 1 << "WVGA" << "60" << false;
    QTest::newRow("hero3 silver 1080") << s3 << 1 << "1080" << "60" << true;
    QTest::newRow("hero3 black 4K") << b3 << 1 << "4K" << "12" << false;
    QTest::newRow("hero3 black 4K-17:9") << b3 << 1 << "4K-17:9" << "12" << false;
    QTest::newRow("hero3 black 2.7K") << b3 << 1 << "2.7K" << "30" << false;
    QTest::newRow("hero3 black 2.7K-17:9") << b3 << 1 << "2.7K-17:9" << "24" << false;
    QTest::newRow("hero3 black WVGA") << b3 << 1 << "WVGA" << "240" << false;
    QTest::newRow("hero3 black 1440 48") << b3 << 1 << "1440" << "48" << false;
    QTest::newRow("hero3 black 1440 30") << b3 << 1 << "1440" << "30" << true;
    QTest::newRow("hero3 black 960 100") << b3 << 1 << "960" << "100" << false;
    QTest::newRow("hero3 black 720 100") << b3 << 1 << "720" << "100" << false;
    QTest::newRow("hero3 black 720 60") << b3 << 1 << "720" << "60" << true;
    QTest::newRow("hero3 black 1080 S 60") << b3 << 1 << "1080 S" << "60" << true;
    QTest::newRow("hero3+ black 1080 S 48") << pb3 << 1 << "1080 S" << "48" << false;
    QTest::newRow("hero3+ black 1080 S 30") << pb3 << 1 << "1080 S" << "30" << true;
    QTest::newRow("hero3+ black 720 S 100") << pb3 << 1 << "720 S" << "100" << false;
    QTest::newRow("hero3+ black 4K") << pb3 << 1 << "4K" << "15" << false;
    QTest::newRow("hero3+ silver WVGA") << ps3 << 1 << "WVGA" << "60" << true;
    QTest::newRow("hero3 white WVGA") << w3 << 1 << "WVGA" << "60" << true;
    QTest::newRow("unsupported WVGA") << kNoCamera << 1 << "WVGA" << "240" << true;
    QTest::newRow("no camera 4K") << kNotReported << 1 << "4K" << "12" << true;
    // clang-format on
}

void tst_camera_rules::previewAt()
{
    QFETCH(quint16, model);
    QFETCH(int, fov);
    QFETCH(QString, res);
    QFETCH(QString, fps);
    QFETCH(bool, ok);
    camera cam;
    // The candidate pair is passed in; the camera's own setting differs.
    load(cam, model, videoAt(model, "960", "30", fov));
    QCOMPARE(cam.isPreviewOK(res, fps), ok);
}

void tst_camera_rules::previewGates_data()
{
    QTest::addColumn<quint16>("model");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<bool>("ok");
    using C = camera;
    const Entries video = {{C::TAP_CURRENT_MODE, 0}, {C::TAP_CURRENT_SUBMODE, 0}, {C::TAP_HERO3_PROTUNE, 0}};
    QTest::newRow("hero4 video") << h4b << video << true;
    QTest::newRow("hero4 photo mode") << h4b << Entries{{C::TAP_CURRENT_MODE, 1}} << false;
    QTest::newRow("hero4 mode not reported") << h4s << Entries{} << false;
    QTest::newRow("hero4 Time Lapse Video")
        << ses << Entries{{C::TAP_CURRENT_MODE, 0}, {C::TAP_CURRENT_SUBMODE, 1}} << false;
    QTest::newRow("hero4 Protune byte ignored")
        << h4b << Entries{{C::TAP_CURRENT_MODE, 0}, {C::TAP_CURRENT_SUBMODE, 3}} << true;
    QTest::newRow("hero3 video") << b3 << video << true;
    QTest::newRow("hero3 Protune on")
        << b3 << Entries{{C::TAP_CURRENT_MODE, 0}, {C::TAP_HERO3_PROTUNE, 2}} << false;
    QTest::newRow("hero3 Protune not reported") << s3 << Entries{{C::TAP_CURRENT_MODE, 0}} << false;
    QTest::newRow("hero3 time-lapse sub-mode ignored")
        << b3 << Entries{{C::TAP_CURRENT_MODE, 0}, {C::TAP_CURRENT_SUBMODE, 1}, {C::TAP_HERO3_PROTUNE, 0}}
        << true;
    QTest::newRow("hero3 burst mode")
        << b3 << Entries{{C::TAP_CURRENT_MODE, 2}, {C::TAP_HERO3_PROTUNE, 0}} << false;
    QTest::newRow("no camera video") << kNotReported << video << true;
    QTest::newRow("no camera Protune on") << kNotReported << Entries{{C::TAP_CURRENT_MODE, 0}} << false;
}

void tst_camera_rules::previewGates()
{
    // A pair that every table accepts; only mode, sub-mode and Protune decide.
    QFETCH(quint16, model);
    QFETCH(Entries, entries);
    QFETCH(bool, ok);
    camera cam;
    load(cam, model, entries);
    QCOMPARE(cam.isPreviewOK(QStringLiteral("1080"), QStringLiteral("30")), ok);
}

void tst_camera_rules::previewInMode_data()
{
    QTest::addColumn<quint16>("model");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ok");
    for (int mode : {0, 1, 2, 3, 4, 5, 7, int(kNotReported)}) {
        QTest::newRow(qPrintable(QString("hero4 %1").arg(mode))) << ses << mode << (mode <= 2);
        QTest::newRow(qPrintable(QString("hero3 %1").arg(mode))) << ps3 << mode << (mode <= 3);
        QTest::newRow(qPrintable(QString("none %1").arg(mode))) << kNotReported << mode << (mode <= 3);
    }
}

void tst_camera_rules::previewInMode()
{
    QFETCH(quint16, model);
    QFETCH(int, mode);
    QFETCH(bool, ok);
    camera cam;
    load(cam, model, {{camera::TAP_CURRENT_MODE, mode}});
    QCOMPARE(cam.isPreviewOK(), ok);
}

void tst_camera_rules::streaming_data()
{
    QTest::addColumn<quint16>("model");
    QTest::addColumn<Entries>("entries");  // on top of a camera recording in video mode
    QTest::addColumn<int>("result");
    using C = camera;
    auto at = [](quint16 m, const char* res, const char* fps, int fov = 1) {
        return videoAt(m, res, fps, fov);
    };
    const Entries stopped = {{C::TAP_RECORDING, 0}};
    // clang-format off
    QTest::newRow("not recording") << h4b << (at(h4b, "1440", "80") + stopped) << -1;
    QTest::newRow("hero4 first flag only") << h4b << (at(h4b, "1440", "80") + Entries{{C::TAP_RECORDING_2, 0}}) << -1;
    QTest::newRow("recording photo mode") << h4b << Entries{{C::TAP_CURRENT_MODE, 1}} << 0;
    QTest::newRow("recording mode unknown") << b3 << Entries{{C::TAP_CURRENT_MODE, int(kNotReported)}} << 0;
    QTest::newRow("black 1080 60") << h4b << at(h4b, "1080", "60") << -1;
    QTest::newRow("black TLV") << h4b << (at(h4b, "1080", "30") + Entries{{C::TAP_CURRENT_SUBMODE, 1}}) << 0;
    QTest::newRow("black 1440 80") << h4b << at(h4b, "1440", "80") << 0;
    QTest::newRow("black 1080 S 80") << h4b << at(h4b, "1080 S", "80") << 0;
    QTest::newRow("black 1080 120") << h4b << at(h4b, "1080", "120") << 0;
    QTest::newRow("black 960 120") << h4b << at(h4b, "960", "120") << 0;
    QTest::newRow("black 720 S 240") << h4b << at(h4b, "720 S", "240") << 0;
    QTest::newRow("black 720 S 120") << h4b << at(h4b, "720 S", "120") << 0;
    QTest::newRow("black 720 120") << h4b << at(h4b, "720", "120") << 0;
    QTest::newRow("black 720 240 fov M") << h4b << at(h4b, "720", "240", 1) << -1;
    QTest::newRow("black 720 240 fov N") << h4b << at(h4b, "720", "240", 2) << 0;
    QTest::newRow("black WVGA 240") << h4b << at(h4b, "WVGA", "240") << 0;
    QTest::newRow("black 2.7K 60 fov W") << h4b << at(h4b, "2.7K", "60", 0) << 0;
    QTest::newRow("black 2.7K 60 fov N") << h4b << at(h4b, "2.7K", "60", 2) << -1;
    QTest::newRow("black 1080 90 fov W") << h4b << at(h4b, "1080", "90", 0) << 0;
    QTest::newRow("silver TLV") << h4s << (at(h4s, "1080", "30") + Entries{{C::TAP_CURRENT_SUBMODE, 1}}) << 0;
    QTest::newRow("silver 960 100") << h4s << at(h4s, "960", "100") << 0;
    QTest::newRow("silver 720 S 100") << h4s << at(h4s, "720 S", "100") << 0;
    QTest::newRow("silver 720 120") << h4s << at(h4s, "720", "120") << 0;
    QTest::newRow("silver WVGA 240") << h4s << at(h4s, "WVGA", "240") << 0;
    QTest::newRow("silver 1440 80") << h4s << at(h4s, "1440", "80") << -1;
    QTest::newRow("session TLV") << ses << (at(ses, "1080", "30") + Entries{{C::TAP_CURRENT_SUBMODE, 1}}) << -1;
    QTest::newRow("session 1080 60") << ses << at(ses, "1080", "60") << 0;
    QTest::newRow("session 1080 50") << ses << at(ses, "1080", "50") << 0;
    QTest::newRow("session 1080 30") << ses << at(ses, "1080", "30") << -1;
    QTest::newRow("session 960 60") << ses << at(ses, "960", "60") << 0;
    QTest::newRow("session 720 100") << ses << at(ses, "720", "100") << 0;
    QTest::newRow("session 720 60") << ses << at(ses, "720", "60") << -1;
    QTest::newRow("hero3 silver Protune") << s3 << (at(s3, "1080", "30") + Entries{{C::TAP_HERO3_PROTUNE, 2}}) << 0;
    QTest::newRow("hero3 silver WVGA") << s3 << at(s3, "WVGA", "30") << 0;
    QTest::newRow("hero3 silver 1080") << s3 << at(s3, "1080", "30") << -1;
    QTest::newRow("hero3 black Protune") << b3 << (at(b3, "1080", "30") + Entries{{C::TAP_HERO3_PROTUNE, 0x42}}) << 0;
    QTest::newRow("hero3 black 4K") << b3 << at(b3, "4K", "15") << 0;
    QTest::newRow("hero3 black 2.7K-17:9") << b3 << at(b3, "2.7K-17:9", "24") << 0;
    QTest::newRow("hero3 black 1440 48") << b3 << at(b3, "1440", "48") << 0;
    QTest::newRow("hero3 black 960 100") << b3 << at(b3, "960", "100") << 0;
    QTest::newRow("hero3 black 720 120") << b3 << at(b3, "720", "120") << 0;
    QTest::newRow("hero3 black 720 60") << b3 << at(b3, "720", "60") << -1;
    QTest::newRow("hero3+ black 1080 S 50") << pb3 << at(pb3, "1080 S", "50") << 0;
    QTest::newRow("hero3+ black 720 S 100") << pb3 << at(pb3, "720 S", "100") << 0;
    QTest::newRow("hero3+ black 720 S 60") << pb3 << at(pb3, "720 S", "60") << -1;
    QTest::newRow("hero3+ silver Protune") << ps3 << (at(ps3, "WVGA", "60") + Entries{{C::TAP_HERO3_PROTUNE, 2}}) << -1;
    QTest::newRow("hero3 white WVGA") << w3 << at(w3, "WVGA", "60") << -1;
    QTest::newRow("no camera recording") << kNotReported << at(kNotReported, "4K", "12") << -1;
    QTest::newRow("unsupported recording") << kNoCamera << at(kNoCamera, "4K", "12") << -1;
    // clang-format on
}

void tst_camera_rules::streaming()
{
    QFETCH(quint16, model);
    QFETCH(Entries, entries);
    QFETCH(int, result);
    camera cam;
    load(cam, model, Entries{{camera::TAP_RECORDING, 1}, {camera::TAP_RECORDING_2, 1}} + entries);
    QCOMPARE(cam.getCurrentStreaming(1, 1), result);
}

void tst_camera_rules::sidekeyMenu_data()
{
    QTest::addColumn<quint16>("model");
    QTest::addColumn<int>("recording");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("busy");
    QTest::newRow("black 1 0") << h4b << 1 << 0 << true;
    QTest::newRow("session 1 0") << ses << 1 << 0 << true;
    QTest::newRow("silver 1 1") << h4s << 1 << 1 << false;
    QTest::newRow("black 0 0") << h4b << 0 << 0 << false;
    QTest::newRow("black not reported") << h4b << int(kNotReported) << int(kNotReported) << false;
    QTest::newRow("hero3 1 0") << b3 << 1 << 0 << false;
    QTest::newRow("no camera 1 0") << kNotReported << 1 << 0 << false;
}

void tst_camera_rules::sidekeyMenu()
{
    QFETCH(quint16, model);
    QFETCH(int, recording);
    QFETCH(int, second);
    QFETCH(bool, busy);
    camera cam;
    load(cam, model, {{camera::TAP_RECORDING, recording}, {camera::TAP_RECORDING_2, second}});
    QCOMPARE(cam.get_hero4_sidekey_menu(), busy);
}

QTEST_GUILESS_MAIN(tst_camera_rules)
#include "tst_camera_rules.moc"

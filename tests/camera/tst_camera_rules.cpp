// The availability rules: low light, Protune, live preview and the HERO4
// side-key menu.  The decision tables of low light and of the live preview
// are written out here whole, by hand, and every model, resolution and rate
// is checked against them.  Built once per program variant.
#include "camera_values_support.h"

#include <QtTest>

#include <functional>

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

// Every resolution and every frame rate the rules speak of.
const QStringList kResolutions = {"4K",   "4K S",   "4K-17:9", "2.7K", "2.7K S", "2.7K-4:3", "2.7K-17:9",
                                  "1440", "1080 S", "1080",    "960",  "720 S",  "720",      "WVGA"};
const QStringList kRates = {"240", "120", "100", "90", "80", "60",   "50",
                            "48",  "30",  "25",  "24", "15", "12.5", "12"};

// A decision table: resolution to the rates it names ("*": every rate).
using PairTable = QMap<QString, QStringList>;

bool named(const PairTable& table, const QString& res, const QString& fps)
{
    const QStringList rates = table.value(res);
    return rates.contains(QStringLiteral("*")) || rates.contains(fps);
}

PairTable merged(PairTable a, const PairTable& b)
{
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        a[it.key()] += it.value();
    return a;
}

// The resolution and rate tables each model reports its setting with.
QPair<Rows, Rows> tablesOf(quint16 model)
{
    switch (model) {
        case h4b:
        case h4s:
        case ses:
            return {kV1, kV2};
        case w3:
            return {kH3ResBasic, kH3FpsWhite};
        case s3:
            return {kH3ResBasic, kH3FpsSilver};
        case b3:
            return {kH3ResBlack, kH3FpsBlack};
        case ps3:
            return {kH3ResBasic, kH3FpsPlusSilver};
        case pb3:
            return {kH3ResPlusBlack, kH3FpsBlack};
        default:
            return {kV1, kV2};
    }
}

// Low light on the HERO3 family (the model is not looked at).
const PairTable kHero3LowLight = {{"1440", {"48"}},
                                  {"1080 S", {"60", "50", "48"}},
                                  {"1080", {"60", "50", "48"}},
                                  {"960", {"*"}},
                                  {"720 S", {"*"}},
                                  {"720", {"*"}}};

// Low light on the HERO4 models, by video sub-mode ("Video" and "Looping"
// share a table; "Video + Photo" has its own; the rest offer nothing).
const PairTable kBlackLowLight = {{"2.7K", {"60", "50", "48"}},
                                  {"1440", {"80", "60", "50", "48"}},
                                  {"1080 S", {"80", "60", "50", "48"}},
                                  {"1080", {"120", "90", "60", "50", "48"}},
                                  {"960", {"*"}},
                                  {"720 S", {"*"}},
                                  {"720", {"120", "60", "50"}}};
const PairTable kSilverLowLight = {{"1440", {"60", "50", "48"}},
                                   {"1080 S", {"60", "50", "48"}},
                                   {"1080", {"60", "50", "48"}},
                                   {"960", {"*"}},
                                   {"720 S", {"*"}},
                                   {"720", {"120", "60", "50"}}};
const PairTable kSessionLowLight = {{"1080 S", {"48"}},
                                    {"1080", {"60", "50"}},
                                    {"960", {"60", "50"}},
                                    {"720 S", {"60", "50"}},
                                    {"720", {"100", "60", "50"}}};
const PairTable kVideoPhotoLowLight = {{"720", {"60", "50"}}};

PairTable hero4LowLightTable(quint16 model, int subMode)
{
    const bool video = subMode == 0 || subMode == 3;
    const bool videoPhoto = subMode == 2;
    if (model == h4b)
        return video ? kBlackLowLight : videoPhoto ? kVideoPhotoLowLight : PairTable();
    if (model == h4s)
        return video ? kSilverLowLight : videoPhoto ? kVideoPhotoLowLight : PairTable();
    if (model == ses)
        return video ? kSessionLowLight : PairTable();
    return PairTable();
}

// The pairs a candidate list marks as giving no live preview.
const PairTable kBlackNoPreview = {{"1440", {"80"}}, {"1080 S", {"80"}}, {"1080", {"120"}},
                                   {"960", {"120"}}, {"720 S", {"120"}}, {"720", {"240", "120"}},
                                   {"WVGA", {"240"}}};
const PairTable kBlackWideNoPreview = {{"2.7K", {"60"}}, {"1080", {"90"}}};
const PairTable kSilverNoPreview = {
    {"960", {"100"}}, {"720 S", {"100"}}, {"720", {"120"}}, {"WVGA", {"240"}}};
const PairTable kHero3BlackNoPreview = {{"4K", {"*"}},        {"4K-17:9", {"*"}},     {"2.7K", {"*"}},
                                        {"2.7K-17:9", {"*"}}, {"WVGA", {"*"}},        {"1440", {"48"}},
                                        {"960", {"100"}},     {"720", {"120", "100"}}};
const PairTable kHero3PlusBlackExtra = {{"1080 S", {"60", "50", "48"}}, {"720 S", {"100"}}};

PairTable noPreview(quint16 model, int fov)
{
    switch (model) {
        case h4b:
            return fov == 0 ? merged(kBlackNoPreview, kBlackWideNoPreview) : kBlackNoPreview;
        case h4s:
            return kSilverNoPreview;
        case s3:
            return {{"WVGA", {"*"}}};
        case b3:
            return kHero3BlackNoPreview;
        case pb3:
            return merged(kHero3BlackNoPreview, kHero3PlusBlackExtra);
        default:
            return PairTable();
    }
}

// The pairs that give no live preview while the camera records video.
const PairTable kBlackRecording = {{"1440", {"80"}}, {"1080 S", {"80"}},        {"1080", {"120"}},
                                   {"960", {"120"}}, {"720 S", {"240", "120"}}, {"720", {"120"}},
                                   {"WVGA", {"240"}}};
const PairTable kSessionRecording = {{"1080", {"60", "50"}}, {"960", {"60", "50"}}, {"720", {"100"}}};

PairTable noPreviewRecording(quint16 model, int fov)
{
    switch (model) {
        case h4b:
            if (fov == 0)
                return merged(kBlackRecording, kBlackWideNoPreview);
            if (fov == 2)
                return merged(kBlackRecording, {{"720", {"240"}}});
            return kBlackRecording;
        case ses:
            return kSessionRecording;
        default:
            // The HERO4 Silver and the HERO3 family refuse the same pairs
            // while recording as in the candidate lists.
            return noPreview(model, fov);
    }
}

// The pairs of the model's own resolution and rate tables at which a rule,
// asked of a camera set to the pair in video mode (with `extra` entries on
// top), does not answer what the written table says.
QStringList wrongPairs(quint16 model, int fov, const Entries& extra,
                       const std::function<bool(const camera&)>& rule,
                       const std::function<bool(const QString&, const QString&)>& expected)
{
    const QPair<Rows, Rows> tables = tablesOf(model);
    camera cam;
    QStringList wrong;
    for (const Row& res : tables.first) {
        for (const Row& fps : tables.second) {
            load(cam, model, videoAt(model, res.text, fps.text, fov) + extra);
            // The pair really reads as these texts on an identified model.
            if (model != kNoCamera && model != kNotReported) {
                if (cam.getCurrentVideoRes() != QLatin1String(res.text) ||
                    cam.getCurrentVideoFps() != QLatin1String(fps.text))
                    wrong << QStringLiteral("%1/%2 not shown as such").arg(res.text, fps.text);
            }
            if (rule(cam) != expected(QLatin1String(res.text), QLatin1String(fps.text)))
                wrong << QStringLiteral("%1/%2").arg(res.text, fps.text);
        }
    }
    return wrong;
}

// One row for every model and field of view.
void modelAndFovRows()
{
    QTest::addColumn<quint16>("model");
    QTest::addColumn<int>("fov");
    for (const Model& m : kModels) {
        for (int fov : {0, 1, 2})
            QTest::newRow(qPrintable(QStringLiteral("%1, fov %2").arg(m.name).arg(fov))) << m.code << fov;
    }
}

QString modelName(quint16 model)
{
    for (const Model& m : kModels) {
        if (m.code == model)
            return QString::fromLatin1(m.name);
    }
    return QString::number(model);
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
    void streamingAt_data();
    void streamingAt();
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
    // The model is not looked at: every model's own resolution and rate
    // texts go through the one table.
    QTest::addColumn<quint16>("model");
    for (const Model& m : kModels) {
        if (m.code != kNoCamera && m.code != kNotReported)
            QTest::newRow(m.name) << m.code;
    }
}

void tst_camera_rules::hero3LowLight()
{
    QFETCH(quint16, model);
    const QStringList wrong = wrongPairs(
        model, 1, {}, [](const camera& c) { return c.is_available_hero3_low_light(); },
        [](const QString& res, const QString& fps) { return named(kHero3LowLight, res, fps); });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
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
    QTest::addColumn<int>(
        "subMode");  // video sub-mode code: Video, Time Lapse Video, Video + Photo, Looping, other
    for (const Model& m : kModels) {
        for (int subMode : {0, 1, 2, 3, 4})
            QTest::newRow(qPrintable(QStringLiteral("%1, sub-mode %2").arg(m.name).arg(subMode)))
                << m.code << subMode;
    }
}

void tst_camera_rules::hero4LowLight()
{
    QFETCH(quint16, model);
    QFETCH(int, subMode);
    const PairTable table = hero4LowLightTable(model, subMode);
    int offered = 0;
    const QStringList wrong = wrongPairs(
        model, 1, {{camera::TAP_VIDEO_SUBMODE, subMode}},
        [](const camera& c) { return c.is_available_hero4_low_light(); },
        [&](const QString& res, const QString& fps) {
            const bool yes = named(table, res, fps);
            offered += yes ? 1 : 0;
            return yes;
        });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
    // The HERO4 tables are not empty where the rule offers low light.
    QCOMPARE(offered > 0, !table.isEmpty());
}

void tst_camera_rules::previewAt_data()
{
    // In "VIDEO" mode, sub-mode "Video", Protune off: the pair alone decides
    // (and, on a HERO4 Black, the field of view).
    modelAndFovRows();
}

void tst_camera_rules::previewAt()
{
    QFETCH(quint16, model);
    QFETCH(int, fov);
    const PairTable refused = noPreview(model, fov);
    camera cam;
    // The candidate pair is passed in; the camera's own setting differs.
    load(cam, model, videoAt(model, "960", "30", fov));
    QStringList wrong;
    for (const QString& res : kResolutions) {
        for (const QString& fps : kRates) {
            if (cam.isPreviewOK(res, fps) == named(refused, res, fps))
                wrong << res + '/' + fps;
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(modelName(model) + ": " + wrong.join(", ")));
}

void tst_camera_rules::streamingAt_data()
{
    // Recording in "VIDEO" mode, sub-mode "Video", Protune off: the
    // camera's own resolution and rate decide (and the field of view).
    modelAndFovRows();
}

void tst_camera_rules::streamingAt()
{
    QFETCH(quint16, model);
    QFETCH(int, fov);
    const PairTable refused = noPreviewRecording(model, fov);
    const QStringList wrong = wrongPairs(
        model, fov, {{camera::TAP_RECORDING, 1}, {camera::TAP_RECORDING_2, 1}},
        [](const camera& c) { return c.getCurrentStreaming(1, 1) == 0; },
        [&](const QString& res, const QString& fps) { return named(refused, res, fps); });
    QVERIFY2(wrong.isEmpty(), qPrintable(modelName(model) + ": " + wrong.join(", ")));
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
    // What decides before the pair does: recording, mode, sub-mode, Protune.
    QTest::addColumn<quint16>("model");
    QTest::addColumn<Entries>("entries");  // on top of a camera recording in video mode
    QTest::addColumn<int>("result");
    using C = camera;
    auto at = [](quint16 m, const char* res, const char* fps, int fov = 1) {
        return videoAt(m, res, fps, fov);
    };
    const Entries stopped = {{C::TAP_RECORDING, 0}};
    const Entries timeLapseVideo = {{C::TAP_CURRENT_SUBMODE, 1}};
    const Entries protune = {{C::TAP_HERO3_PROTUNE, 2}};
    // clang-format off
    QTest::newRow("not recording") << h4b << (at(h4b, "1440", "80") + stopped) << -1;
    QTest::newRow("hero4 first flag only") << h4b << (at(h4b, "1440", "80") + Entries{{C::TAP_RECORDING_2, 0}}) << -1;
    QTest::newRow("recording photo mode") << h4b << Entries{{C::TAP_CURRENT_MODE, 1}} << 0;
    QTest::newRow("recording mode unknown") << b3 << Entries{{C::TAP_CURRENT_MODE, int(kNotReported)}} << 0;
    QTest::newRow("black TLV") << h4b << (at(h4b, "1080", "30") + timeLapseVideo) << 0;
    QTest::newRow("silver TLV") << h4s << (at(h4s, "1080", "30") + timeLapseVideo) << 0;
    QTest::newRow("session TLV") << ses << (at(ses, "1080", "30") + timeLapseVideo) << -1;
    QTest::newRow("hero3 silver Protune") << s3 << (at(s3, "1080", "30") + protune) << 0;
    QTest::newRow("hero3 black Protune") << b3 << (at(b3, "1080", "30") + Entries{{C::TAP_HERO3_PROTUNE, 0x42}}) << 0;
    QTest::newRow("hero3+ black Protune") << pb3 << (at(pb3, "1080", "30") + protune) << 0;
    QTest::newRow("hero3+ silver Protune") << ps3 << (at(ps3, "WVGA", "60") + protune) << -1;
    QTest::newRow("hero3 white Protune") << w3 << (at(w3, "WVGA", "60") + protune) << -1;
    QTest::newRow("hero4 Protune byte ignored") << h4b << (at(h4b, "1080", "30") + protune) << -1;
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

// The camera engine: dispatcher and request builders, the paced loop, the
// command queue, the status table and the redraw decision.  Built once per
// program variant; expectations that differ between the programs say so.
#include "camera.h"
#include "camera_dispatch.h"
#include "request_redact.h"
#include "test_root.h"

#include <QMutexLocker>
#include <QtTest>

#include <memory>

// Reaches the engine's internals for step-by-step driving.
class CameraTestAccess {
public:
    // Writes straight into the status table without any decoding, so a test can stage any model or
    // status value, including codes no camera reports and the 0xFFFF that a reset leaves.
    static void set(camera& c, int index, quint16 value) { c.m_camera_info[index] = value; }
    // Reads the copy that the difference count compares against. The redrawDecision rows show it
    // refreshed for entries below kRememberedCount after each processed status, while the power
    // entry keeps its reset value.
    static quint16 remembered(const camera& c, int index) { return c.m_camera_info_prev[index]; }
    // Returns the number of entries that differ from the remembered copy, capped at three: in
    // differenceCount, seven changed entries still give 3.
    static int countDifferences(camera& c) { return c.countDifferences(); }
    // What a decoder does at the end of a processed status.
    static void processStatus(camera& c)
    {
        // The count comes first because the redrawDecision rows show the decision depends on how
        // many entries differ. A battery change alone keeps the unchanged flag, while a battery
        // change plus an fps change clears it.
        c.countDifferences();
        c.decideRedraw();
    }
    // These three read the redraw bookkeeping: the unchanged flag, the run of stable checks that
    // slot_check_continuous counts, and the stored difference count.
    static bool unchanged(const camera& c) { return c.m_unchanged; }
    static int stableTicks(const camera& c) { return c.m_stable_ticks; }
    static int diffcnt(const camera& c) { return c.m_diffcnt; }
    // Lets a test start decideRedraw or slot_check_continuous from a chosen flag and run length,
    // without feeding a series of statuses first.
    static void setStability(camera& c, bool unchanged, int ticks)
    {
        c.m_unchanged = unchanged;
        c.m_stable_ticks = ticks;
    }
    static QStringList queue(camera& c)
    {
        // The queue is shared with the engine thread and with writer threads in
        // threadStartsQueuesAndStops, so it is copied under the same mutex. The caller gets a
        // snapshot by value.
        QMutexLocker lock(&c.m_cmd_mutex);
        return c.m_cmd_queue;
    }
    // One pass of the engine loop. The loop tests show each pass ends in exactly one sleep; it
    // sends at most one request, except the identification pass with an empty queue, which sends
    // CV and IDLE1, each followed by a sleep.
    static void step(camera& c) { c.runCycle(); }
    // Replaces the loop's real sleep with a callback that gets the milliseconds. Stepper's
    // callback returns at once, so a cycle takes no wall time.
    static void setPause(camera& c, std::function<bool(int)> pause) { c.m_pause = std::move(pause); }
    // The gate that timerRestart(0) opens and timerStop closes. While it is closed, a cycle only
    // sleeps, as loopIdleSendsNothing shows.
    static bool pollGate(const camera& c) { return c.m_poll_gate; }
    // Set to 1 by timerRestart(0) and to 0 by timerRestart(1) while the gate is closed.
    static int identified(const camera& c) { return c.m_identified; }
};

namespace {

using A = CameraTestAccess;
// Status entries to write: index and value.
using Change = QList<QPair<int, int>>;

#if defined(OMBRA_VARIANT_A)
// The short sleep after a cycle differs between the two builds: 300 ms in one, 200 ms in the
// other. loopHero4 expects a literal 300 in both, so the H4 pacing does not follow kShort.
constexpr bool kVariantA = true;
constexpr int kShort = 300;
#else
constexpr bool kVariantA = false;
constexpr int kShort = 200;
#endif

// Also the value every entry holds after construction, per tableResetValues. For this value
// getCurrentModel answers "X", and the commands take the H3 forms.
constexpr quint16 kNoModel = 0xFFFF;
constexpr quint16 kHero3Black = camera::MODEL_HERO3_BLACK;
constexpr quint16 kHero3PlusBlack = camera::MODEL_HERO3PLUS_BLACK;
constexpr quint16 kHero3PlusSilver = camera::MODEL_HERO3PLUS_SILVER;
constexpr quint16 kHero4Black = camera::MODEL_HERO4_BLACK;
constexpr quint16 kHero4Silver = camera::MODEL_HERO4_SILVER;
constexpr quint16 kHero4Session = camera::MODEL_HERO4_SESSION;

// Letters and digits only, so it shows up unencoded in every expected request, as the first row of
// passwordIsPercentEncoded confirms.
const QString kPassword = QStringLiteral("pw123");
// kH prefixes the requests built in the H3 form and those the dispatcher makes itself. kCmd4 and
// kStatus4 are the H4 command prefix and the H4 status poll.
const QString kH = QStringLiteral("http://10.5.5.9/");
const QString kCmd4 = QStringLiteral("http://10.5.5.9/gp/gpControl/command/");
const QString kStatus4 = QStringLiteral("http://10.5.5.9/gp/gpControl/status");

// A camera object that is driven step by step: every request it hands to a
// link and every sleep of its loop land in one log, in order.
struct Stepper {
    // The lambdas in the constructor capture this, so the log they append to always belongs to
    // this Stepper object.
    camera cam;
    QStringList log;

    // Only the model entry is set. Every other entry keeps its reset value, so the power entry
    // reads as 0xFFFF unless a test writes it.
    explicit Stepper(quint16 model = kNoModel)
    {
        // Set before any cycle runs, because every H3-form request embeds the password and the
        // poll names below are matched against it.
        cam.setPassword(kPassword);
        A::set(cam, camera::TAP_BACPAC_MODEL, model);
        // Logging the sleep in the same list as the requests makes the loop's pacing visible in
        // order. Returning true at once lets run() go through many cycles instantly.
        A::setPause(cam, [this](int ms) {
            log << QStringLiteral("sleep %1").arg(ms);
            return true;
        });
        // The two signals stand for the two links. The "H3 " or "H4 " prefix records which one
        // carried the request, and name() shortens the polls.
        QObject::connect(&cam, &camera::requestprocessing,
                         [this](const QString& r) { log << "H3 " + name(r); });
        QObject::connect(&cam, &camera::requestprocessing_to_hero4,
                         [this](const QString& r) { log << "H4 " + name(r); });
    }

    // Short names for the polls, the request text otherwise.
    static QString name(const QString& request)
    {
        // Built once, on the first call, from kPassword. Matching is exact, so a request with a
        // longer query, such as a power request, keeps its full text.
        static const QList<QPair<QString, QString>> polls = {
            {kH + "bacpac/se?t=" + kPassword, "IDLE1"},
            {kH + "camera/sx?t=" + kPassword, "INIT"},
            {kH + "camera/cv?t=" + kPassword, "CV"},
            {kStatus4, "STATUS"},
        };
        // With four fixed entries a linear scan is enough; each text appears at most once.
        for (const auto& poll : polls) {
            if (request == poll.first)
                return poll.second;
        }
        // Markers such as "HEAD", "TEST" or "X(Command is not supported.)" pass through unchanged,
        // so tests can see them travel the link.
        return request;
    }

    // The log is cleared first, so the result holds only this call's cycles. For example, run(3)
    // on an idle camera gives three sleep lines.
    QStringList run(int cycles)
    {
        log.clear();
        for (int i = 0; i < cycles; ++i)
            A::step(cam);
        return log;
    }
};

// Builds the same text as the pause callback, so expected lists compare equal entry by entry.
QString sleepMs(int ms)
{
    return QStringLiteral("sleep %1").arg(ms);
}

}  // namespace

// Built once per program variant; kVariantA picks the expectations that differ between the builds.
class tst_camera : public QObject {
    Q_OBJECT

private slots:
    // What the dispatcher returns for a command text, for each model family, including the "X"
    // answers.
    void requests_data();
    void requests();
    void passwordIsPercentEncoded_data();
    void passwordIsPercentEncoded();
    void keywordTable();
    void keywordMatch_data();
    void keywordMatch();
    void keywordReachesItsBuilder_data();
    void keywordReachesItsBuilder();
    void unknownSettingValuesGiveX();

    // These drive runCycle through Stepper, one cycle at a time, with no thread and no real
    // sleeps.
    void loopIdleSendsNothing();
    void loopHero3On();
    void loopHero3Off();
    void loopHero4();
    void loopCommandsBeforePolls();
    void loopIdentification();
    void timerStopEmptiesQueue();
    void timerRestartReidentifyKeepsOnlyPower_data();
    void timerRestartReidentifyKeepsOnlyPower();
    void timerRestartIgnoredWhilePolling();
    void timerRestartResumesPolling();
    void routingByFamily();

    // These pin the status table's index layout per variant, its reset values and the redraw
    // bookkeeping built on it.
    void tableLayout_data();
    void tableLayout();
    void tableResetValues();
    void differenceCount_data();
    void differenceCount();
    void redrawDecision_data();
    void redrawDecision();
    void continuityCheck();
    void currentModel_data();
    void currentModel();
    void nextMode_data();
    void nextMode();

    // These cover power retries, preview streaming, the H4 power signals and keeping the password
    // out of the log.
    void failedPowerRequest_data();
    void failedPowerRequest();
    void streamingShow_data();
    void streamingShow();
    void hero4PowerEvents();
    void redaction_data();
    void redaction();
    void noSecretInLogs();

    // The one test that runs the real engine thread.
    void threadStartsQueuesAndStops();
};

// ---- dispatcher and builders -------------------------------------------------

void tst_camera::requests_data()
{
    // Declared as quint16 because QFETCH must name exactly the type that was streamed into the
    // row.
    QTest::addColumn<quint16>("model");
    QTest::addColumn<QString>("cmd");
    QTest::addColumn<QString>("expected");

    const QString pw = kPassword;
    // Row names must be unique within the data function; the loops below build their names with
    // addRow.
    auto row = [](const char* name, quint16 model, const QString& cmd, const QString& expected) {
        QTest::newRow(name) << model << cmd << expected;
    };

    // Status polls.
    row("IDLE1 none", kNoModel, "IDLE1", kH + "bacpac/se?t=" + pw);
    row("IDLE1 h3", kHero3Black, "IDLE1", kH + "bacpac/se?t=" + pw);
    // For an H4 model both IDLE1 and INIT become the one status poll, while the H3 family has
    // separate requests for them.
    row("IDLE1 h4", kHero4Session, "IDLE1", kStatus4);
    row("INIT h3", kHero3PlusBlack, "INIT", kH + "camera/sx?t=" + pw);
    row("INIT h4", kHero4Black, "INIT", kStatus4);
    row("IDLE2 h3", kHero3Black, "IDLE2", kH + "camera/se?t=" + pw);
    // IDLE2 and "POWER,ON" on an H4 model both answer "TEST". loopHero4 shows that marker being
    // sent down the H4 link as it is.
    row("IDLE2 h4", kHero4Silver, "IDLE2", "TEST");

    // Power and shutter.
    row("POWER ON h3", kHero3Black, "POWER,ON", kH + "bacpac/PW?t=" + pw + "&p=%01");
    row("POWER OFF h3", kHero3Black, "POWER,OFF", kH + "bacpac/PW?t=" + pw + "&p=%00");
    row("POWER ON h4", kHero4Black, "POWER,ON", "TEST");
    row("POWER OFF h4", kHero4Black, "POWER,OFF", kCmd4 + "system/sleep");
    // Values are matched case-sensitively, so "on" is an unknown value and the builder answers
    // "X".
    row("POWER lower case", kHero3Black, "POWER,on", "X");
    row("POWER no value", kHero3Black, "POWER", "X");
    row("OPERATION START h3", kHero3Black, "OPERATION,START", kH + "bacpac/SH?t=" + pw + "&p=%01");
    // With no model reported, the shutter takes the H3 form; routingByFamily shows that anything
    // outside the three H4 codes is treated as H3.
    row("OPERATION STOP h3", kNoModel, "OPERATION,STOP", kH + "bacpac/SH?t=" + pw + "&p=%00");
    row("OPERATION START h4", kHero4Black, "OPERATION,START", kCmd4 + "shutter?p=1");
    row("OPERATION STOP h4", kHero4Session, "OPERATION,STOP", kCmd4 + "shutter?p=0");
    // Values are not trimmed: a trailing blank is enough to make "START " unknown.
    row("OPERATION trailing blank", kHero4Black, "OPERATION,START ", "X");

    // Camera modes.
    const struct {
        const char* mode;
        const char* hero3;  // code, or null when the family lacks the mode
        const char* hero4;
    } modes[] = {{"VIDEO", "00", "0"},     {"PHOTO", "01", "1"},         {"MULTISHOT", nullptr, "2"},
                 {"BURST", "02", nullptr}, {"TIMELAPSE", "03", nullptr}, {"PLAYBACK", "05", "4"},
                 {"SETTING", "07", "5"},   {"video", nullptr, nullptr},  {"X", nullptr, nullptr}};
    // Each mode yields two rows, one per family, named by addRow from the mode text.
    for (const auto& m : modes) {
        const QString cmd = QStringLiteral("CAM-MODE,") + m.mode;
        QTest::addRow("CAM-MODE %s h3", m.mode)
            << kHero3Black << cmd << (m.hero3 ? kH + "camera/CM?t=" + pw + "&p=%" + m.hero3 : "X");
        QTest::addRow("CAM-MODE %s h4", m.mode)
            << kHero4Silver << cmd << (m.hero4 ? kCmd4 + "mode?p=" + m.hero4 : "X");
    }
    // The earlier CAM-MODE row takes this text before the HIGHTLIGHT row, which matches anywhere,
    // can. The mode builder then sees an unknown mode and answers "X".
    row("CAM-MODE HIGHTLIGHT value", kHero4Black, "CAM-MODE,HIGHTLIGHT", "X");

    // HERO4 sub-modes: the name alone picks mode and sub-mode.
    row("VIDEO_SUB Time Lapse Video", kHero4Black, "VIDEO_SUB,Time Lapse Video",
        kCmd4 + "sub_mode?mode=0&sub_mode=1");
    row("VIDEO_SUB Video + Photo", kHero4Black, "VIDEO_SUB,Video + Photo",
        kCmd4 + "sub_mode?mode=0&sub_mode=2");
    row("PHOTO_SUB Burst", kHero4Black, "PHOTO_SUB,Burst", kCmd4 + "sub_mode?mode=2&sub_mode=0");
    // A Session gets mode=1 for Night, while the Black row below gets mode=2 for Night Lapse. Both
    // use sub_mode=2.
    row("MULTI_SUB Night", kHero4Session, "MULTI_SUB,Night", kCmd4 + "sub_mode?mode=1&sub_mode=2");
    row("MULTI_SUB Night Lapse", kHero4Black, "MULTI_SUB,Night Lapse", kCmd4 + "sub_mode?mode=2&sub_mode=2");
    // On an H3 model the sub-mode builder still uses the H4 command prefix, with an empty sub_mode
    // and an H3-style value appended. The row pins that exact text.
    row("VIDEO_SUB Looping h3 form", kHero3Black, "VIDEO_SUB,Looping",
        kCmd4 + "sub_mode?mode=0&sub_mode=&p=%03");
    // Sub-mode names are matched case-sensitively: "looping" is not "Looping".
    row("VIDEO_SUB unknown", kHero4Black, "VIDEO_SUB,looping", "X");

    // Deletion, Protune reset, highlight, unsupported.
    row("DELETE last h3", kHero3Black, "DELETE,LASTDELETE", kH + "camera/DL?t=" + pw);
    row("DELETE all h3", kHero3Black, "DELETE,ALLDELETE", kH + "camera/DA?t=" + pw);
    row("DELETE last h4", kHero4Black, "DELETE,LASTDELETE", kCmd4 + "storage/delete/last");
    row("DELETE all h4", kHero4Black, "DELETE,ALLDELETE", kCmd4 + "storage/delete/all");
    row("DELETE other", kHero4Black, "DELETE,ALL", "X");
    // On H3 the bare keyword is the protune reset. On H4 a value naming the mode is needed, and
    // the H3 family answers "X" to those values.
    row("RESET h3", kHero3Black, "RESET", kH + "camera/PT?t=" + pw + "&p=%02");
    row("RESET h4 alone", kHero4Black, "RESET", "X");
    row("RESET video h4", kHero4Black, "RESET,VIDEO-RESET", kCmd4 + "video/protune/reset");
    row("RESET photo h4", kHero4Black, "RESET,PHOTO-RESET", kCmd4 + "photo/protune/reset");
    row("RESET multi h4", kHero4Black, "RESET,MULTI-RESET", kCmd4 + "multi_shot/protune/reset");
    row("RESET video h3", kHero3Black, "RESET,VIDEO-RESET", "X");
    row("HIGHTLIGHT h4", kHero4Black, "HIGHTLIGHT,TAG-HIGHLIGHT", kCmd4 + "storage/tag_moment");
    // The highlight tag builds the H4 command whatever the model. The next row shows the keyword
    // found after a leading letter.
    row("HIGHTLIGHT h3", kHero3Black, "HIGHTLIGHT,TAG-HIGHLIGHT", kCmd4 + "storage/tag_moment");
    row("HIGHTLIGHT inside", kHero4Black, "QHIGHTLIGHT,TAG-HIGHLIGHT", kCmd4 + "storage/tag_moment");
    row("HIGHTLIGHT other value", kHero4Black, "HIGHTLIGHT,TAG", "X");
    // DATE and ONEBUTTON reach builders, as keywordReachesItsBuilder shows, but those builders
    // answer this marker instead of a request.
    row("DATE", kHero3Black, "DATE", "X(Not supported yet)");
    row("ONEBUTTON", kHero4Black, "ONEBUTTON,ON", "X(Not supported yet)");

    // Made by the dispatcher itself.
    row("HEAD", kHero3Black, "HEAD", "HEAD");
    row("HEAD with letters", kHero4Black, "HEADX", "HEAD");
    row("PREVIEW h3", kHero3PlusBlack, "PREVIEW", kH + "camera/PV?t=" + pw + "&p=%02");
    // For an H4 model the preview request has "2" directly after the password instead of the &p=
    // form.
    row("PREVIEW h4 form", kHero4Black, "PREVIEW", kH + "camera/PV?t=" + pw + "2");
    row("CV", kNoModel, "CV", kH + "camera/cv?t=" + pw);

    // Not in the table.
    row("empty", kHero3Black, "", "X(Command is not supported.)");
    row("lower case", kHero3Black, "videofps,60", "X(Command is not supported.)");
    row("unknown", kHero4Black, "ZOOM,2", "X(Command is not supported.)");
    // A keyword must start the text: one leading blank means no row matches.
    row("leading blank", kHero3Black, " POWER,ON", "X(Command is not supported.)");

    // The settings of the HERO3 family, every value.
    const struct {
        const char* keyword;
        const char* command;
        QList<QPair<const char*, const char*>> values;
    } hero3[] = {
        {"SPOTMETER", "EX", {{"OFF", "00"}, {"ON", "01"}}},
        {"LOWLIGHT", "LW", {{"OFF", "00"}, {"ON", "01"}}},
        {"SIMULTANEOUS",
         "PN",
         {{"OFF", "00"}, {"5Sec", "01"}, {"10Sec", "02"}, {"30Sec", "03"}, {"60Sec", "04"}}},
        {"LOOPINGVIDEO",
         "LO",
         {{"OFF", "00"}, {"5Min", "01"}, {"20Min", "02"}, {"60Min", "03"}, {"120Min", "04"}, {"Max", "05"}}},
        {"PROTUNE", "PT", {{"OFF", "00"}, {"ON", "01"}}},
        {"WB",
         "WB",
         {{"Auto", "00"}, {"3000K", "01"}, {"5500K", "02"}, {"6500K", "03"}, {"Camera Raw", "04"}}},
        {"COLOR", "CO", {{"COLOR", "00"}, {"FLAT", "01"}}},
        {"ISO", "GA", {{"6400", "00"}, {"1600", "01"}, {"400", "02"}}},
        {"SHARPNESS", "SP", {{"High", "00"}, {"Medium", "01"}, {"Low", "02"}}},
        {"EV",
         "EV",
         {{"-2.0", "06"},
          {"-1.5", "07"},
          {"-1.0", "08"},
          {"-0.5", "09"},
          {"0", "0a"},
          {"0.5", "0b"},
          {"1.0", "0c"},
          {"1.5", "0d"},
          {"2.0", "0e"}}},
    };
    // One row per value, named "keyword value". The expected request is the camera/ path with the
    // two-letter command, the password and the code.
    for (const auto& setting : hero3) {
        for (const auto& value : setting.values) {
            QTest::addRow("%s %s", setting.keyword, value.first)
                << kHero3Black << QString("%1,%2").arg(setting.keyword, value.first)
                << kH + "camera/" + setting.command + "?t=" + pw + "&p=%" + value.second;
        }
    }
    // Only unsigned texts are listed for positive EV, so "+2.0" is unknown.
    row("EV plus sign", kHero3Black, "EV,+2.0", "X");
    row("WB lower case", kHero3Black, "WB,camera raw", "X");
    row("PROTUNE no value", kHero3Black, "PROTUNE", "X");
    row("SPOTMETER trailing blank", kHero3Black, "SPOTMETER,ON ", "X");
    // The whole text after the first comma is the value, so "ON,OFF" is unknown.
    row("SPOTMETER value with comma", kHero3Black, "SPOTMETER,ON,OFF", "X");
    // On an H4 model the EV builder still uses the camera/EV path but appends its code directly
    // after the password.
    row("EV h4 decimal form", kHero4Black, "EV,0", kH + "camera/EV?t=" + pw + "10");
    row("PROTUNE reaches HERO3 builder", kHero3Black, "PROTUNE,ON", kH + "camera/PT?t=" + pw + "&p=%01");
}

void tst_camera::requests()
{
    QFETCH(quint16, model);
    QFETCH(QString, cmd);
    QFETCH(QString, expected);

    // A fresh camera per row, so no queue, table or retry state carries over from another row.
    camera cam;
    cam.setPassword(kPassword);
    A::set(cam, camera::TAP_BACPAC_MODEL, model);
    QCOMPARE(cam.getCommand(cmd), expected);
}

void tst_camera::passwordIsPercentEncoded_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("cmd");
    QTest::addColumn<QString>("expected");

    QTest::newRow("letters and digits unchanged") << "Abc123xyz"
                                                  << "CV" << kH + "camera/cv?t=Abc123xyz";
    QTest::newRow("empty password") << ""
                                    << "CV" << kH + "camera/cv?t=";
    QTest::newRow("empty password with value") << ""
                                               << "POWER,ON" << kH + "bacpac/PW?t=&p=%01";
    // Standard percent-encoding of the password. & becomes %26, = becomes %3D, # becomes %23, and
    // the % in "%01" becomes %25, which gives "%2501". The request's own "&p=%00" stays unencoded
    // after it.
    QTest::newRow("query characters") << "a&p=%01#b"
                                      << "POWER,OFF" << kH + "bacpac/PW?t=a%26p%3D%2501%23b&p=%00";
    // A blank becomes %20, and é is encoded as its two UTF-8 bytes, %C3%A9.
    QTest::newRow("blank and non-ASCII")
        << QString::fromUtf8("a b\xc3\xa9") << "INIT" << kH + "camera/sx?t=a%20b%C3%A9";
}

void tst_camera::passwordIsPercentEncoded()
{
    QFETCH(QString, password);
    QFETCH(QString, cmd);
    QFETCH(QString, expected);

    camera cam;
    cam.setPassword(password);
    // The empty password still builds requests with an empty t= value; only isPasswordNull reports
    // it.
    QCOMPARE(cam.isPasswordNull(), password.isEmpty());
    QCOMPARE(cam.getCommand(cmd), expected);
}

void tst_camera::keywordTable()
{
    const QStringList expected = {"IDLE1",
                                  "POWER",
                                  "OPERATION",
                                  "CAM-MODE",
                                  "INIT",
                                  "IDLE2",
                                  "VIDEO_SUB",
                                  "VIDEORES",
                                  "VIDEOFPS",
                                  "VIDEOFOV",
                                  "VIDEO TO TIMELAPSE",
                                  "VIDEOINTERVAL",
                                  "VIDEOLOOPING",
                                  "VIDEOPROTUNE",
                                  "VIDEOLOWLIGHT",
                                  "VIDEOSPOT",
                                  "VIDEOWB",
                                  "VIDEOCOLOR",
                                  "VIDEOISO",
                                  "VIDEOSHARPNESS",
                                  "VIDEOEV",
                                  "PHOTO_SUB",
                                  "PHOTORES",
                                  "PHOTOSPS",
                                  "PHOTONIGHT",
                                  "PHOTOSPOT",
                                  "PHOTOPROTUNE",
                                  "PHOTOWB",
                                  "PHOTOCOLOR",
                                  "PHOTOISO",
                                  "PHOTOSHARPNESS",
                                  "PHOTOEV",
                                  "MULTI_SUB",
                                  "MULTIBURST",
                                  "MULTITIMELAPSE",
                                  "MULTIRES",
                                  "MULTIINTERVAL",
                                  "MULTISHUTTER",
                                  "MULTISPOT",
                                  "MULTIPROTUNE",
                                  "MULTIWB",
                                  "MULTICOLOR",
                                  "MULTIISO",
                                  "MULTISHARPNESS",
                                  "MULTIEV",
                                  "UPSIDEDOWN",
                                  "SPOTMETER",
                                  "LOWLIGHT",
                                  "SIMULTANEOUS",
                                  "LOOPINGVIDEO",
                                  "PROTUNE",
                                  "WB",
                                  "COLOR",
                                  "ISO",
                                  "SHARPNESS",
                                  "EV",
                                  "DEFAULTMODE",
                                  "DEFAULTSUBMODE",
                                  "ONEBUTTON",
                                  "VIDEOOUT",
                                  "OSD",
                                  "LED",
                                  "BEEPSOUND",
                                  "QUICKCAPTURE",
                                  "AUTOOFF",
                                  "RESET",
                                  "DELETE",
                                  "DATE",
                                  "HIGHTLIGHT",
                                  "HEAD",
                                  "PREVIEW",
                                  "CV"};
    // The dispatcher hands out its static row array and writes the row count through the pointer.
    int count = 0;
    const CameraDispatchRow* rows = cameraDispatchRows(&count);
    QStringList keywords;
    for (int i = 0; i < count; ++i) {
        keywords << QString::fromLatin1(rows[i].keyword);
        // Only the highlight tag matches anywhere; only the last three have no builder.
        QCOMPARE(rows[i].anywhere, keywords.last() == "HIGHTLIGHT");
        // The builderless rows must be the final three, which the expected list shows to be HEAD,
        // PREVIEW and CV.
        QCOMPARE(rows[i].build == nullptr, i >= count - 3);
    }
    // The order is part of what is pinned: the CAM-MODE before HIGHTLIGHT row in keywordMatch
    // depends on the prefix row winning over the anywhere row.
    QCOMPARE(keywords, expected);
}

void tst_camera::keywordMatch_data()
{
    QTest::addColumn<QString>("cmd");
    QTest::addColumn<QString>("keyword");  // empty: no row matches

    int count = 0;
    const CameraDispatchRow* rows = cameraDispatchRows(&count);
    for (int i = 0; i < count; ++i) {
        const QString keyword = QString::fromLatin1(rows[i].keyword);
        // Every keyword matches itself with a value, and as a prefix of a longer word.
        QTest::addRow("%s with value", rows[i].keyword) << keyword + ",1080 S" << keyword;
        // No comma is needed: a keyword followed by any letter still matches, so for example
        // "HEADX" finds HEAD.
        QTest::addRow("%s as prefix", rows[i].keyword) << keyword + "Z" << keyword;
        // Matching is case-sensitive for every row, the anywhere row included, so a lower-case
        // keyword matches nothing.
        QTest::addRow("%s lower case", rows[i].keyword) << keyword.toLower() + ",ON" << QString();
    }
    QTest::newRow("CAM-MODE before HIGHTLIGHT") << "CAM-MODE,HIGHTLIGHT"
                                                << "CAM-MODE";
    QTest::newRow("HIGHTLIGHT anywhere") << "ZHIGHTLIGHT,TAG-HIGHLIGHT"
                                         << "HIGHTLIGHT";
    QTest::newRow("VIDEOPROTUNE before PROTUNE") << "VIDEOPROTUNE,ON"
                                                 << "VIDEOPROTUNE";
    QTest::newRow("PROTUNE alone") << "PROTUNE,ON"
                                   << "PROTUNE";
    QTest::newRow("keyword not at start") << "XPOWER,ON" << QString();
    QTest::newRow("empty") << "" << QString();
}

void tst_camera::keywordMatch()
{
    QFETCH(QString, cmd);
    QFETCH(QString, keyword);
    // Returns null when no row matches, which the empty expected keyword stands for.
    const CameraDispatchRow* row = cameraDispatchMatch(cmd);
    QCOMPARE(row ? QString::fromLatin1(row->keyword) : QString(), keyword);
}

using Builder = QString (camera::*)(const QString&) const;
Q_DECLARE_METATYPE(Builder)

void tst_camera::keywordReachesItsBuilder_data()
{
    QTest::addColumn<QString>("cmd");
    QTest::addColumn<Builder>("builder");

    // Several keywords share a builder: the three sub-mode keywords all reach setCameraSubMode,
    // and PHOTONIGHT reaches setCameraPhotoShutter.
    const struct {
        const char* cmd;
        Builder builder;
    } rows[] = {
        {"POWER,OFF", &camera::setBacpacPower},
        {"OPERATION,START", &camera::setBacpacOperation},
        {"CAM-MODE,PHOTO", &camera::setCameraMode},
        {"VIDEO_SUB,Looping", &camera::setCameraSubMode},
        {"PHOTO_SUB,Night", &camera::setCameraSubMode},
        {"MULTI_SUB,Burst", &camera::setCameraSubMode},
        {"VIDEORES,1080", &camera::setCameraVideores},
        {"VIDEOFPS,60", &camera::setCameraVideofps},
        {"VIDEOFOV,Wide", &camera::setCameraVideofov},
        {"VIDEO TO TIMELAPSE,1", &camera::setCameraVideoTimelapse},
        {"VIDEOINTERVAL,5", &camera::setCameraVideoInterval},
        {"VIDEOLOOPING,5", &camera::setCameraVideoLooping},
        {"VIDEOPROTUNE,ON", &camera::setCameraVideoProtune},
        {"VIDEOLOWLIGHT,ON", &camera::setCameraVideoLowlight},
        {"VIDEOSPOT,ON", &camera::setCameraVideoSpot},
        {"VIDEOWB,Auto", &camera::setCameraVideoWb},
        {"VIDEOCOLOR,Flat", &camera::setCameraVideoColor},
        {"VIDEOISO,400", &camera::setCameraVideoIso},
        {"VIDEOSHARPNESS,High", &camera::setCameraVideoSharpness},
        {"VIDEOEV,0", &camera::setCameraVideoEv},
        {"PHOTORES,12MP", &camera::setCameraPhotores},
        {"PHOTOSPS,3", &camera::setCameraPhotosps},
        {"PHOTONIGHT,Auto", &camera::setCameraPhotoShutter},
        {"PHOTOSPOT,ON", &camera::setCameraPhotoSpot},
        {"PHOTOPROTUNE,ON", &camera::setCameraPhotoProtune},
        {"PHOTOWB,Auto", &camera::setCameraPhotoWb},
        {"PHOTOCOLOR,Flat", &camera::setCameraPhotoColor},
        {"PHOTOISO,400", &camera::setCameraPhotoIso},
        {"PHOTOSHARPNESS,High", &camera::setCameraPhotoSharpness},
        {"PHOTOEV,0", &camera::setCameraPhotoEv},
        {"MULTIBURST,3/1", &camera::setCameraMultiBurst},
        {"MULTITIMELAPSE,1", &camera::setCameraMultiTimelapse},
        {"MULTIRES,12MP", &camera::setCameraMultires},
        {"MULTIINTERVAL,Auto", &camera::setCameraMultiNightInterval},
        {"MULTISHUTTER,Auto", &camera::setCameraMultiNightShutter},
        {"MULTISPOT,ON", &camera::setCameraMultiSpot},
        {"MULTIPROTUNE,ON", &camera::setCameraMultiProtune},
        {"MULTIWB,Auto", &camera::setCameraMultiWb},
        {"MULTICOLOR,Flat", &camera::setCameraMultiColor},
        {"MULTIISO,400", &camera::setCameraMultiIso},
        {"MULTISHARPNESS,High", &camera::setCameraMultiSharpness},
        {"MULTIEV,0", &camera::setCameraMultiEv},
        {"UPSIDEDOWN,ON", &camera::setCameraUpsidedown},
        {"SPOTMETER,ON", &camera::setCameraSpotmeter},
        {"LOWLIGHT,ON", &camera::setCameraLowLight},
        {"SIMULTANEOUS,5Sec", &camera::setCameraSimultaneous},
        {"LOOPINGVIDEO,Max", &camera::setCameraLoopingvideo},
        {"PROTUNE,ON", &camera::setCameraProtune},
        {"WB,5500K", &camera::setCameraWb},
        {"COLOR,FLAT", &camera::setCameraColor},
        {"ISO,400", &camera::setCameraIso},
        {"SHARPNESS,Low", &camera::setCameraSharpness},
        {"EV,-0.5", &camera::setCameraEv},
        {"DEFAULTMODE,VIDEO", &camera::setCameraDefaultmode},
        {"DEFAULTSUBMODE,Video", &camera::setCameraDefaultSubmode},
        {"ONEBUTTON,ON", &camera::setCameraOnebutton},
        {"VIDEOOUT,PAL", &camera::setCameraVideoout},
        {"OSD,ON", &camera::setCameraOsd},
        {"LED,2", &camera::setCameraLed},
        {"BEEPSOUND,70%", &camera::setCameraBeepsound},
        {"QUICKCAPTURE,ON", &camera::setCameraQuickCapture},
        {"AUTOOFF,Never", &camera::setCameraAutoOff},
        {"RESET,VIDEO-RESET", &camera::setCameraProtuneReset},
        {"DELETE,ALLDELETE", &camera::setCameraDeleteFile},
        {"DATE", &camera::setCameraDate},
        {"HIGHTLIGHT,TAG-HIGHLIGHT", &camera::setCameraTagHighLight},
    };
    // The command text doubles as the row name, so each text in the list must be unique.
    for (const auto& r : rows)
        QTest::newRow(r.cmd) << QString::fromLatin1(r.cmd) << r.builder;
}

void tst_camera::keywordReachesItsBuilder()
{
    QFETCH(QString, cmd);
    QFETCH(Builder, builder);

    // For both families, getCommand must give exactly what the builder returns when called
    // directly on the whole text, keyword included.
    for (quint16 model : {kHero3Black, kHero4Black}) {
        camera cam;
        cam.setPassword(kPassword);
        A::set(cam, camera::TAP_BACPAC_MODEL, model);
        QCOMPARE(cam.getCommand(cmd), (cam.*builder)(cmd));
    }
}

void tst_camera::unknownSettingValuesGiveX()
{
    // Every builder answers "X" for a value it does not list, whatever the model.
    const QStringList noValue = {"IDLE1", "INIT", "IDLE2", "DATE", "ONEBUTTON"};
    int count = 0;
    const CameraDispatchRow* rows = cameraDispatchRows(&count);
    // Includes models outside both families, so the "X" answer cannot depend on a model branch.
    for (quint16 model : {kNoModel, kHero3Black, kHero3PlusSilver, kHero4Black, kHero4Session}) {
        camera cam;
        cam.setPassword(kPassword);
        A::set(cam, camera::TAP_BACPAC_MODEL, model);
        for (int i = 0; i < count; ++i) {
            const QString keyword = QString::fromLatin1(rows[i].keyword);
            if (!rows[i].build || noValue.contains(keyword))
                continue;
            const QString cmd = keyword + ",no such value";
            // On failure the message names the command that did not give "X".
            QVERIFY2(cam.getCommand(cmd) == "X", qPrintable(cmd));
        }
    }
}

// ---- the loop ----------------------------------------------------------------

void tst_camera::loopIdleSendsNothing()
{
    // No timerRestart has run, so the gate stays closed. Each cycle only sleeps kShort, and the
    // queued command stays where it was.
    Stepper s(kHero3Black);
    s.cam.setCmdQueueData("CAM-MODE,VIDEO");
    QCOMPARE(s.run(3), QStringList({sleepMs(kShort), sleepMs(kShort), sleepMs(kShort)}));
    QCOMPARE(A::queue(s.cam), QStringList({"CAM-MODE,VIDEO"}));
}

void tst_camera::loopHero3On()
{
    Stepper s(kHero3Black);
    A::set(s.cam, camera::TAP_CAMERA_POWER, 1);
    s.cam.timerRestart(0);
    // With power on, IDLE1 is followed by the short sleep and INIT by 500 ms. In cycles 8 and 16
    // HEAD takes the place of the poll, and the alternation resumes where it stopped: cycle 7 sent
    // IDLE1, so cycle 9 sends INIT.
    const QString idle1 = "H3 IDLE1", init = "H3 INIT", head = "H3 HEAD";
    const QString sh = sleepMs(kShort), sl = sleepMs(500);
    // IDLE1 and INIT alternate; every eighth cycle asks for the date instead.
    QStringList expected = {idle1, sh, init,  sl, idle1, sh, init,  sl, idle1, sh, init,  sl,
                            idle1, sh, head,  sh, init,  sl, idle1, sh, init,  sl, idle1, sh,
                            init,  sl, idle1, sh, init,  sl, head,  sh, idle1, sh};
    QCOMPARE(s.run(17), expected);
}

void tst_camera::loopHero3Off()
{
    Stepper s(kHero3Black);
    // With the power entry at 0 only IDLE1 is polled, every other cycle; ten cycles give five
    // IDLE1 requests and ten short sleeps.
    A::set(s.cam, camera::TAP_CAMERA_POWER, 0);
    s.cam.timerRestart(0);
    QStringList expected;
    for (int i = 0; i < 5; ++i)
        expected << "H3 IDLE1" << sleepMs(kShort) << sleepMs(kShort);
    QCOMPARE(s.run(10), expected);
}

void tst_camera::loopHero4()
{
    // On H4 every cycle is one status poll and a 300 ms sleep. No HEAD appears in nine cycles,
    // although an H3 camera would send one in cycle 8.
    Stepper s(kHero4Black);
    A::set(s.cam, camera::TAP_CAMERA_POWER, 1);
    s.cam.timerRestart(0);
    QCOMPARE(s.run(9),
             QStringList({"H4 STATUS", "sleep 300", "H4 STATUS", "sleep 300", "H4 STATUS", "sleep 300",
                          "H4 STATUS", "sleep 300", "H4 STATUS", "sleep 300", "H4 STATUS", "sleep 300",
                          "H4 STATUS", "sleep 300", "H4 STATUS", "sleep 300", "H4 STATUS", "sleep 300"}));

    // Commands first; "POWER,ON" has no HERO4 request and travels as "TEST".
    s.cam.setCmdQueueData("CAM-MODE,PHOTO");
    // Queued commands go out one per cycle, in the order queued, before the next status poll.
    s.cam.setCmdQueueData("POWER,ON");
    QCOMPARE(s.run(3), QStringList({"H4 " + kCmd4 + "mode?p=1", "sleep 300", "H4 TEST", "sleep 300",
                                    "H4 STATUS", "sleep 300"}));
}

void tst_camera::loopCommandsBeforePolls()
{
    // Three queued commands take cycles 1 to 3; the unsupported one is still sent as its marker
    // text. Polls resume in cycle 4, and cycle 8 is still the HEAD cycle.
    Stepper s(kHero3Black);
    A::set(s.cam, camera::TAP_CAMERA_POWER, 1);
    s.cam.timerRestart(0);
    s.cam.setCmdQueueData("CAM-MODE,VIDEO");
    s.cam.setCmdQueueData("ZOOM,2");
    s.cam.setCmdQueueData("OPERATION,START");
    const QString sh = sleepMs(kShort);
    // Command cycles count too: the date request still comes in the eighth cycle.
    QCOMPARE(s.run(9),
             QStringList(
                 {"H3 " + kH + "camera/CM?t=" + kPassword + "&p=%00", sh, "H3 X(Command is not supported.)",
                  sh, "H3 " + kH + "bacpac/SH?t=" + kPassword + "&p=%01", sh, "H3 IDLE1", sh, "H3 INIT",
                  sleepMs(500), "H3 IDLE1", sh, "H3 INIT", sleepMs(500), "H3 HEAD", sh, "H3 IDLE1", sh}));
    QVERIFY(A::queue(s.cam).isEmpty());
}

void tst_camera::loopIdentification()
{
    Stepper s(kHero3Black);
    // Starts identification from a closed gate: the table is reset, so the model reads "X" and
    // identified is 0.
    s.cam.timerRestart(1);
    QCOMPARE(A::identified(s.cam), 0);
    QCOMPARE(s.cam.getCurrentModel(), QString("X"));

    // Empty queue: CV, then IDLE1, 500 ms apart.
    QCOMPARE(s.run(2), QStringList({"H3 CV", "sleep 500", "H3 IDLE1", "sleep 500", "H3 CV", "sleep 500",
                                    "H3 IDLE1", "sleep 500"}));
    // A queued power command goes out; anything else is dropped for IDLE1.
    s.cam.setCmdQueueData("POWER,ON");
    s.cam.setCmdQueueData("CAM-MODE,VIDEO");
    QCOMPARE(s.run(2), QStringList({"H3 " + kH + "bacpac/PW?t=" + kPassword + "&p=%01", "sleep 500",
                                    "H3 IDLE1", "sleep 500"}));
    QVERIFY(A::queue(s.cam).isEmpty());

    // The requests of this phase go to the HERO3 link whatever the model.
    A::set(s.cam, camera::TAP_BACPAC_MODEL, kHero4Black);
    // An empty-queue cycle again gives CV and IDLE1, both on the H3 link, although the model now
    // says H4.
    const QStringList log = s.run(1);
    QCOMPARE(log.size(), 4);
    QVERIFY(log[0].startsWith("H3 ") && log[2].startsWith("H3 "));
}

void tst_camera::timerStopEmptiesQueue()
{
    Stepper s(kHero3Black);
    A::set(s.cam, camera::TAP_CAMERA_POWER, 1);
    s.cam.timerRestart(0);
    // timerStop sets last_min to 70 whatever it held; 12 beforehand shows the value is
    // overwritten.
    s.cam.m_web_date.last_min = 12;
    for (const char* cmd : {"CAM-MODE,VIDEO", "POWER,OFF", "OPERATION,START"})
        s.cam.setCmdQueueData(cmd);

    s.cam.timerStop();
    QVERIFY(A::queue(s.cam).isEmpty());
    QVERIFY(!A::pollGate(s.cam));
    QCOMPARE(s.cam.m_web_date.last_min, 70);
    // Once stopped, cycles send nothing and sleep kShort, even though power is on.
    QCOMPARE(s.run(2), QStringList({sleepMs(kShort), sleepMs(kShort)}));

    // Stopping twice is harmless.
    s.cam.timerStop();
    QVERIFY(!A::pollGate(s.cam));
}

void tst_camera::timerRestartReidentifyKeepsOnlyPower_data()
{
    QTest::addColumn<QStringList>("queued");
    QTest::addColumn<QStringList>("left");

    // Re-identification keeps only the first power command in the queue and drops everything else,
    // later power commands included.
    QTest::newRow("power in the middle")
        << QStringList{"VIDEORES,1080", "POWER,ON", "OPERATION,START"} << QStringList{"POWER,ON"};
    QTest::newRow("first power wins") << QStringList{"POWER,OFF", "POWER,ON"} << QStringList{"POWER,OFF"};
    QTest::newRow("no power") << QStringList{"CAM-MODE,VIDEO", "OPERATION,STOP"} << QStringList{};
    QTest::newRow("empty") << QStringList{} << QStringList{};
}

void tst_camera::timerRestartReidentifyKeepsOnlyPower()
{
    QFETCH(QStringList, queued);
    QFETCH(QStringList, left);

    Stepper s(kHero3Black);
    A::set(s.cam, camera::TAP_CAMERA_POWER, 1);
    // A non-reset value written beforehand shows that re-identification wipes entries the model
    // did not set.
    A::set(s.cam, camera::TAP_VIDEO_RESOLUTION, 3);
    for (const QString& cmd : queued)
        s.cam.setCmdQueueData(cmd);

    s.cam.timerRestart(1);
    QCOMPARE(A::queue(s.cam), left);
    QCOMPARE(A::identified(s.cam), 0);
    QVERIFY(!A::pollGate(s.cam));
    // The status table is reset: the model is unknown again.
    for (int i = 0; i < camera::TAP_INFO_COUNT; ++i) {
        // The same values clrMem leaves, per tableResetValues: 0xFFFF in the table and 0xFFFD in
        // the remembered copy.
        QCOMPARE(s.cam.getCameraInfo(i), 0xFFFFu);
        QCOMPARE(A::remembered(s.cam, i), quint16(0xFFFD));
    }
}

void tst_camera::timerRestartIgnoredWhilePolling()
{
    Stepper s(kHero3Black);
    s.cam.timerRestart(0);
    // timerRestart(0) opened the gate, so the timerRestart(1) below finds it open.
    QVERIFY(A::pollGate(s.cam));
    s.cam.setCmdQueueData("CAM-MODE,VIDEO");

    // While polling, a request to re-identify changes nothing: identified stays 1, and the queue
    // and the model are kept.
    s.cam.timerRestart(1);
    QCOMPARE(A::identified(s.cam), 1);
    QCOMPARE(A::queue(s.cam), QStringList({"CAM-MODE,VIDEO"}));
    QCOMPARE(s.cam.getCurrentModel(), QString("GOPRO3 BLACK"));
}

void tst_camera::timerRestartResumesPolling()
{
    Stepper s(kHero4Silver);
    // Stepper never opens the gate, so it starts closed.
    QVERIFY(!A::pollGate(s.cam));
    s.cam.setCmdQueueData("OPERATION,STOP");
    s.cam.setCmdQueueData("DELETE,LASTDELETE");
    s.cam.timerRestart(0);
    // Opening the gate marks the camera identified without touching the table. The queued commands
    // then go out first with the H4 300 ms pacing.
    QVERIFY(A::pollGate(s.cam));
    QCOMPARE(A::identified(s.cam), 1);
    // No re-identification: the model and the queued commands are kept.
    QCOMPARE(s.cam.getCurrentModel(), QString("GOPRO4 SILVER"));
    QCOMPARE(A::queue(s.cam), QStringList({"OPERATION,STOP", "DELETE,LASTDELETE"}));
    QCOMPARE(s.run(3),
             QStringList({"H4 " + kCmd4 + "shutter?p=0", "sleep 300", "H4 " + kCmd4 + "storage/delete/last",
                          "sleep 300", "H4 STATUS", "sleep 300"}));
}

void tst_camera::routingByFamily()
{
    Stepper s;
    // No model, the unsupported code and both H3 codes all take the H3 link; heroCommander
    // forwards the text unchanged.
    for (quint16 model : {kNoModel, quint16(camera::MODEL_UNSUPPORTED), kHero3Black, kHero3PlusBlack}) {
        A::set(s.cam, camera::TAP_BACPAC_MODEL, model);
        s.log.clear();
        s.cam.heroCommander("X");
        QCOMPARE(s.log, QStringList({"H3 X"}));
    }
    for (quint16 model : {kHero4Black, kHero4Silver, kHero4Session}) {
        A::set(s.cam, camera::TAP_BACPAC_MODEL, model);
        s.log.clear();
        s.cam.heroCommander("TEST");
        QCOMPARE(s.log, QStringList({"H4 TEST"}));
    }

    // Only remote_ui_b turns a request that mentions "ALIVE" into the keep-alive.
    A::set(s.cam, camera::TAP_BACPAC_MODEL, kHero3PlusBlack);
    s.log.clear();
    int alive = 0;
#if !defined(OMBRA_VARIANT_A)
    // The connection exists only when OMBRA_VARIANT_A is undefined, so alive stays 0 in the other
    // build whatever heroCommander does.
    QObject::connect(&s.cam, &camera::alive_packet, [&alive] { ++alive; });
#endif
    s.cam.heroCommander("SEND ALIVE");
    QCOMPARE(alive, kVariantA ? 0 : 1);
    // In one build the text is sent on the H3 link; in the other it raises alive_packet and
    // nothing is sent.
    QCOMPARE(s.log, kVariantA ? QStringList({"H3 SEND ALIVE"}) : QStringList());
}

// ---- status table ------------------------------------------------------------

void tst_camera::tableLayout_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");

    // Index in remote_ui_b, index in remote_ui_a (-1: remote_ui_a lacks the item).
    const struct {
        const char* name;
        int index;
        int b;
        // Variant b has six extra entries (16, 17, 29, 43, 91, 92), and each later index shifts by
        // those before it. Photo resolution is 19 against 17, time-lapse 31 against 28, upside
        // down 44 against 40, power 90 against 86, and the size 93 against 87.
        int a;
    } items[] = {
        {"video resolution", camera::TAP_VIDEO_RESOLUTION, 0, 0},
        {"video fps", camera::TAP_VIDEO_FPS, 2, 2},
        {"fov", camera::TAP_VIDEO_FOV, 3, 3},
        {"video + photo interval", camera::TAP_VIDEO_PHOTO_INTERVAL, 4, 4},
        {"looping interval", camera::TAP_VIDEO_LOOPING_INTERVAL, 6, 6},
        {"video low light", camera::TAP_VIDEO_LOWLIGHT, 8, 8},
        {"video protune ev", camera::TAP_VIDEO_PROTUNE_EV, 15, 15},
#if !defined(OMBRA_VARIANT_A)
        {"setting 73", camera::TAP_SETTING_73, 16, -1},
        {"setting 74", camera::TAP_SETTING_74, 17, -1},
        {"setting 75", camera::TAP_SETTING_75, 29, -1},
        {"setting 76", camera::TAP_SETTING_76, 43, -1},
        {"pairing state", camera::TAP_PAIRING_STATE, 91, -1},
        {"pairing status 28", camera::TAP_PAIRING_STATUS_28, 92, -1},
#endif
        {"photo resolution", camera::TAP_PHOTO_RESOLUTION, 19, 17},
        {"continuous rate", camera::TAP_PHOTO_CONTINUOUS_RATE, 20, 18},
        {"photo protune ev", camera::TAP_PHOTO_PROTUNE_EV, 28, 26},
        {"time-lapse interval", camera::TAP_MULTI_TIMELAPSE_INTERVAL, 31, 28},
        {"burst rate", camera::TAP_MULTI_BURST_RATE, 32, 29},
        {"multi protune ev", camera::TAP_MULTI_PROTUNE_EV, 42, 39},
        {"upside down", camera::TAP_UPSIDE_DOWN, 44, 40},
        {"hero3 spot meter", camera::TAP_HERO3_SPOTMETER, 45, 41},
        {"hero3 protune", camera::TAP_HERO3_PROTUNE, 48, 44},
        {"hero3 ev", camera::TAP_HERO3_EV, 54, 50},
        {"default mode", camera::TAP_DEFAULT_MODE, 55, 51},
        {"one button", camera::TAP_ONE_BUTTON, 59, 55},
        {"video format", camera::TAP_VIDEO_FORMAT, 60, 56},
        {"quick capture", camera::TAP_QUICK_CAPTURE, 65, 61},
        {"current mode", camera::TAP_CURRENT_MODE, 66, 62},
        {"current sub-mode", camera::TAP_CURRENT_SUBMODE, 67, 63},
        {"card state", camera::TAP_CARD_STATE, 68, 64},
        {"model", camera::TAP_BACPAC_MODEL, 69, 65},
        {"battery", camera::TAP_BATTERY, 70, 66},
        {"recording 2", camera::TAP_RECORDING_2, 71, 67},
        {"recording", camera::TAP_RECORDING, 72, 68},
        {"recording seconds", camera::TAP_REC_TIME_TOTAL, 76, 72},
        {"remaining video", camera::TAP_REMAINING_VIDEO, 77, 73},
        {"photo count", camera::TAP_PHOTO_COUNT, 80, 76},
        {"card error", camera::TAP_CARD_ERROR, 81, 77},
        {"status 49", camera::TAP_STATUS_49, 83, 79},
        {"video sub-mode", camera::TAP_VIDEO_SUBMODE, 84, 80},
        {"multi sub-mode", camera::TAP_MULTI_SUBMODE, 86, 82},
        {"status 54", camera::TAP_STATUS_54, 89, 85},
        {"power", camera::TAP_CAMERA_POWER, 90, 86},
        {"table size", camera::TAP_INFO_COUNT, 93, 87},
        {"remembered part", camera::kRememberedCount, 90, 86},
    };
    // The expected column is chosen per build, so one data table serves both variants.
    for (const auto& item : items)
        QTest::newRow(item.name) << item.index << (kVariantA ? item.a : item.b);
}

void tst_camera::tableLayout()
{
    QFETCH(int, index);
    QFETCH(int, expected);
    // Compares the enum value with its number; a table index that moves fails here.
    QCOMPARE(index, expected);
}

void tst_camera::tableResetValues()
{
    camera cam;
    for (int i = 0; i < camera::TAP_INFO_COUNT; ++i) {
        // A fresh camera holds 0xFFFF in both copies, so nothing differs and diffcnt starts at 0.
        QCOMPARE(cam.getCameraInfo(i), 0xFFFFu);
        QCOMPARE(A::remembered(cam, i), quint16(0xFFFF));
    }
    QCOMPARE(A::diffcnt(cam), 0);
    QVERIFY(!A::unchanged(cam));
    QCOMPARE(A::stableTicks(cam), 0);
    QCOMPARE(cam.getCurrentModel(), QString("X"));
    QCOMPARE(cam.getCurrentMode(), QString("X"));
    // An index outside the table reads as not reported instead of past the end.
    QCOMPARE(cam.getCameraInfo(-1), 0xFFFFu);
    QCOMPARE(cam.getCameraInfo(camera::TAP_INFO_COUNT), 0xFFFFu);

    A::set(cam, camera::TAP_BATTERY, 2);
    A::setStability(cam, true, 5);
    cam.clrMem();
    for (int i = 0; i < camera::TAP_INFO_COUNT; ++i) {
        QCOMPARE(cam.getCameraInfo(i), 0xFFFFu);
        // After clrMem every remembered entry is 0xFFFD while the table holds 0xFFFF, so each
        // entry differs; the "after reset" row of differenceCount counts 3, the cap.
        QCOMPARE(A::remembered(cam, i), quint16(0xFFFD));
    }
    // The reset leaves the redraw bookkeeping alone.
    QVERIFY(A::unchanged(cam));
    QCOMPARE(A::stableTicks(cam), 5);
}

void tst_camera::differenceCount_data()
{
    QTest::addColumn<bool>("afterReset");
    QTest::addColumn<QList<int>>("changed");
    QTest::addColumn<int>("expected");

    QTest::newRow("nothing") << false << QList<int>{} << 0;
    QTest::newRow("one") << false << QList<int>{camera::TAP_VIDEO_FPS} << 1;
    QTest::newRow("two") << false << QList<int>{camera::TAP_VIDEO_FPS, camera::TAP_BATTERY} << 2;
    QTest::newRow("three") << false << QList<int>{0, 2, 3} << 3;
    QTest::newRow("many count as three") << false << QList<int>{0, 2, 3, 4, 5, 6, 8} << 3;
    // The power entry lies outside the remembered part but still counts when it differs.
    QTest::newRow("power entry counts") << false << QList<int>{camera::TAP_CAMERA_POWER} << 1;
    // In variant b the last entry lies past the power entry, and it is still counted.
    QTest::newRow("last entry counts") << false << QList<int>{camera::TAP_INFO_COUNT - 1} << 1;
    QTest::newRow("after reset") << true << QList<int>{} << 3;
}

void tst_camera::differenceCount()
{
    QFETCH(bool, afterReset);
    QFETCH(QList<int>, changed);
    QFETCH(int, expected);

    camera cam;
    if (afterReset)
        cam.clrMem();
    // Writing 1 makes the entry differ from the 0xFFFF held in both copies.
    for (int index : changed)
        A::set(cam, index, 1);
    QCOMPARE(A::countDifferences(cam), expected);
    cam.getDiffcnt();
    // After getDiffcnt the stored count equals what countDifferences returned.
    QCOMPARE(A::diffcnt(cam), expected);
}

void tst_camera::redrawDecision_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<bool>("unchanged");
    QTest::addColumn<int>("ticks");

    // The baseline status has been seen once; the flag is set and the counter
    // at 2 when the next status arrives.
    QTest::newRow("same status again") << Change{} << 0 << true << 2;
    QTest::newRow("a setting changed") << Change{{camera::TAP_VIDEO_FPS, 5}} << 1 << false << 0;
    // The power entry is never refreshed in the remembered copy, so it adds
    // one difference of its own.
    QTest::newRow("battery changed, few differences") << Change{{camera::TAP_BATTERY, 2}} << 1 << true << 2;
    QTest::newRow("battery changed, many differences")
        << Change{{camera::TAP_BATTERY, 2}, {camera::TAP_VIDEO_FPS, 5}} << 1 << false << 0;
    // The remaining-video entry going to 0xFFFF still triggers a redraw but leaves the stability
    // run alone.
    QTest::newRow("card taken out") << Change{{camera::TAP_REMAINING_VIDEO, 0xFFFF}} << 1 << true << 2;
    QTest::newRow("model unknown") << Change{{camera::TAP_BACPAC_MODEL, 0xFFFF}} << 0 << true << 2;
    // Code 4 is not a mode on kHero3Black (see nextMode_data), so no redraw is sent.
    QTest::newRow("mode unknown") << Change{{camera::TAP_CURRENT_MODE, 4}} << 0 << true << 2;
    QTest::newRow("camera off") << Change{{camera::TAP_CAMERA_POWER, 0}, {camera::TAP_VIDEO_FPS, 5}} << 0
                                << true << 2;
}

void tst_camera::redrawDecision()
{
    QFETCH(Change, change);
    QFETCH(int, emitted);
    QFETCH(bool, unchanged);
    QFETCH(int, ticks);

    camera cam;
    QSignalSpy ready(&cam, &camera::readycamstatus);
    // The baseline has a known model and mode with power on, which the no-emission rows then break
    // one at a time.
    const Change baseline = {{camera::TAP_BACPAC_MODEL, kHero3Black}, {camera::TAP_CURRENT_MODE, 0},
                             {camera::TAP_CAMERA_POWER, 1},           {camera::TAP_BATTERY, 3},
                             {camera::TAP_REMAINING_VIDEO, 100},      {camera::TAP_VIDEO_FPS, 1}};
    for (const auto& entry : baseline)
        A::set(cam, entry.first, quint16(entry.second));
    // The first processed status differs from the reset values, so it always emits once.
    A::processStatus(cam);
    QCOMPARE(ready.count(), 1);
    ready.clear();

    // Simulates a stable run before the change, so each row shows whether the flag and the counter
    // are kept or reset.
    A::setStability(cam, true, 2);
    for (const auto& entry : change)
        A::set(cam, entry.first, quint16(entry.second));
    A::processStatus(cam);
    QCOMPARE(ready.count(), emitted);
    QCOMPARE(A::unchanged(cam), unchanged);
    QCOMPARE(A::stableTicks(cam), ticks);
    // The leading part is remembered whatever was decided; the power entry never.
    for (int i = 0; i < camera::kRememberedCount; ++i)
        QCOMPARE(unsigned(A::remembered(cam, i)), cam.getCameraInfo(i));
    QCOMPARE(A::remembered(cam, camera::TAP_CAMERA_POWER), quint16(0xFFFF));
}

void tst_camera::continuityCheck()
{
    camera cam;
    QSignalSpy show(&cam, &camera::sig_start_show);

    // Camera not on: nothing counts.
    A::setStability(cam, true, 0);
    for (int i = 0; i < 5; ++i)
        cam.slot_check_continuous();
    QCOMPARE(A::stableTicks(cam), 0);
    QCOMPARE(show.count(), 0);

    A::set(cam, camera::TAP_CAMERA_POWER, 1);
    cam.slot_check_continuous();
    cam.slot_check_continuous();
    QCOMPARE(show.count(), 0);
    // The third stable check with power at 1 emits sig_start_show; earlier checks only count.
    cam.slot_check_continuous();
    QCOMPARE(show.count(), 1);
    // The count goes on without a second emission.
    cam.slot_check_continuous();
    cam.slot_check_continuous();
    QCOMPARE(show.count(), 1);
    QCOMPARE(A::stableTicks(cam), 5);

    // A change restarts the run.
    A::setStability(cam, false, 5);
    // A cleared flag resets the run to 0, and three more stable checks emit again, which makes the
    // second emission.
    cam.slot_check_continuous();
    QCOMPARE(A::stableTicks(cam), 0);
    A::setStability(cam, true, 0);
    for (int i = 0; i < 3; ++i)
        cam.slot_check_continuous();
    QCOMPARE(show.count(), 2);
}

void tst_camera::currentModel_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("hero4");

    // Codes 0 to 2 are the family isHero4Family reports, matching the isHero4 bound used by the
    // value tests.
    QTest::newRow("0") << 0 << "GOPRO4 BLACK" << true;
    QTest::newRow("1") << 1 << "GOPRO4 SILVER" << true;
    QTest::newRow("2") << 2 << "GOPRO4 SESSION" << true;
    QTest::newRow("3") << 3 << "GOPRO3 WHITE" << false;
    QTest::newRow("4") << 4 << "GOPRO3 SILVER" << false;
    QTest::newRow("5") << 5 << "GOPRO3 BLACK" << false;
    QTest::newRow("10") << 10 << "GOPRO3+SILVER" << false;
    QTest::newRow("11") << 11 << "GOPRO3+BLACK" << false;
    QTest::newRow("6") << 6 << "X" << false;
    QTest::newRow("15") << 15 << "X" << false;
    QTest::newRow("not reported") << 0xFFFF << "X" << false;
}

void tst_camera::currentModel()
{
    QFETCH(int, code);
    QFETCH(QString, model);
    QFETCH(bool, hero4);

    camera cam;
    A::set(cam, camera::TAP_BACPAC_MODEL, quint16(code));
    QCOMPARE(cam.getCurrentModel(), model);
    QCOMPARE(cam.isHero4Family(), hero4);
    // The raw code reads back unchanged even when the model text is "X".
    QCOMPARE(cam.getCameraInfo(camera::TAP_BACPAC_MODEL), unsigned(code));
}

void tst_camera::nextMode_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("next");

    const struct {
        const char* name;
        int model;
        // Only the listed codes have a next mode. A SETTING code leads back to VIDEO, and the
        // Session goes from MULTISHOT straight to VIDEO.
        QList<QPair<int, const char*>> cycle;  // mode code, next mode; every other code gives "X"
        QStringList current;                   // current mode text of codes 0..7
    } families[] = {
        {"h4 black",
         kHero4Black,
         {{0, "PHOTO"}, {1, "MULTISHOT"}, {2, "SETTING"}, {5, "VIDEO"}},
         {"VIDEO", "PHOTO", "MULTISHOT", "X", "PLAYBACK", "SETTING", "X", "X"}},
        {"h4 silver",
         kHero4Silver,
         {{0, "PHOTO"}, {1, "MULTISHOT"}, {2, "SETTING"}, {5, "VIDEO"}},
         {"VIDEO", "PHOTO", "MULTISHOT", "X", "PLAYBACK", "SETTING", "X", "X"}},
        {"h4 session",
         kHero4Session,
         {{0, "PHOTO"}, {1, "MULTISHOT"}, {2, "VIDEO"}},
         {"VIDEO", "PHOTO", "MULTISHOT", "X", "PLAYBACK", "SETTING", "X", "X"}},
        {"h3 black",
         kHero3Black,
         {{0, "PHOTO"}, {1, "BURST"}, {2, "TIMELAPSE"}, {3, "SETTING"}, {5, "VIDEO"}, {7, "VIDEO"}},
         {"VIDEO", "PHOTO", "BURST", "TIMELAPSE", "X", "PLAYBACK", "X", "SETTING"}},
        {"no camera",
         kNoModel,
         {{0, "PHOTO"}, {1, "BURST"}, {2, "TIMELAPSE"}, {3, "SETTING"}, {5, "VIDEO"}, {7, "VIDEO"}},
         {"VIDEO", "PHOTO", "BURST", "TIMELAPSE", "X", "PLAYBACK", "X", "SETTING"}},
    };
    for (const auto& family : families) {
        // Codes 8 and 0xFFFF lie outside the eight-entry current table, so both texts are "X" for
        // them.
        for (int mode : {0, 1, 2, 3, 4, 5, 6, 7, 8, 0xFFFF}) {
            QString next = "X";
            for (const auto& step : family.cycle) {
                if (step.first == mode)
                    next = step.second;
            }
            // With no model the H3 tables apply, as the "no camera" entry shows.
            const QString current = mode < 8 ? family.current[mode] : "X";
            QTest::addRow("%s mode %d", family.name, mode) << family.model << mode << current << next;
        }
    }
}

void tst_camera::nextMode()
{
    QFETCH(int, model);
    QFETCH(int, mode);
    QFETCH(QString, current);
    QFETCH(QString, next);

    camera cam;
    A::set(cam, camera::TAP_BACPAC_MODEL, quint16(model));
    A::set(cam, camera::TAP_CURRENT_MODE, quint16(mode));
    QCOMPARE(cam.getCurrentMode(), current);
    QCOMPARE(cam.getNextMode(), next);
}

// ---- power, streaming, secrets -----------------------------------------------

void tst_camera::failedPowerRequest_data()
{
    QTest::addColumn<quint16>("model");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("retry");  // the command queued again; empty: none

    const QString pw = "http://10.5.5.9/bacpac/PW?t=" + kPassword;
    const bool a = kVariantA;
    // Only OMBRA_VARIANT_A queues the same power command again. The H4 row and a shutter request
    // are never retried in either build.
    QTest::newRow("power off") << kHero3Black << pw + "&p=%00" << (a ? "POWER,OFF" : "");
    QTest::newRow("power on") << kHero3Black << pw + "&p=%01" << (a ? "POWER,ON" : "");
    QTest::newRow("no camera yet") << kNoModel << pw + "&p=%01" << (a ? "POWER,ON" : "");
    QTest::newRow("hero4") << kHero4Black << pw + "&p=%00"
                           << "";
    QTest::newRow("other request") << kHero3Black << "http://10.5.5.9/bacpac/SH?t=pw&p=%01"
                                   << "";
}

void tst_camera::failedPowerRequest()
{
    QFETCH(quint16, model);
    QFETCH(QString, url);
    QFETCH(QString, retry);

    camera cam;
    A::set(cam, camera::TAP_BACPAC_MODEL, model);
    // Retried as it was, three times at most, then given up.
    for (int i = 0; i < 5; ++i)
        cam.processfaildata(url);
    // Five failures give three retries: the round stops after three.
    const QStringList expected = retry.isEmpty() ? QStringList() : QStringList({retry, retry, retry});
    QCOMPARE(A::queue(cam), expected);
    const int retried = retry.isEmpty() ? 0 : 1;

    // The other power request failing starts a round of its own.
    const QString other = url.left(url.size() - 1) + (url.endsWith(QLatin1Char('0')) ? "1" : "0");
    cam.processfaildata(other);
    QCOMPARE(A::queue(cam).size(), expected.size() + retried);

    // A new power command from a screen starts a fresh round.
    cam.setCmdQueueData("POWER,OFF");
    cam.processfaildata(url);
    QCOMPARE(A::queue(cam).size(), expected.size() + retried + 1 + retried);
}

void tst_camera::streamingShow_data()
{
    QTest::addColumn<quint16>("model");
    QTest::addColumn<int>("fwMajor");
    QTest::addColumn<bool>("queuesPreview");

    QTest::newRow("hero4") << kHero4Black << 2 << false;
    QTest::newRow("hero3") << kHero3Black << 3 << true;
    QTest::newRow("hero3+ old firmware") << kHero3PlusBlack << 1 << true;
    // remote_ui_b sends the preview of a newer HERO3+ at once; remote_ui_a queues it.
    QTest::newRow("hero3+ new firmware") << kHero3PlusSilver << 2 << kVariantA;
    QTest::newRow("no camera") << kNoModel << 2 << true;
}

void tst_camera::streamingShow()
{
    QFETCH(quint16, model);
    QFETCH(int, fwMajor);
    QFETCH(bool, queuesPreview);

    camera cam;
    A::set(cam, camera::TAP_BACPAC_MODEL, model);
    cam.m_fw_major = fwMajor;
    cam.m_stream_stopped = true;
    cam.hero4_streaming_show();
    QCOMPARE(A::queue(cam), queuesPreview ? QStringList({"PREVIEW"}) : QStringList());
    const bool hero4 = cam.isHero4Family();
    // Showing clears the stopped flag only for the H4 family; stopping sets it only for that
    // family.
    QCOMPARE(cam.m_stream_stopped, !hero4);

    cam.m_stream_stopped = false;
    cam.hero4_streaming_stop();
    QCOMPARE(cam.m_stream_stopped, hero4);
}

void tst_camera::hero4PowerEvents()
{
    camera cam;
    QSignalSpy down(&cam, &camera::sig_goto_powerdown);
    QSignalSpy up(&cam, &camera::sig_goto_powerup);

    // A power-off from the H4 link writes 0 into the power entry before the signal, and the
    // power-on writes 1.
    emit cam.m_commserver_hero4->hero4_status_power_off();
    QCOMPARE(cam.getCameraInfo(camera::TAP_CAMERA_POWER), 0u);
    QCOMPARE(down.count(), 1);

#if !defined(OMBRA_VARIANT_A)
    // The spy is made only when OMBRA_VARIANT_A is undefined; in that build power-on also raises
    // sig_camera_data_ok once.
    QSignalSpy dataOk(&cam, &camera::sig_camera_data_ok);
#endif
    emit cam.m_commserver_hero4->hero4_status_power_on();
    QCOMPARE(cam.getCameraInfo(camera::TAP_CAMERA_POWER), 1u);
    QCOMPARE(up.count(), 1);
#if !defined(OMBRA_VARIANT_A)
    QCOMPARE(dataOk.count(), 1);
#endif

    QSignalSpy looping(&cam, &camera::sig_looping_setting_not_support);
    emit cam.m_commserver_hero4->hero4_looping_not_support();
    QCOMPARE(looping.count(), 1);
}

void tst_camera::redaction_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("expected");

    QTest::newRow("password with value") << "http://10.5.5.9/camera/PV?t=s3cret&p=%02"
                                         << "http://10.5.5.9/camera/PV?t=***&p=%02";
    QTest::newRow("password at end") << "http://10.5.5.9/camera/cv?t=s3cret"
                                     << "http://10.5.5.9/camera/cv?t=***";
    // The value after t= becomes *** even when it is empty.
    QTest::newRow("empty password") << "http://10.5.5.9/camera/cv?t="
                                    << "http://10.5.5.9/camera/cv?t=***";
    QTest::newRow("pin") << "GET /gpPair?c=start&pin=1234&mode=0 HTTP/1.1\r\n\r\n"
                         << "GET /gpPair?c=start&pin=***&mode=0 HTTP/1.1\r\n\r\n";
    QTest::newRow("network key") << "GET /gp/gpControl/command/wireless/ap/ssid?ssid=MyCam&pw=key123 HTTP/1.0"
                                 << "GET /gp/gpControl/command/wireless/ap/ssid?ssid=MyCam&pw=*** HTTP/1.0";
    QTest::newRow("no secret") << "http://10.5.5.9/gp/gpControl/command/mode?p=1"
                               << "http://10.5.5.9/gp/gpControl/command/mode?p=1";
    // "start=" contains "t=" but is not the t key, so nothing is replaced.
    QTest::newRow("not a key") << "http://10.5.5.9/x?start=1"
                               << "http://10.5.5.9/x?start=1";
}

void tst_camera::redaction()
{
    QFETCH(QString, request);
    QFETCH(QString, expected);
    QCOMPARE(redactRequest(request), expected);
}

namespace {

// A plain function pointer cannot capture, so the handler reaches the test's list through this
// pointer; it is set before installing and cleared after restoring.
QStringList* g_messages = nullptr;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages->append(message);
}

}  // namespace

void tst_camera::noSecretInLogs()
{
    const QString secret = "Zq7secret";
    QStringList messages;
    g_messages = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);

    {
        Stepper s(kHero3Black);
        s.cam.setPassword(secret);
        A::set(s.cam, camera::TAP_CAMERA_POWER, 1);
        s.cam.timerRestart(0);
        s.cam.setCmdQueueData("POWER,OFF");
        s.cam.setCmdQueueData("CAM-MODE,VIDEO");
        // Twelve cycles take the queued commands and the polls past one HEAD cycle, each built
        // with the secret.
        s.run(12);
        s.cam.processfaildata("http://10.5.5.9/bacpac/PW?t=" + secret + "&p=%00");
        s.cam.processfaildata("http://10.5.5.9/camera/CM?t=" + secret + "&p=%00");
        A::set(s.cam, camera::TAP_BACPAC_MODEL, kHero4Black);
        for (const char* cmd : {"CAM-MODE,PHOTO", "POWER,OFF", "OPERATION,START", "HIGHTLIGHT,TAG-HIGHLIGHT"})
            s.cam.getCommand(cmd);
        // The H3 link gets a request holding the password directly, to check its own logging.
        s.cam.m_commserver->processhttpcomm("http://10.5.5.9/camera/PV?t=" + secret + "&p=%02");
    }

    qInstallMessageHandler(previous);
    g_messages = nullptr;
    // Without at least one message the loop below would pass having checked nothing.
    QVERIFY(!messages.isEmpty());
    for (const QString& message : messages)
        QVERIFY2(!message.contains(secret), qPrintable(message));
}

// ---- the engine thread -------------------------------------------------------

void tst_camera::threadStartsQueuesAndStops()
{
    QStringList received;
    QObject sink;  // declared before the camera: pending deliveries die with it
    auto cam = std::make_unique<camera>();
    cam->setPassword(kPassword);
    // With sink as context the lambda runs in the GUI thread, so received is appended only while
    // the QTRY loops spin the event loop.
    connect(cam.get(), &camera::requestprocessing, &sink, [&received](const QString& r) { received << r; });

    cam->setCmdQueueData("CAM-MODE,VIDEO");
    cam->setCommandThread();
    QVERIFY(cam->isRunning());
    // Starting it again changes nothing.
    cam->setCommandThread();
    QVERIFY(cam->isRunning());

    // Idle: nothing is sent.
    A::set(*cam, camera::TAP_BACPAC_MODEL, kHero3Black);
    A::set(*cam, camera::TAP_CAMERA_POWER, 1);
    // The gate is still closed, so the queued command waits and 50 ms bring no request.
    QTest::qWait(50);
    QVERIFY(received.isEmpty());

    // Polling: the queued command, then the polls, arrive in the GUI thread.
    const QString mode = kH + "camera/CM?t=" + kPassword + "&p=%01";
    cam->setCmdQueueData("CAM-MODE,PHOTO");
    cam->timerRestart(0);
    QTRY_VERIFY_WITH_TIMEOUT(received.contains(mode), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(received.contains(kH + "bacpac/se?t=" + kPassword), 10000);
    // The queued command arrives before the first IDLE1 poll, as in loopCommandsBeforePolls.
    QVERIFY(received.indexOf(mode) < received.indexOf(kH + "bacpac/se?t=" + kPassword));

    // Commands from several threads while the engine drains the queue.
    QList<QThread*> writers;
    for (int t = 0; t < 3; ++t) {
        // Three threads queue 600 commands in all while the engine takes them out; each is joined
        // within 10 s before it is deleted.
        writers << QThread::create([&cam] {
            for (int i = 0; i < 200; ++i)
                cam->setCmdQueueData("ZOOM,1");
        });
        writers.last()->start();
    }
    for (QThread* writer : writers) {
        QVERIFY(writer->wait(10000));
        delete writer;
    }

    cam->timerStop();
    // timerStop empties the queue whatever the writers left in it.
    QVERIFY(A::queue(*cam).isEmpty());
    cam.reset();  // waits for the thread to end
}

// No windows are needed, so the test runs with a core application.
QTEST_GUILESS_MAIN(tst_camera)
#include "tst_camera.moc"

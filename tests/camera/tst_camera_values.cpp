// The setting value tables of every model in both directions, and the
// current-setting accessors that pick the connected model's table.  Built
// once per program variant.
#include "camera_values_support.h"

#include <QtTest>

#include <functional>

using namespace values_test;

namespace {

using ToCode = std::function<unsigned(const camera&, const QString&)>;
using ToText = std::function<QString(const camera&)>;

// Wraps a text-to-code member of camera as a ToCode; the result is cast to unsigned so that
// members returning uint and members returning ushort both fit the one function type and compare
// against the same expected codes.
template <typename R>
ToCode codeFn(R (camera::*f)(QString) const)
{
    // The member pointer is captured by value, so the returned function can be stored in a test
    // row and called later on any camera.
    return [f](const camera& c, const QString& text) { return unsigned((c.*f)(text)); };
}

// Wraps a no-argument const member of camera that returns QString as a ToText, which reads
// whatever value is currently loaded into the camera.
ToText textFn(QString (camera::*f)() const)
{
    return [f](const camera& c) { return (c.*f)(); };
}

// Code expected from a to-code function for unknown text when a row does not say otherwise; it is
// the default for h4 rows and for add rows.
constexpr unsigned k99 = 99;
// HERO4 BLACK is the model loaded by default for h4 rows and for every h3 row.
constexpr quint16 h4b = camera::MODEL_HERO4_BLACK;
constexpr quint16 h4s = camera::MODEL_HERO4_SILVER;
constexpr quint16 ses = camera::MODEL_HERO4_SESSION;
// Code expected for unknown text from HERO3-family functions, from models without the setting,
// from models that take no value, and for video resolution on a HERO4.
constexpr unsigned k65535 = 65535;

// One table function pair: the rows it holds while `model` is connected.
struct TableCase {
    // When null, tables() checks only the text direction and skips every to-code check.
    ToCode toCode;  // null: the model takes no value of this setting
    ToText toText;
    // Status index that load() fills with each row's code before the text function is read.
    int index;
    // Held as a pointer so the case can be copied through QVariant by QFETCH; it points at one of
    // the shared tables rather than at a copy.
    const Rows* rows;
    // Code the to-code function must return for text outside the table, and for a row's shown text
    // when that row has a separate accepted text.
    unsigned missing;
    // Model code loaded with each value, so functions that choose their table by connected model
    // read the intended one.
    quint16 model;
};

// Which table an accessor uses on one model.
struct Served {
    // The default-constructed Served, written {} or none in the data, therefore means the model
    // lacks the setting.
    const Rows* rows = nullptr;  // null: the model lacks the setting
    // When false, the getter still shows this table's text, but the setter must return k65535 for
    // every text, including texts this table holds.
    bool takes = true;           // false: the model shows values but takes none
};

// An accessor pair and its table on each of the eight models, in the order
// of kModels (the last two, no camera, are never served).
struct AccessorCase {
    // Reads the current setting of whichever model is loaded; it is checked against the served
    // table for that model.
    ToText getter;
    // When null, accessors() checks only the getter for this case.
    ToCode setter;  // null: there is no setter
    int index;
    // Used only for HERO4 models that take values; every other model that has the setting expects
    // k65535 for unknown text.
    unsigned hero4Missing;
    // Must hold exactly eight entries; accessors() checks this before using it.
    QList<Served> served;
};

}  // namespace

// Registering both structs lets QTest::addColumn and QFETCH store them in QVariant; without it the
// data columns would not compile.
Q_DECLARE_METATYPE(TableCase)
Q_DECLARE_METATYPE(AccessorCase)

class tst_camera_values : public QObject {
    Q_OBJECT

private slots:
    // Each *_data slot fills rows that QtTest then runs through the matching slot once per row.
    void tables_data();
    void tables();
    void accessors_data();
    void accessors();
};

// ---- tables ----------------------------------------------------------------------

void tst_camera_values::tables_data()
{
    // One column per row, holding the whole TableCase, so each row name in the test log names the
    // table under test.
    QTest::addColumn<TableCase>("table");
    using C = camera;
    // Defaults make most rows HERO4 BLACK with k99 as the missing code; a row overrides only what
    // differs, for example video res passes k65535.
    auto h4 = [](const char* name, ToCode to, ToText from, int index, const Rows& rows,
                 unsigned missing = k99, quint16 model = h4b) {
        // The rows argument is a reference, so its address is stored; the table must outlive the
        // test run.
        QTest::newRow(name) << TableCase{to, from, index, &rows, missing, model};
    };
    // clang-format off
    h4("video res", codeFn(&C::gopro4_video_res_to_uint), textFn(&C::gopro4_video_res_to_string), C::TAP_VIDEO_RESOLUTION, kV1, k65535);
    // Rows from here to multi ev use the default model and missing code.
    h4("video fps", codeFn(&C::gopro4_video_fps_to_uint), textFn(&C::gopro4_video_fps_to_string), C::TAP_VIDEO_FPS, kV2);
    h4("video fov", codeFn(&C::gopro4_video_fov_to_uint), textFn(&C::gopro4_video_fov_to_string), C::TAP_VIDEO_FOV, kFov);
    h4("video + photo interval", codeFn(&C::gopro4_video_plus_photo_interval_to_uint), textFn(&C::gopro4_video_plus_photo_interval_to_string), C::TAP_VIDEO_PHOTO_INTERVAL, kV4);
    h4("time lapse video interval", codeFn(&C::gopro4_video_plus_timelapse_interval_to_uint), textFn(&C::gopro4_video_plus_timelapse_interval_to_string), C::TAP_VIDEO_TIMELAPSE_INTERVAL, kV5);
    h4("looping", codeFn(&C::gopro4_video_looping_to_uint), textFn(&C::gopro4_video_looping_to_string), C::TAP_VIDEO_LOOPING_INTERVAL, kV6);
    h4("video low light", codeFn(&C::gopro4_video_low_light_to_uint), textFn(&C::gopro4_video_low_light_to_string), C::TAP_VIDEO_LOWLIGHT, kOffOn);
    h4("video spot meter", codeFn(&C::gopro4_video_spot_meter_to_uint), textFn(&C::gopro4_video_spot_meter_to_string), C::TAP_VIDEO_SPOTMETER, kOffOn);
    h4("video protune", codeFn(&C::gopro4_video_protune_to_uint), textFn(&C::gopro4_video_protune_to_string), C::TAP_VIDEO_PROTUNE, kOffOn);
    h4("video white balance", codeFn(&C::gopro4_video_protune_white_balance_to_uint), textFn(&C::gopro4_video_protune_white_balance_to_string), C::TAP_VIDEO_PROTUNE_WB, kS2);
    h4("video colour", codeFn(&C::gopro4_video_protune_color_to_uint), textFn(&C::gopro4_video_protune_color_to_string), C::TAP_VIDEO_PROTUNE_COLOR, kS3);
    h4("video iso", codeFn(&C::gopro4_video_protune_iso_limit_to_uint), textFn(&C::gopro4_video_protune_iso_limit_to_string), C::TAP_VIDEO_PROTUNE_ISO, kV7);
    h4("video sharpness", codeFn(&C::gopro4_video_protune_sharpness_to_uint), textFn(&C::gopro4_video_protune_sharpness_to_string), C::TAP_VIDEO_PROTUNE_SHARPNESS, kV8);
    h4("video ev", codeFn(&C::gopro4_video_protune_ev_comp_to_uint), textFn(&C::gopro4_video_protune_ev_comp_to_string), C::TAP_VIDEO_PROTUNE_EV, kS4);
    // The photo res rows use one function pair on five different models; BLACK and SILVER expect
    // kP2Full, while every other model, including none reported, expects kP2Short, so the model
    // alone picks the table.
    h4("photo res black", codeFn(&C::gopro4_photo_res_to_uint), textFn(&C::gopro4_photo_res_to_string), C::TAP_PHOTO_RESOLUTION, kP2Full);
    h4("photo res silver", codeFn(&C::gopro4_photo_res_to_uint), textFn(&C::gopro4_photo_res_to_string), C::TAP_PHOTO_RESOLUTION, kP2Full, k99, h4s);
    h4("photo res session", codeFn(&C::gopro4_photo_res_to_uint), textFn(&C::gopro4_photo_res_to_string), C::TAP_PHOTO_RESOLUTION, kP2Short, k99, ses);
    h4("photo res hero3", codeFn(&C::gopro4_photo_res_to_uint), textFn(&C::gopro4_photo_res_to_string), C::TAP_PHOTO_RESOLUTION, kP2Short, k99, C::MODEL_HERO3_BLACK);
    h4("photo res no camera", codeFn(&C::gopro4_photo_res_to_uint), textFn(&C::gopro4_photo_res_to_string), C::TAP_PHOTO_RESOLUTION, kP2Short, k99, kNotReported);
    h4("continuous", codeFn(&C::gopro4_photo_continuous_to_uint), textFn(&C::gopro4_photo_continuous_interval_to_string), C::TAP_PHOTO_CONTINUOUS_RATE, kP1);
    h4("photo night shutter", codeFn(&C::gopro4_photo_night_shutter_to_uint), textFn(&C::gopro4_photo_night_shutter_to_string), C::TAP_PHOTO_NIGHT_SHUTTER, kS5);
    h4("photo spot meter", codeFn(&C::gopro4_photo_spot_meter_to_uint), textFn(&C::gopro4_photo_spot_meter_to_string), C::TAP_PHOTO_SPOTMETER, kOffOn);
    h4("photo protune", codeFn(&C::gopro4_photo_protune_to_uint), textFn(&C::gopro4_photo_protune_to_string), C::TAP_PHOTO_PROTUNE, kOffOn);
    h4("photo white balance", codeFn(&C::gopro4_photo_protune_white_balance_to_uint), textFn(&C::gopro4_photo_protune_white_balance_to_string), C::TAP_PHOTO_PROTUNE_WB, kS2);
    h4("photo colour", codeFn(&C::gopro4_photo_protune_color_to_uint), textFn(&C::gopro4_photo_protune_color_to_string), C::TAP_PHOTO_PROTUNE_COLOR, kS3);
    h4("photo iso", codeFn(&C::gopro4_photo_protune_iso_limit_to_uint), textFn(&C::gopro4_photo_protune_iso_limit_to_string), C::TAP_PHOTO_PROTUNE_ISO, kS6);
    h4("photo sharpness", codeFn(&C::gopro4_photo_protune_sharpness_to_uint), textFn(&C::gopro4_photo_protune_sharpness_to_string), C::TAP_PHOTO_PROTUNE_SHARPNESS, kS7);
    h4("photo ev", codeFn(&C::gopro4_photo_protune_ev_comp_to_uint), textFn(&C::gopro4_photo_protune_ev_comp_to_string), C::TAP_PHOTO_PROTUNE_EV, kS4);
    h4("multi time-lapse", codeFn(&C::gopro4_multi_timelapse_interval_to_uint), textFn(&C::gopro4_multi_timelapse_interval_to_string), C::TAP_MULTI_TIMELAPSE_INTERVAL, kTimelapse);
    h4("burst", codeFn(&C::gopro4_multi_burst_rate_to_uint), textFn(&C::gopro4_multi_burst_rate_to_string), C::TAP_MULTI_BURST_RATE, kM2);
    // Multi res follows the same split: HERO4 BLACK reads kP2Full and SESSION reads kP2Short.
    h4("multi res black", codeFn(&C::gopro4_multi_photo_res_to_uint), textFn(&C::gopro4_multi_photo_res_to_string), C::TAP_MULTI_RESOLUTION, kP2Full);
    h4("multi res session", codeFn(&C::gopro4_multi_photo_res_to_uint), textFn(&C::gopro4_multi_photo_res_to_string), C::TAP_MULTI_RESOLUTION, kP2Short, k99, ses);
    h4("night-lapse shutter", codeFn(&C::gopro4_multi_nightlapse_shutter_to_uint), textFn(&C::gopro4_multi_nightlapse_shutter_to_string), C::TAP_MULTI_NIGHT_SHUTTER, kS5);
    h4("night-lapse interval", codeFn(&C::gopro4_multi_nightlapse_interval_to_uint), textFn(&C::gopro4_multi_nightlapse_interval_to_string), C::TAP_MULTI_NIGHT_INTERVAL, kM3);
    h4("multi spot meter", codeFn(&C::gopro4_multi_spot_meter_to_uint), textFn(&C::gopro4_multi_spot_meter_to_string), C::TAP_MULTI_SPOTMETER, kOffOn);
    h4("multi protune", codeFn(&C::gopro4_multi_protune_to_uint), textFn(&C::gopro4_multi_protune_to_string), C::TAP_MULTI_PROTUNE, kOffOn);
    h4("multi white balance", codeFn(&C::gopro4_multi_protune_white_balance_to_uint), textFn(&C::gopro4_multi_protune_white_balance_to_string), C::TAP_MULTI_PROTUNE_WB, kS2);
    h4("multi colour", codeFn(&C::gopro4_multi_protune_color_to_uint), textFn(&C::gopro4_multi_protune_color_to_string), C::TAP_MULTI_PROTUNE_COLOR, kS3);
    h4("multi iso", codeFn(&C::gopro4_multi_protune_iso_limit_to_uint), textFn(&C::gopro4_multi_protune_iso_limit_to_string), C::TAP_MULTI_PROTUNE_ISO, kS6);
#if !defined(OMBRA_VARIANT_A)
    // The second reader only produces text, so toCode is null; the row exists only when
    // OMBRA_VARIANT_A is not defined.
    h4("multi iso, second reader", nullptr, textFn(&C::gopro4_multi_protune_iso_limit_multi_to_string), C::TAP_MULTI_PROTUNE_ISO, kS6);
#endif
    h4("multi sharpness", codeFn(&C::gopro4_multi_protune_sharpness_to_uint), textFn(&C::gopro4_multi_protune_sharpness_to_string), C::TAP_MULTI_PROTUNE_SHARPNESS, kS7);
    h4("multi ev", codeFn(&C::gopro4_multi_protune_ev_comp_to_uint), textFn(&C::gopro4_multi_protune_ev_comp_to_string), C::TAP_MULTI_PROTUNE_EV, kS4);

    // The HERO3-family functions read their own model's rows whatever camera
    // is connected; a HERO4 is connected here to show it.
    auto h3 = [](const char* name, ToCode to, ToText from, int index, const Rows& rows) {
        // Every HERO3-family row expects k65535 for unknown text and connects a HERO4 BLACK, not
        // the model the function is named for.
        QTest::newRow(name) << TableCase{to, from, index, &rows, k65535, h4b};
    };
    // The same shared table can serve several functions; for example, kH3FpsBlack is expected from
    // both the 3+black and the 3 black fps readers.
    h3("3+black video res", codeFn(&C::gopro3plus_black_video_res_to_ushort), textFn(&C::gopro3plus_black_video_res_to_string), C::TAP_VIDEO_RESOLUTION, kH3ResPlusBlack);
    h3("3+black video fps", codeFn(&C::gopro3plus_black_video_fps_to_ushort), textFn(&C::gopro3plus_black_video_fps_to_string), C::TAP_VIDEO_FPS, kH3FpsBlack);
    h3("3+black video fov", codeFn(&C::gopro3plus_black_video_fov_to_ushort), textFn(&C::gopro3plus_black_video_fov_to_string), C::TAP_VIDEO_FOV, kFov);
    h3("3+black photo res", codeFn(&C::gopro3plus_black_photo_res_to_ushort), textFn(&C::gopro3plus_black_photo_res_to_string), C::TAP_PHOTO_RESOLUTION, kH3PhotoBlack);
    h3("3+black photo sps", codeFn(&C::gopro3plus_black_photo_sps_to_ushort), textFn(&C::gopro3plus_black_photo_sps_to_string), C::TAP_PHOTO_CONTINUOUS_RATE, kH3Continuous);
    h3("3+black burst", codeFn(&C::gopro3plus_black_burst_mode_to_ushort), textFn(&C::gopro3plus_black_burst_mode_to_string), C::TAP_MULTI_BURST_RATE, kH3BurstBlack);
    h3("3+black time-lapse", codeFn(&C::gopro3plus_black_timelapse_mode_to_ushort), textFn(&C::gopro3plus_black_timelapse_mode_to_string), C::TAP_MULTI_TIMELAPSE_INTERVAL, kTimelapse);
    h3("3+silver video res", codeFn(&C::gopro3plus_silver_video_res_to_ushort), textFn(&C::gopro3plus_silver_video_res_to_string), C::TAP_VIDEO_RESOLUTION, kH3ResBasic);
    h3("3+silver video fps", codeFn(&C::gopro3plus_silver_video_fps_to_ushort), textFn(&C::gopro3plus_silver_video_fps_to_string), C::TAP_VIDEO_FPS, kH3FpsPlusSilver);
    h3("3+silver video fov", codeFn(&C::gopro3plus_silver_video_fov_to_ushort), textFn(&C::gopro3plus_silver_video_fov_to_string), C::TAP_VIDEO_FOV, kFov);
    h3("3+silver photo res", codeFn(&C::gopro3plus_silver_photo_res_to_ushort), textFn(&C::gopro3plus_silver_photo_res_to_string), C::TAP_PHOTO_RESOLUTION, kH3PhotoPlusSilver);
    h3("3+silver burst", codeFn(&C::gopro3plus_silver_burst_mode_to_ushort), textFn(&C::gopro3plus_silver_burst_mode_to_string), C::TAP_MULTI_BURST_RATE, kH3BurstPlusSilver);
    h3("3+silver time-lapse", codeFn(&C::gopro3plus_silver_timelapse_mode_to_ushort), textFn(&C::gopro3plus_silver_timelapse_mode_to_string), C::TAP_MULTI_TIMELAPSE_INTERVAL, kTimelapse);
    h3("3 black video res", codeFn(&C::gopro3_black_video_res_to_ushort), textFn(&C::gopro3_black_video_res_to_string), C::TAP_VIDEO_RESOLUTION, kH3ResBlack);
    h3("3 black video fps", codeFn(&C::gopro3_black_video_fps_to_ushort), textFn(&C::gopro3_black_video_fps_to_string), C::TAP_VIDEO_FPS, kH3FpsBlack);
    h3("3 black video fov", codeFn(&C::gopro3_black_video_fov_to_ushort), textFn(&C::gopro3_black_video_fov_to_string), C::TAP_VIDEO_FOV, kFov);
    h3("3 black photo res", codeFn(&C::gopro3_black_photo_res_to_ushort), textFn(&C::gopro3_black_photo_res_to_string), C::TAP_PHOTO_RESOLUTION, kH3PhotoBlack);
    h3("3 black photo sps", codeFn(&C::gopro3_black_photo_sps_to_ushort), textFn(&C::gopro3_black_photo_sps_to_string), C::TAP_PHOTO_CONTINUOUS_RATE, kH3Continuous);
    h3("3 black burst", codeFn(&C::gopro3_black_burst_mode_to_ushort), textFn(&C::gopro3_black_burst_mode_to_string), C::TAP_MULTI_BURST_RATE, kH3BurstBlack);
    h3("3 black time-lapse", codeFn(&C::gopro3_black_timelapse_mode_to_ushort), textFn(&C::gopro3_black_timelapse_mode_to_string), C::TAP_MULTI_TIMELAPSE_INTERVAL, kTimelapse);
    h3("3 silver video res", codeFn(&C::gopro3_silver_video_res_to_ushort), textFn(&C::gopro3_silver_video_res_to_string), C::TAP_VIDEO_RESOLUTION, kH3ResBasic);
    h3("3 silver video fps", codeFn(&C::gopro3_silver_video_fps_to_ushort), textFn(&C::gopro3_silver_video_fps_to_string), C::TAP_VIDEO_FPS, kH3FpsSilver);
    h3("3 silver video fov", codeFn(&C::gopro3_silver_video_fov_to_ushort), textFn(&C::gopro3_silver_video_fov_to_string), C::TAP_VIDEO_FOV, kFov);
    h3("3 silver photo res", codeFn(&C::gopro3_silver_photo_res_to_ushort), textFn(&C::gopro3_silver_photo_res_to_string), C::TAP_PHOTO_RESOLUTION, kH3PhotoSilver);
    h3("3 silver burst", codeFn(&C::gopro3_silver_burst_mode_to_ushort), textFn(&C::gopro3_silver_burst_mode_to_string), C::TAP_MULTI_BURST_RATE, kH3BurstSilver);
    h3("3 silver time-lapse", codeFn(&C::gopro3_silver_timelapse_mode_to_ushort), textFn(&C::gopro3_silver_timelapse_mode_to_string), C::TAP_MULTI_TIMELAPSE_INTERVAL, kTimelapse);
    // From here the rows cover the 3 white functions.
    h3("3 white video res", codeFn(&C::gopro3_white_video_res_ushort), textFn(&C::gopro3_white_video_res_to_string), C::TAP_VIDEO_RESOLUTION, kH3ResBasic);
    h3("3 white video fps", codeFn(&C::gopro3_white_video_fps_to_ushort), textFn(&C::gopro3_white_video_fps_to_string), C::TAP_VIDEO_FPS, kH3FpsWhite);
    // These two rows give no to-code function, so only the text direction of these tables is
    // checked.
    h3("3 white photo res", nullptr, textFn(&C::gopro3_white_photo_res_to_string), C::TAP_PHOTO_RESOLUTION, kH3PhotoWhite);
    h3("3 white burst", nullptr, textFn(&C::gopro3_white_burst_mode_to_string), C::TAP_MULTI_BURST_RATE, kH3BurstWhite);
    h3("3 white time-lapse", codeFn(&C::gopro3_white_timelapse_mode_to_ushort), textFn(&C::gopro3_white_timelapse_mode_to_string), C::TAP_MULTI_TIMELAPSE_INTERVAL, kTimelapse);
    // clang-format on
}

// Runs one TableCase: every row in both directions, then codes and texts outside the table.
void tst_camera_values::tables()
{
    // Copies the case out of the current data row.
    QFETCH(TableCase, table);
    // A fresh camera per data row, so nothing loaded by an earlier row carries over.
    camera cam;

    // For each row, the text must match after loading the row's code; the code must come back from
    // acceptedText(row) when a to-code function exists.
    for (const Row& row : *table.rows) {
        // Only the one index under test is given a value, together with the model code.
        load(cam, table.model, {{table.index, row.code}});
        // Table text is UTF-8, so it is converted before comparing with the returned QString.
        QCOMPARE(table.toText(cam), QString::fromUtf8(row.text));
        if (table.toCode) {
            // Comparing as unsigned matches the cast done in codeFn, so uint and ushort tables are
            // checked the same way.
            QCOMPARE(table.toCode(cam, acceptedText(row)), unsigned(row.code));
            // A value sent in other words than shown is not taken as shown.
            if (row.accepted)
                QCOMPARE(table.toCode(cam, QString::fromUtf8(row.text)), table.missing);
        }
    }
    // Any code outside the table must read back as "undefined"; the failure message names the code
    // that was tried.
    for (int code : codesOutside(*table.rows)) {
        load(cam, table.model, {{table.index, code}});
        // QVERIFY2 is used instead of QCOMPARE so that the failing code appears in the message.
        QVERIFY2(table.toText(cam) == "undefined", qPrintable(QString::number(code)));
    }
    // These texts are checked against the camera as last loaded, which does not matter for the
    // to-code direction.
    if (table.toCode) {
        for (const QString& text : textsOutside(*table.rows))
            QVERIFY2(table.toCode(cam, text) == table.missing, qPrintable('"' + text + '"'));
    }
}

// ---- accessors -------------------------------------------------------------------

void tst_camera_values::accessors_data()
{
    // One column holds a whole AccessorCase per accessor pair.
    QTest::addColumn<AccessorCase>("accessor");
    using C = camera;
    // A default Served: no rows, so the model lacks the setting.
    const Served none;
    // Fills the three HERO4 columns with the same table, all taking values.
    auto all4 = [](const Rows& r) { return QList<Served>{{&r}, {&r}, {&r}}; };
    // BLACK and SILVER get the table, and SESSION gets none, so it lacks the setting.
    auto bs4 = [](const Rows& r) { return QList<Served>{{&r}, {&r}, {}}; };
    // Five empty entries for the HERO3-family columns, so that, for example, bs4(kV4) + no3 makes
    // the required eight.
    const QList<Served> no3 = {{}, {}, {}, {}, {}};
    // Missing defaults to k99; only VideoRes passes k65535.
    auto add = [](const char* name, ToText g, ToCode s, int index, QList<Served> served,
                  unsigned missing = k99) {
        QTest::newRow(name) << AccessorCase{g, s, index, missing, served};
    };
    // Columns: GOPRO4 BLACK, SILVER, SESSION, then GOPRO3 WHITE, SILVER, BLACK, GOPRO3+SILVER, GOPRO3+BLACK.
    // clang-format off
    add("VideoRes", textFn(&C::getCurrentVideoRes), codeFn(&C::setCurrentVideoRes), C::TAP_VIDEO_RESOLUTION,
        all4(kV1) + QList<Served>{{&kH3ResBasic}, {&kH3ResBasic}, {&kH3ResBlack}, {&kH3ResBasic}, {&kH3ResPlusBlack}}, k65535);
    // Here each HERO3-family model reads its own fps table; GOPRO3 BLACK and GOPRO3+BLACK share
    // kH3FpsBlack.
    add("VideoFps", textFn(&C::getCurrentVideoFps), codeFn(&C::setCurrentVideoFps), C::TAP_VIDEO_FPS,
        all4(kV2) + QList<Served>{{&kH3FpsWhite}, {&kH3FpsSilver}, {&kH3FpsBlack}, {&kH3FpsPlusSilver}, {&kH3FpsBlack}});
    // GOPRO3 WHITE lacks field of view, while the other four HERO3-family models use kFov.
    add("VideoFov", textFn(&C::getCurrentVideoFov), codeFn(&C::setCurrentVideoFov), C::TAP_VIDEO_FOV,
        all4(kFov) + QList<Served>{none, {&kFov}, {&kFov}, {&kFov}, {&kFov}});
    add("VideoInterval", textFn(&C::getCurrentVideoInterval), codeFn(&C::setCurrentVideoInterval), C::TAP_VIDEO_PHOTO_INTERVAL, bs4(kV4) + no3);
    add("VideoTimelapse", textFn(&C::getCurrentVideoTimelapse), codeFn(&C::setCurrentVideoTimelapse), C::TAP_VIDEO_TIMELAPSE_INTERVAL, all4(kV5) + no3);
    add("VideoLooping", textFn(&C::getCurrentVideoLooping), codeFn(&C::setCurrentVideoLooping), C::TAP_VIDEO_LOOPING_INTERVAL, all4(kV6) + no3);
    add("VideoLowlight", textFn(&C::getCurrentVideoLowlight), codeFn(&C::setCurrentVideoLowlight), C::TAP_VIDEO_LOWLIGHT, all4(kOffOn) + no3);
    add("VideoSpot", textFn(&C::getCurrentVideoSpot), codeFn(&C::setCurrentVideoSpot), C::TAP_VIDEO_SPOTMETER, all4(kOffOn) + no3);
    add("VideoProtune", textFn(&C::getCurrentVideoProtune), codeFn(&C::setCurrentVideoProtune), C::TAP_VIDEO_PROTUNE, all4(kOffOn) + no3);
    add("VideoWb", textFn(&C::getCurrentVideoWb), codeFn(&C::setCurrentVideoWb), C::TAP_VIDEO_PROTUNE_WB, bs4(kS2) + no3);
    add("VideoColor", textFn(&C::getCurrentVideoColor), codeFn(&C::setCurrentVideoColor), C::TAP_VIDEO_PROTUNE_COLOR, bs4(kS3) + no3);
    add("VideoIso", textFn(&C::getCurrentVideoIso), codeFn(&C::setCurrentVideoIso), C::TAP_VIDEO_PROTUNE_ISO, all4(kV7) + no3);
    add("VideoSharpness", textFn(&C::getCurrentVideoSharpness), codeFn(&C::setCurrentVideoSharpness), C::TAP_VIDEO_PROTUNE_SHARPNESS, all4(kV8) + no3);
    add("VideoEv", textFn(&C::getCurrentVideoEv), codeFn(&C::setCurrentVideoEv), C::TAP_VIDEO_PROTUNE_EV, bs4(kS4) + no3);
    // Written out in full because no helper fits: HERO4 SESSION uses the short table, and GOPRO3
    // WHITE shows its table but takes no value.
    add("PhotoRes", textFn(&C::getCurrentPhotoRes), codeFn(&C::setCurrentPhotoRes), C::TAP_PHOTO_RESOLUTION,
        QList<Served>{{&kP2Full}, {&kP2Full}, {&kP2Short}, {&kH3PhotoWhite, false}, {&kH3PhotoSilver}, {&kH3PhotoBlack}, {&kH3PhotoPlusSilver}, {&kH3PhotoBlack}});
    // A WHITE or SILVER shows "undefined" for its continuous rate whatever it reports.
    add("PhotoSps", textFn(&C::getCurrentPhotoSps), codeFn(&C::setCurrentPhotoSps), C::TAP_PHOTO_CONTINUOUS_RATE,
        bs4(kP1) + QList<Served>{{&kNone, false}, {&kNone, false}, {&kH3Continuous}, none, {&kH3Continuous}});
    // Built from the shorthand lists, these settings exist only on BLACK and SILVER.
    add("PhotoShutter", textFn(&C::getCurrentPhotoShutter), codeFn(&C::setCurrentPhotoShutter), C::TAP_PHOTO_NIGHT_SHUTTER, bs4(kS5) + no3);
    add("PhotoSpot", textFn(&C::getCurrentPhotoSpot), codeFn(&C::setCurrentPhotoSpot), C::TAP_PHOTO_SPOTMETER, all4(kOffOn) + no3);
    add("PhotoProtune", textFn(&C::getCurrentPhotoProtune), codeFn(&C::setCurrentPhotoProtune), C::TAP_PHOTO_PROTUNE, bs4(kOffOn) + no3);
    add("PhotoWb", textFn(&C::getCurrentPhotoWb), codeFn(&C::setCurrentPhotoWb), C::TAP_PHOTO_PROTUNE_WB, bs4(kS2) + no3);
    add("PhotoColor", textFn(&C::getCurrentPhotoColor), codeFn(&C::setCurrentPhotoColor), C::TAP_PHOTO_PROTUNE_COLOR, bs4(kS3) + no3);
    add("PhotoIso", textFn(&C::getCurrentPhotoIso), codeFn(&C::setCurrentPhotoIso), C::TAP_PHOTO_PROTUNE_ISO, bs4(kS6) + no3);
    add("PhotoSharpness", textFn(&C::getCurrentPhotoSharpness), codeFn(&C::setCurrentPhotoSharpness), C::TAP_PHOTO_PROTUNE_SHARPNESS, bs4(kS7) + no3);
    add("PhotoEv", textFn(&C::getCurrentPhotoEv), codeFn(&C::setCurrentPhotoEv), C::TAP_PHOTO_PROTUNE_EV, bs4(kS4) + no3);
    // The one accessor served by the same table on all eight models.
    add("MultiTimelapse", textFn(&C::getCurrentMultiTimelapse), codeFn(&C::setCurrentMultiTimelapse), C::TAP_MULTI_TIMELAPSE_INTERVAL,
        all4(kTimelapse) + QList<Served>{{&kTimelapse}, {&kTimelapse}, {&kTimelapse}, {&kTimelapse}, {&kTimelapse}});
    // GOPRO3 WHITE shows its burst table but takes none, matching the to-code direction that h3
    // leaves null for 3 white burst.
    add("MultiBurst", textFn(&C::getCurrentMultiBurst), codeFn(&C::setCurrentMultiBurst), C::TAP_MULTI_BURST_RATE,
        all4(kM2) + QList<Served>{{&kH3BurstWhite, false}, {&kH3BurstSilver}, {&kH3BurstBlack}, {&kH3BurstPlusSilver}, {&kH3BurstBlack}});
    // HERO4 only, with SESSION on the short table, as in the multi res table rows.
    add("MultiRes", textFn(&C::getCurrentMultiRes), codeFn(&C::setCurrentMultiRes), C::TAP_MULTI_RESOLUTION,
        QList<Served>{{&kP2Full}, {&kP2Full}, {&kP2Short}} + no3);
    add("MultiNightShutter", textFn(&C::getCurrentMultiNightShutter), codeFn(&C::setCurrentMultiNightShutter), C::TAP_MULTI_NIGHT_SHUTTER, bs4(kS5) + no3);
    add("MultiNightInterval", textFn(&C::getCurrentMultiNightInterval), codeFn(&C::setCurrentMultiNightInterval), C::TAP_MULTI_NIGHT_INTERVAL, bs4(kM3) + no3);
    // From here the multi accessors have no setter, so only getter text and "undefined" are
    // checked.
    add("MultiSpot", textFn(&C::getCurrentMultiSpot), nullptr, C::TAP_MULTI_SPOTMETER, all4(kOffOn) + no3);
    add("MultiProtune", textFn(&C::getCurrentMultiProtune), nullptr, C::TAP_MULTI_PROTUNE, all4(kOffOn) + no3);
    add("MultiWb", textFn(&C::getCurrentMultiWb), nullptr, C::TAP_MULTI_PROTUNE_WB, bs4(kS2) + no3);
    add("MultiColor", textFn(&C::getCurrentMultiColor), nullptr, C::TAP_MULTI_PROTUNE_COLOR, bs4(kS3) + no3);
    add("MultiIso", textFn(&C::getCurrentMultiIso), nullptr, C::TAP_MULTI_PROTUNE_ISO, bs4(kS6) + no3);
    add("MultiSharpness", textFn(&C::getCurrentMultiSharpness), nullptr, C::TAP_MULTI_PROTUNE_SHARPNESS, bs4(kS7) + no3);
    add("MultiEv", textFn(&C::getCurrentMultiEv), nullptr, C::TAP_MULTI_PROTUNE_EV, bs4(kS4) + no3);
    // clang-format on
}

// Runs one accessor pair against every entry of kModels, using the served table, or its absence,
// for that slot.
void tst_camera_values::accessors()
{
    QFETCH(AccessorCase, accessor);
    // Guards against a data row whose list was built with the wrong number of entries.
    QCOMPARE(accessor.served.size(), 8);
    camera cam;

    // Every text any model takes for this setting: a model without the
    // setting must take none of them.
    QStringList anyText;
    // Duplicates are kept in anyText; each is only checked to give k65535, so repeats cost time
    // but change no result.
    for (const Served& s : accessor.served) {
        for (const Row& r : s.rows ? *s.rows : Rows())
            anyText << acceptedText(r);
    }

    // Slots 8 and beyond in kModels have no entry in served and fall back to Served(), so they are
    // checked as lacking the setting.
    for (const Model& model : kModels) {
        // The slot comes from pointer arithmetic, which relies on kModels being a contiguous array
        // iterated in place.
        const int slot = int(&model - kModels);
        const Served served = slot < accessor.served.size() ? accessor.served[slot] : Served();
        // Model name used as the prefix of each failure message.
        const QString where = QString::fromLatin1(model.name);
        // Translating a value never changes what the getter shows.
        bool getterKept = true;
        // Calls the setter while checking that it leaves the getter's output unchanged; any change
        // latches getterKept to false for this model.
        auto codeOf = [&](const QString& text) {
            const QString before = accessor.getter(cam);
            const unsigned code = accessor.setter(cam, text);
            getterKept = getterKept && accessor.getter(cam) == before;
            return code;
        };

        // A model without the setting shows empty text, not "undefined", for any code, including
        // one never reported.
        if (!served.rows) {
            // Code values are a fixed sample rather than a table; kNotReported is included.
            for (int code : {0, 1, 2, 3, 9, int(kNotReported)}) {
                load(cam, model.code, {{accessor.index, code}});
                QVERIFY2(accessor.getter(cam).isEmpty(), qPrintable(where));
            }
            // Every text any model takes must give k65535 here, whatever hero4Missing says.
            if (accessor.setter) {
                for (const QString& text : anyText)
                    QVERIFY2(codeOf(text) == k65535, qPrintable(where + ": " + text));
            }
            QVERIFY2(getterKept, qPrintable(where));
            // Skips the table checks, which need rows.
            continue;
        }

        // Example: a GOPRO3 BLACK on VideoFps expects k65535 and a HERO4 SILVER expects k99, while
        // any model that takes no value expects k65535.
        const unsigned missing = !served.takes         ? k65535
                                 : isHero4(model.code) ? accessor.hero4Missing
                                                       : k65535;
        // The getter must match each row, and the setter must return the row's code, or k65535
        // when the model takes no value.
        for (const Row& row : *served.rows) {
            load(cam, model.code, {{accessor.index, row.code}});
            QVERIFY2(accessor.getter(cam) == QString::fromUtf8(row.text),
                     qPrintable(where + ": " + row.text));
            if (accessor.setter) {
                const unsigned expected = served.takes ? unsigned(row.code) : k65535;
                QVERIFY2(codeOf(acceptedText(row)) == expected, qPrintable(where + ": " + row.text));
            }
        }
        // Codes outside the served table read back as "undefined", unlike a model without the
        // setting, which reads back as empty.
        for (int code : codesOutside(*served.rows)) {
            load(cam, model.code, {{accessor.index, code}});
            QVERIFY2(accessor.getter(cam) == "undefined", qPrintable(where + ": " + QString::number(code)));
        }
        if (accessor.setter) {
            for (const QString& text : textsOutside(*served.rows))
                QVERIFY2(codeOf(text) == missing, qPrintable(where + ": \"" + text + '"'));
            // A model that shows but takes no value must refuse texts from every model's table,
            // not only those outside its own.
            if (!served.takes) {
                for (const QString& text : anyText)
                    QVERIFY2(codeOf(text) == k65535, qPrintable(where + ": " + text));
            }
        }
        // Checked once after all setter calls for this model.
        QVERIFY2(getterKept, qPrintable(where));
    }
}

// Runs the tests with a QCoreApplication, since nothing here needs a GUI.
QTEST_GUILESS_MAIN(tst_camera_values)
#include "tst_camera_values.moc"

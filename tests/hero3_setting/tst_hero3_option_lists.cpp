// The HERO3 option lists: the rows each HERO3-family model is offered in each
// camera state, written here by hand from what the cameras offer (not read
// from the lists' tables), the row of the camera's value checked, the " (X)"
// mark of the values without a live picture, and the command each row
// sends.  Every list is shown as the user sees it; rows are read from the
// widgets.
#include "hero3_menu_support.h"

#include "hero3_option_lists.h"
#include "hero3_setting.h"

using namespace hero3_test;

namespace {

// These strings go into camera_state as the model and into the row tags, and they are compared
// exactly. fieldsOfView_data, for one, compares against kWhite, so each name must match the model
// text the cases expect, including the space or the plus.
const char* const kPlusBlack = "GOPRO3+BLACK";
const char* const kPlusSilver = "GOPRO3+SILVER";
const char* const kBlack = "GOPRO3 BLACK";
const char* const kSilver = "GOPRO3 SILVER";
const char* const kWhite = "GOPRO3 WHITE";
// The five HERO3-family models, in the order the per-model loops below add their rows. "GOPRO4
// BLACK" is left out on purpose and used on its own in rows_data and frameRates_data to check that
// a HERO4 gets no rows from any list.
const char* const kFamily[] = {kPlusBlack, kPlusSilver, kBlack, kSilver, kWhite};

// The eighteen lists, by a short name.
const option_list_case kLists[] = {
    {"photo", &menu::make_menu<hero3_photo_setting>, &hero3_photo_setting::kSpec},
    {"continuous", &menu::make_menu<hero3_continuous_setting>, &hero3_continuous_setting::kSpec},
    {"burst", &menu::make_menu<hero3_burst_setting>, &hero3_burst_setting::kSpec},
    {"timelapse", &menu::make_menu<hero3_timelapse_setting>, &hero3_timelapse_setting::kSpec},
    {"videoPhoto", &menu::make_menu<hero3_capture_setting_video_photo>,
     &hero3_capture_setting_video_photo::kSpec},
    {"looping", &menu::make_menu<hero3_capture_setting_looping_video>,
     &hero3_capture_setting_looping_video::kSpec},
    {"whiteBalance", &menu::make_menu<hero3_capture_setting_protune_white_balance>,
     &hero3_capture_setting_protune_white_balance::kSpec},
    {"color", &menu::make_menu<hero3_capture_setting_protune_color>,
     &hero3_capture_setting_protune_color::kSpec},
    {"iso", &menu::make_menu<hero3_capture_setting_protune_iso_limit>,
     &hero3_capture_setting_protune_iso_limit::kSpec},
    {"sharpness", &menu::make_menu<hero3_capture_setting_protune_sharpness>,
     &hero3_capture_setting_protune_sharpness::kSpec},
    {"ev", &menu::make_menu<hero3_capture_setting_protune_exposure>,
     &hero3_capture_setting_protune_exposure::kSpec},
    {"leds", &menu::make_menu<hero3_setup_leds>, &hero3_setup_leds::kSpec},
    {"beeps", &menu::make_menu<hero3_setup_beeps>, &hero3_setup_beeps::kSpec},
    {"defaultMode", &menu::make_menu<hero3_setup_default_mode>, &hero3_setup_default_mode::kSpec},
    {"videoFormat", &menu::make_menu<hero3_setup_video_format>, &hero3_setup_video_format::kSpec},
    {"res", &menu::make_menu<hero3_video_setting_res>, &hero3_video_setting_res::kSpec},
    {"fps", &menu::make_menu<hero3_video_setting_fps>, &hero3_video_setting_fps::kSpec},
    {"fov", &menu::make_menu<hero3_video_setting_fov>, &hero3_video_setting_fov::kSpec},
};

// Looks up a list by its short name with a linear scan of kLists. The data functions use the short
// names as strings, so this is the one place a name is turned into a factory and a spec.
const option_list_case& listNamed(const QString& name)
{
    for (const option_list_case& c : kLists) {
        if (name == QLatin1String(c.name))
            return c;
    }
    // An unknown name stops the whole run, so a misspelt list in a data row cannot quietly test
    // nothing. qFatal does not return, and the return that follows only gives the function a value
    // on every path.
    qFatal("no list %s", qPrintable(name));
    return kLists[0];
}

// A state every list can be shown in: the camera's values by their texts.
// The entries a model does not know are left out by the cases.
bool setState(Bench& bench, const QString& model, const QString& mode, const QList<camera_entry>& entries)
{
    // The camera_state carries only the model, the mode and the entries here, and its other two
    // fields stay empty. When apply returns false, so does setState: the tests wrap it in QVERIFY,
    // while everyValueReachesTheCamera uses the false to skip a state the model rejects.
    camera_state state{QString(), model, mode, QString(), entries};
    if (!state.apply(bench.cam()))
        return false;
    // The mode is copied into the shared object as well as applied to the camera, so both hold the
    // same mode before any list is built. PHOTO then gives the unmarked rows and VIDEO the " (X)"
    // rows, as the data below expects.
    bench.share->m_current_mode = mode;
    return true;
}

// The rows as shown: the label, "* " before the checked one; the current
// row must be the checked one.
QStringList shownRows(menu_dialog* list)
{
    // Builds the list as the user reads it, so that a failing QCOMPARE prints every row. For
    // example, rows "1080", checked "960" and current row 0 come out as {"1080", "* 960", "current
    // row 0"}.
    QStringList rows;
    // Stays -1 when no radio is checked, and then the current-row check below is skipped.
    // valueOutsideTheTable checks currentRow() == -1 on its own for that case.
    int checked = -1;
    for (int i = 0; i < list->list_widget()->count(); ++i) {
        // qobject_cast gives null for any row widget that is not a list_radio_item. The whole
        // result then becomes one marker line, which no expected list matches.
        auto* radio = qobject_cast<list_radio_item*>(rowWidget(list, i));
        if (!radio)
            return {QStringLiteral("not a radio row")};
        const bool on = radio->radio()->isChecked();
        // If more than one radio were checked, the last one would win here, and the "* " prefix
        // would still show on each checked row, so the comparison would catch it.
        if (on)
            checked = i;
        rows << (on ? QStringLiteral("* ") : QString()) + rowText(radio);
    }
    // Adds a line only when the checked row and the current row differ. A matching state therefore
    // compares equal to the plain "|"-separated expectation.
    if (checked >= 0 && list->list_widget()->currentRow() != checked)
        rows << QStringLiteral("current row %1").arg(list->list_widget()->currentRow());
    return rows;
}

// Turns the case notation into a list. "* 12MP / W|7MP / W" becomes {"* 12MP / W", "7MP / W"}, and
// because of SkipEmptyParts an empty string becomes an empty list, which is how the cases write
// "no rows". Spaces inside a label are kept.
QStringList split(const char* rows)
{
    return QString::fromUtf8(rows).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

using Entries = QList<camera_entry>;

}  // namespace

// Registers QList<camera_entry> with the meta-type system, so that QTest::addColumn<Entries> and
// QFETCH(Entries, ...) can store and read the state of each data row.
Q_DECLARE_METATYPE(QList<menu_test::camera_entry>)

class tst_hero3_option_lists : public QObject {
    Q_OBJECT

private slots:
    // Each slot ending in _data fills the table that QtTest feeds, row by row, to the slot of the
    // same name without the suffix. The slots run in their declaration order.
    void headings();
    void rows_data();
    void rows();
    void frameRates_data();
    void frameRates();
    void fieldsOfView_data();
    void fieldsOfView();
    void commands_data();
    void commands();
    void nothingChosenSendsNothing_data();
    void nothingChosenSendsNothing();
    void valueOutsideTheTable_data();
    void valueOutsideTheTable();
    void everyValueReachesTheCamera();
    void refreshWhileActive();
};

// Title and picture of each list.
void tst_hero3_option_lists::headings()
{
    // The expected title and the picture's base name for each short name. The picture name does
    // not always follow the class name: "res" expects hero3_video_setting_resolution.
    const struct {
        const char* list;
        const char* title;
        const char* icon;
    } cases[] = {
        {"photo", "Photo Settings", "hero3_photo_setting"},
        {"continuous", "Continuous Settings", "hero3_continuous_setting"},
        {"burst", "Burst Settings", "hero3_burst_setting"},
        {"timelapse", "Time Lapse Settings", "hero3_timelapse_setting"},
        {"videoPhoto", "Video + Photo", "hero3_capture_setting_video_photo"},
        {"looping", "Looping Video", "hero3_capture_setting_looping_video"},
        {"whiteBalance", "White Balance", "hero3_capture_setting_protune_white_balance"},
        {"color", "Color", "hero3_capture_setting_protune_color"},
        {"iso", "ISO Limit", "hero3_capture_setting_protune_iso_limit"},
        {"sharpness", "Sharpness", "hero3_capture_setting_protune_sharpness"},
        {"ev", "EV Compensation", "hero3_capture_setting_protune_exposure"},
        {"leds", "LEDs", "hero3_setup_leds"},
        {"beeps", "Beeps", "hero3_setup_beeps"},
        {"defaultMode", "Default Mode", "hero3_setup_default_mode"},
        {"videoFormat", "Video Format", "hero3_setup_video_format"},
        {"res", "Resolution", "hero3_video_setting_resolution"},
        {"fps", "Frame Per Second", "hero3_video_setting_fps"},
        {"fov", "Field Of View", "hero3_video_setting_fov"},
    };
    // Fails when a list is added to kLists without a heading case here, so every list's title and
    // picture stay covered.
    QCOMPARE(std::size(cases), std::size(kLists));
    hero3_setting_register_pictures();
    Bench bench;
    for (const auto& c : cases) {
        const option_list_case& list = listNamed(QLatin1String(c.list));
        // The unique_ptr destroys each list at the end of its iteration. One Bench, and so one
        // host widget and one shared object, serves all eighteen.
        std::unique_ptr<table_menu> menu(list.make(&bench.host, bench.share.get()));
        QCOMPARE(menu->menu_title()->text(), QLatin1String(c.title));
        // The expected file is kPictures, then the icon name, then ".png". For "fps" that is
        // kPictures followed by "hero3_video_setting_fps.png".
        const QString picture = QLatin1String(kPictures) + QLatin1String(c.icon) + QStringLiteral(".png");
        const QImage expected = QPixmap(picture).toImage();
        // A null image means that the file could not be loaded from that path. The path is
        // printed, so a missing picture is not reported as a mismatch.
        QVERIFY2(!expected.isNull(), qPrintable(picture));
        // Compares the decoded images by their pixels through QImage equality, not the pixmaps'
        // identities. The same picture loaded twice therefore passes.
        QVERIFY2(menu->menu_icon()->pixmap(Qt::ReturnByValue).toImage() == expected, qPrintable(picture));
    }
}

// The lists whose rows depend on the model alone, the resolution list, and
// the marks.  Rows: "|"-separated labels, "* " before the checked one.
void tst_hero3_option_lists::rows_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QStringList>("rows");

    // The tag is list, model and mode, plus ", set" when the case gives entries, for example
    // "photo, GOPRO3 BLACK, PHOTO, set". The rows string goes through split, so "" expects no rows
    // at all.
    auto add = [](const char* list, const char* model, const char* mode, const Entries& entries,
                  const char* rows) {
        QTest::addRow("%s, %s, %s%s", list, model, mode, entries.isEmpty() ? "" : ", set")
            << QString::fromLatin1(list) << QString::fromLatin1(model) << QString::fromLatin1(mode) << entries
            << split(rows);
    };

    // Photo resolution.
    add("photo", kPlusBlack, "PHOTO", {photo("12MP / W")}, "* 12MP / W|7MP / W|7MP / M|5MP / M");
    // The checked row can sit in the middle. On the Black "7MP / M" is the third of four rows, and
    // rows before and after it stay unmarked.
    add("photo", kBlack, "PHOTO", {photo("7MP / M")}, "12MP / W|7MP / W|* 7MP / M|5MP / M");
    // The HERO3+ Silver is offered three photo resolutions where the Blacks have four, and its
    // first row is checked here.
    add("photo", kPlusSilver, "PHOTO", {photo("10MP / W")}, "* 10MP / W|7MP / W|5MP / M");
    add("photo", kSilver, "PHOTO", {photo("5MP / W")}, "11MP / W|8MP / M|* 5MP / W|5MP / M");
    // The White is given a photo value but gets an empty list, so the value alone does not make
    // the list offer rows.
    add("photo", kWhite, "PHOTO", {photo("5MP / W")}, "");
    // A value reported as "undefined" leaves every row of the model showing with none checked, and
    // so with no current-row line either.
    add("photo", kBlack, "PHOTO", {photo("undefined")}, "12MP / W|7MP / W|7MP / M|5MP / M");
    // Continuous rate: the Blacks only.
    add("continuous", kPlusBlack, "PHOTO", {continuous("10P / 1Sec")},
        "Single|3P / 1Sec|5P / 1Sec|* 10P / 1Sec");
    // "Single" is the first row of the continuous list and is checked at row 0.
    add("continuous", kBlack, "PHOTO", {continuous("Single")}, "* Single|3P / 1Sec|5P / 1Sec|10P / 1Sec");
    // The Silvers and the White get an empty continuous list, and no entries are needed for that.
    add("continuous", kPlusSilver, "PHOTO", {}, "");
    add("continuous", kSilver, "PHOTO", {}, "");
    add("continuous", kWhite, "PHOTO", {}, "");
    // Burst rate.
    add("burst", kPlusBlack, "BURST", {burst("30P / 2Sec")},
        "3P / 1Sec|5P / 1Sec|10P / 1Sec|10P / 2Sec|30P / 1Sec|* 30P / 2Sec|30P / 3Sec");
    // The Black has the same seven burst rows as the HERO3+ Black. Only the checked row moves with
    // the reported value.
    add("burst", kBlack, "BURST", {burst("10P / 2Sec")},
        "3P / 1Sec|5P / 1Sec|10P / 1Sec|* 10P / 2Sec|30P / 1Sec|30P / 2Sec|30P / 3Sec");
    // The Silver stops at "10P / 2Sec", four rows, with none of the 30P rates.
    add("burst", kSilver, "BURST", {burst("3P / 1Sec")}, "* 3P / 1Sec|5P / 1Sec|10P / 1Sec|10P / 2Sec");
    // The HERO3+ Silver reports "30P / 1Sec", which is not among its three rows. All three show
    // and none is checked.
    add("burst", kPlusSilver, "BURST", {burst("30P / 1Sec")}, "3P / 1Sec|5P / 1Sec|10P / 1Sec");
    // The same model with a value its list does hold, so the previous case shows that only the
    // value, not the model, unchecked everything.
    add("burst", kPlusSilver, "BURST", {burst("5P / 1Sec")}, "3P / 1Sec|* 5P / 1Sec|10P / 1Sec");
    // The White shows no burst list even with a value set.
    add("burst", kWhite, "BURST", {burst("3P / 1Sec")}, "");
    // Time-lapse interval, Looping, the set-up lists: the same rows on every model.
    for (const char* model : kFamily) {
        add("timelapse", model, "TIMELAPSE", {timelapse("5Sec")},
            "0.5Sec|1Sec|2Sec|* 5Sec|10Sec|30Sec|60Sec");
        add("looping", model, "VIDEO", {looping("Max")}, "OFF|* Max|5Min|20Min|60Min|120Min");
        // The LED labels are "4", "2" and "OFF", and the reported text "2" checks the middle row.
        add("leds", model, "VIDEO", {led("2")}, "4|* 2|OFF");
        add("beeps", model, "VIDEO", {beep("100%")}, "* 100%|70%|OFF");
        // The reported text "Time Lapse" checks the row labelled "TIMELAPSE", so the entry's text
        // and the row's label are not the same string.
        add("defaultMode", model, "VIDEO", {defaultMode("Time Lapse")}, "VIDEO|PHOTO|BURST|* TIMELAPSE");
        add("videoFormat", model, "VIDEO", {videoFormat("PAL")}, "NTSC|* PAL");
    }
    // An "undefined" interval shows all seven rows unchecked, the same way as for the photo list.
    add("timelapse", kBlack, "TIMELAPSE", {timelapse("undefined")},
        "0.5Sec|1Sec|2Sec|5Sec|10Sec|30Sec|60Sec");
    // "X" is a looping value the list does not hold, so all six rows show and none is checked.
    add("looping", kSilver, "VIDEO", {looping("X")}, "OFF|Max|5Min|20Min|60Min|120Min");
    // "Video" checks the first row, "VIDEO", on the White.
    add("defaultMode", kWhite, "VIDEO", {defaultMode("Video")}, "* VIDEO|PHOTO|BURST|TIMELAPSE");
    // "Burst" checks the third row, "BURST", on the Silver.
    add("defaultMode", kSilver, "VIDEO", {defaultMode("Burst")}, "VIDEO|PHOTO|* BURST|TIMELAPSE");
    // Video + Photo: the Blacks only.
    add("videoPhoto", kPlusBlack, "VIDEO", {videoPhoto("10Sec")}, "OFF|5Sec|* 10Sec|30Sec|60Sec");
    // "OFF" is the first row of Video + Photo and is checked at row 0 on the Black.
    add("videoPhoto", kBlack, "VIDEO", {videoPhoto("OFF")}, "* OFF|5Sec|10Sec|30Sec|60Sec");
    // Video + Photo stays empty on the two Silvers and the White, the same set of models as the
    // continuous list.
    add("videoPhoto", kPlusSilver, "VIDEO", {}, "");
    add("videoPhoto", kSilver, "VIDEO", {}, "");
    add("videoPhoto", kWhite, "VIDEO", {}, "");
    // Protune: white balance on the Blacks and the Silver, the rest on the
    // HERO3+ Black only.
    for (const char* model : {kPlusBlack, kBlack, kSilver})
        add("whiteBalance", model, "VIDEO", {whiteBalance("Camera Raw")},
            "Auto|3000K|5500K|6500K|* Camera Raw");
    // White balance is missing on the HERO3+ Silver, even though the older Silver has it.
    add("whiteBalance", kPlusSilver, "VIDEO", {}, "");
    add("whiteBalance", kWhite, "VIDEO", {}, "");
    // Color, ISO, sharpness and EV are checked on the HERO3+ Black only, each with the reported
    // value checked in its list.
    add("color", kPlusBlack, "VIDEO", {color("FLAT")}, "COLOR|* FLAT");
    add("iso", kPlusBlack, "VIDEO", {iso("400")}, "6400|1600|* 400");
    add("sharpness", kPlusBlack, "VIDEO", {sharpness("Low")}, "High|* Low|Medium");
    // EV offers nine steps from -2.0 to 2.0 in halves, and "0" checks the fifth.
    add("ev", kPlusBlack, "VIDEO", {ev("0")}, "-2.0|-1.5|-1.0|-0.5|* 0|0.5|1.0|1.5|2.0");
    // Every other family model gets an empty list for each of these four Protune lists, 16 cases
    // in all.
    for (const char* list : {"color", "iso", "sharpness", "ev"}) {
        for (const char* model : {kPlusSilver, kBlack, kSilver, kWhite})
            add(list, model, "VIDEO", {}, "");
    }
    // A HERO4 gets none of them.
    for (const option_list_case& c : kLists)
        add(c.name, "GOPRO4 BLACK", "VIDEO", {}, "");

    // Resolution: outside video mode, no marks; WVGA only with Protune off on
    // the Blacks and the Silver.
    const Entries off{protune("OFF"), fps("30")};
    const Entries on{protune("ON"), fps("30")};
    // In PHOTO mode no row carries " (X)". Protune off keeps WVGA as the eleventh row on the
    // HERO3+ Black.
    add("res", kPlusBlack, "PHOTO", off + Entries{res("1080")},
        "4K-17:9|4K|2.7K-17:9|2.7K|1440|1080 S|* 1080|960|720 S|720|WVGA");
    // With Protune on, WVGA drops off the end and the list has ten rows. "720 S" is checked among
    // them.
    add("res", kPlusBlack, "PHOTO", on + Entries{res("720 S")},
        "4K-17:9|4K|2.7K-17:9|2.7K|1440|1080 S|1080|960|* 720 S|720");
    // The Black has no "1080 S" or "720 S", so its Protune-off list is nine rows with WVGA last.
    add("res", kBlack, "PHOTO", off + Entries{res("WVGA")},
        "4K-17:9|4K|2.7K-17:9|2.7K|1440|1080|960|720|* WVGA");
    // With Protune on the reported "WVGA" is no longer offered, so the eight rows show with none
    // checked.
    add("res", kBlack, "PHOTO", on + Entries{res("WVGA")}, "4K-17:9|4K|2.7K-17:9|2.7K|1440|1080|960|720");
    // The Silver offers only four resolutions with Protune off.
    add("res", kSilver, "PHOTO", off + Entries{res("960")}, "1080|* 960|720|WVGA");
    add("res", kSilver, "PHOTO", on + Entries{res("960")}, "1080|* 960|720");
    // The HERO3+ Silver and the White give the same four rows, WVGA included, whatever the Protune
    // state.
    for (const Entries& protune : {off, on}) {
        add("res", kPlusSilver, "PHOTO", protune + Entries{res("720")}, "1080|960|* 720|WVGA");
        add("res", kWhite, "PHOTO", protune + Entries{res("720")}, "1080|960|* 720|WVGA");
    }
    // An undefined resolution shows the full Protune-off list of the HERO3+ Black with nothing
    // checked.
    add("res", kPlusBlack, "PHOTO", off + Entries{res("undefined")},
        "4K-17:9|4K|2.7K-17:9|2.7K|1440|1080 S|1080|960|720 S|720|WVGA");
    // In video mode, the resolutions without a live picture at the camera's
    // frame rate are marked.
    add("res", kBlack, "VIDEO", off + Entries{res("1080")},
        "4K-17:9 (X)|4K (X)|2.7K-17:9 (X)|2.7K (X)|1440|* 1080|960|720|WVGA (X)");
    // At 48 fps the 1440 row is both marked and checked. The mark does not keep the camera's own
    // value from being checked.
    add("res", kBlack, "VIDEO", Entries{protune("OFF"), fps("48"), res("1440")},
        "4K-17:9 (X)|4K (X)|2.7K-17:9 (X)|2.7K (X)|* 1440 (X)|1080|960|720|WVGA (X)");
    // At 100 fps on the Black, 960 and 720 join the marked rows, and 1440 and 1080 are not marked.
    add("res", kBlack, "VIDEO", Entries{protune("OFF"), fps("100"), res("720")},
        "4K-17:9 (X)|4K (X)|2.7K-17:9 (X)|2.7K (X)|1440|1080|960 (X)|* 720 (X)|WVGA (X)");
    // At 60 fps on the HERO3+ Black, "1080 S" is marked while "1080" is not, so the two are
    // decided separately.
    add("res", kPlusBlack, "VIDEO", Entries{protune("OFF"), fps("60"), res("1080 S")},
        "4K-17:9 (X)|4K (X)|2.7K-17:9 (X)|2.7K (X)|1440|* 1080 S (X)|1080|960|720 S|720|WVGA (X)");
    // At 100 fps "720 S", "720" and "960" are marked, and the 1080s and 1440 are not.
    add("res", kPlusBlack, "VIDEO", Entries{protune("OFF"), fps("100"), res("720 S")},
        "4K-17:9 (X)|4K (X)|2.7K-17:9 (X)|2.7K (X)|1440|1080 S|1080|960 (X)|* 720 S (X)|720 (X)|WVGA (X)");
    // At 30 fps with Protune off, the Silver marks only WVGA.
    add("res", kSilver, "VIDEO", off + Entries{res("1080")}, "* 1080|960|720|WVGA (X)");
    // With Protune on the camera gives no live picture at all.
    add("res", kSilver, "VIDEO", on + Entries{res("1080")}, "* 1080 (X)|960 (X)|720 (X)");
    // With Protune on every row of the HERO3+ Black is marked, and WVGA is gone, giving ten marked
    // rows.
    add("res", kPlusBlack, "VIDEO", on + Entries{res("1080")},
        "4K-17:9 (X)|4K (X)|2.7K-17:9 (X)|2.7K (X)|1440 (X)|1080 S (X)|* 1080 (X)|960 (X)|720 S (X)|720 (X)");
    // The HERO3+ Silver and the White are never marked.
    add("res", kPlusSilver, "VIDEO", on + Entries{res("1080")}, "* 1080|960|720|WVGA");
    // The White, like the HERO3+ Silver above, shows no mark even with Protune on in video mode.
    add("res", kWhite, "VIDEO", on + Entries{res("1080")}, "* 1080|960|720|WVGA");
}

// Each data row gets a new Bench, so no camera state or shared flag carries over from an earlier
// case.
void tst_hero3_option_lists::rows()
{
    QFETCH(QString, list);
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(Entries, entries);
    QFETCH(QStringList, rows);
    Bench bench;
    QVERIFY(bench.active);
    // A state the camera rejects fails the case here, before any list is built.
    QVERIFY(setState(bench, model, mode, entries));
    // The list is built after the state is set, so it reads the camera's values as it is
    // constructed or opened.
    std::unique_ptr<table_menu> menu(listNamed(list).make(&bench.host, bench.share.get()));
    Bench::open(menu.get());
    QCOMPARE(shownRows(menu.get()), rows);
}

// The whole frame-rate table of each model, at both video standards and
// with Protune on and off, outside video mode (no marks); then the marks.
void tst_hero3_option_lists::frameRates_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QStringList>("rows");

    // Model, resolution, Protune ("" either), rates at NTSC, rates at PAL.
    const struct {
        const char* model;
        const char* res;
        const char* protune;
        const char* ntsc;
        const char* pal;
    } table[] = {
        {kBlack, "4K-17:9", "", "12", "12"},
        {kBlack, "4K", "", "15", "12.5"},
        {kBlack, "2.7K-17:9", "", "24", "24"},
        {kBlack, "2.7K", "", "30", "25"},
        {kBlack, "1440", "", "48|30|24", "48|25|24"},
        {kBlack, "1080", "", "60|48|30|24", "50|48|25|24"},
        {kBlack, "960", "ON", "100", "100"},
        {kBlack, "960", "OFF", "100|48", "100|48"},
        {kBlack, "720", "", "120|60", "100|50"},
        {kBlack, "WVGA", "", "240", "240"},
        {kSilver, "1080", "", "30|24", "25|24"},
        {kSilver, "960", "", "48|30", "50|25"},
        {kSilver, "720", "ON", "60", "50"},
        {kSilver, "720", "OFF", "60|30", "50|25"},
        {kSilver, "WVGA", "", "120", "100"},
        {kWhite, "1080", "", "30", "25"},
        {kWhite, "960", "", "30", "25"},
        {kWhite, "720", "", "60|30", "50|25"},
        {kWhite, "WVGA", "", "60", "50"},
        {kPlusBlack, "4K-17:9", "", "12", "12"},
        {kPlusBlack, "4K", "", "15", "12.5"},
        {kPlusBlack, "2.7K-17:9", "", "24", "24"},
        {kPlusBlack, "2.7K", "", "30", "25"},
        {kPlusBlack, "1440", "", "48|30|24", "48|25|24"},
        {kPlusBlack, "1080 S", "", "60|48|30|24", "50|48|25|24"},
        {kPlusBlack, "1080", "", "60|48|30|24", "50|48|25|24"},
        {kPlusBlack, "960", "ON", "100|60", "100|50"},
        {kPlusBlack, "960", "OFF", "100|60|48", "100|50|48"},
        {kPlusBlack, "720 S", "", "100|60|48", "100|50|48"},
        {kPlusBlack, "720", "", "120|60", "100|50"},
        {kPlusBlack, "WVGA", "", "240", "240"},
        {kPlusSilver, "1080", "", "60|30", "50|25"},
        {kPlusSilver, "960", "", "60|30", "50|25"},
        {kPlusSilver, "720", "", "120|60|30", "100|50|25"},
        {kPlusSilver, "WVGA", "", "120|60", "100|50"},
    };
    // Each table line becomes up to four rows, NTSC and PAL times Protune ON and OFF. A line that
    // names a Protune state keeps only that one. {kBlack, "960", "ON", "100", "100"} gives two
    // rows, and a line with "" gives four.
    for (const auto& line : table) {
        for (const char* standard : {"NTSC", "PAL"}) {
            const QStringList rates =
                split(QLatin1String(standard) == QLatin1String("NTSC") ? line.ntsc : line.pal);
            for (const char* protuneState : {"ON", "OFF"}) {
                // *line.protune is false for the empty string, so a line with "" keeps both
                // Protune states.
                if (*line.protune && QLatin1String(line.protune) != QLatin1String(protuneState))
                    continue;
                // The camera reports the second rate (the first when there is
                // one): that row is checked; a list of one row checks it
                // whatever the camera reports ("undefined" here).
                const bool one = rates.size() == 1;
                // For "60|48|30|24" the camera reports "48", and the expected rows are "60|*
                // 48|30|24". For the one-row "12" the camera reports "undefined", and "* 12" is
                // still expected.
                const QString current = one ? QStringLiteral("undefined") : rates[1];
                QStringList rows = rates;
                // The "* " goes on the same index the camera's rate was taken from, row 1, or row
                // 0 for a one-row list.
                rows[one ? 0 : 1].prepend(QStringLiteral("* "));
                // The mode is PHOTO, so none of these expected rows carries " (X)". The marks are
                // covered by the named cases further down.
                QTest::addRow("%s, %s, %s, Protune %s", line.model, line.res, standard, protuneState)
                    << QString::fromLatin1(line.model) << "PHOTO"
                    << Entries{videoFormat(standard), protune(protuneState), res(line.res),
                               fps(qPrintable(current))}
                    << rows;
            }
        }
    }
    // newRow with fixed names, since these cases do not follow the table's tag pattern.
    auto add = [](const char* name, const char* model, const char* mode, const Entries& entries,
                  const char* rows) {
        QTest::newRow(name) << QString::fromLatin1(model) << QString::fromLatin1(mode) << entries
                            << split(rows);
    };
    // A state no line names: no rows.
    add("no standard", kPlusBlack, "PHOTO", {videoFormat("X"), protune("OFF"), res("1080"), fps("30")}, "");
    // An undefined resolution leaves no frame-rate row at all, unlike the resolution list, which
    // still shows its rows.
    add("resolution undefined", kPlusBlack, "PHOTO",
        {videoFormat("NTSC"), protune("OFF"), res("undefined"), fps("30")}, "");
    // The HERO4 gets an empty frame-rate list, as with every other list in rows_data.
    add("HERO4", "GOPRO4 BLACK", "VIDEO", {videoFormat("NTSC")}, "");
    // No Protune entry is given, and the reported "25", a PAL rate, is not among the NTSC rows, so
    // all three show unchecked.
    add("rate not offered", kPlusSilver, "PHOTO", {videoFormat("NTSC"), res("720"), fps("25")}, "120|60|30");
    // The marks in video mode.
    add("Black 1440 at 48, marked and checked", kBlack, "VIDEO",
        {videoFormat("NTSC"), protune("OFF"), res("1440"), fps("48")}, "* 48 (X)|30|24");
    // The HERO3+ Black marks 48 at 1440 the same way the Black does.
    add("HERO3+ Black 1440 at 48", kPlusBlack, "VIDEO",
        {videoFormat("NTSC"), protune("OFF"), res("1440"), fps("48")}, "* 48 (X)|30|24");
    // A one-row list in video mode is marked and checked even though the camera reports "30",
    // which that list does not offer.
    add("HERO3+ Black 4K PAL", kPlusBlack, "VIDEO",
        {videoFormat("PAL"), protune("OFF"), res("4K"), fps("30")}, "* 12.5 (X)");
    // At 1080 S PAL the two highest rates are marked and "25" is checked unmarked.
    add("HERO3+ Black 1080 S", kPlusBlack, "VIDEO",
        {videoFormat("PAL"), protune("OFF"), res("1080 S"), fps("25")}, "50 (X)|48 (X)|* 25|24");
    add("HERO3+ Black 720", kPlusBlack, "VIDEO", {videoFormat("NTSC"), protune("OFF"), res("720"), fps("60")},
        "120 (X)|* 60");
    add("Black 720 PAL", kBlack, "VIDEO", {videoFormat("PAL"), protune("OFF"), res("720"), fps("50")},
        "100 (X)|* 50");
    add("Black 960 NTSC", kBlack, "VIDEO", {videoFormat("NTSC"), protune("OFF"), res("960"), fps("48")},
        "100 (X)|* 48");
    add("Silver WVGA", kSilver, "VIDEO", {videoFormat("NTSC"), protune("OFF"), res("WVGA"), fps("120")},
        "* 120 (X)");
    // With Protune on the Silver marks every frame rate as well as every resolution.
    add("Silver with Protune on", kSilver, "VIDEO",
        {videoFormat("PAL"), protune("ON"), res("960"), fps("50")}, "* 50 (X)|25 (X)");
    // The HERO3+ Silver stays unmarked with Protune on, and "60" is checked in the middle.
    add("HERO3+ Silver never marked", kPlusSilver, "VIDEO",
        {videoFormat("NTSC"), protune("ON"), res("720"), fps("60")}, "120|* 60|30");
    add("White never marked", kWhite, "VIDEO", {videoFormat("NTSC"), protune("ON"), res("720"), fps("30")},
        "60|* 30");
}

// The list is built on the stack as a hero3_video_setting_fps, not through kLists, and is
// destroyed when the slot returns.
void tst_hero3_option_lists::frameRates()
{
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(Entries, entries);
    QFETCH(QStringList, rows);
    Bench bench;
    QVERIFY(bench.active);
    QVERIFY(setState(bench, model, mode, entries));
    hero3_video_setting_fps list(&bench.host, bench.share.get());
    Bench::open(&list);
    QCOMPARE(shownRows(&list), rows);
}

// The whole field-of-view table of each model.
void tst_hero3_option_lists::fieldsOfView_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QStringList>("rows");

    // Model, resolution, the state that decides ("" none), the fields of view.
    const struct {
        const char* model;
        const char* res;
        QList<camera_entry> state;
        const char* views;
    } table[] = {
        {kPlusBlack, "4K-17:9", {}, "W"},
        {kPlusBlack, "4K", {}, "W"},
        {kPlusBlack, "2.7K-17:9", {}, "W|M"},
        {kPlusBlack, "2.7K", {}, "W|M"},
        {kPlusBlack, "1440", {}, "W"},
        {kPlusBlack, "1080 S", {}, "W"},
        {kPlusBlack, "1080", {}, "W|M|N"},
        {kPlusBlack, "960", {}, "W"},
        {kPlusBlack, "720 S", {}, "W"},
        {kPlusBlack, "720", {fps("120")}, "W|N"},
        {kPlusBlack, "720", {fps("100")}, "W|N"},
        {kPlusBlack, "720", {fps("60")}, "W|M|N"},
        {kPlusBlack, "WVGA", {}, "W"},
        {kBlack, "4K-17:9", {}, "W"},
        {kBlack, "4K", {}, "W"},
        {kBlack, "2.7K-17:9", {}, "W"},
        {kBlack, "2.7K", {}, "W"},
        {kBlack, "1440", {}, "W"},
        {kBlack, "1080", {}, "W|M|N"},
        {kBlack, "960", {}, "W"},
        {kBlack, "720", {fps("120")}, "W|N"},
        {kBlack, "720", {fps("100")}, "W|N"},
        {kBlack, "720", {fps("50")}, "W|M|N"},
        {kBlack, "WVGA", {}, "W"},
        {kPlusSilver, "1080", {}, "W|M|N"},
        {kPlusSilver, "960", {}, "W"},
        {kPlusSilver, "720", {fps("120")}, "W|M|N"},
        {kPlusSilver, "WVGA", {}, "W"},
        {kSilver, "1080", {protune("ON")}, "W|M"},
        {kSilver, "1080", {protune("OFF")}, "W|M|N"},
        {kSilver, "960", {}, "W"},
        {kSilver, "720", {}, "W"},
        {kSilver, "WVGA", {}, "W"},
        {kWhite, "1080", {}, ""},
        {kWhite, "720", {}, ""},
        {kPlusBlack, "undefined", {}, ""},
    };
    // The camera always reports "M" for the field of view. Lines offering "M" check it, a one-row
    // list checks row 0, and a line such as "W|N" checks nothing because indexOf gives -1.
    for (const auto& line : table) {
        // The camera reports "M": checked where offered; a one-row list
        // checks its row all the same.
        QStringList rows = split(line.views);
        const int checked = rows.size() == 1 ? 0 : rows.indexOf(QStringLiteral("M"));
        if (checked >= 0)
            rows[checked].prepend(QStringLiteral("* "));
        // Protune off, 30 fps and the line's resolution form the base. line.state is appended
        // after it, so a line with fps("120") carries two fps entries, with the deciding one last.
        Entries entries{protune("OFF"), fps("30"), res(line.res)};
        // The White gets no field-of-view entry. Its lines expect no rows, and so does the
        // undefined resolution on the HERO3+ Black.
        if (QLatin1String(line.model) != QLatin1String(kWhite))
            entries << fov("M");
        // The tag adds ", set" when the line has extra state, so "720" at three frame rates gets
        // distinct tags only through its rows, not its name.
        QTest::addRow("%s, %s%s", line.model, line.res, line.state.isEmpty() ? "" : ", set")
            << QString::fromLatin1(line.model) << entries + line.state << rows;
    }
}

// Always shown in VIDEO mode, unlike the frame-rate table, which uses PHOTO.
void tst_hero3_option_lists::fieldsOfView()
{
    QFETCH(QString, model);
    QFETCH(Entries, entries);
    QFETCH(QStringList, rows);
    Bench bench;
    QVERIFY(bench.active);
    QVERIFY(setState(bench, model, QStringLiteral("VIDEO"), entries));
    hero3_video_setting_fov list(&bench.host, bench.share.get());
    Bench::open(&list);
    QCOMPARE(shownRows(&list), rows);
}

// The command a choice queues ("" nothing): the change signal first, the
// flag set, the list closed in every case.
void tst_hero3_option_lists::commands_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("model");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("command");

    // Each case gives a list, a model, a state, the row chosen and the one command expected in the
    // camera's queue. The command is the keyword, a comma, then the row's value, and "" expects an
    // empty queue.
    auto add = [](const char* name, const char* list, const char* model, const Entries& entries, int row,
                  const char* command) {
        QTest::newRow(name) << QString::fromLatin1(list) << QString::fromLatin1(model) << entries << row
                            << QString::fromLatin1(command);
    };
    // Row 3 of the Black's photo list is "5MP / M", which differs from the reported "12MP / W", so
    // it is queued as "PHOTORES,5MP / M".
    add("photo: another", "photo", kBlack, {photo("12MP / W")}, 3, "PHOTORES,5MP / M");
    // Choosing the checked row queues nothing and leaves the flag cleared.
    add("photo: the current one", "photo", kPlusSilver, {photo("10MP / W")}, 0, "");
    // With the value undefined no row is current, so row 1, "8MP / M" on the Silver, counts as a
    // change.
    add("photo: undefined, any row", "photo", kSilver, {photo("undefined")}, 1, "PHOTORES,8MP / M");
    add("continuous", "continuous", kPlusBlack, {continuous("10P / 1Sec")}, 0, "PHOTOSPS,Single");
    add("burst", "burst", kBlack, {burst("30P / 2Sec")}, 6, "MULTIBURST,30P / 3Sec");
    // Row 5 is "30P / 2Sec", the reported value, so nothing is sent.
    add("burst: the current one", "burst", kBlack, {burst("30P / 2Sec")}, 5, "");
    // The HERO3+ Silver's three rows end at "10P / 1Sec", which is its row 2.
    add("burst: HERO3+ Silver at 30P / 1Sec", "burst", kPlusSilver, {burst("30P / 1Sec")}, 2,
        "MULTIBURST,10P / 1Sec");
    // The White's undefined interval makes row 6, "60Sec", a change.
    add("time lapse", "timelapse", kWhite, {timelapse("undefined")}, 6, "MULTITIMELAPSE,60Sec");
    add("time lapse: the current one", "timelapse", kWhite, {timelapse("5Sec")}, 3, "");
    add("video + photo", "videoPhoto", kBlack, {videoPhoto("10Sec")}, 4, "SIMULTANEOUS,60Sec");
    add("video + photo: the current one", "videoPhoto", kBlack, {videoPhoto("10Sec")}, 2, "");
    add("looping", "looping", kWhite, {looping("Max")}, 2, "LOOPINGVIDEO,5Min");
    // "X" checks nothing, so row 0, "OFF", is sent even though it is the first row.
    add("looping: none valid", "looping", kSilver, {looping("X")}, 0, "LOOPINGVIDEO,OFF");
    add("white balance", "whiteBalance", kSilver, {whiteBalance("Auto")}, 4, "WB,Camera Raw");
    // The colour keyword and the chosen label are both "COLOR", which gives "COLOR,COLOR".
    add("colour", "color", kPlusBlack, {color("FLAT")}, 0, "COLOR,COLOR");
    add("ISO", "iso", kPlusBlack, {iso("6400")}, 2, "ISO,400");
    add("sharpness: Medium", "sharpness", kPlusBlack, {sharpness("Low")}, 2, "SHARPNESS,Medium");
    add("sharpness: Low, current", "sharpness", kPlusBlack, {sharpness("Low")}, 1, "");
    add("sharpness: Low from High", "sharpness", kPlusBlack, {sharpness("High")}, 1, "SHARPNESS,Low");
    add("EV", "ev", kPlusBlack, {ev("0")}, 5, "EV,0.5");
    // Row 3 of the nine EV steps is "-0.5". The sign stays in the command text.
    add("EV: -0.5", "ev", kPlusBlack, {ev("2.0")}, 3, "EV,-0.5");
    add("LEDs", "leds", kSilver, {led("2")}, 2, "LED,OFF");
    add("LEDs: the current one", "leds", kSilver, {led("2")}, 1, "");
    add("beeps", "beeps", kBlack, {beep("100%")}, 1, "BEEPSOUND,70%");
    // The reported "Time Lapse" is row 3, so row 1, "PHOTO", is a change.
    add("default mode", "defaultMode", kPlusSilver, {defaultMode("Time Lapse")}, 1, "DEFAULTMODE,PHOTO");
    add("default mode: the current one", "defaultMode", kPlusSilver, {defaultMode("Time Lapse")}, 3, "");
    // "Video" is row 0 on the White, so choosing it sends nothing.
    add("default mode: Video", "defaultMode", kWhite, {defaultMode("Video")}, 0, "");
    add("video format", "videoFormat", kBlack, {videoFormat("PAL")}, 0, "VIDEOOUT,NTSC");
    // The command cases run in VIDEO mode, so the resolution rows below carry marks in the list.
    const Entries videoOff{videoFormat("NTSC"), protune("OFF"), fps("30")};
    // Row 1 on the Black shows "4K (X)", but the command holds "4K" alone, so the mark never
    // reaches the camera.
    add("resolution: marked row sends its value", "res", kBlack, videoOff + Entries{res("1080")}, 1,
        "VIDEORES,4K");
    // The HERO3+ Black rows count from 0 as 4K-17:9, 4K, 2.7K-17:9, 2.7K, 1440, then "1080 S" at
    // 5, up to WVGA at 10 as the next case uses.
    add("resolution: 1080 S", "res", kPlusBlack, videoOff + Entries{res("1080")}, 5, "VIDEORES,1080 S");
    add("resolution: WVGA", "res", kPlusBlack, videoOff + Entries{res("1080")}, 10, "VIDEORES,WVGA");
    // Row 0 on the White is "1080", the current value.
    add("resolution: the current one", "res", kWhite, videoOff + Entries{res("1080")}, 0, "");
    // The Black at 960 PAL offers "100|48". With 100 reported, row 1 sends "VIDEOFPS,48".
    add("frame rate: 48", "fps", kBlack, Entries{videoFormat("PAL"), protune("OFF"), res("960"), fps("100")},
        1, "VIDEOFPS,48");
    // The one row "15" equals the reported rate, so nothing is sent.
    add("frame rate: the one row, current", "fps", kBlack,
        Entries{videoFormat("NTSC"), protune("OFF"), res("4K"), fps("15")}, 0, "");
    // The same one-row list is shown checked even with the rate undefined, yet choosing it still
    // sends "VIDEOFPS,15". Being checked and being the current value are judged separately.
    add("frame rate: the one row, undefined", "fps", kBlack,
        Entries{videoFormat("NTSC"), protune("OFF"), res("4K"), fps("undefined")}, 0, "VIDEOFPS,15");
    // The camera reports "12" and the only PAL row is "12.5". The texts differ, so the row is
    // sent.
    add("frame rate: 12.5", "fps", kPlusBlack,
        Entries{videoFormat("PAL"), protune("OFF"), res("4K"), fps("12")}, 0, "VIDEOFPS,12.5");
    // Row 0 of 1080 S at NTSC is "60", marked in video mode, and it is still sent.
    add("frame rate: marked row", "fps", kPlusBlack,
        Entries{videoFormat("NTSC"), protune("OFF"), res("1080 S"), fps("30")}, 0, "VIDEOFPS,60");
    // The only row, "W", differs from the reported "M", so it is sent.
    add("field of view: one row while M", "fov", kBlack,
        Entries{protune("OFF"), fps("30"), res("4K"), fov("M")}, 0, "VIDEOFOV,W");
    // The HERO3+ Black at 720 and 100 fps offers "W|N", and row 1 sends "N".
    add("field of view: N at 100", "fov", kPlusBlack,
        Entries{protune("OFF"), fps("100"), res("720"), fov("W")}, 1, "VIDEOFOV,N");
    // The Silver with Protune on offers "W|M", so row 1 is the reported "M" and nothing is sent.
    add("field of view: the current one", "fov", kSilver,
        Entries{protune("ON"), fps("30"), res("1080"), fov("M")}, 1, "");
}

// Checks the order of a choice as well as its result, because the signal handler copies the queue
// at the moment sig_menu_changed is emitted.
void tst_hero3_option_lists::commands()
{
    QFETCH(QString, list);
    QFETCH(QString, model);
    QFETCH(Entries, entries);
    QFETCH(int, row);
    QFETCH(QString, command);
    Bench bench;
    QVERIFY(bench.active);
    QVERIFY(setState(bench, model, QStringLiteral("VIDEO"), entries));
    // The queue is emptied after the state is applied, so anything found later came from the
    // choice alone.
    A::clearQueue(bench.cam());
    bench.share->setting_changed = true;  // a choice starts by clearing it
    QPointer<table_menu> menu = listNamed(list).make(&bench.host, bench.share.get());
    QSignalSpy hidden(menu.data(), &table_menu::sig_menu_hidden);
    // This sentinel is left unchanged only if sig_menu_changed never fires. When it fires, the
    // lambda replaces it with the queue as it was at that moment.
    QStringList queuedAtChange{QStringLiteral("not emitted")};
    connect(menu.data(), &table_menu::sig_menu_changed, this,
            [&queuedAtChange, &bench] { queuedAtChange = A::queue(bench.cam()); });
    // QPointer converts to the raw pointer that Bench::open takes.
    Bench::open(menu);
    QVERIFY(row < menu->list_widget()->count());
    menu->list_widget()->setCurrentRow(row);
    // Key_A chooses the current row, as the menus test does. Key_D is the back key in
    // nothingChosenSendsNothing.
    Bench::click(Qt::Key_A);
    // The list hides itself after every choice, whether or not it queued a command, and emits
    // sig_menu_hidden exactly once.
    QVERIFY(menu->isHidden());
    QCOMPARE(hidden.count(), 1);
    if (command.isEmpty()) {
        QVERIFY(A::queue(bench.cam()).isEmpty());
        QCOMPARE(queuedAtChange, QStringList{"not emitted"});
        QVERIFY(!bench.share->setting_changed);
    } else {
        QCOMPARE(A::queue(bench.cam()), QStringList{command});
        // An empty queue at the moment of the signal shows that sig_menu_changed is emitted before
        // the command is queued.
        QVERIFY(queuedAtChange.isEmpty());
        QVERIFY(bench.share->setting_changed);
    }
    // The QPointer does not own the list, so it is deleted by hand once the checks are done.
    delete menu;
}

// Leaving a list by the back key, or choosing while no row is current, sends
// nothing, also in a list of one row.
void tst_hero3_option_lists::nothingChosenSendsNothing_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("model");
    QTest::addColumn<Entries>("entries");
    // A state in which the resolution and frame-rate lists shrink to a single row, so even a list
    // where only one choice exists sends nothing when left.
    const Entries oneRow{videoFormat("NTSC"), protune("OFF"), res("4K"), fps("undefined"), fov("M")};
    for (const option_list_case& c : kLists)
        QTest::newRow(c.name) << QString::fromLatin1(c.name) << QString::fromLatin1(kPlusBlack) << oneRow;
    // The White's continuous list has no rows at all, the empty case.
    QTest::newRow("empty list") << "continuous" << kWhite << Entries{};
}

void tst_hero3_option_lists::nothingChosenSendsNothing()
{
    QFETCH(QString, list);
    QFETCH(QString, model);
    QFETCH(Entries, entries);
    Bench bench;
    QVERIFY(bench.active);
    QVERIFY(setState(bench, model, QStringLiteral("VIDEO"), entries));
    // Two passes on a new list each time: first the back key, then a choice made with no current
    // row, by calling slot_item_clicked with -1.
    for (const bool back : {true, false}) {
        A::clearQueue(bench.cam());
        // The flag is cleared before each pass, so the check below catches a pass that set it.
        bench.share->setting_changed = false;
        std::unique_ptr<table_menu> menu(listNamed(list).make(&bench.host, bench.share.get()));
        QSignalSpy changed(menu.get(), &table_menu::sig_menu_changed);
        Bench::open(menu.get());
        if (back) {
            Bench::click(Qt::Key_D);
        } else {
            // Clearing the current row first means the slot sees no selection from the widget
            // either.
            menu->list_widget()->setCurrentRow(-1);
            QMetaObject::invokeMethod(menu.get(), "slot_item_clicked", Q_ARG(int, -1));
        }
        QVERIFY(menu->isHidden());
        QVERIFY2(A::queue(bench.cam()).isEmpty(), qPrintable(A::queue(bench.cam()).join(" ")));
        QVERIFY(changed.isEmpty());
        QVERIFY(!bench.share->setting_changed);
    }
}

// The camera reports a value the list's table does not hold: every row of
// the table shows, none marked and none current; the shutter on the list as
// shown sends nothing; a row the user picks is sent.
void tst_hero3_option_lists::valueOutsideTheTable_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("index");  // the camera's value set raw, outside every table
    QTest::addColumn<QString>("rows");
    QTest::newRow("HERO3+ Black photo")
        << "photo" << kPlusBlack << "PHOTO" << int(camera::TAP_PHOTO_RESOLUTION)
        << "12MP / W|7MP / W|7MP / M|5MP / M";
    QTest::newRow("HERO3 Silver photo") << "photo" << kSilver << "PHOTO" << int(camera::TAP_PHOTO_RESOLUTION)
                                        << "11MP / W|8MP / M|5MP / W|5MP / M";
}

void tst_hero3_option_lists::valueOutsideTheTable()
{
    QFETCH(QString, list);
    QFETCH(QString, model);
    QFETCH(QString, mode);
    QFETCH(int, index);
    QFETCH(QString, rows);
    Bench bench;
    QVERIFY(bench.active);
    QVERIFY(setState(bench, model, mode, {}));
    // The value is written raw through A::set, outside every table. Nothing is checked beyond the
    // photo rows given in the data.
    A::set(bench.cam(), index, 0x7e);
    // Pass -1 presses choose on the list as opened, with no row current. Pass 0 selects the first
    // row first, which must then be sent.
    for (const int pick : {-1, 0}) {
        A::clearQueue(bench.cam());
        bench.share->setting_changed = false;
        std::unique_ptr<table_menu> menu(listNamed(list).make(&bench.host, bench.share.get()));
        QSignalSpy changed(menu.get(), &table_menu::sig_menu_changed);
        QVERIFY(Bench::open(menu.get()));
        QCOMPARE(shownRows(menu.get()), split(qPrintable(rows)));
        // A value outside the table leaves no row current, which is why pass -1 has nothing to
        // send.
        QCOMPARE(menu->list_widget()->currentRow(), -1);
        if (pick >= 0)
            menu->list_widget()->setCurrentRow(pick);
        Bench::click(Qt::Key_A);
        QVERIFY(menu->isHidden());
        if (pick < 0) {
            QVERIFY2(A::queue(bench.cam()).isEmpty(), qPrintable(A::queue(bench.cam()).join(" ")));
            QVERIFY(changed.isEmpty());
            QVERIFY(!bench.share->setting_changed);
        } else {
            // One command queued and one change signal for the chosen row, whatever its text,
            // since no row matches the camera's value.
            QCOMPARE(A::queue(bench.cam()).size(), 1);
            QCOMPARE(changed.count(), 1);
            QVERIFY(bench.share->setting_changed);
        }
    }
}

// Every value a list offers a model is one the camera turns into a request
// for that model.
void tst_hero3_option_lists::everyValueReachesTheCamera()
{
    Bench bench;
    // Four video states covering both standards, Protune on and a one-row 4K case. Models that
    // cannot take a state skip it.
    const Entries states[] = {
        {videoFormat("NTSC"), protune("OFF"), res("1080"), fps("30")},
        {videoFormat("PAL"), protune("OFF"), res("720"), fps("50")},
        {videoFormat("NTSC"), protune("ON"), res("960"), fps("30")},
        {videoFormat("PAL"), protune("OFF"), res("4K"), fps("12")},
    };
    for (const char* model : kFamily) {
        for (const Entries& state : states) {
            // Not every model knows every state.
            if (!setState(bench, QLatin1String(model), QStringLiteral("VIDEO"), state))
                continue;
            // The snapshot is taken from the shared object after the state is applied, and
            // build_options then gives each list's rows without any widget.
            const menu::snapshot s = menu::snapshot::of(*bench.share);
            for (const option_list_case& c : kLists) {
                for (const menu::shown_row& row : menu::build_options(*c.spec, s)) {
                    // The same keyword-comma-value form that the commands cases expect, for
                    // example "VIDEORES,1080".
                    const QString command = QLatin1String(c.spec->keyword) + QLatin1Char(',') + row.value;
                    const QString request = bench.cam().getCommand(command);
                    // A request that starts with 'X' counts as the camera not turning the command
                    // into a request for that model. The failure names the model and the command.
                    QVERIFY2(!request.startsWith(QLatin1Char('X')), qPrintable(model + (" " + command)));
                }
            }
        }
    }
}

// A camera status while the list is the active window rebuilds it: a new
// Protune state takes WVGA away and the new value is checked.
void tst_hero3_option_lists::refreshWhileActive()
{
    // The Silver in PHOTO mode with Protune off shows its four resolutions unmarked, WVGA
    // included.
    Bench bench;
    QVERIFY(bench.active);
    QVERIFY(setState(bench, QLatin1String(kSilver), QStringLiteral("PHOTO"),
                     {protune("OFF"), fps("30"), res("1080")}));
    hero3_video_setting_res list(&bench.host, bench.share.get());
    Bench::open(&list);
    QCOMPARE(shownRows(&list), split("* 1080|960|720|WVGA"));
    // Each value is set by its text, and the getter reads it back through the camera. Neither
    // change is shown to the list until the status signal below.
    QVERIFY(setByText(bench.cam(), camera::TAP_HERO3_PROTUNE, QStringLiteral("ON"),
                      [&bench] { return bench.cam().getCurrentProtune(); }));
    QVERIFY(setByText(bench.cam(), camera::TAP_VIDEO_RESOLUTION, QStringLiteral("720"),
                      [&bench] { return bench.cam().getCurrentVideoRes(); }));
    // Emitting readycamstatus stands for a status arriving from the camera. The open list rebuilds
    // from it, drops WVGA and checks the new "720".
    emit bench.cam().readycamstatus();
    QCOMPARE(shownRows(&list), split("1080|960|* 720"));
}

MENU_TEST_MAIN(tst_hero3_option_lists)
#include "tst_hero3_option_lists.moc"

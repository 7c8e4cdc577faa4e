/*
 * Builds the camera-mode quick menu from constant tables: each level is six mode_button rows plus
 * a camera getter whose text picks the focused button. current_level chooses the table from
 * sharing's is_gopro_hero4, hero4_mode_submenu and hero4_mode_category, so clicked changes those
 * fields first and then calls enter_level. enter_level enables, focuses and redraws from whichever
 * table is now current. set_picture draws one button from its row, from the HERO3 helpers, or from
 * a by_text list matched against a camera text. A choice stores m_result and closes kCloseMs
 * later; the back key and the slide-right gesture close with RESULT_NONE.
 */
#include "gopro_mode_widget.h"

#include "app_log.h"
#include "camera.h"
#include "input_events.h"
#include "overlay_support.h"
#include "sharing.h"
#include "ui_gopro_mode_widget.h"

#include <QKeyEvent>
#include <QTimer>

namespace {

const QString kHero3Pictures = QStringLiteral(":/gopro_mode/resource/gopro_mode/hero3_mode/");
const QString kHero4Pictures = QStringLiteral(":/gopro_mode/resource/gopro_mode/hero4_mode/");

enum class act {
    none,      // blank and disabled
    mode,      // sharing::set_gopro_mode(mode), close with 0
    category,  // opens the sub-mode level of category `category`
    back,      // back to the top level
    playback,  // close with 1
    settings,  // close with 2
};

// A picture chosen by a camera text; a text without a row leaves the
// picture as it was.
struct picture_by_text {
    const char* text;
    const char* picture;
};

struct mode_button {
    act action;
    const char* picture;  // picture set; for a blank button the whole file name
    // The camera text that gives this button the focus at show: the mode,
    // or at a sub-mode level the sub-mode it chooses.  Also the name a mode
    // button passes to set_gopro_mode.
    const char* name = nullptr;
    // Only act::category rows set this. clicked stores it in hero4_mode_category; current_level
    // maps 1 to photo, 2 to multi and any other value to video; the back button then focuses
    // button category + 1.
    int category = -1;
    // Pictures that follow a camera text, read by `getter`.
    QString (camera::*getter)() const = nullptr;
    const picture_by_text* by_text = nullptr;
    bool second_look = false;  // the "2" pictures
};

// clang-format off
const picture_by_text kHero4VideoPictures[] = {{"Video", "hero4_video_normal"}, {"Time Lapse Video", "hero4_video_timelapse"},
                                       {"Video + Photo", "hero4_video_photo"}, {"Looping", "hero4_video_looping"}, {}};
// Like the video list, each list ends with an empty row whose null text stops the loop in
// set_picture.
const picture_by_text kHero4PhotoPictures[] = {{"Single", "hero4_photo_single"}, {"Continuous", "hero4_photo_continuous"},
                                       {"Night", "hero4_photo_night"}, {}};
const picture_by_text kHero4MultiPictures[] = {{"Burst", "hero4_multi_burst"}, {"Time Lapse", "hero4_multi_timelapse"},
                                       {"Night Lapse", "hero4_multi_nightlapse"}, {}};

// A blank row names the whole file because set_picture appends no suffix to act::none pictures.
// enter_level disables these buttons.
const mode_button kBlank4{act::none, "hero4_blank.png"};
const mode_button kSubBlank{act::none, "hero4_sub_mode_blank.png"};
const mode_button kSubExit{act::back, "hero4_sub_mode_exit"};
// clang-format on

}  // namespace

// buttons[n - 1] is button n. folder points at one of the two resource prefixes, which set_picture
// prepends to every picture.
struct gopro_mode_widget::level {
    const QString* folder;
    mode_button buttons[kButtons];
    // The camera text that picks the focused button when the level opens.
    QString (camera::*focus_by)() const;
};

namespace {

// HERO3 video and photo pictures follow the camera's settings.
const char* hero3VideoPicture(const camera& c)
{
    // Any text other than "OFF", an empty one included, counts as on. Simultaneous is tested
    // first, so it wins when looping is on too.
    if (c.getCurrentSimultaneous() != QLatin1String("OFF"))
        return "hero3_video_photo";
    if (c.getCurrentLoopingVideo() != QLatin1String("OFF"))
        return "hero3_video_looping";
    return "hero3_video_normal";
}

const char* hero3PhotoPicture(const camera& c)
{
    // Only the exact text "Single" gives the single picture; every other text gives continuous.
    return c.getCurrentContinuousSettings() == QLatin1String("Single") ? "hero3_photo_single"
                                                                       : "hero3_photo_continuous";
}

using level = gopro_mode_widget::level;

// clang-format off
const level kHero3Level{&kHero3Pictures, {
    {act::mode, nullptr, "VIDEO"},
    {act::mode, nullptr, "PHOTO"},
    {act::mode, "hero3_burst", "BURST"},
    {act::mode, "hero3_timelapse", "TIMELAPSE"},
    {act::playback, "hero3_playback", "PLAYBACK"},
    {act::settings, "hero3_setting", "SETTING"},
}, &camera::getCurrentMode};

// The three category rows have no fixed picture: set_picture looks theirs up from the camera's
// current sub-mode text in their by_text list.
const level kHero4Top{&kHero4Pictures, {
    {act::category, nullptr, "VIDEO", 0, &camera::getCurrentVideoSubMode, kHero4VideoPictures},
    {act::category, nullptr, "PHOTO", 1, &camera::getCurrentPhotoSubMode, kHero4PhotoPictures},
    {act::category, nullptr, "MULTISHOT", 2, &camera::getCurrentMultiSubMode, kHero4MultiPictures},
    {act::playback, "hero4_playback", "PLAYBACK"},
    {act::settings, "hero4_setting", "SETTING"},
    kBlank4,
}, &camera::getCurrentMode};

const level kHero4VideoOld{&kHero4Pictures, {
    {act::mode, "hero4_video_sub_normal", "Video"},
    {act::mode, "hero4_video_sub_photo", "Video + Photo"},
    {act::mode, "hero4_video_sub_looping", "Looping"},
    kSubExit, kSubBlank, kSubBlank,
}, &camera::getCurrentVideoSubMode};

// With four sub-modes here, exit moves to button 5. The looping and exit rows use the "2.png"
// pictures.
const level kHero4VideoNew{&kHero4Pictures, {
    {act::mode, "hero4_video_sub_normal", "Video"},
    {act::mode, "hero4_video_sub_timelapse", "Time Lapse Video"},
    {act::mode, "hero4_video_sub_photo", "Video + Photo"},
    {act::mode, "hero4_video_sub_looping", "Looping", -1, nullptr, nullptr, true},
    {act::back, "hero4_sub_mode_exit", nullptr, -1, nullptr, nullptr, true},
    kSubBlank,
}, &camera::getCurrentVideoSubMode};

const level kHero4Photo{&kHero4Pictures, {
    {act::mode, "hero4_photo_sub_single", "Single"},
    {act::mode, "hero4_photo_sub_continuous", "Continuous"},
    {act::mode, "hero4_photo_sub_night", "Night"},
    kSubExit, kSubBlank, kSubBlank,
}, &camera::getCurrentPhotoSubMode};

const level kHero4Multi{&kHero4Pictures, {
    {act::mode, "hero4_multi_sub_burst", "Burst"},
    {act::mode, "hero4_multi_sub_timelapse", "Time Lapse"},
    {act::mode, "hero4_multi_sub_nightlapse", "Night Lapse"},
    kSubExit, kSubBlank, kSubBlank,
}, &camera::getCurrentMultiSubMode};
// clang-format on

}  // namespace

gopro_mode_widget::gopro_mode_widget(QWidget* parent, sharing* share)
    : QWidget(parent, Qt::FramelessWindowHint),
      m_sharing(share),
      m_camera(share->cam),
      ui(new Ui::gopro_mode_widget)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    // A child of its screen: hidden until asked for, or it would show with
    // its parent.
    hide();
}

gopro_mode_widget::~gopro_mode_widget()
{
    delete ui;
}

QList<QPushButton*> gopro_mode_widget::buttons() const
{
    return {ui->gopro_mode1, ui->gopro_mode2, ui->gopro_mode3,
            ui->gopro_mode4, ui->gopro_mode5, ui->gopro_mode6};
}

QPushButton* gopro_mode_widget::button(int n) const
{
    // QList::value gives nullptr for n outside 1 to 6.
    return buttons().value(n - 1);
}

const gopro_mode_widget::level& gopro_mode_widget::current_level() const
{
    // Any camera that is not HERO4 gets the HERO3 table, whatever the submenu field holds.
    if (!m_sharing->is_gopro_hero4())
        return kHero3Level;
    if (!m_sharing->hero4_mode_submenu)
        return kHero4Top;
    switch (m_sharing->hero4_mode_category) {
        case 1:
            return kHero4Photo;
        case 2:
            return kHero4Multi;
        default:
            // Category 0, and any value other than 1 or 2, opens a video level. The camera's
            // generation picks the table with or without time lapse video.
            return m_sharing->is_new_gopro_hero4() ? kHero4VideoNew : kHero4VideoOld;
    }
}

void gopro_mode_widget::set_picture(int n)
{
    const level& shown = current_level();
    // n must be 1 to kButtons.
    const mode_button& b = shown.buttons[n - 1];
    QPushButton* target = button(n);
    if (b.action == act::none) {
        target->setStyleSheet(overlay::single_picture_sheet(*shown.folder + QLatin1String(b.picture)));
        return;
    }
    const char* picture = b.picture;
    // HERO3 buttons 1 and 2 are told apart by table address and position, because their rows carry
    // no picture.
    if (&shown == &kHero3Level && n == 1)
        picture = hero3VideoPicture(*m_camera);
    else if (&shown == &kHero3Level && n == 2)
        picture = hero3PhotoPicture(*m_camera);
    else if (b.getter) {
        const QString text = (m_camera->*b.getter)();
        // Cleared first, so a text with no row leaves the earlier style sheet. The loop does not
        // break, so the last matching row would win.
        picture = nullptr;
        for (const picture_by_text* p = b.by_text; p && p->text; ++p) {
            if (text == QLatin1String(p->text))
                picture = p->picture;
        }
    }
    // For example, a HERO4 top video button whose camera text is "Looping" gets the
    // hero4_video_looping set with ".png".
    if (picture)
        target->setStyleSheet(
            overlay::picture_set_sheet(*shown.folder + QLatin1String(picture),
                                       b.second_look ? QStringLiteral("2.png") : QStringLiteral(".png")));
}

void gopro_mode_widget::setStyleSheet_mode1()
{
    set_picture(1);
}
void gopro_mode_widget::setStyleSheet_mode2()
{
    set_picture(2);
}
void gopro_mode_widget::setStyleSheet_mode3()
{
    set_picture(3);
}
void gopro_mode_widget::setStyleSheet_mode4()
{
    set_picture(4);
}
void gopro_mode_widget::setStyleSheet_mode5()
{
    set_picture(5);
}
void gopro_mode_widget::setStyleSheet_mode6()
{
    set_picture(6);
}

void gopro_mode_widget::setStyleSheet_mode_button()
{
    for (int n = 1; n <= kButtons; ++n)
        set_picture(n);
}

void gopro_mode_widget::enter_level(const QString& focus_text)
{
    const level& shown = current_level();
    // Blank rows are disabled, so the mode key's focus_next_enabled passes over them.
    for (int n = 1; n <= kButtons; ++n)
        button(n)->setEnabled(shown.buttons[n - 1].action != act::none);
    for (int n = 1; n <= kButtons; ++n) {
        const char* name = shown.buttons[n - 1].name;
        // The first button whose name equals the text takes the focus. Blank rows have no name,
        // and an empty text matches no row here, so the focus stays where it was.
        if (name && focus_text == QLatin1String(name)) {
            button(n)->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    setStyleSheet_mode_button();
}

void gopro_mode_widget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    APP_LOG << "show";
    m_result = RESULT_NONE;
    // Each opening starts at the top level: a sub-mode level left open earlier is not restored.
    m_sharing->hero4_mode_submenu = false;
    enter_level((m_camera->*current_level().focus_by)());
}

void gopro_mode_widget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit sig_hide_gopro_mode_widget();
}

void gopro_mode_widget::close_later(int result)
{
    m_result = result;
    // m_result is set before the close, so the owner can read it when hideEvent emits
    // sig_hide_gopro_mode_widget.
    QTimer::singleShot(kCloseMs, this, &QWidget::close);
}

void gopro_mode_widget::clicked(int n)
{
    const level& shown = current_level();
    const mode_button& b = shown.buttons[n - 1];
    APP_LOG << "button" << n;
    switch (b.action) {
        case act::none:
            return;
        case act::mode:
            m_sharing->hero4_mode_submenu = false;
            // The row's name is passed as shown, for example "Time Lapse Video".
            m_sharing->set_gopro_mode(QLatin1String(b.name));
            close_later(RESULT_NONE);
            return;
        case act::category:
            // Both fields are set before enter_level, because it and focus_by read the level from
            // sharing. Button 2 (PHOTO) sets category 1, which gives kHero4Photo, focused by
            // getCurrentPhotoSubMode.
            m_sharing->hero4_mode_submenu = true;
            m_sharing->hero4_mode_category = b.category;
            enter_level((m_camera->*current_level().focus_by)());
            return;
        case act::back: {
            // Read before the submenu field is cleared. The empty text keeps enter_level from
            // moving the focus, so the next line decides it: leaving photo (1) focuses button 2.
            const int category = m_sharing->hero4_mode_category;
            m_sharing->hero4_mode_submenu = false;
            enter_level(QString());
            button(category + 1)->setFocus(Qt::OtherFocusReason);
            return;
        }
        case act::playback:
            close_later(RESULT_PLAYBACK);
            return;
        case act::settings:
            close_later(RESULT_SETTINGS);
            return;
    }
}

void gopro_mode_widget::on_gopro_mode1_clicked()
{
    clicked(1);
}
void gopro_mode_widget::on_gopro_mode2_clicked()
{
    clicked(2);
}
void gopro_mode_widget::on_gopro_mode3_clicked()
{
    clicked(3);
}
void gopro_mode_widget::on_gopro_mode4_clicked()
{
    clicked(4);
}
void gopro_mode_widget::on_gopro_mode5_clicked()
{
    clicked(5);
}
void gopro_mode_widget::on_gopro_mode6_clicked()
{
    clicked(6);
}

// ---- keys and gestures ----------------------------------------------------------------

void gopro_mode_widget::keyPressEvent(QKeyEvent* event)
{
    // Press and release both go to handle_key; overlay::button_keys decides which of them acts.
    handle_key(event);
}

void gopro_mode_widget::keyReleaseEvent(QKeyEvent* event)
{
    handle_key(event);
}

void gopro_mode_widget::handle_key(QKeyEvent* event)
{
    // The mode key goes round the level's buttons (the blank ones are
    // disabled); the back key closes the menu, from any level.
    overlay::button_keys(
        this, event, [this] { overlay::focus_next_enabled(buttons()); },
        [this] {
            m_result = RESULT_NONE;
            close();
        });
}

bool gopro_mode_widget::event(QEvent* event)
{
    const int type = event->type();
    // Every custom input event is taken here and goes no further to QWidget::event, but only a
    // slide to the right closes the menu.
    if (overlay::is_custom_input(type)) {
        APP_LOG << "event" << type;
        if (type == input_events::kSlideRight) {
            m_result = RESULT_NONE;
            close();
        }
        return true;
    }
    return QWidget::event(event);
}

/*
 * An on-screen keyboard dialog. The designer form supplies the key buttons, and vk_layout supplies
 * key faces, which keys an entry offers, focus steps and length limits. Buttons with a keyValue
 * property reach clickedButton through one QSignalMapper, while the named special keys have their
 * own on_..._clicked slots. Each showing resets shift, language and the prompt, builds the key
 * maps for the mode and redraws. The first key pressed clears the prompt, and enter emits the text
 * with a signal chosen by the mode.
 */
#include "virtual_keyboard.h"

#include "cover_widgets.h"
#include "password_label.h"
#include "ui_virtual_keyboard.h"

#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalMapper>

namespace {

const char kEtc[] = ":/vkbd/images/vk/etc/";

QString etc(const char* picture)
{
    return QLatin1String(kEtc) + QLatin1String(picture);
}

// A key face: the picture at rest and, while focused, the focus picture.
QString faceStyle(const QString& normal, const QString& select)
{
    return QStringLiteral(
               "QPushButton {       border: none;       background: url(%1);}"
               "QPushButton:focus {       outline:none;       border: none;       background: url(%2);}")
        .arg(normal, select);
}

// A greyed key looks the same with and without focus.
QString greyStyle(const QString& picture)
{
    return QStringLiteral("QPushButton {       border: none;       background: url(%1);}").arg(picture);
}

}  // namespace

VirtualKeyboard::VirtualKeyboard(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), ui(new Ui::VirtualKeyboard)
{
    ui->setupUi(this);
    move(0, 0);
    m_mapper = new QSignalMapper(this);
    connect(m_mapper, &QSignalMapper::mappedWidget, this, &VirtualKeyboard::clickedButton);
    // Only direct children of the dialog are scanned; a button with no keyValue property is not
    // mapped and never reaches clickedButton.
    for (QObject* child : children()) {
        auto* button = qobject_cast<QAbstractButton*>(child);
        if (!button || child->property("keyValue").toString().isEmpty())
            continue;
        m_mapper->setMapping(button, button);
        // qOverload selects the argument-less map(), which looks up the mapping of the sending
        // button.
        connect(button, &QAbstractButton::clicked, m_mapper, qOverload<>(&QSignalMapper::map));
    }
    // The keyboard keeps its own cover widget, created hidden, instead of a screen_cover.
    m_poweroff = new poweroffWidget(this);
    m_poweroff->hide();
    m_mode = vk_layout::ModePin;
    m_pinCodeEntered = false;
    m_fromSettings = false;
    setModal(true);
}

VirtualKeyboard::~VirtualKeyboard()
{
    delete ui;
}

PasswordLabel* VirtualKeyboard::label() const
{
    return ui->label;
}

QString VirtualKeyboard::text() const
{
    return ui->label->getText();
}

void VirtualKeyboard::setText(const QString& text)
{
    ui->label->setText(text);
}

void VirtualKeyboard::setPasswordMode(bool on)
{
    ui->label->setPasswordMode(on);
}

bool VirtualKeyboard::passwordMode() const
{
    return ui->label->isPasswordMode();
}

// Collects what vk_layout's rules read. Before typing starts, the label holds the prompt, so the
// length counts the prompt's characters.
vk_layout::State VirtualKeyboard::state() const
{
    vk_layout::State s;
    s.mode = m_mode;
    s.language = m_language == NUM ? vk_layout::NUM : vk_layout::EN;
    s.shift = m_shift;
    s.inputStarted = m_inputStarted != 0;
    s.length = text().length();
    return s;
}

const QMap<QWidget*, VirtualKeyboard::KeyMapData>& VirtualKeyboard::currentMap() const
{
    return m_shift ? m_shiftKeyMap : m_keyMap;
}

VirtualKeyboard::KeyMapData VirtualKeyboard::keyMapData(QWidget* key) const
{
    // A key missing from the map yields a default-constructed KeyMapData.
    return currentMap().value(key);
}

QWidget* VirtualKeyboard::keyButton(const QString& name) const
{
    return findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

// Both maps are rebuilt for one language from the ring of key names, skipping names that are not
// character keys. The Qt key code comes from the name's first letter: a name beginning with 'c'
// gives Qt::Key_A + 2, which is Qt::Key_C.
void VirtualKeyboard::fillMaps(vk_layout::Language language)
{
    m_keyMap.clear();
    m_shiftKeyMap.clear();
    for (const QString& name : vk_layout::ring()) {
        if (!vk_layout::isCharacterKey(name))
            continue;
        QWidget* button = keyButton(name);
        const int key = Qt::Key_A + (name.at(0).toLatin1() - 'a');
        for (bool shift : {false, true}) {
            const vk_layout::Face f = vk_layout::face(name, language, shift);
            (shift ? m_shiftKeyMap : m_keyMap).insert(button, {key, f.text, f.normalImage, f.selectImage});
        }
    }
}

void VirtualKeyboard::setupKeyMapEN()
{
    fillMaps(vk_layout::EN);
}

void VirtualKeyboard::setupKeyMapNUM()
{
    fillMaps(vk_layout::NUM);
}

void VirtualKeyboard::setupKeyMap()
{
    // The mode decides the language: PIN gets NUM and every other mode EN, so after setLanguage
    // the language again follows the mode.
    if (m_mode == vk_layout::ModePin) {
        m_language = NUM;
        setupKeyMapNUM();
    } else {
        m_language = EN;
        setupKeyMapEN();
    }
}

void VirtualKeyboard::setLanguage(Language language)
{
    m_language = language;
    setupKeyMap();
    drawKeyboard();
}

void VirtualKeyboard::on_numButton_clicked()
{
    // The mode key toggles between the EN and NUM maps without looking at the mode.
    m_language = m_language == EN ? NUM : EN;
    if (m_language == NUM)
        setupKeyMapNUM();
    else
        setupKeyMapEN();
    drawKeyboard();
}

// Draws in layers: first the fixed keys by shift and language, then each character key from the
// current map, then the greyed keys the state calls for. A later style replaces an earlier one on
// the same key.
void VirtualKeyboard::drawKeyboard()
{
    ui->shiftButton->setStyleSheet(
        m_shift ? faceStyle(etc("normal_enable_shift.png"), etc("select_enable_shift.png"))
                : faceStyle(etc("normal_disable_shift.png"), etc("select_disable_shift.png")));
    ui->backButton->setStyleSheet(faceStyle(etc("normal_bs.png"), etc("select_bs.png")));
    ui->spaceButton->setStyleSheet(faceStyle(etc("normal_space.png"), etc("select_space.png")));
    ui->enterButton->setStyleSheet(faceStyle(etc("normal_return.png"), etc("select_return.png")));
    if (m_language == EN)
        ui->numButton->setStyleSheet(faceStyle(etc("normal_mode_number.png"), etc("select_mode_number.png")));
    else
        ui->numButton->setStyleSheet(
            faceStyle(etc("normal_mode_alphabet.png"), etc("select_mode_alphabet.png")));

    const QMap<QWidget*, KeyMapData>& map = currentMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        it.key()->setStyleSheet(
            faceStyle(it->normalImage + QStringLiteral(".png"), it->selectImage + QStringLiteral(".png")));

    const vk_layout::State s = state();
    // A greyed enter key keeps its focus picture, unlike the keys greyed with greyStyle.
    if (!vk_layout::isEnterOffered(s))
        ui->enterButton->setStyleSheet(faceStyle(etc("disable_return.png"), etc("select_return.png")));
    // A PIN greys space, shift and the mode key; a new SSID or a new password greys only space.
    if (s.mode == vk_layout::ModePin) {
        ui->spaceButton->setStyleSheet(greyStyle(etc("disable_space.png")));
        ui->shiftButton->setStyleSheet(greyStyle(etc("disable_shift.png")));
        ui->numButton->setStyleSheet(greyStyle(etc("disable_mode_number.png")));
    } else if (s.mode == vk_layout::ModeNewSsid || s.mode == vk_layout::ModeNewPassword) {
        ui->spaceButton->setStyleSheet(greyStyle(etc("disable_space.png")));
    } else if (s.inputStarted && s.length < vk_layout::minimumLength(s.mode)) {
        qDebug() << "connection no!!";
    }
    // The greyed symbol keys show the greyed form of the symbol they carry;
    // a PIN entry greys the NUM layout's symbols without shift.
    for (const QString& name : vk_layout::ring()) {
        if (!vk_layout::isCharacterKey(name) || vk_layout::isOffered(name, s))
            continue;
        const vk_layout::Face f =
            vk_layout::face(name, vk_layout::NUM, s.mode == vk_layout::ModePin ? false : s.shift);
        if (!f.disableImage.isEmpty())
            keyButton(name)->setStyleSheet(greyStyle(f.disableImage));
    }
}

void VirtualKeyboard::startInput()
{
    // Runs once per showing: the first key pressed clears the prompt and switches the label to
    // black text and left eliding. Later calls return at once.
    if (m_inputStarted)
        return;
    m_inputStarted = 1;
    ui->label->clear();
    // A long entry is shortened at its start: the end being typed stays in
    // view.
    ui->label->setElideMode(Qt::ElideLeft);
    ui->label->setText(QString());
    ui->label->setStyleSheet(QStringLiteral("background: rgb(255, 255, 255); color: rgb(0, 0, 0);"));
}

void VirtualKeyboard::append(const QString& characters)
{
    const QString current = text();
    // Characters that would pass the mode's maximum are dropped whole. Example: with a maximum of
    // 8 and 7 typed, a one-character key fits but a two-character key text does not.
    if (current.length() + characters.length() > vk_layout::maximumLength(m_mode)) {
        qDebug() << "VirtualKeyboard: the entry is full at" << vk_layout::maximumLength(m_mode)
                 << "characters";
        return;
    }
    ui->label->setText(current + characters);
}

void VirtualKeyboard::clickedButton(QWidget* w)
{
    // startInput comes first, so the prompt never counts in the offered check or in append's
    // length check.
    startInput();
    // A key the entry does not take types nothing (a greyed key cannot be
    // reached by the keys, but a pointer could click it).
    if (vk_layout::isOffered(w->objectName(), state()))
        append(keyMapData(w).text);
    // Redrawn after every key, because the state the greys are drawn from includes the new length.
    drawKeyboard();
}

void VirtualKeyboard::on_backButton_clicked()
{
    startInput();
    const QString current = text();
    // std::max keeps an empty entry empty; QString::left with a negative count would return the
    // whole string.
    ui->label->setText(current.left(std::max(0, current.length() - 1)));
    drawKeyboard();
}

void VirtualKeyboard::on_spaceButton_clicked()
{
    startInput();
    // Space goes through the same offered check as a character key, under its object name.
    if (vk_layout::isOffered(QStringLiteral("spaceButton"), state()))
        append(QStringLiteral(" "));
    drawKeyboard();
}

void VirtualKeyboard::on_shiftButton_clicked()
{
    // Shift does not start input; it only flips the map and redraws.
    m_shift = !m_shift;
    drawKeyboard();
}

void VirtualKeyboard::on_enterButton_clicked()
{
    qDebug() << "VirtualKeyboard::on_enterButton_clicked mode" << m_mode;
    // When vk_layout does not offer enter for the current state, enter does nothing, even when
    // clicked with a pointer.
    if (!vk_layout::isEnterOffered(state()))
        return;
    const QString entered = text();
    switch (m_mode) {
        case vk_layout::ModePin:
            // m_pinCodeEntered is set for a PIN, cleared for a new SSID and left alone for the
            // other modes.
            m_pinCodeEntered = true;
            emit newPinCodeInput(entered);
            accept();
            break;
        case vk_layout::ModeNewSsid:
            m_pinCodeEntered = false;
            // A new SSID leaves the keyboard open after emitting; every other mode closes it with
            // accept().
            emit newSsidInput(entered);
            break;
        case vk_layout::ModeNewPassword:
            emit newPasswordInput(entered);
            accept();
            break;
        default:
            emit passwordInput(entered);
            accept();
            break;
    }
}

void VirtualKeyboard::reset(QWidget*) {}

void VirtualKeyboard::ombra_powersave()
{
    // The same cover steps as screen_cover::powersave, applied to the keyboard's own cover.
    m_poweroff->black_show();
    m_poweroff->show();
    m_poweroff->raise();
}

void VirtualKeyboard::ombra_powersave_awake()
{
    m_poweroff->hide();
}

void VirtualKeyboard::vk_hide_event()
{
    // A cancel also closes with accept(), so callers tell a cancel from an entry by the signal,
    // not by the dialog result.
    emit passwordInput_cancel();
    accept();
}

void VirtualKeyboard::test_ssid_view(QString prompt)
{
    // Only stores the prompt; it shows at the next showing in every mode but PIN.
    m_prompt = prompt;
}

void VirtualKeyboard::moveFocus(bool forward)
{
    QWidget* focused = focusWidget();
    if (!focused)
        return;
    int jumped = 0;
    // vk_layout picks the next key from the focused key's name, the direction and the state.
    // jumped counts keys passed over, and m_repeat becomes 1 + jumped, e.g. 2 when one greyed key
    // is skipped. A target with no matching child leaves the focus where it is.
    const QString target = vk_layout::step(focused->objectName(), forward, state(), &jumped);
    m_repeat = 1 + jumped;
    if (m_mode == vk_layout::ModePassword && jumped > 0)
        qDebug() << "VirtualKeyboard: the focus jumps over the greyed enter key";
    if (QWidget* key = keyButton(target))
        key->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void VirtualKeyboard::keyPressEvent(QKeyEvent* event)
{
    // 'S' sends the focused widget a Return key press, 'M' moves the focus forward and 'D'
    // backward; other keys go to QDialog.
    switch (event->key()) {
        case Qt::Key_S:
            if (QWidget* focused = focusWidget()) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(focused, &press);
            }
            event->accept();
            return;
        case Qt::Key_M:
            moveFocus(true);
            event->accept();
            return;
        case Qt::Key_D:
            moveFocus(false);
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
            return;
    }
}

void VirtualKeyboard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, QPixmap(QStringLiteral(":/main/images/black_bg.png")));
}

void VirtualKeyboard::showEvent(QShowEvent* event)
{
    // Every showing starts a new entry: unshifted, prompt in grey and middle-elided, keys built
    // for the mode, focus on qButton.
    m_shift = false;
    m_language = EN;
    m_inputStarted = 0;
    ui->label->clear();
    ui->label->setStyleSheet(QStringLiteral("background: rgb(255, 255, 255); color: rgb(128, 128, 128);"));
    // The prompt, often a network's name, is shortened in the middle when
    // long.
    ui->label->setElideMode(Qt::ElideMiddle);
    ui->label->setText(m_mode != vk_layout::ModePin ? m_prompt : QStringLiteral("Enter the PinCode"));
    qDebug() << "VirtualKeyboard::showEvent" << ui->label->getText();
    setupKeyMap();
    drawKeyboard();
    setFocusPolicy(Qt::NoFocus);
    ui->qButton->setFocus(Qt::OtherFocusReason);
    // vk_qButton_need is emitted on every showing except the first.
    if (m_firstShow)
        m_firstShow = 0;
    else
        emit vk_qButton_need();
    QDialog::showEvent(event);
}

void VirtualKeyboard::hideEvent(QHideEvent* event)
{
    // Hiding takes down a power-save cover, so it does not show over the next opening.
    if (m_poweroff->isVisible())
        m_poweroff->hide();
    QDialog::hideEvent(event);
}

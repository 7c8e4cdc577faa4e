// The on-screen keyboard of remote_ui_b: both layouts' key maps, key by key
// as the keyboard's description gives them; the keys each entry mode offers
// and the focus jumps over greyed keys; typing, the prompt, commit and
// cancel in each mode; and the length limit of each entry.
#include "keyboard_layout.h"
#include "menu_b_support.h"
#include "password_label.h"
#include "screen_checks.h"
#include "text_fit.h"
#include "virtual_keyboard.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>

using menu_b_test::key;

namespace {

// Presses one key: walks the focus to it with 'M', then 'S'.
void typeKey(VirtualKeyboard& vk, const QString& name)
{
    // The key is found by its object name, and focus walks forward with 'M' until it reaches it.
    // The cap of 40 presses ends the walk when the focus never lands on the key, for example when
    // the key is greyed and the focus jumps over it.
    QWidget* target = vk.keyButton(name);
    for (int i = 0; i < 40 && vk.focusWidget() != target; ++i)
        key(&vk, 'M');
    // If the walk ended without reaching the key, QCOMPARE fails the test and returns from this
    // helper before 'S' is sent, so no wrong key gets typed.
    QCOMPARE(vk.focusWidget(), target);
    key(&vk, 'S');
}

// Searches the map for the current layout and shift state and returns the object name of the
// button whose text is exactly this character. It returns an empty string when no key in that
// state types the character; backslashShowsAsItself relies on that to decide whether shift is
// needed.
QString keyFor(VirtualKeyboard& vk, QChar character)
{
    const auto& map = vk.currentMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (it->text == QString(character))
            return it.key()->objectName();
    return QString();
}

// Types `text` (characters of the current layout and shift state, and
// spaces) key by key.
void type(VirtualKeyboard& vk, const QString& text)
{
    // The space bar has no entry in the character map, so it is named directly. Any other
    // character must be typeable in the current layout and shift state, which is why callers
    // switch layouts before typing symbols (chosenNetworkPassword switches to NUM with shift
    // before "#{").
    for (QChar c : text)
        typeKey(vk, c == QLatin1Char(' ') ? QStringLiteral("spaceButton") : keyFor(vk, c));
}

// Mode and prompt are set before show(), because each show starts a fresh entry from them
// (showStartsAFreshEntry). Waiting for the window to be exposed lets the focus changes and key
// events that follow reach a mapped window.
void showKeyboard(VirtualKeyboard& vk, int mode, const QString& prompt = QString())
{
    vk.m_mode = mode;
    vk.m_prompt = prompt;
    vk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vk));
}

}  // namespace

// Each slot builds its own VirtualKeyboard, so no layout, shift or entry state carries from one
// test to the next.
class tst_virtual_keyboard : public QObject {
    Q_OBJECT

private slots:
    void init();
    void form();
    void keyMaps_data();
    void keyMaps();
    void mapsHoldOnlyTheCharacterKeys();
    void numButtonSwitchesLayouts();
    void setLanguageFollowsTheMode();
    void offeredKeys_data();
    void offeredKeys();
    void jumps_data();
    void jumps();
    void pinEntry();
    void newSsidStaysOpen();
    void newPasswordCloses();
    void chosenNetworkPassword();
    void promptIsNeverPartOfTheText();
    void showStartsAFreshEntry();
    void qButtonNeed();
    void cancel();
    void entryLimits_data();
    void entryLimits();
    void symbolsOfNetworkNames();
    void textsShowAsTyped_data();
    void textsShowAsTyped();
    void longEntryShowsItsEnd_data();
    void longEntryShowsItsEnd();
    void longPromptShowsBothEnds_data();
    void longPromptShowsBothEnds();
    void backslashShowsAsItself();
    void keyPicturesShowWhatTheKeysType();
};

void tst_virtual_keyboard::init()
{
    // Each test's keyboards are its own; nothing carries over.
}

// Pins the fixed frame: a modal, frameless 320x240 window with the input line at the top, and
// sampled key positions. It also checks that exactly the 26 buttons that vk_layout calls character
// keys carry a "keyValue" property.
void tst_virtual_keyboard::form()
{
    VirtualKeyboard vk;
    QCOMPARE(vk.size(), QSize(320, 240));
    QVERIFY(vk.isModal());
    QVERIFY(vk.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(vk.label()->geometry(), QRect(20, 8, 280, 38));
    QCOMPARE(vk.label()->focusPolicy(), Qt::NoFocus);
    // The first and last key of each letter row, plus the wide keys. Rows are 46 px apart (57,
    // 103, 149, 195) and 38 px tall, and letter keys sit on a 32 px pitch: from q at x=3 to p at
    // x=291 is 288 = 9 x 32. The second row starts half a pitch in, at 19, and (275 - 19) / 8 =
    // 32.
    const struct {
        const char* name;
        QRect geometry;
    } keys[] = {
        {"qButton", {3, 57, 26, 38}},        {"pButton", {291, 57, 26, 38}},
        {"aButton", {19, 103, 26, 38}},      {"lButton", {275, 103, 26, 38}},
        {"shiftButton", {3, 149, 36, 38}},   {"zButton", {51, 149, 26, 38}},
        {"mButton", {243, 149, 26, 38}},     {"backButton", {281, 149, 36, 38}},
        {"numButton", {3, 195, 74, 38}},     {"spaceButton", {83, 195, 154, 38}},
        {"enterButton", {243, 195, 74, 38}},
    };
    for (const auto& k : keys)
        QCOMPARE(vk.keyButton(QLatin1String(k.name))->geometry(), k.geometry);
    int withKeyValue = 0;
    // Goes through every QPushButton child, including shift, back, num, space and enter, so a
    // property on a non-character key would also fail.
    for (QPushButton* button : vk.findChildren<QPushButton*>()) {
        const bool character = button->property("keyValue").isValid();
        withKeyValue += character ? 1 : 0;
        QCOMPARE(character, vk_layout::isCharacterKey(button->objectName()));
    }
    QCOMPARE(withKeyValue, 26);
    // The input line must not carry "keyValue" either, or it would count as a key.
    QVERIFY(!vk.label()->property("keyValue").isValid());
}

// One row per letter key. qtKey is the Qt key code, which for letters is the upper-case ASCII code
// (81 for Q). The NUM columns give the character and the picture template without shift and with
// shift.
void tst_virtual_keyboard::keyMaps_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("num");
    QTest::addColumn<QString>("numPicture");
    QTest::addColumn<QString>("numShift");
    QTest::addColumn<QString>("numShiftPicture");

    const QString digit = QStringLiteral("number/%1/%1_");
    // Rows 1 to 3 of the keyboard: letter, then the NUM layout's character
    // and picture without and with shift.
    auto row = [](const char* button, int qtKey, const char* lower, const char* num,
                  const QString& numPicture, const char* numShift, const QString& numShiftPicture) {
        // The row is named after the button, so a failure report names the key.
        QTest::newRow(button) << QString(button) << qtKey << QString(lower) << QString::fromLatin1(num)
                              << numPicture << QString::fromLatin1(numShift) << numShiftPicture;
    };
    // Builds a picture path that still contains the %1 placeholder, for keyMaps to fill. d("1")
    // gives "number/%1/%1_1", and .arg("normal") then gives "number/normal/normal_1".
    auto d = [](const char* n) { return QStringLiteral("number/%1/%1_") + QLatin1String(n); };
    // The symbol faces are numbered: 01 to 16 on the unshifted NUM layout, and 17 to 32 for the
    // same keys with shift, so each shifted number is the unshifted one plus 16. For example,
    // s("17") with "select" gives "symbol/select/select_symbol_17".
    auto s = [](const char* nn) { return QStringLiteral("symbol/%1/%1_symbol_") + QLatin1String(nn); };
    // On the top row the digit is the same with and without shift, so both columns use the same
    // picture.
    row("qButton", 81, "q", "1", d("1"), "1", d("1"));
    row("wButton", 87, "w", "2", d("2"), "2", d("2"));
    row("eButton", 69, "e", "3", d("3"), "3", d("3"));
    row("rButton", 82, "r", "4", d("4"), "4", d("4"));
    row("tButton", 84, "t", "5", d("5"), "5", d("5"));
    row("yButton", 89, "y", "6", d("6"), "6", d("6"));
    row("uButton", 85, "u", "7", d("7"), "7", d("7"));
    row("iButton", 73, "i", "8", d("8"), "8", d("8"));
    row("oButton", 79, "o", "9", d("9"), "9", d("9"));
    row("pButton", 80, "p", "0", d("0"), "0", d("0"));
    // From the second row on, shift switches a key to a different symbol and a different picture.
    row("aButton", 65, "a", "-", s("01"), "_", s("17"));
    row("sButton", 83, "s", "/", s("02"), "\\", s("18"));
    row("dButton", 68, "d", ":", s("03"), "|", s("19"));
    row("fButton", 70, "f", ";", s("04"), "~", s("20"));
    row("gButton", 71, "g", "(", s("05"), "<", s("21"));
    row("hButton", 72, "h", ")", s("06"), ">", s("22"));
    row("jButton", 74, "j", "$", s("07"), "*", s("23"));
    row("kButton", 75, "k", "&", s("08"), "+", s("24"));
    row("lButton", 76, "l", "@", s("09"), "=", s("25"));
    row("zButton", 90, "z", ".", s("10"), "[", s("26"));
    row("xButton", 88, "x", ",", s("11"), "]", s("27"));
    row("cButton", 67, "c", "?", s("12"), "{", s("28"));
    row("vButton", 86, "v", "!", s("13"), "}", s("29"));
    row("bButton", 66, "b", "'", s("14"), "#", s("30"));
    row("nButton", 78, "n", "\"", s("15"), "%", s("31"));
    row("mButton", 77, "m", "`", s("16"), "^", s("32"));
    Q_UNUSED(digit);
}

// Checks the EN maps first and then the NUM maps on the same keyboard, since setupKeyMapNUM
// replaces the entries for the same button widgets. The picture paths are compared as the resource
// prefix plus the expected relative path.
void tst_virtual_keyboard::keyMaps()
{
    QFETCH(QString, button);
    QFETCH(int, qtKey);
    QFETCH(QString, lower);
    QFETCH(QString, num);
    QFETCH(QString, numPicture);
    QFETCH(QString, numShift);
    QFETCH(QString, numShiftPicture);
    const QString vk = QStringLiteral(":/vkbd/images/vk/");

    VirtualKeyboard keyboard;
    QWidget* w = keyboard.keyButton(button);
    QVERIFY(w);
    keyboard.setupKeyMapEN();
    // value() returns a default-constructed entry for a widget that has no entry, so a missing key
    // fails the comparisons below instead of crashing.
    const VirtualKeyboard::KeyMapData enPlain = keyboard.m_keyMap.value(w);
    const VirtualKeyboard::KeyMapData enShift = keyboard.m_shiftKeyMap.value(w);
    QCOMPARE(enPlain.key, qtKey);
    QCOMPARE(enShift.key, qtKey);
    QCOMPARE(enPlain.text, lower);
    // The shifted EN text is the upper-case form of the plain letter, while the key code stays the
    // same for both.
    QCOMPARE(enShift.text, lower.toUpper());
    QCOMPARE(enPlain.normalImage, vk + "alphabet/normal/lower/normal_lower_" + lower);
    QCOMPARE(enPlain.selectImage, vk + "alphabet/select/lower/select_lower_" + lower);
    QCOMPARE(enShift.normalImage, vk + "alphabet/normal/upper/normal_upper_" + lower);
    QCOMPARE(enShift.selectImage, vk + "alphabet/select/upper/select_upper_" + lower);

    keyboard.setupKeyMapNUM();
    const VirtualKeyboard::KeyMapData numPlain = keyboard.m_keyMap.value(w);
    const VirtualKeyboard::KeyMapData numShifted = keyboard.m_shiftKeyMap.value(w);
    // The NUM layout keeps the button's own key code (q stays 81 while it types "1"), so the key
    // code follows the button, not the character.
    QCOMPARE(numPlain.key, qtKey);
    QCOMPARE(numPlain.text, num);
    QCOMPARE(numPlain.normalImage, vk + numPicture.arg(QStringLiteral("normal")));
    QCOMPARE(numPlain.selectImage, vk + numPicture.arg(QStringLiteral("select")));
    QCOMPARE(numShifted.text, numShift);
    QCOMPARE(numShifted.normalImage, vk + numShiftPicture.arg(QStringLiteral("normal")));
    QCOMPARE(numShifted.selectImage, vk + numShiftPicture.arg(QStringLiteral("select")));
    // Every face exists among the compiled-in pictures.
    for (const auto& data : {enPlain, enShift, numPlain, numShifted}) {
        QVERIFY2(QFile::exists(data.normalImage + ".png"), qPrintable(data.normalImage));
        QVERIFY2(QFile::exists(data.selectImage + ".png"), qPrintable(data.selectImage));
    }
}

// The maps are empty until a setup call. Calling both setups leaves 26 entries, not 52, because
// the second call replaces the first. Since no text starts with a letter, the NUM layout is the
// one that wins.
void tst_virtual_keyboard::mapsHoldOnlyTheCharacterKeys()
{
    VirtualKeyboard vk;
    QVERIFY(vk.m_keyMap.isEmpty());
    vk.setupKeyMapEN();
    vk.setupKeyMapNUM();
    QCOMPARE(vk.m_keyMap.size(), 26);
    QCOMPARE(vk.m_shiftKeyMap.size(), 26);
    for (const auto& data : vk.m_keyMap)
        QVERIFY2(!data.text.at(0).isLetter(), qPrintable(data.text));
    // The shift key has no entry, so value() returns the default, which has key -1 and empty
    // strings.
    const VirtualKeyboard::KeyMapData shift = vk.m_keyMap.value(vk.keyButton("shiftButton"));
    QCOMPARE(shift.key, -1);
    QVERIFY(shift.text.isEmpty() && shift.normalImage.isEmpty() && shift.selectImage.isEmpty());
}

// The num button toggles between EN and NUM and rebuilds the maps, and toggling twice gives back
// the original EN texts.
void tst_virtual_keyboard::numButtonSwitchesLayouts()
{
    VirtualKeyboard vk;
    vk.m_language = VirtualKeyboard::EN;
    vk.setupKeyMapEN();
    const QString before = vk.m_keyMap.value(vk.keyButton("aButton")).text;
    vk.on_numButton_clicked();
    QCOMPARE(vk.m_language, int(VirtualKeyboard::NUM));
    vk.on_numButton_clicked();
    QCOMPARE(vk.m_language, int(VirtualKeyboard::EN));
    QCOMPARE(vk.m_keyMap.value(vk.keyButton("aButton")).text, before);

    // Shift survives a layout switch. keyMapData reads the shifted map while m_shift is set, so
    // 'a' types "_" and the top row still types digits.
    vk.m_shift = true;
    vk.on_numButton_clicked();
    QVERIFY(vk.m_shift);
    QCOMPARE(vk.keyMapData(vk.keyButton("aButton")).text, QStringLiteral("_"));
    QCOMPARE(vk.keyMapData(vk.keyButton("qButton")).text, QStringLiteral("1"));

    // A language value outside EN and NUM is treated as something other than NUM, so the toggle
    // lands on EN.
    vk.m_language = 7;
    vk.on_numButton_clicked();
    QCOMPARE(vk.m_language, int(VirtualKeyboard::EN));
}

// The mode overrides the requested language: PIN entry (mode 0) is forced to NUM even when EN is
// asked for, and the maps are rebuilt at once (q types "1"). Mode 1 is forced to EN even when NUM
// is asked for.
void tst_virtual_keyboard::setLanguageFollowsTheMode()
{
    VirtualKeyboard vk;
    vk.m_mode = 0;
    vk.setLanguage(VirtualKeyboard::EN);
    QCOMPARE(vk.m_language, int(VirtualKeyboard::NUM));
    QCOMPARE(vk.m_keyMap.value(vk.keyButton("qButton")).text, QStringLiteral("1"));
    vk.m_mode = 1;
    vk.setLanguage(VirtualKeyboard::NUM);
    QCOMPARE(vk.m_language, int(VirtualKeyboard::EN));
}

// For each mode, language (1 means NUM, anything else EN) and shift state, this lists the keys
// that are offered other than enter. The test adds enter itself according to the entry length.
void tst_virtual_keyboard::offeredKeys_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QStringList>("offered");

    const QStringList top = {"qButton", "wButton", "eButton", "rButton", "tButton",
                             "yButton", "uButton", "iButton", "oButton", "pButton"};
    // "all" is the whole focus ring except enter. "noSpace" also leaves out the space bar, which
    // modes 1 and 2 grey out.
    QStringList all = vk_layout::ring().toList();
    all.removeAll("enterButton");
    QStringList noSpace = all;
    noSpace.removeAll("spaceButton");

    // PIN entry offers only the digit row and backspace.
    QTest::newRow("0 PIN") << 0 << 1 << false << (top + QStringList{"backButton"});
    QTest::newRow("1 EN") << 1 << 0 << false << noSpace;
    QTest::newRow("1 EN shift") << 1 << 0 << true << noSpace;
    QTest::newRow("2 EN") << 2 << 0 << false << noSpace;
    // In NUM, modes 1 and 2 add only 'a' ("-") and 'l' ("@") to the digits. With shift, 'a' ("_")
    // stays offered and 'l' ("=") is greyed, as symbolsOfNetworkNames types.
    QTest::newRow("1 NUM") << 1 << 1 << false
                           << (top +
                               QStringList{"aButton", "lButton", "shiftButton", "backButton", "numButton"});
    QTest::newRow("2 NUM") << 2 << 1 << false
                           << (top +
                               QStringList{"aButton", "lButton", "shiftButton", "backButton", "numButton"});
    QTest::newRow("1 NUM shift") << 1 << 1 << true
                                 << (top + QStringList{"aButton", "shiftButton", "backButton", "numButton"});
    QTest::newRow("2 NUM shift") << 2 << 1 << true
                                 << (top + QStringList{"aButton", "shiftButton", "backButton", "numButton"});
    QTest::newRow("3 EN") << 3 << 0 << false << all;
    QTest::newRow("3 NUM shift") << 3 << 1 << true << all;
    // An unknown mode, 9, is treated like mode 3 and offers every key.
    QTest::newRow("9 any other") << 9 << 1 << false << all;
}

// For each entry length, builds a vk_layout::State and compares the keys isOffered accepts against
// the expected set. Enter joins the set once the length reaches the mode's threshold.
void tst_virtual_keyboard::offeredKeys()
{
    QFETCH(int, mode);
    QFETCH(int, language);
    QFETCH(bool, shift);
    QFETCH(QStringList, offered);

    // The lengths straddle both thresholds: 3 and 4 for the PIN, and 7 and 8 for the other modes.
    for (int length : {0, 3, 4, 7, 8}) {
        vk_layout::State state;
        state.mode = mode;
        state.language = language == 1 ? vk_layout::NUM : vk_layout::EN;
        state.shift = shift;
        state.inputStarted = length > 0;
        state.length = length;
        // For example, mode 0 at length 4 offers enter and mode 1 at length 7 does not. Mode 1
        // needs 8.
        const bool enter = length >= (mode == 0 ? 4 : 8);
        QStringList got;
        for (const QString& name : vk_layout::ring())
            if (vk_layout::isOffered(name, state))
                got << name;
        QStringList expected = offered;
        if (enter)
            expected << "enterButton";
        // Both lists are sorted, so only membership is compared, not ring order.
        std::sort(got.begin(), got.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(got, expected);

        // 'M' walks the keyboard over exactly the offered keys.
        if (length != 0)
            continue;
        VirtualKeyboard vk;
        showKeyboard(vk, mode, QStringLiteral("prompt"));
        if (language == 1)
            vk.on_numButton_clicked();
        if (shift)
            vk.on_shiftButton_clicked();
        // For PIN entry, only the NUM, unshifted state is walked live.
        if (mode == 0 && (language != 1 || shift))
            continue;
        QStringList visited;
        // One 'M' per offered key, starting from qButton where the focus rests after show. A full
        // lap must visit each offered key once and land back on qButton.
        for (int i = 0; i < offered.size(); ++i) {
            visited << vk.focusWidget()->objectName();
            key(&vk, 'M');
        }
        QCOMPARE(vk.focusWidget()->objectName(), QStringLiteral("qButton"));
        std::sort(visited.begin(), visited.end());
        QStringList sortedOffered = offered;
        std::sort(sortedOffered.begin(), sortedOffered.end());
        QCOMPARE(visited, sortedOffered);
    }
}

// Each row names a start key, a direction ('M' forward, 'D' back) and the key that should get the
// focus, under a mode, language, shift state and enter state.
void tst_virtual_keyboard::jumps_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("enterOffered");
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("to");

    // Adds one row per forward pair and one per backward pair, all sharing the same keyboard
    // state. The row names combine the state, the direction and the start key.
    auto both = [](const char* state, int mode, int language, bool shift, bool enter,
                   QList<QPair<const char*, const char*>> m, QList<QPair<const char*, const char*>> d) {
        for (const auto& j : m)
            QTest::addRow("%s M %s", state, j.first)
                << mode << language << shift << enter << QString(j.first) << true << QString(j.second);
        for (const auto& j : d)
            QTest::addRow("%s D %s", state, j.first)
                << mode << language << shift << enter << QString(j.first) << false << QString(j.second);
    };
    // In PIN entry, focus jumps from p over the greyed rows to backspace. With enter greyed it
    // wraps straight to q.
    both("mode 0, enter greyed", 0, 1, false, false, {{"pButton", "backButton"}, {"backButton", "qButton"}},
         {{"qButton", "backButton"}, {"backButton", "pButton"}});
    // Once four digits offer enter, backspace steps to enter instead of wrapping.
    both("mode 0, enter offered", 0, 1, false, true,
         {{"pButton", "backButton"}, {"backButton", "enterButton"}},
         {{"enterButton", "backButton"}, {"backButton", "pButton"}});
    for (int mode : {1, 2}) {
        const QByteArray m = QByteArray::number(mode);
        // In EN, the space bar is greyed in these modes, so from num the focus skips space and the
        // greyed enter and wraps to q.
        both(("mode " + m + " EN, enter greyed").constData(), mode, 0, false, false,
             {{"numButton", "qButton"}}, {{"qButton", "numButton"}});
        both(("mode " + m + " EN, enter offered").constData(), mode, 0, false, true,
             {{"numButton", "enterButton"}}, {{"enterButton", "numButton"}});
        // In NUM, a jumps over the greyed s to k and lands on l, shift jumps over the third row to
        // backspace, and num wraps to q.
        both(("mode " + m + " NUM, enter greyed").constData(), mode, 1, false, false,
             {{"aButton", "lButton"}, {"shiftButton", "backButton"}, {"numButton", "qButton"}},
             {{"lButton", "aButton"}, {"backButton", "shiftButton"}, {"qButton", "numButton"}});
        both(("mode " + m + " NUM, enter offered").constData(), mode, 1, false, true,
             {{"aButton", "lButton"}, {"shiftButton", "backButton"}, {"numButton", "enterButton"}},
             {{"lButton", "aButton"}, {"backButton", "shiftButton"}, {"enterButton", "numButton"}});
        // With shift, l types "=" and is greyed too, so a goes straight to shift.
        both(("mode " + m + " NUM shift, enter greyed").constData(), mode, 1, true, false,
             {{"aButton", "shiftButton"}, {"shiftButton", "backButton"}, {"numButton", "qButton"}},
             {{"shiftButton", "aButton"}, {"backButton", "shiftButton"}, {"qButton", "numButton"}});
        both(("mode " + m + " NUM shift, enter offered").constData(), mode, 1, true, true,
             {{"aButton", "shiftButton"}, {"shiftButton", "backButton"}, {"numButton", "enterButton"}},
             {{"shiftButton", "aButton"}, {"backButton", "shiftButton"}, {"enterButton", "numButton"}});
    }
    // Mode 3 greys nothing but enter, so from space the only skip is over enter.
    both("mode 3, enter greyed", 3, 0, false, false, {{"spaceButton", "qButton"}},
         {{"qButton", "spaceButton"}});
    // Mode 3 with enter offered: every move goes to the neighbour.
    both("mode 3, enter offered", 3, 0, false, true,
         {{"spaceButton", "enterButton"}, {"enterButton", "qButton"}},
         {{"qButton", "enterButton"}, {"enterButton", "spaceButton"}});
    // Moves to the ring neighbour.
    both("mode 1 EN", 1, 0, false, false, {{"qButton", "wButton"}, {"lButton", "shiftButton"}},
         {{"aButton", "pButton"}});
}

// Puts a live keyboard into the row's state, places the focus on the start key and sends one move
// key.
void tst_virtual_keyboard::jumps()
{
    QFETCH(int, mode);
    QFETCH(int, language);
    QFETCH(bool, shift);
    QFETCH(bool, enterOffered);
    QFETCH(QString, from);
    QFETCH(bool, forward);
    QFETCH(QString, to);

    VirtualKeyboard vk;
    showKeyboard(vk, mode, QStringLiteral("prompt"));
    // Clicks q exactly as many times as the threshold needs: one click plus 3 more for a PIN, or
    // one plus 7 for the other modes.
    if (enterOffered) {
        vk.clickedButton(vk.keyButton("qButton"));
        for (int i = 1; i < (mode == 0 ? 4 : 8); ++i)
            vk.clickedButton(vk.keyButton("qButton"));
        QVERIFY(vk_layout::isEnterOffered(vk.state()));
    }
    // A PIN keyboard already opens in NUM, so the check keeps an extra click from toggling it
    // away.
    if (language == 1 && vk.m_language != VirtualKeyboard::NUM)
        vk.on_numButton_clicked();
    if (shift)
        vk.on_shiftButton_clicked();
    vk.keyButton(from)->setFocus();
    key(&vk, forward ? 'M' : 'D');
    QCOMPARE(vk.focusWidget()->objectName(), to);
}

// A PIN keyboard opens in NUM with the grey prompt and a disabled enter face. Typing four digits
// offers enter, so from backspace 'M' reaches enter. 'S' then emits newPinCodeInput with the
// digits, marks the PIN as entered and hides the keyboard.
void tst_virtual_keyboard::pinEntry()
{
    VirtualKeyboard vk;
    QSignalSpy pin(&vk, &VirtualKeyboard::newPinCodeInput);
    showKeyboard(vk, 0);
    QCOMPARE(vk.m_language, int(VirtualKeyboard::NUM));
    QCOMPARE(vk.label()->getText(), QStringLiteral("Enter the PinCode"));
    QVERIFY(vk.label()->styleSheet().contains("rgb(128, 128, 128)"));
    QCOMPARE(vk.focusWidget(), vk.keyButton("qButton"));
    QVERIFY(vk.keyButton("enterButton")->styleSheet().contains("disable_return.png"));

    type(vk, "4821");
    QCOMPARE(vk.text(), QStringLiteral("4821"));
    vk.keyButton("backButton")->setFocus();
    key(&vk, 'M');
    QCOMPARE(vk.focusWidget(), vk.keyButton("enterButton"));
    key(&vk, 'S');
    QCOMPARE(pin.count(), 1);
    QCOMPARE(pin.at(0).at(0).toString(), QStringLiteral("4821"));
    QVERIFY(vk.m_pinCodeEntered);
    QVERIFY(!vk.isVisible());
}

// Committing a network name emits newSsidInput on each press of enter and leaves the keyboard open
// for the password step. It also clears m_pinCodeEntered, even though that flag was set
// beforehand.
void tst_virtual_keyboard::newSsidStaysOpen()
{
    VirtualKeyboard vk;
    vk.m_pinCodeEntered = true;
    QSignalSpy ssid(&vk, &VirtualKeyboard::newSsidInput);
    showKeyboard(vk, 1, QStringLiteral("Set SSID Please"));
    QCOMPARE(vk.label()->getText(), QStringLiteral("Set SSID Please"));
    QCOMPARE(vk.m_language, int(VirtualKeyboard::EN));
    type(vk, "mycamera");
    vk.keyButton("enterButton")->setFocus();
    // Enter is pressed twice to show that each commit emits again; the second signal carries the
    // same text.
    key(&vk, 'S');
    key(&vk, 'S');
    QCOMPARE(ssid.count(), 2);
    QCOMPARE(ssid.at(1).at(0).toString(), QStringLiteral("mycamera"));
    QVERIFY(vk.isVisible());
    QVERIFY(!vk.m_pinCodeEntered);
}

// Committing a new password emits newPasswordInput once and closes the keyboard, unlike the
// network name.
void tst_virtual_keyboard::newPasswordCloses()
{
    VirtualKeyboard vk;
    QSignalSpy password(&vk, &VirtualKeyboard::newPasswordInput);
    showKeyboard(vk, 2, QStringLiteral("Set Password Please"));
    type(vk, "secretpw");
    vk.keyButton("enterButton")->setFocus();
    key(&vk, 'S');
    QCOMPARE(password.count(), 1);
    QCOMPARE(password.at(0).at(0).toString(), QStringLiteral("secretpw"));
    QVERIFY(!vk.isVisible());
}

// Mode 3 accepts spaces and all symbols. The text builds up across layout and shift changes: "#{"
// comes from shifted b and c, "!?" from unshifted v and c.
void tst_virtual_keyboard::chosenNetworkPassword()
{
    VirtualKeyboard vk;
    QSignalSpy password(&vk, &VirtualKeyboard::passwordInput);
    showKeyboard(vk, 3, QStringLiteral("HomeCam"));
    type(vk, "ab cd");
    vk.on_numButton_clicked();
    vk.on_shiftButton_clicked();
    type(vk, "#{");
    vk.on_shiftButton_clicked();
    type(vk, "!?");
    QCOMPARE(vk.text(), QStringLiteral("ab cd#{!?"));
    vk.keyButton("enterButton")->setFocus();
    key(&vk, 'S');
    QCOMPARE(password.count(), 1);
    QCOMPARE(password.at(0).at(0).toString(), QStringLiteral("ab cd#{!?"));
}

// While nothing has been typed (m_inputStarted stays 0 through shift and layout changes), the line
// shows the prompt, but text() is empty.
void tst_virtual_keyboard::promptIsNeverPartOfTheText()
{
    VirtualKeyboard vk;
    showKeyboard(vk, 3, QStringLiteral("HomeCam"));
    vk.on_shiftButton_clicked();
    vk.on_numButton_clicked();
    QCOMPARE(vk.label()->getText(), QStringLiteral("HomeCam"));
    QCOMPARE(vk.m_inputStarted, 0);
    // Backspace on a fresh entry removes nothing. It only swaps the grey prompt for the black
    // typing colour.
    vk.on_backButton_clicked();
    QCOMPARE(vk.text(), QString());
    QVERIFY(vk.label()->styleSheet().contains("rgb(0, 0, 0)"));
    vk.on_backButton_clicked();
    QCOMPARE(vk.text(), QString());
    // One character followed by one backspace gives an empty text again; the backspace never
    // reaches into the prompt.
    vk.clickedButton(vk.keyButton("qButton"));
    vk.on_backButton_clicked();
    QCOMPARE(vk.text(), QString());
}

// Eight characters offer enter in mode 3 and one backspace withdraws it. A hide and show then
// resets shift, returns to EN and brings the prompt back as an empty entry.
void tst_virtual_keyboard::showStartsAFreshEntry()
{
    VirtualKeyboard vk;
    showKeyboard(vk, 3, QStringLiteral("HomeCam"));
    for (int i = 0; i < 8; ++i)
        vk.clickedButton(vk.keyButton("qButton"));
    QVERIFY(vk_layout::isEnterOffered(vk.state()));
    vk.on_backButton_clicked();
    QVERIFY(!vk_layout::isEnterOffered(vk.state()));
    vk.on_shiftButton_clicked();
    vk.on_numButton_clicked();
    vk.hide();
    vk.show();
    QVERIFY(!vk.m_shift);
    QCOMPARE(vk.m_language, int(VirtualKeyboard::EN));
    QCOMPARE(vk.m_inputStarted, 0);
    QCOMPARE(vk.label()->getText(), QStringLiteral("HomeCam"));
}

// The first show after construction does not emit vk_qButton_need, but later shows do. Setting
// m_firstShow again silences exactly one more show, and the show after that emits again.
void tst_virtual_keyboard::qButtonNeed()
{
    VirtualKeyboard vk;
    QSignalSpy need(&vk, &VirtualKeyboard::vk_qButton_need);
    vk.show();
    QCOMPARE(need.count(), 0);
    vk.hide();
    vk.show();
    QCOMPARE(need.count(), 1);
    vk.hide();
    vk.m_firstShow = 1;
    vk.show();
    QCOMPARE(need.count(), 1);
    vk.hide();
    vk.show();
    QCOMPARE(need.count(), 2);
}

// ombra_powersave covers the keyboard with "poweroffWidget". vk_hide_event then cancels: it emits
// passwordInput_cancel instead of passwordInput and hides. The next show removes the cover.
void tst_virtual_keyboard::cancel()
{
    VirtualKeyboard vk;
    QSignalSpy cancelled(&vk, &VirtualKeyboard::passwordInput_cancel);
    QSignalSpy typed(&vk, &VirtualKeyboard::passwordInput);
    showKeyboard(vk, 3, QStringLiteral("HomeCam"));
    vk.ombra_powersave();
    auto* cover = vk.findChild<QWidget*>(QStringLiteral("poweroffWidget"));
    QVERIFY(cover && cover->isVisible());
    vk.vk_hide_event();
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(typed.count(), 0);
    QVERIFY(!vk.isVisible());
    vk.show();
    QVERIFY(cover->isHidden());
}

// The longest entry per mode: 4 PIN digits, 32 characters for a network name, and 63 for either
// password, which is the longest WPA passphrase.
void tst_virtual_keyboard::entryLimits_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("limit");
    QTest::newRow("PIN") << 0 << 4;
    QTest::newRow("network name") << 1 << 32;
    QTest::newRow("network password") << 2 << 63;
    QTest::newRow("password of a chosen network") << 3 << 63;
}

// A hundred clicks on w run far past every limit, and the extra ones type nothing. Enter is called
// through its slot, so its greyed state plays no part.
void tst_virtual_keyboard::entryLimits()
{
    QFETCH(int, mode);
    QFETCH(int, limit);
    VirtualKeyboard vk;
    QSignalSpy pin(&vk, &VirtualKeyboard::newPinCodeInput);
    QSignalSpy ssid(&vk, &VirtualKeyboard::newSsidInput);
    QSignalSpy password(&vk, &VirtualKeyboard::newPasswordInput);
    QSignalSpy chosen(&vk, &VirtualKeyboard::passwordInput);
    showKeyboard(vk, mode, QStringLiteral("prompt"));
    for (int i = 0; i < 100; ++i)
        vk.clickedButton(vk.keyButton("wButton"));
    QCOMPARE(vk.text().length(), limit);
    vk.on_enterButton_clicked();
    // Picks the spy for the mode's own commit signal; mode 3 goes to passwordInput.
    QSignalSpy* spy = mode == 0 ? &pin : mode == 1 ? &ssid : mode == 2 ? &password : &chosen;
    QCOMPARE(spy->count(), 1);
    QCOMPARE(spy->at(0).at(0).toString().length(), limit);
}

// In NUM, 'a' and 'l' type "-" and "@", while 's' ("/") and 'z' (".") add nothing. After shift,
// 'a' types "_", 'l' ("=") adds nothing and q still types "1", which gives "-@_1".
void tst_virtual_keyboard::symbolsOfNetworkNames()
{
    // A new network name takes letters, digits, "-", "@" and "_" only; the
    // other symbols are greyed and type nothing.
    VirtualKeyboard vk;
    showKeyboard(vk, 1, QStringLiteral("Set SSID Please"));
    vk.on_numButton_clicked();
    vk.clickedButton(vk.keyButton("aButton"));
    vk.clickedButton(vk.keyButton("lButton"));
    vk.clickedButton(vk.keyButton("sButton"));
    vk.clickedButton(vk.keyButton("zButton"));
    vk.on_shiftButton_clicked();
    vk.clickedButton(vk.keyButton("aButton"));
    vk.clickedButton(vk.keyButton("lButton"));
    vk.clickedButton(vk.keyButton("qButton"));
    QCOMPARE(vk.text(), QStringLiteral("-@_1"));
    // The shifted 's' is drawn with its disabled face, and the space bar with a disabled picture,
    // which its slot matches by adding nothing.
    QVERIFY(vk.keyButton("sButton")->styleSheet().contains("disable_symbol_18.png"));
    QVERIFY(vk.keyButton("spaceButton")->styleSheet().contains("disable_space.png"));
    vk.on_spaceButton_clicked();
    QCOMPARE(vk.text(), QStringLiteral("-@_1"));
}

// Texts that a rich-text label would read as markup: a tag pair and an entity in a typed password,
// and a heading tag in a network name used as the prompt.
void tst_virtual_keyboard::textsShowAsTyped_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("typed");
    QTest::newRow("typed markup") << 2 << QStringLiteral("Set Password Please")
                                  << QStringLiteral("abc<b>def</b>gh");
    QTest::newRow("typed entity") << 2 << QStringLiteral("Set Password Please")
                                  << QStringLiteral("pass&lt;word1");
    QTest::newRow("scanned name as prompt") << 3 << QStringLiteral("<h1>GP-EVIL</h1>") << QString();
}

void tst_virtual_keyboard::textsShowAsTyped()
{
    // What the user reads on the input line is the text itself, painted as a
    // plain label of the same font and colours paints it: neither a typed
    // password nor a network name from the air is read as markup.
    QFETCH(int, mode);
    // An empty "typed" column means the row checks the prompt alone.
    QFETCH(QString, prompt);
    QFETCH(QString, typed);
    VirtualKeyboard vk;
    showKeyboard(vk, mode, prompt);
    if (!typed.isEmpty())
        vk.setText(typed);
    const QString shown = typed.isEmpty() ? prompt : typed;
    PasswordLabel* line = vk.label();
    // text() returns the raw characters, and the pixel comparison below checks how they are drawn.
    QCOMPARE(line->text(), shown);

    // The reference label is a child of the keyboard, so it inherits the same style context. Font,
    // style sheet, alignment and geometry are copied from the input line.
    QLabel plain(&vk);
    plain.setTextFormat(Qt::PlainText);
    plain.setFont(line->font());
    plain.setStyleSheet(line->styleSheet());
    plain.setAlignment(line->alignment());
    plain.setGeometry(line->geometry());
    plain.setText(shown);
    plain.show();
    // The two grabs can only be identical if the input line drew the characters as plain text.
    QCOMPARE(line->grab().toImage(), plain.grab().toImage());
}

namespace {

// The input line's text as the user reads it: whole on the line, at a size
// still easy to read.
void checkShownWhole(PasswordLabel* line)
{
    // Whole on the line means the font's advance for the shown text fits within the contents
    // width. Easy to read means the point size did not go below the floor text_fit derives from
    // the label's normal size.
    const QString shown = line->text();
    const QFont font = line->font();
    QVERIFY2(QFontMetrics(font).horizontalAdvance(shown) <= line->contentsRect().width(),
             qPrintable(QStringLiteral("\"%1\" at %2 pt").arg(shown).arg(font.pointSize())));
    QVERIFY2(font.pointSize() >= text_fit::smallest_point_size(PasswordLabel::kPoints),
             qPrintable(QString::number(font.pointSize())));
}

}  // namespace

// Lengths past what fits at full size: a 26-character key, a 34-character key, the 63-character
// maximum in modes 2 and 3, and the 32-character name maximum.
void tst_virtual_keyboard::longEntryShowsItsEnd_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("count");
    QTest::newRow("26 characters") << 3 << 26;
    QTest::newRow("34 characters") << 3 << 34;
    QTest::newRow("63-character key") << 3 << 63;
    QTest::newRow("63-character new password") << 2 << 63;
    QTest::newRow("32-character new name") << 1 << 32;
}

void tst_virtual_keyboard::longEntryShowsItsEnd()
{
    // However long the entry, the line shows what was typed last: the text
    // drawn smaller, then shortened at its start, never cut at either edge.
    QFETCH(int, mode);
    QFETCH(int, count);
    VirtualKeyboard vk;
    showKeyboard(vk, mode, QStringLiteral("prompt"));
    // Only EN letters are used, which every entry mode other than PIN offers.
    const QString letters = QStringLiteral("qwertyuiopasdfghjklzxcvbnm");
    QString typed;
    // Steps through the letters 7 at a time. Since 7 and 26 share no factor, the first 26
    // characters are all different: q, i, g, ...
    for (int i = 0; i < count; ++i)
        typed += letters.at((i * 7) % letters.size());
    type(vk, typed);
    QCOMPARE(vk.text(), typed);
    PasswordLabel* line = vk.label();
    checkShownWhole(line);
    const QString shown = line->text();
    // The last five typed characters must be visible.
    QVERIFY2(shown.endsWith(typed.right(5)), qPrintable(shown));
    // When the text had to be shortened, the line starts with an ellipsis (U+2026), and the rest
    // must be a true suffix of what was typed, so nothing is cut in the middle.
    if (shown != typed) {
        QVERIFY2(shown.startsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY2(typed.endsWith(shown.mid(1)), qPrintable(shown));
    }
    // Masked, the same.
    vk.setPasswordMode(true);
    // Masking must still fit the line and show the end as asterisks, while text() keeps the
    // unmasked characters.
    checkShownWhole(line);
    QVERIFY(line->text().endsWith(QStringLiteral("*****")));
    QCOMPARE(vk.text(), typed);
}

void tst_virtual_keyboard::longPromptShowsBothEnds_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::newRow("25 characters") << QStringLiteral("GP-HERO4 Garage Workshop");
    QTest::newRow("32 wide letters") << QStringLiteral("GP-HERO4 WWWWWWWWWWWWWWWWWWWWWWW");
}

// getText() returns the full prompt, while text() is what the line shows. The shown form must keep
// the first three characters and the last one.
void tst_virtual_keyboard::longPromptShowsBothEnds()
{
    // A network's name as the prompt: fitted to the line, shortened in the
    // middle if at all, so that both its ends show.
    QFETCH(QString, prompt);
    VirtualKeyboard vk;
    showKeyboard(vk, 3, prompt);
    PasswordLabel* line = vk.label();
    QCOMPARE(line->getText(), prompt);
    checkShownWhole(line);
    const QString shown = line->text();
    QVERIFY2(shown.startsWith(prompt.left(3)) && shown.endsWith(prompt.right(1)), qPrintable(shown));
}

void tst_virtual_keyboard::backslashShowsAsItself()
{
    // A key with a backslash, typed with the backslash key, and a network
    // named with one: the line shows a backslash, not the won sign the
    // program's font draws for it.
    VirtualKeyboard vk;
    // The prompt contains a backslash, so the displayed name is checked as well as a typed
    // backslash.
    showKeyboard(vk, 3, QStringLiteral("GP\\cam"));
    QVERIFY(vk.label()->text().contains(QLatin1Char('\\')));
    QVERIFY(gallery::draws_backslash(vk.label()->font()));
    type(vk, QStringLiteral("ab"));
    vk.on_numButton_clicked();
    // The backslash key is looked up on the unshifted NUM layout first and then with shift, so the
    // test follows the key map rather than a fixed key.
    QString backslashKey = keyFor(vk, QLatin1Char('\\'));
    if (backslashKey.isEmpty()) {
        vk.on_shiftButton_clicked();
        backslashKey = keyFor(vk, QLatin1Char('\\'));
    }
    QVERIFY(!backslashKey.isEmpty());
    typeKey(vk, backslashKey);
    QCOMPARE(vk.text(), QStringLiteral("ab\\"));
    // Both the stored text and the displayed line hold the backslash itself.
    QCOMPARE(vk.label()->text(), QStringLiteral("ab\\"));
    QVERIFY(gallery::draws_backslash(vk.label()->font()));
}

namespace {

// The pixels of a key face's character: darker than half-way on the light
// face, brighter than half-way on the blue one (the face's transparent
// corners are none).
QVector<bool> ink(const QImage& face, bool light)
{
    // The mask is row-major, one flag per pixel. A pixel counts as ink when it is mostly opaque
    // and dark (grey < 128) on a light face, or bright (grey > 176) on a blue one.
    QVector<bool> mask(face.width() * face.height());
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) {
            const QRgb pixel = face.pixel(x, y);
            const int grey = qGray(pixel);
            mask[y * face.width() + x] = qAlpha(pixel) > 128 && (light ? grey < 128 : grey > 176);
        }
    return mask;
}

// How much of two character masks cover the same pixels (intersection over
// union), at the best of small shifts: the face and the reference are drawn
// by two renderers that may place a glyph a pixel apart.
double overlap(const QVector<bool>& a, const QVector<bool>& b, int width, int height)
{
    // Tries all 25 shifts of up to 2 px each way and keeps the best intersection-over-union. For
    // example, 10 ink pixels in each mask with 8 shared give 8 / 12 ≈ 0.67.
    double best = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            int both = 0;
            int either = 0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const int sx = x + dx;
                    const int sy = y + dy;
                    const bool inA = a[y * width + x];
                    // b is sampled at the shifted position, and positions outside the image count
                    // as no ink.
                    const bool inB = sx >= 0 && sy >= 0 && sx < width && sy < height && b[sy * width + sx];
                    both += inA && inB;
                    either += inA || inB;
                }
            // A shift where neither mask has ink is skipped, so two empty masks give 0, not a
            // division by zero.
            if (either > 0)
                best = std::max(best, double(both) / either);
        }
    return best;
}

}  // namespace

// Draws each face's expected character in a known font and requires that the face's ink and the
// drawn ink overlap by at least half.
void tst_virtual_keyboard::keyPicturesShowWhatTheKeysType()
{
    // Every character key's faces show the character the key types: each
    // face against the typed character drawn in the faces' font, on every
    // layout and shift state.  A face that shows another character (a won
    // sign for the backslash) covers a quarter of it; the smallest right one
    // (the backtick) more than half.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(20);
    // QFontInfo reports the family that was actually resolved. If DejaVu Sans were replaced by
    // another font, the reference glyphs would stop being comparable, so the test stops here.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("DejaVu Sans"));
    VirtualKeyboard vk;
    int faces = 0;
    for (bool numbers : {false, true}) {
        if (numbers)
            vk.setupKeyMapNUM();
        else
            vk.setupKeyMapEN();
        for (const auto* map : {&vk.m_keyMap, &vk.m_shiftKeyMap})
            for (const auto& data : *map) {
                // Skips default entries that have no key code or no text.
                if (data.key < 0 || data.text.isEmpty())
                    continue;
                for (bool light : {true, false}) {
                    const QString path =
                        (light ? data.normalImage : data.selectImage) + QStringLiteral(".png");
                    const QImage face = QImage(path).convertToFormat(QImage::Format_ARGB32);
                    QVERIFY2(!face.isNull(), qPrintable(path));
                    QImage drawn(face.size(), QImage::Format_RGB32);
                    // The reference is filled with a flat colour close to the face's background,
                    // light or blue, so ink() applies the same threshold to both images.
                    drawn.fill(light ? QColor(245, 245, 246) : QColor(8, 123, 198));
                    {
                        QPainter painter(&drawn);
                        painter.setFont(font);
                        painter.setPen(light ? QColor(16, 16, 16) : QColor(Qt::white));
                        const int advance = QFontMetrics(font).horizontalAdvance(data.text);
                        // The text is centred by its advance and drawn on a baseline 26 px from
                        // the top.
                        painter.drawText(QPointF(face.width() / 2.0 - advance / 2.0, 26), data.text);
                    }
                    const double shared =
                        overlap(ink(face, light), ink(drawn, light), face.width(), face.height());
                    QVERIFY2(shared >= 0.5,
                             qPrintable(QStringLiteral("%1 types \"%2\": %3 of its picture matches")
                                            .arg(path, data.text)
                                            .arg(shared, 0, 'f', 2)));
                    ++faces;
                }
            }
    }
    // 2 layouts x 2 maps x 26 entries x 2 faces = 208, so every face was compared and none was
    // skipped.
    QCOMPARE(faces, 2 * (26 + 26 + 26 + 26));
}

MENU_B_TEST_MAIN(tst_virtual_keyboard)
#include "tst_virtual_keyboard.moc"

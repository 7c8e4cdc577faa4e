// The Wi-Fi manager's readers of tool output and of the wpa_supplicant
// configuration: the scan script's lines, the configuration file, the
// network list and status report of wpa_cli, its replies in interactive
// mode, and the link quality of iwconfig; with the checks and forms of what
// goes back to wpa_cli and to the log.  The same bytes go through every
// reader.
#include "wifi_text.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

// No character of a log text may start a new line or steer a terminal.
void checkPrintable(const QString& text)
{
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            __builtin_trap();
    }
}

// What goes to wpa_cli, or stands for a name in its list, is printable ASCII.
void checkAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 32 || c.unicode() > 126)
            __builtin_trap();
    }
}

void checkName(const QString& ssid)
{
    checkPrintable(wifi_text::printable(ssid));
    checkAscii(wifi_text::escapedSsid(ssid));
    if (!wifi_text::isValidSsid(ssid))
        return;
    // Whatever form the name goes to the supplicant in, the configuration
    // the supplicant saves reads back as the same name.
    const QString argument = wifi_text::ssidArgument(ssid);
    checkAscii(argument);
    const QList<wifi_text::ConfNetwork> saved =
        wifi_text::parseConf("network={\n\tssid=" + argument + "\n\tpsk=\"secret12\"\n}\n");
    if (saved.size() != 1 || saved[0].ssid != ssid)
        __builtin_trap();
}

void checkKey(const QString& key)
{
    if (!wifi_text::isValidKey(key))
        return;
    const QString argument = wifi_text::pskArgument(key);
    checkAscii(argument);
    const QStringList shown = wifi_text::loggable({"set_network", "0", "psk", argument});
    if (shown.value(3) != "<hidden>")
        __builtin_trap();
    // On wpa_cli's standard input the key is one command: it cannot end its
    // line and start another.
    const QByteArray input = wifi_text::interactiveInput({{"set_network", "0", "psk", argument}});
    if (input.count('\n') != 2 || input.contains('\r') || input.contains('\0') || !input.endsWith("\nquit\n"))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    // All of it, NUL bytes too.
    const QString text = QString::fromUtf8(bytes.constData(), bytes.size());
    const QStringList lines = wifi_text::outputLines(bytes);
    // One line for each line of bytes: no byte ends the output early.
    if (lines.size() != bytes.count('\n') + (bytes.isEmpty() || bytes.endsWith('\n') ? 0 : 1))
        __builtin_trap();
    for (const QString& line : lines) {
        if (line.contains(QChar(0)))
            __builtin_trap();
    }

    // wpa_cli's replies in interactive mode.
    for (const QString& reply : wifi_text::interactiveReplies(bytes)) {
        if (reply != "OK" && reply != "FAIL")
            __builtin_trap();
    }

    // Scan script: one access point a line.
    static const QStringList prefixes = {"D4:D9:19", "D8:96:85", "F4:DD:9E",
                                         "D6:D9:19", "DA:96:85", "F6:DD:9E"};
    for (const QString& line : lines) {
        const wifi_text::ScanLine scan = wifi_text::splitScanLine(line);
        checkName(scan.ssid);
        if (!wifi_text::hasPrefix(scan.bssid, prefixes))
            continue;
        const int level = wifi_text::linkLevel(wifi_text::toIntOrZero(scan.signal));
        if (level < 0)
            __builtin_trap();
    }

    // iwconfig's report.
    const int quality = wifi_text::toIntOrZero(wifi_text::qualityField(bytes));
    if (wifi_text::linkLevel(quality) < 0)
        __builtin_trap();

    // wpa_cli status.
    wifi_text::wpaState(bytes);
    checkName(wifi_text::statusSsid(bytes));
    const wifi_text::StatusCheck check = wifi_text::statusCheck(bytes);
    if (check.judged != (lines.size() >= 2))
        __builtin_trap();
    checkPrintable(wifi_text::printable(check.stateLine));

    // wpa_cli list: every listed name is looked up again.
    const QList<wifi_text::ListRow> rows = wifi_text::listRows(bytes);
    for (const wifi_text::ListRow& row : rows) {
        const int id = wifi_text::networkId(bytes, row.ssid);
        if (id < -1)
            __builtin_trap();
    }

    // The configuration file.
    const QList<wifi_text::ConfNetwork> networks = wifi_text::parseConf(text);
    for (const wifi_text::ConfNetwork& network : networks) {
        if (!wifi_text::confHasNetwork(networks, network.ssid))
            __builtin_trap();
        checkKey(wifi_text::confPassphrase(networks, network.ssid));
        checkName(network.ssid);
    }

    // The whole text as a name or a key typed by the user.
    checkName(text);
    checkKey(text);
    for (const QString& shown : wifi_text::loggable(lines))
        checkPrintable(shown);
    return 0;
}

// Readers for what the Wi-Fi tools print and for the wpa_supplicant
// configuration.  Plain functions, so that the Wi-Fi manager never hands a
// network name to a shell or a pattern language and tests can feed them text
// directly.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace wifi_text {

// The lines of a tool's output as a line reader sees them: the line ends are
// dropped ("\n" and "\r\n"), and a last line end does not start another line.
// A NUL byte reads as the four characters \x00 and ends neither its line nor
// the output.
QStringList outputLines(const QByteArray& output);

// One line of the scan script, cut at double quotes (empty parts kept):
// part 0 is the BSSID, part 1 the signal value, and the SSID is everything
// between the third double quote and the last one (part 3 when the line has
// no closing quote), so a name with double quotes in it stays whole.  Fields
// the line lacks read as empty text.
struct ScanLine {
    QString bssid;
    QString signal;
    QString ssid;
};
ScanLine splitScanLine(const QString& line);

// True when the first eight characters of bssid equal one of the prefixes
// (case-sensitive).
bool hasPrefix(const QString& bssid, const QStringList& prefixes);

// Decimal integer of a text, 0 when it is not a number.
int toIntOrZero(const QString& text);

// Link level of a quality value: 0 for 0 or less, q / 14 + 1 below 70,
// q / 14 from 70 on.
int linkLevel(int quality);

// The second field, cut at "=" and "/", of the first line of an iwconfig
// report that holds "quality" in any case; empty when there is no such line.
QString qualityField(const QByteArray& iwconfigOutput);

// Value of the first line whose key is "wpa_state" of a status report (the
// text after the first "=", up to the next one), trimmed; empty when there
// is none.
QString wpaState(const QByteArray& statusOutput);

// Value of the line whose key is exactly "ssid" (not "bssid") of a status
// report; empty when there is none.
QString statusSsid(const QByteArray& statusOutput);

// What the association check reads of a status report (wpa_cli status
// without an interface: the first line names the interface).  With fewer
// than two lines nothing is judged.  When line 2 holds "bssid=", the BSSID
// is its part after the first "=" (up to the next), the SSID is everything
// after the first "=" of line 3, and the state line is line 9; otherwise
// both are empty and the state line is line 8.
struct StatusCheck {
    bool judged = false;
    QString bssid;
    QString ssid;
    QString stateLine;
};
StatusCheck statusCheck(const QByteArray& statusOutput);

// A network list ("network id / ssid / bssid / flags" and tab-separated
// rows).  Rows are cut at tabs only, so names with blanks stay whole.
struct ListRow {
    QString id;
    QString ssid;
    QString flags;
};
QList<ListRow> listRows(const QByteArray& listOutput);

// Id of the row whose SSID equals ssid exactly, or -1 when no row does or its
// id is not a number.  The supplicant may print the name escaped (\" and \\,
// \xNN for bytes outside printable ASCII); either form matches.
int networkId(const QByteArray& listOutput, const QString& ssid);

// The name as the supplicant prints it in its escaped form.
QString escapedSsid(const QString& ssid);

// One network={...} block of the wpa_supplicant configuration.
struct ConfNetwork {
    QString ssid;
    bool hasPassphrase = false;  // psk="..." (a raw 64-digit key is no passphrase)
    QString passphrase;
};
// Parses the configuration text the way the supplicant reads it: quoted
// values run to the last double quote of their line, an unquoted ssid is
// hexadecimal, lines starting with "#" are comments.
QList<ConfNetwork> parseConf(const QString& text);

// True when a block's SSID equals ssid exactly.
bool confHasNetwork(const QList<ConfNetwork>& networks, const QString& ssid);
// The passphrase of the first block whose SSID equals ssid exactly and that
// has one; empty otherwise.
QString confPassphrase(const QList<ConfNetwork>& networks, const QString& ssid);

// ---- what may reach wpa_cli -------------------------------------------------

// A network name the supplicant can join: 1 to 32 bytes in UTF-8.
bool isValidSsid(const QString& ssid);
// A key the supplicant can use: a passphrase of 8 to 63 printable ASCII
// characters, or a raw key of 64 hexadecimal digits.
bool isValidKey(const QString& key);
// The value of "set_network <id> ssid" for a valid name: the name in double
// quotes when it is printable ASCII without a double quote or a backslash,
// otherwise the hexadecimal digits of its UTF-8 bytes, the supplicant's own
// form for a name of any bytes.
QString ssidArgument(const QString& ssid);
// The value of "set_network <id> psk" for a valid key: a passphrase in
// double quotes, a raw key as its 64 digits.
QString pskArgument(const QString& key);

// ---- wpa_cli's interactive mode ------------------------------------------------
//
// Started without a command, wpa_cli reads its commands from its standard
// input: a key handed over that way never shows in the process list, as its
// command line does.

// The standard input that has wpa_cli run the given commands (their words
// joined by blanks, each command on a line of its own) and then end with
// "quit".  The words must be printable ASCII, as the name and key forms
// above are: a line end would start another command.
QByteArray interactiveInput(const QList<QStringList>& commands);
// The replies in what wpa_cli printed in interactive mode, in order: the
// lines (cut at "\n" and "\r") that read "OK" or "FAIL" once a leading
// prompt ("> ") is cut off.  Its other lines (greeting, prompts, events, any
// echo of the commands) are no reply.
QStringList interactiveReplies(const QByteArray& output);

// ---- log lines ---------------------------------------------------------------

// Outside text fit for one log line: control characters and line or
// paragraph separators escaped (\n, \r, \t, \e, \xNN, \uNNNN) and
// backslashes doubled, so a name or a tool's reply can neither break the
// line nor pass for another one.
//
// For a label (`escapes::label`) the same characters are escaped, but a
// backslash stays single and ESC shows as \x1b: the name reads as typed
// wherever it can.
enum class escapes { log, label };
QString printable(const QString& text, escapes style = escapes::log);
// An argument list fit for the debug log: the value after "psk" is hidden
// and every argument is printable().
QStringList loggable(const QStringList& arguments);

}  // namespace wifi_text

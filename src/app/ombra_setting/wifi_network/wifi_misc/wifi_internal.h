// Helpers shared by the sources of the Wi-Fi manager; not for other classes.
#pragma once

#include <QByteArray>
#include <QDebug>
#include <QObject>
#include <QString>
#include <QStringList>

// Debug log line: function, "@", source line, "@", text.
#define WIFI_LOG qDebug().noquote().nospace() << __func__ << "@" << __LINE__ << "@"

namespace wifi_internal {

inline constexpr const char* kWpaCli = "/usr/sbin/wpa_cli";

// Starts a tool asynchronously on a QProcess owned by owner; its
// finished(int, QProcess::ExitStatus) goes to slot (a SLOT() text of owner)
// and then releases the process.  A non-empty input goes to the tool's
// standard input (wifi_sequence::startProcess).
void startAsync(QObject* owner, const QString& program, const QStringList& arguments, const char* slot,
                const QByteArray& input = QByteArray());

// Runs a board script (/root/scripts/...) asynchronously the same way.  On
// the board the script is handed to sh, as it need not be executable; a
// stand-in from a tools folder is run directly.
void startScript(QObject* owner, const QString& script, const char* slot);

// Standard output of the QProcess or wifi_sequence that sent a signal;
// empty for anything else (a slot called directly).
QByteArray outputOf(QObject* sender);

}  // namespace wifi_internal

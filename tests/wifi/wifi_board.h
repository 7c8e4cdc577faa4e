// A fake board for the tests of joining and remembering networks: a test
// root with a scripted wpa_cli (fake_wpa_cli.sh), a Wi-Fi manager whose
// one-second waits are shortened, and spies on its outcome signals.
#pragma once

#include "test_root.h"
#include "wifi.h"

#include <QObject>
#include <QSignalSpy>
#include <QStringList>

#include <memory>

extern const char* const kConfPath;
extern const char* const kBackupPath;
extern const char* const kListHead;

// A configuration remembering the given networks, each with a key.
QByteArray confWith(const QStringList& networks);
// A recorded call of wpa_cli on wlan0.
QStringList wpa(const QStringList& arguments);

// Collects log messages while installed.
extern QStringList g_messages;
void collect(QtMsgType, const QMessageLogContext&, const QString& message);

class WifiBoardTest : public QObject {
protected:
    // The fake wpa_cli is steered by files in the tools folder, per command
    // (and per field for set_network, e.g. "set_network.psk"):
    //   reply.<key>  printed as the reply (default "OK");
    //   fail.<key>   the command exits with 1;
    //   crash.<key>  the command is killed by a signal;
    //   delay.<key>  the command waits that many seconds before it answers
    //                (needs the named pipe delay.fifo);
    //   times.log    when present, each call adds a line: the time it ran
    //                (seconds since the epoch) and its words;
    //   states       one wpa_state per status read, the last one repeating
    //                ("none": the report has no wpa_state line).
    // Without "-i wlan0" the reply follows a line naming the interface, as
    // wpa_cli prints it.  add_network answers 3 and the state is COMPLETED
    // unless a test says otherwise.
    // Started without a command, it reads commands from its standard input
    // (interactive mode) and records each line in input.log; a command
    // steered to fail then replies FAIL and the tool still ends well.  With
    // hang.fifo it reads nothing and waits for ever, as wpa_cli waits for a
    // supplicant that is not there.
    void setUpBoard();
    void tearDownBoard();

    // Writes a steering file; a name ending in ".fifo" makes a named pipe.
    void writeToolFile(const QString& name, const QByteArray& data) const;
    // The lines wpa_cli read from its standard input, in order.
    QStringList wpaInput() const;
    void setStates(const QStringList& states) const;
    // Waits for the attempt's outcome: 0 for wifiConnectOK, else the failure
    // code; -1 when none came, -2 when the manager did not come to rest,
    // -3 when more than one came.
    int outcome();
    // Waits until no tool and no step sequence of the manager is running.
    bool waitIdle();
    int statusReads() const;

    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<wifi> m_wifi;
    std::unique_ptr<QSignalSpy> m_ok;
    std::unique_ptr<QSignalSpy> m_fail;
};

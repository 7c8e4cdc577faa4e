// The self-update: a worker thread that installs a program image from the
// user storage, with the main window showing its progress.
//
// Not built yet: the thread and its signals exist; starting it reports
// nothing.
#pragma once

#include <QThread>

class Updater : public QThread {
    Q_OBJECT

public:
    explicit Updater(QObject* parent);
    ~Updater() override;

signals:
    void sig_update_start();
    void sig_update_fail(int code);
    void sig_update_success();

public slots:
    void startThread();
};

/*
 * Maps the converter's registers through /dev/mem and switches the converter on. Each scan pushes
 * one 8-bit sample into a 16-entry window, and lradc_calc_level turns the window's mean into a
 * level: one of four bands (0 lowest), or empty at or below a threshold, which ends scanning. The
 * regular programs report each change of level; the updater and the factory tester count scans per
 * band and fix the first band to reach a goal. All but the updater read the USB line at each
 * decision.
 */
#include "sunxi_lradc.h"

#include "board_io.h"
#include "platform.h"

#include <QDebug>
#include <QFile>
#include <QTimer>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>

namespace {

const int kControl = 0x00;
const int kData = 0x10;  // channel 1

struct band {
    int level;
    int low;   // exclusive
    int high;  // inclusive
};

#if defined(OMBRA_VARIANT_A)
const int kEmptyAtOrBelow = 47;
const band kBands[] = {{0, 47, 50}, {1, 50, 51}, {2, 51, 53}, {3, 53, 60}};
#else
const int kEmptyAtOrBelow = 45;
const band kBands[] = {{0, 45, 48}, {1, 48, 51}, {2, 51, 55}, {3, 55, 60}};
#endif

// The band a mean lies in, or -1 above the highest band.
int band_of(int mean)
{
    // Low is exclusive and high inclusive: in the non-A table a mean of 51 is level 1, 52 is level
    // 2, and 61 gives -1.
    for (const band& b : kBands) {
        if (mean > b.low && mean <= b.high)
            return b.level;
    }
    return -1;
}

const char* const kUsbLine = "PG0";

}  // namespace

sunxi_lradc::sunxi_lradc(QObject* parent) : QObject(parent)
{
#if defined(OMBRA_VARIANT_TESTER)
    level = 0;
#endif
    if (map_registers()) {
        // Converter on: first-conversion delay 1, channel 1, hold, sample
        // rate code 3.
        write_register(kControl, 0x01000000);
        for (uint32_t bit : {0x00400000u, 0x00000040u, 0x0000000Cu, 0x00000001u})
            write_register(kControl, read_register(kControl) | bit);
        // Filling the window with the current reading keeps zeros out of the first means, which
        // would otherwise read as empty.
        for (unsigned char& sample : m_samples)
            sample = read_sample();
    }
    m_scan_timer = new QTimer(this);
    connect(m_scan_timer, &QTimer::timeout, this, &sunxi_lradc::lradc_scan_handler);
    // Without the registers there is nothing to measure: no scan, no report.
    if (m_regs)
        m_scan_timer->start(kScanMs);
}

sunxi_lradc::~sunxi_lradc()
{
    if (m_mapping && ::munmap(m_mapping, size_t(2 * m_page_size)) != 0)
        std::printf("Unable to unmmap file !!!\n");
    delete m_scan_timer;
}

bool sunxi_lradc::map_registers()
{
    const int fd = ::open(platform::nativePath("/dev/mem").constData(), O_RDWR | O_DSYNC | O_CLOEXEC);
    if (fd < 0) {
        std::printf("Unable to open /dev/mem !!!\n");
        std::fflush(stdout);
        return false;
    }
    m_page_size = ::sysconf(_SC_PAGESIZE);
    // With 4096-byte pages, 0x01C22800 rounds down to 0x01C22000, and the registers sit 0x800 into
    // the mapping.
    const off_t page_base = off_t(kRegisterBase) & ~off_t(m_page_size - 1);
    const size_t length = size_t(2 * m_page_size);
    // A regular file standing in for the memory device must cover the whole
    // mapping, or touching it would kill the program with SIGBUS.
    struct stat st {};
    bool fits = ::fstat(fd, &st) == 0 && (!S_ISREG(st.st_mode) || st.st_size >= page_base + off_t(length));
    void* mapping =
        fits ? ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, page_base) : MAP_FAILED;
    ::close(fd);
    if (mapping == MAP_FAILED) {
        std::printf("Unable to mmap file !!!\n");
        std::fflush(stdout);
        return false;
    }
    m_mapping = mapping;
    m_regs = reinterpret_cast<volatile uint32_t*>(static_cast<char*>(mapping) + (kRegisterBase - page_base));
    return true;
}

uint32_t sunxi_lradc::read_register(int offset) const
{
    // Offsets are in bytes and the registers are 32-bit, so kData 0x10 is word 4; volatile makes
    // every access reach the device.
    return m_regs[offset / 4];
}

void sunxi_lradc::write_register(int offset, uint32_t value)
{
    m_regs[offset / 4] = value;
}

unsigned char sunxi_lradc::read_sample() const
{
    return static_cast<unsigned char>(read_register(kData) & 0xFF);
}

bool sunxi_lradc::is_scanning() const
{
    return m_scan_timer->isActive();
}

void sunxi_lradc::lradc_scan_handler()
{
    if (!m_regs)
        return;
    // The newest sample goes to index 0 and the oldest drops out; the sum of 16 bytes is at most
    // 4080, and a sum of 800 gives a mean of 50.
    for (int i = 15; i > 0; --i)
        m_samples[i] = m_samples[i - 1];
    m_samples[0] = read_sample();
    int sum = 0;
    for (unsigned char sample : m_samples)
        sum += sample;
    const auto mean = static_cast<unsigned char>(sum / 16);
#if defined(OMBRA_VARIANT_UPDATER)
    QFile log(platform::path("/tmp/bat_adc.txt"));
    if (log.open(QIODevice::Append | QIODevice::Text)) {
        log.write(QByteArray::number(mean) + '\n');
        log.close();
    }
#endif
    lradc_calc_level(mean);
}

#if !defined(OMBRA_VARIANT_UPDATER)
char sunxi_lradc::check_usb()
{
    const QByteArray line = board_io::read_bytes(board_io::gpio_path(kUsbLine), 1);
    // An unreadable line keeps the remembered state and emits nothing.
    if (!line.isEmpty() && line[0] != m_usb_state) {
        m_usb_state = line[0];
        if (m_usb_state == '0')
            qDebug() << "USB DISCONNECTED !!!";
        else if (m_usb_state == '1')
            qDebug() << "USB CONNECTED !!!";
        emit sig_usb_state(m_usb_state);
    }
    return m_usb_state;
}
#endif

#if defined(OMBRA_VARIANT_UPDATER) || defined(OMBRA_VARIANT_TESTER)
void sunxi_lradc::count_band(int band)
{
#if defined(OMBRA_VARIANT_TESTER)
    const int step = 4;
    const int goal = 100;
#else
    const int step = 1;
    const int goal = 50;
#endif
    // Counts add up per band, not in a row: the tester fixes a band after 25 scans in it (1.25 s
    // at 50 ms), the updater after 50 (2.5 s); later counts are ignored.
    m_band_count[band] += step;
    if (m_band_count[band] != goal || m_fixed)
        return;
    m_band_count[band] = 0;
    level = band;
    m_fixed = true;
#if defined(OMBRA_VARIANT_TESTER)
    ready = true;
    emit lradc_state_change(level);
#else
    // The updater stops scanning once the level is fixed; the tester keeps scanning but reports
    // only once.
    m_scan_timer->stop();
    qDebug().noquote() << QString("battery level %1!!!").arg(level);
#endif
}
#endif

void sunxi_lradc::lradc_calc_level(unsigned char mean)
{
    int m = mean;
#if defined(OMBRA_VARIANT_A)
    // While charging, a mean of 52 becomes 50, which is level 0; charging at 50 or less is tested
    // against the empty threshold like a battery.
    if (check_usb() == '1' && m > 50) {
        // Charging raises the reading.
        m -= 2;
    } else if (m <= kEmptyAtOrBelow) {
        // Nothing here starts the timer again, so an empty report is final.
        m_scan_timer->stop();
        emit lradc_state_change(-1);
        return;
    }
    const int n = band_of(m);
    if (n >= 0 && n != level) {
        level = n;
        emit lradc_state_change(n);
    }
#else
#if !defined(OMBRA_VARIANT_UPDATER)
    // While charging the reading says nothing about the battery.
    if (check_usb() == '1')
        return;
#endif
    if (m <= kEmptyAtOrBelow) {
        m_scan_timer->stop();
#if defined(OMBRA_VARIANT_TESTER)
        emit lradc_state_change(0);
#else
        emit lradc_state_change(-1);
#endif
        return;
    }
    int n = band_of(m);
#if defined(OMBRA_VARIANT_UPDATER)
    // A mean above the highest band is a full battery: it counts for the
    // highest level, or the level would never be fixed.
    if (n < 0)
        n = 3;
#endif
    // Outside the updater, a mean above the highest band leaves the level unchanged.
    if (n < 0)
        return;
#if defined(OMBRA_VARIANT_B)
    // level starts at 3, so a battery in the highest band is not reported until the level has
    // changed.
    if (n != level) {
        level = n;
        emit lradc_state_change(n);
    }
#else
    count_band(n);
#endif
#endif
}

#if defined(OMBRA_VARIANT_UPDATER)
void sunxi_lradc::usbconnectstate()
{
    const QByteArray line = board_io::read_bytes(board_io::gpio_path(kUsbLine), 1);
    // A missing line counts as no USB power.
    m_usb_state = line.isEmpty() ? '0' : line[0];
    if (m_usb_state == '0') {
        qDebug() << "USB CONNECT No!!";
    } else if (m_usb_state == '1') {
        qDebug() << "USB CONNECT OK!!";
        emit signalPowerOff();
    }
}
#endif

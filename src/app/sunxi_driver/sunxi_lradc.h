// Battery monitor: reads the low-resolution converter of the system-on-chip
// through a mapping of /dev/mem, averages the last 16 readings, turns the
// mean into a battery level (0 to 3, or empty) and watches the USB power
// line.  Each program has its own scan period, bands and way of deciding
// the level; the variant macros pick them.
#pragma once

#include <QObject>

#include <cstdint>

class QTimer;

class sunxi_lradc : public QObject {
    Q_OBJECT

public:
    explicit sunxi_lradc(QObject* parent = nullptr);
    ~sunxi_lradc() override;

    // The USB check and the level decision for one mean reading.
    void lradc_calc_level(unsigned char mean);

    // False when the converter's registers could not be mapped; the monitor
    // then never scans.
    bool is_mapped() const { return m_regs != nullptr; }
    bool is_scanning() const;

    // The last level decided (starts at 3; at 0 in the factory test).
    int level = 3;
#if defined(OMBRA_VARIANT_TESTER)
    // Set once the level has been fixed.
    bool ready = false;
#endif

    static constexpr uint32_t kRegisterBase = 0x01C22800;
    static constexpr int kScanMs =
#if defined(OMBRA_VARIANT_A) || defined(OMBRA_VARIANT_B)
        1000;
#else
        50;
#endif

signals:
    void lradc_state_change(int level);
#if defined(OMBRA_VARIANT_UPDATER)
    void signalPowerOff();
#else
    void sig_usb_state(char state);
#endif

public slots:
    void lradc_scan_handler();
#if defined(OMBRA_VARIANT_UPDATER)
    void usbconnectstate();
#endif

private:
    bool map_registers();
    uint32_t read_register(int offset) const;
    void write_register(int offset, uint32_t value);
    unsigned char read_sample() const;
#if !defined(OMBRA_VARIANT_UPDATER)
    // Reads the USB line and reports a change; returns the remembered state.
    char check_usb();
#endif
#if defined(OMBRA_VARIANT_UPDATER) || defined(OMBRA_VARIANT_TESTER)
    void count_band(int band);
    int m_band_count[4] = {0, 0, 0, 0};
    bool m_fixed = false;
#endif

    // No USB power is assumed until the line says otherwise, so that power
    // present at start-up is reported at the first scan.
    char m_usb_state = '0';
    volatile uint32_t* m_regs = nullptr;
    void* m_mapping = nullptr;
    long m_page_size = 0;
    QTimer* m_scan_timer = nullptr;
    unsigned char m_samples[16] = {};
};

/*
 * Holds the whole simulated camera behind one mutex: power, mode, settings keyed by text, the
 * capture in progress, remaining card space, the list of media files, battery and status extras.
 * Requests from the services go through the request, shutter and delete methods. These return an
 * Outcome after checking power, a running capture and the model tables, while plain setters write
 * values without checks. Captures run without timers: settleLocked() works out from the clock, on
 * each read or change, how many photos are due and how much video time the card has used, and ends
 * the capture when the card runs out. Methods ending in Locked are called with m_mutex held (or
 * from the constructor), and changed() is emitted only after the lock is released.
 */
#include "camera_state.h"

#include "hero3_tables.h"
#include "hero4_tables.h"
#include "sim_clock.h"

#include <QMutexLocker>
#include <algorithm>

namespace camera_sim {

namespace {

// Turns capture milliseconds into whole card minutes; minutes are always rounded down.
constexpr int kMsPerMinute = 60000;
// Every photo and video the state creates is filed in this folder.
const char kMediaFolder[] = "100GOPRO";

}  // namespace

CameraState::CameraState(const ModelInfo& model, SimClock* clock, QObject* parent)
    : QObject(parent), m_model(model), m_clock(clock), m_firmware(QString::fromLatin1(model.defaultFirmware))
{
    initSettingsLocked();
}

void CameraState::initSettingsLocked()
{
    m_settings.clear();
    // HERO3 settings are keyed by their command text, with the default taken from this model's
    // column of the table; HERO4 settings are keyed by their numeric id written in decimal.
    if (m_model.family == Family::Hero3) {
        const int column = hero3::modelColumn(m_model.key);
        for (const hero3::Setting& s : hero3::settings())
            m_settings.insert(QString::fromLatin1(s.command), s.defaults[column]);
    } else {
        for (const hero4::Setting& s : hero4::settings())
            m_settings.insert(QString::number(s.id), s.defaultCode);
    }
}

// Callers invoke this after leaving their locked block, so slots connected to changed() can read
// the state without blocking on the mutex.
void CameraState::notify()
{
    emit changed();
}

QString CameraState::firmware() const
{
    QMutexLocker lock(&m_mutex);
    return m_firmware;
}

void CameraState::setFirmware(const QString& name)
{
    QMutexLocker lock(&m_mutex);
    m_firmware = name;
}

QString CameraState::password() const
{
    QMutexLocker lock(&m_mutex);
    return m_password;
}

void CameraState::setPassword(const QString& password)
{
    QMutexLocker lock(&m_mutex);
    m_password = password;
}

// An exact string comparison, so an empty password matches only an empty given string.
bool CameraState::passwordMatches(const QString& given) const
{
    QMutexLocker lock(&m_mutex);
    return given == m_password;
}

bool CameraState::isPoweredOn() const
{
    QMutexLocker lock(&m_mutex);
    return m_poweredOn;
}

void CameraState::setPoweredOn(bool on)
{
    {
        QMutexLocker lock(&m_mutex);
        // Setting the current power state again emits nothing.
        if (on == m_poweredOn)
            return;
        // Settling first takes the photos due up to now; powering off then ends a running capture,
        // so a video is filed with the time recorded so far.
        settleLocked();
        if (!on && m_capture.active)
            endCaptureLocked(m_capture.elapsedMs);
        m_poweredOn = on;
    }
    emit poweredOnChanged(on);
    notify();
}

int CameraState::setting(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    // -1 marks a key the camera has no setting for.
    return m_settings.value(key, -1);
}

void CameraState::setSetting(const QString& key, int code)
{
    {
        QMutexLocker lock(&m_mutex);
        // Writes without power, busy or code checks, unlike requestSetting().
        m_settings.insert(key, code);
    }
    notify();
}

QList<int> CameraState::acceptedCodesLocked(const QString& key) const
{
    // A restriction overrides the tables even when its list is empty, in which case every code is
    // refused. Unknown HERO3 commands, non-numeric HERO4 keys and unknown or read-only HERO4 ids
    // all give an empty list.
    if (m_restrictions.contains(key))
        return m_restrictions.value(key);
    if (m_model.family == Family::Hero3) {
        const hero3::Setting* s = hero3::findSetting(key.toLatin1());
        if (!s)
            return {};
        return s->codes[hero3::modelColumn(m_model.key)];
    }
    bool ok = false;
    const int id = key.toInt(&ok);
    const hero4::Setting* s = ok ? hero4::findSetting(id) : nullptr;
    if (!s || s->readOnly)
        return {};
    return hero4::acceptedCodes(*s, m_model.key);
}

QList<int> CameraState::acceptedCodes(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    return acceptedCodesLocked(key);
}

void CameraState::restrictCodes(const QString& key, const QList<int>& codes)
{
    QMutexLocker lock(&m_mutex);
    m_restrictions.insert(key, codes);
}

void CameraState::clearRestrictions()
{
    QMutexLocker lock(&m_mutex);
    m_restrictions.clear();
}

Outcome CameraState::requestSetting(const QString& key, int code)
{
    {
        // The checks run in a fixed order, and the first that fails decides the Outcome: off,
        // unknown key, read-only, then busy.
        QMutexLocker lock(&m_mutex);
        if (!m_poweredOn)
            return Outcome::Off;
        if (!m_settings.contains(key))
            return Outcome::UnknownSetting;
        if (m_model.family == Family::Hero4) {
            const hero4::Setting* s = hero4::findSetting(key.toInt());
            if (s && s->readOnly)
                return Outcome::ReadOnly;
        }
        settleLocked();
        if (m_capture.active)
            return Outcome::Busy;
    }
    // protuneReset() takes m_mutex itself, so it is called between the two locked blocks; the
    // reset code is not stored as the PT value.
    if (m_model.family == Family::Hero3 && key == QLatin1String("PT") && code == hero3::kProtuneResetCode)
        return protuneReset(-1);
    {
        QMutexLocker lock(&m_mutex);
        if (!acceptedCodesLocked(key).contains(code))
            return Outcome::Refused;
        if (m_model.family == Family::Hero3 &&
            !hero3::acceptsVideoSetting(m_model.key, m_settings, key, code))
            return Outcome::Refused;
        // Changes are made on a copy so that a frame-rate refusal leaves the settings as they
        // were.
        QHash<QString, int> next = m_settings;
        next.insert(key, code);
        // A HERO4 takes only the resolution and frame-rate pairs it records at.
        if (m_model.family == Family::Hero4 &&
            !hero4::settleFrameRate(m_model.key, hero4::olderFirmware(m_firmware), key.toInt(), &next))
            return Outcome::Refused;
        m_settings = next;
        // After a HERO3 change is accepted, the related video settings are adjusted in place.
        if (m_model.family == Family::Hero3)
            hero3::settleVideoSettings(m_model.key, &m_settings);
    }
    notify();
    return Outcome::Ok;
}

Outcome CameraState::requestMode(int mode)
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_poweredOn)
            return Outcome::Off;
        settleLocked();
        if (m_capture.active)
            return Outcome::Busy;
        // Only modes listed for the model are taken.
        if (!m_model.modes.contains(mode))
            return Outcome::Refused;
        m_mode = mode;
    }
    notify();
    return Outcome::Ok;
}

Outcome CameraState::requestSubMode(int mode, int subMode)
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_poweredOn)
            return Outcome::Off;
        settleLocked();
        if (m_capture.active)
            return Outcome::Busy;
        // Sub-modes exist only for a HERO4, and only those listed for the mode.
        if (m_model.family != Family::Hero4 || !m_model.modes.contains(mode) ||
            !hero4::subModes(mode).contains(subMode))
            return Outcome::Refused;
        m_mode = mode;
        // The sub-mode is stored as the setting whose id subModeSetting(mode) gives;
        // settleFrameRate's result is not checked here, so the change always succeeds.
        m_settings.insert(QString::number(hero4::subModeSetting(mode)), subMode);
        hero4::settleFrameRate(m_model.key, hero4::olderFirmware(m_firmware), hero4::subModeSetting(mode),
                               &m_settings);
    }
    notify();
    return Outcome::Ok;
}

int CameraState::mode() const
{
    QMutexLocker lock(&m_mutex);
    return m_mode;
}

void CameraState::setMode(int mode)
{
    {
        QMutexLocker lock(&m_mutex);
        m_mode = mode;
    }
    notify();
}

int CameraState::subMode() const
{
    QMutexLocker lock(&m_mutex);
    const int key = hero4::subModeSetting(m_mode);
    // A mode without a sub-mode setting gives a negative key and reports 0.
    return key < 0 ? 0 : m_settings.value(QString::number(key), 0);
}

Outcome CameraState::shutter(bool start)
{
    Outcome result = Outcome::Ok;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_poweredOn)
            return Outcome::Off;
        settleLocked();
        // Releasing the shutter with no capture running is Ok and changes nothing, though
        // changed() is still emitted.
        if (start) {
            result = startCaptureLocked();
        } else if (m_capture.active) {
            endCaptureLocked(m_capture.elapsedMs);
        }
    }
    notify();
    return result;
}

// Photo modes take their photos at once and return without an active capture; video and lapse
// modes fill in a Capture that settleLocked() advances later.
Outcome CameraState::startCaptureLocked()
{
    if (m_capture.active)
        return Outcome::Busy;
    // Without a usable card the camera takes the press and records nothing.
    if (!cardUsableLocked())
        return Outcome::Ok;

    auto value = [this](const QString& key) { return m_settings.value(key, 0); };
    auto hero4Value = [this](int id) { return m_settings.value(QString::number(id), 0); };

    Capture c;
    c.startMs = m_clock->nowMs();
    if (m_model.family == Family::Hero3) {
        switch (m_mode) {
            case 0:  // video, with photos at the "PN" interval when set
                c.video = true;
                c.photoIntervalMs = hero3::videoPhotoIntervalMs(value(QStringLiteral("PN")));
                break;
            // A "CS" rate of 0 takes one photo; a rate of 3 takes three.
            case 1: {  // photo: one, or a second's worth at the continuous rate
                const int rate = value(QStringLiteral("CS"));
                takePhotosLocked(rate > 0 ? rate : 1);
                return Outcome::Ok;
            }
            case 2:
                // A burst code missing from the model's table takes one photo.
                takePhotosLocked(hero3::burstCounts(m_model.key).value(value(QStringLiteral("BU")), 1));
                return Outcome::Ok;
            case 3:
                // A lapse takes its first photo at the start and then one per interval.
                c.lapse = true;
                c.photoAtStart = true;
                c.photoIntervalMs = hero3::timeLapseIntervalMs(value(QStringLiteral("TI")));
                break;
            default:  // playback, settings: the shutter does nothing
                return Outcome::Ok;
        }
    } else {
        const int sub = hero4Value(hero4::subModeSetting(m_mode));
        switch (m_mode) {
            case 0:
                c.video = true;
                // Sub-mode 2 takes photos during video at the interval of setting 7; other
                // sub-modes record video only.
                if (sub == 2)  // Video + Photo
                    c.photoIntervalMs = hero4::videoPhotoIntervalMs(hero4Value(7));
                break;
            case 1:
                // Sub-mode 1 (continuous) takes the count derived from setting 18; any other
                // sub-mode takes one photo.
                takePhotosLocked(sub == 1 ? hero4::continuousCount(hero4Value(18)) : 1);
                return Outcome::Ok;
            case 2:
                // Sub-mode 0 is a burst from setting 29. Otherwise a lapse runs, at the setting-30
                // interval for sub-mode 1 and at the setting-32 night interval for any other.
                if (sub == 0) {
                    takePhotosLocked(hero4::burstCount(hero4Value(29)));
                    return Outcome::Ok;
                }
                c.lapse = true;
                c.photoAtStart = true;
                c.photoIntervalMs = sub == 1 ? hero4::timeLapseIntervalMs(hero4Value(30))
                                             : hero4::nightLapseIntervalMs(hero4Value(32));
                break;
            default:
                return Outcome::Ok;
        }
    }
    if (c.video && m_remainingVideo <= 0)
        return Outcome::Ok;
    // A lapse whose interval works out to 0 or less starts nothing.
    if (!c.video && c.photoIntervalMs <= 0)
        return Outcome::Ok;
    c.active = true;
    // The minutes left when recording starts are the budget against which settleLocked() counts
    // the video down.
    c.videoMinutesAtStart = m_remainingVideo;
    m_capture = c;
    // Settling at once takes a lapse's first photo: elapsed is 0, so due = 0 + 1 = 1 and one photo
    // is taken.
    settleLocked();
    return Outcome::Ok;
}

// Const so that readers can call it; it changes capture, card and media fields (declared mutable
// in the header). Example: a video with 3 minutes left and a 5000 ms photo interval, read 12500 ms
// in, has due = 2 and takes two photos. Read 180000 ms in, elapsed is clamped to the 180000 ms
// limit and the capture ends with a 180000 ms file.
void CameraState::settleLocked() const
{
    if (!m_capture.active)
        return;
    Capture& c = m_capture;
    qint64 elapsed = std::max<qint64>(0, m_clock->nowMs() - c.startMs);
    bool end = false;
    if (c.video) {
        const qint64 limit = qint64(c.videoMinutesAtStart) * kMsPerMinute;
        if (elapsed >= limit) {
            elapsed = limit;
            end = true;
        }
    }
    if (c.photoIntervalMs > 0) {
        // photosTaken counts the photos already taken for this capture, so each one is taken only
        // once, however often this runs.
        const qint64 due = elapsed / c.photoIntervalMs + (c.photoAtStart ? 1 : 0);
        const qint64 wanted = due - c.photosTaken;
        if (wanted > 0) {
            const int possible = int(std::min<qint64>(wanted, m_remainingPhotos));
            takePhotosLocked(possible);
            c.photosTaken += possible;
            // For a lapse running out of photos: interval 1000 ms, photo at start, 3 photos left,
            // read 5000 ms in. due = 6, only 3 fit, shotsAfterStart = 2, so the lapse ends at 2000
            // ms. A video is not ended by the photo budget.
            if (possible < wanted && !c.video) {
                // The card filled up: the lapse ended with the last photo that fitted.
                const int shotsAfterStart = c.photosTaken - (c.photoAtStart ? 1 : 0);
                elapsed = std::max<qint64>(0, qint64(shotsAfterStart) * c.photoIntervalMs);
                end = true;
            }
        }
    }
    if (c.video)
        m_remainingVideo = std::max(0, c.videoMinutesAtStart - int(elapsed / kMsPerMinute));
    c.elapsedMs = elapsed;
    if (end)
        endCaptureLocked(elapsed);
}

void CameraState::endCaptureLocked(qint64 elapsedMs) const
{
    // Only a video leaves a file here, since lapse photos were filed as they were taken; the
    // capture then returns to idle.
    if (m_capture.video) {
        MediaFile f;
        f.folder = QString::fromLatin1(kMediaFolder);
        f.name = nextFileNameLocked(true);
        f.video = true;
        f.durationMs = elapsedMs;
        f.createdMs = m_capture.startMs;
        m_media.append(f);
    }
    m_capture = Capture();
}

void CameraState::takePhotosLocked(int count) const
{
    // Stops early when the photo budget reaches 0, so fewer than count photos may be filed.
    for (int i = 0; i < count && m_remainingPhotos > 0; ++i) {
        --m_remainingPhotos;
        MediaFile f;
        f.folder = QString::fromLatin1(kMediaFolder);
        f.name = nextFileNameLocked(false);
        f.createdMs = m_clock->nowMs();
        m_media.append(f);
    }
}

QString CameraState::nextFileNameLocked(bool video) const
{
    // Photos and videos share one counter, zero-padded to at least four digits: number 1 becomes
    // GOPR0001.JPG or GOPR0001.MP4.
    const int number = m_nextFileNumber++;
    return QStringLiteral("GOPR%1.%2").arg(number, 4, 10, QLatin1Char('0')).arg(video ? "MP4" : "JPG");
}

bool CameraState::cardUsableLocked() const
{
    return cardStateLocked() == CardState::Ok;
}

CardState CameraState::cardStateLocked() const
{
    // A missing or failed card wins over the budgets; otherwise the card is full as soon as either
    // budget is 0.
    if (m_cardOverride == CardState::None || m_cardOverride == CardState::Error)
        return m_cardOverride;
    if (m_remainingVideo <= 0 || m_remainingPhotos <= 0)
        return CardState::Full;
    return CardState::Ok;
}

Outcome CameraState::deleteLast()
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_poweredOn)
            return Outcome::Off;
        settleLocked();
        if (m_capture.active)
            return Outcome::Busy;
        // With no card, a card error or no files, deleting succeeds but changes nothing and emits
        // nothing.
        if (m_cardOverride != CardState::Ok || m_media.isEmpty())
            return Outcome::Ok;
        const MediaFile f = m_media.takeLast();
        // A deleted video gives back its whole minutes (150000 ms returns 2) and a photo returns
        // one slot.
        if (f.video)
            m_remainingVideo += int(f.durationMs / kMsPerMinute);
        else
            ++m_remainingPhotos;
    }
    notify();
    return Outcome::Ok;
}

Outcome CameraState::deleteAll()
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_poweredOn)
            return Outcome::Off;
        settleLocked();
        if (m_capture.active)
            return Outcome::Busy;
        if (m_cardOverride != CardState::Ok)
            return Outcome::Ok;
        for (const MediaFile& f : qAsConst(m_media)) {
            if (f.video)
                m_remainingVideo += int(f.durationMs / kMsPerMinute);
            else
                ++m_remainingPhotos;
        }
        m_media.clear();
    }
    notify();
    return Outcome::Ok;
}

Outcome CameraState::protuneReset(int mode)
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_poweredOn)
            return Outcome::Off;
        settleLocked();
        if (m_capture.active)
            return Outcome::Busy;
        if (m_model.family == Family::Hero3) {
            // A HERO3 resets only through requestSetting's PT reset, which passes -1.
            if (mode != -1)
                return Outcome::Refused;
            const int column = hero3::modelColumn(m_model.key);
            for (const char* command : hero3::protuneResetCommands())
                m_settings.insert(QString::fromLatin1(command),
                                  hero3::findSetting(command)->defaults[column]);
        } else {
            // On a HERO4 the mode picks the settings to reset; a mode with none is refused.
            const QList<int> ids = hero4::protuneResetSettings(mode);
            if (ids.isEmpty())
                return Outcome::Refused;
            for (int id : ids)
                m_settings.insert(QString::number(id), hero4::findSetting(id)->defaultCode);
        }
    }
    notify();
    return Outcome::Ok;
}

Outcome CameraState::tagMoment()
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_poweredOn)
            return Outcome::Off;
        // Tags count even during a capture.
        ++m_tags;
    }
    notify();
    return Outcome::Ok;
}

int CameraState::tagCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_tags;
}

int CameraState::previewCode() const
{
    QMutexLocker lock(&m_mutex);
    return m_previewCode;
}

void CameraState::setPreviewCode(int code)
{
    {
        QMutexLocker lock(&m_mutex);
        m_previewCode = code;
    }
    notify();
}

bool CameraState::isCapturing() const
{
    QMutexLocker lock(&m_mutex);
    // Readers settle first so the figures match the clock at the time of the call.
    settleLocked();
    return m_capture.active;
}

qint64 CameraState::captureMs() const
{
    QMutexLocker lock(&m_mutex);
    settleLocked();
    return m_capture.active ? m_capture.elapsedMs : 0;
}

CardState CameraState::cardState() const
{
    QMutexLocker lock(&m_mutex);
    settleLocked();
    return cardStateLocked();
}

void CameraState::setCardState(CardState state)
{
    {
        QMutexLocker lock(&m_mutex);
        settleLocked();
        // Full is kept as override Ok with both budgets at 0, so cardStateLocked() derives it; Ok
        // restores a default only for an exhausted budget. None and Error keep the budgets
        // untouched.
        switch (state) {
            case CardState::Ok:
                m_cardOverride = CardState::Ok;
                if (m_remainingVideo <= 0)
                    m_remainingVideo = kDefaultRemainingVideoMinutes;
                if (m_remainingPhotos <= 0)
                    m_remainingPhotos = kDefaultRemainingPhotos;
                break;
            case CardState::Full:
                m_cardOverride = CardState::Ok;
                m_remainingVideo = 0;
                m_remainingPhotos = 0;
                break;
            case CardState::None:
            case CardState::Error:
                m_cardOverride = state;
                break;
        }
        // A capture the new card state no longer allows ends now, filing any video with the time
        // recorded so far.
        if (m_capture.active && cardStateLocked() != CardState::Ok)
            endCaptureLocked(m_capture.elapsedMs);
    }
    notify();
}

int CameraState::remainingVideoMinutes() const
{
    QMutexLocker lock(&m_mutex);
    settleLocked();
    return m_remainingVideo;
}

void CameraState::setRemainingVideoMinutes(int minutes)
{
    {
        QMutexLocker lock(&m_mutex);
        settleLocked();
        m_remainingVideo = std::max(0, minutes);
        if (m_capture.active && m_capture.video) {
            // Recount the running video from the new figure onwards.
            m_capture.videoMinutesAtStart = m_remainingVideo + int(m_capture.elapsedMs / kMsPerMinute);
        }
    }
    notify();
}

int CameraState::remainingPhotos() const
{
    QMutexLocker lock(&m_mutex);
    settleLocked();
    return m_remainingPhotos;
}

void CameraState::setRemainingPhotos(int photos)
{
    {
        QMutexLocker lock(&m_mutex);
        settleLocked();
        m_remainingPhotos = std::max(0, photos);
    }
    notify();
}

int CameraState::videoCount() const
{
    QMutexLocker lock(&m_mutex);
    settleLocked();
    return int(std::count_if(m_media.begin(), m_media.end(), [](const MediaFile& f) { return f.video; }));
}

int CameraState::photoCount() const
{
    QMutexLocker lock(&m_mutex);
    settleLocked();
    return int(std::count_if(m_media.begin(), m_media.end(), [](const MediaFile& f) { return !f.video; }));
}

QList<MediaFile> CameraState::media() const
{
    QMutexLocker lock(&m_mutex);
    settleLocked();
    return m_media;
}

void CameraState::addMedia(const MediaFile& file)
{
    {
        QMutexLocker lock(&m_mutex);
        // Adding a file leaves both remaining budgets unchanged.
        m_media.append(file);
    }
    notify();
}

bool CameraState::removeMedia(const QString& folder, const QString& name)
{
    {
        QMutexLocker lock(&m_mutex);
        settleLocked();
        // A file is found by folder and name; removal is allowed during a capture and returns its
        // space to the budgets.
        const auto it = std::find_if(m_media.begin(), m_media.end(), [&](const MediaFile& f) {
            return f.folder == folder && f.name == name;
        });
        if (it == m_media.end())
            return false;
        if (it->video)
            m_remainingVideo += int(it->durationMs / kMsPerMinute);
        else
            ++m_remainingPhotos;
        m_media.erase(it);
    }
    notify();
    return true;
}

int CameraState::battery() const
{
    QMutexLocker lock(&m_mutex);
    return m_battery;
}

void CameraState::setBattery(int level)
{
    {
        QMutexLocker lock(&m_mutex);
        m_battery = level;
    }
    notify();
}

int CameraState::extraStatus(int item) const
{
    QMutexLocker lock(&m_mutex);
    // Items never set read as 0.
    return m_extraStatus.value(item, 0);
}

void CameraState::setExtraStatus(int item, int value)
{
    {
        QMutexLocker lock(&m_mutex);
        m_extraStatus.insert(item, value);
    }
    notify();
}

void CameraState::setStatusOverride(int key, int value)
{
    {
        QMutexLocker lock(&m_mutex);
        m_overrides.insert(key, value);
    }
    notify();
}

void CameraState::clearStatusOverride(int key)
{
    {
        QMutexLocker lock(&m_mutex);
        m_overrides.remove(key);
    }
    notify();
}

void CameraState::clearStatusOverrides()
{
    {
        QMutexLocker lock(&m_mutex);
        m_overrides.clear();
    }
    notify();
}

StateSnapshot CameraState::snapshot() const
{
    // One lock covers the whole snapshot, so every field reflects the same settled moment.
    QMutexLocker lock(&m_mutex);
    settleLocked();
    StateSnapshot s;
    s.poweredOn = m_poweredOn;
    s.mode = m_mode;
    const int subKey = hero4::subModeSetting(m_mode);
    s.subMode = subKey < 0 ? 0 : m_settings.value(QString::number(subKey), 0);
    s.settings = m_settings;
    s.capturing = m_capture.active;
    s.lapse = m_capture.active && m_capture.lapse;
    s.captureMs = m_capture.active ? m_capture.elapsedMs : 0;
    s.card = cardStateLocked();
    s.remainingVideoMinutes = m_remainingVideo;
    s.remainingPhotos = m_remainingPhotos;
    for (const MediaFile& f : qAsConst(m_media)) {
        if (f.video)
            ++s.videoCount;
        else
            ++s.photoCount;
    }
    s.battery = m_battery;
    s.extraStatus = m_extraStatus;
    s.overrides = m_overrides;
    return s;
}

}  // namespace camera_sim

// The status table: one 16-bit value per status or setting item, its
// remembered copy, and the decision whether a new status needs a redraw.
#include "camera.h"

#include "camera_option_tables.h"

#include <QDebug>

#include <limits>

namespace {

// Consecutive unchanged ticks at power 1 before slot_check_continuous emits sig_start_show; the
// test is equality, so it fires once per unchanged run.
constexpr int kStableTicksForShow = 3;

}  // namespace

quint16 camera::info(int index) const
{
    // A relaxed atomic load per entry: each value reads whole, but no ordering holds between
    // entries. There is no bounds check here; getCameraInfo is the checked path.
    return m_camera_info[index].load(std::memory_order_relaxed);
}

unsigned camera::getCameraInfo(int index) const
{
    // Screens pass constants, but a wrong one must not read past the table.
    if (index < 0 || index >= TAP_INFO_COUNT)
        return kNotReported;
    return info(index);
}

QString camera::getCurrentModel() const
{
    return modelText(connectedModel());
}

std::optional<CameraModel> camera::connectedModel() const
{
    return modelFromCode(info(TAP_BACPAC_MODEL));
}

bool camera::isModel(ModelSet models) const
{
    return models.contains(connectedModel());
}

bool camera::isHero4Family() const
{
    return isModel(models::kHero4Family);
}

QString camera::getCurrentMode() const
{
    const ValueTable& modes = isHero4Family() ? camera_tables::kHero4Modes : camera_tables::kHero3Modes;
    return modes.text(info(TAP_CURRENT_MODE), QStringLiteral("X"));
}

// Current entries become kNotReported and remembered ones `remembered`, so the next comparison
// sees a difference wherever the two marks differ.
void camera::resetTable(quint16 remembered)
{
    for (int i = 0; i < TAP_INFO_COUNT; ++i) {
        m_camera_info[i].store(kNotReported, std::memory_order_relaxed);
        m_camera_info_prev[i] = remembered;
    }
}

void camera::clrMem()
{
    resetTable(kResetMark);
}

int camera::countDifferences()
{
    m_diffcnt = 0;
    // Stops at the third mismatch, so the result is 0 to 3 and 3 means three or more; decideRedraw
    // reads the count left in m_diffcnt by the last call.
    for (int i = 0; i < TAP_INFO_COUNT; ++i) {
        if (info(i) != m_camera_info_prev[i] && ++m_diffcnt > 2)
            break;
    }
    return m_diffcnt;
}

void camera::getDiffcnt()
{
    countDifferences();
}

void camera::decideRedraw()
{
    bool same = true;
    for (int i = 0; i < kRememberedCount && same; ++i)
        same = info(i) == m_camera_info_prev[i];
    if (same) {
        m_unchanged = true;
        return;
    }

    if (getCurrentModel() != QLatin1String("X") && getCurrentMode() != QLatin1String("X") &&
        info(TAP_CAMERA_POWER) != 0) {
        const bool videoKnown = info(TAP_REMAINING_VIDEO) != kNotReported;
        const bool videoWasKnown = m_camera_info_prev[TAP_REMAINING_VIDEO] != kNotReported;
        // With the same video-known state and battery, the change is redrawn at once. Otherwise it
        // needs three or more differences from the last count, and if not, m_unchanged keeps its
        // value.
        if (videoKnown == videoWasKnown && info(TAP_BATTERY) == m_camera_info_prev[TAP_BATTERY]) {
            m_unchanged = false;
            m_stable_ticks = 0;
        } else if (m_diffcnt == 3) {
            qDebug() << "goto show=>" << m_diffcnt;
            m_unchanged = false;
            m_stable_ticks = 0;
        } else {
            qDebug() << "It dosen't need to show preview.";
        }
        emit readycamstatus();
    }

    // Runs even when the gate above fails, so the next tick compares against this one.
    for (int i = 0; i < kRememberedCount; ++i)
        m_camera_info_prev[i] = info(i);
}

void camera::slot_check_continuous()
{
    if (info(TAP_CAMERA_POWER) != 1)
        return;
    if (!m_unchanged) {
        m_stable_ticks = 0;
        return;
    }
    // Saturating, so a long stable run cannot overflow the counter.
    if (m_stable_ticks < std::numeric_limits<int>::max())
        ++m_stable_ticks;
    if (m_stable_ticks == kStableTicksForShow) {
        qDebug() << "Camera It is show time!!!=>";
        emit sig_start_show();
    }
}

// Request builders of the HERO4 settings and of the setup settings.
//
// Placeholder: until the per-model value tables are in, every builder here
// knows no value and answers "X", as a builder does for a value it does not
// list.  Each definition is replaced by the real builder.
#include "camera.h"

namespace {

const QString kNoRequest = QStringLiteral("X");

}  // namespace

QString camera::setCameraVideores(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraVideofps(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraVideofov(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraVideoTimelapse(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraVideoInterval(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraVideoLooping(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraVideoProtune(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraVideoLowlight(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraVideoSpot(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraVideoWb(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraVideoColor(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraVideoIso(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraVideoSharpness(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraVideoEv(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraPhotores(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraPhotosps(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraPhotoShutter(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraPhotoSpot(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraPhotoProtune(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraPhotoWb(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraPhotoColor(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraPhotoIso(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraPhotoSharpness(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraPhotoEv(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraMultiBurst(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraMultiTimelapse(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraMultires(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraMultiNightInterval(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraMultiNightShutter(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraMultiSpot(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraMultiProtune(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraMultiWb(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraMultiColor(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraMultiIso(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraMultiSharpness(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraMultiEv(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraUpsidedown(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraDefaultmode(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraDefaultSubmode(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraVideoout(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraOsd(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraLed(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraBeepsound(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraQuickCapture(const QString&) const
{
    return kNoRequest;
}

QString camera::setCameraAutoOff(const QString&) const
{
    return kNoRequest;
}

// Reply handlers of the engine whose decoding is not written yet: the
// identification, the HERO3 and HERO4 status decoders and the clock.  The
// engine connects the links to them already; each handler moves to its own
// file when it is written.
#include "camera.h"

void camera::processinitdata(QByteArray) {}

void camera::processreadydata(QString, QByteArray) {}

void camera::jsonCamStatus(QByteArray) {}

void camera::clockConnected(int, QByteArray) {}

void camera::clockTimeDate() {}

// Request texts carry secrets: the camera's Wi-Fi password after "?t=", a
// pairing PIN after "pin=" and a new network key after "pw=".  Every log line
// that shows a request shows it through redactRequest().
#pragma once

#include <QString>

// The request with the values of "t=", "pin=" and "pw=" replaced by "***".
QString redactRequest(const QString& request);

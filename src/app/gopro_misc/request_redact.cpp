#include "request_redact.h"

#include <QRegularExpression>

QString redactRequest(const QString& request)
{
    // A key counts only at the start of the query or after '&', so that
    // "c=start&pin=1234" keeps "start" and loses the PIN.
    static const QRegularExpression secret(QStringLiteral("([?&](?:t|pin|pw)=)[^&\\s]*"));
    QString out = request;
    out.replace(secret, QStringLiteral("\\1***"));
    return out;
}

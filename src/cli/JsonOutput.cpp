/*
 * Shapes values for JSON output, one compact object per line, so a reader can split the output at
 * line ends.
 */
#include "cli/JsonOutput.h"

#include "core/platform/Numbers.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace tw::cli {

QByteArray jsonLine(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

double storedNumber(double stored)
{
    // A float 0.1 widened to double would print as 0.10000000149011612; going through its shortest
    // float text gives 0.1.
    return num::shortestFloatText(static_cast<float>(stored)).toDouble();
}

QJsonObject shownValueJson(const compare::ShownValue& value)
{
    return {{QStringLiteral("key"), value.key},
            {QStringLiteral("caption"), value.name},
            {QStringLiteral("unit"), value.unit},
            {QStringLiteral("shown"), value.text.trimmed()},
            {QStringLiteral("number"), value.number ? QJsonValue(*value.number) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("stored"), storedNumber(value.stored)}};
}

} // namespace tw::cli

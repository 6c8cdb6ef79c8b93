/*
 * Splits captions at their last comma and turns the name part into a script key.
 */
#include "core/compare/QuantityKeys.h"

namespace tw::shown {

CaptionParts captionParts(const QString& caption)
{
    const qsizetype comma = caption.lastIndexOf(QStringLiteral(", "));
    if (comma < 0)
        return {caption, QString()};
    return {caption.left(comma), caption.mid(comma + 2)};
}

QString quantityKey(const ShownValue& value)
{
    QString key;
    bool gap = false;
    for (const QChar c : captionParts(value.caption).name) {
        if (!c.isLetterOrNumber()) {
            // The underscore waits for the next letter or digit, so separators at either end add
            // none.
            gap = !key.isEmpty();
            continue;
        }
        if (gap)
            key += u'_';
        gap = false;
        key += c.toLower();
    }
    return key;
}

} // namespace tw::shown

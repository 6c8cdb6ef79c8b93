#include "core/library/SetupCopy.h"

#include "core/library/SetupNotes.h"
#include "core/platform/Files.h"
#include "core/setup/SetupImage.h"

#include <QFile>

namespace tw::library {

namespace {

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    return files::replaceFile(path, [&bytes](QIODevice& device) { return files::writeAll(device, bytes); });
}

} // namespace

CopyOutcome copySetupWithNotes(const QString& source, const QString& target)
{
    const files::FileRead setup = files::readFileAtMost(source, format::LongLength);
    if (!setup)
        return CopyOutcome::TargetAsItWas;
    const QString notes = readNotes(source);
    // What is there now is kept in memory to be put back; a target that cannot be read is not replaced.
    const files::FileRead before = files::readFileAtMost(target, format::LongLength);
    if (!before && before.fault != files::ReadFault::Missing)
        return CopyOutcome::TargetAsItWas;
    if (!writeBytes(target, setup.bytes))
        return CopyOutcome::TargetAsItWas;
    if (writeNotes(target, notes))
        return CopyOutcome::Copied;
    const bool putBack = before ? writeBytes(target, before.bytes) : QFile::remove(target);
    return putBack ? CopyOutcome::TargetAsItWas : CopyOutcome::SetupWithoutNotes;
}

} // namespace tw::library

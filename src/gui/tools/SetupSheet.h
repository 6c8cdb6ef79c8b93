// The setup sheet: one printed page of a setup for the pit wall. The car, player, track, file and date at
// the top; every value the window shows (the corners as a table, then the axles and the drivetrain) in
// the window's units; the gearing sheet; both charts as vectors; the notes. paintSetupSheet lays it out
// in points on any page; the PDF export and the print command hand it their device.
#pragma once

#include "core/compare/ShownValues.h"
#include "core/document/SetupDocument.h"

#include <QDate>
#include <QPageSize>
#include <QString>

class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace tw {

struct SheetInput
{
    SetupContent setup;
    compare::ShowOptions options;
    QString player;
    QString track;
    QDate date;
    QString notes;
};

// A4, or Letter where the locale measures in US units.
QPageSize sheetPageSize(const QLocale& locale);
// The whole sheet on a page of page.size() points, its top left at page.topLeft().
void paintSetupSheet(QPainter& painter, const QRectF& page, const SheetInput& input);
// One page on device (a PDF writer or a printer whose page size is set), edge to edge in points.
void paintSetupSheetOn(QPagedPaintDevice& device, const SheetInput& input);
// The sheet as a one-page PDF at path; false when it could not be written.
bool writeSetupSheetPdf(const QString& path, const SheetInput& input);

} // namespace tw

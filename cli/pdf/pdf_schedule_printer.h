#pragma once
// Prints a schedule table into a PDF file as the schedule's print command prints every
// page: portrait, each page on its own sheet.

#include <string>

#include "pdf/pdf_grid_printer.h"
#include "schedule_pdf_printer.h"

namespace quenchel {

// Needs a QGuiApplication (HeadlessGui). A table that gives no page writes no file; a
// file that could not be written completely leaves any earlier file of that name as it was.
PdfPrintResult PrintScheduleToPdf(const SchedulePdfJob& job, FileWriter& writer = DefaultFileWriter());

}  // namespace quenchel

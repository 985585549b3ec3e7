#pragma once
// `quenchel-cli sheet` and `quenchel-cli labels`: the judges' sheet table and the label
// table of a competition file as tab-separated text, or printed to a PDF file.

#include <ostream>

#include "cli_command.h"
#include "sheet_pdf_printer.h"

namespace quenchel {

int RunSheetArguments(const CommandArguments& args, std::ostream& out, std::ostream& err, SheetPdfPrinter printPdf);
int RunLabelsArguments(const CommandArguments& args, std::ostream& out, std::ostream& err,
                       LabelsPdfPrinter printPdf);

// The commands' entries running `run`; the build with PDF printing offers the same
// entries with runners that pass its printers.
CliCommand SheetCliCommand(int (*run)(const CommandArguments& args, std::ostream& out, std::ostream& err));
CliCommand LabelsCliCommand(int (*run)(const CommandArguments& args, std::ostream& out, std::ostream& err));
// The entries of the tool's own table: without PDF printers.
CliCommand OwnSheetCliCommand();
CliCommand OwnLabelsCliCommand();

}  // namespace quenchel

/*
 * Builds the printing setup from the competition and the platform's dialogs, printing and clock
 * services, with one shared state object passed to the preview and to the context. It also makes
 * printer failures show an error message.
 */
#include "print/program_printing.h"

#include <QCoreApplication>

#include "platform/qt_platform.h"
#include "platform/text_codec.h"

namespace quenchel {

ProgramPrinting::ProgramPrinting(Competition& competition, QtPlatform& platform)
    : preview(competition, state, platform.dialogs, platform.printing),
      printer(platform.printing.Printer()),
      dialog(platform.printing.Printer()),
      context{competition, state, platform.dialogs, platform.printing, platform.clock, preview, printer} {
  Dialogs& dialogs = platform.dialogs;
  // The handler holds the dialogs by reference, so the platform must outlive the printer; the
  // printer's error text follows the message after a line break.
  printer.onFailure = [&dialogs](const std::string& error) {
    dialogs.ShowInfo(ToCellText(QCoreApplication::translate("ProgramPrinting", "Print Error")),
                     ToCellText(QCoreApplication::translate("ProgramPrinting", "Unable to write the printed file\n")) +
                         error);
  };
}

}  // namespace quenchel

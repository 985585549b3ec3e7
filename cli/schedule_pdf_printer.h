#pragma once
// Printing a schedule to a PDF file needs Qt's painter, which the tool's own commands do
// without. The build with PDF printing hands `schedule` a printer of this type (see
// pdf/pdf_commands.cpp); elsewhere there is none and `schedule --pdf` says so.

#include <string>
#include <string_view>

namespace quenchel {

class Clock;
class Competition;
class Dialogs;
class Grid;

struct SchedulePdfJob {
  Competition& competition;     // its active class is the table's class
  const Grid& table;            // the PlaceTable as the schedule form shows it
  std::string_view roundChoice; // "All Rounds" or the round shown
  bool showStrikers;
  bool showTeams;
  const std::string& pdfFile;
  Dialogs& dialogs;
  const Clock& clock;  // the printing time in every page's footer
};

// Prints every page of the schedule; answers why nothing was written, or empty when the
// file is written.
using SchedulePdfPrinter = std::string (*)(const SchedulePdfJob& job);

}  // namespace quenchel

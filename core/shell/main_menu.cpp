/*
 * Holds the main window's menu table and tool-bar table, each in the order it is shown, and looks
 * up a command's menu item and strips accelerator marks from captions. Both tables are
 * function-local statics built on first use. They hold string_views into string literals, so the
 * references handed out stay valid for the whole run.
 */
#include "shell/main_menu.h"

#include <algorithm>

namespace quenchel {

// Built once on the first call and returned by reference. Items that stop short take the member
// defaults: not developer-only, not checkable, no shortcut. So "Test Class Pointers" is
// developer-only, and "Data Check" is both developer-only and checkable.
const std::vector<MenuItem>& MainMenuItems() {
  static const std::vector<MenuItem> items = {
      {"&File", "&Open", Command::Open, false, false, "Ctrl+O"},
      {"&File", "&New", Command::New, false, false, "Ctrl+N"},
      {"&File", "&Save", Command::Save, false, false, "Ctrl+S"},
      {"&File", "Save As..", Command::SaveAs, false, false, "Ctrl+Shift+S"},
      {"&File", "Import Competitors...", Command::ImportCompetitors},
      {"&File", "Restore Auto Backup File", Command::RestoreAutoBackup},
      {"&File", "Fonts", Command::Fonts},
      {"&File", "Setup Printer", Command::SetupPrinter},
      {"&File", "&Exit", Command::Exit, false, false, "Ctrl+Q"},
      {"&Active Class", "&Change Active Class", Command::ChangeActiveClass},
      {"&Active Class", "Scores", Command::Scores},
      {"&Active Class", "Schedule", Command::Schedule},
      {"&Active Class", "Labels", Command::Labels},
      {"&Active Class", "Judges Scoring Sheet", Command::JudgesScoringSheet},
      {"&Reports", "Reports", Command::Reports},
      {"&Reports", "Active Report", Command::ActiveReport},
      {"&Reports", "Change Active Report", Command::ChangeActiveReport},
      {"&Reports", "Batch Print Reports", Command::BatchPrintReports},
      {"Set &Up", "&Set up Wizard", Command::SetupWizard},
      {"Set &Up", "&Name of Competition", Command::NameOfCompetition},
      {"Set &Up", "C&lasses", Command::Classes},
      {"Set &Up", "&Competitors", Command::Competitors},
      {"Set &Up", "&Teams", Command::Teams},
      {"Set &Up", "&Defaults", Command::Defaults},
      {"&Utilities", "S&chedule Search", Command::ScheduleSearch},
      {"&Utilities", "&Swap Score Fields", Command::SwapScoreFields},
      {"&Utilities", "&Clear Data from QUENCHEL", Command::ClearData},
      {"&Utilities", "&Test Class Pointers", Command::TestClassPointers, true},
      {"&Utilities", "Data Check", Command::DataCheck, true, true},
      {"&Utilities", "Open Old File", Command::OpenOldFile, true},
      {"&Utilities", "Extended Utilities", Command::ExtendedUtilities, true},
      {"&About", "Welcome Screen", Command::WelcomeScreen},
      {"&About", "&About QUENCHEL", Command::AboutQuenchel},
      {"&About", "Help", Command::Help, false, false, "F1"},
  };
  return items;
}

// Tool-bar buttons from left to right. Each of these commands also has a menu item, so MenuItemFor
// finds it.
const std::vector<ToolButton>& MainToolButtons() {
  static const std::vector<ToolButton> buttons = {
      {"Change Active Class", Command::ChangeActiveClass, "change-class"},
      {"Schedule", Command::Schedule, "schedule"},
      {"Labels", Command::Labels, "labels"},
      {"Judges Sheet", Command::JudgesScoringSheet, "judges-sheet"},
      {"Scores", Command::Scores, "scores"},
  };
  return buttons;
}

const MenuItem& MenuItemFor(Command command) {
  const auto& items = MainMenuItems();
  // Linear search that returns the first item with that command. Each command appears once in the
  // table.
  return *std::find_if(items.begin(), items.end(), [command](const MenuItem& item) { return item.command == command; });
}

std::string PlainCaption(std::string_view caption) {
  std::string plain;
  // Drops every '&': "C&lasses" gives "Classes", and "Save As.." comes back unchanged.
  for (char c : caption)
    if (c != '&') plain.push_back(c);
  return plain;
}

}  // namespace quenchel

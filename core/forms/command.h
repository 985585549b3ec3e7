#pragma once
// Every command of the main window's menu and tool bar, in menu order.

namespace quenchel {

enum class Command {
  Open, New, Save, SaveAs, ImportCompetitors, RestoreAutoBackup, Fonts, SetupPrinter, Exit,
  ChangeActiveClass, Scores, Schedule, Labels, JudgesScoringSheet,
  Reports, ActiveReport, ChangeActiveReport, BatchPrintReports,
  SetupWizard, NameOfCompetition, Classes, Competitors, Teams, Defaults,
  ScheduleSearch, SwapScoreFields, ClearData, TestClassPointers, DataCheck, OpenOldFile,
  ExtendedUtilities,
  WelcomeScreen, AboutQuenchel, Help,
};

}  // namespace quenchel

/*
 * Drives the Import Competitors command through the command table. An open-file dialog picks a
 * CSV, a preview form shows its rows, problems and new teams, and Import stores the result.
 * ScriptedPlatform answers both the file dialog and the preview. The fixture competition holds
 * class 1 "OP" and competitor 501, which the files refer to or collide with.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "file/competition_file.h"
#include "forms/command_table.h"
#include "forms/form_services.h"
#include "platform/scripted_platform.h"
#include "setup/import_competitors_form.h"
#include "setup/setup_commands.h"
#include "store/competition.h"
#include "support/temp_folder.h"

namespace quenchel {
namespace {

using Kind = ScriptedDialogs::Kind;
using Shown = ScriptedDialogs::Shown;

class ImportCompetitorsFormTest : public ::testing::Test {
 protected:
  // services is declared after competition and platform, which its initializer uses.
  ImportCompetitorsFormTest() : services{competition, platform.Get(), nullptr, {}} {
    RegisterSetupCommands(commands, services);
    competition.ClassList.AddSorted(MakeRecord({"1", "Open", "2", "2", "2", "2", "Y", "00:50", "00:15", "", "OP"}));
    competition.CompetitorList.AddSorted(MakeRecord({"501", "Ann", "Smith"}));
  }
  void ChooseCsv(std::string_view text) {
    // Binary mode writes the bytes exactly as given, with no line-end translation; the path is
    // then queued as the open dialog's answer.
    std::ofstream(csv, std::ios::binary) << text;
    platform.files.Choose(csv);
  }
  // The user looks at the preview, keeps what it offered, and presses Import.
  void PressImport() {
    // Runs when the preview opens; the form's state is recorded before any click, since Import
    // changes the competition.
    platform.forms.Then([this](Form& form) {
      auto& preview = dynamic_cast<TImportCompetitorsForm&>(form);
      importOffered = preview.ImportEnabled();
      problems = preview.Problems();
      grid = preview.PreviewGrid();
      redCells.clear();
      for (int row = 0; row < grid.RowCount(); ++row)
        for (int column = 0; column < grid.ColCount(); ++column)
          if (preview.CellHasProblem(column, row)) redCells.emplace_back(column, row);
      newTeams = preview.NewTeams();
      // ImportClick returning None means import was not possible, so the form is cancelled
      // instead.
      return preview.ImportClick() == ModalResult::None ? preview.CancelClick() : preview.ImportClick();
    });
  }

  testsupport::TempFolder folder;
  std::string csv = folder.File("entries.csv");
  Competition competition;
  ScriptedPlatform platform;
  FormServices services;
  CommandTable commands;
  bool importOffered = false;
  std::vector<std::string> problems;
  Grid grid;
  std::vector<std::pair<int, int>> redCells;
  std::vector<std::string> newTeams;
};

TEST_F(ImportCompetitorsFormTest, WithoutAClassTheCommandRefusesAsTheCompetitorListDoes) {
  // With no class the command stops before asking for a file.
  competition.ClassList.Clear();
  commands.Run(Command::ImportCompetitors);
  EXPECT_EQ(platform.dialogs.Messages(), (std::vector<Shown>{{Kind::Information, "Advice!", "You must first create a Class"}}));
  EXPECT_TRUE(platform.files.Requests().empty());
}

TEST_F(ImportCompetitorsFormTest, APreviewWithoutProblemsImportsAndTellsHowMany) {
  ChooseCsv("First,Last,Team,Classes\nBob,Jones,Forge,OP\n");
  PressImport();
  // The open dialog is expected to start in this file's folder.
  competition.state.CurrentFileName = "/shows/spring/show.FCR";
  commands.Run(Command::ImportCompetitors);
  ASSERT_EQ(platform.files.Requests().size(), 1U);
  EXPECT_EQ(platform.files.Requests()[0].kind, "open");
  EXPECT_EQ(platform.files.Requests()[0].request.initialFolder, "/shows/spring");
  EXPECT_TRUE(importOffered);
  // Column 0 holds the file row, so the first competitor is row 2; column 1 is Number, 502 because
  // Ann has 501, and column 13 shows OP as class 1.
  EXPECT_EQ(grid.Cell(0, 0), "Row");
  EXPECT_EQ(grid.Cell(13, 0), "Classes");
  EXPECT_EQ(grid.Cell(0, 1), "2");
  EXPECT_EQ(grid.Cell(1, 1), "502");
  EXPECT_EQ(grid.Cell(13, 1), "1");
  EXPECT_EQ(newTeams, std::vector<std::string>{"Forge"});
  EXPECT_EQ(platform.dialogs.Messages(),
            (std::vector<Shown>{{Kind::Information, "Import Competitors", "1 competitors imported, 1 new teams"}}));
  EXPECT_EQ(competition.CompetitorList.Count(), 2);
  EXPECT_TRUE(competition.state.UnsavedData);
}

TEST_F(ImportCompetitorsFormTest, ProblemsAreListedTheirCellsMarkedAndImportIsNotOffered) {
  ChooseCsv("No,First,Last\n502,Bob,Jones\n501,Cy,Hart\n");
  PressImport();
  const std::string before = CompetitionFileText(competition);
  commands.Run(Command::ImportCompetitors);
  EXPECT_FALSE(importOffered);
  EXPECT_EQ(problems, std::vector<std::string>{"row 3, Number: 501 is already used by Ann Smith"});
  // The problem is at file row 3, which is grid row 2 below the heading row, in column 1, Number.
  EXPECT_EQ(redCells, (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_TRUE(platform.dialogs.Messages().empty());
  EXPECT_EQ(CompetitionFileText(competition), before);
  EXPECT_FALSE(competition.state.UnsavedData);
}

TEST_F(ImportCompetitorsFormTest, AFileThatCannotBeReadSaysWhyAndACancelledDialogDoesNothing) {
  // A path to a file that does not exist.
  platform.files.Choose(folder.File("gone.csv"));
  commands.Run(Command::ImportCompetitors);
  EXPECT_EQ(platform.dialogs.Messages(),
            (std::vector<Shown>{{Kind::Information, "Import Competitors",
                                 "Unable to read " + folder.File("gone.csv") + ": No such file or directory"}}));
  platform.dialogs.ClearMessages();
  commands.Run(Command::ImportCompetitors);  // the dialog is cancelled
  EXPECT_TRUE(platform.dialogs.Messages().empty());
  // With no file chosen, no preview opens.
  EXPECT_TRUE(platform.forms.Shown().empty());
}

}  // namespace
}  // namespace quenchel

// The team list's, the team name prompt's and the striker picker's windows over their
// models: what they show, the keys and clicks they forward, and how they close.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "forms/form_services.h"
#include "platform/scripted_platform.h"
#include "print/grid_view.h"
#include "setup/edit_team_form.h"
#include "setup/edit_team_form_view.h"
#include "setup/striker_base.h"
#include "setup/striker_base_view.h"
#include "setup/team_grid_form.h"
#include "setup/team_grid_form_view.h"
#include "setup/team_records.h"
#include "store/competition.h"
#include "support/modal_window.h"

namespace quenchel {

namespace {

using apptest::Button;
using apptest::WhenOpen;

struct Rig {
  // teams is built from services over competition and platform, both declared before it.
  Rig() : teams(FormServices{competition, platform.Get(), nullptr, {}}) {
    // Three teams. Forge is named by two competitors and Anvil by one, so the picker test can
    // filter by team.
    for (const char* team : {"Anvil", "Bellows", "Forge"}) competition.TeamList.AddSorted(NewTeamRecord(team));
    competition.CompetitorList.AddSorted(MakeRecord({"501", "Ann", "Smith", "Forge"}));
    competition.CompetitorList.AddSorted(MakeRecord({"502", "Bob", "Jones", "Anvil"}));
    competition.CompetitorList.AddSorted(MakeRecord({"503", "Al", "Hart", "Forge"}));
  }
  Competition competition;
  ScriptedPlatform platform;
  TTeamForm teams;
};

}  // namespace

class TeamViewsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void teamListShowsNumberedNamesAndFits() {
    Rig rig;
    TeamGridFormView view(rig.teams);
    QString title;
    QStringList rows;
    bool fits = false;
    WhenOpen<TeamGridFormView>([&](TeamGridFormView& shown) {
      title = shown.windowTitle();
      auto* grid = shown.findChild<GridView*>(QStringLiteral("TeamGrid"));
      for (int row = 0; row < grid->model()->rowCount(); ++row)
        rows << grid->model()->index(row, 0).data().toString() + "|" + grid->model()->index(row, 1).data().toString();
      // frameGeometry includes the window border, so the outer size is what must fit.
      fits = shown.frameGeometry().width() <= 1024 && shown.frameGeometry().height() <= 768;
      QVERIFY(apptest::KeepScreenshot(shown, QStringLiteral("team_grid_form.png")));
      Button(shown, "&Close")->click();
    });
    QCOMPARE(view.Run(), ModalResult::Cancel);
    QCOMPARE(title, QStringLiteral("Team Names"));
    // Row 0 holds the titles, followed by the teams in sorted order, numbered from 1.
    QCOMPARE(rows, (QStringList{"Number|Name", "1|Anvil", "2|Bellows", "3|Forge"}));
    QVERIFY(fits);
  }

  void theKeyboardSelectsEditsAddsAndDeletes() {
    Rig rig;
    // Enter on the third row edits it, Insert adds, Delete deletes the selected team.
    rig.platform.forms.Then([](Form& form) {
      auto& prompt = dynamic_cast<TEditTeamForm&>(form);
      return prompt.Name == "Forge" ? prompt.CloseClick() : ModalResult::Cancel;
    });
    // The second scripted form answers the Insert prompt: it names the new team Tongs and confirms
    // with OK.
    rig.platform.forms.Then([](Form& form) {
      auto& prompt = dynamic_cast<TEditTeamForm&>(form);
      prompt.Name = "Tongs";
      return prompt.OKClick();
    });
    // A yes for the delete confirmation.
    rig.platform.dialogs.Answer(true);
    TeamGridFormView view(rig.teams);
    bool gridFocused = false;
    QList<int> selected;
    WhenOpen<TeamGridFormView>([&](TeamGridFormView& shown) {
      shown.activateWindow();
      // The window must be active before key presses reach the grid.
      QVERIFY(QTest::qWaitForWindowActive(&shown));
      auto* grid = shown.findChild<GridView*>(QStringLiteral("TeamGrid"));
      gridFocused = grid->hasFocus();
      // Starting from row 1, each Down moves one row: to 2, then to 3 (Forge, the last team). The
      // third press stays on row 3, giving 2, 3, 3.
      for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) {
        QTest::keyClick(grid, key);
        selected << grid->selectionModel()->selectedRows().value(0).row();
      }
      QTest::keyClick(grid, Qt::Key_Return);
      QTest::keyClick(grid, Qt::Key_Insert);
      // Tongs sorts after Forge into row 4 and becomes selected. Delete therefore asks about
      // Tongs, and removing it brings the count back to 3.
      selected << grid->selectionModel()->selectedRows().value(0).row();
      QTest::keyClick(grid, Qt::Key_Delete);
      shown.reject();
    });
    view.Run();
    QVERIFY(gridFocused);
    QCOMPARE(selected, (QList<int>{2, 3, 3, 4}));
    QCOMPARE(rig.platform.forms.Shown(), (std::vector<std::string>{"TEditTeamForm", "TEditTeamForm"}));
    QCOMPARE(rig.platform.dialogs.CountShown("Delete", "Delete: Tongs?"), 1);
    QCOMPARE(rig.competition.TeamList.Count(), 3);
  }

  void escapeOnTheGridClosesTheList() {
    Rig rig;
    TeamGridFormView view(rig.teams);
    WhenOpen<TeamGridFormView>([&](TeamGridFormView& shown) {
      shown.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&shown));
      // Escape on the grid closes the whole list, and Run returns Cancel.
      QTest::keyClick(shown.findChild<GridView*>(QStringLiteral("TeamGrid")), Qt::Key_Escape);
    });
    QCOMPARE(view.Run(), ModalResult::Cancel);
  }

  void thePromptOffersOkOnlyForANameAndEnterConfirms() {
    // No rig is needed, because the prompt works over its own model alone.
    TEditTeamForm prompt;
    EditTeamFormView view(prompt);
    bool okAtFirst = true;
    bool okAfterTyping = false;
    int maxLength = 0;
    WhenOpen<EditTeamFormView>([&](EditTeamFormView& shown) {
      auto* name = shown.findChild<QLineEdit*>(QStringLiteral("Name"));
      maxLength = name->maxLength();
      // OK starts disabled with an empty name and becomes enabled once text is typed. Return in
      // the line box then confirms with OK.
      okAtFirst = Button(shown, "&O K")->isEnabled();
      QTest::keyClicks(name, "Rasps");
      okAfterTyping = Button(shown, "&O K")->isEnabled();
      QTest::keyClick(name, Qt::Key_Return);
    });
    QCOMPARE(view.Run(), ModalResult::OK);
    QVERIFY(!okAtFirst);
    QVERIFY(okAfterTyping);
    QCOMPARE(maxLength, 48);
    QCOMPARE(prompt.Name, std::string("Rasps"));
  }

  void thePickerFiltersByTypedTeamAndEnterChooses() {
    Rig rig;
    TStrikerBase picker(rig.competition);
    StrikerBaseView view(picker);
    QStringList everyone;
    QStringList forge;
    WhenOpen<StrikerBaseView>([&](StrikerBaseView& shown) {
      auto* team = shown.findChild<QComboBox*>(QStringLiteral("TeamCB"));
      auto* striker = shown.findChild<QComboBox*>(QStringLiteral("StrikerCB"));
      // The striker list starts with all three competitors, sorted by their shown names.
      for (int i = 0; i < striker->count(); ++i) everyone << striker->itemText(i);
      team->lineEdit()->setFocus();
      // Typing a team into the team box narrows the striker list to that team's two competitors.
      QTest::keyClicks(team->lineEdit(), "Forge");
      for (int i = 0; i < striker->count(); ++i) forge << striker->itemText(i);
      striker->setFocus();
      // Down picks an entry and Return chooses it, closing with OK and leaving Chosen non-empty.
      QTest::keyClick(striker, Qt::Key_Down);
      QTest::keyClick(striker, Qt::Key_Return);
    });
    QCOMPARE(view.Run(), ModalResult::OK);
    QCOMPARE(everyone, (QStringList{"Al Hart", "Ann Smith", "Bob Jones"}));
    QCOMPARE(forge, (QStringList{"Al Hart", "Ann Smith"}));
    QVERIFY(!picker.Chosen().empty());
  }
};

}  // namespace quenchel

QTEST_MAIN(quenchel::TeamViewsTest)
#include "team_views_test.moc"

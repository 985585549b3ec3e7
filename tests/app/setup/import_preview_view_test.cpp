// The competitor import's preview window: problems listed (characters beyond the
// competition's code page shown as they are), Import offered only without problems, and
// the window fits the smallest screen.

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "print/grid_view.h"
#include "setup/competitor_import.h"
#include "setup/import_competitors_form.h"
#include "setup/import_competitors_form_view.h"
#include "store/competition.h"
#include "support/modal_window.h"

namespace quenchel {

namespace {

using apptest::Button;
using apptest::WhenOpen;

// One class, numbered 1, whose last cell "OP" the imported Classes column accepts as a class.
// Competitor 501 is already taken, so an imported 501 clashes with it.
struct Rig {
  Rig() {
    competition.ClassList.AddSorted(MakeRecord({"1", "Open", "2", "2", "2", "2", "Y", "00:50", "00:15", "", "OP"}));
    competition.CompetitorList.AddSorted(MakeRecord({"501", "Ann", "Smith"}));
  }
  Competition competition;
};

}  // namespace

class ImportPreviewViewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void problemsAreListedAndImportIsNotOffered() {
    Rig rig;
    // The header counts as row 1. Row 2 (Bob) has no problem. Row 3 has no number, and only its
    // last name is reported. Row 4 reuses 501 and names the unknown class 7, which gives two
    // problems on one row.
    TImportCompetitorsForm model(ReadCompetitorImport(
        rig.competition,
        "Number,First name,Last name,Team,Classes\n502,Bob,Jones,Forge,1\n,Antonín,Dvořák,Forge,OP\n501,Cy,Hart,,1 7\n"));
    ImportCompetitorsFormView view(model);
    QStringList problems;
    bool importEnabled = true;
    bool fits = false;
    QString teams;
    WhenOpen<ImportCompetitorsFormView>([&](ImportCompetitorsFormView& shown) {
      auto* list = shown.findChild<QListWidget*>(QStringLiteral("Problems"));
      for (int i = 0; i < list->count(); ++i) problems << list->item(i)->text();
      importEnabled = Button(shown, "Import")->isEnabled();
      teams = shown.findChild<QLabel*>(QStringLiteral("NewTeams"))->text();
      // frameGeometry includes the window border, so the full outer size must fit the screen.
      fits = shown.frameGeometry().width() <= 1024 && shown.frameGeometry().height() <= 768;
      // Focus is checked only when the window is active, because an inactive window's widgets
      // report no focus.
      QVERIFY(shown.findChild<GridView*>()->hasFocus() || !shown.isActiveWindow());
      QVERIFY(apptest::KeepScreenshot(shown, QStringLiteral("import_competitors_problems.png")));
      // Cancel closes the preview without importing, and Run returns Cancel.
      Button(shown, "Cancel")->click();
    });
    QCOMPARE(view.Run(), ModalResult::Cancel);
    QCOMPARE(problems, (QStringList{QStringLiteral("row 3, Last name: 'Dvořák' has a character the competition file cannot hold"),
                                    QStringLiteral("row 4, Number: 501 is already used by Ann Smith"),
                                    QStringLiteral("row 4, Classes: '7' is no class of the competition")}));
    QVERIFY(!importEnabled);
    QCOMPARE(teams, QStringLiteral("Forge"));
    QVERIFY(fits);
  }

  void aCleanFileOffersImport() {
    Rig rig;
    // A file with only name columns produces no problems, so Import is enabled and clicking it
    // makes Run return OK.
    TImportCompetitorsForm model(ReadCompetitorImport(rig.competition, "First,Last\nBob,Jones\n"));
    ImportCompetitorsFormView view(model);
    WhenOpen<ImportCompetitorsFormView>([&](ImportCompetitorsFormView& shown) { Button(shown, "Import")->click(); });
    QCOMPARE(view.Run(), ModalResult::OK);
  }
};

}  // namespace quenchel

QTEST_MAIN(quenchel::ImportPreviewViewTest)
#include "import_preview_view_test.moc"

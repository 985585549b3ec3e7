// The list inspection view's window over its model: the buttons, the titles and the grid
// following the shown list, and the events it forwards.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "forms/form_services.h"
#include "support/modal_window.h"
#include "platform/scripted_platform.h"
#include "print/grid_table_model.h"
#include "print/print_context.h"
#include "print/print_preview_form.h"
#include "print/print_state.h"
#include "print/recording_surface.h"
#include "print/grid_view.h"
#include "setup/score_class_form.h"
#include "setup/score_class_form_view.h"
#include "store/competition.h"

namespace quenchel {

namespace {

using apptest::Button;
using apptest::WhenOpen;

// Gathers the text of every QLabel in the window, in findChildren order.
QStringList Labels(QWidget& window) {
  QStringList texts;
  for (QLabel* label : window.findChildren<QLabel*>()) texts << label->text();
  return texts;
}

struct Rig {
  // The form gets a Platform assembled from the rig's own dialogs, printing and clock, with the
  // remaining parts taken from others, plus the print services. All of these members are declared
  // before form, so they exist when it is built.
  Rig()
      : form(FormServices{competition, Platform{dialogs, others.files, others.fonts, printing, clock, others.forms, others.random},
                          &services, {}}) {
    competition.ClassList.AddSorted(MakeRecord({"1", "Open Championship"}));
    competition.CompetitorList.AddSorted(MakeRecord({"501", "Sean"}));
    competition.CompetitorList.AddSorted(MakeRecord({"502", "Aoife"}));
  }
  Competition competition;
  ScriptedDialogs dialogs;
  FakePrinting printing;
  // The program's printing: the print dialog is cancelled, so the title is set and
  // nothing is printed.
  PrintState print;
  FixedClock clock{LocalDateTime{2026, 4, 18, 9, 30, 0}};
  RecordingSurface printer{4960, 7016, 600};
  TPrintPreviewForm preview{competition, print, dialogs, printing};
  // The print context ties the competition, print state, dialogs, printing, clock, preview and
  // recording surface together. It is declared after each of them so it can bind to them.
  PrintContext context{competition, print, dialogs, printing, clock, preview, printer};
  ScriptedPrintDialog printDialog;
  PrintServices services{context, printDialog, preview};
  ScriptedPlatform others;  // the rest of the platform, unused here
  TScoreClassForm form;
};

}  // namespace

class ScoreClassFormViewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void opensOnTheClassListWithEveryButton() {
    Rig rig;
    ScoreClassFormView view(rig.form);
    QString title;
    QStringList labels;
    QStringList missing;
    int rows = 0;
    WhenOpen<ScoreClassFormView>([&](ScoreClassFormView& shown) {
      title = shown.windowTitle();
      labels = Labels(shown);
      // Each caption is looked up as a button. Missing ones are collected, so a failing comparison
      // names every button that is absent.
      for (const char* caption : {"Score", "Competitors", "Teams", "Classes", "Field", "Reports", "RepFields",
                                     "Rounds", "Forges", "Horses", "Schedule", "Labels", "Batch", "Sort", "Print",
                                     "Printer Setup", "&OK"})
        if (Button(shown, caption) == nullptr) missing << caption;
      rows = shown.findChild<GridView*>()->model()->rowCount();
      // Clicking OK closes the window, so Run returns OK.
      Button(shown, "&OK")->click();
    });
    QCOMPARE(view.Run(), ModalResult::OK);
    QCOMPARE(title, QStringLiteral("Program Class Form"));
    QCOMPARE(missing, QStringList{});
    QVERIFY(labels.contains("Classs"));
    QCOMPARE(rows, 3);
  }

  void buttonsShowTheirListsAndForwardTheCommands() {
    Rig rig;
    // Title text 1 of the competitor list is what Print later copies into PrintTitle, as the last
    // checks show.
    rig.competition.CompetitorList.SetTitleText(1, "Competitors");
    ScoreClassFormView view(rig.form);
    int rows = 0;
    QString firstName;
    WhenOpen<ScoreClassFormView>([&](ScoreClassFormView& shown) {
      Button(shown, "Competitors")->click();
      GridView* grid = shown.findChild<GridView*>();
      // The grid now shows the competitor list, and has 4 rows for the rig's two competitors.
      rows = grid->model()->rowCount();
      Button(shown, "Sort")->click();
      // Reads row 2, column 5 after Sort. The check expects "Aoife" there.
      firstName = grid->model()->index(2, 5).data().toString();
      Button(shown, "Print")->click();
      Button(shown, "Printer Setup")->click();
      // reject closes the window without OK, so Run returns Cancel.
      shown.reject();
    });
    QCOMPARE(view.Run(), ModalResult::Cancel);
    QCOMPARE(rows, 4);
    QCOMPARE(firstName, QStringLiteral("Aoife"));
    // Print goes through the scripted print dialog exactly once. Printer Setup raises the fake
    // printing's setup count to 1.
    QCOMPARE(rig.printDialog.Requests().size(), std::size_t{1});
    QCOMPARE(rig.print.PrintTitle, std::string("Competitors"));
    QCOMPARE(rig.printing.setupShown, 1);
  }
};

}  // namespace quenchel

QTEST_MAIN(quenchel::ScoreClassFormViewTest)
#include "score_class_form_view_test.moc"

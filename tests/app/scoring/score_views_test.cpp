// The score grid and the score entry form over their models, driven by key events alone:
// three sheets through batch entry, with Enter, the arrow keys and "dnf".

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "forms/form_services.h"
#include "platform/qt_form_host.h"
#include "platform/scripted_platform.h"
#include "scoring/score_edit_form_view.h"
#include "scoring/score_grid_form.h"
#include "scoring/score_grid_form_view.h"
#include "scoring/score_records.h"
#include "scoring/scoring_views.h"
#include "store/competition.h"
#include "support/modal_window.h"

namespace quenchel {

namespace {

using apptest::Activate;
using apptest::EachTimeOpen;
using apptest::Focused;
using apptest::WhenOpen;

// Sends one key click to the widget that Focused reports for the window, so each step acts
// wherever the form has moved the focus after the previous key.
void Key(QWidget& window, Qt::Key key) { QTest::keyClick(Focused(window), key); }
void Type(QWidget& window, const QString& text) { QTest::keyClicks(Focused(window), text); }
// Reads a line edit's text by its object name, such as "CompNo" or "F1", so the test can check
// field values without moving the focus.
QString Text(QWidget& window, const char* name) { return window.findChild<QLineEdit*>(QString::fromLatin1(name))->text(); }

// One class numbered 1, one fields record for it, and three competitors 501 to 503, each with an
// empty score in class 1; competitor 503 starts with cell 3 set to "2".
struct Rig {
  Rig() {
    // Registers the scoring views with the host, so the grid's ShowModal and the forms it opens
    // appear as windows that the key events can reach.
    RegisterScoringViews(host);
    competition.ClassList.AddSorted(MakeRecord({"1", "Open", "3"}));
    competition.FieldList.AddSorted(MakeRecord({"1", "3", "Shape", "Fit", "Finish"}));
    for (const char* number : {"501", "502", "503"}) {
      competition.CompetitorList.AddSorted(MakeRecord({number, "Ann", std::string("Smith") + number}));
      // Creates the score record that FindKey2(number, "1") finds later; without it the edit form
      // would have no sheet to load for that number.
      CreateEmptyScore(competition, 1, std::stoi(number));
    }
    // Cell 3 is field 2 (fields 1 to 3 sit in cells 2 to 4), so the third sheet opens with field 2
    // already holding 2, and its total becomes 9 + 2 = 11.0.
    competition.ScoreList.FindKey2("503", "1")->SetCell(3, "2");
    // Makes class 1 the active class, so the grid and its batch entry work on the scores created
    // above.
    competition.state.ActiveClass = 1;
  }
  Competition competition;
  ScriptedPlatform scripted;
  QtFormHost host;
  // The scripted dialogs, files, fonts, printing, clock and random are combined with the real Qt
  // host: messages are recorded and answered by script, while forms open as windows.
  Platform platform{scripted.dialogs, scripted.files, scripted.fonts, scripted.printing,
                    scripted.clock,   host,           scripted.random};
  FormServices services{competition, platform};
  // Declared last because members are built in declaration order, and services needs competition
  // and platform, and grid needs services, to exist already.
  TScoreGridForm grid{services, {}};
};

}  // namespace

class ScoreViewsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void threeSheetsAreBatchEnteredFromTheKeyboard() {
    Rig rig;
    QStringList titles;
    QStringList afterArrows;
    // Four edit forms open in turn during batch entry: forms 0 to 2 fill in sheets 501, 502 and
    // 503, and form 3 ends the batch with Escape.
    EachTimeOpen<ScoreEditFormView>(4, [&](ScoreEditFormView& form, int index) {
      Activate(form);
      titles << form.windowTitle();
      QCOMPARE(Focused(form)->objectName(), QStringLiteral("CompNo"));
      if (index == 3) {  // nothing typed: Escape closes without a question
        Key(form, Qt::Key_Escape);
        return;
      }
      // Types 501, 502 or 503; Enter then loads that sheet, retitles the form "Edit Score" and
      // moves to field F1.
      Type(form, QString::number(501 + index));
      Key(form, Qt::Key_Return);
      QCOMPARE(form.windowTitle(), QStringLiteral("Edit Score"));
      QCOMPARE(Focused(form)->objectName(), QStringLiteral("F1"));
      if (index == 0) {
        // Enter moves from one field to the next; "dnf" is stored as "DNF" and adds nothing, so
        // the total is 8 + 7.5 = 15.5.
        for (const QString& value : {QStringLiteral("8"), QStringLiteral("dnf"), QStringLiteral("7.5")}) {
          Type(form, value);
          Key(form, Qt::Key_Return);
        }
      } else if (index == 1) {
        Type(form, QStringLiteral("6"));
        Key(form, Qt::Key_Down);
        Type(form, QStringLiteral("5"));
        Key(form, Qt::Key_Up);
        // After Up, the focus is back in F1, and the values that were left show formatted: "
        // 6.0" and "   5.0".
        afterArrows << Focused(form)->objectName() << Text(form, "F1") << Text(form, "F2");
        Key(form, Qt::Key_Down);
        Key(form, Qt::Key_Down);
        Type(form, QStringLiteral("4x"));  // the letter is swallowed
        Key(form, Qt::Key_Down);           // field 4 is hidden: nothing happens
        // F3 still has the focus, so it shows the raw "4" typed there; the swallowed "x" left no
        // trace.
        afterArrows << Focused(form)->objectName() << Text(form, "F3");
        Key(form, Qt::Key_Return);
      } else {
        // Escape in a field asks before a loaded sheet is given up; No keeps it.
        Key(form, Qt::Key_Escape);
        // Escape on a loaded sheet asks once; the scripted "No" keeps the form open.
        QCOMPARE(rig.scripted.dialogs.CountShown("Cancel", "Changes will not be saved - Continue?"), 1);
        QVERIFY(form.isVisible());
        // Cleared so that the check after the run, which expects no messages at all, counts only
        // what follows.
        rig.scripted.dialogs.ClearMessages();
        Type(form, QStringLiteral("9"));
        Key(form, Qt::Key_Return);
        Key(form, Qt::Key_Return);  // field 2 keeps its loaded value
        Key(form, Qt::Key_Return);
      }
      // Enter after the last field lands on OK; the Enter below saves the sheet and lets the batch
      // open the next form.
      QCOMPARE(Focused(form)->objectName(), QStringLiteral("OK"));
      QCOMPARE(form.findChild<QLabel*>(QStringLiteral("TotalLabel"))->text(),
               (QStringList{"  15.5", "  15.0", "  11.0"}[index]));
      Key(form, Qt::Key_Return);
    });
    WhenOpen<ScoreGridFormView>([&](ScoreGridFormView& shown) {
      Activate(shown);
      QCOMPARE(Focused(shown)->objectName(), QStringLiteral("ScoreGrid"));
      auto* batch = shown.findChild<QPushButton*>(QStringLiteral("BatchEnter"));
      batch->setFocus();
      // Space on the focused button runs the whole batch loop through the handler above before
      // this call returns, so the grid total already sums all three sheets: 15.5 + 15.0 + 11.0 =
      // 41.5.
      QTest::keyClick(batch, Qt::Key_Space);
      QCOMPARE(shown.findChild<QLabel*>(QStringLiteral("lblTotal"))->text(), QStringLiteral("Grid Total:   41.5"));
      // Closing the grid lets ShowModal below return.
      shown.reject();
    });
    // Both handlers are registered before this call, because ShowModal blocks until the grid
    // closes.
    rig.host.ShowModal(rig.grid);

    QCOMPARE(titles, (QStringList{"Edit Score Form - By Comp No", "Edit Score Form - By Comp No",
                                  "Edit Score Form - By Comp No", "Edit Score Form - By Comp No"}));
    QCOMPARE(afterArrows, (QStringList{"F1", "   6.0", "   5.0", "F3", "4"}));
    QCOMPARE(rig.scripted.dialogs.Messages().size(), std::size_t{0});
    struct Expected {
      const char* number;
      std::array<const char*, 4> cells;
    };
    // Cells 0 to 2 of each expectation are fields 1 to 3, read from columns 2 to 4, and cell 3 is
    // the total in column 18; field 3 of sheet 503 was never filled in, so it stays empty.
    for (const Expected& e : {Expected{"501", {"   8.0", "DNF", "   7.5", "  15.5"}},
                              Expected{"502", {"   6.0", "   5.0", "   4.0", "  15.0"}},
                              Expected{"503", {"   9.0", "   2.0", "", "  11.0"}}}) {
      const DSNode* score = rig.competition.ScoreList.FindKey2(e.number, "1");
      QVERIFY(score != nullptr);
      for (int cell = 0; cell < 4; ++cell)
        QCOMPARE(score->CellString(cell == 3 ? 18 : cell + 2), std::string(e.cells[static_cast<std::size_t>(cell)]));
    }
  }

  void enterOnTheGridEditsTheRowTheCursorIsOn() {
    // The grid opens with the first competitor marked: Enter edits that one, and Down then
    // Enter the next, as a new user reading the marked row expects.
    Rig rig;
    QStringList edited;
    for (int closing = 0; closing < 2; ++closing) rig.scripted.dialogs.Answer(true);  // leave unchanged
    EachTimeOpen<ScoreEditFormView>(2, [&](ScoreEditFormView& form, int) {
      Activate(form);
      edited << Text(form, "CompNo");
      form.reject();
    });
    WhenOpen<ScoreGridFormView>([&](ScoreGridFormView& shown) {
      Activate(shown);
      // Enter opens the edit form on the marked row; the handler records its CompNo and rejects
      // it, which uses one queued answer.
      Key(shown, Qt::Key_Return);
      Key(shown, Qt::Key_Down);
      Key(shown, Qt::Key_Return);
      shown.reject();
    });
    rig.host.ShowModal(rig.grid);
    QCOMPARE(edited, (QStringList{"501", "502"}));
    // Both queued answers were used, one for each form closed by reject.
    QCOMPARE(rig.scripted.dialogs.PendingAnswers(), std::size_t{0});
  }
};

}  // namespace quenchel

QTEST_MAIN(quenchel::ScoreViewsTest)
#include "score_views_test.moc"

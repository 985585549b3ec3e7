// The competitor list and the competitor form over their models, driven by the keyboard:
// the add loop through the real form, editing, deleting and filtering from the list.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <functional>

#include "forms/form_services.h"
#include "platform/qt_form_host.h"
#include "platform/scripted_platform.h"
#include "print/grid_view.h"
#include "setup/add_edit_comp_form.h"
#include "setup/add_edit_comp_form_view.h"
#include "setup/comp_form.h"
#include "setup/comp_form_view.h"
#include "setup/setup_views.h"
#include "file/atomic_file.h"
#include "store/competition.h"
#include "support/modal_window.h"

namespace quenchel {

namespace {

using apptest::Activate;
using apptest::EachTimeOpen;
using apptest::Focused;
using apptest::WhenOpen;

// The list over a competition of two classes and a team, opening its forms through the
// real views.
struct Rig {
  Rig() {
    // Registers the setup views with the host, so the list's add and edit forms open as real
    // windows; the team "Reds" gives the team field a value it accepts.
    RegisterSetupViews(host);
    competition.ClassList.AddSorted(MakeRecord({"1", "Open"}));
    competition.ClassList.AddSorted(MakeRecord({"2", "Novice"}));
    competition.TeamList.AddSorted(MakeRecord({"Reds", "0.0", "0.0"}));
  }
  Competition competition;
  ScriptedPlatform scripted;
  QtFormHost host;
  Platform platform{scripted.dialogs, scripted.files, scripted.fonts, scripted.printing,
                    scripted.clock,   host,           scripted.random};
  // Built last, from competition and the platform that contains the host, with the default file
  // writer.
  TCompForm list{FormServices{competition, platform}, DefaultFileWriter()};
};

}  // namespace

class CompetitorViewsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void theAddLoopRunsOnTheKeyboardAlone() {
    Rig rig;
    CompFormView view(rig.list);
    QStringList titles;
    QString typedNumber;
    // Four add forms open in turn: forms 0 to 2 add a competitor each, and form 3 ends the loop
    // with Escape.
    EachTimeOpen<AddEditCompFormView>(4, [&](AddEditCompFormView& form, int index) {
      Activate(form);
      titles << form.windowTitle();
      if (index == 3) {  // nothing typed: Escape closes without a question
        QTest::keyClick(Focused(form), Qt::Key_Escape);
        return;
      }
      if (index == 0) {
        QTest::keyClicks(Focused(form), QStringLiteral("6a01"));  // the letter is not taken
        // The "a" is dropped as it is typed, so the number field holds "601".
        typedNumber = form.findChild<QLineEdit*>(QStringLiteral("NoEdit"))->text();
        QTest::keyClick(Focused(form), Qt::Key_Return);
      } else if (index == 1) {
        QTest::keyClick(Focused(form), Qt::Key_Tab);  // to Auto Numbers
        // Space ticks Auto Numbers, so this competitor and the next are numbered 501 and 502
        // without typing.
        QTest::keyClick(Focused(form), Qt::Key_Space);
      }
      // First name, then last name, for each form; Enter after each moves to the next field.
      const QStringList names[] = {{"Ann", "Ash"}, {"Bob", "Birch"}, {"Cy", "Cole"}};
      for (const QString& name : names[index]) {
        QTest::keyClicks(Focused(form), name);
        QTest::keyClick(Focused(form), Qt::Key_Return);
      }
      QTest::keyClicks(Focused(form), QStringLiteral("Reds"));  // team
      QTest::keyClick(Focused(form), Qt::Key_Return);
      // The first competitor gets no striker; Enter still moves on to the classes grid.
      if (index > 0) QTest::keyClicks(Focused(form), QStringLiteral("Ann Ash"));  // striker
      QTest::keyClick(Focused(form), Qt::Key_Return);
      QWidget* classes = Focused(form);
      QCOMPARE(classes->objectName(), QStringLiteral("InClassGrid"));
      // The grid starts on the first class; Down goes on to the second.
      if (index == 2) QTest::keyClick(classes, Qt::Key_Down);
      // Space ticks the class under the cursor: class 1 for the first two competitors, and class 2
      // for the third after Down.
      QTest::keyClick(classes, Qt::Key_Space);
      QTest::keyClick(classes, Qt::Key_Tab);  // to OK, which Enter presses
      QCOMPARE(Focused(form)->objectName(), QStringLiteral("OK"));
      QTest::keyClick(Focused(form), Qt::Key_Return);
    });
    WhenOpen<CompFormView>([&](CompFormView& shown) {
      Activate(shown);
      auto* add = shown.findChild<QPushButton*>(QStringLiteral("Add"));
      add->setFocus();
      // Space on the focused Add button runs the whole add loop before returning.
      QTest::keyClick(add, Qt::Key_Space);
      shown.reject();
    });
    view.Run();

    // The title text, spelling included, is what the form shows.
    QCOMPARE(titles, (QStringList{"Add Competitior", "Add Competitior", "Add Competitior", "Add Competitior"}));
    QCOMPARE(typedNumber, QStringLiteral("601"));
    QCOMPARE(rig.scripted.dialogs.Messages().size(), std::size_t{0});
    QCOMPARE(rig.competition.CompetitorList.Count(), 3);
    struct Expected {
      const char* number;
      const char* last;
      const char* striker;
      const char* classNo;
    };
    // Each competitor must have its last name in cell 2, the team in cell 3, the striker in cell
    // 4, and a score record in the class it ticked.
    for (const Expected& e : {Expected{"601", "Ash", "", "1"}, Expected{"501", "Birch", "Ann Ash", "1"},
                              Expected{"502", "Cole", "Ann Ash", "2"}}) {
      const DSNode* record = rig.competition.CompetitorList.FindKey(e.number);
      QVERIFY2(record != nullptr, e.number);
      QCOMPARE(record->CellString(2), std::string(e.last));
      QCOMPARE(record->CellString(3), std::string("Reds"));
      QCOMPARE(record->CellString(4), std::string(e.striker));
      QVERIFY2(rig.competition.ScoreList.FindKey2(e.number, e.classNo) != nullptr, e.number);
    }
  }

  void theListFiltersEditsAndDeletesFromTheKeyboard() {
    Rig rig;
    rig.competition.CompetitorList.AddSorted(MakeRecord({"501", "Ann", "Ash"}));
    rig.competition.CompetitorList.AddSorted(MakeRecord({"502", "Bob", "Birch"}));
    // The scripted "yes" answers the delete question.
    rig.scripted.dialogs.Answer(true);
    CompFormView view(rig.list);
    int rowsFiltered = 0;
    QString editTitle;
    QString filterFocused;
    EachTimeOpen<AddEditCompFormView>(1, [&](AddEditCompFormView& form, int) {
      editTitle = form.windowTitle();
      // close() ends the edit form at once, so Return only shows that it opens in edit mode.
      form.close();
    });
    WhenOpen<CompFormView>([&](CompFormView& shown) {
      Activate(shown);
      auto* grid = shown.findChild<GridView*>(QStringLiteral("CompGrid"));
      // The grid holds the focus as soon as the list opens.
      QVERIFY(grid->hasFocus());
      QTest::keyClick(&shown, Qt::Key_F, Qt::ControlModifier);
      filterFocused = QApplication::focusWidget()->objectName();
      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Bo"));
      // The filter "Bo" leaves two rows in the grid's model, and Down from the start marks Bob's
      // row.
      rowsFiltered = grid->model()->rowCount();
      grid->setFocus();
      QTest::keyClick(grid, Qt::Key_Down);
      QTest::keyClick(grid, Qt::Key_Return);  // edits Bob
      // Delete acts on the marked row, so Bob (502) is asked about and removed, leaving one
      // competitor.
      QTest::keyClick(grid, Qt::Key_Delete);  // and deletes him
      shown.reject();
    });
    view.Run();
    QCOMPARE(filterFocused, QStringLiteral("tbFilter"));
    QCOMPARE(rowsFiltered, 2);
    QCOMPARE(editTitle, QStringLiteral("Edit Competitior"));
    QCOMPARE(rig.scripted.dialogs.CountShown("Delete Name", "DELETE: 502 Bob Birch - Are you sure?"), 1);
    QVERIFY(rig.competition.CompetitorList.FindKey("502") == nullptr);
    QCOMPARE(rig.competition.CompetitorList.Count(), 1);
  }
};

}  // namespace quenchel

QTEST_MAIN(quenchel::CompetitorViewsTest)
#include "competitor_views_test.moc"

// The schedule window over its model: a drag from the free list onto a place and one from
// a place back onto the list through Qt's drag and drop, the keyboard's placement, move
// and return, the clash frame, the team filter, and that it fits a 1024x768 screen.

#include <QApplication>
#include <QComboBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QtTest>
#include <memory>

#include "../../core/schedule/schedule_fixture.h"
#include "file/atomic_file.h"
#include "forms/form_services.h"
#include "platform/scripted_platform.h"
#include "print/grid_view.h"
#include "schedule/edit_sched_form.h"
#include "schedule/edit_sched_form_view.h"
#include "schedule/schedule_cells.h"
#include "support/modal_window.h"

namespace quenchel {

namespace {

using apptest::WhenOpen;
using namespace place_col;

// The fixture's class 1 (two rounds of two fires, one competitor per fire) with its four
// competitors waiting; Bob Hall also works in class 2 at 08:30-09:30 on the day.
struct Rig {
  Rig() {
    for (const int number : {501, 502, 503, 504}) data.Enter(number, 1);
    data.Timed(502, 2, "15/02/2007 08:30:00", "15/02/2007 09:30:00");
    form.FormActivate();
  }
  std::string Cell(int competitor, int cell) { return data.Record(competitor, 1).CellString(cell); }

  ScheduleFixture data;
  ScriptedPlatform platform;
  FormServices services{data.competition, platform.Get()};
  TEditSchedForm form{services, nullptr, DefaultFileWriter()};
};

int FreeRow(QListWidget& list, const QString& name) {
  const QList<QListWidgetItem*> found = list.findItems(name, Qt::MatchExactly);
  return found.isEmpty() ? -1 : list.row(found.front());
}

// Sends a drag with `data` into `target` at `entry`, moves it to `where` and drops it
// there; answers whether the target accepted the drag where it was moved to.
bool DragAndDrop(QWidget& target, const QPoint& entry, const QPoint& where, QMimeData& data) {
  QDragEnterEvent enter(entry, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &enter);
  // As the window does: a widget that refuses a drag's entry is not told of its moves.
  if (!enter.isAccepted()) return false;
  QDragMoveEvent move(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &move);
  if (!move.isAccepted()) {
    QDragLeaveEvent leave;
    QApplication::sendEvent(&target, &leave);
    return false;
  }
  QDropEvent drop(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &drop);
  QApplication::processEvents();  // the drop runs once the drag has ended
  return true;
}

}  // namespace

class EditSchedFormViewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void dragsPlaceAFreeCompetitorAndReturnAPlacedOne() {
    Rig rig;
    EditSchedFormView view(rig.form);
    bool overOccupied = true;
    bool overFree = false;
    bool backToList = false;
    QString title;
    QSize size;
    WhenOpen<EditSchedFormView>([&](EditSchedFormView& shown) {
      title = shown.windowTitle();
      size = shown.frameGeometry().size();
      auto* grid = shown.findChild<GridView*>(QStringLiteral("Grid"));
      auto* list = shown.findChild<QListWidget*>(QStringLiteral("FreeCompLB"));
      // Cy Moss onto round 1, fire 1 by the keyboard first, so that one place is taken.
      list->setCurrentRow(FreeRow(*list, QStringLiteral("Cy Moss")));
      grid->setFocus();
      grid->setCurrentIndex(grid->model()->index(1, kCompetitor));
      QTest::keyClick(grid, Qt::Key_Return);

      const int ann = FreeRow(*list, QStringLiteral("Ann Smith"));
      list->setCurrentRow(ann);
      std::unique_ptr<QMimeData> fromList(list->model()->mimeData({list->model()->index(ann, 0)}));
      QVERIFY(fromList != nullptr);
      const QPoint occupied = grid->visualRect(grid->model()->index(1, kCompetitor)).center();
      overOccupied = DragAndDrop(*grid->viewport(), occupied, occupied, *fromList);
      // Entering over the taken place, then on to a free one.
      overFree = DragAndDrop(*grid->viewport(), occupied,
                             grid->visualRect(grid->model()->index(3, kCompetitor)).center(), *fromList);

      std::unique_ptr<QMimeData> fromPlace(grid->model()->mimeData({grid->model()->index(1, kCompetitor)}));
      QVERIFY(fromPlace != nullptr);
      backToList =
          DragAndDrop(*list->viewport(), list->viewport()->rect().center(), list->viewport()->rect().center(), *fromPlace);
      shown.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    });
    QCOMPARE(view.Run(), ModalResult::OK);
    QCOMPARE(title, QStringLiteral("Competition Schedule"));
    QVERIFY(!overOccupied);
    QVERIFY(overFree);
    QCOMPARE(rig.Cell(501, schedule_cell::kRound), std::string("2"));
    QCOMPARE(rig.Cell(501, schedule_cell::kFire), std::string("1"));
    QCOMPARE(rig.Cell(501, schedule_cell::kHorseFoot), std::string(" 1 RF Horse A"));  // Cy Moss holds LF
    QVERIFY(backToList);
    QCOMPARE(rig.Cell(503, schedule_cell::kInSched), std::string("N"));
    QVERIFY2(size.width() <= 1024 && size.height() <= 768,
             qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
  }

  void theKeyboardPlacesMovesAndReturnsAndTheClashIsFramed() {
    Rig rig;
    EditSchedFormView view(rig.form);
    QString status;
    bool framed = false;
    QStringList filtered;
    WhenOpen<EditSchedFormView>([&](EditSchedFormView& shown) {
      auto* grid = shown.findChild<GridView*>(QStringLiteral("Grid"));
      auto* list = shown.findChild<QListWidget*>(QStringLiteral("FreeCompLB"));
      list->setFocus();
      list->setCurrentRow(FreeRow(*list, QStringLiteral("Bob Hall")));
      grid->setFocus();
      grid->setCurrentIndex(grid->model()->index(3, kCompetitor));  // round 2: no clash
      QTest::keyClick(grid, Qt::Key_Return);
      QTest::keyClick(grid, Qt::Key_X, Qt::ControlModifier);
      grid->setCurrentIndex(grid->model()->index(2, kCompetitor));  // round 1: clashes, allowed
      rig.platform.dialogs.Answer(true);
      QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
      status = shown.findChild<QPlainTextEdit*>(QStringLiteral("reSchedStatus"))->toPlainText();
      framed = rig.form.Model().ClashFrames().contains({kCompetitor, 2});

      auto* teams = shown.findChild<QComboBox*>(QStringLiteral("cbTeams"));
      const int reds = teams->findText(QStringLiteral("Reds"));
      teams->setCurrentIndex(reds);
      Q_EMIT teams->activated(reds);
      for (int i = 0; i < list->count(); ++i) filtered << list->item(i)->text();
      apptest::KeepScreenshot(shown, QStringLiteral("schedule-form.png"));

      rig.platform.forms.Then([](Form&) { return ModalResult::Cancel; });
      grid->setCurrentIndex(grid->model()->index(2, kFoot));
      QTest::keyClick(grid, Qt::Key_F4);
      grid->setCurrentIndex(grid->model()->index(2, kCompetitor));
      QTest::keyClick(grid, Qt::Key_Delete);
      shown.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    });
    view.Run();
    QCOMPARE(rig.platform.dialogs.CountShown("Schedule Error", "Competitor Clash - See Schedule status line"), 1);
    QVERIFY2(status.contains(QStringLiteral("502 Bob Hall Already Competing  in Novice")), qPrintable(status));
    QVERIFY(framed);
    QCOMPARE(filtered, (QStringList{QStringLiteral("Ann Smith"), QStringLiteral("Cy Moss")}));
    QCOMPARE(rig.platform.forms.Shown(), (std::vector<std::string>{"TFootForm"}));
    QCOMPARE(rig.Cell(502, schedule_cell::kInSched), std::string("N"));
    QCOMPARE(rig.Cell(502, schedule_cell::kHorseFoot), std::string());
  }
};

}  // namespace quenchel

QTEST_MAIN(quenchel::EditSchedFormViewTest)
#include "edit_sched_form_view_test.moc"

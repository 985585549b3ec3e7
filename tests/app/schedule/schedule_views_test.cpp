// The schedule search's and the foot picker's windows over their models: what they show,
// the keys and clicks they forward, and that they fit a 1024x768 screen.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "platform/scripted_platform.h"
#include "print/grid_cell_style.h"
#include "print/grid_view.h"
#include "schedule/foot_form.h"
#include "schedule/foot_form_view.h"
#include "schedule/sched_search_form.h"
#include "schedule/sched_search_form_view.h"
#include "store/competition.h"
#include "support/modal_window.h"

namespace quenchel {

namespace {

using apptest::Button;
using apptest::WhenOpen;

// Class 1 "Open" with two horses (the first at fire 1, the second at fire 2) and three
// competitors placed on its schedule.
struct Rig {
  // search and feet are built in the initializer list, so they exist before the body adds any
  // record. Declaration order puts competition and platform first, which both constructors need.
  // Tests open the views, or call ListFreeFeet, only after the body has run.
  Rig() : search(competition, platform.dialogs), feet(competition, platform.Get()) {
    competition.state.ActiveClass = 1;
    competition.ClassList.AddSorted(
        MakeRecord({"1", "Open", "4", "1", "2", "2", "", "", "", "", "", "", "", "1", "Y"}));
    competition.HorseList.AddSorted(MakeRecord({"1", "1", "Horse A", "", "501", "", "", "", "1"}));
    competition.HorseList.AddSorted(MakeRecord({"1", "2", "Horse B", "", "", "", "", "", "2"}));
    // Ann Smith and Cy Smithers both contain "Smith" and Bob Jones does not, which the filter test
    // relies on.
    const char* people[][4] = {{"501", "Ann", "Smith", "Red"}, {"502", "Bob", "Jones", ""}, {"510", "Cy", "Smithers", ""}};
    int fire = 1;
    for (const auto& person : people) {
      competition.CompetitorList.AddSorted(MakeRecord({person[0], person[1], person[2], person[3]}));
      // fire runs 1, 2, 3 over the three people, and each schedule record carries its number in
      // cell 3.
      const std::string fireText = std::to_string(fire++);
      competition.ScheduleList.Append(MakeRecord({person[0], "1", "1", fireText, "", "Y", "08:00", "08:50",
                                                  " 1 LF Horse A", "18/04/2026 08:00:00", "18/04/2026 08:50:00"}));
    }
  }
  Competition competition;
  ScriptedPlatform platform;
  TSchedSearchForm search;
  TFootForm feet;
};

// Returns the displayed text of one grid cell.
QString Cell(GridView& grid, int row, int column) { return grid.model()->index(row, column).data().toString(); }

}  // namespace

class ScheduleViewsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each key click is followed by a row count. Row 0 is the heading, so two matches give 3 rows
  // and all three competitors give 4.
  void searchFiltersAtEachKeyReleaseAndSortsOnAHeadingPress() {
    Rig rig;
    SchedSearchFormView view(rig.search);
    QString title;
    bool gridFocused = false;
    QList<int> rowsWhileTyping;
    QString firstAfterSort;
    QSize size;
    WhenOpen<SchedSearchFormView>([&](SchedSearchFormView& shown) {
      title = shown.windowTitle();
      size = shown.frameGeometry().size();
      auto* grid = shown.findChild<GridView*>(QStringLiteral("Grid"));
      gridFocused = grid->hasFocus() || QApplication::focusWidget() == grid;
      auto* filter = shown.findChild<QLineEdit*>(QStringLiteral("ebFilter"));
      for (const char key : std::string("Smith")) {
        QTest::keyClick(filter, key);
        rowsWhileTyping << grid->model()->rowCount();
      }
      QTest::keyClick(filter, Qt::Key_Backspace);  // "Smit": still both
      rowsWhileTyping << grid->model()->rowCount();
      // clear() alone sends no key, so the Backspace that follows is what triggers the refill over
      // the empty field.
      filter->clear();
      QTest::keyClick(filter, Qt::Key_Backspace);  // released over the empty field: every record
      rowsWhileTyping << grid->model()->rowCount();
      // Two presses on the heading cell of column 1. The sort direction and the first data row are
      // checked after Run.
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
      firstAfterSort = Cell(*grid, 1, 1);
      apptest::KeepScreenshot(shown, QStringLiteral("sched_search_form.png"));
      Button(shown, QStringLiteral("&Close"))->click();
    });
    QCOMPARE(view.Run(), ModalResult::Cancel);
    QCOMPARE(title, QStringLiteral("Schedule Search"));
    QVERIFY(gridFocused);
    // Each key release refilled: "S" to "Smith" find Ann Smith and Cy Smithers.
    QCOMPARE(rowsWhileTyping, (QList<int>{3, 3, 3, 3, 3, 3, 4}));
    QCOMPARE(rig.search.SortDirection(), std::string_view("A"));
    QCOMPARE(firstAfterSort, QStringLiteral("Cy Smithers"));  // "A" puts Z first
    QCOMPARE(rig.search.ebFilter, std::string());
    QVERIFY2(size.width() <= 1024 && size.height() <= 768, qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
  }

  // Once the window is laid out the columns share out the table's width and every text
  // fits its cell (the fit used to run only with the width the table had before showing).
  void searchColumnsFitTheirTextsOnceShown() {
    Rig rig;
    SchedSearchFormView view(rig.search);
    QStringList cutShort;
    int usedWidth = 0;
    int tableWidth = 0;
    WhenOpen<SchedSearchFormView>([&](SchedSearchFormView& shown) {
      // Lets the shown window finish its layout before any column width is read.
      QApplication::processEvents();
      auto* grid = shown.findChild<GridView*>(QStringLiteral("Grid"));
      const QFontMetrics metrics(grid->font());
      tableWidth = grid->viewport()->width();
      for (int column = 0; column < grid->model()->columnCount(); ++column) {
        const int width = grid->columnWidth(column);
        usedWidth += width;
        // A zero-width column still adds to the total but has no text to fit.
        if (width == 0) continue;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
          if (metrics.horizontalAdvance(Cell(*grid, row, column)) + kGridTextSideInset > width)
            cutShort << Cell(*grid, row, column);
      }
      Button(shown, QStringLiteral("&Close"))->click();
    });
    view.Run();
    QVERIFY2(cutShort.isEmpty(), qPrintable(cutShort.join(QStringLiteral(", "))));
    // Allows up to 20 pixels of the table's width to go unused.
    QVERIFY2(usedWidth >= tableWidth - 20, qPrintable(QStringLiteral("%1 of %2").arg(usedWidth).arg(tableWidth)));
  }

  // The keyboard's way to a heading press: the menu key (or Shift+F10) offers every
  // heading, and picking one sorts as pressing it does.
  void searchSortsFromTheKeyboardThroughTheHeadingMenu() {
    Rig rig;
    SchedSearchFormView view(rig.search);
    QStringList offered;
    QString firstAfterSorts;
    WhenOpen<SchedSearchFormView>([&](SchedSearchFormView& shown) {
      auto* grid = shown.findChild<GridView*>(QStringLiteral("Grid"));
      for (int press = 0; press < 2; ++press) {
        // The zero-delay timer is queued before the event is sent, so it fires while the popup
        // menu is open. It records the offered actions, triggers the one at index 1 and closes the
        // menu. Two rounds sort twice on the same column, as two heading presses do.
        QTimer::singleShot(0, &shown, [&offered] {
          auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
          if (menu == nullptr) return;
          offered.clear();
          for (QAction* action : menu->actions()) offered << action->text();
          menu->actions().at(1)->trigger();
          menu->close();
        });
        // A keyboard-reason context menu event at the grid's top-left corner, mapped to global
        // coordinates.
        QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, QPoint(0, 0), grid->mapToGlobal(QPoint(0, 0)));
        QApplication::sendEvent(grid, &fromKeyboard);
      }
      firstAfterSorts = Cell(*grid, 1, 1);
      Button(shown, QStringLiteral("&Close"))->click();
    });
    QCOMPARE(view.Run(), ModalResult::Cancel);
    QCOMPARE(offered.size(), 11);
    QCOMPARE(offered.at(0), QStringLiteral("Sort by CompNo"));
    QCOMPARE(offered.at(1), QStringLiteral("Sort by Competitor"));
    QCOMPARE(rig.search.SortDirection(), std::string_view("A"));
    QCOMPARE(firstAfterSorts, QStringLiteral("Cy Smithers"));  // two presses: "A" puts Z first
  }

  void footPickerOpensOnAllFiresAndChoosesWithTheKeyboard() {
    Rig rig;
    // Fills the picker for class 1 before the view opens.
    rig.feet.ListFreeFeet(1, false);
    FootFormView view(rig.feet);
    QString title;
    bool allFires = false;
    bool okBefore = true;
    bool okAfterClick = false;
    int thisFireEntries = 0;
    QSize size;
    WhenOpen<FootFormView>([&](FootFormView& shown) {
      title = shown.windowTitle();
      size = shown.frameGeometry().size();
      allFires = shown.findChild<QRadioButton*>(QStringLiteral("AllFires"))->isChecked();
      auto* ok = shown.findChild<QPushButton*>(QStringLiteral("OK"));
      // OK must start disabled and become enabled once a list entry has been clicked.
      okBefore = ok->isEnabled();
      auto* list = shown.findChild<QListWidget*>(QStringLiteral("HorseFootLB"));
      shown.findChild<QRadioButton*>(QStringLiteral("ThisFire"))->click();
      // With ThisFire chosen the list holds three entries. AllFires is then chosen again before
      // the click.
      thisFireEntries = list->count();
      shown.findChild<QRadioButton*>(QStringLiteral("AllFires"))->click();
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
      okAfterClick = ok->isEnabled();
      apptest::KeepScreenshot(shown, QStringLiteral("foot_form.png"));
      list->setFocus();
      QTest::keyClick(list, Qt::Key_Down);
      // Down moves the selection from row 0 to row 1, and Return chooses it, closing the window
      // with OK.
      QTest::keyClick(list, Qt::Key_Return);
    });
    QCOMPARE(view.Run(), ModalResult::OK);
    QCOMPARE(title, QStringLiteral("Feet Avaiable"));
    QVERIFY(allFires);
    QVERIFY(!okBefore);
    QCOMPARE(thisFireEntries, 3);
    QVERIFY(okAfterClick);
    QCOMPARE(rig.feet.Caption, std::string(" 1 RF Horse A"));  // the second of the sorted entries
    QVERIFY(size.width() <= 1024 && size.height() <= 768);
  }

  // The class record starts with "Y" in cell 14. Clicking Sorted and then cancelling leaves "N"
  // there, and Caption keeps the window's title because nothing was chosen.
  void footPickerSortedBoxAndCancel() {
    Rig rig;
    FootFormView view(rig.feet);
    QStringList entries;
    WhenOpen<FootFormView>([&](FootFormView& shown) {
      shown.findChild<QCheckBox*>(QStringLiteral("Sorted"))->click();
      auto* list = shown.findChild<QListWidget*>(QStringLiteral("HorseFootLB"));
      for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
      Button(shown, QStringLiteral("&Cancel"))->click();
    });
    QCOMPARE(view.Run(), ModalResult::Cancel);
    QCOMPARE(rig.competition.ClassList.FindKey("1")->Cell(14), std::string_view("N"));
    // From index 3 onwards the sorted list holds Horse B's four feet in the order LF, RF, LH, RH.
    QCOMPARE(entries.mid(3), (QStringList{" 2 LF Horse B", " 2 RF Horse B", " 2 LH Horse B", " 2 RH Horse B"}));
    QCOMPARE(rig.feet.Caption, std::string("Feet Avaiable"));
  }
};

}  // namespace quenchel

// QTEST_MAIN creates the application and runs each private slot as a separate test.
QTEST_MAIN(quenchel::ScheduleViewsTest)
#include "schedule_views_test.moc"

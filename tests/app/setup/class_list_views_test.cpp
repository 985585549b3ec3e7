// The class list's and the change-class form's windows over their models: what they show,
// the clicks they forward and the results they close with.

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "forms/form_services.h"
#include "platform/scripted_platform.h"
#include "print/grid_view.h"
#include "setup/change_class_form.h"
#include "setup/change_class_form_view.h"
#include "setup/class_grid_form.h"
#include "setup/class_grid_form_view.h"
#include "store/competition.h"
#include "support/modal_window.h"

namespace quenchel {

namespace {

using apptest::Button;
using apptest::WhenOpen;

// Fails if the grab is empty, then passes the window to apptest::KeepScreenshot under the given
// name, which must report success.
void SaveScreenshot(QWidget& window, const QString& name) {
  QVERIFY(!window.grab().isNull());
  QVERIFY(apptest::KeepScreenshot(window, name));
}

struct Rig {
  // Both forms get a callback that counts activeClassShown; passing false leaves the class list
  // empty, for the test where only Add is offered.
  explicit Rig(bool withClasses = true)
      : grid(FormServices{competition, platform.Get(), nullptr, [this] { ++activeClassShown; }}),
        change(FormServices{competition, platform.Get(), nullptr, [this] { ++activeClassShown; }}) {
    if (!withClasses) return;
    // Class numbers 1 to 3 are paired with names so that name order (Apprentice Shoeing, Open
    // Championship, Shoeing) differs from number order, which lets tests tell a row from a number.
    for (const auto& [number, name] :
         {std::pair{"1", "Shoeing"}, std::pair{"2", "Apprentice Shoeing"}, std::pair{"3", "Open Championship"}})
      competition.ClassList.AddSorted(MakeRecord({number, name, "5", "4", "6", "6", "Y", "00:50", "00:15", "", "", "Forge",
                                                  "", "1", "N", "00:15", "08:00", "18/04/2026"}));
  }
  // Declared before grid and change, whose initializers use competition, platform and the counter;
  // members are built in this order.
  Competition competition;
  ScriptedPlatform platform;
  int activeClassShown = 0;
  TClassGridForm grid;
  TChangeClassForm change;
};

}  // namespace

class ClassListViewsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void classListShowsTheNamesInOrderAndClosesWithCancel() {
    Rig rig;
    ClassGridFormView view(rig.grid);
    QString title;
    QStringList names;
    bool gridShown = false;
    QStringList missing;
    WhenOpen<ClassGridFormView>([&](ClassGridFormView& shown) {
      title = shown.windowTitle();
      auto* grid = shown.findChild<GridView*>();
      gridShown = grid->isVisible();
      // Row 0 of the model holds "Class Name", and the rows after it hold the names in
      // alphabetical order.
      for (int row = 0; row < grid->model()->rowCount(); ++row) names << grid->model()->index(row, 0).data().toString();
      for (const char* caption : {"Add", "Edit", "Delete", "Close"})
        if (Button(shown, caption) == nullptr || !Button(shown, caption)->isEnabled()) missing << caption;
      Button(shown, "Close")->click();
    });
    QCOMPARE(view.Run(), ModalResult::Cancel);
    QCOMPARE(title, QStringLiteral("Classes"));
    QVERIFY(gridShown);
    QCOMPARE(names, (QStringList{"Class Name", "Apprentice Shoeing", "Open Championship", "Shoeing"}));
    QCOMPARE(missing, QStringList{});
  }

  void aClickedRowIsHighlightedAndDeleteRemovesItsClass() {
    Rig rig;
    // Class 3 is active, so deleting it sets ActiveClass to 0 and fires the callback once.
    rig.competition.state.ActiveClass = 3;
    rig.platform.dialogs.Answer(true);
    ClassGridFormView view(rig.grid);
    int selected = -1;
    QModelIndexList highlighted;
    int rowsAfter = 0;
    WhenOpen<ClassGridFormView>([&](ClassGridFormView& shown) {
      auto* grid = shown.findChild<GridView*>();
      // Row 2 is Open Championship, which is class 3, so Delete asks about "Class No 3 Open
      // Championship".
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(2, 0)).center());
      selected = rig.grid.SelectedRow();
      highlighted = grid->selectionModel()->selectedIndexes();
      SaveScreenshot(shown, QStringLiteral("class_grid_form.png"));
      Button(shown, "Delete")->click();
      // The model goes from four rows to three after the delete.
      rowsAfter = grid->model()->rowCount();
      shown.reject();
    });
    QCOMPARE(view.Run(), ModalResult::Cancel);
    QCOMPARE(selected, 2);
    QCOMPARE(highlighted.size(), 1);
    QCOMPARE(highlighted.front().row(), 2);
    QCOMPARE(rig.platform.dialogs.CountShown("Delete", "Delete Class No 3 Open Championship?"), 1);
    QCOMPARE(rig.competition.ClassList.Count(), 2);
    QCOMPARE(rig.competition.state.ActiveClass, 0);
    QCOMPARE(rig.activeClassShown, 1);
    QCOMPARE(rowsAfter, 3);
  }

  void aDoubleClickEditsTheClassUnderThePointer() {
    Rig rig;
    // The edit form opened by the double click is closed at once with CloseClick.
    rig.platform.forms.Then([](Form& form) { return dynamic_cast<TClassEditForm&>(form).CloseClick(); });
    ClassGridFormView view(rig.grid);
    WhenOpen<ClassGridFormView>([&](ClassGridFormView& shown) {
      auto* grid = shown.findChild<GridView*>();
      // Row 3 is Shoeing, class number 1; the single click marks the row before the double click
      // opens it.
      const QPoint point = grid->visualRect(grid->model()->index(3, 0)).center();
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, point);
      QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, point);
      shown.reject();
    });
    view.Run();
    QCOMPARE(rig.platform.forms.Shown(), std::vector<std::string>{"TClassEditForm"});
    QCOMPARE(rig.grid.ClassForm().ClassNumber, std::string("1"));
  }

  void theKeyboardMarksAndOpensAClass() {
    Rig rig;
    rig.platform.forms.Then([](Form& form) { return dynamic_cast<TClassEditForm&>(form).CloseClick(); });
    ClassGridFormView view(rig.grid);
    bool gridFocused = false;
    QList<int> marked;
    WhenOpen<ClassGridFormView>([&](ClassGridFormView& shown) {
      shown.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&shown));
      auto* grid = shown.findChild<GridView*>(QStringLiteral("ClassGrid"));
      grid->setFocus();
      gridFocused = grid->hasFocus();
      // The marked row goes 1, 2, 3, 2: Down twice, End to the last class, then Up; the Return
      // below opens row 2, which is class 3.
      for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Up}) {
        QTest::keyClick(grid, key);
        marked << grid->selectionModel()->selectedRows().value(0).row();
      }
      QTest::keyClick(grid, Qt::Key_Return);
      shown.reject();
    });
    view.Run();
    QVERIFY(gridFocused);
    QCOMPARE(marked, (QList<int>{1, 2, 3, 2}));
    QCOMPARE(rig.grid.ClassForm().ClassNumber, std::string("3"));  // row 2 in name order
    QCOMPARE(rig.platform.forms.Shown(), std::vector<std::string>{"TClassEditForm"});
  }

  void withoutClassesOnlyAddIsOffered() {
    Rig rig(false);
    ClassGridFormView view(rig.grid);
    bool gridShown = true;
    bool editEnabled = true;
    bool deleteEnabled = true;
    bool addEnabled = false;
    WhenOpen<ClassGridFormView>([&](ClassGridFormView& shown) {
      // With no classes, the grid is hidden and only Add stays enabled.
      gridShown = shown.findChild<GridView*>()->isVisible();
      addEnabled = Button(shown, "Add")->isEnabled();
      editEnabled = Button(shown, "Edit")->isEnabled();
      deleteEnabled = Button(shown, "Delete")->isEnabled();
      shown.reject();
    });
    view.Run();
    QVERIFY(!gridShown);
    QVERIFY(addEnabled);
    QVERIFY(!editEnabled);
    QVERIFY(!deleteEnabled);
  }

  void changeClassListsTheNamesAlphabeticallyAndChoosingOneMakesItActive() {
    Rig rig;
    // Active class 1 is Shoeing, so the combo opens showing that name.
    rig.competition.state.ActiveClass = 1;
    ChangeClassFormView view(rig.change);
    QString title;
    QStringList items;
    QString shownText;
    WhenOpen<ChangeClassFormView>([&](ChangeClassFormView& shown) {
      title = shown.windowTitle();
      auto* combo = shown.findChild<QComboBox*>(QStringLiteral("ActiveClassCB"));
      // Unlike the grid, the combo has no "Class Name" row: it lists only the three names in
      // alphabetical order.
      for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
      shownText = combo->currentText();
      combo->setCurrentIndex(combo->findText(QStringLiteral("Open Championship")));
      SaveScreenshot(shown, QStringLiteral("change_class_form.png"));
      // OK makes Open Championship, class 3, the active class and closes with ModalResult::OK.
      Button(shown, "OK")->click();
    });
    QCOMPARE(view.Run(), ModalResult::OK);
    QCOMPARE(title, QStringLiteral("Change Class"));
    QCOMPARE(items, (QStringList{"Apprentice Shoeing", "Open Championship", "Shoeing"}));
    QCOMPARE(shownText, QStringLiteral("Shoeing"));
    QCOMPARE(rig.competition.state.ActiveClass, 3);
    QCOMPARE(rig.activeClassShown, 2);  // on opening, and for the choice
    QVERIFY(rig.platform.dialogs.Messages().empty());
  }
};

}  // namespace quenchel

QTEST_MAIN(quenchel::ClassListViewsTest)
#include "class_list_views_test.moc"

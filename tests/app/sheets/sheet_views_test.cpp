// The judges' sheet and label windows over their models: the keys and clicks they
// forward, the three steps of the label window, and that they fit a 1024x768 screen.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "forms/form_services.h"
#include "platform/scripted_platform.h"
#include "print/grid_view.h"
#include "sheets/labels_form.h"
#include "sheets/labels_form_view.h"
#include "sheets/print_score_sheet_form.h"
#include "sheets/print_score_sheet_form_view.h"
#include "store/competition.h"
#include "store/record.h"
#include "support/modal_window.h"

namespace quenchel {

namespace {

using apptest::WhenOpen;

// Class 1 "Open" with the fields "Shoe" and "Fit", one round, one fire of two places.
struct Rig {
  Rig() {
    competition.state.ActiveClass = 1;
    competition.ClassList.AddSorted(MakeRecord({"1", "Open", "2", "1", "1", "1", "", "", "", "", "", "", "", "2"}));
    competition.FieldList.AddSorted(MakeRecord({"1", "2", "Shoe", "Fit"}));
    competition.ForgeList.AddSorted(MakeRecord({"1", "1", "North"}));
    competition.CompetitorList.AddSorted(MakeRecord({"501", "Ann", "Smith", "Reds"}));
    competition.CompetitorList.AddSorted(MakeRecord({"502", "Bob", "Hall", ""}));
    // Both competitors are scheduled in class 1, and their records differ only in the last cell.
    competition.ScheduleList.AddSorted(MakeRecord({"501", "1", "1", "1", "", "Y", "", "", "", "", "", "", "1"}));
    competition.ScheduleList.AddSorted(MakeRecord({"502", "1", "1", "1", "", "Y", "", "", "", "", "", "", "2"}));
  }
  Competition competition;
  ScriptedPlatform platform;
  // services is declared after competition and platform, so both are built before it binds to
  // them.
  FormServices services{competition, platform.Get()};
};

// Measures the outer frame, border included, against a 1024x768 screen.
bool FitsTheScreen(const QWidget& window) {
  const QSize size = window.frameGeometry().size();
  return size.width() <= 1024 && size.height() <= 768;
}

}  // namespace

class SheetViewsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void scoreSheetChoicesToggleByKeyAndOptionsRebuild() {
    Rig rig;
    TPrintScoreSheetForm form(rig.services);
    // FormShow runs before the view is made, so the view opens over a model that is already
    // filled.
    form.FormShow();
    PrintScoreSheetFormView view(form);
    bool fits = false;
    WhenOpen<PrintScoreSheetFormView>([&](PrintScoreSheetFormView& shown) {
      fits = FitsTheScreen(shown);
      auto* fields = shown.findChild<GridView*>(QStringLiteral("FieldsSG"));
      fields->setFocus();
      // Grid row 2, column 1 is the "Fit" field. The form reads the same cell back as FieldsSG
      // Cell(1, 2), which puts the column first.
      fields->setCurrentIndex(fields->model()->index(2, 1));
      QTest::keyClick(fields, Qt::Key_Space);  // "Fit" excluded
      // Ticking cbShowTeams rebuilds the sheet, so names carry their team in brackets, as in "Ann
      // Smith (Reds)".
      shown.findChild<QCheckBox*>(QStringLiteral("cbShowTeams"))->click();
      shown.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    });
    QCOMPARE(view.Run(), ModalResult::Cancel);
    QVERIFY(fits);
    QCOMPARE(form.FieldsSG().Cell(1, 2), std::string_view("Excluded"));
    QVERIFY(form.ShowTeams());
    QCOMPARE(form.Sheet().table.Cell(1, 1), std::string_view("Ann Smith (Reds)"));
    QCOMPARE(form.Sheet().table.ColCount(), 8);  // "Fit" left out
    // The rebuild also sets portrait page orientation on the scripted printing.
    QCOMPARE(rig.platform.printing.orientation, std::optional<PageOrientation>(PageOrientation::Portrait));
  }

  void labelWindowWalksItsThreeSteps() {
    Rig rig;
    TLabelsForm form(rig.services);
    // Starts from the built-in template with a name, so OK passes the name check that the next
    // test fails on purpose.
    form.layout = BuiltInLabelTemplate();
    form.layout.name = "Tags";
    LabelsFormView view(form);
    QStringList tabs;
    QString widthAfterSwitch;
    QString caption;
    int labelRows = 0;
    QString shownTop;
    int step = -1;
    bool fits = false;
    WhenOpen<LabelsFormView>([&](LabelsFormView& shown) {
      fits = FitsTheScreen(shown);
      auto* steps = shown.findChild<QTabWidget*>(QStringLiteral("Steps"));
      for (int i = 0; i < steps->count(); ++i) tabs << steps->tabText(i);
      // Switching to millimetres rewrites the width field as 63.5 and changes the measure caption.
      shown.findChild<QCheckBox*>(QStringLiteral("cbMillimetres"))->click();
      widthAfterSwitch = shown.findChild<QLineEdit*>(QStringLiteral("LabelWidth"))->text();
      caption = shown.findChild<QLabel*>(QStringLiteral("MeasureCaption"))->text();
      // Ctrl+Tab walks the steps from any field, a line box included.
      apptest::Activate(shown);
      shown.findChild<QComboBox*>(QStringLiteral("LabelTypeCB"))->setFocus();
      // The focus widget is looked up again before each press, because switching steps moves the
      // focus to another widget.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
      step = steps->currentIndex();
      // Jumps straight to step 3 to read the label grid and page through the labels.
      steps->setCurrentIndex(2);
      auto* grid = shown.findChild<GridView*>(QStringLiteral("LabelGrid"));
      labelRows = grid->model()->rowCount();
      // NextLabel moves the shown label to 2 and updates the print button's text.
      shown.findChild<QPushButton*>(QStringLiteral("NextLabel"))->click();
      shownTop = shown.findChild<QPushButton*>(QStringLiteral("PrintThisLabel"))->text();
      shown.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    });
    QCOMPARE(view.Run(), ModalResult::OK);
    QVERIFY(fits);
    QCOMPARE(tabs, (QStringList{QStringLiteral("Step 1 - Type of label sheet"), QStringLiteral("Step 2 - Label Content"),
                                QStringLiteral("Step 3 - Output of label")}));
    QCOMPARE(step, 0);  // three steps on from step 1: step 1 again
    QCOMPARE(widthAfterSwitch, QStringLiteral("63.5"));
    QCOMPARE(caption, QStringLiteral("Values in Millimetres"));
    QCOMPARE(labelRows, 3);
    QCOMPARE(form.ShownLabel(), 2);
    QCOMPARE(shownTop, QStringLiteral("Print this label x 1"));
    // OK writes the layout's column count, 3, into the competition settings.
    QCOMPARE(rig.competition.settings.LabelCols, 3);
  }

  void labelWindowKeepsItOpenOnAnAlertAndFocusesTheField() {
    Rig rig;
    TLabelsForm form(rig.services);
    form.layout = BuiltInLabelTemplate();
    // Clearing the name makes OK raise the Alert. The window stays open and moves focus to
    // LabelName, and reject then closes it with Cancel.
    form.layout.name.clear();
    LabelsFormView view(form);
    QWidget* focused = nullptr;
    WhenOpen<LabelsFormView>([&](LabelsFormView& shown) {
      apptest::Activate(shown);
      shown.findChild<QPushButton*>(QStringLiteral("OK"))->click();  // no name
      focused = apptest::Focused(shown);
      shown.reject();
    });
    QCOMPARE(view.Run(), ModalResult::Cancel);
    QCOMPARE(rig.platform.dialogs.CountShown("Alert", "You have Not named this label report"), 1);
    QVERIFY(focused != nullptr);
    QCOMPARE(focused->objectName(), QStringLiteral("LabelName"));
  }
};

}  // namespace quenchel

QTEST_MAIN(quenchel::SheetViewsTest)
#include "sheet_views_test.moc"

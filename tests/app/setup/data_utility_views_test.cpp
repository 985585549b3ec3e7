// The data utilities' windows and the wizard's page over their models: the swap grid's
// column moves by keyboard and by dragging a title, the clear-data boxes following the
// model's rules, the wizard's buttons; each fits a 1024x768 screen.

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

#include "forms/form_services.h"
#include "platform/scripted_platform.h"
#include "print/grid_table_model.h"
#include "print/grid_view.h"
#include "setup/clear_data_form.h"
#include "setup/clear_data_form_view.h"
#include "setup/swap_score_field.h"
#include "setup/swap_score_field_view.h"
#include "shell/wizard_form.h"
#include "shell/wizard_form_view.h"
#include "store/competition.h"
#include "support/modal_window.h"

namespace quenchel {

namespace {

using apptest::WhenOpen;

struct Rig {
  Rig() {
    // Builds a minimal competition: class 1 with a field record naming three fields, two
    // competitors, and one score record for competitor 500. ActiveClass is set to 1, so the forms
    // open on that class.
    competition.ClassList.AddSorted(MakeRecord({"1", "Open Championship", "3"}));
    competition.FieldList.AddSorted(MakeRecord({"1", "3", "Shoe", "Fit", "Finish"}));
    competition.CompetitorList.AddSorted(MakeRecord({"500", "Ann", "Smith"}));
    competition.CompetitorList.AddSorted(MakeRecord({"501", "Bob", "Jones"}));
    competition.ScoreList.AddSorted(MakeRecord({"500", "1", "1", "2", "3"}));
    competition.state.ActiveClass = 1;
  }
  Competition competition;
  ScriptedPlatform platform;
  // The services member is declared after competition and platform, so both are built before it
  // binds to them; moving it above them would hand it objects not yet constructed.
  FormServices services{competition, platform.Get()};
};

// Compares the widget's own size, without the window frame, with a 1024x768 screen.
bool FitsTheScreen(const QWidget& window) { return window.width() <= 1024 && window.height() <= 768; }

// Sends a synthetic left-button event straight to the viewport. The buttons argument reports the
// buttons held after the event, so a press carries LeftButton and a release carries NoButton.
void Click(QWidget& viewport, QEvent::Type type, const QPoint& at) {
  QMouseEvent event(type, at, viewport.mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&viewport, &event);
}

}  // namespace

class DataUtilityViewsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void swapColumnsMoveByKeyboardAndByDraggingATitle() {
    Rig rig;
    TSwapScoreField form(rig.services);
    form.FormActivate();
    SwapScoreFieldView view(form);
    std::vector<int> afterKeys;
    std::vector<int> afterDrag;
    int selectedColumn = -1;
    bool fits = false;
    QString classShown;
    WhenOpen<SwapScoreFieldView>([&](SwapScoreFieldView& shown) {
      fits = FitsTheScreen(shown);
      classShown = shown.findChild<QLabel*>(QStringLiteral("ClassName"))->text();
      auto* grid = shown.findChild<GridView*>(QStringLiteral("SwapGrid"));
      // Makes row 1, column 2 current, which puts the first field under the cursor before the
      // keyboard move.
      grid->setCurrentIndex(grid->gridModel().index(1, 2));
      // Ctrl+Right moves the current field one place right. From {1, 2, 3} the first two fields
      // swap to {2, 1, 3}, and the current cell follows the field from column 2 to column 3.
      QTest::keyClick(grid, Qt::Key_Right, Qt::ControlModifier);
      afterKeys = form.Order();
      selectedColumn = grid->currentIndex().column();
      // Ctrl+Left moves the field back, so the drag below starts again from {1, 2, 3}.
      QTest::keyClick(grid, Qt::Key_Left, Qt::ControlModifier);
      // Row 0 holds the column titles. Pressing on column 4's title and releasing over column 2's
      // drags the third field to the front, so {1, 2, 3} becomes {3, 1, 2}.
      const QPoint title = grid->visualRect(grid->gridModel().index(0, 4)).center();
      const QPoint target = grid->visualRect(grid->gridModel().index(0, 2)).center();
      Click(*grid->viewport(), QEvent::MouseButtonPress, title);
      Click(*grid->viewport(), QEvent::MouseButtonRelease, target);
      afterDrag = form.Order();
      // Queues a yes for the dialog that OK brings up. The last check shows that the new order was
      // then applied to the stored scores.
      rig.platform.dialogs.Answer(true);
      shown.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    });
    QCOMPARE(view.Run(), ModalResult::OK);
    QVERIFY(fits);
    QCOMPARE(classShown, QStringLiteral("Open Championship"));
    QCOMPARE(afterKeys, (std::vector<int>{2, 1, 3}));
    QCOMPARE(selectedColumn, 3);
    QCOMPARE(afterDrag, (std::vector<int>{3, 1, 2}));
    // Competitor 500's score cells held "1", "2" and "3". After the {3, 1, 2} order is applied,
    // the first score cell holds the old third value, "3".
    QCOMPARE(rig.competition.ScoreList.First()->Cell(2), std::string_view("3"));
  }

  void clearDataBoxesFollowTheRules() {
    Rig rig;
    TfmClearData form(rig.services);
    form.FormActivate();
    ClearDataFormView view(form);
    bool fits = false;
    bool scoresTicked = false;
    bool scoresStillTicked = false;
    // Starts out true, so the later check passes only if the box really was read as disabled.
    bool renumberEnabledAtFirst = true;
    QString label;
    WhenOpen<ClearDataFormView>([&](ClearDataFormView& shown) {
      fits = FitsTheScreen(shown);
      auto* scores = shown.findChild<QCheckBox*>(QStringLiteral("DeleteScores"));
      renumberEnabledAtFirst = shown.findChild<QCheckBox*>(QStringLiteral("Renumber"))->isEnabled();
      // Ticking DeleteAll also ticks DeleteScores, and the status label then counts both of the
      // rig's competitors.
      shown.findChild<QCheckBox*>(QStringLiteral("DeleteAll"))->click();
      scoresTicked = scores->isChecked();
      label = shown.findChild<QLabel*>(QStringLiteral("StatusLabel"))->text();
      // With DeleteAll ticked, clicking DeleteScores is refused. The box stays ticked, and the
      // Please Note message is shown exactly once.
      scores->click();
      scoresStillTicked = scores->isChecked();
      shown.findChild<QPushButton*>(QStringLiteral("Close"))->click();
    });
    view.Run();
    QVERIFY(fits);
    QVERIFY(!renumberEnabledAtFirst);
    QVERIFY(scoresTicked);
    QCOMPARE(label, QStringLiteral("2 of 2 competitors to be deleted"));
    QVERIFY(scoresStillTicked);
    QCOMPARE(rig.platform.dialogs.CountShown("Please Note",
                                             "As Delete all Competitors is checked you can't change this setting"),
             1);
    // StatusList holds two entries, the same as the rig's two competitors.
    QCOMPARE(form.StatusList().size(), std::size_t{2});
  }

  void wizardPageShowsItsStepAndAnswersItsButtons() {
    // Steps 0, 4 and 7 cover both ends and a middle. Back is expected hidden only on step 0, and
    // Next only on step 7.
    for (const int step : {0, 4, 7}) {
      WizardForm page;
      page.ShowStep(step);
      WizardFormView view(page);
      bool fits = false;
      bool back = false;
      bool next = false;
      QString title;
      QString heading;
      WhenOpen<WizardFormView>([&](WizardFormView& shown) {
        fits = FitsTheScreen(shown);
        title = shown.windowTitle();
        heading = shown.findChild<QLabel*>(QStringLiteral("Heading"))->text();
        back = shown.findChild<QPushButton*>(QStringLiteral("Back"))->isVisible();
        next = shown.findChild<QPushButton*>(QStringLiteral("Next"))->isVisible();
        // On step 7, where Next is hidden, Back is clicked and the page returns No. On the other
        // steps Next returns Yes.
        shown.findChild<QPushButton*>(QString::fromLatin1(step == 7 ? "Back" : "Next"))->click();
      });
      QCOMPARE(view.Run(), step == 7 ? ModalResult::No : ModalResult::Yes);
      QVERIFY(fits);
      // The title and heading are compared with the model's own Caption and Heading, so the check
      // holds whatever text each step has.
      QCOMPARE(title, QString::fromStdString(page.Caption()));
      QCOMPARE(heading, QString::fromStdString(page.Heading()));
      QCOMPARE(back, step != 0);
      QCOMPARE(next, step != 7);
    }
  }
};

}  // namespace quenchel

QTEST_MAIN(quenchel::DataUtilityViewsTest)
#include "data_utility_views_test.moc"

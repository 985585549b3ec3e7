// The class form's window over its model: the six steps, the controls of each, and the
// events it forwards (typing, leaving fields, changing steps, the setting buttons, cells
// of the rounds table, closing).

#include "forms/form_services.h"
#include "setup/class_edit_form_view.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <chrono>

#include "platform/scripted_platform.h"
#include "print/grid_view.h"
#include "prompts/get_date_form.h"
#include "prompts/get_value_form.h"
#include "prompts/question_radio_form.h"
#include "prompts/time_form.h"
#include "setup/class_edit_form.h"
#include "store/competition.h"
#include "support/modal_window.h"

namespace quenchel {

namespace {

using apptest::Button;
using apptest::WhenOpen;

// A new shoeing class, opened as the class list opens it.
struct Rig {
  Rig() {
    // Queued ahead of OpenAddMode so that the prompts opened while a class is being added get
    // answers: the question form takes option 1, and the date form takes a calendar day.
    scripted.forms.Then([](Form& form) {
      dynamic_cast<QuestionRadioForm&>(form).rg_OptionsClick(1);
      return ModalResult::OK;
    });
    scripted.forms.Then([](Form& form) {
      dynamic_cast<GetDateForm&>(form).CalendarClick(std::chrono::year{2026} / 4 / 18);
      return ModalResult::OK;
    });
    // Set before Reset and OpenAddMode, so the window opens with the title "Add Class".
    form.Caption = TClassEditForm::kAddCaption;
    form.Reset();
    form.OpenAddMode();
    // Cleared so that each test counts only the dialogs its window raises.
    scripted.dialogs.ClearMessages();
  }
  Competition competition;
  ScriptedPlatform scripted;
  Platform platform = scripted.Get();
  // Declared after competition and platform, which members built in declaration order must already
  // hold when the form's services are created.
  TClassEditForm form{FormServices{competition, platform, nullptr, {}}};
};

// Returns the first line edit whose text equals the given text, or nullptr; used to find the
// field-count edit by its default "5".
QLineEdit* EditWithText(QWidget& window, const QString& text) {
  for (QLineEdit* edit : window.findChildren<QLineEdit*>())
    if (edit->text() == text) return edit;
  return nullptr;
}

// Typing goes to the focused control only in the active window.
void Activate(QWidget& window) {
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Reads the display data of one cell of the grid's model as a string.
QString Cell(GridView& grid, int row, int column) { return grid.model()->index(row, column).data().toString(); }

// Uses isHidden rather than isVisible, because widgets on a tab that is not current are never
// visible, yet only explicitly hidden ones are left out; with the default count of 5, six edits
// are unhidden and the result is 5.
int VisibleTitleEdits(QTabWidget& steps) {
  int shown = 0;
  for (QLineEdit* edit : steps.widget(TClassEditForm::kFieldsStep)->findChildren<QLineEdit*>())
    if (!edit->isHidden()) ++shown;
  return shown - 1;  // the field count itself
}

}  // namespace

class ClassEditFormViewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void opensOnStepOneWithSixSteps() {
    Rig rig;
    ClassEditFormView view(rig.form);
    QString title;
    QStringList steps;
    bool nameFocused = false;
    int titles = 0;
    QStringList missing;
    WhenOpen<ClassEditFormView>([&](ClassEditFormView& shown) {
      title = shown.windowTitle();
      for (int i = 0; i < shown.Steps().count(); ++i) steps << shown.Steps().tabText(i);
      QWidget* focused = shown.focusWidget();
      // The name field is taken to be the first line edit of step 0; value(0) gives nullptr on an
      // empty list, and the null check keeps that from counting as focused.
      nameFocused = focused != nullptr && focused == shown.Steps().widget(0)->findChildren<QLineEdit*>().value(0);
      titles = VisibleTitleEdits(shown.Steps());
      // A caption is recorded as missing when no button carries it, so an empty list means all
      // eleven are present.
      for (const char* caption : {"&Rounds", "&Duration", "&No. Comps", "&Get ready time", "Start time",
                                  "Change over time", "Date", "&Edit Forges and Type", "&Horses", "&OK", "&Close"})
        if (Button(shown, caption) == nullptr) missing << caption;
      // OK closes the window, so Run returns ModalResult::OK.
      Button(shown, "&OK")->click();
    });
    QCOMPARE(view.Run(), ModalResult::OK);
    QCOMPARE(title, QStringLiteral("Add Class"));
    QCOMPARE(steps, (QStringList{"Step 1 - Class name", "Step 2 - Score fields", "Step 3 - (Schedule) Round times",
                                 "Step 4 - (Schedule) Forges", "Step 5 - (Schedule) Horses", "Step 6 - Summary"}));
    QVERIFY(nameFocused);
    QCOMPARE(titles, 5);
    QCOMPARE(missing, QStringList{});
    // Nothing is typed in this test, so UnsavedData was already set when the rig opened the form
    // in add mode.
    QVERIFY(rig.competition.state.UnsavedData);
  }

  void typingAndChangingStepsGoThroughTheModel() {
    Rig rig;
    ClassEditFormView view(rig.form);
    int refusedStep = -1;
    QString roundTwoStart;
    QString summaryRounds;
    int titles = 0;
    QString required;
    WhenOpen<ClassEditFormView>([&](ClassEditFormView& shown) {
      Activate(shown);
      QTabWidget& steps = shown.Steps();
      // Asking for the summary before a name is entered is refused: after the events are
      // processed, the tabs are back on the name step and one "Class Name not Entered" message has
      // been shown.
      steps.setCurrentIndex(TClassEditForm::kSummaryStep);
      QApplication::processEvents();
      refusedStep = steps.currentIndex();
      QLineEdit* name = steps.widget(0)->findChildren<QLineEdit*>().value(0);
      QTest::keyClicks(name, "Open Shoeing");
      QTest::keyClick(name, Qt::Key_Return);  // on to the short name
      // After Enter, the focus is in the short-name edit, so the typing goes there.
      QTest::keyClicks(shown.focusWidget(), "OS");

      steps.setCurrentIndex(TClassEditForm::kFieldsStep);
      QLineEdit* count = EditWithText(shown, "5");
      // Selecting all first makes "3" replace the count instead of adding to it, which leaves
      // three title edits unhidden.
      count->selectAll();
      QTest::keyClicks(count, "3");
      titles = VisibleTitleEdits(steps);

      steps.setCurrentIndex(TClassEditForm::kRoundsStep);
      // Row 2, column 1 of the rounds table, which the test expects to read "09:05".
      roundTwoStart = Cell(*steps.widget(TClassEditForm::kRoundsStep)->findChild<GridView*>(), 2, 1);
      steps.setCurrentIndex(TClassEditForm::kHorsesStep);
      // required stays empty unless some label ends with "Horses Required"; the test expects it to
      // stay empty.
      for (QLabel* label : shown.findChildren<QLabel*>())
        if (label->text().endsWith("Horses Required")) required = label->text();
      steps.setCurrentIndex(TClassEditForm::kSummaryStep);
      // Row 4, column 1 of the summary grid, expected to read ": 4".
      summaryRounds = Cell(*steps.widget(TClassEditForm::kSummaryStep)->findChild<GridView*>(), 4, 1);
      // Close makes Run return Cancel, yet the model keeps the name and short name, because typing
      // went through it as it happened.
      Button(shown, "&Close")->click();
    });
    QCOMPARE(view.Run(), ModalResult::Cancel);
    QCOMPARE(refusedStep, static_cast<int>(TClassEditForm::kNameStep));
    QCOMPARE(rig.scripted.dialogs.CountShown("Class Name not Entered", "You have not entered a name for this Class!"),
             1);
    QCOMPARE(rig.form.ClassName, std::string("Open Shoeing"));
    QCOMPARE(rig.form.ShortClassName, std::string("OS"));
    QCOMPARE(titles, 3);
    QCOMPARE(rig.form.F[3], std::string());  // Close drops the titles no longer shown
    QCOMPARE(roundTwoStart, QStringLiteral("09:05"));
    QCOMPARE(required, QString());
    QCOMPARE(summaryRounds, QStringLiteral(": 4"));
    QVERIFY(rig.competition.state.UnsavedData);
  }

  void settingButtonsAndRoundCellsOpenTheirPrompts() {
    Rig rig;
    rig.form.ClassName = "Open";
    // Queued after the rig's two answers, so the Rounds button's value prompt gets 5 and the
    // clicked cell's time prompt gets "11:00".
    rig.scripted.forms.Then([](Form& form) {
      dynamic_cast<GetValueForm&>(form).SetValue(5);
      return ModalResult::OK;
    });
    rig.scripted.forms.Then([](Form& form) {
      dynamic_cast<TTimeForm&>(form).PickedTime = "11:00";
      return ModalResult::OK;
    });
    ClassEditFormView view(rig.form);
    QString rounds;
    QString roundThreeStart;
    WhenOpen<ClassEditFormView>([&](ClassEditFormView& shown) {
      shown.Steps().setCurrentIndex(TClassEditForm::kRoundsStep);
      Button(shown, "&Rounds")->click();
      for (QLabel* label : shown.Steps().widget(TClassEditForm::kRoundsStep)->findChildren<QLabel*>())
        if (label->text() == "5") rounds = label->text();
      auto* grid = shown.Steps().widget(TClassEditForm::kRoundsStep)->findChild<GridView*>();
      const QRect cell = grid->visualRect(grid->model()->index(3, 1));
      // A click on the start cell of row 3 opens the time prompt and writes the answered time back
      // into that cell.
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
      roundThreeStart = Cell(*grid, 3, 1);
      QTest::keyClick(&shown, Qt::Key_Escape);
    });
    QCOMPARE(view.Run(), ModalResult::Cancel);
    QCOMPARE(rounds, QStringLiteral("5"));
    // Five rounds give the model's grid a row count of 6.
    QCOMPARE(rig.form.RoundsGrid.RowCount(), 6);
    QCOMPARE(roundThreeStart, QStringLiteral("11:00"));
    // Zero means every prompt that opened had a queued answer of the expected type.
    QCOMPARE(rig.scripted.forms.UnexpectedForms(), 0);
    QVERIFY(rig.competition.state.UnsavedData);  // Escape closes as Close does
  }

  // Enter and Space pick a round's cell as a click does.
  void theKeyboardPicksARoundCell() {
    Rig rig;
    rig.form.ClassName = "Open";
    rig.scripted.forms.Then([](Form& form) {
      dynamic_cast<GetValueForm&>(form).SetValue(5);
      return ModalResult::OK;
    });
    // Each time prompt takes the next queued time: Space on row 3 gets "11:00", then Return on row
    // 4 gets "12:30".
    for (const char* time : {"11:00", "12:30"})
      rig.scripted.forms.Then([time](Form& form) {
        dynamic_cast<TTimeForm&>(form).PickedTime = time;
        return ModalResult::OK;
      });
    ClassEditFormView view(rig.form);
    bool gridFocused = false;
    QStringList starts;
    WhenOpen<ClassEditFormView>([&](ClassEditFormView& shown) {
      Activate(shown);
      shown.Steps().setCurrentIndex(TClassEditForm::kRoundsStep);
      Button(shown, "&Rounds")->click();
      auto* grid = shown.findChild<GridView*>(QStringLiteral("RoundsGrid"));
      grid->setFocus();
      gridFocused = grid->hasFocus();
      for (const auto& [row, key] : {std::pair{3, Qt::Key_Space}, std::pair{4, Qt::Key_Return}}) {
        // Puts the cursor on the start column of the row, because the key acts on the current
        // cell.
        grid->setCurrentIndex(grid->model()->index(row, 1));
        QTest::keyClick(grid, key);
        starts << Cell(*grid, row, 1);
      }
      shown.reject();
    });
    view.Run();
    QVERIFY(gridFocused);
    QCOMPARE(starts, (QStringList{"11:00", "12:30"}));
    QCOMPARE(rig.scripted.forms.UnexpectedForms(), 0);
  }

  void enterInTheLocationKeepsTheTypedPlace() {
    Rig rig;
    ClassEditFormView view(rig.form);
    QString shown;
    bool movedOn = false;
    WhenOpen<ClassEditFormView>([&](ClassEditFormView& window) {
      Activate(window);
      auto* location = window.Steps().widget(0)->findChild<QComboBox*>();
      location->setFocus();
      // Selecting all first makes the typed place replace the current text.
      location->lineEdit()->selectAll();
      QTest::keyClicks(location->lineEdit(), "North Forge Shed");
      QTest::keyClick(location->lineEdit(), Qt::Key_Return);
      shown = location->currentText();
      // Enter is expected to move the focus on while keeping the typed place as the combo's
      // current text and in LocationCB.
      movedOn = !location->hasFocus();
      Button(window, "&Close")->click();
    });
    view.Run();
    QCOMPARE(shown, QStringLiteral("North Forge Shed"));
    QCOMPARE(rig.form.LocationCB, std::string("North Forge Shed"));
    QVERIFY(movedOn);
  }

  void leavingARepeatedNameReturnsToIt() {
    Rig rig;
    // A class named "Open" already exists under number 7, so typing the same name clashes with it.
    rig.competition.ClassList.AddSorted(MakeRecord({"7", "Open"}));
    ClassEditFormView view(rig.form);
    bool backInName = false;
    WhenOpen<ClassEditFormView>([&](ClassEditFormView& shown) {
      Activate(shown);
      QLineEdit* name = shown.Steps().widget(0)->findChildren<QLineEdit*>().value(0);
      QTest::keyClicks(name, "Open");
      QTest::keyClick(name, Qt::Key_Tab);
      // Tab after the clashing name shows the "Duplicate Class Name" message and puts the focus
      // back in the name field.
      backInName = shown.focusWidget() == name;
      shown.reject();
    });
    view.Run();
    QVERIFY(backInName);
    QCOMPARE(rig.scripted.dialogs.CountShown("Duplicate Class Name", "Class Name: 'Open' is duplicated"), 1);
  }

  // Pictures of every step, for looking at the layout: set QUENCHEL_SCREENSHOT_DIR.
  void picturesOfEveryStep() {
    const QString folder = qEnvironmentVariable("QUENCHEL_SCREENSHOT_DIR");
    // Skipped unless the folder is given, so normal runs write no files.
    if (folder.isEmpty()) QSKIP("QUENCHEL_SCREENSHOT_DIR not set");
    Rig rig;
    rig.form.ClassName = "Open Shoeing";
    rig.form.ShortClassName = "OS";
    // Gives row 4, column 2 some text, so the pictures show a filled cell.
    rig.form.RoundsGrid.SetCell(4, 2, "Lunch");
    ClassEditFormView view(rig.form);
    bool saved = true;
    WhenOpen<ClassEditFormView>([&](ClassEditFormView& shown) {
      for (int step = 0; step < TClassEditForm::kStepCount; ++step) {
        shown.Steps().setCurrentIndex(step);
        QApplication::processEvents();
        // save is called first in the &&, so every step is still saved after an earlier failure,
        // while saved stays false once any save has failed.
        saved = shown.grab().save(QDir(folder).filePath(QStringLiteral("class-step-%1.png").arg(step + 1))) && saved;
      }
      shown.reject();
    });
    view.Run();
    QVERIFY(saved);
  }
};

}  // namespace quenchel

QTEST_MAIN(quenchel::ClassEditFormViewTest)
#include "class_edit_form_view_test.moc"

// The small prompts' windows with the keyboard: what a number field lets in, the question's
// first choice, Enter on a focused button, on a choice and on a day of the calendar.

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "prompts/get_date_form.h"
#include "prompts/get_date_form_view.h"
#include "prompts/get_value_form.h"
#include "prompts/get_value_form_view.h"
#include "prompts/question_radio_form.h"
#include "prompts/question_radio_form_view.h"
#include "support/modal_window.h"

namespace quenchel {

namespace {

using apptest::Button;
using apptest::WhenOpen;

// Key clicks only reach the focused widget of an active window, so each test that types waits for
// activation first.
void Activate(QWidget& window) {
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class PromptViewsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void numberPromptLetsOnlyDigitsIn() {
    struct Case {
      const char* typed;
      QString shown;
      int value;
    };
    // Letters are dropped and digits kept, so "5a0b0" leaves 500. A minus sign is not let in
    // either, so "-3" gives 3. Text with no digit leaves an empty field and a value of 0.
    const Case cases[] = {{"abc", "", 0}, {"five hundred", "", 0}, {"5a0b0", "500", 500}, {"-3", "3", 3}};
    for (const Case& c : cases) {
      GetValueForm form;
      form.Heading = "Number of Rounds";
      form.EditValue = "4";
      GetValueFormView view(form);
      QString shown;
      WhenOpen<GetValueFormView>([&](GetValueFormView& window) {
        Activate(window);
        auto* edit = qobject_cast<QLineEdit*>(window.focusWidget());
        QVERIFY(edit != nullptr);
        QTest::keyClick(edit, Qt::Key_Backspace);  // the shown value is selected: empty it
        QTest::keyClicks(edit, c.typed);
        shown = edit->text();
        // Return accepts the prompt, so Run gives OK even when the field is empty.
        QTest::keyClick(edit, Qt::Key_Return);
      });
      QCOMPARE(view.Run(), ModalResult::OK);
      QCOMPARE(shown, c.shown);
      QCOMPARE(form.Value(), c.value);
    }
  }

  void enterOnAFocusedButtonPressesIt() {
    GetValueForm form;
    form.EditValue = "4";
    GetValueFormView view(form);
    bool cancelFocused = false;
    WhenOpen<GetValueFormView>([&](GetValueFormView& window) {
      Activate(window);
      QPushButton* cancel = Button(window, "&Cancel");
      // Return on the focused Cancel button presses that button, not another one, so Run gives
      // Cancel.
      cancel->setFocus();
      cancelFocused = cancel->hasFocus();
      QTest::keyClick(cancel, Qt::Key_Return);
    });
    QCOMPARE(view.Run(), ModalResult::Cancel);
    QVERIFY(cancelFocused);
  }

  void questionOpensWithTheFirstChoiceChecked() {
    QuestionRadioForm form;
    form.Question = "Which type of Class?";
    // Choices are numbered from 1, and Answer gives the number of the chosen one.
    form.SetChoiceCount(2);
    form.SetChoiceText(1, "Shoeing Class");
    form.SetChoiceText(2, "Shoemaking Class");
    QuestionRadioFormView view(form);
    QString checked;
    WhenOpen<QuestionRadioFormView>([&](QuestionRadioFormView& window) {
      for (QRadioButton* choice : window.findChildren<QRadioButton*>())
        if (choice->isChecked()) checked = choice->text();
      Button(window, "&OK")->click();
    });
    QCOMPARE(view.Run(), ModalResult::OK);
    QCOMPARE(checked, QStringLiteral("Shoeing Class"));
    QCOMPARE(form.Answer(), 1);
  }

  void enterOnAChoiceAnswersWithIt() {
    QuestionRadioForm form;
    form.Question = "Which type of Class?";
    form.SetChoiceCount(2);
    form.SetChoiceText(1, "Shoeing Class");
    form.SetChoiceText(2, "Shoemaking Class");
    QuestionRadioFormView view(form);
    WhenOpen<QuestionRadioFormView>([&](QuestionRadioFormView& window) {
      Activate(window);
      // The first choice's button is found by its object name.
      QRadioButton* first = window.findChild<QRadioButton*>(QStringLiteral("rg_Options1"));
      first->setFocus();
      QTest::keyClick(first, Qt::Key_Down);  // the arrow moves to and checks the second
      // Return goes to whichever widget has focus after the arrow key and answers with the checked
      // second choice.
      QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    });
    QCOMPARE(view.Run(), ModalResult::OK);
    QCOMPARE(form.Answer(), 2);
  }

  void enterOnADayTakesIt() {
    GetDateForm form;
    form.Heading = "Date of Competion";
    form.SetDate(std::chrono::year{2026} / 12 / 13);
    GetDateFormView view(form);
    WhenOpen<GetDateFormView>([&](GetDateFormView& window) {
      Activate(window);
      auto* calendar = window.findChild<QCalendarWidget*>(QStringLiteral("Calendar"));
      calendar->setFocus();
      // After setFocus on the calendar, focus rests on the widget showing the days, so that is
      // where the keys are sent.
      QWidget* days = window.focusWidget();
      QTest::keyClick(days, Qt::Key_Right);
      // Right moves the selection one day later and Return takes it, so the form holds the next
      // day, written as day/month/year.
      QTest::keyClick(days, Qt::Key_Return);
    });
    QCOMPARE(view.Run(), ModalResult::OK);
    QCOMPARE(form.DateText(), "14/12/2026");
  }
};

}  // namespace quenchel

QTEST_MAIN(quenchel::PromptViewsTest)
#include "prompt_views_test.moc"

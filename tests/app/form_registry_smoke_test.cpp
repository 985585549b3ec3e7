// Every form of the program has a view and every view a form: each opens offscreen over a
// sample competition, shows, and closes without a message box.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/form_services.h"
#include "all_views.h"
#include "file/atomic_file.h"
#include "file/competition_file.h"
#include "platform/qt_form_host.h"
#include "platform/scripted_platform.h"
#include "print/grid_view.h"
#include "print/print_preview_form.h"
#include "print/print_state.h"
#include "prompts/get_date_form.h"
#include "prompts/get_value_form.h"
#include "prompts/question_radio_form.h"
#include "prompts/text_edit_form.h"
#include "prompts/time_form.h"
#include "reports/batch_forms.h"
#include "reports/change_report_form.h"
#include "reports/active_report_form.h"
#include "reports/report_edit_form.h"
#include "reports/report_list_form.h"
#include "schedule/foot_form.h"
#include "schedule/edit_sched_form.h"
#include "schedule/sched_search_form.h"
#include "scoring/score_edit_form.h"
#include "scoring/score_grid_form.h"
#include "setup/access_utilities_base.h"
#include "setup/change_class_form.h"
#include "setup/clear_data_form.h"
#include "setup/class_edit_form.h"
#include "setup/class_grid_form.h"
#include "setup/comp_form.h"
#include "setup/defaults_form.h"
#include "setup/score_class_form.h"
#include "setup/setup_fonts_form.h"
#include "setup/edit_team_form.h"
#include "setup/import_competitors_form.h"
#include "setup/striker_base.h"
#include "setup/swap_score_field.h"
#include "setup/team_grid_form.h"
#include "sheets/labels_form.h"
#include "sheets/labels_grid_form.h"
#include "sheets/print_score_sheet_form.h"
#include "shell/about_form.h"
#include "shell/splash_form.h"
#include "shell/wizard_form.h"
#include "store/competition.h"

namespace quenchel {

// A Qt Test case over the program's forms: QTEST_MAIN runs initTestCase first and then each other
// private slot in the order declared. Every slot calls Makers afresh, so each form is built new
// for each test and destroyed at the end of its loop pass.
class FormRegistrySmokeTest : public QObject {
  Q_OBJECT

  using MakeForm = std::function<std::unique_ptr<Form>()>;

  // One maker per form of the program, by the form's name.
  std::vector<MakeForm> Makers() {
    // Plain references, so the lambdas below can capture the competition and the scripted platform
    // by reference; every maker builds a new form on each call and shares these two objects with
    // every other form.
    Competition& c = competition_;
    ScriptedPlatform& p = scripted_;
    return {
        [] { return std::make_unique<About1>(); },
        [] { return std::make_unique<SplashForm>(); },
        [] { return std::make_unique<TextEditForm>(); },
        [] { return std::make_unique<GetValueForm>(); },
        [] { return std::make_unique<QuestionRadioForm>(); },
        [] { return std::make_unique<TTimeForm>(); },
        [] { return std::make_unique<GetDateForm>(); },
        [&c] { return std::make_unique<TDefaultsForm>(c); },
        [this] { return std::make_unique<TSetUpFontsForm>(services_); },
        [this] { return std::make_unique<TChangeClassForm>(services_); },
        [this] { return std::make_unique<TClassGridForm>(services_); },
        [this] { return std::make_unique<TClassEditForm>(services_); },
        [this] { return std::make_unique<TScoreClassForm>(services_); },
        [this] { return std::make_unique<TCompForm>(services_, DefaultFileWriter()); },
        [this] { return std::make_unique<TAddEditCompForm>(services_); },
        [&c] { return std::make_unique<TfmFindComp>(c); },
        [this] { return std::make_unique<TTeamForm>(services_); },
        [] { return std::make_unique<TEditTeamForm>(); },
        [&c] { return std::make_unique<TStrikerBase>(c); },
        [&c] {
          // The import form is given what ReadCompetitorImport makes of a CSV text with a heading
          // line and one competitor row whose number cell is empty.
          return std::make_unique<TImportCompetitorsForm>(
              ReadCompetitorImport(c, "Number,First name,Last name,Classes\n,Bob,Jones,1\n"));
        },
        [this] { return std::make_unique<TActiveReportGridForm>(services_, DefaultFileWriter()); },
        [this, &c, &p] { return std::make_unique<TPrintPreviewForm>(c, print_, p.dialogs, p.printing); },
        [&c, &p] { return std::make_unique<TSchedSearchForm>(c, p.dialogs); },
        [this, &c] { return std::make_unique<TFootForm>(c, platform_); },
        [this] { return std::make_unique<TEditSchedForm>(services_, nullptr, DefaultFileWriter()); },
        [this] { return std::make_unique<TScoreGridForm>(services_, nullptr); },
        [this] { return std::make_unique<TScoreEditForm>(services_); },
        [this] {
          // The form's activation step runs once here, before the host shows it; the other makers
          // only construct their forms.
          auto form = std::make_unique<TfmClearData>(services_);
          form->FormActivate();
          return form;
        },
        [this] {
          // Same as above: FormActivate runs before the form is handed to the host.
          auto form = std::make_unique<TSwapScoreField>(services_);
          form->FormActivate();
          return form;
        },
        [] { return std::make_unique<TAccessUtilitiesBase>(); },
        [] {
          auto form = std::make_unique<WizardForm>();
          // The wizard is opened on step 3 rather than on the step its constructor leaves it at.
          form->ShowStep(3);
          return form;
        },
        [this] { return std::make_unique<TAddEditReportForm>(services_); },
        [this] { return std::make_unique<TSelectReportGridForm>(services_); },
        [this] { return std::make_unique<TChangeActiveReportForm>(services_); },
        [this] { return std::make_unique<TBatchPrintReportsForm>(services_); },
        [this] { return std::make_unique<TfmEditBatchReports>(services_); },
        [] { return std::make_unique<TfmBatchTitle>(); },
        [this] { return std::make_unique<TPrintScoreSheetForm>(services_); },
        [this] { return std::make_unique<TLabelsGridForm>(services_); },
        [this] { return std::make_unique<TLabelsForm>(services_); },
    };
  }

 private slots:
  // Runs once before every other slot. The path is built by string-literal concatenation with the
  // QUENCHEL_EXAMPLES_DIR macro; the load must return 1, and any messages it raises go to a
  // throwaway ScriptedDialogs. RegisterAllViews must fill host_ before any form is shown.
  void initTestCase() {
    ScriptedDialogs ignored;
    QVERIFY(LoadCompetitionFile(competition_, QUENCHEL_EXAMPLES_DIR "/spring-show.FCR", ignored) == 1);
    RegisterAllViews(host_);
  }

  void everyFormHasAViewAndEveryViewAForm() {
    std::vector<std::string> forms;
    // FormName's result is copied into a std::string while the temporary form is still alive; the
    // form is destroyed at the end of that statement.
    for (const MakeForm& make : Makers()) forms.emplace_back(make()->FormName());
    std::sort(forms.begin(), forms.end());
    // Passes only if RegisteredNames gives the same names in the same sorted order; a form listed
    // twice, a form without a view or a view without a form all show as a difference.
    QCOMPARE(host_.RegisteredNames(), forms);
  }

  // The host's ShowModal does not return until the form's window closes, so a timer started
  // beforehand closes it. shown becomes true only if some visible modal window appeared. scripted_
  // is shared by every form, so the message check after each form catches the first form that
  // recorded a message.
  void everyFormOpensShowsAndClosesWithoutAMessage() {
    for (const MakeForm& make : Makers()) {
      const std::unique_ptr<Form> form = make();
      const QString name = QString::fromStdString(std::string(form->FormName()));
      bool shown = false;
      // Closes the form's window once it is up (and any window it opened on top).
      QTimer closer;
      // Using the timer as the context object drops this connection when closer is destroyed at
      // the end of the pass. activeModalWidget is the topmost modal window, so a box or form
      // opened over the form is closed first, and the form on a later tick.
      connect(&closer, &QTimer::timeout, &closer, [&shown] {
        if (QWidget* window = QApplication::activeModalWidget()) {
          shown = shown || window->isVisible();
          window->close();
        }
      });
      // Started before ShowModal because that call blocks; every 20 ms the lambda looks for a
      // window to close.
      closer.start(20);
      host_.ShowModal(*form);
      closer.stop();
      QVERIFY2(shown, qPrintable(name + " showed no window"));
      const auto& messages = scripted_.dialogs.Messages();
      QVERIFY2(messages.empty(),
               qPrintable(name + " showed: " + (messages.empty() ? QString() : QString::fromStdString(messages[0].text))));
    }
  }

  // Every control carries the model's name for it, a button showing only a picture has a
  // name for screen readers, and every grid takes the keyboard focus.
  void everyControlIsNamedAndEveryGridTakesTheFocus() {
    // Faults from every form are gathered and reported together in one failure at the end.
    QStringList faults;
    for (const MakeForm& make : Makers()) {
      const std::unique_ptr<Form> form = make();
      const QString name = QString::fromStdString(std::string(form->FormName()));
      QTimer closer;
      // Each tick that finds a modal window checks every widget in it and then closes it.
      connect(&closer, &QTimer::timeout, &closer, [&] {
        QWidget* window = QApplication::activeModalWidget();
        if (window == nullptr) return;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
          // Only controls the form itself placed are judged; Qt's own inner widgets are skipped by
          // InsideAControl.
          if (!IsControl(*widget) || InsideAControl(*widget, *window)) continue;
          // Names the fault by form name and widget class, e.g. "TDefaultsForm QLineEdit".
          const QString where = name + QLatin1Char(' ') + QString::fromLatin1(widget->metaObject()->className());
          if (widget->objectName().isEmpty()) faults << where + QStringLiteral(" has no name");
          const auto* button = qobject_cast<QAbstractButton*>(widget);
          // A picture-only button is one with empty text and a non-null icon; it passes only when
          // it has an accessible name.
          if (button != nullptr && button->text().isEmpty() && !button->icon().isNull() &&
              button->accessibleName().isEmpty())
            faults << where + QLatin1Char(' ') + widget->objectName() + QStringLiteral(" shows a picture unnamed");
          // The focus policy must include the TabFocus bit, so the grid can be reached with the
          // Tab key.
          if (qobject_cast<GridView*>(widget) != nullptr && !(widget->focusPolicy() & Qt::TabFocus))
            faults << where + QLatin1Char(' ') + widget->objectName() + QStringLiteral(" takes no focus");
        }
        window->close();
      });
      closer.start(20);
      host_.ShowModal(*form);
      closer.stop();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
  }

 private:
  // What the user works: buttons, fields, lists, grids, tabs, calendars.
  static bool IsControl(const QWidget& widget) {
    // qobject_cast matches subclasses too: QAbstractButton takes push, tool, check and radio
    // buttons, and QAbstractItemView takes every list, table and tree view.
    return qobject_cast<const QAbstractButton*>(&widget) != nullptr ||
           qobject_cast<const QLineEdit*>(&widget) != nullptr || qobject_cast<const QComboBox*>(&widget) != nullptr ||
           qobject_cast<const QAbstractItemView*>(&widget) != nullptr ||
           qobject_cast<const QTabWidget*>(&widget) != nullptr || qobject_cast<const QTabBar*>(&widget) != nullptr ||
           qobject_cast<const QCalendarWidget*>(&widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr;
  }

  // The parts Qt builds inside a control (a combo box's field, a table's scroll bars and
  // corner button, a tab bar's arrows) belong to that control.
  static bool InsideAControl(const QWidget& widget, const QWidget& window) {
    // Walks up the parents, stopping before the window itself. Any control or scroll area above
    // the widget makes it an inner part, so a control that sits inside a scroll area on a form is
    // skipped as well.
    for (const QWidget* parent = widget.parentWidget(); parent != nullptr && parent != &window;
         parent = parent->parentWidget())
      if (IsControl(*parent) || qobject_cast<const QAbstractScrollArea*>(parent) != nullptr) return true;
    return false;
  }

  // Members are initialised in declaration order: platform_ is taken from scripted_ after it is
  // built, and services_ uses both competition_ and platform_, so none of them may move below its
  // users.
  Competition competition_;
  ScriptedPlatform scripted_;
  Platform platform_ = scripted_.Get();
  FormServices services_{competition_, platform_, nullptr, {}};
  PrintState print_;
  QtFormHost host_;
};

}  // namespace quenchel

// QTEST_MAIN creates the QApplication and runs the slots. The .moc include is needed because a
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(quenchel::FormRegistrySmokeTest)
#include "form_registry_smoke_test.moc"

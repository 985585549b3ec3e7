// Every form of the program has a view and every view a form: each opens offscreen over a
// sample competition, shows, and closes without a message box.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "all_views.h"
#include "file/atomic_file.h"
#include "file/competition_file.h"
#include "platform/qt_form_host.h"
#include "platform/scripted_platform.h"
#include "print/print_preview_form.h"
#include "print/print_state.h"
#include "prompts/get_date_form.h"
#include "prompts/get_value_form.h"
#include "prompts/question_radio_form.h"
#include "prompts/text_edit_form.h"
#include "prompts/time_form.h"
#include "reports/active_report_form.h"
#include "setup/change_class_form.h"
#include "setup/class_edit_form.h"
#include "setup/class_grid_form.h"
#include "setup/defaults_form.h"
#include "setup/score_class_form.h"
#include "setup/setup_fonts_form.h"
#include "shell/about_form.h"
#include "shell/splash_form.h"
#include "store/competition.h"

namespace quenchel {

class FormRegistrySmokeTest : public QObject {
  Q_OBJECT

  using MakeForm = std::function<std::unique_ptr<Form>()>;

  // One maker per form of the program, by the form's name.
  std::vector<MakeForm> Makers() {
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
        [&c, &p] { return std::make_unique<TSetUpFontsForm>(c, p.fonts, p.dialogs); },
        [&c, &p] { return std::make_unique<TChangeClassForm>(c, p.dialogs, [] {}); },
        [&c, &p] { return std::make_unique<TClassGridForm>(c, p.Get(), [] {}); },
        [this, &c] { return std::make_unique<TClassEditForm>(c, platform_); },
        [&c, &p] { return std::make_unique<TScoreClassForm>(c, p.dialogs, p.printing, nullptr); },
        [this, &c] {
          return std::make_unique<TActiveReportGridForm>(c, platform_, DefaultFileWriter(), nullptr);
        },
        [this, &c, &p] { return std::make_unique<TPrintPreviewForm>(c, print_, p.dialogs, p.printing); },
    };
  }

 private slots:
  void initTestCase() {
    ScriptedDialogs ignored;
    QVERIFY(LoadCompetitionFile(competition_, QUENCHEL_EXAMPLES_DIR "/spring-show.FCR", ignored) == 1);
    RegisterAllViews(host_);
  }

  void everyFormHasAViewAndEveryViewAForm() {
    std::vector<std::string> forms;
    for (const MakeForm& make : Makers()) forms.emplace_back(make()->FormName());
    std::sort(forms.begin(), forms.end());
    QCOMPARE(host_.RegisteredNames(), forms);
  }

  void everyFormOpensShowsAndClosesWithoutAMessage() {
    for (const MakeForm& make : Makers()) {
      const std::unique_ptr<Form> form = make();
      const QString name = QString::fromStdString(std::string(form->FormName()));
      bool shown = false;
      // Closes the form's window once it is up (and any window it opened on top).
      QTimer closer;
      connect(&closer, &QTimer::timeout, &closer, [&shown] {
        if (QWidget* window = QApplication::activeModalWidget()) {
          shown = shown || window->isVisible();
          window->close();
        }
      });
      closer.start(20);
      host_.ShowModal(*form);
      closer.stop();
      QVERIFY2(shown, qPrintable(name + " showed no window"));
      const auto& messages = scripted_.dialogs.Messages();
      QVERIFY2(messages.empty(),
               qPrintable(name + " showed: " + (messages.empty() ? QString() : QString::fromStdString(messages[0].text))));
    }
  }

 private:
  Competition competition_;
  ScriptedPlatform scripted_;
  Platform platform_ = scripted_.Get();
  PrintState print_;
  QtFormHost host_;
};

}  // namespace quenchel

QTEST_MAIN(quenchel::FormRegistrySmokeTest)
#include "form_registry_smoke_test.moc"

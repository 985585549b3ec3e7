/*
 * Starts the window program: parses the command line and stops early for help or a bad option,
 * then builds the competition, the Qt platform bundle, the main form, printing and the main
 * window. It then wires the window in as the parent of dialogs, registers every view, shows the
 * window maximised and runs the event loop. All these objects live on main's stack, so when exec
 * returns, also after a termination signal ends the loop, they are destroyed in the reverse order
 * of their construction.
 */
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <clocale>
#include <cstdio>

#include "all_views.h"
#include "platform/qt_platform.h"
#include "platform/termination_signals.h"
#include "print/program_printing.h"
#include "program_options.h"
#include "shell/flash_view.h"
#include "shell/installed_guide.h"
#include "shell/main_form.h"
#include "shell/main_window.h"
#include "shell/pictures.h"
#include "store/competition.h"

namespace {

constexpr bool kDeveloperMode = QUENCHEL_DEVELOPER_MODE;

// The arguments after the program's name, as the file system spells them.
std::vector<std::string> CommandLineArguments() {
  std::vector<std::string> arguments;
  const QStringList all = QCoreApplication::arguments();
  // Index 0 is the program's name and is skipped.
  for (qsizetype i = 1; i < all.size(); ++i) arguments.push_back(QFile::encodeName(all[i]).toStdString());
  return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace quenchel;
  QApplication application(argc, argv);
  // QApplication takes the desktop's locale; number formats must keep their '.'.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName(QStringLiteral("Quenchel"));
  QApplication::setWindowIcon(pictures::LogoIcon());

  const std::vector<std::string> arguments = CommandLineArguments();
  const ProgramOptions options = ParseProgramOptions(arguments);
  if (options.help) {
    std::fputs(kProgramUsage.data(), stdout);
    return 0;
  }
  if (!options.error.empty()) {
    std::fprintf(stderr, "Quenchel: %s\n%s", options.error.c_str(), kProgramUsage.data());
    // An option error prints the message and the usage to stderr and ends with status 2, before
    // any window or competition exists.
    return 2;
  }

  QuitOnTerminationSignals(&application);
  Competition competition;
  QtPlatform platform;
  InstalledGuide guide(QCoreApplication::applicationDirPath());
  TMainForm mainForm(competition, platform.Get(), kDeveloperMode);
  mainForm.UseUserGuide(guide);
  ProgramPrinting printing(competition, platform);
  mainForm.ConnectPrinting(printing.context, printing.dialog, printing.preview);
  MainWindow window(mainForm, competition, options.files);
  // The platform's dialogs and the printing dialogs can be given the window only here, once it has
  // been constructed.
  platform.SetParentWindow(&window);
  printing.SetParentWindow(&window);
  RegisterAllViews(platform.forms);
  platform.dialogs.SetFlashPresenter(&ShowFlashNotice);

  const QScreen* screen = window.screen();
  mainForm.FormCreate(static_cast<int>(screen->logicalDotsPerInch()));
  // The full screen is also the size to come back to from maximised, and the size where
  // no window manager maximises.
  window.setGeometry(screen->availableGeometry());
  window.showMaximized();
  return application.exec();
}

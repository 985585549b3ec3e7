// The main window over a TMainForm that speaks through the scripted platform: the window
// must show the form's state and hand every user event to it.

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <atomic>
#include <memory>

#include "file/competition_file.h"
#include "platform/scripted_platform.h"
#include "platform/text_codec.h"
#include "prompts/text_edit_form.h"
#include "shell/backup_names.h"
#include "shell/main_form.h"
#include "shell/heading_panel.h"
#include "shell/main_menu.h"
#include "shell/main_window.h"
#include "shell/welcome_screen.h"
#include "store/competition.h"

namespace quenchel {

namespace {

// One window over its own competition and scripted platform.
struct Rig {
  // form is built from competition and platform, which are declared before it. The window is made
  // over the form, and only then does FormCreate run.
  explicit Rig(bool developerMode = false) : form(competition, platform.Get(), developerMode) {
    window = std::make_unique<MainWindow>(form, competition, std::vector<std::string>{});
    form.FormCreate(96);
  }

  // Searches every menu for an action whose text equals the command's menu caption, and returns
  // nullptr when none matches.
  QAction* MenuAction(Command command) const {
    const QString caption = FromCellText(MenuItemFor(command).caption);
    for (QAction* menuAction : window->menuBar()->actions())
      for (QAction* action : menuAction->menu()->actions())
        if (action->text() == caption) return action;
    return nullptr;
  }
  QString StatusBarText() const { return window->findChild<QLabel*>(QStringLiteral("StatusText"))->text(); }
  QString LabelText(const char* name) const { return window->findChild<QLabel*>(QLatin1String(name))->text(); }
  // Keeps only actions shown as QToolButton that have text, which skips separators and other
  // untitled entries.
  std::vector<QToolButton*> ToolButtons() const {
    auto* bar = window->findChild<QToolBar*>(QStringLiteral("MainToolBar"));
    std::vector<QToolButton*> buttons;
    for (QAction* action : bar->actions())
      if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)); button && !action->text().isEmpty())
        buttons.push_back(button);
    return buttons;
  }

  Competition competition;
  ScriptedPlatform platform;
  TMainForm form;
  std::unique_ptr<MainWindow> window;
};

// A competition large enough that reading or writing it takes many event-loop turns.
void FillLargeCompetition(Competition& competition, int competitors) {
  competition.ClassList.AddSorted(MakeRecord({"1", "Open", "4"}));
  // Each competitor gets two score records, so the score list ends up twice the size of the
  // competitor list.
  for (int number = 1; number <= competitors; ++number) {
    const std::string key = std::to_string(1000 + number);
    competition.CompetitorList.AddSorted(MakeRecord({key, "Ann", "Smith", "Reds", "Hill Farm"}));
    competition.ScoreList.AddSorted(MakeRecord({key, "1", "7.5", "8.0", "6.5"}));
    competition.ScoreList.AddSorted(MakeRecord({key, "1", "9.0", "8.5", "7.0"}));
  }
}

// QFile::encodeName converts the path to the local 8-bit file name encoding used for std::string
// paths.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The disk writer, counting the writes of each path (from any thread).
class CountingWriter final : public FileWriter {
 public:
  explicit CountingWriter(std::string counted) : counted_(std::move(counted)) {}
  WriteResult WriteWholeFile(const std::string& path, std::string_view bytes) override {
    if (path == counted_) ++writes;
    // Every write still reaches the disk through the default writer. Only writes to the counted
    // path raise the count.
    return DefaultFileWriter().WriteWholeFile(path, bytes);
  }
  std::atomic<int> writes{0};

 private:
  std::string counted_;
};

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void menuHoldsEveryItemInOrder() {
    // Runs once without and once with developer mode, because the visibility of developer items
    // depends on it.
    for (const bool developerMode : {false, true}) {
      Rig rig(developerMode);
      rig.form.FormActivate({});
      std::vector<const MenuItem*> expected;
      for (const MenuItem& item : MainMenuItems()) expected.push_back(&item);

      std::size_t next = 0;
      QStringList menuTitles;
      for (QAction* menuAction : rig.window->menuBar()->actions()) {
        menuTitles << menuAction->text();
        // Pairs each menu action, in bar order, with the next MainMenuItems entry. The size checks
        // demand exactly one action per item, with none left over on either side.
        for (QAction* action : menuAction->menu()->actions()) {
          QVERIFY2(next < expected.size(), "more menu items than commands");
          const MenuItem& item = *expected[next++];
          QCOMPARE(menuAction->text(), FromCellText(item.menu));
          QCOMPARE(action->text(), FromCellText(item.caption));
          // Developer items exist in both modes, but are visible only in developer mode.
          QCOMPARE(action->isVisible(), !item.developerItem || developerMode);
          QCOMPARE(action->isCheckable(), item.checkable);
          QCOMPARE(action->shortcut().toString(QKeySequence::PortableText), FromCellText(item.shortcut));
        }
      }
      QCOMPARE(next, expected.size());
      QCOMPARE(menuTitles, (QStringList{"&File", "&Active Class", "&Reports", "Set &Up", "&Utilities", "&About"}));
    }
  }

  void conventionalShortcutsSitOnTheirCommands() {
    const std::pair<Command, const char*> expected[] = {
        {Command::Open, "Ctrl+O"},  {Command::Save, "Ctrl+S"}, {Command::SaveAs, "Ctrl+Shift+S"},
        {Command::New, "Ctrl+N"},   {Command::Exit, "Ctrl+Q"}, {Command::Help, "F1"}};
    Rig rig;
    for (const auto& [command, keys] : expected)
      QCOMPARE(rig.MenuAction(command)->shortcut(), QKeySequence(QString::fromLatin1(keys)));
  }

  void scoresOnAnEmptyCompetitionSaysSoOnce() {
    Rig rig;
    rig.MenuAction(Command::Scores)->trigger();
    QCOMPARE(rig.platform.dialogs.CountShown("Scores", "No scores found"), 1);
    // Exactly one message in total, so the guard fires once and nothing else is shown.
    QCOMPARE(rig.platform.dialogs.Messages().size(), std::size_t{1});
  }

  void toolButtonsRunTheirCommandsInOrder() {
    struct Case {
      QString caption;
      std::string guardCaption;
      std::string guardText;
    };
    // On an empty competition every tool command stops at its guard, which names it.
    const Case cases[] = {
        {"Change Active Class", "Classes", "There are no Classes to Change"},
        {"Schedule", "Schedule", "No Active Class"},
        {"Labels", "Labels can't yet be provided", "Labels require Competitors or Schedules"},
        {"Judges Sheet", "Schedules", "No Schedules found"},
        {"Scores", "Scores", "No scores found"},
    };
    Rig rig;
    // The cases follow the toolbar's order, and the counts must match one to one.
    const std::vector<QToolButton*> buttons = rig.ToolButtons();
    QCOMPARE(buttons.size(), std::size(cases));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      QCOMPARE(buttons[i]->text(), cases[i].caption);
      QVERIFY(!buttons[i]->icon().isNull());
      // Messages are cleared before each click, so each button's guard is counted on its own.
      rig.platform.dialogs.ClearMessages();
      buttons[i]->click();
      QCOMPARE(rig.platform.dialogs.Messages().size(), std::size_t{1});
      QCOMPARE(rig.platform.dialogs.CountShown(cases[i].guardCaption, cases[i].guardText), 1);
    }
  }

  void loadingALargeFileKeepsTheWindowAnswering() {
    QTemporaryDir folder;
    const std::string path = LocalPath(folder.filePath(QStringLiteral("big.FCR")));
    constexpr int kCompetitors = 15000;
    {
      Competition big;
      FillLargeCompetition(big, kCompetitors);
      ScriptedDialogs quiet;
      // Saved with its own silent dialogs, so nothing reaches the rig's message list. The save
      // must return 1.
      QCOMPARE(SaveCompetitionFile(big, path, quiet), 1);
    }
    // Developer mode skips the welcome screen, and the DataCheck item becoming visible marks
    // activation.
    Rig rig(true);
    rig.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
    QTRY_VERIFY(rig.MenuAction(Command::DataCheck)->isVisible());  // activated
    auto* progress = rig.window->findChild<QProgressBar*>(QStringLiteral("LoadProgress"));
    QVERIFY(progress != nullptr);
    QVERIFY(!progress->isVisible());

    // Posted before the load: with the reading on the window thread they would only be
    // handled after it.
    bool postedWhileBusy = false;
    bool progressShown = false;
    // Queued before Open with a zero delay. It runs only if the event loop turns while the load is
    // in progress, so its findings show the load does not block the window.
    QTimer::singleShot(0, rig.window.get(), [&] {
      postedWhileBusy = rig.form.Busy();
      progressShown = progress->isVisible();
      rig.MenuAction(Command::Scores)->trigger();  // ignored while loading, without a box
    });
    int ticksWhileBusy = 0;
    QTimer ticker;
    // Each 1 ms tick that finds the form busy is counted, so a positive count shows the timers ran
    // during the load.
    connect(&ticker, &QTimer::timeout, &ticker, [&] { ticksWhileBusy += rig.form.Busy() ? 1 : 0; });
    ticker.start(1);

    rig.platform.files.Choose(path);
    // trigger returns only after the load is done, as the following checks show, so the queued
    // call and the ticker run inside it.
    rig.MenuAction(Command::Open)->trigger();
    ticker.stop();

    QVERIFY(postedWhileBusy);
    QVERIFY(progressShown);
    QVERIFY(ticksWhileBusy > 0);
    QVERIFY(!rig.form.Busy());
    QVERIFY(!progress->isVisible());
    // No messages at all: the Scores command triggered during loading was dropped without a box.
    QCOMPARE(rig.platform.dialogs.Messages().size(), std::size_t{0});
    QCOMPARE(rig.competition.CompetitorList.Count(), kCompetitors);
    QCOMPARE(rig.competition.ScoreList.Count(), 2 * kCompetitors);
    QCOMPARE(rig.competition.state.CurrentFileName, path);
    QVERIFY(rig.window->windowTitle().endsWith(QString::fromStdString(path)));
  }

  void backupTickReturnsBeforeItsWriteAndIsNotStartedTwice() {
    QTemporaryDir folder;
    const std::string file = LocalPath(folder.filePath(QStringLiteral("show.FCR")));
    Rig rig;
    // 5000 competitors make the backup write take long enough for a second tick to arrive while
    // the first write is still running.
    FillLargeCompetition(rig.competition, 5000);
    rig.competition.state.CurrentFileName = file;
    CountingWriter writer(BackupFileName(file));
    rig.form.UseFileWriter(writer);

    rig.form.BackupTimerTick();
    // The second tick finds the first write still running and starts none, so the writer counts
    // one write.
    rig.form.BackupTimerTick();  // the first is still being written
    // The result arrives through the window's event loop, so nothing is applied yet.
    QVERIFY(rig.competition.state.LastBackupText.empty());
    // QTRY_VERIFY spins the event loop until the backup result has been applied.
    QTRY_VERIFY(!rig.competition.state.LastBackupText.empty());
    QCOMPARE(writer.writes.load(), 1);
    QVERIFY(QFile::exists(QString::fromStdString(BackupFileName(file))));
    QCOMPARE(rig.platform.dialogs.Messages().size(), std::size_t{0});
  }

  void statusBarFollowsTheMainTimer() {
    Rig rig;
    rig.competition.state.UnsavedData = true;
    rig.competition.state.LastBackupText = "Last Auto Backup : 18/04/2026 09:30:00";
    // The expected text has 16 spaces between the unsaved notice and the backup text.
    const QString unsaved = QStringLiteral("Unsaved Data. Save Now!") + QString(16, QLatin1Char(' ')) +
                            QStringLiteral(" (Last Auto Backup : 18/04/2026 09:30:00)");
    // The window's own timer does the ticking.
    QTRY_COMPARE_WITH_TIMEOUT(rig.StatusBarText(), unsaved, 3 * MainWindow::kMainTimerMilliseconds);

    rig.competition.state.UnsavedData = false;
    rig.competition.state.LastSaveTime = "18/04/2026 09:31:00";
    QTRY_COMPARE_WITH_TIMEOUT(rig.StatusBarText(),
                              QStringLiteral("All data currenty saved. : 18/04/2026 09:31:00  "
                                             "(Last Auto Backup : 18/04/2026 09:30:00)"),
                              3 * MainWindow::kMainTimerMilliseconds);
  }

  void captionAndHeadingFollowTheModel() {
    Rig rig;
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("QUENCHEL v3.0.0 "));
    QCOMPARE(rig.LabelText("lblCompetition"), QStringLiteral("Competition Title"));
    QCOMPARE(rig.LabelText("lblActiveClass"), QStringLiteral("Class Name Here"));

    // Confirms the warning that New raises, so New clears the competition.
    rig.platform.dialogs.Answer(true);  // "All currently held data will be removed!"
    rig.MenuAction(Command::New)->trigger();
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("QUENCHEL v3.0.0 12/03/2024  "));
    QCOMPARE(rig.LabelText("lblCompetition"), QString());
    QCOMPARE(rig.LabelText("lblActiveClass"), QStringLiteral("No Active Class Selected"));

    // Cell texts reach the screen as Unicode, and never as markup.
    rig.competition.state.CompetitionTitle = "<b>Caf\xE9 Cup \x80</b>";
    rig.form.ShowActiveClass(0);
    QCOMPARE(rig.LabelText("lblCompetition"), QStringLiteral("<b>Caf\u00E9 Cup \u20AC</b>"));
    // PlainText makes the label show the tags literally instead of rendering them as bold.
    QCOMPARE(rig.window->findChild<QLabel*>(QStringLiteral("lblCompetition"))->textFormat(), Qt::PlainText);
  }

  void clickingTheCompetitionRenamesIt() {
    Rig rig;
    rig.platform.forms.Then([](Form& form) {
      static_cast<TextEditForm&>(form).Edit = "Autumn Forging";
      return ModalResult::OK;
    });
    auto* label = rig.window->findChild<QLabel*>(QStringLiteral("lblCompetition"));
    // A right click opens no form, so the scripted form answer is still waiting for the left
    // click.
    QTest::mouseClick(label, Qt::RightButton);  // only the left button renames
    QCOMPARE(rig.platform.forms.Shown().size(), std::size_t{0});
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(rig.platform.forms.Shown(), std::vector<std::string>{"TextEditForm"});
    QCOMPARE(label->text(), QStringLiteral("Autumn Forging"));
  }

  void aLongTitleIsShortenedBetweenTheBannerPictures() {
    Rig rig;
    const QString title = QStringLiteral("The Annual Spring Show of the Northern Counties Farriers and Blacksmiths "
                                         "Association with the Open Championship");
    rig.competition.state.CompetitionTitle = ToCellText(title);
    // 1024 wide leaves too little room for the title between the banner pictures.
    rig.window->resize(1024, 700);
    rig.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
    rig.form.ShowActiveClass(0);
    auto* label = rig.window->findChild<QLabel*>(QStringLiteral("lblCompetition"));
    auto* banner = rig.window->findChild<HeadingPanel*>();
    // The shortened title ends in an ellipsis and fits the banner's TitleRoom, while the tooltip
    // keeps the full title.
    QVERIFY(label->text().endsWith(QChar(0x2026)));
    QVERIFY(label->width() <= banner->TitleRoom());
    QCOMPARE(label->toolTip(), title);
    // The extra 8 pixels allow for the window frame on top of the 1024 width.
    QVERIFY(rig.window->frameGeometry().width() <= 1024 + 8);
  }

  void dataCheckShowsTheModelsMark() {
    Rig rig(true);
    rig.form.FormActivate({});
    QAction* dataCheck = rig.MenuAction(Command::DataCheck);
    // Each trigger flips DataCheckMode, and the action's checkmark follows it.
    dataCheck->trigger();
    QVERIFY(rig.competition.state.DataCheckMode);
    QVERIFY(dataCheck->isChecked());
    dataCheck->trigger();
    QVERIFY(!rig.competition.state.DataCheckMode);
    QVERIFY(!dataCheck->isChecked());
  }

  void closingAsksTheModel() {
    Rig rig(true);
    rig.window->show();
    rig.competition.state.UnsavedData = true;
    // Cancelling the save prompt refuses the close, so close returns false and the window stays
    // visible.
    rig.platform.dialogs.AnswerSave(SaveChoice::Cancel);
    QVERIFY(!rig.window->close());
    QVERIFY(rig.window->isVisible());

    rig.platform.dialogs.AnswerSave(SaveChoice::Discard);
    // Discarding lets Exit close the window. The zero pending answers show that each scripted
    // answer was consumed.
    rig.MenuAction(Command::Exit)->trigger();
    QVERIFY(rig.form.ExitRequested());
    QVERIFY(!rig.window->isVisible());
    QCOMPARE(rig.platform.dialogs.PendingAnswers(), std::size_t{0});
  }

  void showingTheWindowActivatesTheForm() {
    // Developer mode: no welcome screen, and the developer items come with activation.
    Rig rig(true);
    // Before the window is shown, the form is not yet activated, so the developer item is still
    // hidden.
    QVERIFY(!rig.MenuAction(Command::DataCheck)->isVisible());
    rig.window->show();
    QTRY_VERIFY(rig.MenuAction(Command::DataCheck)->isVisible());
    QVERIFY(rig.window->findChild<WelcomeScreen*>() == nullptr);
  }

  void firstActivationWelcomesWhileTheWorkAreaHides() {
    Rig rig;
    rig.window->show();
    auto* workArea = rig.window->findChild<QWidget*>(QStringLiteral("WorkArea"));
    // The welcome screen appears after showing. The work area stays hidden until the welcome time
    // passes, and then the welcome screen is removed.
    QTRY_VERIFY(rig.window->findChild<WelcomeScreen*>() != nullptr);
    const auto* welcome = rig.window->findChild<WelcomeScreen*>();
    QVERIFY(welcome->isVisible());
    QCOMPARE(welcome->findChild<QLabel*>(QStringLiteral("WelcomeLabel"))->text(), QStringLiteral("Welcome to QUENCHEL "));
    QVERIFY(workArea->isHidden());
    // The timeout is twice the welcome screen's shown time, which leaves room for the timer to
    // fire.
    QTRY_VERIFY_WITH_TIMEOUT(!workArea->isHidden(), 2 * WelcomeScreen::kShownMilliseconds);
    QTRY_VERIFY(rig.window->findChild<WelcomeScreen*>() == nullptr);
  }
};

}  // namespace quenchel

QTEST_MAIN(quenchel::MainWindowTest)
#include "main_window_test.moc"

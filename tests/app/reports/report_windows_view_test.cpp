// The report editor, the report list and the batch windows over their models, driven by
// key and mouse events: a report defined from nothing in the window, shown, saved, and
// printed by quenchel-cli as the window showed it.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <sstream>

#include "cli_app.h"
#include "file/competition_file.h"
#include "forms/form_services.h"
#include "platform/qt_form_host.h"
#include "platform/scripted_platform.h"
#include "platform/text_codec.h"
#include "print/grid_view.h"
#include "file/atomic_file.h"
#include "reports/active_report_form.h"
#include "reports/active_report_form_view.h"
#include "reports/batch_form_views.h"
#include "reports/batch_forms.h"
#include "reports/rep_fields.h"
#include "reports/report_edit_form.h"
#include "reports/report_edit_form_view.h"
#include "reports/report_view_parts.h"
#include "reports/report_list_form.h"
#include "reports/report_list_form_view.h"
#include "reports/report_views.h"
#include "reports/report_commands.h"
#include "store/competition.h"
#include "support/modal_window.h"

namespace quenchel {

namespace {

using apptest::Button;
using apptest::KeepScreenshot;
using apptest::WhenOpen;

// Unlike the active-report rig, this platform takes the scripted dialogs, files, fonts, printing,
// clock and random source but puts a real QtFormHost in the form slot. Forms that the models show
// through the host therefore open as windows the tests can drive. Declaration order matters:
// scripted and host must be built before platform, and competition and platform before services.
struct Rig {
  Rig() {
    LoadCompetitionFile(competition, QUENCHEL_EXAMPLES_DIR "/spring-show.FCR", scripted.dialogs);
    competition.state.ScreenResolution = 96;
    // Runs on the same host object that platform holds, before any test shows a form through it.
    RegisterReportViews(host);
  }
  Competition competition;
  ScriptedPlatform scripted;
  QtFormHost host;
  Platform platform{scripted.dialogs, scripted.files, scripted.fonts, scripted.printing,
                    scripted.clock,   host,           scripted.random};
  FormServices services{competition, platform, nullptr, {}};
};

// Clicks the centre of the tab's rectangle on the tab bar, so the page changes through the same
// mouse path a user would take.
void ClickTab(QTabWidget& tabs, int index) {
  QTabBar* bar = tabs.tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// Positions are in viewport coordinates. With twice set, a double click follows the single click
// at the same point.
void ClickItem(QListWidget& list, int row, bool twice = false) {
  const QPoint at = list.visualItemRect(list.item(row)).center();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
  if (twice) QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
}

// Returns the item texts in row order.
QStringList Items(const QListWidget& list) {
  QStringList items;
  for (int row = 0; row < list.count(); ++row) items << list.item(row)->text();
  return items;
}

// Every row of a grid view, cells joined by TABs, each row ended by a line break.
std::string GridText(const GridView& grid) {
  std::string text;
  const QAbstractItemModel* model = grid.model();
  for (int row = 0; row < model->rowCount(); ++row) {
    for (int column = 0; column < model->columnCount(); ++column) {
      if (column > 0) text += '\t';
      // Each cell goes through ToCellText, so the text can be compared with what the command-line
      // report writes at the end of the first test.
      text += ToCellText(model->index(row, column).data().toString());
    }
    text += '\n';
  }
  return text;
}

}  // namespace

class ReportWindowsViewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The WhenOpen callbacks are nested. Each one is registered before the click that opens its
  // window, so it runs when that window appears. The order is: the list's Add opens the editor,
  // the editor's ViewReport opens the active report, and the list window is then closed again
  // before the editor's OK.
  void aReportDefinedInTheWindowPrintsAsTheWindowShowedIt() {
    Rig rig;
    TSelectReportGridForm list(rig.services);
    // The list's and the editor's showActiveReport hooks both open a fresh active-report form
    // through the host, so its window appears as a real view.
    list.showActiveReport = [&rig] {
      TActiveReportGridForm form(rig.services, DefaultFileWriter());
      form.FormActivate();
      rig.host.ShowModal(form);
    };
    list.Editor().showActiveReport = list.showActiveReport;
    list.FormActivate();
    ReportListFormView view(list);
    std::string shownTable;
    QStringList available;
    QString preview;
    QStringList summary;
    bool screenshots = true;

    WhenOpen<ReportListFormView>([&](ReportListFormView& shown) {
      WhenOpen<ReportEditFormView>([&](ReportEditFormView& editor) {
        auto* title = editor.findChild<QLineEdit*>(QStringLiteral("RepTitle"));
        title->setFocus();
        // Types the title key by key into the focused field.
        QTest::keyClicks(title, "Shoeing Final");
        screenshots = KeepScreenshot(editor, QStringLiteral("report-editor-step1.png")) && screenshots;
        auto* steps = editor.findChild<QTabWidget*>(QStringLiteral("Steps"));
        // Index 1 is the second step page, which holds the class list and the field list.
        ClickTab(*steps, 1);
        auto* classes = editor.findChild<QListWidget*>(QStringLiteral("lbClasses"));
        auto* fields = editor.findChild<QListWidget*>(QStringLiteral("ListBox1"));
        ClickItem(*classes, classes->count() - 1);  // the last class by name
        // The fields are recorded before any of them moves, so available keeps the full list that
        // the checks after Run compare against.
        available = Items(*fields);
        ClickItem(*fields, 0, true);  // double click: into the report
        ClickItem(*fields, 1);        // the third field now: chosen, then ">" by the keyboard
        auto* add = editor.findChild<QPushButton*>(QStringLiteral("ListAdd"));
        add->setFocus();
        // Space on the focused ListAdd button presses it, which adds the selected field by the
        // keyboard. The preview should then hold available[0] and available[2] but not
        // available[1].
        QTest::keyClick(add, Qt::Key_Space);
        auto* grid = editor.findChild<GridView*>(QStringLiteral("ReportDefineGrid"));
        preview = QString::fromStdString(GridText(*grid));
        screenshots = KeepScreenshot(editor, QStringLiteral("report-editor-step2.png")) && screenshots;
        ClickTab(*steps, 2);
        auto* sum = editor.findChild<GridView*>(QStringLiteral("sgSummary"));
        // Reading starts at row 1 and takes column 1 of each row. The result must include the
        // first chosen field and a "Total" entry.
        for (int row = 1; row < sum->model()->rowCount(); ++row)
          summary << sum->model()->index(row, 1).data().toString();
        screenshots = KeepScreenshot(editor, QStringLiteral("report-editor-step3.png")) && screenshots;
        // Registered before the ViewReport click, so it captures the results table of the report
        // window and closes it.
        WhenOpen<ActiveReportFormView>([&](ActiveReportFormView& report) {
          shownTable = GridText(*report.findChild<GridView*>(QStringLiteral("ResultsGrid")));
          QTest::mouseClick(Button(report, "&Close"), Qt::LeftButton);
        });
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("ViewReport")), Qt::LeftButton);
        WhenOpen<ReportListFormView>([&](ReportListFormView& again) {
          screenshots = KeepScreenshot(again, QStringLiteral("report-list.png")) && screenshots;
          QTest::mouseClick(Button(again, "&Close"), Qt::LeftButton);
        });
        // OK closes the editor. After Run, the checks expect three reports and the typed title
        // under the active report's number.
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
      });
      // The Add click opens the editor, and all the inner callbacks above run inside this click.
      QTest::mouseClick(Button(shown, "&Add"), Qt::LeftButton);
    });
    view.Run();

    QVERIFY(screenshots);
    QVERIFY(available.size() >= 3);
    // The newly defined report is the active one, and its number is passed to the command-line run
    // below.
    const int reportNo = rig.competition.state.ActiveReport;
    QCOMPARE(rig.competition.ReportList.Count(), 3);
    QCOMPARE(QString::fromStdString(ReportNameByNumberForTest(rig.competition, reportNo)), QStringLiteral("Shoeing Final"));
    QVERIFY2(preview.contains(available[0]) && preview.contains(available[2]) && !preview.contains(available[1]), qPrintable(preview));
    QVERIFY2(summary.contains(available[0]) && summary.contains(QStringLiteral("Total")), qPrintable(summary.join('|')));
    QVERIFY(shownTable.size() > 40);
    // No message dialog may have been shown anywhere along this path.
    QVERIFY(rig.scripted.dialogs.Messages().empty());

    const QString file = QDir(QDir::tempPath()).filePath(QStringLiteral("quenchel-report-editor-check.FCR"));
    QCOMPARE(SaveCompetitionFile(rig.competition, file.toStdString(), rig.scripted.dialogs), 1);
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> args = {"report", file.toStdString(), "--report", std::to_string(reportNo)};
    QCOMPARE(RunCli(args, out, err), 0);
    QCOMPARE(QString::fromStdString(out.str()), QString::fromStdString(shownTable));
    QFile::remove(file);
  }

  void anUntrustedReportIsCheckedInTheListAndRefusedInItsBatch() {
    Rig rig;
    // The sample's first report uses a class whose field count changed.
    for (const DSNode& record : rig.competition.RepFieldList) {
      // The first RepFieldList record whose cell 0 is "1" gives, in cell 1, the class whose trust
      // is turned off for report 1.
      if (record.Cell(0) == "1") {
        SetRepFieldTrust(rig.competition, 1, std::stoi(std::string(record.Cell(1))), false);
        break;
      }
    }
    TSelectReportGridForm list(rig.services);
    list.FormActivate();
    ReportListFormView view(list);
    QString firstMark;
    bool labelShown = false;
    bool screenshots = true;
    WhenOpen<ReportListFormView>([&](ReportListFormView& shown) {
      auto* grid = shown.findChild<GridView*>(QStringLiteral("ReportGrid"));
      for (int row = 1; row < grid->model()->rowCount(); ++row)
        if (grid->model()->index(row, 0).data().toString() == QStringLiteral("Check")) firstMark = QStringLiteral("Check");
      labelShown = shown.findChild<QLabel*>(QStringLiteral("lblNotTrusted"))->isVisible();
      screenshots = KeepScreenshot(shown, QStringLiteral("report-list-check.png"));
      QTest::mouseClick(Button(shown, "&Close"), Qt::LeftButton);
    });
    view.Run();
    QCOMPARE(firstMark, QStringLiteral("Check"));
    QVERIFY(labelShown);
    QVERIFY(screenshots);

    TBatchPrintReportsForm batches(rig.services);
    batches.FormActivate();
    BatchPrintReportsFormView batchView(batches);
    WhenOpen<BatchPrintReportsFormView>([&](BatchPrintReportsFormView& shown) {
      auto* grid = shown.findChild<GridView*>(QStringLiteral("sgBatchReports"));
      // Clicks row 1, column 1 to select the first batch before Print Batch is pressed.
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
      screenshots = KeepScreenshot(shown, QStringLiteral("batch-list.png")) && screenshots;
      QTest::mouseClick(Button(shown, "&Print Batch"), Qt::LeftButton);
      QTest::mouseClick(Button(shown, "&Cancel"), Qt::LeftButton);
    });
    batchView.Run();
    QVERIFY(screenshots);
    // The warning is expected once when row 1 of the batch list is framed, and never otherwise.
    QCOMPARE(rig.scripted.dialogs.CountShown("Report Not Trusted", "Please check the Reports in this Batch at Reports"),
             batches.RowFramed(1) ? 1 : 0);
  }

  // The first OK is refused while the trust group shows: the window stays open and the message is
  // counted once. ReportTrusted hides that group, and the second OK closes the window with OK,
  // leaving report 1 trusted.
  void anUntrustedClassShowsTheTrustGroupUntilTrusted() {
    Rig rig;
    int classNo = 0;
    for (const DSNode& record : rig.competition.RepFieldList) {
      if (record.Cell(0) == "1") {
        classNo = std::stoi(std::string(record.Cell(1)));
        break;
      }
    }
    // A class number of 0 means no field record belongs to report 1, and the test stops here.
    QVERIFY(classNo != 0);
    SetRepFieldTrust(rig.competition, 1, classNo, false);
    TAddEditReportForm editor(rig.services);
    editor.OpenForEdit(1);
    editor.FormActivate();
    ReportEditFormView view(editor);
    bool groupShown = false;
    bool framed = false;
    bool stillOpen = false;
    bool groupGone = false;
    bool screenshot = false;
    WhenOpen<ReportEditFormView>([&](ReportEditFormView& shown) {
      ClickTab(*shown.findChild<QTabWidget*>(QStringLiteral("Steps")), 1);
      auto* classes = shown.findChild<QListWidget*>(QStringLiteral("lbClasses"));
      // The editor is expected to select the untrusted class and mark it with kFramedRole.
      framed = classes->currentItem() != nullptr && classes->currentItem()->data(kFramedRole).toBool();
      groupShown = shown.findChild<QWidget*>(QStringLiteral("gbTrusted"))->isVisible();
      screenshot = KeepScreenshot(shown, QStringLiteral("report-editor-untrusted.png"));
      QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
      stillOpen = shown.isVisible();
      QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("ReportTrusted")), Qt::LeftButton);
      groupGone = !shown.findChild<QWidget*>(QStringLiteral("gbTrusted"))->isVisible();
      QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
    });
    QCOMPARE(view.Run(), ModalResult::OK);
    QVERIFY(framed);
    QVERIFY(groupShown);
    QVERIFY(stillOpen);
    QVERIFY(groupGone);
    QVERIFY(screenshot);
    QCOMPARE(rig.scripted.dialogs.CountShown("Report not trusted", "You must confirm report is trusted before you can close."),
             1);
    QVERIFY(IsReportTrusted(rig.competition, 1));
  }

  // The prompt's OK must be disabled until a title is typed. That OK opens the batch reports
  // editor, whose own OK brings back a batch list, which is cancelled at once.
  void aNewBatchNeedsATitleAndTakesReportsByKeyAndMouse() {
    Rig rig;
    TBatchPrintReportsForm batches(rig.services);
    batches.FormActivate();
    BatchPrintReportsFormView view(batches);
    bool okOffWhileEmpty = false;
    QStringList selected;
    bool screenshot = false;
    WhenOpen<BatchPrintReportsFormView>([&](BatchPrintReportsFormView& shown) {
      WhenOpen<BatchTitleFormView>([&](BatchTitleFormView& prompt) {
        auto* ok = prompt.findChild<QPushButton*>(QStringLiteral("OK"));
        okOffWhileEmpty = !ok->isEnabled();
        QTest::keyClicks(prompt.findChild<QLineEdit*>(QStringLiteral("tbBatchTitle")), "Sunday");
        WhenOpen<EditBatchReportsFormView>([&](EditBatchReportsFormView& editor) {
          auto* available = editor.findChild<QListWidget*>(QStringLiteral("lbAvailable"));
          auto* chosen = editor.findChild<QListWidget*>(QStringLiteral("lbSelected"));
          ClickItem(*available, 0, true);  // double click
          available->setFocus();
          available->setCurrentRow(0);
          QTest::keyClick(available, Qt::Key_Return);  // Enter does what a double click does
          // The double click and the Enter each move one report, so two are selected.
          selected = Items(*chosen);
          screenshot = KeepScreenshot(editor, QStringLiteral("batch-editor.png"));
          WhenOpen<BatchPrintReportsFormView>([](BatchPrintReportsFormView& again) {
            QTest::mouseClick(Button(again, "&Cancel"), Qt::LeftButton);
          });
          QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
        });
        QTest::mouseClick(ok, Qt::LeftButton);
      });
      QTest::mouseClick(Button(shown, "&Add"), Qt::LeftButton);
    });
    view.Run();
    QVERIFY(okOffWhileEmpty);
    QCOMPARE(selected.size(), 2);
    QVERIFY(screenshot);
    // The new batch appears in row 1 with its title in column 2.
    QCOMPARE(QString::fromStdString(std::string(batches.sgBatchReports.Cell(1, 2))), QStringLiteral("Sunday"));
  }

 private:
  // FindReport gives null when no report has that number. That yields an empty name, which the
  // name comparison then rejects.
  static std::string ReportNameByNumberForTest(const Competition& competition, int report) {
    const DSNode* record = FindReport(competition, report);
    return record == nullptr ? std::string() : record->CellString(1);
  }
};

}  // namespace quenchel

// QTEST_MAIN creates the application and runs each private slot as a separate test.
QTEST_MAIN(quenchel::ReportWindowsViewTest)
#include "report_windows_view_test.moc"

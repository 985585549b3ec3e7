// The print preview's window over its model and the real grid printout: the page sized to
// the printer page, one tab per page, changing pages, Print and Cancel, and the Qt print
// dialog it prints through.

#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QToolBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <vector>

#include "platform/clock.h"
#include "platform/qt_print_dialog.h"
#include "platform/scripted_platform.h"
#include "print/grid_pages.h"
#include "print/print_context.h"
#include "print/print_preview_form.h"
#include "print/print_preview_view.h"
#include "print/print_state.h"
#include "print/recording_surface.h"
#include "store/competition.h"
#include "store/grid.h"
#include "support/modal_window.h"

namespace quenchel {

namespace {

using apptest::Button;
using apptest::WhenOpen;

// A competitor list long enough for three A4 pages at 8 points.
Grid ThreePageGrid() {
  // The grid starts with three columns and one header row. SetRowCount(151) then gives 150
  // competitor rows below the header, numbered 501 to 650, and the long names make each row fill
  // its band.
  Grid grid(3, 1);
  grid.SetCell(0, 0, "No.");
  grid.SetCell(1, 0, "First");
  grid.SetCell(2, 0, "Last");
  grid.SetRowCount(151);
  for (int r = 1; r < grid.RowCount(); ++r) {
    grid.SetCell(0, r, std::to_string(500 + r));
    grid.SetCell(1, r, "Competitor with a long first name " + std::to_string(r));
    grid.SetCell(2, r, "and an even longer last name to fill the band");
  }
  return grid;
}

// Members are built in declaration order. The preview form is built from competition, print,
// dialogs and printing, which are declared before it, and the print context is built only after
// the preview and printer surface it refers to. The lambdas registered in the constructor capture
// this to reach the grid, the renderings list and the counter.
struct Rig {
  Rig() {
    // The preview scales the printer page to this screen resolution, so the page sizes expected in
    // these tests rest on 96 here.
    competition.state.ScreenResolution = 96;
    competition.state.CompetitionTitle = "Spring Show";
    print.PrintTitle = "Competitors";
    // The first callback records each page number asked for and draws that page of the grid onto
    // the given surface. The second only counts how often the printout's print command runs.
    preview.RegisterPrintout(
        TPrintPreviewForm::kCompetitors,
        [this](Surface& surface, int wanted) {
          rendered.push_back(wanted);
          PrintGridPages(context, grid, surface, wanted);
        },
        [this] { ++printed; });
  }

  Competition competition;
  PrintState print;
  ScriptedDialogs dialogs;
  FakePrinting printing;  // 600 dpi
  FixedClock clock{LocalDateTime{2026, 4, 18, 9, 30, 0}};
  // Width and height are in device pixels, followed by dots per inch; these give the page size the
  // first test compares against.
  RecordingSurface printer{4960, 7016, 600};
  TPrintPreviewForm preview{competition, print, dialogs, printing};
  PrintContext context{competition, print, dialogs, printing, clock, preview, printer};
  Grid grid = ThreePageGrid();
  std::vector<int> rendered;  // the page every rendering was asked for
  int printed = 0;
};

// Only pixels exactly equal to the colour are counted, so anti-aliased shades of it are left out.
int CountPixels(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == colour) ++count;
  return count;
}

}  // namespace

class PrintPreviewViewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void showsThePrinterPageWithATabPerPage() {
    Rig rig;
    rig.preview.Caption = TPrintPreviewForm::kCompetitors;
    PrintPreviewView view(rig.preview);
    QSize pageSize;
    QStringList tabs;
    QString title;
    // WhenOpen runs its callback once the modal window is shown. The callback reads the window
    // while Run blocks, and it must close the window, here with Cancel, before Run can return.
    WhenOpen<PrintPreviewView>([&](PrintPreviewView& shown) {
      title = shown.windowTitle();
      pageSize = shown.Page()->size();
      for (int i = 0; i < shown.Tabs()->count(); ++i) tabs << shown.Tabs()->tabText(i);
      Button(shown, "Cancel")->click();
    });
    QCOMPARE(view.Run(), ModalResult::Cancel);
    QCOMPARE(title, QStringLiteral("Competitors"));
    // 4960 × 7016 at 600 dpi on a 96 pixels-per-inch screen.
    QCOMPARE(pageSize, QSize(845, 1150));
    QCOMPARE(tabs, (QStringList{"Page 1", "Page 2", "Page 3"}));
    QVERIFY(view.Tabs()->font().bold());
    // The first rendering on opening must be for page 1.
    QCOMPARE(rig.rendered.front(), 1);
  }

  void toolBarKeysMoveThroughThePagesAndZoom() {
    Rig rig;
    rig.preview.Caption = TPrintPreviewForm::kCompetitors;
    PrintPreviewView view(rig.preview);
    QStringList shown;
    QList<int> widths;
    bool onScreen = false;
    WhenOpen<PrintPreviewView>([&](PrintPreviewView& window) {
      // Key clicks only reach an active window, so the test waits for activation before pressing
      // keys.
      window.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&window));
      onScreen = window.screen()->availableGeometry().contains(window.frameGeometry());
      auto* label = window.findChild<QLabel*>(QStringLiteral("PageOfPages"));
      shown << label->text();
      // PageDown, End, PageUp and Home step through pages 1, 2, 3, 2 and 1, which gives the five
      // label texts compared below.
      for (const QKeyCombination key : {QKeyCombination(Qt::Key_PageDown), QKeyCombination(Qt::Key_End),
                                        QKeyCombination(Qt::Key_PageUp), QKeyCombination(Qt::Key_Home)}) {
        QTest::keyClick(&window, key.key(), key.keyboardModifiers());
        shown << label->text();
      }
      widths << window.Page()->width();
      // One Ctrl+Plus and two Ctrl+Minus steps give widths of 845, 1056 and 676. These fit a
      // factor of 1.25 per step: 845 × 1.25 ≈ 1056, and 845 / 1.25 = 676.
      QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
      widths << window.Page()->width();
      QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
      QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
      widths << window.Page()->width();
      // Closing through the tool bar action must end Run with Cancel, just as the Cancel button
      // does.
      window.ToolBar()->findChild<QAction*>(QStringLiteral("CloseTool"))->trigger();
    });
    QCOMPARE(view.Run(), ModalResult::Cancel);
    QVERIFY(onScreen);
    QCOMPARE(shown, (QStringList{"Page 1 of 3", "Page 2 of 3", "Page 3 of 3", "Page 2 of 3", "Page 1 of 3"}));
    QCOMPARE(widths, (QList<int>{845, 1056, 676}));
  }

  void aTabShowsItsPageAndPaintingDrawsIt() {
    Rig rig;
    rig.preview.Caption = TPrintPreviewForm::kCompetitors;
    PrintPreviewView view(rig.preview);
    QImage page;
    WhenOpen<PrintPreviewView>([&](PrintPreviewView& shown) {
      // Index 2 is the third tab, so page 3 is shown. The renderings list is cleared afterwards so
      // that only the renderings caused by grab, which paints the page, are checked.
      shown.Tabs()->setCurrentIndex(2);
      rig.rendered.clear();
      page = shown.Page()->grab().toImage();
      shown.reject();
    });
    view.Run();
    QCOMPARE(rig.preview.ShownPage(), 3);
    QVERIFY(!rig.rendered.empty());
    QCOMPARE(rig.rendered.back(), 3);
    QVERIFY(!page.isNull());
    // The green frame along the edge and printed text inside.
    QCOMPARE(page.pixel(0, page.height() / 2), qRgb(0, 255, 0));
    QVERIFY(CountPixels(page, qRgb(0, 0, 0)) > 100);
  }

  void printRunsThePrintoutsPrintCommand() {
    Rig rig;
    rig.preview.Caption = TPrintPreviewForm::kCompetitors;
    PrintPreviewView view(rig.preview);
    WhenOpen<PrintPreviewView>([&](PrintPreviewView& shown) {
      // Print must run the registered print command exactly once, leave PrintToPrinter false and
      // show no message.
      Button(shown, "Print")->click();
      shown.reject();
    });
    view.Run();
    QCOMPARE(rig.printed, 1);
    QVERIFY(!rig.print.PrintToPrinter);
    QVERIFY(rig.dialogs.Messages().empty());
  }

  void withoutAPrinterTheBoxShowsAndThePageStaysWhite() {
    Rig rig;
    // With no printer installed, the preview must show the box once and never call the printout,
    // so the grabbed page has no black pixels.
    rig.printing.installed = false;
    rig.preview.Caption = TPrintPreviewForm::kCompetitors;
    PrintPreviewView view(rig.preview);
    QImage page;
    WhenOpen<PrintPreviewView>([&](PrintPreviewView& shown) {
      page = shown.Page()->grab().toImage();
      shown.reject();
    });
    view.Run();
    QCOMPARE(rig.dialogs.CountShown("No Printer", "Printer Not Installed"), 1);
    QVERIFY(rig.rendered.empty());
    QCOMPARE(CountPixels(page, qRgb(0, 0, 0)), 0);
  }

  void thePrintDialogOffersTheRequestAndAnswersTheChoice() {
    // A high-resolution printer that writes a PDF file lets the dialog open without a real
    // printer.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QDir::temp().filePath("quenchel-print-dialog-test.pdf"));
    QtPrintDialog dialog(printer);

    // The request asks for pages 2 to 3 out of 1 to 5. Accepting the dialog at once must hand back
    // the same range and copy count.
    PrintRequest request;
    request.copies = 1;
    request.pageNumbersEnabled = true;
    request.fromPage = 2;
    request.toPage = 3;
    request.minPage = 1;
    request.maxPage = 5;
    request.pages = PrintPages::Range;
    int minPage = 0, maxPage = 0;
    bool offersSelection = false;
    WhenOpen<QPrintDialog>([&](QPrintDialog& shown) {
      minPage = shown.minPage();
      maxPage = shown.maxPage();
      // The dialog must also offer printing a selection.
      offersSelection = shown.testOption(QAbstractPrintDialog::PrintSelection);
      shown.accept();
    });
    const std::optional<PrintRange> chosen = dialog.Ask(request);
    QVERIFY(chosen.has_value());
    QCOMPARE(minPage, 1);
    QCOMPARE(maxPage, 5);
    QVERIFY(offersSelection);
    QCOMPARE(chosen->copies, 1);
    QCOMPARE(chosen->pages, PrintPages::Range);
    QCOMPARE(chosen->fromPage, 2);
    QCOMPARE(chosen->toPage, 3);

    // Rejecting the dialog gives no range, even for a default request.
    WhenOpen<QPrintDialog>([](QPrintDialog& shown) { shown.reject(); });
    QVERIFY(!dialog.Ask(PrintRequest{}).has_value());
  }
};

}  // namespace quenchel

QTEST_MAIN(quenchel::PrintPreviewViewTest)
#include "print_preview_view_test.moc"

// The QPainter surfaces: device resolution and fonts, where text lands (also turned),
// its background, pen widths, filled areas and the pages of printers and PDF files.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>
#include <string>
#include <vector>

#include "print/printer_surface.h"
#include "print/qpainter_surface.h"

namespace quenchel {

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

// Returns a white RGB32 image whose dots-per-meter carry the wanted resolution, rounded. For
// example, 96 dpi gives 96 / 0.0254 ≈ 3780 and 600 dpi gives about 23622, which the surface reads
// back as 96 and 600 pixels per inch.
QImage WhitePage(int width, int height, int dpi = 96) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  const int dotsPerMeter = qRound(dpi / 0.0254);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  return image;
}

// A gray level below 128 counts as dark, so anti-aliased edges count only when they are at least
// half dark.
bool IsDark(QRgb pixel) { return qGray(pixel) < 128; }

// The smallest rectangle holding every dark pixel; null when there is none.
QRect DarkArea(const QImage& image) {
  // A null QRect united with a 1×1 rectangle becomes that rectangle, so the area grows outward
  // from the first dark pixel found.
  QRect area;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (IsDark(image.pixel(x, y))) area |= QRect(x, y, 1, 1);
  return area;
}

int CountPixels(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == colour) ++count;
  return count;
}

// Counts page objects by their exact dictionary text followed by a newline, so "/Type /Pages" is
// not counted. A file that cannot be opened gives -1, which fails any page count check.
int PageObjects(const QString& pdfFile) {
  QFile file(pdfFile);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  return static_cast<int>(file.readAll().count("/Type /Page\n"));
}

}  // namespace

class QPainterSurfaceTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void measuresInTheDevicesUnits() {
    // The image is 300 × 200 pixels at 600 dpi. The surface must report the image's own pixel size
    // and resolution, not sizes converted to screen pixels.
    QImage image = WhitePage(300, 200, 600);
    QPainter painter(&image);
    QPainterSurface surface(painter);
    QCOMPARE(surface.Width(), 300);
    QCOMPARE(surface.Height(), 200);
    QCOMPARE(surface.PixelsPerInchX(), 600);
    QCOMPARE(surface.PixelsPerInchY(), 600);
  }

  // Two surfaces, one at 96 dpi and one at 600 dpi, get the same point size and must measure text
  // in proportion to their resolution.
  void fontsScaleWithTheDeviceResolution() {
    QImage screen = WhitePage(10, 10, 96);
    QImage printer = WhitePage(10, 10, 600);
    QPainter screenPainter(&screen);
    QPainter printerPainter(&printer);
    QPainterSurface onScreen(screenPainter);
    QPainterSurface onPrinter(printerPainter);
    const SurfaceFont font{"Arial", 10, false, false, false};
    onScreen.SetFont(font);
    onPrinter.SetFont(font);
    QCOMPARE(onPrinter.Font(), font);

    const std::string text = "Farrier Competition Number 512";
    // 600 / 96 = 6.25, and the ratio is accepted within 7 percent either way.
    const double ratio = double(onPrinter.TextWidth(text)) / onScreen.TextWidth(text);
    QVERIFY2(ratio > 6.25 * 0.93 && ratio < 6.25 * 1.07, qPrintable(QString::number(ratio)));
    // 10 points at 600 dpi are 83 pixels of em; the line is a little higher than that.
    QVERIFY(onPrinter.TextHeight(text) >= 83 && onPrinter.TextHeight(text) <= 83 * 13 / 10);

    // A bold copy of the same font must widen the text on the same device.
    SurfaceFont bold = font;
    bold.bold = true;
    const int plainWidth = onPrinter.TextWidth(text);
    onPrinter.SetFont(bold);
    QVERIFY(onPrinter.TextWidth(text) > plainWidth);
  }

  void aSizeOfZeroStillMeasures() {
    QImage image = WhitePage(10, 10);
    QPainter painter(&image);
    QPainterSurface surface(painter);
    // A size of 0 must still give a usable font, so text measured with it has a positive width and
    // height.
    surface.SetFont({"Arial", 0, false, false, false});
    QVERIFY(surface.TextWidth("Page 1") > 0);
    QVERIFY(surface.TextHeight("Page 1") > 0);
  }

  void textIsSingleByteCompetitionText() {
    QImage image = WhitePage(10, 10);
    QPainter painter(&image);
    QPainterSurface surface(painter);
    // The surface takes text as single bytes, not UTF-8. Bytes 0x80 and 0xE9 must measure the same
    // as the euro sign and e-acute in the device font.
    const QFontMetrics metrics(QPainterSurface::DeviceFont(surface.Font(), image), &image);
    QCOMPARE(surface.TextWidth("\x80 \xE9"), metrics.horizontalAdvance(QString::fromUtf8("\u20AC \u00E9")));
  }

  void textStandsBelowAndRightOfItsCorner() {
    QImage image = WhitePage(400, 200);
    QPainter painter(&image);
    QPainterSurface surface(painter);
    surface.SetFont({"Arial", 12, false, false, false});
    // Text is made transparent so that only the glyphs darken the page.
    surface.SetTransparentText();
    // The point given is the text's top-left corner. Dark pixels must start within 5 pixels right
    // of it and within half a line below it, and end before one line height down.
    surface.TextOut(50, 60, "Hot Shoe");
    const QRect area = DarkArea(image);
    QVERIFY(!area.isNull());
    QVERIFY(area.left() >= 50 && area.left() <= 55);
    QVERIFY(area.top() >= 60 && area.top() <= 60 + surface.TextHeight("H") / 2);
    QVERIFY(area.bottom() < 60 + surface.TextHeight("H"));
    // The inked width never exceeds the measured advance width.
    QVERIFY(area.width() <= surface.TextWidth("Hot Shoe"));
  }

  void textTurnsCounterClockwise() {
    QImage image = WhitePage(200, 400);
    QPainter painter(&image);
    QPainterSurface surface(painter);
    surface.SetFont({"Arial", 12, false, false, false});
    surface.SetTransparentText();
    // An angle of 90 turns the text counter-clockwise about its corner. It then reads upwards from
    // y = 300, and its line height extends to the right of x = 60.
    surface.TextOut(60, 300, "Hot Shoe", 90);
    // Painting is ended before the image is read.
    painter.end();
    // Reading upwards from the corner, the letters' tops towards the left edge.
    const QRect area = DarkArea(image);
    QVERIFY(area.bottom() <= 300 && area.bottom() >= 295);
    QVERIFY(area.top() >= 300 - surface.TextWidth("Hot Shoe"));
    QVERIFY(area.height() > area.width());
    QVERIFY(area.left() >= 60 && area.right() < 60 + surface.TextHeight("H"));
  }

  void textHasAWhiteBackgroundUntilItIsMadeTransparent() {
    const QRgb white = QColor(Qt::white).rgb();
    QImage image = WhitePage(300, 100);
    // With the whole image blue, any white pixel can only come from the text background.
    image.fill(Qt::blue);
    QPainter painter(&image);
    QPainterSurface surface(painter);
    surface.SetFont({"Arial", 12, false, false, false});
    surface.TextOut(10, 10, "Opaque");
    QVERIFY(CountPixels(image, white) > 0);

    image.fill(Qt::blue);
    // From here on, text must not paint a background, so no white pixel may appear.
    surface.SetTransparentText();
    surface.TextOut(10, 10, "Clear");
    surface.SetFont({"Arial", 14, true, false, false});  // stays transparent with a new font
    surface.TextOut(10, 50, "Clear");
    QCOMPARE(CountPixels(image, white), 0);
  }

  void textIsBlackWhateverThePen() {
    QImage image = WhitePage(300, 100);
    QPainter painter(&image);
    QPainterSurface surface(painter);
    surface.SetFont({"Arial", 14, true, false, false});
    surface.SetTransparentText();
    // The pen colour applies to lines, not to text. Text must still be drawn black, with no green
    // anywhere.
    surface.SetPen({0, 255, 0}, 1);
    surface.TextOut(10, 10, "Competitors");
    QVERIFY(CountPixels(image, qRgb(0, 0, 0)) > 20);
    QCOMPARE(CountPixels(image, qRgb(0, 255, 0)), 0);
  }

  void linesAreAsWideAsThePen() {
    QImage image = WhitePage(100, 100);
    QPainter painter(&image);
    QPainterSurface surface(painter);
    // A 7-wide pen on the horizontal line at y = 50 must darken exactly 7 pixels of column 50. The
    // width is therefore in device pixels, and no further row is dark enough to count.
    surface.SetPen(kBlack, 7);
    surface.Line(10, 50, 90, 50);
    int darkRows = 0;
    for (int y = 0; y < 100; ++y) darkRows += IsDark(image.pixel(50, y)) ? 1 : 0;
    QCOMPARE(darkRows, 7);
  }

  void polygonsAreFilledWithTheBrushAndRectanglesStopBeforeRightAndBottom() {
    QImage image = WhitePage(100, 100);
    QPainter painter(&image);
    QPainterSurface surface(painter);
    surface.SetPen(kBlack, 1);
    surface.SetBrush(kBlue);
    // The square's inside takes the brush colour and its edge takes the pen, so (25, 25) is blue
    // and (10, 25) on the left side is dark.
    surface.Polygon({{10, 10}, {40, 10}, {40, 40}, {10, 40}});
    QCOMPARE(image.pixel(25, 25), QColor(Qt::blue).rgb());
    QVERIFY(IsDark(image.pixel(10, 25)));

    // Right and bottom are excluded, so columns 50 to 59 and rows 50 to 54 give 10 × 5 = 50 red
    // pixels.
    surface.FillRect(50, 50, 60, 55, {255, 0, 0});
    QCOMPARE(CountPixels(image, qRgb(255, 0, 0)), 10 * 5);
    // This rectangle has zero width, so nothing is drawn.
    surface.FillRect(70, 70, 70, 80, {0, 255, 0});  // empty
    QCOMPARE(CountPixels(image, qRgb(0, 255, 0)), 0);
  }

  void aPdfFileGetsANewPageForEveryNewSheet() {
    // QTemporaryDir removes the folder and its files when it goes out of scope.
    QTemporaryDir folder;
    const QString file = folder.filePath("two.pdf");
    {
      // Leaving the inner block destroys the surface, painter and writer in that order, which
      // finishes the PDF before its pages are counted.
      QPdfWriter writer(file);
      writer.setResolution(600);
      QPainter painter(&writer);
      QPainterSurface surface(painter);
      QCOMPARE(surface.PixelsPerInchY(), 600);
      surface.TextOut(100, 100, "Page 1");
      // NewSheet starts a second page, so the file must hold two page objects.
      surface.NewSheet();
      surface.TextOut(100, 100, "Page 2");
    }
    QCOMPARE(PageObjects(file), 2);
  }

  void thePrinterPrintsBetweenBeginAndEndOfTheDocument() {
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("job.pdf"));
    // Before BeginDocument the surface is not printing, but it already reports the printer's page
    // width and resolution.
    PrinterSurface surface(printer);
    QVERIFY(!surface.Printing());
    QVERIFY(surface.Width() > 0);
    QCOMPARE(surface.PixelsPerInchX(), printer.resolution());

    // The document name passes to the printer unchanged, and each NewSheet adds a page, giving
    // three here.
    surface.BeginDocument("Quenchel Document 9:30:00  18/04/2026");
    QVERIFY(surface.Printing());
    QCOMPARE(printer.docName(), QStringLiteral("Quenchel Document 9:30:00  18/04/2026"));
    surface.TextOut(100, 100, "Page 1");
    surface.NewSheet();
    surface.TextOut(100, 100, "Page 2");
    surface.NewSheet();
    surface.TextOut(100, 100, "Page 3");
    surface.EndDocument();
    QVERIFY(!surface.Printing());
    QCOMPARE(PageObjects(folder.filePath("job.pdf")), 3);
  }

  // The job goes to a temporary file first; the earlier file is only replaced whole, and
  // not at all when it may not be.
  void aPdfFileIsReplacedWholeOrNotAtAll() {
    QTemporaryDir folder;
    const QString path = folder.filePath("job.pdf");
    {
      QFile earlier(path);
      QVERIFY(earlier.open(QIODevice::WriteOnly));
      earlier.write("earlier pdf\n");
    }
    // Owner and group may only read the file, so the finished job cannot replace it.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    PrinterSurface surface(printer);
    std::vector<std::string> told;
    // onFailure receives each error message as it happens. The test keeps them to check that it
    // fires once with the same text as LastError.
    surface.onFailure = [&told](const std::string& error) { told.push_back(error); };

    surface.BeginDocument("Quenchel Document");
    QVERIFY(surface.Printing());
    surface.TextOut(100, 100, "Page 1");
    surface.EndDocument();
    // The message is the path in the file system's encoding, followed by ": is read-only".
    QCOMPARE(surface.LastError(), QFile::encodeName(path).toStdString() + ": is read-only");
    QCOMPARE(told, std::vector<std::string>{surface.LastError()});
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("earlier pdf\n"));
    // The printer's output file name must be set back to the chosen path, and no temporary file
    // may be left behind, hidden ones included.
    QCOMPARE(printer.outputFileName(), path);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"job.pdf"});

    // Once the file is writable again, the same surface must succeed, clear LastError and not call
    // onFailure again.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    surface.BeginDocument("Quenchel Document");
    surface.TextOut(100, 100, "Page 1");
    surface.EndDocument();
    QCOMPARE(surface.LastError(), std::string());
    QCOMPARE(told.size(), std::size_t{1});
    QCOMPARE(PageObjects(path), 1);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"job.pdf"});
  }

  void aPrinterThatCannotStartDrawsNothing() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // This folder does not exist, so the printer cannot start.
    printer.setOutputFileName("/nonexistent-folder/job.pdf");
    PrinterSurface surface(printer);
    surface.BeginDocument("Quenchel Document");
    // Printing stays false, and the drawing, sheet and end calls that follow must leave no file
    // behind.
    QVERIFY(!surface.Printing());
    surface.TextOut(10, 10, "ignored");
    surface.NewSheet();
    surface.EndDocument();
    QVERIFY(!QFile::exists("/nonexistent-folder/job.pdf"));
  }
};

}  // namespace quenchel

QTEST_MAIN(quenchel::QPainterSurfaceTest)
#include "qpainter_surface_test.moc"

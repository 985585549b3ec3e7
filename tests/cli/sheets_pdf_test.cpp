// Label sheets and judges' sheets printed to PDF by quenchel-cli, measured on the paper:
// the PDF is rendered at 600 dots per inch and every label's ink must lie inside its
// label of the stock (to half a millimetre); every round of a judges' sheet is one
// landscape page.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "extra_commands.h"
#include "file/competition_file.h"
#include "platform/scripted_dialogs.h"
#include "sheets/label_layout.h"
#include "sheets/label_pages.h"
#include "store/competition.h"
#include "support/temp_folder.h"

namespace quenchel {
namespace {

using clitest::CliRun;
using clitest::Contains;
using clitest::PdfPages;
using clitest::ReadFile;

// At 600 dots per inch one pixel is 25.4 / 600, about 0.042 mm. The half-millimetre tolerance is
// therefore roughly 12 pixels.
constexpr int kDpi = 600;
constexpr double kToleranceMm = 0.5;

// Every run of the tool in this file goes through this wrapper, which passes ExtraCommands() to
// the shared runner.
CliRun RunTool(const std::vector<std::string>& args) { return clitest::RunTool(args, ExtraCommands()); }

// A greyscale page rendered by pdftoppm.
struct Page {
  int width = 0, height = 0;
  std::string pixels;
  // A pixel counts as ink when its grey value is below 160. Pixels are stored row by row, one byte
  // each, so (x, y) is at y * width + x.
  bool Ink(int x, int y) const {
    return static_cast<unsigned char>(pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                             static_cast<std::size_t>(x)]) < 160;
  }
};

// Render runs pdftoppm through the shell and returns no pages if it exits non-zero. It then reads
// prefix-1.pgm, prefix-2.pgm and so on, stopping at the first number with no file. Both paths are
// wrapped in single quotes for the shell.
std::vector<Page> Render(const std::string& pdf, const std::string& prefix) {
  const std::string command = "pdftoppm -r " + std::to_string(kDpi) + " -gray '" + pdf + "' '" + prefix + "'";
  if (std::system(command.c_str()) != 0) return {};
  std::vector<Page> pages;
  for (int n = 1;; ++n) {
    std::ifstream in(prefix + "-" + std::to_string(n) + ".pgm", std::ios::binary);
    if (!in) break;
    std::string magic;
    int maxValue = 0;
    Page page;
    in >> magic >> page.width >> page.height >> maxValue;
    in.get();
    page.pixels.assign(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(magic, "P5");
    // The size check confirms one byte per pixel, which also shows the page was fully read.
    EXPECT_EQ(page.pixels.size(), static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height));
    pages.push_back(std::move(page));
  }
  return pages;
}

// Where the ink of one page lands on the stock: per position its ink bounds (mm), and the
// ink that lies on no label.
struct InkOnStock {
  struct Bounds {
    // The bounds start inverted, so the first ink pixel of a label sets all four edges.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    long pixels = 0;
  };
  std::map<int, Bounds> labels;  // by position
  long strayPixels = 0;
};

// The label a point (mm) lies on, the tolerance around each label included; 0 for none.
int PositionAt(const LabelStock& stock, double x, double y) {
  const double pitchX = stock.width + stock.verGap;
  const double pitchY = stock.height + stock.horGap;
  const int c = static_cast<int>(std::floor((x - stock.side + kToleranceMm) / pitchX));
  const int r = static_cast<int>(std::floor((y - stock.top + kToleranceMm) / pitchY));
  if (c < 0 || r < 0 || c >= stock.across || r >= stock.down) return 0;
  const double left = stock.side + c * pitchX;
  const double top = stock.top + r * pitchY;
  if (x < left - kToleranceMm || x > left + stock.width + kToleranceMm) return 0;
  if (y < top - kToleranceMm || y > top + stock.height + kToleranceMm) return 0;
  return r * stock.across + c + 1;
}

InkOnStock Measure(const Page& page, const LabelStock& stock) {
  InkOnStock ink;
  const double mmPerPixel = 25.4 / kDpi;
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      if (!page.Ink(x, y)) continue;
      // Each pixel is measured at its centre, (x + 0.5) pixels, converted to millimetres from the
      // paper's top-left corner.
      const double xMm = (x + 0.5) * mmPerPixel;
      const double yMm = (y + 0.5) * mmPerPixel;
      const int position = PositionAt(stock, xMm, yMm);
      if (position == 0) {
        ++ink.strayPixels;
        continue;
      }
      InkOnStock::Bounds& bounds = ink.labels[position];
      bounds.left = std::min(bounds.left, xMm);
      bounds.top = std::min(bounds.top, yMm);
      bounds.right = std::max(bounds.right, xMm);
      bounds.bottom = std::max(bounds.bottom, yMm);
      ++bounds.pixels;
    }
  }
  return ink;
}

std::vector<int> Positions(const InkOnStock& ink) {
  std::vector<int> positions;
  for (const auto& [position, bounds] : ink.labels) positions.push_back(position);
  return positions;
}

std::vector<int> Range(int first, int last) {
  std::vector<int> positions;
  for (int p = first; p <= last; ++p) positions.push_back(p);
  return positions;
}

// The sample show's class 1: 16 competitors in the schedule. Layout 1 is the default 8 × 2
// sheet in millimetres, layout 2 a 7 × 3 sheet in centimetres.
class LabelPrecisionTest : public ::testing::Test {
 protected:
  LabelPrecisionTest() {
    Competition competition;
    ScriptedDialogs dialogs;
    EXPECT_EQ(LoadCompetitionFile(competition, clitest::SamplePath(), dialogs), 1);
    competition.LabelList.Clear();
    competition.LabelList.AddSorted(DefaultLabelRecord());
    LabelLayout sevenByThree = BuiltInLabelTemplate();
    sevenByThree.number = "2";
    sevenByThree.name = "7 x 3";
    sevenByThree.topMargin = "1.52";
    sevenByThree.sideMargin = "0.72";
    sevenByThree.verGap = "0.25";
    competition.LabelList.AddSorted(LabelLayoutRecord(sevenByThree));
    EXPECT_EQ(SaveCompetitionFile(competition, file, dialogs), 1);
    // stocks follows the order of LabelList, which holds layouts 1 and 2 in that order.
    // PrintAndMeasure picks a stock by layout number minus one, so it relies on that order.
    for (const DSNode& record : competition.LabelList) stocks.push_back(LabelStockOf(LoadLabelLayout(record)));
  }

  // Prints layout `layout` from `start` and measures every sheet.
  std::vector<InkOnStock> PrintAndMeasure(const std::string& layout, const std::string& start) {
    const std::string pdf = folder.File("labels-" + layout + "-" + start + ".pdf");
    const CliRun run = RunTool({"labels", file, "--layout", layout, "--class", "1", "--pdf", pdf, "--start", start});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const std::vector<Page> pages = Render(pdf, folder.File("page-" + layout + "-" + start));
    std::vector<InkOnStock> measured;
    for (const Page& page : pages) {
      // A4 is 210 mm wide, about 4961 pixels at 600 dpi. The page must be the whole sheet, not
      // cropped, or millimetre positions would not match the stock.
      EXPECT_NEAR(page.width, 210 / 25.4 * kDpi, 2);  // the whole A4 paper
      measured.push_back(Measure(page, stocks[static_cast<std::size_t>(std::stoi(layout) - 1)]));
    }
    return measured;
  }

  testsupport::TempFolder folder;
  const std::string file = folder.File("show.FCR");
  std::vector<LabelStock> stocks;
};

void ExpectInkInsideItsLabels(const InkOnStock& ink, const LabelStock& stock) {
  EXPECT_EQ(ink.strayPixels, 0) << "ink outside every label";
  for (const auto& [position, bounds] : ink.labels) {
    SCOPED_TRACE("position " + std::to_string(position));
    const int r = (position - 1) / stock.across;
    const int c = (position - 1) % stock.across;
    const double left = stock.side + c * (stock.width + stock.verGap);
    const double top = stock.top + r * (stock.height + stock.horGap);
    EXPECT_GE(bounds.left, left - kToleranceMm);
    EXPECT_GE(bounds.top, top - kToleranceMm);
    EXPECT_LE(bounds.right, left + stock.width + kToleranceMm);
    EXPECT_LE(bounds.bottom, top + stock.height + kToleranceMm);
    // The text starts at the label's left edge, not somewhere else on it.
    EXPECT_LT(bounds.left - left, 2.0);
    // More than 500 ink pixels means the label carries real text, not a speck.
    EXPECT_GT(bounds.pixels, 500);
  }
}

TEST_F(LabelPrecisionTest, DefaultEightByTwoSheetLandsOnItsLabels) {
  const std::vector<InkOnStock> sheets = PrintAndMeasure("1", "1");
  ASSERT_EQ(sheets.size(), 1u);
  // The sixteen competitors fill positions 1 to 16, one page of the 8 × 2 sheet.
  EXPECT_EQ(Positions(sheets[0]), Range(1, 16));
  ExpectInkInsideItsLabels(sheets[0], stocks[0]);
}

TEST_F(LabelPrecisionTest, SevenByThreeSheetInCentimetresLandsOnItsLabels) {
  // The layout is given in centimetres, but the stock holds the sizes in millimetres.
  EXPECT_DOUBLE_EQ(stocks[1].width, 63.5);
  EXPECT_DOUBLE_EQ(stocks[1].height, 38.1);
  const std::vector<InkOnStock> sheets = PrintAndMeasure("2", "1");
  ASSERT_EQ(sheets.size(), 1u);
  // The 7 × 3 sheet has 21 positions, so sixteen competitors fill 1 to 16 on one page.
  EXPECT_EQ(Positions(sheets[0]), Range(1, 16));
  ExpectInkInsideItsLabels(sheets[0], stocks[1]);
}

// Starting at 5 on a 16-position sheet leaves room for only 12 competitors on the first page,
// positions 5 to 16. The remaining 4 go to positions 1 to 4 of a second page. On the 21-position
// sheet, positions 5 to 20 hold all 16 on one page.
TEST_F(LabelPrecisionTest, AStartOfFiveLeavesTheUsedLabelsAndGoesOnToASecondSheet) {
  const std::vector<InkOnStock> sheets = PrintAndMeasure("1", "5");
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(Positions(sheets[0]), Range(5, 16));
  EXPECT_EQ(Positions(sheets[1]), Range(1, 4));
  for (const InkOnStock& sheet : sheets) ExpectInkInsideItsLabels(sheet, stocks[0]);

  const std::vector<InkOnStock> threeAcross = PrintAndMeasure("2", "5");
  ASSERT_EQ(threeAcross.size(), 1u);
  EXPECT_EQ(Positions(threeAcross[0]), Range(5, 20));
  ExpectInkInsideItsLabels(threeAcross[0], stocks[1]);
}

// The sheet command reports its page count on standard error, not standard output. A MediaBox of
// 842 × 595 points is A4 with the width larger than the height, which is landscape. The portrait
// box must not appear anywhere.
TEST(SheetPdfTest, EveryRoundIsOneLandscapePage) {
  testsupport::TempFolder folder;
  const std::string all = folder.File("all.pdf");
  const CliRun run = RunTool({"sheet", clitest::SamplePath(), "--class", "1", "--pdf", all});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "quenchel-cli sheet: 4 pages written to " + all + "\n");
  const std::string written = ReadFile(all);
  EXPECT_EQ(PdfPages(written), 4);  // the sample class has four rounds
  EXPECT_TRUE(Contains(written, "/MediaBox [0 0 842.000000 595.000000]"));
  EXPECT_FALSE(Contains(written, "/MediaBox [0 0 595.000000 842.000000]"));

  const std::string one = folder.File("one.pdf");
  // Naming one round with --round gives a single page.
  ASSERT_EQ(RunTool({"sheet", clitest::SamplePath(), "--class", "1", "--round", "2", "--pdf", one}).status, 0);
  EXPECT_EQ(PdfPages(ReadFile(one)), 1);
}

}  // namespace
}  // namespace quenchel

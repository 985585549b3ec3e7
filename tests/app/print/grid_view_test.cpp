// The Qt side of the grids: the table model over a Grid, the common cell painter and the
// grid view. Set QUENCHEL_SCREENSHOT_DIR to write the view's picture there as grid.png.

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QVBoxLayout>
#include <QtTest>

#include "platform/scripted_dialogs.h"
#include "print/font_text_measure.h"
#include "print/grid_cell_delegate.h"
#include "print/grid_table_model.h"
#include "print/grid_view.h"
#include "store/grid.h"
#include "store/grid_sort.h"
#include "store/grid_utils.h"

namespace quenchel {

namespace {

// A competitor list as a window shows it: numbers in column 0, a heading row, a column of
// check boxes.
Grid CompetitorGrid() {
  // Cell texts are stored as single bytes, so \xE1 is the byte that the model shows as á in
  // "Ciarán".
  const char* rows[][5] = {
      {"No.", "Competitor", "Team", "Paid", "Score"},
      {"1", "Aidan Byrne", "Kildare", "", "71.5"},
      {"2", "Beth Caldwell", "Devon", "", "68"},
      {"3", "Ciar\xE1n Doyle", "Wexford", "", "80.25"},
      {"4", "Dafydd Evans", "Powys", "", "74"},
      {"5", "Eilidh Fraser", "Fife", "", "69.5"},
      {"6", "Fergus Grant", "Moray", "", "77"},
  };
  // The grid's size and its cells take the column first and the row second: 5 columns by 7 rows.
  Grid grid(5, 7);
  grid.SetName("CompetitorGrid");
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 5; ++c) grid.SetCell(c, r, rows[r][c]);
  // Column 3 of every data row gets a check box; r % 3 != 0 leaves rows 3 and 6 unchecked and rows
  // 1, 2, 4 and 5 checked.
  for (int r = 1; r < 7; ++r) SetCellCheckBox(grid, 3, r, true, r % 3 != 0);
  return grid;
}

// Colours compared as 8-bit RGB: palette colours may carry finer channels.
QRgb PixelAt(const QImage& image, QPoint point) { return image.pixel(point) | 0xFF000000u; }

// Right and bottom are inclusive, since QRect's right() and bottom() are the last pixel. Alpha is
// forced opaque so it matches QColor::rgb().
int CountPixels(const QImage& image, const QRect& area, const QColor& colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if ((image.pixel(x, y) | 0xFF000000u) == colour.rgb()) ++count;
  return count;
}

}  // namespace

class GridViewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Check states exist only for column 3's data rows; row 0 and the other columns return an
  // invalid QVariant. Alignment 2 on column 4 shows as right-aligned on data rows and left on the
  // heading row.
  void modelShowsTextsAndCheckStates() {
    Grid grid = CompetitorGrid();
    GridTableModel model(grid);
    QCOMPARE(model.rowCount(), 7);
    QCOMPARE(model.columnCount(), 5);
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("Competitor"));
    QCOMPARE(model.data(model.index(3, 1)).toString(), QStringLiteral("Ciar\u00E1n Doyle"));
    QCOMPARE(model.data(model.index(1, 3), Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    QCOMPARE(model.data(model.index(3, 3), Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
    QVERIFY(!model.data(model.index(1, 2), Qt::CheckStateRole).isValid());
    QVERIFY(!model.data(model.index(0, 3), Qt::CheckStateRole).isValid());  // heading tags are state
    QVERIFY(model.flags(model.index(2, 3)).testFlag(Qt::ItemIsUserCheckable));
    QVERIFY(!model.flags(model.index(2, 2)).testFlag(Qt::ItemIsUserCheckable));

    model.setColumnAlignment(4, 2);
    const auto alignment = [&](int row, int column) {
      return model.data(model.index(row, column), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask;
    };
    QCOMPARE(alignment(1, 4), Qt::Alignment(Qt::AlignRight));
    QCOMPARE(alignment(0, 4), Qt::Alignment(Qt::AlignLeft));  // row 0 always left
    QCOMPARE(alignment(1, 1), Qt::Alignment(Qt::AlignLeft));
    QCOMPARE(model.columnAlignment(4), 2);
  }

  // refresh compares the grid with what the model last showed: changed texts of the same size give
  // a single dataChanged over the whole grid, (0,0) to (6,4), while a change in row or column
  // count gives a modelReset instead.
  void refreshTellsTheViewsWhatChanged() {
    Grid grid = CompetitorGrid();
    GridTableModel model(grid);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    SetCellChecked(grid, 3, 3, true);
    grid.SetCell(1, 2, "Beth Cald\xE9");
    model.refresh();
    QCOMPARE(resets.count(), 0);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toModelIndex(), model.index(0, 0));
    QCOMPARE(changes.at(0).at(1).toModelIndex(), model.index(6, 4));
    QCOMPARE(model.data(model.index(3, 3), Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    QCOMPARE(model.data(model.index(2, 1)).toString(), QStringLiteral("Beth Cald\u00E9"));

    // Inserting a row at 2 pushes Beth's row down to 3 and makes 8 rows.
    InsertGridRow(grid, 2);
    model.refresh();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 8);
    QCOMPARE(model.data(model.index(3, 1)).toString(), QStringLiteral("Beth Cald\u00E9"));

    grid.SetColCount(2);
    model.refresh();
    QCOMPARE(resets.count(), 2);
    QCOMPARE(model.columnCount(), 2);
  }

  // Every cell is painted into an image prefilled with magenta, with every cell marked selected
  // and focused. Row 4 is marked and column 1 sorted with its arrow shown, so the highlight, the
  // row colours, the fixed cells and the arrow can be checked pixel by pixel.
  void delegatePaintsEveryCellIntoAnImage() {
    Grid grid = CompetitorGrid();
    MarkRow(grid, 4, true);
    SortGridColumn(grid, 1, "D", true, true, dialogs_);
    ShowSortArrow(grid, true);
    GridTableModel model(grid);
    model.setColumnAlignment(4, 2);
    GridCellDelegate delegate;
    delegate.setGridFont(QApplication::font());

    constexpr int kWidth = 90;
    constexpr int kHeight = 24;
    QImage image(5 * kWidth, 7 * kHeight, QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    const QPalette palette = QApplication::palette();
    {
      QPainter painter(&image);
      for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 5; ++c) {
          QStyleOptionViewItem option;
          option.rect = QRect(c * kWidth, r * kHeight, kWidth, kHeight);
          option.palette = palette;
          option.state = QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_HasFocus;
          delegate.paint(&painter, option, model.index(r, c));
        }
      }
    }
    // The sorted names run A to Z; the marked row is highlighted, selection is not shown.
    QCOMPARE(QString::fromLatin1(grid.Cell(1, 1).data(), 5), QStringLiteral("Aidan"));
    const auto colour = [&](CellColourRole role) { return GridCellDelegate::colourOf(palette, role).rgb(); };
    // Samples are taken 10 pixels left of column 2's right edge and 3 pixels below the row's top,
    // clear of any text.
    QCOMPARE(PixelAt(image, {2 * kWidth + 80, 4 * kHeight + 3}), colour(CellColourRole::Highlight));
    QCOMPARE(PixelAt(image, {2 * kWidth + 80, 1 * kHeight + 3}), colour(CellColourRole::InfoBackground));
    QCOMPARE(PixelAt(image, {2 * kWidth + 80, 2 * kHeight + 3}), colour(CellColourRole::ThreeDLight));
    // Fixed cells (row 0, column 0): the button face inside a raised frame.
    QCOMPARE(PixelAt(image, {kWidth - 3, 2 * kHeight + 3}), colour(CellColourRole::FixedBackground));
    // The raised frame of the heading cell: its top pixel row is the button highlight and its
    // bottom pixel row, kHeight - 1, is the button shadow.
    QCOMPARE(PixelAt(image, {kWidth + 40, 0}), colour(CellColourRole::ButtonHighlight));
    QCOMPARE(PixelAt(image, {kWidth + 40, kHeight - 1}), colour(CellColourRole::ButtonShadow));
    // The red arrow in the sort column's heading cell (q = 6, m = 12, x0 = 7 from its left).
    QCOMPARE(PixelAt(image, {kWidth + 7, 12}), qRgb(255, 2, 5));
    // The arrow appears only in column 1's heading, the sorted column; column 2's heading has none
    // of the arrow's colour.
    QVERIFY(CountPixels(image, QRect(kWidth, 0, kWidth, kHeight), QColor(255, 2, 5)) > 20);
    QCOMPARE(CountPixels(image, QRect(2 * kWidth, 0, kWidth, kHeight), QColor(255, 2, 5)), 0);
    // Nothing of the background is left: every cell was filled.
    QCOMPARE(CountPixels(image, image.rect(), QColor(Qt::magenta)), 0);
  }

  // With the grid named "ScoreGrid", the view hides column 1; fitColumnWidths writes its widths
  // and the viewport width back into the grid, so they can be read from there. Once the name is
  // cleared and a width set, refresh shows column 1 again at that width.
  void viewTakesWidthsFromTheGrid() {
    Grid grid = CompetitorGrid();
    grid.SetName("ScoreGrid");
    GridView view(grid);
    view.resize(520, 240);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.fitColumnWidths();
    QVERIFY(view.isColumnHidden(1));
    QVERIFY(!view.isColumnHidden(2));
    QCOMPARE(view.columnWidth(2), grid.ColWidth(2));
    const FontTextMeasure measure(view.font());
    QVERIFY(grid.ColWidth(2) >= measure.TextWidth("Wexford") + 1);
    QCOMPARE(grid.ClientWidth(), view.viewport()->width());
    QVERIFY(view.horizontalHeader()->isHidden());
    QVERIFY(view.verticalHeader()->isHidden());

    grid.SetName("");
    grid.SetColWidth(1, 120);
    view.refresh();
    QVERIFY(!view.isColumnHidden(1));
    QCOMPARE(view.columnWidth(1), 120);
  }

  void editorGoesOverTheCell() {
    QWidget panel;
    Grid grid = CompetitorGrid();
    auto* view = new GridView(grid, &panel);
    view->setGeometry(30, 50, 400, 200);
    auto* editor = new QWidget(&panel);
    // Column first, then row, as the cell rectangle is read from index(3, 2).
    view->placeOverCell(*editor, 2, 3);
    const QRect cell = view->visualRect(view->model()->index(3, 2));
    QCOMPARE(editor->geometry(), QRect(cell.x() + 30 + 2, cell.y() + 2, cell.width(), cell.height()));
  }

  void enterAndSpaceAnnounceTheCurrentCell_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("announced");
    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("a letter") << int(Qt::Key_A) << false;
  }

  // keyChosen is emitted with the current index for Return, Enter and Space only; any other key
  // emits nothing.
  void enterAndSpaceAnnounceTheCurrentCell() {
    QFETCH(int, key);
    QFETCH(bool, announced);
    Grid grid = CompetitorGrid();
    GridView view(grid);
    QVERIFY(view.focusPolicy() & Qt::TabFocus);
    QSignalSpy chosen(&view, &GridView::keyChosen);
    view.setCurrentIndex(view.model()->index(2, 1));
    QTest::keyClick(&view, static_cast<Qt::Key>(key));
    QCOMPARE(chosen.count(), announced ? 1 : 0);
    if (announced) QCOMPARE(chosen.at(0).at(0).value<QModelIndex>(), view.model()->index(2, 1));
  }

  // No slot is connected to keyChosen, so the view leaves Return unaccepted and the event goes on
  // to its parents.
  void aGridNobodyListensToLeavesEnterToItsWindow() {
    QWidget window;
    Grid grid = CompetitorGrid();
    auto* view = new GridView(grid, &window);
    view->setCurrentIndex(view->model()->index(1, 1));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(view, &enter);
    QVERIFY(!enter.isAccepted());  // passed on: a dialog's Enter-as-Tab still sees it
  }

  void theKeyboardEntersAGridOnItsFirstDataRow() {
    QWidget window;
    auto* before = new QLineEdit(&window);
    Grid grid = CompetitorGrid();
    auto* view = new GridView(grid, &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(view);
    QSignalSpy chosen(view, &GridView::keyChosen);
    // An empty slot gives the view a listener, unlike the test above, so it handles Space itself.
    connect(view, &GridView::keyChosen, view, [] {});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    // Tabbing in lands on row 1, not on the heading row 0, so the first Space acts on the first
    // competitor.
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(view->hasFocus());
    // Space at once acts on the first competitor, not on the heading row.
    QTest::keyClick(view, Qt::Key_Space);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).value<QModelIndex>().row(), 1);
  }

  void arrowsKeepTheCursorOffTheHeadingRow_data() {
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("endRow");
    // Up, Page Up and Ctrl+Home all stop at row 1, the first data row; moving down is unchanged.
    QTest::newRow("Up from the first row") << 1 << int(Qt::Key_Up) << int(Qt::NoModifier) << 1;
    QTest::newRow("Up further down") << 3 << int(Qt::Key_Up) << int(Qt::NoModifier) << 2;
    QTest::newRow("Page Up") << 5 << int(Qt::Key_PageUp) << int(Qt::NoModifier) << 1;
    QTest::newRow("Ctrl+Home") << 4 << int(Qt::Key_Home) << int(Qt::ControlModifier) << 1;
    QTest::newRow("Down") << 1 << int(Qt::Key_Down) << int(Qt::NoModifier) << 2;
  }

  void arrowsKeepTheCursorOffTheHeadingRow() {
    QFETCH(int, startRow);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, endRow);
    Grid grid = CompetitorGrid();
    GridView view(grid);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setCurrentIndex(view.model()->index(startRow, 1));
    QTest::keyClick(&view, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
    QCOMPARE(view.currentIndex().row(), endRow);
  }

  void aCursorTheWindowPutOnTheHeadingStaysThere() {
    // The field-order window moves along its heading row on purpose.
    Grid grid = CompetitorGrid();
    GridView view(grid);
    view.show();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    // A current index set on row 0 before the view takes the focus stays there, and arrow keys
    // then move along row 0.
    view.setCurrentIndex(view.model()->index(0, 2));
    view.clearFocus();
    view.setFocus(Qt::TabFocusReason);
    QCOMPARE(view.currentIndex(), view.model()->index(0, 2));
    QTest::keyClick(&view, Qt::Key_Right);
    QCOMPARE(view.currentIndex(), view.model()->index(0, 3));
  }

  void screenshotOfAGridView() {
    Grid grid = CompetitorGrid();
    SortGridColumn(grid, 4, "D", false, true, dialogs_);
    ShowSortArrow(grid, true);
    MarkRow(grid, 3, true);
    GridView view(grid);
    view.setColumnAlignment(4, 2);
    // The height is seven rows plus the top and bottom frame, so every row shows without
    // scrolling.
    view.resize(560, 7 * view.rowHeight() + 2 * view.frameWidth());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.fitColumnWidths();
    const QPixmap picture = view.grab();
    const QImage image = picture.toImage();
    QVERIFY(!image.isNull());
    const QByteArray folder = qgetenv("QUENCHEL_SCREENSHOT_DIR");
    // The picture is saved only when the environment variable is set; the test passes without it.
    if (!folder.isEmpty()) QVERIFY(picture.save(QString::fromLocal8Bit(folder) + QStringLiteral("/grid.png")));
    // The arrow is a quarter of the row height on each side of its point.
    QVERIFY(CountPixels(image, image.rect(), QColor(255, 2, 5)) > 5);
    // Row 3 is marked, so a whole row of highlight colour, well over 1000 pixels at this width,
    // must appear.
    QVERIFY(CountPixels(image, image.rect(), view.palette().color(QPalette::Highlight)) > 1000);
  }

 private:
  // Passed to SortGridColumn; whatever it records is never checked.
  ScriptedDialogs dialogs_;
};

}  // namespace quenchel

// QTEST_MAIN creates the QApplication the views and the palette need, and the .moc include serves
// the Q_OBJECT class declared here.
QTEST_MAIN(quenchel::GridViewTest)
#include "grid_view_test.moc"

/*
 * Runs the preview window: the printout table keyed by caption, the page set-up and page list that
 * renderers report back into, page and zoom navigation, and the print command. Control goes from
 * FormShow or Paint through Render, which points painting_ at the page surface and runs the
 * renderer registered for Caption. The renderer then calls PreviewPageSetup, NewPageList and
 * PageBegins, which size the surface, paint the blank page only while painting_ is set and not
 * printing, and rebuild the tabs and page count. Navigation changes shownPage_ or zoom_ and asks
 * onRepaint for a new paint instead of drawing.
 */
#include "print/print_preview_form.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "platform/printing.h"
#include "print/print_primitives.h"
#include "print/print_state.h"
#include "store/competition.h"

namespace quenchel {

void TPrintPreviewForm::RegisterPrintout(std::string_view caption, Renderer render, PrintCommand print) {
  printouts_.insert_or_assign(std::string(caption), Printout{std::move(render), std::move(print)});
}

// Looking up a string_view without building a string works because the map uses the transparent
// std::less<>.
bool TPrintPreviewForm::HasPrintout(std::string_view caption) const { return printouts_.contains(caption); }

int TPrintPreviewForm::ScaledToScreen(int printerUnits, int printerResolution, int screenResolution,
                                      double factor) noexcept {
  // A non-positive input gives 0, which also keeps the division below from dividing by zero.
  if (printerResolution <= 0 || screenResolution <= 0 || printerUnits <= 0) return 0;
  // The two 2.54 factors cancel, leaving units × screen / printer × factor, truncated. E.g. 4800
  // units at 600 dpi on a 96 ppi screen with factor 1.065: 4800 × 96 / 600 = 768, × 1.065 =
  // 817.92, so 817.
  const double centimetres = printerUnits * 2.54 / printerResolution;
  return static_cast<int>(screenResolution / 2.54 * centimetres * factor);
}

void TPrintPreviewForm::PreviewPageSetup(int printerPageWidth, int printerPageHeight) {
  AppState& state = competition_.state;
  state.PrinterResolution = printing_.PrinterResolution();
  surfaceWidth_ = ScaledToScreen(printerPageWidth, state.PrinterResolution, state.ScreenResolution, 1.065);
  surfaceHeight_ = ScaledToScreen(printerPageHeight, state.PrinterResolution, state.ScreenResolution, 1.025);
  // While printing, renderers lay out in printer units; otherwise in scaled surface pixels, so the
  // same layout code serves both.
  if (print_.PrintToPrinter) {
    print_.PageWidth = printerPageWidth;
    print_.PageHeight = printerPageHeight;
  } else {
    print_.PageWidth = surfaceWidth_;
    print_.PageHeight = surfaceHeight_;
  }
  panelColour_ = kPanelSilver;
  // painting_ is set only inside Render, so a set-up called outside a rendering, or while
  // printing, draws nothing on the preview.
  if (painting_ != nullptr && !print_.PrintToPrinter) {
    DrawPage(*painting_);
    if (ShowLayoutGrid) DrawLayoutGrid(*painting_);
  }
}

void TPrintPreviewForm::DrawPage(Surface& surface) const {
  // Frame edges at size − 1 keep the green frame inside the filled area.
  surface.FillRect(0, 0, surfaceWidth_, surfaceHeight_, kPageWhite);
  const int right = surfaceWidth_ - 1;
  const int bottom = surfaceHeight_ - 1;
  surface.SetPen(kFrameGreen, 1);
  surface.Polyline({{0, 0}, {right, 0}, {right, bottom}, {0, bottom}, {0, 0}});
}

void TPrintPreviewForm::DrawLayoutGrid(Surface& surface) const {
  // Pixels per centimetre, truncated: 96 ppi gives 37. Each square reaches one pixel past the next
  // square's edge.
  const int cm = static_cast<int>(competition_.state.ScreenResolution / 2.54);
  surface.SetPen(kFrameGreen, 1);
  for (int i = 0; i < kLayoutGridSquares; ++i) {
    for (int j = 0; j < kLayoutGridSquares; ++j) {
      const int left = i * cm;
      const int top = j * cm;
      const int right = (i + 1) * cm + 1;
      const int bottom = (j + 1) * cm + 1;
      surface.Polyline({{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}});
      std::array<char, 32> label{};
      std::snprintf(label.data(), label.size(), "%d, %d", i + 1, j + 1);
      const std::string_view text(label.data());
      // The label is numbered from 1 and drawn on a white patch its own size, so grid lines never
      // run through its text.
      surface.FillRect(left + 5, top + 5, left + 5 + surface.TextWidth(text), top + 5 + surface.TextHeight(text),
                       kPageWhite);
      surface.TextOut(left + 5, top + 5, text);
    }
  }
}

void TPrintPreviewForm::NewPageList() {
  pageCount_ = 0;
  tabs_.clear();
}

// Tabs and count only grow here; NewPageList empties them at the start of each rendering, so they
// show the last rendering's pages.
void TPrintPreviewForm::PageBegins(int page) {
  tabs_.push_back(std::string(kTabPrefix) + std::to_string(page));
  ++pageCount_;
}

void TPrintPreviewForm::Render(Surface& pageSurface, int page) {
  const auto found = printouts_.find(Caption);
  // Without a renderer nothing is drawn, leaving an empty page.
  if (found == printouts_.end() || !found->second.render) return;
  painting_ = &pageSurface;
  // The guard clears painting_ on every exit, including a throwing renderer, so a later page
  // set-up outside a rendering cannot draw on a stale surface.
  struct PaintingEnds {
    Surface*& painting;
    ~PaintingEnds() { painting = nullptr; }
  } paintingEnds{painting_};
  found->second.render(pageSurface, page);
}

void TPrintPreviewForm::FormShow(Surface& pageSurface) {
  zoom_ = 1.0;
  // Checked at each showing; without a printer printerReady_ stays false and Paint draws nothing.
  // The report goes through CountReportPages so that report_ is filled.
  printerReady_ = PrinterInstalled(printing_, dialogs_);
  if (!printerReady_) return;
  shownPage_ = 1;
  if (Caption == kReport)
    CountReportPages(pageSurface);
  else
    Render(pageSurface, shownPage_);
}

void TPrintPreviewForm::Paint(Surface& pageSurface) {
  if (!printerReady_ || print_.PrintToPrinter) return;
  Render(pageSurface, shownPage_);
}

void TPrintPreviewForm::TabChange(int tab) {
  // For the report, the selected tab and the page count taken from the tabs are kept for its print
  // dialog.
  if (tab < 0) return;
  shownPage_ = tab + 1;
  if (Caption == kReport) {
    report_.selectedTab = tab;
    report_.last = static_cast<int>(tabs_.size());
  }
  Repaint();
}

void TPrintPreviewForm::PrintClick() {
  if (!PrinterInstalled(printing_, dialogs_)) return;
  // The flag makes the renderers run by the command lay out in printer units and keeps
  // PreviewPageSetup off the preview; it is cleared before the repaint.
  print_.PrintToPrinter = true;
  if (const auto found = printouts_.find(Caption); found != printouts_.end() && found->second.print)
    found->second.print();
  print_.PrintToPrinter = false;
  Repaint();
}

void TPrintPreviewForm::GoToPage(int page) {
  if (pageCount_ < 1) return;
  // Outside pages are clamped: NextPage on page 3 of 3 asks for 4, gets 3, equals the shown page
  // and so causes no repaint.
  const int wanted = std::clamp(page, 1, pageCount_);
  if (wanted != shownPage_) TabChange(wanted - 1);
}

std::string TPrintPreviewForm::PageOfPages() const {
  if (pageCount_ < 1) return {};
  return std::string(kTabPrefix) + std::to_string(shownPage_) + " of " + std::to_string(pageCount_);
}

void TPrintPreviewForm::SetZoom(double zoom) {
  // Zooming in at 4.0 asks for 5.0, is clamped to 4.0 and returns without a repaint; from 1.0 the
  // steps are 1.25, 1.5625 and so on.
  const double kept = std::clamp(zoom, kMinZoom, kMaxZoom);
  if (kept == zoom_) return;
  zoom_ = kept;
  Repaint();
}

void TPrintPreviewForm::ZoomIn() { SetZoom(zoom_ * kZoomStep); }

void TPrintPreviewForm::ZoomOut() { SetZoom(zoom_ / kZoomStep); }

void TPrintPreviewForm::FitWidth(int viewportWidth) {
  if (surfaceWidth_ > 0 && viewportWidth > 0) SetZoom(static_cast<double>(viewportWidth) / surfaceWidth_);
}

void TPrintPreviewForm::FitPage(int viewportWidth, int viewportHeight) {
  if (surfaceWidth_ <= 0 || surfaceHeight_ <= 0 || viewportWidth <= 0 || viewportHeight <= 0) return;
  // The smaller ratio makes both width and height fit.
  SetZoom(std::min(static_cast<double>(viewportWidth) / surfaceWidth_,
                   static_cast<double>(viewportHeight) / surfaceHeight_));
}

int TPrintPreviewForm::CountReportPages(Surface& pageSurface) {
  shownPage_ = 1;
  report_.first = 1;
  report_.selectedTab = 0;
  // Caption is swapped to the report only for the rendering and then restored, so this works
  // whatever caption is set, including none.
  const std::string caption = std::exchange(Caption, std::string(kReport));
  Render(pageSurface, 1);
  Caption = caption;
  // Rendering page 1 suffices when the renderer announces each page through PageBegins, as the
  // schedule's does.
  report_.last = static_cast<int>(tabs_.size());
  return report_.last;
}

TPrintPreviewForm::ButtonLefts TPrintPreviewForm::LayOutButtons(int panelWidth, int printWidth,
                                                                int cancelWidth) noexcept {
  ButtonLefts lefts;
  // Panel 400 with both buttons 75 wide: Cancel at 315, Print at 230.
  lefts.cancel = panelWidth - 10 - cancelWidth;
  lefts.print = lefts.cancel - 10 - printWidth;
  return lefts;
}

ModalResult ShowPrintPreview(FormHost& host, TPrintPreviewForm& preview, std::string_view caption) {
  preview.Caption = caption;
  const ModalResult result = host.ShowModal(preview);
  // The window is reused, so the caption is emptied once the modal showing ends.
  preview.Caption.clear();
  return result;
}

}  // namespace quenchel

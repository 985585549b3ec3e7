/*
 * Draws the banner picture across the main window's top and shows two centred titles over it, the
 * competition and the active class, each shortened to fit between the banner's pictures.
 * ApplyMeasures sets the height, the spacing and the bold pixel fonts, all scaled through
 * ScaledPixels, and runs again on a font change. SetTexts keeps the full texts, and ShowTexts
 * redraws them on each resize. A left-button release on the competition title calls
 * onCompetitionClicked when one is set.
 */
#include "shell/heading_panel.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/logical_size.h"
#include "shell/pictures.h"

namespace quenchel {

namespace {

// Sizes in logical pixels, turned into screen pixels by ScaledPixels.
constexpr double kHeight = 73;
constexpr double kCompetitionFontPixels = 16;
constexpr double kActiveClassFontPixels = 21;

QLabel* HeadingLabel(const char* name, const QColor& colour, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);  // a title is shown as typed, never as markup
  label->setAlignment(Qt::AlignCenter);
  // The banner is pale whatever the desktop theme, so the colours are fixed too.
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}

}  // namespace

HeadingPanel::HeadingPanel(QWidget* parent)
    : QWidget(parent),
      competition_(HeadingLabel("lblCompetition", Qt::black, this)),
      activeClass_(HeadingLabel("lblActiveClass", Qt::blue, this)) {
  competition_->setCursor(Qt::PointingHandCursor);
  competition_->installEventFilter(this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(competition_, 0, Qt::AlignHCenter);
  layout->addWidget(activeClass_, 0, Qt::AlignHCenter);
  layout->addStretch(1);
  // Called after the layout is made, since ApplyMeasures sets margins on layout().
  ApplyMeasures();
}

void HeadingPanel::SetTexts(const QString& competition, const QString& activeClass) {
  competitionText_ = competition;
  activeClassText_ = activeClass;
  ShowTexts();
}

int HeadingPanel::TitleRoom() const {
  // Each end's anvil and first horseshoe reach about this many banner heights inwards.
  constexpr double kPictureReach = 2.3;
  // Example: at 800 by 73 pixels each end takes int(73 × 2.3) = 167, leaving 800 − 334 = 466; a
  // panel too narrow for the pictures gives 0.
  return std::max(0, width() - 2 * static_cast<int>(height() * kPictureReach));
}

void HeadingPanel::ShowTexts() {
  // Until the panel is laid out on screen its width means nothing.
  const int room = isVisible() ? TitleRoom() : QWIDGETSIZE_MAX;
  const auto show = [room](QLabel& label, const QString& text, const QString& tip) {
    const QString shown = label.fontMetrics().elidedText(text, Qt::ElideRight, room);
    label.setText(shown);
    // The tool tip gives the full text when it was shortened, and otherwise the fixed hint, which
    // is empty for the active class.
    label.setToolTip(shown == text ? tip : text);
  };
  show(*competition_, competitionText_, tr("Click to rename the competition"));
  show(*activeClass_, activeClassText_, QString());
}

void HeadingPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ShowTexts();
}

void HeadingPanel::ApplyMeasures() {
  setFixedHeight(ScaledPixels(*this, kHeight));
  layout()->setContentsMargins(0, ScaledPixels(*this, 6), 0, 0);
  layout()->setSpacing(ScaledPixels(*this, 3));

  QFont competitionFont = font();
  competitionFont.setBold(true);
  competitionFont.setPixelSize(ScaledPixels(*this, kCompetitionFontPixels));
  competition_->setFont(competitionFont);

  QFont activeClassFont = font();
  activeClassFont.setBold(true);
  activeClassFont.setPixelSize(ScaledPixels(*this, kActiveClassFontPixels));
  activeClass_->setFont(activeClassFont);
  ShowTexts();
}

void HeadingPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  pictures::PaintBanner(painter, QRectF(rect()));
}

bool HeadingPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == competition_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && onCompetitionClicked) {
    onCompetitionClicked();
    // True consumes the release; when no handler is set, the event goes on to QWidget.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void HeadingPanel::changeEvent(QEvent* event) {
  // ApplyMeasures sets fonts only on the two labels, not on the panel, so it does not raise
  // another FontChange here.
  if (event->type() == QEvent::FontChange) ApplyMeasures();
  QWidget::changeEvent(event);
}

}  // namespace quenchel

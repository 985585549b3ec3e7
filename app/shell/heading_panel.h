#pragma once
// The heading across the top of the main window: the banner picture behind the
// competition's title (`lblCompetition`, which renames the competition when clicked) and
// the active class (`lblActiveClass`).

#include <QWidget>
#include <functional>

class QLabel;

namespace quenchel {

class HeadingPanel final : public QWidget {
  Q_OBJECT

 public:
  explicit HeadingPanel(QWidget* parent = nullptr);

  void SetTexts(const QString& competition, const QString& activeClass);
  // The width between the banner's pictures, where the titles must fit.
  int TitleRoom() const;
  std::function<void()> onCompetitionClicked;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ApplyMeasures();
  // A title too long for the room between the pictures is shortened with an ellipsis and
  // shown whole in its tool tip.
  void ShowTexts();

  QLabel* competition_;
  QLabel* activeClass_;
  QString competitionText_;
  QString activeClassText_;
};

}  // namespace quenchel

#pragma once
// Helpers for tests that drive modal windows: they act once the window is up, since
// exec() does not return until it closes.

#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <type_traits>

namespace quenchel::apptest {

// Runs `act` once the next modal window of type T is up.
template <class T>
void WhenOpen(std::function<void(T&)> act) {
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
    auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
    if (window == nullptr) return;
    poll->stop();
    poll->deleteLater();
    act(*window);
    // A failed check returns from `act` early: close the window, or the test would wait
    // for it for ever.
    if (QTest::currentTestFailed() && window->isVisible()) {
      if constexpr (std::is_base_of_v<QDialog, T>)
        window->done(QDialog::Rejected);
      else
        window->close();
    }
  });
  poll->start(10);
}

// Runs `act` on each of the next `times` modal windows of type T as it comes up; a window
// whose checks failed is closed, so the test does not wait for it.
template <class T>
void EachTimeOpen(int times, std::function<void(T&, int)> act) {
  auto* poll = new QTimer(qApp);
  auto count = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, act, count, times] {
    auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
    if (window == nullptr || window->property("handled").toBool()) return;
    window->setProperty("handled", true);
    const int index = (*count)++;
    if (*count == times) {
      poll->stop();
      poll->deleteLater();
    }
    act(*window, index);
    if (QTest::currentTestFailed() && window->isVisible()) window->done(QDialog::Rejected);
  });
  poll->start(10);
}

// The window's focus widget, the window made active first: on a busy machine another
// window's activation can still arrive after this one came up, and forms read leaving a
// field from the focus events only an active window gets.
inline QWidget* Focused(QWidget& window) {
  if (!window.isActiveWindow()) QApplication::setActiveWindow(&window);
  return window.focusWidget();
}

// Makes the window active and waits until it is.
inline void Activate(QWidget& window) {
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

// The window's push button with this text, or null.
inline QPushButton* Button(QWidget& window, const QString& text) {
  for (QPushButton* button : window.findChildren<QPushButton*>())
    if (button->text() == text) return button;
  return nullptr;
}

// Saves a picture of the window under this name in the folder QUENCHEL_SCREENSHOT_DIR
// names, for looking at layouts; does nothing without it. False when saving failed.
inline bool KeepScreenshot(QWidget& window, const QString& name) {
  const QByteArray folder = qgetenv("QUENCHEL_SCREENSHOT_DIR");
  if (folder.isEmpty()) return true;
  return window.grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + name);
}

}  // namespace quenchel::apptest

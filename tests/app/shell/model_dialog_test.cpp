// The shared view base: one model event per user event, none while the view shows the
// model's state, and Enter moving through the fields only in views that ask for it.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>
#include <stdexcept>

#include "shell/model_dialog.h"

namespace quenchel {

namespace {

// A view whose field signals as the view sets it, as Qt controls do.
class EchoView final : public ModelDialog {
 public:
  explicit EchoView(bool enterMoves = false) : ModelDialog(nullptr) {
    auto* layout = new QVBoxLayout(this);
    first = new QLineEdit(this);
    second = new QLineEdit(this);
    button = new QPushButton(QStringLiteral("Go"), this);
    button->setAutoDefault(false);
    for (QWidget* control : {static_cast<QWidget*>(first), static_cast<QWidget*>(second),
                             static_cast<QWidget*>(button)})
      layout->addWidget(control);
    connect(first, &QLineEdit::textChanged, this, [this] { Forward([this] { ++events; }); });
    connect(button, &QPushButton::clicked, this, [this] { ++clicks; });
    SetEnterMovesToNextField(enterMoves);
  }

  using ModelDialog::Forward;
  using ModelDialog::Forwarding;

  void ShowModelState() override {
    ++refreshes;
    first->setText(QString::number(events));  // signals textChanged while forwarding
  }

  QLineEdit* first;
  QLineEdit* second;
  QPushButton* button;
  int events = 0;
  int refreshes = 0;
  int clicks = 0;
};

void ShowActive(QWidget& window) {
  window.show();
  QApplication::setActiveWindow(&window);
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class ModelDialogTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void anEventReachesTheModelOnceAndTheRefreshDoesNotEchoIt() {
    EchoView view;
    QTest::keyClicks(view.first, "a");  // the user's edit: one event, one refresh
    QCOMPARE(view.events, 1);
    QCOMPARE(view.refreshes, 1);
    QCOMPARE(view.first->text(), QStringLiteral("1"));

    int afterwardsSawRefreshes = -1;
    bool nestedRan = false;
    view.Forward(
        [&] {
          ++view.events;
          view.Forward([&] { nestedRan = true; });  // an event from inside an event
        },
        [&] { afterwardsSawRefreshes = view.refreshes; });
    QVERIFY(!nestedRan);
    QCOMPARE(view.events, 2);
    QCOMPARE(afterwardsSawRefreshes, 2);  // runs after the refresh
    QVERIFY(!view.Forwarding());
  }

  void aFailedEventDoesNotSilenceTheView() {
    EchoView view;
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, view.Forward([] { throw std::runtime_error("model failed"); }));
    QVERIFY(!view.Forwarding());
    view.Forward([&] { ++view.events; });
    QCOMPARE(view.events, 1);
  }

  void enterMovesToTheNextFieldOnlyWhereAViewAsksForIt_data() {
    QTest::addColumn<bool>("optedIn");
    QTest::addColumn<bool>("movesOn");
    QTest::newRow("opted in") << true << true;
    QTest::newRow("not opted in") << false << false;
  }

  void enterMovesToTheNextFieldOnlyWhereAViewAsksForIt() {
    QFETCH(bool, optedIn);
    QFETCH(bool, movesOn);
    EchoView view(optedIn);
    ShowActive(view);
    view.first->setFocus();
    QTest::keyClick(view.first, Qt::Key_Return);
    QCOMPARE(view.second->hasFocus(), movesOn);
    QCOMPARE(view.first->hasFocus(), !movesOn);
    // On a button Enter presses it either way, and never closes the dialog.
    view.button->setFocus();
    QTest::keyClick(view.button, Qt::Key_Return);
    QCOMPARE(view.clicks, 1);
    QVERIFY(view.isVisible());
  }
};

}  // namespace quenchel

QTEST_MAIN(quenchel::ModelDialogTest)
#include "model_dialog_test.moc"

// A termination signal ends the event loop, so the program's objects are destroyed in
// order (the competition's lock file goes with them) instead of the process dying.

#include <QEventLoop>
#include <QTimer>
#include <QtTest>
#include <csignal>

#include "platform/termination_signals.h"

namespace quenchel {

class TerminationSignalsTest : public QObject {
  Q_OBJECT

 private slots:
  void aTerminationSignalEndsTheEventLoop() {
    QuitOnTerminationSignals(QCoreApplication::instance());
    QEventLoop loop;
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    // Should the signal not arrive, the loop ends after five seconds with another code.
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(7); });
    QCOMPARE(loop.exec(), 0);
  }
};

}  // namespace quenchel

QTEST_MAIN(quenchel::TerminationSignalsTest)
#include "termination_signals_test.moc"

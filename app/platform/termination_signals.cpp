#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace quenchel {

#ifndef _WIN32
namespace {

// The write end of a pipe the handler writes one byte to: the only thing a signal
// handler may safely do. The event loop reads it and quits.
int signalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

}  // namespace

void QuitOnTerminationSignals(QObject* parent) {
  if (signalPipe[0] >= 0 || ::pipe(signalPipe) != 0) return;
  for (const int end : signalPipe) ::fcntl(end, F_SETFD, FD_CLOEXEC);
  ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, parent);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
    char byte = 0;
    [[maybe_unused]] const ssize_t read = ::read(signalPipe[0], &byte, 1);
    notifier->setEnabled(false);
    // exit() ends every running loop, also those of modal dialogs that are open.
    QCoreApplication::exit(0);
  });
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}
#else
void QuitOnTerminationSignals(QObject*) {}
#endif

}  // namespace quenchel

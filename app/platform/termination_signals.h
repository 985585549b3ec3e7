#pragma once
// SIGTERM, SIGINT and SIGHUP (a logout, a shutdown, Ctrl+C in a terminal) end the event
// loop instead of the process, so the program's objects are destroyed in order: the lock
// file beside the open competition is removed and no temporary file is left behind.

class QObject;

namespace quenchel {

// Installs the handlers; the application quits at the next turn of its event loop after
// one of the signals. Call once, after the application object exists.
void QuitOnTerminationSignals(QObject* parent);

}  // namespace quenchel

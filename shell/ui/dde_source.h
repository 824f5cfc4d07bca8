// The DDE service served by the event loop.
//
// The service's socket is one more descriptor the GUI's event loop watches: whenever it is
// readable the loop serves what waits, so a request from the tender program is answered while the
// user works, in dialogs and in the nested loops of long runs alike, without a timer.
#pragma once

#include <memory>

class wxEventLoopSource;

class CDdeQuelle {
 public:
  // Watches the service of the process's DDE server; does nothing without a server.
  CDdeQuelle();
  ~CDdeQuelle();
  CDdeQuelle(const CDdeQuelle&) = delete;
  CDdeQuelle& operator=(const CDdeQuelle&) = delete;
  bool Aktiv() const { return m_pQuelle != nullptr; }

 private:
  class Handler;
  std::unique_ptr<Handler> m_pHandler;
  wxEventLoopSource* m_pQuelle = nullptr;  // owned; deleting it ends the watch
};

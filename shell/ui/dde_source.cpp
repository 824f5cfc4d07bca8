/*
 * Ties the DDE server's descriptor to the event loop, so that waiting input and exceptional
 * conditions both end in the same serving call.
 */
#include "shell/ui/dde_source.h"

#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>

#include "app/dde_serving_during_runs.h"
#include "foundation/dde.h"

class CDdeQuelle::Handler : public wxEventLoopSourceHandler {
 public:
  void OnReadWaiting() override { BedieneDdeDienst(); }
  void OnWriteWaiting() override {}
  void OnExceptionWaiting() override { BedieneDdeDienst(); }
};

CDdeQuelle::CDdeQuelle() : m_pHandler(std::make_unique<Handler>()) {
  CDDESrv* srv = CDDESrv::GetServer();
  const int fd = srv != nullptr ? srv->GetFd() : -1;
  if (fd < 0) return;
  m_pQuelle = wxEventLoopBase::AddSourceForFD(fd, m_pHandler.get(), wxEVENT_SOURCE_INPUT | wxEVENT_SOURCE_EXCEPTION);
}

// Ends the watch before m_pHandler is destroyed, as the source still points at it.
CDdeQuelle::~CDdeQuelle() { delete m_pQuelle; }

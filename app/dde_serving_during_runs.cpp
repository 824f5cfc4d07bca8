#include "app/dde_serving_during_runs.h"

#include <memory>
#include <string>
#include <utility>

#include "calc/module.h"
#include "foundation/dde.h"
#include "platform/dde/dde.h"

void BedieneDdeDienst() {
  CDDESrv* srv = CDDESrv::GetServer();
  if (plat::dde::Server* server = srv != nullptr ? srv->GetPlatformServer() : nullptr) server->ServePending();
}

namespace {

// The status window of a run without a display: shows nothing, serves the DDE service at every
// step, and takes a series' "&Weiter" as pressed (nobody is there to press it).
class CDdeStatus : public CBerechnungsStatus {
 public:
  void SetzeStatusText(const std::string&) override { BedieneDdeDienst(); }
  void ResetFortschritt() override { BedieneDdeDienst(); }
  void Schritt() override { BedieneDdeDienst(); }
  void Zurueck(int) override {}
  void AddQuerschnittLine(int, double, double, double, bool) override { BedieneDdeDienst(); }
  bool IstWeiter() const override { return true; }
  void SetzeWeiter(bool) override {}
};

}  // namespace

CDdeBedienungImLauf::CDdeBedienungImLauf() {
  CBerechnungsOberflaeche o;
  o.erzeugeStatusFenster = [](int, CZenthorDoc&) -> std::unique_ptr<CBerechnungsStatus> {
    return std::make_unique<CDdeStatus>();
  };
  m_Vorher = SetBerechnungsOberflaeche(std::move(o));
  m_PumpeVorher = CModul::SetNachrichtenPumpe(&BedieneDdeDienst);
}

CDdeBedienungImLauf::~CDdeBedienungImLauf() {
  CModul::SetNachrichtenPumpe(std::move(m_PumpeVorher));
  SetBerechnungsOberflaeche(std::move(m_Vorher));
}

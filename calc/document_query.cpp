#include "calc/document_query.h"

#include <utility>

#include "platform/archive/archive.h"

namespace {

DocumentQueryHandler& Handler() {
  static DocumentQueryHandler handler;
  return handler;
}

SecondaryAirQuery& NebenluftAbfrage() {
  static SecondaryAirQuery query;
  return query;
}

std::int16_t g_nBetriebsFlags = 0;
std::int16_t g_nBetriebsIndex = -1;
int g_nEN13384A3 = 0;

}  // namespace

DocumentQueryHandler SetDocumentQueryHandler(DocumentQueryHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

std::intptr_t QueryDocumentFact(int code, std::intptr_t arg1, std::intptr_t arg2) {
  const auto& h = Handler();
  return h ? h(code, arg1, arg2) : 0;
}

bool QueryDocumentDouble(int code, double& out, std::intptr_t arg1, std::intptr_t arg2) {
  const std::intptr_t answer = QueryDocumentFact(code, arg1, arg2);
  if (answer == 0) return false;
  out = *reinterpret_cast<const double*>(answer);
  return true;
}

SecondaryAirQuery SetSecondaryAirQuery(SecondaryAirQuery query) {
  return std::exchange(NebenluftAbfrage(), std::move(query));
}

bool InstallationHasSecondaryAirDevice() {
  const auto& q = NebenluftAbfrage();
  return q ? q() : false;
}

std::int16_t GetBetriebszustandFlags() { return g_nBetriebsFlags; }
void SetBetriebszustandFlags(std::int16_t flags) { g_nBetriebsFlags = flags; }
std::int16_t GetBetriebszustandIndex() { return g_nBetriebsIndex; }
void SetBetriebszustandIndex(std::int16_t index) { g_nBetriebsIndex = index; }

int DokumentVersion(const plat::Archive& ar) {
  if (ar.IsStoring() || ar.ContentVersion() == 0) return DOKUMENT_VERSION_AKTUELL;
  return ar.ContentVersion();
}

bool DokumentVersionAb(const plat::Archive& ar, int minVersion) { return DokumentVersion(ar) >= minVersion; }

int GetEN13384A3() { return g_nEN13384A3; }
void SetEN13384A3(int on) { g_nEN13384A3 = on; }

namespace {
int g_bBerechnet = 0;
}
int GetBerechnet() { return g_bBerechnet; }
void SetBerechnet(int on) { g_bBerechnet = on; }

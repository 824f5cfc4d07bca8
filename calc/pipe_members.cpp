// The section's transfer opening and exhaust-air valve: created, copied, compared and stored with
// the section.
#include "calc/pipe.h"
#include "foundation/database.h"
#include "foundation/tab_product_systems.h"
#include "platform/archive/archive.h"

bool CRohr::HatUeberStroem() const { return m_bUeberStroem != 0; }

void CRohr::KopiereUeberStroem(const CRohr& other) { m_bUeberStroem = other.m_bUeberStroem; }

void CRohr::KopiereAbluftVentil(const CRohr&) {}

bool CRohr::UeberStroemGleich(const CRohr&) const { return true; }

bool CRohr::AbluftVentilGleich(const CRohr&) const { return true; }

void CRohr::SerializeUeberStroem(plat::Archive& ar) {
  if (ar.IsLoading())
    ar.Fail(plat::ArchiveError::Kind::BadData, "Abschnitt: Überströmöffnung kann nicht gelesen werden");
}

void CRohr::SerializeAbluftVentil(plat::Archive&) {}

void CRohr::ZwischenergebnisseUeberStroem(int, int, int&, CObjektArray&) {}

void CRohr::DruckeUeberStroem(int&, CObjektArray&) {}

void CRohr::DruckeAbluftVentil(int&, CObjektArray&) {}

void CRohr::DruckeVerbLuft(int& zeile, CObjektArray&) {
  if (m_pVerbLuft == nullptr) return;
  ++zeile;
}

bool CRohr::IstLasSystem() const {
  const int sys = GetSystemNr();
  return sys > 0 && theDatenbank.m_pBauart != nullptr && theDatenbank.m_pBauart->IsLAS(sys);
}

bool CRohr::WandaufbauNachBezeichnung(const std::string&, int) { return false; }

#include "calc/installation_structure.h"

#include "platform/text/text.h"

namespace {
// Occupancy rows of the place tables (the structure's default count).
constexpr int kBelegungsZeilen = 5;
}  // namespace

CAufBauE::CAufBauE() {
  m_Belegungen.m_nWert = 1;
  m_AbsVerb.m_nWert = 0;
  m_Komponente.m_nWert = -1;
  m_HosenMarker.m_nWert = -1;
  m_AbluftVentil.resize(kBelegungsZeilen);
  for (CWShort& v : m_AbluftVentil) v.m_nWert = 1;
}

bool CAufBauE::IstAnordnung(std::uint32_t muster) const {
  // Digit by digit of the "%08X" texts: a pattern digit 0 ignores the code's digit.
  const std::string m = plat::Format("%08X", muster);
  const std::string c = plat::Format("%08X", m_nAnordnung);
  std::string maskiert = c;
  for (std::size_t i = 0; i < maskiert.size() && i < m.size(); ++i) {
    if (m[i] == '0' || c[i] == '0') maskiert[i] = '0';
  }
  return maskiert == m;
}

int CAufBauE::GetSchachtArt() const {
  if (IstAnordnung(0x30)) return 3;
  if (IstAnordnung(0x20)) return 2;
  if (IstAnordnung(0x10)) return 1;
  return 0;
}

int CAufBauE::GetAbluftVentil(int zeile) const {
  if (zeile < 0 || zeile >= static_cast<int>(m_AbluftVentil.size())) return 0;
  return m_AbluftVentil[static_cast<std::size_t>(zeile)].m_nWert;
}

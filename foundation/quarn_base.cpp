/*
 * Supplies defaults that yield nothing for the optional operations, and keeps display units in the
 * profile section named by fnGetTopic. SaveEinheit and LoadEinheit must build the same key, or a
 * stored unit is not found again.
 */
#include "foundation/quarn_base.h"

#include "platform/profile/profile.h"
#include "platform/text/text.h"

int CQUARNBase::GetWerteZeile(int*& /*cursor*/, std::string& /*label*/, std::string& /*wert*/, std::string& /*einheit*/,
                              int /*index*/, int /*skip*/) {
  return 0;
}

std::string CQUARNBase::GetFieldText(int /*controlId*/) { return {}; }

void CQUARNBase::SaveEinheit(const CWerte& wert) const {
  const std::string key = plat::Format("0x%04X", static_cast<unsigned>(wert.m_nID));
  const std::string text =
      plat::Format("%d # 0x%04X", static_cast<int>(wert.m_nEinheit), static_cast<unsigned>(wert.m_nEinheit));
  plat::WriteProfileString(fnGetTopic(), key.c_str(), text.c_str());
}

std::uint16_t CQUARNBase::LoadEinheit(std::uint16_t controlId, const std::string& defaultText) const {
  const std::string key = plat::Format("0x%04X", static_cast<unsigned>(controlId));
  const std::string text = plat::GetProfileString(fnGetTopic(), key, defaultText);
  // Only the decimal number before the '#' counts; the hexadecimal part is not read back.
  return static_cast<std::uint16_t>(plat::AtoI(text));
}

#include "pages/zeta_register.h"

#include "calc/combustion_air_duct.h"
#include "calc/connecting_piece.h"
#include "calc/installation_structure.h"
#include "calc/pipe.h"
#include "calc/single_resistances.h"
#include "pages/module_pages.h"
#include "pages/placeholder_page.h"
#include "pages/zeta_page.h"

namespace {

// The page state of a pipe section's resistance page.
pages::ZetaSeitenArt ArtVonRohr(CRohr& rohr) {
  const bool verb = dynamic_cast<CVerb*>(&rohr) != nullptr;
  const bool abgasleitung = rohr.m_pAufBau != nullptr && rohr.m_pAufBau->m_Betriebsart.m_nWert != 0;
  return pages::ZetaSeitenArtFuer(verb ? pages::ZetaErzeuger::Verbindungsstueck : pages::ZetaErzeuger::Schornstein,
                                  abgasleitung, rohr.m_bAnschluss != 0);
}

// The duct's sketch: a connecting piece's separate duct 62, its other ducts 63, a chimney
// section's 64.
int SkizzeVonRohr(CRohr& rohr) {
  if (dynamic_cast<CVerb*>(&rohr) == nullptr) return 64;
  return rohr.m_pAufBau != nullptr && rohr.m_pAufBau->IstAnordnung(0x1000) ? 62 : 63;
}

}  // namespace

void RegistriereZetaSeiten(CSeitenRegister& reg) {
  for (int vorlage : {442, 445})
    reg.Registriere(vorlage, [vorlage](CQUARNBase* daten) -> std::unique_ptr<CZntDialog> {
      if (auto* rohr = dynamic_cast<CRohr*>(daten)) {
        pages::ZetaSeitenArt art = ArtVonRohr(*rohr);
        art.vorlage = vorlage;
        art.eintritt = vorlage == 445;
        return std::make_unique<CDlgZeta>(&rohr->m_Zeta, art, rohr);
      }
      // A list of its own (the exhaust-air opening) has no section.
      if (auto* zeta = dynamic_cast<CZeta*>(daten))
        return std::make_unique<CDlgZeta>(
            zeta, pages::ZetaSeitenArtFuer(pages::ZetaErzeuger::Abluftoeffnung, false, false), nullptr);
      return std::make_unique<CPlatzhalterSeite>(vorlage, daten);
    });
  reg.Registriere(507, [](CQUARNBase* daten) -> std::unique_ptr<CZntDialog> {
    if (auto* rohr = dynamic_cast<CRohr*>(daten); rohr != nullptr && rohr->m_pVerbLuft)
      return std::make_unique<CDlgVLuftLeitung>(rohr->m_pVerbLuft.get(), rohr, SkizzeVonRohr(*rohr));
    // The installation room's duct keeps a sketch of the room.
    if (auto* luft = dynamic_cast<CVerbLuft*>(daten)) return std::make_unique<CDlgVLuftLeitung>(luft, nullptr, 63);
    return std::make_unique<CPlatzhalterSeite>(507, daten);
  });
}

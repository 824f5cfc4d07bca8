/*
 * Opens the exhaust-air opening for editing and registers the exhaust-air pages by their template
 * numbers. The pages edit a working copy inside CAbluftArbeit, and its Uebernehmen writes that
 * copy back and sets the input states.
 */
#include "pages/exhaust_air_pages.h"

#include <string>

#include "calc/chimney_section.h"
#include "calc/exhaust_air.h"
#include "calc/installation_structure.h"
#include "document/calc_document.h"
#include "pages/dlg_abgas_abl.h"
#include "pages/dlg_abluftventil.h"
#include "pages/module_pages.h"

namespace {

constexpr int kZetaSeite = 442;

class CAbluftArbeit : public CModulArbeit {
 public:
  CAbluftArbeit(CAbgasAbluft& original, CZenthorDoc& doc) : m_Original(original) {
    m_Kopie = original;
    m_Kopie.SetzeDokument(&doc);
  }
  CAbgasAbluft& Kopie() { return m_Kopie; }
  bool Uebernehmen(bool&) override {
    // The input states are the take-over's to set: a page only looked at changes nothing.
    m_Kopie.m_nEingabeStatus = m_Original.m_nEingabeStatus;
    m_Kopie.m_ZetaListe.m_nEingabeStatus = m_Original.m_ZetaListe.m_nEingabeStatus;
    // Has to be compared before the assignment below, which makes both equal.
    const bool geaendert = m_Original != m_Kopie;
    m_Original = m_Kopie;
    CZeta& z = m_Original.m_ZetaListe;
    // The fittings are judged first, because an error in them also makes the opening faulty.
    z.m_nEingabeStatus =
        z.fnPlausi(nullptr, nullptr) != 0 ? CQUARNBase::EINGABE_FEHLER : CQUARNBase::EINGABE_BESTAETIGT;
    m_Original.m_nEingabeStatus =
        m_Original.fnPlausi(nullptr, nullptr) != 0 || z.m_nEingabeStatus == CQUARNBase::EINGABE_FEHLER
            ? CQUARNBase::EINGABE_FEHLER
            : CQUARNBase::EINGABE_BESTAETIGT;
    return geaendert;
  }

 private:
  CAbgasAbluft& m_Original;
  CAbgasAbluft m_Kopie;
};

}  // namespace

void RegistriereAbluftSeiten(CSeitenRegister& reg) {
  reg.Registriere(CDlgAbgasABL::kVorlage, [](CQUARNBase* daten) -> std::unique_ptr<CZntDialog> {
    return std::make_unique<CDlgAbgasABL>(daten);
  });
  reg.Registriere(CDlgAbluftventil::kVorlage, [](CQUARNBase* daten) -> std::unique_ptr<CZntDialog> {
    return std::make_unique<CDlgAbluftventil>(daten);
  });
}

std::unique_ptr<CModulArbeit> OeffneAbgasAbluft(CAbgasAbluft& oeffnung, CZenthorDoc& doc) {
  auto arbeit = std::make_unique<CAbluftArbeit>(oeffnung, doc);
  CAbgasAbluft& k = arbeit->Kopie();
  // The entries point into the copy held by the heap object, so they stay valid when the
  // unique_ptr is returned, but only as long as that object lives.
  arbeit->seiten.push_back({&k, &k, CDlgAbgasABL::kVorlage});
  arbeit->seiten.push_back({&k.m_ZetaListe, &k.m_ZetaListe, kZetaSeite});
  return arbeit;
}

bool HatAbluftVentil(const CSchorn& s, const CZenthorDoc& doc) {
  const CAufBauE& a = doc.m_AufBau;
  // Occupancies count from 1 and the valve options from 0: occupancy 3 asks for index 2. The test
  // for at least 1 keeps the index from becoming -1.
  return doc.IsMehrfach() && a.m_AbgasAbluft.m_nWert != 0 && s.m_nBelegung >= 1 &&
         a.GetAbluftVentil(s.m_nBelegung - 1) != 0;
}

/*
 * Lets pages edit a copy of a secondary-air module and writes it back on take-over.
 * OeffneNebenLuft builds the work object, which holds the copy and one session that both pages
 * share; the registered makers choose a page by checking whether their data is such a session.
 * Uebernehmen writes the copy back first and a changed place last.
 */
#include "pages/secondary_air_pages.h"

#include "calc/installation_structure.h"
#include "calc/secondary_air.h"
#include "document/calc_document.h"
#include "pages/dlg_nlv.h"
#include "pages/module_pages.h"
#include "pages/placeholder_page.h"

namespace {

class CNebenLuftArbeit : public CModulArbeit {
 public:
  CNebenLuftArbeit(CNebenLuft& original, CZenthorDoc& doc)
      : m_Original(original),
        m_Doc(doc),
        m_pKopie(std::make_unique<CNebenLuft>()),
        m_Sitzung(*m_pKopie, doc, doc.m_AufBau.m_NebenluftOrt.m_nWert) {
    *m_pKopie = original;
    if (m_pKopie->m_pAufBau == nullptr) m_pKopie->m_pAufBau = &doc.m_AufBau;
    seiten.push_back({m_pKopie.get(), &m_Sitzung, CDlgNLV::kVorlage});
    seiten.push_back({m_pKopie.get(), &m_Sitzung, CDlgSplittRohr::kVorlage});
  }
  bool Uebernehmen(bool& baumNeu) override {
    baumNeu = false;
    bool geaendert = !(m_Original == *m_pKopie);
    if (geaendert) m_Original = *m_pKopie;
    // Plausibility is judged on the original after the copy has gone in, and the status is set
    // even when nothing changed.
    m_Original.m_nEingabeStatus =
        m_Original.fnPlausi(nullptr, nullptr) == 0 ? CQUARNBase::EINGABE_BESTAETIGT : CQUARNBase::EINGABE_FEHLER;
    if (m_Sitzung.UebernimmLage()) geaendert = true;
    // Stays last: the rebuild may replace modules, and nothing after it uses m_Original.
    if (m_Sitzung.ort != m_Doc.m_AufBau.m_NebenluftOrt.m_nWert) {
      // Another place is another structure: the document rebuilds its modules, the tree follows.
      CAufBauE neu(m_Doc.m_AufBau);
      neu.m_NebenluftOrt.m_nWert = static_cast<short>(m_Sitzung.ort);
      if (m_Doc.IsMehrfach())
        m_Doc.ApplyChangedDataMulti(neu, 1);
      else
        m_Doc.ApplyChangedData(neu, 1);
      baumNeu = true;
      geaendert = true;
    }
    return geaendert;
  }
  CModul* Nummeriert() override { return nullptr; }

 private:
  CNebenLuft& m_Original;
  CZenthorDoc& m_Doc;
  // Declared before m_Sitzung because members are built in declaration order and the session's
  // constructor takes *m_pKopie.
  std::unique_ptr<CNebenLuft> m_pKopie;
  CNebenLuftSitzung m_Sitzung;
};

}  // namespace

void RegistriereNebenLuftSeiten(CSeitenRegister& reg) {
  reg.Registriere(CDlgNLV::kVorlage, [](CQUARNBase* daten) -> std::unique_ptr<CZntDialog> {
    if (auto* s = dynamic_cast<CNebenLuftSitzung*>(daten)) return std::make_unique<CDlgNLV>(*s);
    return std::make_unique<CPlatzhalterSeite>(CDlgNLV::kVorlage, daten);
  });
  // A snapshot taken before the split maker is replaced; asking reg itself inside the new maker
  // would reach that same maker again and never end.
  const CSeitenRegister vorher = reg;
  reg.Registriere(CDlgSplittRohr::kVorlage, [vorher](CQUARNBase* daten) -> std::unique_ptr<CZntDialog> {
    if (auto* s = dynamic_cast<CNebenLuftSitzung*>(daten)) return std::make_unique<CDlgNLVLage>(*s);
    return vorher.Erzeuge(CDlgSplittRohr::kVorlage, daten);
  });
}

std::unique_ptr<CModulArbeit> OeffneNebenLuft(CNebenLuft& nebenLuft, CZenthorDoc& doc) {
  return std::make_unique<CNebenLuftArbeit>(nebenLuft, doc);
}

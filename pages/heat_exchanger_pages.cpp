/*
 * Lets the user edit a heat exchanger on a copy and carries the result back into the original and
 * the document. Two pages share the copy and one session; Uebernehmen takes over the copy and the
 * place, and has the document rebuild its structure if the place changed. The registration
 * functions choose the real page or a placeholder by the type of the data they get.
 */
#include "pages/heat_exchanger_pages.h"

#include "calc/heat_exchanger.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "document/calc_document.h"
#include "pages/dlg_wtauscher.h"
#include "pages/module_pages.h"
#include "pages/placeholder_page.h"

namespace {

class CWTauscherArbeit : public CModulArbeit {
 public:
  // The session starts at the exchanger's own position, or at 2 when that position is 0.
  CWTauscherArbeit(CWTauscher& original, CZenthorDoc& doc)
      : m_Original(original),
        m_Doc(doc),
        m_pKopie(std::make_unique<CWTauscher>()),
        m_Sitzung(*m_pKopie, doc, original.GetPosition() != 0 ? original.GetPosition() : 2) {
    *m_pKopie = original;
    // The part-load column follows the first heat generator of the document.
    const CWaerme* erster = doc.m_arrWaerme.GetSize() > 0 ? doc.m_arrWaerme.Get(0) : nullptr;
    m_pKopie->m_bTeillast = erster != nullptr && erster->m_Teillast.m_nWert != 0 ? 1 : 0;
    // The pages get plain pointers to the copy and the session, so this object has to outlive
    // them.
    seiten.push_back({m_pKopie.get(), &m_Sitzung, CWTauscher::SEITE_WTAUSCHER});
    seiten.push_back({m_pKopie.get(), &m_Sitzung, CWTauscher::SEITE_ROHR});
  }
  bool Uebernehmen(bool& baumNeu) override {
    const CWTauscher::Uebernahme u = m_Original.UebernehmeKopie(*m_pKopie, m_Sitzung.ort);
    // Kept in a variable so that it runs in every case; inside the || of the return it would be
    // skipped whenever the copy had changed.
    const bool lage = m_Sitzung.UebernimmLage();
    baumNeu = false;
    if (u.strukturGeaendert) {
      // Another place is another structure: the document rebuilds its modules, the tree follows.
      CAufBauE neu(m_Doc.m_AufBau);
      // The new place is entered in a copy of the structure, and the document receives that copy
      // as the changed data.
      neu.m_WTauscher.m_nWert = static_cast<short>(m_Sitzung.ort);
      if (m_Doc.IsMehrfach())
        m_Doc.ApplyChangedDataMulti(neu, 1);
      else
        m_Doc.ApplyChangedData(neu, 1);
      baumNeu = true;
    }
    return u.geaendert || lage || u.strukturGeaendert;
  }
  CModul* Nummeriert() override { return nullptr; }

 private:
  CWTauscher& m_Original;
  CZenthorDoc& m_Doc;
  // Has to stay declared before m_Sitzung, which is constructed on *m_pKopie: members are
  // initialised in the order of their declaration.
  std::unique_ptr<CWTauscher> m_pKopie;
  CWTauscherSitzung m_Sitzung;
};

}  // namespace

void RegistriereWTauscherSeiten(CSeitenRegister& reg) {
  reg.Registriere(CDlgWTauscher::kVorlage, [](CQUARNBase* daten) -> std::unique_ptr<CZntDialog> {
    if (auto* s = dynamic_cast<CWTauscherSitzung*>(daten)) return std::make_unique<CDlgWTauscher>(*s);
    return std::make_unique<CPlatzhalterSeite>(CDlgWTauscher::kVorlage, daten);
  });
  // The split page of the heat exchanger; other modules register theirs over this one.
  reg.Registriere(CDlgSplittRohr::kVorlage, [](CQUARNBase* daten) -> std::unique_ptr<CZntDialog> {
    if (auto* s = dynamic_cast<CWTauscherSitzung*>(daten)) return std::make_unique<CDlgWTauscherLage>(*s);
    return std::make_unique<CPlatzhalterSeite>(CDlgSplittRohr::kVorlage, daten);
  });
}

std::unique_ptr<CModulArbeit> OeffneWTauscher(CWTauscher& tauscher, CZenthorDoc& doc) {
  return std::make_unique<CWTauscherArbeit>(tauscher, doc);
}

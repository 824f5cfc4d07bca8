/*
 * The code registers the structure's six pages by template number and supplies the working copy
 * they edit. The pages change only the copy until Uebernehmen hands it to the original and has the
 * document rebuild its modules. The occupancy kind is different, because it is switched in the
 * document itself; it is therefore remembered on opening and put back if the work ends without a
 * take-over.
 */
#include "pages/structure_pages.h"

#include <exception>

#include "calc/installation_structure.h"
#include "document/calc_document.h"
#include "pages/components_page.h"
#include "pages/core/occupancy_switch.h"
#include "pages/grouping_page.h"
#include "pages/occupancy_page.h"
#include "pages/section_count_page.h"
#include "pages/structure_page.h"
#include "pages/treatment_page.h"

namespace {

// A page type needs a kVorlage and a constructor that takes the data pointer.
template <class Seite>
void Registriere(CSeitenRegister& reg) {
  reg.Registriere(Seite::kVorlage,
                  [](CQUARNBase* daten) -> std::unique_ptr<CZntDialog> { return std::make_unique<Seite>(daten); });
}

class CAufbauArbeit : public CModulArbeit {
 public:
  CAufbauArbeit(CAufBauE& original, CZenthorDoc& doc)
      : m_Original(original),
        m_Doc(doc),
        m_pKopie(original.ErzeugeArbeitskopie()),
        m_Vorher(pages::RememberOccupancyKind(doc)) {
    // All six pages share one copy, so a change on one page is there for the next. They hold plain
    // pointers to it, and m_pKopie owns it.
    for (int v : {CDlgAufbau::kVorlage, CPInitBeleg::kVorlage, PInitGruppe::kVorlage, PInitAnzVerb::kVorlage,
                  CDlgKomponenten::kVorlage, PInitFSTBerech::kVorlage})
      seiten.push_back({m_pKopie.get(), m_pKopie.get(), v});
  }
  ~CAufbauArbeit() override {
    if (m_bUebernommen) return;
    // Nothing was taken over: the document is to build and calculate the modules it has, so
    // the kind the occupancy table switched to goes back.
    const pages::OccupancyKindBefore jetzt = pages::RememberOccupancyKind(m_Doc);
    // When all three marks are unchanged there is nothing to restore, and the document is left
    // alone.
    if (jetzt.mehrfach == m_Vorher.mehrfach && jetzt.belegungen == m_Vorher.belegungen &&
        jetzt.waerme == m_Vorher.waerme)
      return;
    try {
      pages::RestoreOccupancyKind(m_Doc, m_Vorher);
    } catch (const std::exception&) {
      // A destructor reports nothing; the document keeps what the switch left.
    }
  }
  CAufbauArbeit(const CAufbauArbeit&) = delete;
  CAufbauArbeit& operator=(const CAufbauArbeit&) = delete;

  bool Uebernehmen(bool& baumNeu) override {
    // This is set before the take-over, so the destructor leaves the occupancy kind alone even
    // when no change is reported.
    m_bUebernommen = true;
    CZenthorDoc& doc = m_Doc;
    // The document rebuilds its modules for the changed structure; the tree follows it.
    const bool geaendert = m_Original.UebernehmeArbeitskopie(*m_pKopie, [&doc](CAufBauE& neu) {
      if (doc.IsMehrfach())
        doc.ApplyChangedDataMulti(neu, 1);
      else
        doc.ApplyChangedData(neu, 1);
    });
    baumNeu = geaendert;
    return geaendert;
  }
  CAufBauE& Kopie() { return *m_pKopie; }

 private:
  CAufBauE& m_Original;
  CZenthorDoc& m_Doc;
  std::unique_ptr<CAufBauE> m_pKopie;
  pages::OccupancyKindBefore m_Vorher;
  bool m_bUebernommen = false;
};

}  // namespace

void RegistriereAufbauSeiten(CSeitenRegister& reg) {
  Registriere<CDlgAufbau>(reg);
  Registriere<CPInitBeleg>(reg);
  Registriere<PInitGruppe>(reg);
  Registriere<PInitAnzVerb>(reg);
  Registriere<CDlgKomponenten>(reg);
  Registriere<PInitFSTBerech>(reg);
}

std::unique_ptr<CModulArbeit> OeffneAufbau(CAufBauE& aufbau, CZenthorDoc& doc) {
  return std::make_unique<CAufbauArbeit>(aufbau, doc);
}

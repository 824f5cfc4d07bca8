/*
 * Copies the product tables into plain records by walking each open table once in its PRIMARY
 * order. The tables are reached through the global theDatenbank, and a walk changes their selected
 * index and current record, so a caller cannot rely on the earlier position. A walk ends at the
 * end of the table or at the first return code other than success, keeping the records read so
 * far.
 */
#include "pages/core/construction_tables.h"

#include "calc/pipe.h"
#include "foundation/database.h"
#include "foundation/tab_accessories.h"
#include "foundation/tab_product_systems.h"
#include "platform/dbase/types.h"
#include "platform/text/text.h"

namespace pages {

namespace {

namespace db = plat::dbase;

bool Offen(const CTabBase* t) { return t != nullptr && t->IsOpen(); }

}  // namespace

ProduktTabellen LiesProduktTabellen(CRohr& rohr) {
  ProduktTabellen t;
  if (CTabBauart* b = theDatenbank.m_pBauart; Offen(b)) {
    b->SelectTag("PRIMARY");
    // Whether the column exists is a property of the table, so it is asked once and noted in each
    // record.
    const bool klassi = b->m_KLASSI.IsBound();
    for (int rc = b->Top(); rc == db::kSuccess && !b->Eof(); rc = b->Skip()) {
      BauartSatz s;
      s.satz = b->RecNo();
      s.hersteller = b->m_HERSTELLER.Int();
      s.bezeichnung = plat::TrimRight(b->m_BEZEICHNUN.Text());
      s.schacht = b->m_SCHACHT.Bool();
      // The check receives no record, so it has to run before Skip moves the table on.
      s.geeignet = rohr.IstProduktGeeignet();
      s.sysnr = b->m_SYSNR.Int();
      s.hatKlassi = klassi;
      if (klassi) {
        s.klassi = plat::TrimRight(b->m_KLASSI.Text());
        // KLNORM is tested separately, because a table may have KLASSI without it; the standard
        // then stays empty.
        s.klnorm = b->m_KLNORM.IsBound() ? plat::TrimRight(b->m_KLNORM.Text()) : std::string();
      }
      t.bauart.push_back(std::move(s));
    }
  }
  if (CTabHerstell* h = theDatenbank.m_pHerstell; Offen(h)) {
    h->SelectTag("PRIMARY");
    for (int rc = h->Top(); rc == db::kSuccess && !h->Eof(); rc = h->Skip())
      t.herstell.push_back({h->m_HNR.Int(), plat::TrimRight(h->m_HERSTELLER.Text())});
  }
  t.material = LiesMaterialien();
  return t;
}

std::vector<MaterialSatz> LiesMaterialien() {
  std::vector<MaterialSatz> material;
  CTabMaterial* m = theDatenbank.m_pMaterial;
  if (!Offen(m)) return material;
  m->SelectTag("PRIMARY");
  for (int rc = m->Top(); rc == db::kSuccess && !m->Eof(); rc = m->Skip())
    material.push_back({m->m_MATNR.Int(), plat::TrimRight(m->m_BEZ.Text()), m->m_EROHR.Bool(), m->m_SCHACHT.Bool(),
                        m->m_DAEMM.Bool(), m->m_LUFT.Bool()});
  return material;
}

}  // namespace pages

// The engine's standard cross-sections from the QUERSCHN table.
//
// The rows are copied into memory once at start-up: the pipe sections look them up many times
// per calculation, the table does not change while the program runs, and a copy keeps the engine
// independent of the table's current record.
#include <memory>

#include "app/start_services.h"
#include "calc/cross_sections.h"
#include "foundation/database.h"
#include "foundation/tab_product_systems.h"

int RegistriereQuerschnittTabelle(CTabQuerschn* tab) {
  auto liste = std::make_shared<CQuerschnittListe>();
  int anzahl = 0;
  if (tab != nullptr && tab->IsOpen()) {
    tab->SelectTag("");  // record order
    for (int rc = tab->Top(); rc == 0 && !tab->Eof(); rc = tab->Skip(1)) {
      CQuerschnittZeile z;
      z.sysnr = tab->m_SYSNR.Long();
      z.qform = tab->m_QFORM.Int();
      z.weite1 = tab->m_WEITE1.Double();
      z.weite2 = tab->m_WEITE2.Double();
      z.wa = tab->m_WA.Double();
      z.qformS = tab->m_QFORM_S.Int();
      z.w1s = tab->m_W1_S.Double();
      z.w2s = tab->m_W2_S.Double();
      z.waS = tab->m_WA_S.Double();
      liste->Add(z);
      ++anzahl;
    }
    tab->SelectTag(tab->Layout().defaultTag);
  }
  SetQuerschnittTabelle(std::move(liste));
  return anzahl;
}

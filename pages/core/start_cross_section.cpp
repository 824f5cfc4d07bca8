/*
 * Builds the list of inner dimensions from which a cross-section series can start. StartEintraege
 * collects texts from the table or the INNENTAB list, and LiesStartEintrag turns each into
 * dimensions, area and hydraulic diameter or drops it. EmpfohlenerStart then picks an index in
 * that list.
 */
#include "pages/core/start_cross_section.h"

#include <cmath>

#include "calc/module.h"
#include "foundation/tab_product_systems.h"
#include "pages/core/inner_dimensions.h"
#include "platform/text/text.h"

namespace pages {

// On false the entry may already hold the text and sides, so use it only after true.
bool LiesStartEintrag(const std::string& text, int form, CStartEintrag& e) {
  const std::optional<CInnenmass> m = LiesInnenmass(text);
  if (!m) return false;
  const bool zwei = form >= 2;
  if (zwei && !m->zwei) return false;
  e.text = text;
  e.a = m->a;
  e.b = zwei ? m->b : 0.0;
  double flaeche = 0.0, umfang = 0.0, dh = 0.0;
  // The square's edge is read as either side.
  BerechneQuerschnittInnen(e.a, e.a, form == 1 ? e.a : e.b, form, flaeche, umfang, dh);
  // Written as !(x > 0.0) so that NaN is refused as well as 0 and negative values.
  if (!(flaeche > 0.0) || !std::isfinite(dh) || !(dh > 0.0)) return false;
  e.flaeche = flaeche;
  e.dh = dh;
  return true;
}

std::vector<CStartEintrag> StartEintraege(CTabQuerschn* q, long system, int form, const std::string& innentab) {
  std::vector<CStartEintrag> eintraege;
  std::vector<std::string> texte;
  bool ausTabelle = false;
  if (q != nullptr && q->IsOpen()) {
    q->SelectTag("PRIMARY");
    // Fixed widths of 5 and 2 build the key: system 12 with form 1 gives "   12 1".
    const std::string key = plat::Format("%5ld%2d", system, form);
    for (int rc = q->Seek(key); rc == 0 && !q->Eof(); rc = q->Skip()) {
      if (q->m_SYSNR.Long() != system || q->m_QFORM.Int() != form) break;
      // Set before the dimensions are checked: if all matching rows are unusable, the result is
      // empty and INNENTAB is not consulted.
      ausTabelle = true;
      const double w1 = q->m_WEITE1.Double(), w2 = q->m_WEITE2.Double();
      texte.push_back(form >= 2 ? plat::Format("%0.3f\tx\t%0.3f", w1, w2) : plat::Format("%0.3f", w1));
    }
  }
  if (!ausTabelle) texte = LiesInnentabListe(innentab, InnentabPraefix(form));
  for (const std::string& t : texte) {
    CStartEintrag e;
    if (LiesStartEintrag(t, form, e)) eintraege.push_back(e);
  }
  return eintraege;
}

int EmpfohlenerStart(const std::vector<CStartEintrag>& eintraege, double benoetigt) {
  // List order decides, not the smallest fit: areas 0.01, 0.03, 0.02 with 0.015 required give
  // index 1.
  for (std::size_t i = 0; i < eintraege.size(); ++i)
    if (eintraege[i].flaeche >= benoetigt) return static_cast<int>(i);
  return -1;
}

}  // namespace pages

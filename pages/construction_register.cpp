#include "pages/construction_register.h"

#include "calc/chimney_top.h"
#include "calc/pipe.h"
#include "pages/chimney_head_page.h"
#include "pages/construction_page.h"
#include "pages/geometry_page.h"
#include "pages/module_pages.h"
#include "pages/placeholder_page.h"

namespace {

// A page of a pipe section; an object that is no section (which no module asks for) gets the
// placeholder, so the walk still passes.
template <class Macher>
CSeitenRegister::Macher FuerRohr(int vorlage, Macher macher) {
  return [vorlage, macher](CQUARNBase* daten) -> std::unique_ptr<CZntDialog> {
    if (auto* rohr = dynamic_cast<CRohr*>(daten)) return macher(rohr);
    return std::make_unique<CPlatzhalterSeite>(vorlage, daten);
  };
}

}  // namespace

void RegistriereBauartSeiten(CSeitenRegister& reg) {
  for (int vorlage : {484, 489})
    reg.Registriere(vorlage,
                    FuerRohr(vorlage, [vorlage](CRohr* r) { return std::make_unique<CDlgBauart>(vorlage, r); }));
  reg.Registriere(485, FuerRohr(485, [](CRohr* r) { return std::make_unique<CDlgGeomet>(485, r); }));
  reg.Registriere(506, FuerRohr(506, [](CRohr* r) { return std::make_unique<CDlgGeomet_V>(r); }));
}

void RegistriereSchornsteinkopfSeite(CSeitenRegister& reg) {
  reg.Registriere(156, [](CQUARNBase* daten) -> std::unique_ptr<CZntDialog> {
    if (auto* kopf = dynamic_cast<CSKopf*>(daten)) return std::make_unique<CDlgSKopf>(kopf);
    return std::make_unique<CPlatzhalterSeite>(156, daten);
  });
}

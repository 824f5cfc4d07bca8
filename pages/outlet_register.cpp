/*
 * Ties page number 488 to a factory that builds the outlet page for a CMuendung and a placeholder
 * for other data.
 */
#include "pages/outlet_register.h"

#include "calc/outlet.h"
#include "pages/module_pages.h"
#include "pages/outlet_page.h"
#include "pages/placeholder_page.h"

void RegistriereMuendungsSeite(CSeitenRegister& reg) {
  reg.Registriere(488, [](CQUARNBase* daten) -> std::unique_ptr<CZntDialog> {
    if (auto* m = dynamic_cast<CMuendung*>(daten)) return std::make_unique<CDlgMuendung>(m);
    return std::make_unique<CPlatzhalterSeite>(488, daten);
  });
}

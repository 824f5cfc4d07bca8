/*
 * Turns an article request by role into a tender row and keeps the section's running totals in
 * step. Callers take a factor from Faktor, resolve the number with Nr and pass both to Zeile, the
 * only function here that changes the section object.
 */
#include "extension/rules/base_package_support.h"

#include <string>

#include "extension/converter.h"
#include "extension/runtime.h"
#include "tender/articledb/catalogue_table.h"

namespace grundbau {

// Fractions below 1 also become 1, so 0.5 gives 1 while 2.5 passes unrounded.
double Faktor(double anzZuege) { return anzZuege < 1 ? 1.0 : anzZuege; }

std::string Nr(int sysNr, std::string_view rolle, int groesse, double durchm, std::string_view variante) {
  const int d = nGanz(durchm);
  const CKatalog& katalog = CKatalog::Standard();
  std::string nr = katalog.ArtNr(sysNr, rolle, groesse, d, variante);
  if (!nr.empty()) return nr;
  // Not in the catalogue: a number of the system's family that no article carries.
  std::string familie = katalog.Familie(sysNr);
  if (familie.empty()) familie = std::to_string(sysNr);
  // Size 0 and an empty variant drop out, but diameter 0 is still written: with no family, system
  // 76 and role "Grundbau-Festartikel" give "76 Grundbau-Festartikel 0".
  return familie + " " + std::string(rolle) + (groesse ? " " + std::to_string(groesse) : std::string()) + " " +
         std::to_string(d) + (variante.empty() ? std::string() : " " + std::string(variante));
}

void Zeile(CSP_Zenth2VELK& k, double nAbNr, const std::string& nr, double menge, unsigned buchung, double q,
           double alternativ) {
  vArtikelFromDB(nAbNr, nr, menge, alternativ);
  // Neither menge nor q scales the length: for q = 2 and NL = 500 the section loses 500, not 1000.
  // Nothing stops the result from going below 0.
  if (buchung & kNutzlaenge) k.m_nRestlaenge -= nGetMasz(nr, "NL");
  if (buchung & kStoss) k.m_nStossAnz += q;
}

// systemZeile is printed as passed, so the caller supplies its asterisks and padding.
void Kopf(std::string_view systemZeile, double nAbNr, double nSysNr, double nDurchm, double anzZuege) {
  vWrite("\n");
  vWrite("***************************************\n");
  vWrite("***                                 ***\n");
  vWrite("***    G R U N D B A U T E I L E    ***\n");
  vWrite(std::string(systemZeile) + "\n");
  vWrite("***************************************\n");
  vWrite("\n");
  vWriteNN("Parameter: #nAbNr    = %lf\n           #nSysNr   = %lf\n", nAbNr, nSysNr);
  vWriteN("Anzahl Züge: %lf\n\n", anzZuege);
  vWriteN("Durchmesser: %lf\n\n", nDurchm);
  vWriteN("SystemNr: %lf\n\n", nSysNr);
}

void Ende() { vWrite("****** Ende Grundbauteile ******\n"); }

}  // namespace grundbau

// Standard cross-sections: the rows of a manufacturer system's cross-section table and the free
// lists of standard inner dimensions.
//
// The pipe section asks "is this a standard cross-section, which is the next one, which shaft
// goes with it". The rows come from the cross-section table QUERSCHN, which the database layer
// owns; the engine sees them through a small registered source so that it runs and is tested
// without tables (no source: no rows, and the lookups fall back on the standard lists). The
// standard lists are read from the INNENTAB settings file in the program folder, once per run.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

// One row of QUERSCHN (dimensions in m).
struct CQuerschnittZeile {
  long sysnr = 0;     // SYSNR system number
  int qform = 0;      // QFORM shape of the inner pipe
  double weite1 = 0;  // WEITE1
  double weite2 = 0;  // WEITE2
  double wa = 0;      // WA wall thickness of the inner pipe
  int qformS = 0;     // QFORM_S shape of the shaft or outer shell
  double w1s = 0;     // W1_S
  double w2s = 0;     // W2_S
  double waS = 0;     // WA_S wall thickness of the shell
};

// The rows as the lookups need them.
class CQuerschnittTabelle {
 public:
  virtual ~CQuerschnittTabelle() = default;
  // The row whose key "%5ld%2d%5.3f%5.3f" (system, shape, WEITE1, WEITE2) equals the key of the
  // arguments (tag FINDWA).
  virtual bool Suche(long sysnr, int qform, double weite1, double weite2, CQuerschnittZeile& zeile) const = 0;
  // All rows of a system, in the order of tag K_SYS.
  virtual std::vector<CQuerschnittZeile> ZeilenDesSystems(long sysnr) const = 0;
  // Rows of a system and shape ordered by WEITE1, WEITE2 (tag K_WEITE).
  virtual std::vector<CQuerschnittZeile> ZeilenMitForm(long sysnr, int qform) const = 0;
};

// Rows held in memory; the database layer can fill one from the table, the tests build their own.
class CQuerschnittListe : public CQuerschnittTabelle {
 public:
  void Add(const CQuerschnittZeile& zeile) { m_Zeilen.push_back(zeile); }
  bool Suche(long sysnr, int qform, double weite1, double weite2, CQuerschnittZeile& zeile) const override;
  std::vector<CQuerschnittZeile> ZeilenDesSystems(long sysnr) const override;
  std::vector<CQuerschnittZeile> ZeilenMitForm(long sysnr, int qform) const override;

 private:
  std::vector<CQuerschnittZeile> m_Zeilen;
};

// The key text of tag FINDWA.
std::string QuerschnittSchluessel(long sysnr, int qform, double weite1, double weite2);

// Registers the source of the rows (null: none). Returns the previous one.
std::shared_ptr<CQuerschnittTabelle> SetQuerschnittTabelle(std::shared_ptr<CQuerschnittTabelle> tabelle);
// The registered source, or null.
CQuerschnittTabelle* GetQuerschnittTabelle();

// --- standard inner dimensions ---------------------------------------------------------------------
// The lists of diameters ("R"), square sides ("Q") and pairs b_1 × b_2 ("O") [m], sorted ascending
// (pairs by their "%f%f" texts).
struct CStandardInnenmasse {
  std::vector<double> rund;
  std::vector<double> quadrat;
  std::vector<std::pair<double, double>> oval;
  bool geladen = false;
};
CStandardInnenmasse& StandardInnenmasse();
// Frees the lists (the last pipe section does this), so that the next section loads them again.
void FreigebenStandardInnenmasse();

// The INNENTAB file: the settings value [INNENTAB] "DatName" (default "INNENTAB"); without an
// extension ".INI" is added, and a relative name lies in the program folder.
std::string InnentabPfad();
// Reads the values "<prefix>1", "<prefix>2", ... of section [INNENTAB] up to the first empty one.
// A decimal comma counts as a point. "R" and "Q" hold one number each; "O" two numbers joined by
// "x". Returns the number of entries read.
int LeseInnentab(const std::string& prefix, std::vector<double>& liste);
int LeseInnentab(const std::string& prefix, std::vector<std::pair<double, double>>& liste);

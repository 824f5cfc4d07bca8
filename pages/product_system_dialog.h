// The product-system database: one system of BAUART at a time (manufacturer, designation, uses,
// layers, roughness, thermal resistance, limits, approval, classification) with its cross-sections
// in QUERSCHN; navigation, new, store, copy and delete.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pages/core/product_system_rules.h"
#include "uilib/xrc_dialog.h"

// Declares a dialog that works through table objects handed in by the caller and keeps the shown
// record's numbers in its members between calls. Helpers keyed by control id sit between the
// controls and typed values, so other methods needn't handle widgets. The handlers are public and
// take no arguments, so a test can run a button's action with a direct call. The tables are just
// declared ahead, which is enough for references and pointers; code that uses them must include
// their definitions.
class CTabBauart;
class CTabHerstell;
class CTabMaterial;
class CTabQuerschn;

class CDlgSchornDB : public CXrcDialog {
 public:
  enum : int {
    IDC_HERSTELLER = 2028,
    IDC_BEZEICHNUNG = 1331,
    IDC_VERB = 2033,
    IDC_SCHORN = 2046,
    IDC_LAS = 2043,
    IDC_SCHACHT = 2040,
    IDC_EROHR = 2041,
    IDC_FU = 2034,
    IDC_PUE = 2042,
    IDC_AUFSATZ = 2045,
    IDC_LAS_NHL = 2044,
    // The numbers have gaps, so the layers can't be reached by counting up from the first: 1218 +
    // 2 is 1220, which is IDC_WDW_GRUPPE, while the third material is 1224.
    IDC_MATERIAL1 = 1218,
    IDC_MATERIAL2 = 1219,
    IDC_MATERIAL3 = 1224,
    IDC_DICKE1 = 2030,
    IDC_DICKE2 = 2047,
    IDC_DICKE3 = 2048,
    IDC_RAUHIGKEIT = 1222,
    IDC_RAUHIGKEIT3 = 1223,
    IDC_WDW_GRUPPE = 1220,
    IDC_WDW = 1221,
    IDC_TMAX = 2049,
    IDC_ZNR = 1225,
    IDC_WINKEL = 2052,
    IDC_GUELTIG = 2059,
    IDC_NORM = 2057,
    IDC_K_TEMPERATUR = 2060,
    IDC_K_DRUCK = 2061,
    IDC_K_KONDENSAT = 2062,
    IDC_K_KORROSION = 2063,
    IDC_K_RUSSBRAND = 2064,
    IDC_K_ABSTAND = 2065,
    IDC_K_WIDERSTAND = 2066,
    IDC_K_WEITERE = 2067,
    IDC_KLASSI = 2053,
    IDC_CENR = 2054,
    IDC_FORM = 2025,
    IDC_FORM_SCHACHT = 2029,
    IDC_LISTE = 2026,
    IDC_SYSNR = 2050,
    // These ids don't follow the argument of GeheZuDatensatz: 2036 - 2035 is 1, which means next
    // there, but 2036 is IDC_LETZTER. Map each one by name.
    IDC_ERSTER = 2035,
    IDC_LETZTER = 2036,
    IDC_NAECHSTER = 2037,
    IDC_VORIGER = 2038,
    IDC_HINZU = 2027,
    IDC_QLOESCHEN = 1376,
    IDC_SPEICHERN = 2032,
    IDC_NEU = 2031,
    IDC_LOESCHEN = 3,
    IDC_KOPIE = 4,
    IDC_LEEREN = 2039,
    IDC_GO = 2051,
  };
  CDlgSchornDB(wxWindow* parent, CTabBauart& bauart, CTabQuerschn& querschn, CTabHerstell& herstell,
               CTabMaterial* material);

  // 0 first of the manufacturer, 1 next, 2 previous, 3 last. False when nothing could be shown.
  bool GeheZuDatensatz(int art);
  void ZeigeErsten();
  void ZeigeDatensatz();
  void SchreibeDatensatz();

  void OnNeu();
  void OnSpeichern();
  void OnKopieren();
  void OnLoeschen();
  void OnGo();
  void OnHersteller();
  void OnLas();
  void OnWdwGruppe();
  void OnWdwWertVerlassen();
  void OnWiderstandsKlasse();
  void OnTemperaturVerlassen();
  void OnTemperaturKlasse();
  void OnAlsFu();
  void OnKondensatKlasse();
  void OnAlsUeberdruck();
  void OnDruckKlasse();
  void OnQuerschnittHinzu();
  void OnQuerschnittLoeschen();
  void OnQuerschnitteLeeren();
  // A line as "Hin&zu" adds it (the tests give the text of the dimension dialog).
  void FuegeQuerschnittHinzu(const std::string& zeile);

  long Satz() const { return m_nSatz; }
  long SystemNummer() const { return m_nSysNr; }
  long HerstellerNummer() const { return m_nHersteller; }
  std::vector<std::string> Querschnitte() const;
  bool HatKlassifizierung() const { return m_bKlassi; }

 private:
  double Zahl(int id) const;
  // The default %g keeps six significant digits and drops trailing zeros: 0.50 becomes 0.5 and
  // 1234567 becomes 1.23457e+06. Pass another format where that loses digits.
  void SetzeZahl(int id, double wert, const char* format = "%g");
  int Material(int id) const;
  void SetzeMaterial(int id, int matnr);
  int Index(int id) const;
  void SetzeIndex(int id, int index);
  std::string Combo(int id) const;
  void SetzeCombo(int id, const std::string& text);
  schorndb::Klassifizierung LiesKlassen() const;
  void ZeigeKlassen(const schorndb::Klassifizierung& k);
  void FuelleHersteller();

  // Held by reference and not owned: the tables must outlive the dialog.
  CTabBauart& m_Bauart;
  CTabQuerschn& m_Querschn;
  CTabHerstell& m_Herstell;
  // Comes as a pointer, unlike the other tables, so the signature admits null; test it before use.
  CTabMaterial* m_pMaterial;
  bool m_bKlassi = false;
  long m_nSatz = 0;  // the BAUART record shown; 0: none
  long m_nSysNr = 0;
  long m_nHersteller = 0;
  long m_nHoechsteSysNr = 0;
  bool m_bNeu = false;
};

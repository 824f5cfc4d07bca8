// Wall build-up of a flue section: up to five concentric layers and the thermal resistance of the
// whole wall referenced to the inner surface.
//
// The layers are held by value so that a section's copy, comparison and archive see one block.
// The conductivity of a layer may depend on its temperature (a characteristic table from the
// material data), so the calculation walks the layers from the inside outwards and evaluates each
// at its own mean temperature; that is why the resistance is computed per operating state and not
// once at input time. Material data come through a registered source (the database layer), so the
// engine runs without tables: an unknown material simply leaves the layer as it was.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/object.h"
#include "foundation/quarn_base.h"
#include "foundation/values.h"

// One layer of the wall. Assignment carries the layer's content but keeps the target's field
// set-up (control ids, limits, units), because a layer is copied between positions whose fields
// are bound to different controls; the copy constructor copies everything.
class SCHICHT : public CObject {
 public:
  SCHICHT();
  SCHICHT(const SCHICHT& other) = default;
  SCHICHT& operator=(const SCHICHT& other);

  // Back to an empty layer (designation, numbers and table cleared, flags at their defaults).
  void Leeren();

  CWString m_Bezeichnung;               // material or system name
  CWDouble m_Dicke;                     // thickness s [m]
  CWDouble m_Wlz;                       // thermal conductivity λ [W/(m·K)]
  CWDouble m_Wdw;                       // thermal resistance of this layer alone [m²·K/W]
  std::int32_t m_bTabelle = 0;          // 1: the characteristic table has two or more rows
  std::int32_t m_bLuft = 0;             // 1: a layer of still air
  std::int32_t m_bTemperatur = 1;       // 1: re-evaluated at the layer temperature
  std::int32_t m_bWlzGegeben = 1;       // 1: described by its conductivity, 0: by its resistance
  std::int32_t m_nSysNr = 0;            // product system the layer stands for, 0 = material layer
  std::int32_t m_bBenutzt = 0;          // the layer takes part in the input check
  std::int32_t m_bSystemBerechnet = 0;  // 1: resistance computed from a product system's layers
  // Characteristic rows: thickness SDICKE [m], resistance WDW [m²·K/W], conductivity WLZ
  // [W/(m·K)], temperature TEMP [°C]; rows after the last filled one are 0.
  std::array<std::array<double, 4>, 20> m_Kennwerte{};
};

// What the material table tells about one material.
struct CMaterialDaten {
  std::string bezeichnung;                       // BEZ
  bool luft = false;                             // LUFT: still air
  std::vector<std::array<double, 4>> kennwerte;  // MATKENNW rows (SDICKE, WDW, WLZ, TEMP) sorted by TEMP, SDICKE
};
// Looks a material up by its number; false when the table does not hold it.
using MaterialQuelle = std::function<bool(int matnr, CMaterialDaten& daten)>;

// What the product-system table tells about one system (one BAUART record).
struct CSystemDaten {
  std::string bezeichnung;    // BEZEICHNUN
  double wa = 0.0;            // WA: wall thickness [m]
  double wdw = 0.0;           // WDW: thermal resistance [m²·K/W]
  double rauhigkeit = 0.0;    // RAUHIGKEIT: inner roughness [m]
  double rausen = 0.0;        // RAUSEN: outer roughness [m], 0 = as inside
  bool hatRschacht = false;   // the table has the column RSCHACHT
  double rschacht = 0.0;      // RSCHACHT: roughness of the shaft [m]
  std::array<int, 5> s{};     // S1..S5: material numbers of the system's own layers
  std::array<double, 5> w{};  // W1..W5: their thicknesses [m]
  int sysnr = 0;              // SYSNR
  bool lasHl = false;         // LAS_HL: the system's layers may replace the wall's layers
  bool wdwCalc = false;       // WDWCALC: the resistance follows from the system's layers
};
// How a product system is searched.
enum class SystemSuche { Satz, Nummer, Bezeichnung };
// Looks a product system up by record number, system number or designation.
using SystemQuelle =
    std::function<bool(SystemSuche art, long nummer, const std::string& bezeichnung, CSystemDaten& daten)>;
// Inner dimension W1_S [m] of the cross-section row of system `sysnr` at diameter `dh` [m].
using LuftspaltQuelle = std::function<bool(int sysnr, double dh, double& w1s)>;

// How the lookups over the tables answer: from what they read before while the tables are
// unchanged (the default), or from the tables every time.
enum class ProduktDatenLesen { Gemerkt, Direkt };
// The lookups over the program's tables (MATERIAL with MATKENNW, BAUART, QUERSCHN); the walls use
// them until a test registers its own. Each finds nothing while its table is not open.
MaterialQuelle DatenbankMaterialQuelle(ProduktDatenLesen art = ProduktDatenLesen::Gemerkt);
SystemQuelle DatenbankSystemQuelle(ProduktDatenLesen art = ProduktDatenLesen::Gemerkt);
LuftspaltQuelle DatenbankLuftspaltQuelle(ProduktDatenLesen art = ProduktDatenLesen::Gemerkt);
// Makes the product tables look for changes by other programs now, so that the remembered
// answers of the lookups give way to the new records. Called at the start of each calculation run.
void PruefeProduktTabellen();

class CWdw : public CQUARNBase, public CObject {
 public:
  static constexpr int ANZ_SCHICHTEN = 5;

  CWdw();
  CWdw(const CWdw& other);
  CWdw& operator=(const CWdw& other);
  ~CWdw() override = default;

  bool operator==(const CWdw& other) const;
  bool operator!=(const CWdw& other) const { return !(*this == other); }

  // Resistance and thickness of the wall for a flue of hydraulic diameter `dh` [m]; `d1` [m] is
  // the inside of the first layer (0: dh). `form` is the cross-section shape (1 square and 2
  // rectangular take the shape factor 1.1, round and oval 1.0). `tg` and `tu` [°C] are flue-gas and ambient
  // temperature, `k` [W/(m²·K)] and `c` (S_H) only scale the boundary temperatures, `ti` [°C] is the inner surface
  // temperature, `art` the section kind (2 and 3: a still-air layer beyond the third ends the
  // wall). `grenzen`, when given, receives the outer-face temperature [°C] of up to five layers.
  // Returns 1 after a full calculation; with dh = 0 it returns whether any layer depends on the
  // temperature, and with such a layer and tg = 0 it returns 1 without computing.
  int BerechneWdw(double dh, double d1, int form, double tg, double k, double tu, double ti, double c, int art,
                  CWDouble* const* grenzen = nullptr);

  // Conductivity and resistance of `schicht` at temperature `t` [°C] from its table.
  static void Waermeleitfaehigkeit(double t, SCHICHT& schicht);
  // The same on plain numbers: a layer `s` [m] thick, of still air or described by the rows `tab`,
  // sets `wlz` [W/(m·K)] and `wdw` [m²·K/W].
  using Kennwerte = std::array<std::array<double, 4>, 20>;
  static void Waermeleitfaehigkeit(double t, double s, bool luft, const Kennwerte& tab, double& wlz, double& wdw);

  // Makes layer `index` (0..4) the material `matnr` with thickness `s` [m]. 0 on success,
  // nonzero (layer unchanged) when the material is unknown or no material source is registered.
  int SetSchicht(int index, int matnr, double s);
  // Reloads the characteristic table of layer `index` from the material source.
  void SetSchichtKennwerte(int index, int matnr);
  // The same on a layer object.
  static int SetzeMaterial(SCHICHT& schicht, int matnr, double s);
  // The same with `puffer` receiving the material data, so a caller that sets many layers reuses
  // its storage.
  static int SetzeMaterial(SCHICHT& schicht, int matnr, double s, CMaterialDaten& puffer);
  static void LadeKennwerte(SCHICHT& schicht, int matnr);
  // A new material layer, or null when `matnr` is 0 or unknown.
  static std::unique_ptr<SCHICHT> NeueSchicht(int matnr, double s);

  // Takes the product system of `satz` over into layer `index`, or, when `ausSchichten` is set
  // and the system allows it, all layers from the system's layer columns. The roughnesses [m]
  // are answered. 0 on success, nonzero when the record does not exist.
  int SetSchichtAusSystem(int index, long satz, double& rauh, double& rauhAussen, double& rauhSchacht,
                          int ausSchichten);
  bool SetSchichtNachNummer(int sysnr, int index, double& rauh, double& rauhAussen, double& rauhSchacht,
                            int ausSchichten);
  bool SetSchichtNachBezeichnung(const std::string& bezeichnung, int index, double& rauh, double& rauhAussen,
                                 double& rauhSchacht, int ausSchichten);
  // All five layers from the layer columns of `system`.
  void SetSchichtenAusSystem(const CSystemDaten& system);
  // Thickness of the annular air gap of a concentric system around an inner build-up of
  // `innen` [m] on a flue of `dh` [m].
  static void SetzeLuftspalt(SCHICHT& schicht, int sysnr, double dh, double innen);
  // The gap's thickness [m] by the cross-section table, or `dicke` when the table gives none.
  static double Luftspalt(int sysnr, double dh, double innen, double dicke);

  // The plane-layer variant for the surface check: `ti`, `ta` [°C] inner and outer temperature,
  // `alphaI`, `alphaA` [W/(m²·K)] the heat-transfer coefficients; `d` [m] only tested for 0.
  int BerechneOberflaeche(double d, double ti, double ta, int art, double alphaI, double alphaA);

  void Serialize(plat::Archive& ar) override;

  // The lookups of the layers; an empty function restores the one over the program's tables.
  static void SetMaterialQuelle(MaterialQuelle quelle);
  static void SetSystemQuelle(SystemQuelle quelle);
  static void SetLuftspaltQuelle(LuftspaltQuelle quelle);

  // Results read by the owners.
  double GetWdw() const { return m_Wdw.m_dWert; }      // [m²·K/W]
  double GetDicke() const { return m_Dicke.m_dWert; }  // [m]

  // --- CQUARNBase ---
  void fnGetVorschlag(CWerte* wert) override;
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte* wert) override;
  int fnWechselEingabe(CWerte* wert) override;
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;

  // Links the values the wall computes (its resistance, the layers' conductivities and
  // resistances) to the calculation state of the owner's document.
  void VerbindeWerte(CRechenstand* stand) {
    SetzeRechenstand(stand, {&m_Wdw, &m_Dicke});
    for (SCHICHT& s : m_Schichten) SetzeRechenstand(stand, {&s.m_Dicke, &s.m_Wlz, &s.m_Wdw});
  }

  std::array<SCHICHT, ANZ_SCHICHTEN> m_Schichten;  // 0 innermost (flue-gas side), 4 the shaft wall
  // A layer as the resistance sum sees it: plain numbers, its characteristic table by reference.
  struct ArbeitsSchicht {
    double dicke = 0.0;  // thickness s [m]
    double wlz = 0.0;    // thermal conductivity λ [W/(m·K)]
    double wdw = 0.0;    // thermal resistance of the layer alone [m²·K/W]
    bool luft = false;
    bool tabelle = false;
    bool temperatur = true;
    bool wlzGegeben = true;
    int m_nQuelle = -1;                    // index of the wall's layer it stands for, -1 for a system's layer
    const Kennwerte* kennwerte = nullptr;  // its characteristic rows
    static ArbeitsSchicht Von(const SCHICHT& s, int quelle, const Kennwerte* tabelle);
  };
  std::vector<ArbeitsSchicht> m_Arbeitsliste;      // layers summed by the last BerechneWdw (not copied)
  CWDouble m_Wdw;                                  // resistance of the whole wall [m²·K/W]
  CWDouble m_Dicke;                                // total thickness [m]
  std::int32_t m_bSystemSchichten = 0;             // layers built from a system's layer columns
  std::int32_t m_bSystemMantel = 0;  // first layer's system ties the shell to the inner dimensions (not stored)
  std::vector<Kennwerte> m_SystemKennwerte;  // tables of the system layers in the work list (not copied)

 private:
  static void LeseGrenzen();
  void InitSchicht(int i);
  static void LadeKennwerte(SCHICHT& schicht, const CMaterialDaten& daten);
  static void UebernimmRauhigkeit(const CSystemDaten& sys, double& rauh, double& rauhAussen, double& rauhSchacht);
  int SetSchichtAusSystem(int index, const CSystemDaten& sys, double& rauh, double& rauhAussen, double& rauhSchacht,
                          int ausSchichten);
};

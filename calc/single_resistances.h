// The single resistances (ζ values) of one flue section, air duct or appliance connection.
//
// Four entries are the user's (knees, bends, branches ...), three are places the calculation fills
// itself with the transitions between neighbouring cross-sections, because those depend on the
// neighbours and change with every calculation. The ζ of knees, bends and transitions follow
// from angle and area-ratio tables; the sum is what the section's pressure loss uses.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calc/document_query.h"
#include "calc/gas_state.h"
#include "foundation/object.h"
#include "foundation/quarn_base.h"
#include "foundation/values.h"

// Rows of the product table of single resistances: designation BEZ and definition text WERTE of
// every row whose key is "ZETA", in index order.
using ZetaTabellenQuelle = std::function<std::vector<std::pair<std::string, std::string>>()>;
// The rows of the program's table SONST; the default until a test registers its own.
ZetaTabellenQuelle DatenbankZetaTabellenQuelle();

class CZeta : public CQUARNBase, public CObject, public CDokumentTeil {
 public:
  static constexpr int ANZ_EINTRAEGE = 7;
  static constexpr int ANZ_FREI = 4;  // entries 0..3 belong to the user
  static constexpr int EINTRAG_ERWEITERUNG = 5;
  static constexpr int EINTRAG_VERENGUNG = 6;

  // Entry types the list computes itself.
  enum : std::int16_t {
    TYP_VERENGUNG = 15,  // sudden (or typed) contraction
    TYP_VERENGUNG_KONISCH = 16,
    TYP_ERWEITERUNG = 17,  // sudden (or typed) enlargement
    TYP_ERWEITERUNG_KONISCH = 18
  };
  // Modes of the two automatic transitions.
  enum : std::int32_t { UEBERGANG_PLOETZLICH = 0, UEBERGANG_KONISCH = 1, UEBERGANG_EINGABE = 2 };
  // Warning word bits.
  enum : std::int32_t { WARNUNG_KONISCH = 0x20, WARNUNG_VERHAELTNIS = 0x40 };

  explicit CZeta(CObject* besitzer = nullptr);
  CZeta(const CZeta& other);
  CZeta& operator=(const CZeta& other);
  ~CZeta() override = default;

  bool operator==(const CZeta& other) const;
  bool operator!=(const CZeta& other) const { return !(*this == other); }

  // Recomputes the ζ of the user's knees, bends and branches and the automatic transitions, and
  // returns the sum of all entries. f1 own area, f2 area of the module before (a larger one makes
  // a contraction), f3 area of the module after (a larger one makes an enlargement) [m² or any
  // common unit]; q1, q2 the flows of the branch formula; `ohneErweiterung` suppresses the
  // enlargement entry.
  double BerechneGesamtZeta(double f1, double f2, double f3, double q1, double q2, int ohneErweiterung);
  // ζ of one entry by its type (stored rounded to 0.01).
  void BerechneZeta(int index);
  // ζ of a branch and of a straight passage where a second flow joins (areas f1, f2, flows q1,
  // q2, angle [°]). An index ≥ 0 also stores the rounded value in that entry.
  double BerechneAbzweigZeta(int index, double f1, double f2, double q1, double q2, double winkel);
  double BerechneMischZeta(int index, double f1, double f2, double q1, double q2, double winkel);
  // Transitions of entries 6 (contraction) and 5 (enlargement).
  double ZetaKontraktion(double f1, double f2);
  double ZetaErweiterung(double f1, double f2);
  double ZetaKonisch(double winkel, double f1, double f2);
  double ZetaKonischErweiterung(double winkel, double f1, double f2);
  // The two automatic transitions: the contraction into the module and the enlargement out of it.
  enum class Uebergang { Verengung, Erweiterung };
  // Fills the entry of transition `seite` after its mode for the flow from area fVor into area
  // fNach [m²]: a computed ζ (sudden or conical) is a proposal and shown in the mode's ζ value; in
  // any other mode the entry takes the ζ the user typed there. Callers decide whether there is a
  // transition at all and clear the entry when not.
  void SetzeUebergang(Uebergang seite, double fVor, double fNach);

  // ζ of the first user entry of type 12 (branch); false and 0 when there is none.
  bool GetAbzweigZeta(double& zeta) const;
  // Whether a user entry from `start` on is a knee (types 1, 2, 19).
  bool HatKnick(int start) const;

  void LoescheEintrag(int index);
  void LoescheAlle();
  void LoescheTyp(int typ);
  // Clears the first free entry of `typ` with marker `marker`.
  void LoescheEintragNachTyp(int typ, int marker);
  // Clears the inserted breeches pieces (types 14, 29, 30 with marker 1).
  void LoescheHose();
  // Inserts the breeches piece: type 29 (guideline, simple) or 30 (guideline, with branches) when
  // `nachRichtlinie` is set, else 14. False (after the message) when no free entry is left.
  bool SetHoseVorgabe(bool nachRichtlinie = false, int variante = 0);
  // Adds the other list's used free entries; false (after the message) when they do not fit.
  bool FuegeEintraegeHinzu(const CZeta& andere);
  // Fills an entry from a definition text "designation;mask;type;angle flag;value;value2"; the
  // given index or, with -1, the first unused free entry. Result the index or -1.
  int SetEintragAusText(const std::string& text, int maske, int index, double wert);
  // Whether a definition text is offered for kind code `art` and value `wert` ("$" list, "#" range).
  static bool PruefeEintragText(const std::string& text, int art, double wert);
  // Inserts a resistance from the product table; result the entry index or -1.
  int AddAusZetaTabelle(int typ, double winkel, int marker, int maske, int anzahl, int art, double wert,
                        const std::string& bezeichnung);
  // An empty function restores the rows of the program's table.
  static void SetZetaTabellenQuelle(ZetaTabellenQuelle quelle);

  void Serialize(plat::Archive& ar) override;

  // --- CQUARNBase ---
  void fnGetVorschlag(CWerte* wert) override;
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte* wert) override {}
  int fnWechselEingabe(CWerte* wert) override;
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  CRechenstand* Rechenstand() const override { return DokumentRechenstand(); }
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;
  // The entries' coefficients are computed by the list.
  void VerbindeWerte(CRechenstand* stand) override {
    for (CEinzelWiderstand& e : m_Eintrag) SetzeRechenstand(stand, {&e.m_Winkel, &e.m_Zeta});
  }

  CEinzelWiderstand m_Eintrag[ANZ_EINTRAEGE];  // 0..3 the user's, 4 unused, 5 enlargement, 6 contraction
  CWString m_SchalldArt;                       // text of the silencer choice
  CWString m_SchalldBezeichnung;               // silencer designation
  CWDouble m_SchalldDruck;                     // silencer pressure loss [Pa]
  CWDouble m_SchalldZeta;                      // silencer ζ
  std::int32_t m_bSchalldDruck = 1;            // 1: the silencer counts as its pressure loss, 0: its ζ is summed
  CWShort m_VerengungModus;                    // mode of the contraction transition at the inlet
  CWDouble m_VerengungZeta;                    // typed ζ in mode 2, computed otherwise
  CWDouble m_VerengungWinkel;                  // angle of a conical contraction [°]
  CWShort m_ErweiterungModus;                  // mode of the enlargement transition at the outlet
  CWDouble m_ErweiterungZeta;
  CWDouble m_ErweiterungWinkel;  // angle of a conical enlargement [°]
  CWShort m_KlappeArt;           // flue-gas damper: 0 none, 1..3 kinds by text, higher from the product table
  CWDouble m_ZetaKlappeAuf;      // ζ of the open damper
  CWDouble m_ZetaKlappeZu;       // ζ of the closed damper
  CWString m_KlappeText;
  CWString m_KlappeText2;
  std::int32_t m_nWarnung = 0;  // WARNUNG_* bits of the last BerechneGesamtZeta
  // Connection fitting received from the neighbour and the list's own one handed on.
  std::int32_t m_nAnschlussNachbarArt = 0;
  double m_dAnschlussNachbar[2] = {};
  std::int32_t m_nAnschlussArt = 0;
  double m_dAnschluss[2] = {};
  CObject* m_pBesitzer = nullptr;  // the owning section or duct, not owned; null for a temporary list
  // Unlinked, the list answers to the document of its owner.
  CDokumentAbfrage* DokumentDesBesitzers() const override {
    const auto* besitzer = dynamic_cast<const CDokumentTeil*>(m_pBesitzer);
    return besitzer != nullptr ? &besitzer->Dokument() : nullptr;
  }

 private:
  static void LeseGrenzen();
  // Rounds an entry's ζ to two decimals in place.
  void Runde(int index);
};

// The combustion-air room network ("Verbrennungsluftverbund") of a calculation.
//
// Room-air dependent heat generators need a proof that the installation room and the rooms joined
// to it supply enough combustion air: per occupancy, the room volume against the total nominal
// output ("Schutzziel 1") and the air flow that windows, doors, openings and ducts deliver
// against the flow the appliances need ("Schutzziel 2"). The rooms form a tree (project, one node
// per occupancy, the installation room, the rooms connected to it) held by first-child and
// next-room links, because the file format and the input page address rooms by such position
// codes; every walk over the tree is iterative along the next-room links, so a long row of rooms
// from a file cannot exhaust the stack.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calc/document_query.h"
#include "foundation/object.h"
#include "foundation/object_array.h"
#include "foundation/quarn_base.h"
#include "foundation/values.h"

class CAufBauE;
class CLuftVerbund;

// One drawing element of the network sketch, in the sketch's logical units (the printer layer
// scales and draws them): a framed room box, its text, a connecting line or a picture.
struct LVSkizzenElement {
  enum Art { RAHMEN, TEXT, LINIE, BILD };
  Art art = RAHMEN;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // box or line ends; text and picture: top-left (x1, y1)
  std::string text;                    // TEXT: the room's label
  int bild = 0;                        // BILD: bitmap resource id
};
class CVerbLuftTRGI;

// The length, width, area, height and volume from which a room's volume was determined.
//
// The record belongs to the document's room-volume dialog; the network only owns, copies and
// stores it, so this is the small part of it that the network needs.
class CRaum : public CQUARNBase {
 public:
  CRaum();
  CRaum(const CRaum& other) : CQUARNBase() { *this = other; }
  // Copies the five values and the flag, not the input state.
  CRaum& operator=(const CRaum& other);
  void Serialize(plat::Archive& ar);
  // Recomputes area and volume after a change.
  void Berechne();

  void fnGetVorschlag(CWerte*) override {}
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte*) override {}
  int fnWechselEingabe(CWerte*) override {
    Berechne();
    return 1;
  }
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;

  CWDouble m_Laenge;            // length [m]
  CWDouble m_Breite;            // width [m]
  CWDouble m_Flaeche;           // floor area [m²]
  CWDouble m_Hoehe;             // height [m]
  CWDouble m_Volumen;           // volume [m³]
  std::int32_t m_bFlaeche = 0;  // 1 when the floor area is entered directly
};

// One occupancy's rating and balance.
class CLVBelegung {
 public:
  CLVBelegung();
  CLVBelegung(const CLVBelegung& other) = default;
  CLVBelegung& operator=(const CLVBelegung& other) = default;
  void Serialize(plat::Archive& ar);

  // Rating kinds.
  enum : std::int32_t { BEWERTUNG_LEISTUNG = 1, BEWERTUNG_FEUERRAUM = 2 };

  std::int32_t m_nReserve1 = 0;
  std::int32_t m_nBewertung = 0;  // 1 nominal output (Schutzziel 1 applies), 2 open fire by firebox opening
  std::int32_t m_nReserve2 = 0;
  CWDouble m_Q;                  // nominal output Q [kW]
  CWDouble m_AF;                 // firebox opening A_F [m²]
  CWDouble m_Foerderdruck;       // required supply pressure [Pa]
  double m_dQGesamt = 0.0;       // total output Q_tot [kW]
  double m_dVErf = 0.0;          // required flow [m³/h]
  double m_dVVorh = 0.0;         // available flow [m³/h]
  std::int32_t m_nReserve3 = 0;  // copied, not stored
  std::string m_strBrennstoff;   // fuel text
};

class CLVRaum : public CObject {
 public:
  // Room kinds.
  enum : std::int32_t { ART_PROJEKT = 0, ART_BELEGUNG = 1, ART_AUFSTELLRAUM = 2, ART_RAUM = 3 };

  CLVRaum();
  ~CLVRaum() override;
  CLVRaum(const CLVRaum&) = delete;
  // Copies values, name, path, kind, occupancy, room-dimension record and duct; not the links.
  CLVRaum& operator=(const CLVRaum& quelle);

  // Copies the subtree of `quelle` (its first-child and next-room links included) into this room.
  void KopiereBaum(const CLVRaum& quelle);
  void Serialize(plat::Archive& ar) override;

  // Air demand [m³/h] of the room: exhaust flow and appliance.
  double GetLuftbedarf() const;
  // Air the room makes available [m³/h]; `ohneZuluft` leaves the supply out. Recalculates the
  // duct's flow when the supply flow comes from it.
  double GetVerfuegbareLuft(bool ohneZuluft);
  // Runs the ducts of every room reachable from here (next rooms and children).
  void BerechneLeitungen();
  // Adds demand and available air of this room's row (see the rules of the room air balance).
  static void SummiereLuft(CLVRaum* raum, double& bedarf, double& verfuegbar);

  // Positions in the tree.
  void SetzePfade(const std::string& pfad = {});
  // Inserts `neu` at `pfad` below this (root) room and takes it over; false when the place does
  // not exist or is taken (`neu` keeps the room then).
  bool FuegeEinNachPfad(std::unique_ptr<CLVRaum>& neu, const std::string& pfad);
  // Inserts `neu` by its number text (files before version 39 and the construction), as above.
  bool FuegeEinNachNummer(std::unique_ptr<CLVRaum>& neu);
  // Display numbers 1, 2, 3 ... in pre-order into the path texts.
  void Nummeriere();
  int ZaehleRaeume() const;
  CLVRaum* SucheBelegung(int belegung);
  int ZaehleFeuerstaetten(int belegung) const;
  // Every room in pre-order (room, its children, then its next rooms).
  void SammleRaeume(std::vector<CLVRaum*>& liste);

  // Report blocks of an occupancy node and of a room.
  void ErzeugeAusgabeBelegung(CLuftVerbund& verbund, int& zeile, CObjektArray& liste);
  void ErzeugeAusgabe(int zeile, CObjektArray& liste);

  // Sketch elements of this room and everything below and after it, from (x, y); y advances.
  void Zeichne(std::vector<LVSkizzenElement>& elemente, int x, int& y, bool wurzel);
  // Bitmap id of a picture element (0 door, 1 appliance, 2 supply, 3 exhaust, 4 window) of a
  // kind; 0 = no picture.
  static int GetBildId(int element, int art);

  // Texts of the kind tables (the part shown, before ";").
  static std::string FensterText(int art);
  static std::string TuerText(int art);
  static std::string OeffnungText(int art);
  static std::string FeuerstaetteText(int art);

  CWShort m_Feuerstaette;          // appliance kind
  CWDouble m_P;                    // power [kW]
  CWDouble m_Feuerraum;            // firebox opening [m²]
  CWDouble m_Oberflaeche;          // surface [m²]
  CWShort m_ZuluftArt;             // supply kind
  CWDouble m_Zuluft;               // supply flow [m³/h]; a state word other than 0 marks a flow from the duct
  CWShort m_AbluftArt;             // exhaust kind
  CWDouble m_Abluft;               // exhaust flow [m³/h]
  CWDouble m_V;                    // volume [m³]
  CWShort m_Tuer;                  // door kind
  CWShort m_Fenster;               // window kind
  CWDouble m_FensterWert;          // stored and copied only
  CWDouble m_Angerechnet;          // credited flow [m³/h], written by the report lines
  std::string m_strName;           // room name
  std::string m_strPfad;           // position code, or the display number after Nummeriere
  std::unique_ptr<CRaum> m_pRaum;  // room-dimension record
  std::unique_ptr<CVerbLuftTRGI> m_pLeitung;  // combustion-air duct
  CDokumentAbfrage* m_pDokument = nullptr;    // document of the network while it is read, not owned
  std::unique_ptr<CLVRaum> m_pNaechster;      // next room on the same level
  std::unique_ptr<CLVRaum> m_pKind;           // first room one level down
  std::int32_t m_nArt = ART_PROJEKT;
  std::int32_t m_nBelegung = 0;  // occupancy (1-based) for kinds 1 to 3
};

class CLuftVerbund : public CObject, public CQUARNBase, public CDokumentTeil {
 public:
  // `belegungen`: number of occupancy records (the installation structure's count; below 1: 5).
  explicit CLuftVerbund(int belegungen = 5);
  ~CLuftVerbund() override;
  CLuftVerbund(const CLuftVerbund&) = delete;
  CLuftVerbund& operator=(const CLuftVerbund& quelle);

  void Serialize(plat::Archive& ar) override;

  // The installation room (first child of the current occupancy's node), or null.
  CLVRaum* GetAufstellraum() const;
  // Supply flow [m³/h] of the installation room when it comes from outside, else 0.
  double GetZuluftVolumenstrom() const;
  // Gives `leitung` the values of the installation room's duct; false when there is none.
  bool GetZuluftLeitung(class CVerbLuft& leitung) const;
  // Balance of the current occupancy: texts (1) Schutzziel 1, (2) Schutzziel 2, (3) required flow,
  // (4) fuel, (5) required supply pressure, (6) rating label, (7) rating value, (8) dilution
  // volume, (9) available flow (index 0..8).
  std::array<std::string, 9> BerechneBilanz();
  // The report lines of the whole network.
  void ErzeugeAusgabe(int& zeile, CObjektArray& liste);
  // Runs the ducts of all rooms.
  void BerechneLeitungen();
  // Numbers the rooms 1, 2, 3 ... and lays the sketch out with its top-left room at (x, y).
  std::vector<LVSkizzenElement> ErzeugeSkizze(int x, int y);

  CLVBelegung* GetBelegung(int belegung);  // 1-based; null outside
  int GetBelegungAnzahl() const { return static_cast<int>(m_Belegungen.size()); }

  // --- CQUARNBase ---
  void fnGetVorschlag(CWerte*) override {}
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte*) override {}
  int fnWechselEingabe(CWerte* wert) override;
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  CRechenstand* Rechenstand() const override { return DokumentRechenstand(); }
  int fnPlausi(std::string*, CFehlerListe*) override { return 0; }

  std::unique_ptr<CLVRaum> m_pWurzel;     // root room (project node)
  std::vector<CLVBelegung> m_Belegungen;  // record i belongs to occupancy i + 1
  std::string m_strBeschreibung;          // description
  std::int32_t m_nTrgiZvshk = 0;          // [Luftverbund] "TrgiZvshk"
  std::int32_t m_nCalcWithVll = 0;        // [Luftverbund] "CalcWithVll"
  CLVRaum* m_pAktRaum = nullptr;          // room the input page edits, not owned
  std::int32_t m_nAktBelegung = 1;        // current occupancy

 private:
  // The constructed tree: project, "Belegung 1", installation room.
  void ErzeugeStandardBaum();
  void LoescheBaum();
};

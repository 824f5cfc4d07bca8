// The converter: turns the installation tag text of a calculation (root ABGASANLAGE) or a chimney
// template (root SCHORNTEMPLATE) into tender sections with catalogue articles.
//
// The tender program holds one converter on its stack per take-over. The converter reads the text
// tag by tag through the rule runtime, keeps what it learns in its members (the state every rule
// reads and writes), creates one tender section per chimney section and per connecting piece of the
// main product systems, and calls the article rules that fill the sections. All numbers are doubles
// ([mm] for diameters and lengths unless stated); flags are 1.0 or 0.0 unless they are bool.
//
// Every member is public: the rules of extension/rules/ are members too and read and write this
// state directly. The rules are declared below, each group defined in its own file of
// extension/rules/ (see extension/rules/rules.h).
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

class CSP_Zenth2VELK {
 public:
  CSP_Zenth2VELK();
  ~CSP_Zenth2VELK();
  CSP_Zenth2VELK(const CSP_Zenth2VELK&) = default;
  CSP_Zenth2VELK& operator=(const CSP_Zenth2VELK&) = default;

  // --- entry points ---------------------------------------------------------------------------
  // Converts an installation text with the option lines of GetOptionen.
  void vGetZenthString(std::string& text, std::string& optionen);
  // Converts a chimney template with its option lines (extension/rules/templates.cpp).
  void vGetTemplateString(std::string vorlage, std::string optionen);
  void vTemplateSchorn(double nSysNr, double nDurchm, double nLaenge, double nVerbSys, double nVerbDurchm);
  void vTemplateVerbind(double nVerbSys, double nVerbDurchm, double nVerbLaenge, double nSysNr, double nDurchm);

  // --- readers of the installation text -------------------------------------------------------
  void vReadOptionen(const std::string& optionen);
  double nReadProjekt(std::string& text, double& position);
  double nReadAufbau(std::string& text, double& position);
  double nReadAbschnitte(std::string& text, double& position);
  // Classifies the next tag: -1 none, 1 end of ABSCHNITT, 2 WIDERSTAND, 3 VERBSTUECK, 4 WRZ,
  // 5 end of VERBSTUECK (position unchanged); 0 any other (consumed); 6 the start of the next
  // ABSCHNITT (position unchanged: a section that the calculation program left unclosed ends there).
  double nWiVeWrz(std::string& text, double& position);
  void vGetVerbStueckData(std::string& text, double& position);
  void vReadAbschnitteWRZ(std::string& text, double& position);
  double nReadWRZ(std::string& text, double& position);
  double nReadWiderstand(std::string& text, double& position, double nAbNr, double nSysNr, double nDurchm,
                         double nVerb);
  double nReadVerbStueck(std::string& text, double& position);
  // Fills `laenge` [mm] of the section with pipes; -1 when there is nothing to fill.
  double nRohrEinfg(double nAbNr, double gestreckt, double laenge, double wirksam, double reserve, double flag,
                    double nDurchm);
  // Greedy split of `laenge` [mm] into counts of the pipe lengths l1..l6 [mm], longest first.
  void vOptLaengen(double laenge, double nSysNr, double nDurchm, double l1, double l2, double l3, double l4, double l5,
                   double l6, double& c1, double& c2, double& c3, double& c4, double& c5, double& c6);

  // --- system and diameter translation --------------------------------------------------------
  double nTranslateSysNr(double nSysNr);
  double nTranslateDurchm(double nSysNr, double meter);
  std::string sTranslateDurchm(double nSysNr, double nDurchm);
  std::string sTranslateDmAussen(double nSysNr, double nDurchm);
  std::string sGetSystemkennung(int nSysNr);
  std::string sGetFarbkennung(int nSysNr);
  bool bIsGrundpaket();
  // The variant group of the five-group keys: "10" for systems 76 and 80 in an installation of
  // type AL from 300 mm, else "00".
  std::string sVariante(double nSysNr, double nDurchm);

  // --- message protocol -----------------------------------------------------------------------
  // A note or question with the tender display prepared around it (hidden while sections exist,
  // redrawn before the first; afterwards shown again, or emptied when no section was made).
  void vMeldung(const std::string& text);
  bool bFrage(const std::string& text);
  // A question whose Yes changes what is ordered (see CVelkqkMeldungen::BestellFrage).
  bool bBestellFrage(const std::string& text);
  // Notes that a part of the calculation (a section, a connecting piece) stays without its
  // articles, and tells the user which and why.
  void vOhneArtikel(const std::string& text);
  void vImProtokoll(const std::function<void()>& anzeigen);

  // --- pipes, bends and branches (rules/pipes_bends_branches.cpp) ------------------------------
  void vInsertRohr(double nAbNr, double n, double nSysNr, double nDurchm, double laenge);
  void vInsertKnick(double nAbNr, double n, double nSysNr, double winkel, double nDurchm, double x,
                    std::string bezeichnung, double verb);
  void vInsertAbzweige(double nAbNr, double n, double nSysNr, double winkel, double nDurchm, double x);

  // --- boiler connection, widening, reduction, transitions (rules/boiler_connection.cpp) -------
  void vKesselAnschluss(double nAbNr, double nDurchm);
  void vInsertLASKesselAnschluss(double nAbNr);
  void vErweiterung(double kleinerDurchm, double nSysNr, double groesserDurchm, double nAbNr);
  void vReduzierung(double groesserDurchm, double nSysNr, double kleinerDurchm, double nAbNr);
  void vInsertUebergang(double nSysNr, double nAbNr, double vorSysNr, double vorDurchm);

  // --- consoles, spacers, brackets, shaft elements (rules/consoles_and_spacers.cpp) -----------
  void vKonsoleTherm(double nDurchm, double bogenAnz, double nAbNr);
  void vInsertDistanzhalter(double nAbNr, double nSysNr, double nDurchm);
  void vInsertBefestigungswinkel(double nAbNr, double nSysNr, double nDurchm);
  void vInsertSchachtelemente(double nAbNr, double nSysNr, double nDurchm, double hoehe);
  void vInsertSLV_Befestigung(double nAbNr, double nSysNr, double nDurchm);

  // --- roof duct, rain cowl, cover, secondary air (rules/roof_parts.cpp) -----------------------
  void vInsertDachdurchfuehrung(double nAbNr, double n, double nSysNr, double nDurchm);
  void vInsertRegenhaube(double nAbNr, double nSysNr, double nDurchm, double n);
  void vInsertDeckel(double nAbNr, double nSysNr, double nDurchm, double menge);
  void vInsertNebenluft(double nAbNr, double nSysNr, double nDurchm, double x);

  // --- silencers (rules/silencers.cpp) ---------------------------------------------------------
  void vInsertSchalldaempfer(double nAbNr, double n, double nSysNr, double nDurchm, std::string bezeichnung);
  void vInsertWinkelschall(double nAbNr, double n, double nSysNr, double winkel, double nDurchm, double x,
                           std::string bezeichnung, double verb);
  // The article number of the silencer of type 10 or 20 for that system and diameter; empty when
  // there is none. The bend rule uses it for fittings whose designation names a silencer.
  std::string sSchalldaempferKey(double typ, double nSysNr, double nDurchm);

  // --- inspection and cleaning parts (rules/inspection_parts.cpp) ------------------------------
  void vInsertZweitePruefoeffnung(double nAbNr, double nSysNr, double nDurchm, double menge);
  void vInsertReinigung(double nAbNr, double menge, double nSysNr, double nDurchm);

  // --- seals, fire-protection adhesive, silicone (rules/seals.cpp) -----------------------------
  void vInsertDichtungen(double nAbNr, double nSysNr, double nDurchm, double menge);
  void vInsertBrandschutzkleber(double nAbNr, double nSysNr, double nDurchm, double n);
  void vInsertSilikon(double nAbNr, double nSysNr, double nDurchm);

  // --- base packages (rules/base_*.cpp) --------------------------------------------------------
  void vGrundbauDolvex(double nAbNr, double nPos, double nSysNr, double nDurchm);
  void vGrundbauPasmir(double nAbNr, double nPos, double nSysNr, double nDurchm);
  void vGrundbauTorvel(double nAbNr, double nPos, double nSysNr, double nDurchm);
  void vGrundbauTorvelVerbstueck(double nAbNr, double nPos, double nSysNr, double nDurchm);
  void vGrundbauZIROPlus(double nAbNr, double nPos, double nSysNr, double nDurchm);
  void vGrundbauZIROUnterdruck(double nAbNr, double nPos, double nSysNr, double nDurchm);
  void vGrundbauZIROUeberdruck(double nAbNr, double nPos, double nSysNr, double nDurchm);
  void vGrundbauDORVIK(double nAbNr, double nPos, double nSysNr, double nDurchm);
  void vGrundbauSelvo_flex(double nAbNr, double nPos, double nSysNr, double nDurchm);
  void vGrundbauSelvo_starr(double nAbNr, double nPos, double nSysNr, double nDurchm);
  void vGrundbauSelvo_konzentrisch(double nAbNr, double nPos, double nSysNr, double nDurchm);
  void vGrundbauSelvo_starrVerbstueck(double nAbNr, double nPos, double nSysNr, double nDurchm);
  void vGrundbauSelvo_konzentrischVerbstueck(double nAbNr, double nPos, double nSysNr, double nDurchm);
  void vGrundbauKeldrixPRO(double nAbNr, double nPos, double nSysNr, double nDurchm);
  void vGrundbauKeldrixSL(double nAbNr, double nPos, double nSysNr, double nDurchm);

  // --- state ----------------------------------------------------------------------------------
  double m_nAnzAbschnitte = 0;       // chimney sections of the installation (AUFBAU ABSCHNITTE)
  double m_nAnzBelegungen = 0;       // heat-generator groups (AUFBAU BELEGUNGEN)
  double m_nHosenEinbau = 0;         // Y-piece installation code (HOSE EINBAU)
  double m_nAktSysNr = 0;            // tender system of the last section created
  double m_bTypAL = 0;               // AUFBAU TYP is "AL"
  double m_bTypFU = 0;               // AUFBAU TYP is "FU"
  double m_bPasmirGrundAL = 0;       // Pasmir one-piece base kit used, type AL
  double m_bPasmirGrundSonst = 0;    // the same for the other types
  double m_nAnzZuege = 0;            // number of flues: quantity factor of the current section
  double m_nAktDurchm = 0;           // diameter of the last section [mm]
  double m_nGestreckt = 0;           // stretched length of the section [mm]
  double m_nRestlaenge = 0;          // length still to be filled with pipes [mm]
  double m_nStossAnz = 0;            // joints needing a seal in the section
  double m_nBrandschutzAnz = 0;      // count for the fire-protection adhesive
  double m_nErwPaket = 0;            // extension package: 1 "FU", 2 "DD", else 0
  double m_nZweitePruef = 0;         // 1: a second inspection opening is wanted
  bool m_bSchleifung = false;        // grinding option
  double m_nVerbZaehler = 0;         // connecting pieces read in the current chimney section
  double m_bGrundKit = 0;            // a one-piece base kit replaced the bottom parts
  double m_nBogenAnz = 0;            // bends read in the section
  double m_nKesselDurchm = 0;        // boiler outlet diameter [mm]
  double m_nKesselArt = 0;           // boiler kind 1, 2 or 3
  std::string m_sKesselHersteller;   // maker and type of the heat generator (WRZ HERSTELL, TYP),
  std::string m_sKesselTyp;          // the boiler's name for the air-flue connection table
  double m_nAufsatz = 0;             // top-attachment value (AUFBAU AUFSATZ)
  double m_bSchacht = 0;             // the chimney stands in a shaft
  double m_bTypALAbschnitt = 0;      // AL allowance of the section's first 87-degree bend
  double m_bNebenluft = 0;           // a secondary-air device is fitted
  double m_nNebenluftOrt = 0;        // where it sits (AUFBAU NLVORT)
  double m_nVorVerbSys = 0;          // system of the previous connecting piece
  double m_nVorVerbDurchm = 0;       // diameter of the previous connecting piece [mm]
  double m_nAktAbschnNr = 0;         // tender number of the last section created
  double m_nSchornAbschnNr = 0;      // tender number of the current chimney section
  double m_bIsolierung = 0;          // the section is insulated
  double m_nAbschnAngelegt = 0;      // tender sections created by this conversion
  int m_nOhneArtikel = 0;            // parts of the calculation left without their articles
  bool m_bArtikel = true;            // article switch: rules and section creation run while set
  bool m_bBrennstoff = false;        // solid-fuel flag
  double m_nAbgasTemp = 0;           // flue-gas temperature [degC]
  double m_nDachForm = 0;            // roof form (template option)
  double m_nDachFarbe = 0;           // roof colour (template option)
  double m_nDachAuflage = 0;         // roof covering (template option)
  double m_nB45 = 0;                 // 45-degree bends (template option)
  double m_nPW = 0;                  // inspection bends of the section
  double m_nPWM = 0;                 // measuring inspection bends of the section
  int m_nTerminalFarbe = 0;          // terminal colour
  double m_nNurTorvel = 0;           // only-Torvel option (template)
  double m_nKeinHinweis = 0;         // 1 suppresses the boiler-connection note
  double m_bLAS = 0;                 // air-flue installation (AUFBAU LAS)
  double m_nAbzweigAnz = 0;          // shaft supports of branches in the section
  double m_nKesselAnschlussAnz = 0;  // boiler adaptors inserted
  double m_nVerbAbschnAnz = 0;       // connecting-piece sections created
  double m_nHges = 0;                // total height of the section [mm]
  double m_nPos = 0;                 // POS of the current chimney section
  double m_bLetzterAbzweig = 1;      // the last fitting of the first section was a branch
  bool m_bGrundFitting = false;      // one branch, bend or elbow was left to the base package
  double m_nAussen = 0;              // outside-chimney value (AUFBAU AUSSEN)
  double m_nTemplateAufbau = 0;      // template build-up value
  bool m_bEinzelbelegung = true;     // single occupancy (BELEGUNGEN 1)
  bool m_bKitDauer = false;          // persistent kit flag
  double m_nGestrecktSchorn = 0;     // stretched length of the chimney section [mm]
  double m_nVorausVerbSys = 0;       // system of the section's connecting piece (look-ahead)
  // What earlier look-aheads of the sections being read found: for each tag position where a walk
  // classified a tag, where the walk ended (the connecting piece's tag position, -1 none). A walk
  // that reaches such a position ends there, so all look-aheads of a text together read it once.
  std::unordered_map<int, int> m_VorausWege;
  // The same for the walks to the next heat generator (its tag position, -1 none).
  std::unordered_map<int, int> m_WrzWege;
  double m_nVorausVerbDurchm = 0;    // its diameter [mm]
  double m_nGEGV = 0;                // AUFBAU GEGV
  double m_nGEGS = 0;                // AUFBAU GEGS
  double m_nKaskade = 0;             // cascade value of the section
  bool m_bFlachAbzweig = false;      // a shallow branch stands in the section
  bool m_bRegenhaube = false;        // a rain cap was inserted
  double m_nDDArt = 0;               // roof-duct kind (option)
  double m_nDDFarbe = 0;             // roof-duct colour (option)
  double m_nWandabstand = 50;        // wall distance [mm] (option; 50 without its line)
  double m_nDeckeMaterial = 0;       // ceiling material (option)
  double m_nL30L90 = 0;              // fire rating: 0 L30, 1 L90
  bool m_bAbzweigUebergang = false;  // a reducing branch was chosen in the section
  bool m_bLuftEintritt = false;      // air inlet (AUFBAU LUFT 4)
  bool m_bImVerbStueck = false;      // a connecting piece of a chimney section is being read
  int m_nAbdeckung = 0;              // cover design (template option)
  int m_nOberflaeche = 0;            // surface (template option)
  int m_nUeberSchacht = 0;           // length over the shaft [mm] (template option)
  int m_nVerbTiefe = 0;              // connecting pieces being read inside each other
};

// The converter of an installation text: construction, the message protocol, the entry
// vGetZenthString and the readers of option lines, project, build-up, chimney sections and heat
// generator.
#include "extension/converter.h"

#include <vector>

#include "extension/runtime.h"
#include "extension/velkqk.h"
#include "platform/text/text.h"

namespace {

// Turns the tag text of a calculated chimney installation into tender sections and calls the
// article rules that fill them. vGetZenthString drives the run: option lines first, then project,
// build-up and sections, then the closing notes. The readers pass one text position along by
// reference and take options from the runtime's current tag, which the next nReadTag replaces, so
// a tag's options must be fetched before reading on. What they learn goes into the converter's
// members; the section reader relies on build-up values, so that order is fixed. Notes raised
// while reading go through vImProtokoll.
constexpr const char* kAbschnittTitel = "Schornsteinabschnitt";
constexpr const char* kNichtVerbunden =
    "Die Erweiterung ist nicht mit dem Angebotsprogramm verbunden; es wird nichts übernommen.";
constexpr const char* kKaskade =
    "Bitte stellen Sie das Verbindungsstück für Schornsteinabschnitt %.0f aus unserem Lieferprogramm zusammen.";
// The two placeholders take, in this order, the section's POS and the SYSTEM number of the
// calculation, both doubles. The tender system number would be of no use here, since the text is
// shown when the translation gave -1.
constexpr const char* kOhneAngebotslinie =
    "Schornsteinabschnitt %.0f ist aus dem Produktsystem %.0f berechnet, das zu keiner Produktlinie des "
    "Lieferprogramms gehört.\nDer Abschnitt wird ohne Artikel übernommen.";
constexpr const char* kKesselanschluss =
    "Bitte wählen Sie den entsprechenden Kesselanschluss\naus folgender Liste aus, um die "
    "Materialaufstellung\nzu vervollständigen.";
constexpr const char* kLuftleitung = "Bitte stellen Sie die Luftleitung aus unserem Lieferprogramm zusammen.";
constexpr const char* kHosenstueck =
    "Hosenstücke sind nicht in der Datenbank hinterlegt.\nEin entsprechendes Hosenstück muss als Sonderbauteil "
    "eingefügt werden.";
constexpr const char* kTrapezkonsolen =
    "Bitte wählen Sie die Trapezkonsolen entsprechend\nunserem Bauteilsortiment aus.";
// Words of the heat generator's fuel text.
constexpr const char* kOhneGeblaese = "OHNE GEBLÄSE";
// Matched as substrings of the upper-cased fuel text, so "Holzpellets" counts through HOLZ as well
// as PELLETS. A new word must be written in capitals.
constexpr const char* kFesteBrennstoffe[] = {"KOKS", "HOLZ", "KOHLE", "PELLETS", "KAMIN"};

std::string Name() {
  std::string name;
  vTagName(name);
  return name;
}

// wert goes into the call already holding the default, so the default stands whenever
// vGetTagOption writes nothing. It reads the current tag.
std::string Option(const char* name, const char* vorgabe = "") {
  std::string wert = vorgabe;
  vGetTagOption(name, wert);
  return wert;
}

bool Enthaelt(const std::string& text, const char* wort) { return text.find(wort) != std::string::npos; }

}  // namespace

CSP_Zenth2VELK::CSP_Zenth2VELK() = default;
CSP_Zenth2VELK::~CSP_Zenth2VELK() = default;

// --- message protocol -------------------------------------------------------------------------------

void CSP_Zenth2VELK::vMeldung(const std::string& text) {
  vImProtokoll([&text] { CVelkqkApp::Get().Meldungen().Meldung(text); });
}

// The answer comes back through the captured ja, which works because vImProtokoll runs the
// callback before it returns.
bool CSP_Zenth2VELK::bFrage(const std::string& text) {
  bool ja = false;
  vImProtokoll([&] { ja = CVelkqkApp::Get().Meldungen().Frage(text); });
  return ja;
}

bool CSP_Zenth2VELK::bBestellFrage(const std::string& text) {
  bool ja = false;
  vImProtokoll([&] { ja = CVelkqkApp::Get().Meldungen().BestellFrage(text); });
  return ja;
}

void CSP_Zenth2VELK::vOhneArtikel(const std::string& text) {
  ++m_nOhneArtikel;
  vMeldung(text);
}

// The section count is tested before and after the callback, and both tests must take the same
// branch. A callback that created the first section would have the display drawn beforehand and
// then shown instead of emptied, so callbacks should only show messages.
void CSP_Zenth2VELK::vImProtokoll(const std::function<void()>& anzeigen) {
  if (m_nAbschnAngelegt > 0)
    vVELKEinblenden(false);
  else
    vVELKZeichnen();
  anzeigen();
  if (m_nAbschnAngelegt > 0)
    vVELKEinblenden(true);
  else
    vClearVELK();
}

// --- entry ------------------------------------------------------------------------------------------

void CSP_Zenth2VELK::vGetZenthString(std::string& text, std::string& optionen) {
  CVelkqkMeldungen& meldungen = CVelkqkApp::Get().Meldungen();
  // This note goes straight to the message object: vMeldung would draw and clear the tender
  // display, which belongs to the runtime that is not ready here.
  if (!bLaufzeitBereit()) {
    meldungen.Meldung(kNichtVerbunden);
    return;
  }
  // Only this counter is reset here. Others, such as m_nAbschnAngelegt and m_nKesselAnschlussAnz,
  // start from their member initialisers, so a converter is meant for one conversion.
  m_nVerbZaehler = 0;
  vClearVELK();
  vReadOptionen(optionen);

  double pos = 0;
  // The order of the tests matters: Name() and nIsEndTag() speak of the tag that nReadTag has just
  // read.
  if (nReadTag(text, pos) == 1 && Name() == "ABGASANLAGE" && nIsEndTag() == 0) {
    vWriteN("Format: ", nGetTagNumOption("FORMAT", 1));
    vWriteS("Erzeuger: ", Option("ERZEUGER"));
    // nReadProjekt and nReadAufbau each consume one tag even when it is not the one they expect.
    // nReadAbschnitte puts back the tag that stops it, and the nReadTag after it takes that one.
    nReadProjekt(text, pos);
    nReadAufbau(text, pos);
    nReadAbschnitte(text, pos);
    nReadTag(text, pos);
  }
  // Passes over whatever is left, which is everything after the first tag when the root is not
  // ABGASANLAGE. It ends as soon as nReadTag returns something other than 1.
  while (nReadTag(text, pos) == 1) {
  }

  // Shown for an air-flue installation with at least one connecting-piece section when adaptors
  // and occupancies differ, for example 2 adaptors inserted for BELEGUNGEN 3.
  if (m_nKesselAnschlussAnz != m_nAnzBelegungen && m_nKeinHinweis != 1 && m_bLAS == 1 && m_nVerbAbschnAnz > 0)
    vMeldung(kKesselanschluss);

  // Must follow the reading, because the arguments are members that the readers and rules have set
  // by then. The third-party view of the outside value is inverted: AUSSEN 1 is passed as false.
  vVELKAufbaudaten(m_nTemplateAufbau == 0 || m_nTemplateAufbau == 1, m_nAussen != 1, m_bSchacht == 1, m_nAufsatz == 1,
                   m_bLetzterAbzweig, m_bSchleifung, m_nZweitePruef == 1, m_bEinzelbelegung, 0, 0);
  vVELKZeichnen();

  std::string hinweis;
  // Both notes are joined into one message with a blank line between them. Only EINBAU 1 asks for
  // the Y-piece note; code 2 does not. The display is already drawn, so these messages need no
  // vImProtokoll.
  if (m_nGEGS == 1 && m_nGEGV == 0) hinweis = kLuftleitung;
  if (m_nHosenEinbau == 1) hinweis += (hinweis.empty() ? "" : "\n\n") + std::string(kHosenstueck);
  if (!hinweis.empty()) meldungen.Meldung(hinweis);
  // Exactly 300 mm gives no note, and neither does the 50 mm that applies without a WANDABSTAND
  // line.
  if (m_nWandabstand > 300) meldungen.Meldung(kTrapezkonsolen);
}

// The known lines may come in any order, but the first unknown name ends the reading and later
// lines are ignored. A member whose line is absent keeps its initial value.
void CSP_Zenth2VELK::vReadOptionen(const std::string& optionen) {
  double pos = 0;
  while (nReadTag(optionen, pos) == 1) {
    const std::string name = Name();
    if (name == "TERMINAL")
      m_nTerminalFarbe = nGanz(nGetTagNumOption("FARBE", 0));
    else if (name == "SCHORN")
      m_nZweitePruef = nGetTagNumOption("ZWEITE_PRUEFOEFFNUNG", 0);
    else if (name == "DACHDURCHFUEHRUNG")
      m_nDDArt = nGetTagNumOption("ART", 0);
    else if (name == "WANDABSTAND")
      m_nWandabstand = nGetTagNumOption("ABSTAND", 50);
    else if (name == "DDFARBE")
      m_nDDFarbe = nGetTagNumOption("FARBE", 0);
    else if (name == "DECKE")
      m_nDeckeMaterial = nGetTagNumOption("MATERIAL", 0);
    else if (name == "L30L90")
      m_nL30L90 = nGetTagNumOption("L", 0);
    else
      break;
  }
}

// --- project and build-up ---------------------------------------------------------------------------

double CSP_Zenth2VELK::nReadProjekt(std::string& text, double& position) {
  if (nReadTag(text, position) != 1 || Name() != "PROJEKT") return 0;
  // The arguments are passed by position and all have the same type, so the compiler will not
  // notice two swapped fields. The keys, EEMIAL included, must match the spelling in the text.
  vProjektDaten(Option("NUMMER"), Option("BEARBEITER"), Option("DATUM"), Option("ENAME1"), Option("ENAME2"),
                Option("ESTR"), Option("EPLZ"), Option("EORT"), Option("ETEL"), Option("EFAX"), Option("EHANDY"),
                Option("EEMIAL"), Option("EURL"), Option("ANREDE"), Option("EANSPRECH"), Option("SNAME1"),
                Option("SNAME2"), Option("SSTR"), Option("SPLZ"), Option("SORT"), Option("KDNR"), Option("MATCHCODE"),
                Option("VERTNR"));
  return 1;
}

// The result is 0 on both paths and the caller ignores it; what counts are the members. All
// options of AUFBAU are read before the loop, whose nReadTag replaces the current tag.
double CSP_Zenth2VELK::nReadAufbau(std::string& text, double& position) {
  if (nReadTag(text, position) != 1 || Name() != "AUFBAU" || nIsEndTag() == 1) return 0;
  m_nAnzBelegungen = nGetTagNumOption("BELEGUNGEN", 1);
  m_bEinzelbelegung = m_nAnzBelegungen == 1;
  m_nAnzAbschnitte = nGetTagNumOption("ABSCHNITTE", 1);
  m_nAussen = nGetTagNumOption("AUSSEN", 0);
  m_bSchacht = Option("Schacht", "NEIN") == "JA" ? 1 : 0;
  m_nAufsatz = nGetTagNumOption("AUFSATZ", 0);
  m_bNebenluft = nGetTagNumOption("NLV", 0);
  m_nNebenluftOrt = nGetTagNumOption("NLVORT", 0);
  const std::string typ = Option("TYP");
  m_bTypAL = typ == "AL" ? 1 : 0;
  m_bTypFU = typ == "FU" ? 1 : 0;
  m_nGEGV = nGetTagNumOption("GEGV", 0);
  m_nGEGS = nGetTagNumOption("GEGS", 0);
  m_bLAS = plat::ToUpper(Option("LAS")) == "JA" ? 1 : 0;
  m_bLuftEintritt = nGetTagNumOption("LUFT", -1) == 4;

  // Runs to the end tag of AUFBAU; other end tags and unknown children are skipped. BELEGUNG is
  // only written out, while HOSE sets the code that later doubles the flues.
  while (nReadTag(text, position) == 1) {
    const std::string name = Name();
    if (name == "AUFBAU" && nIsEndTag() == 1) break;
    if (nIsEndTag() == 1) continue;
    if (name == "BELEGUNG")
      vWriteNN("Belegung ", nGetTagNumOption("POS", 0), nGetTagNumOption("ANZAHL", 0));
    else if (name == "HOSE")
      m_nHosenEinbau = nGetTagNumOption("EINBAU", 0);
  }
  return 0;
}

// --- classification and look-ahead ------------------------------------------------------------------

double CSP_Zenth2VELK::nWiVeWrz(std::string& text, double& position) {
  // Reading on a copy leaves the caller's position alone except for result 0. The classified tag
  // still becomes the current tag. A caller looping on this method must consume results 1 to 5
  // itself, or it will meet the same tag again.
  double kopie = position;
  if (nReadTag(text, kopie) != 1) return -1;
  const std::string name = Name();
  const bool ende = nIsEndTag() == 1;
  if (ende && name == "ABSCHNITT") return 1;
  if (!ende && name == "WIDERSTAND") return 2;
  if (!ende && name == "VERBSTUECK") return 3;
  if (!ende && name == "WRZ") return 4;
  if (ende && name == "VERBSTUECK") return 5;
  // The next section, or the end of the installation, inside a section that was left open.
  if ((!ende && name == "ABSCHNITT") || (ende && name == "ABGASANLAGE")) return 6;
  position = kopie;
  return 0;
}

// Looks ahead without moving position, so the section's children are still read normally
// afterwards. The end of a section does not stop the walk, so it can reach a piece further on in
// the text.
void CSP_Zenth2VELK::vGetVerbStueckData(std::string& text, double& position) {
  double kopie = position;
  nReadTag(text, kopie);
  // The walk: classify a tag, pass over it and the next one, until a connecting piece or the end.
  // Where it meets the way of an earlier walk it takes that walk's result.
  std::vector<int> wege;
  int fund = -1;
  for (;;) {
    // The position serves as key because the rest of a walk depends on it alone: two walks that
    // classify at the same position end at the same place.
    const int bei = nGanz(kopie);
    if (const auto it = m_VorausWege.find(bei); it != m_VorausWege.end()) {
      fund = it->second;
      break;
    }
    wege.push_back(bei);
    const double art = nWiVeWrz(text, kopie);
    if (art == 3) {
      fund = bei;
      break;
    }
    if (art == -1 || nReadTag(text, kopie) != 1) break;
  }
  // Each position of this walk gets the result, -1 included, so a fruitless search is not repeated
  // either.
  for (const int bei : wege) m_VorausWege[bei] = fund;
  // Without a connecting piece the look-ahead members keep their earlier values.
  if (fund < 0) return;
  double stelle = fund;
  nReadTag(text, stelle);
  // The connecting piece's start tag is the current tag.
  const double system = nGetTagNumOption("SYSTEM", 0);
  const double durchm = nGetTagNumOption("DURCHM", 0);
  // The system comes first because the diameter is translated for the tender system, not for the
  // number in the text.
  m_nVorausVerbSys = nTranslateSysNr(system);
  m_nVorausVerbDurchm = nTranslateDurchm(m_nVorausVerbSys, durchm);
}

void CSP_Zenth2VELK::vReadAbschnitteWRZ(std::string& text, double& position) {
  double kopie = position;
  if (nReadTag(text, kopie) != 1) return;
  const std::string name = Name();
  // With a section tag directly next there is no walk, and the heat-generator members keep what
  // was read before.
  if (name == "ABSCHNITT") return;
  // Puts the walk back onto the WRZ tag just read; otherwise it would start behind it and find a
  // later one.
  if (name == "WRZ") kopie = position;
  // The walk to the next heat generator; where it meets the way of an earlier walk it takes that
  // walk's result, so the walks of all sections together read the text once.
  std::vector<int> wege;
  int fund = -1;
  for (;;) {
    const int bei = nGanz(kopie);
    if (const auto it = m_WrzWege.find(bei); it != m_WrzWege.end()) {
      fund = it->second;
      break;
    }
    wege.push_back(bei);
    const double art = nWiVeWrz(text, kopie);
    if (art == 4) {
      fund = bei;
      break;
    }
    if (art == -1 || nReadTag(text, kopie) != 1) break;
  }
  for (const int bei : wege) m_WrzWege[bei] = fund;
  if (fund < 0) return;
  double stelle = fund;
  // Reads at a local position, so the section's child loop meets the same WRZ again and simply
  // sets the same members once more.
  nReadWRZ(text, stelle);
}

double CSP_Zenth2VELK::nReadWRZ(std::string& text, double& position) {
  if (nReadTag(text, position) != 1 || Name() != "WRZ" || nIsEndTag() == 1) return 0;
  // The text gives metres: 0.15 becomes 150 mm.
  m_nKesselDurchm = nGetTagNumOption("DURCHM", 0) * 1000.0;
  const std::string pwu = Option("PWU");
  const std::string brennstoff = plat::ToUpper(Option("BRENNSTOFF"));
  m_nAbgasTemp = nGetTagNumOption("TW", 0);
  m_sKesselHersteller = Option("HERSTELL");
  m_sKesselTyp = Option("TYP");
  // PWU outranks the fuel text: with PWU "JA" the kind is 3 even if the fuel text says the burner
  // has no fan.
  if (pwu == "JA")
    m_nKesselArt = 3;
  else if (Enthaelt(brennstoff, kOhneGeblaese))
    m_nKesselArt = 2;
  else
    m_nKesselArt = 1;
  m_bBrennstoff = false;
  for (const char* wort : kFesteBrennstoffe)
    if (Enthaelt(brennstoff, wort)) m_bBrennstoff = true;
  return 1;
}

// --- chimney sections -------------------------------------------------------------------------------

double CSP_Zenth2VELK::nReadAbschnitte(std::string& text, double& position) {
  m_VorausWege.clear();  // the look-aheads' ways belong to this text
  m_WrzWege.clear();
  m_bGrundKit = 0;
  m_bFlachAbzweig = false;
  m_nBogenAnz = 0;
  m_bPasmirGrundAL = 0;
  m_bPasmirGrundSonst = 0;
  m_bTypALAbschnitt = 0;
  m_nVerbZaehler = 0;
  // Declared outside the loop, so a section without articles keeps the number of the last section
  // created.
  double abschnNr = 0;

  for (;;) {
    const double merk = position;
    if (nReadTag(text, position) != 1 || Name() != "ABSCHNITT" || nIsEndTag() == 1) {
      position = merk;
      return 1;
    }
    // Copied into locals because the look-aheads and child readers below replace the current tag.
    const double pos = nGetTagNumOption("POS", 0);
    const double systemCalc = nGetTagNumOption("SYSTEM", 0);
    const double gestreckt = nGetTagNumOption("GESTRECKT", 0);
    const double hges = nGetTagNumOption("HGES", 0);
    const double wirksam = nGetTagNumOption("WIRKSAM", 0);
    const double durchmCalc = nGetTagNumOption("DURCHM", 0);
    m_nPos = pos;
    m_nHges = hges * 1000.0;
    m_bIsolierung = plat::ToUpper(Option("ISOLIERUNG")) == "JA" ? 1 : 0;

    m_nAnzZuege = 1;
    m_nKaskade = nGetTagNumOption("KASKADE", 0);
    if (m_nKaskade != 0) vMeldung(plat::Format(kKaskade, pos));
    // EINBAU 1 gives two flues in every section, EINBAU 2 only from POS 1 upwards, so the section
    // with POS 0 keeps one.
    if (m_nHosenEinbau == 1 || (m_nHosenEinbau == 2 && pos >= 1)) m_nAnzZuege = 2;

    const double sys = nTranslateSysNr(systemCalc);
    if (sys == -1) vOhneArtikel(plat::Format(kOhneAngebotslinie, pos, systemCalc));
    // Must run before m_bArtikel is tested, since translating the diameter sets or clears that
    // switch.
    const double durchm = nTranslateDurchm(sys, durchmCalc);
    // Saved before the members are overwritten below; the transition rules need the previous
    // section's values.
    double vorSys = m_nAktSysNr;
    double vorDurchm = m_nAktDurchm;
    bool uebergang = true;
    if (m_bArtikel) {
      m_nAktSysNr = sys;
      m_nAktDurchm = durchm;
      // GESTRECKT is in metres, so 2.5 becomes 2500 mm. A height other than zero then replaces it
      // as the length to fill.
      m_nGestreckt = m_nRestlaenge = m_nGestrecktSchorn = gestreckt * 1000.0;
      if (m_nHges != 0) m_nRestlaenge = m_nHges;
      abschnNr = nNewAbschnitt();
      m_nAktAbschnNr = abschnNr;
      m_nSchornAbschnNr = abschnNr;
      vSetAbschnitt(abschnNr, sys, durchm, kAbschnittTitel + sNum2Str(pos, 2, 0));
      m_bAbzweigUebergang = false;
      m_nAbzweigAnz = 0;
      m_nAbschnAngelegt += 1;
      m_nStossAnz = m_nBrandschutzAnz = m_nBogenAnz = m_nPW = m_nPWM = m_nVerbZaehler = 0;
      // The top section, and a chimney with a top attachment, get no transition piece.
      if (pos == m_nAnzAbschnitte - 1 || m_nAufsatz == 1) uebergang = false;
      // The look-ahead translates the connecting piece's diameter, which sets or clears the
      // article switch for that piece; the chimney section keeps its own.
      const bool artikel = m_bArtikel;
      vGetVerbStueckData(text, position);
      m_bArtikel = artikel;
    }
    vReadAbschnitteWRZ(text, position);

    // Tender section 1 has no predecessor to join. With 200 mm before and 180 mm now, vErweiterung
    // gets 180 and 200; the other way round, vReduzierung gets 200 and 180. Equal diameters call
    // neither.
    if (abschnNr != 1 && m_bArtikel) {
      if (sys != vorSys && uebergang) vInsertUebergang(sys, abschnNr, vorSys, vorDurchm);
      if (durchm < vorDurchm) vErweiterung(durchm, sys, vorDurchm, abschnNr);
      if (durchm > vorDurchm) vReduzierung(durchm, sys, vorDurchm, abschnNr);
    }
    if (m_bTypAL == 1) m_bTypALAbschnitt = 1;
    if (m_bNebenluft == 1 && m_bArtikel) {
      const double ort = m_nNebenluftOrt;
      if (((ort == 3 || ort == 4) && pos == 1) || (ort == 5 && pos == 2) || (ort == 6 && pos == 3))
        vInsertNebenluft(abschnNr, sys, durchm, 0);
    }

    // Children of the section. A tag this reader does not know is passed over; the start of the
    // next section (the calculation program leaves the sections of a multiple occupancy open)
    // ends this one without being consumed.
    bool offen = true;
    while (offen) {
      const double art = nWiVeWrz(text, position);
      // Leaves the whole method, so a section cut off by the end of the text gets no base package,
      // pipes or seals from the steps below.
      if (art == -1) return -1;
      if (art == 1) {
        nReadTag(text, position);
        offen = false;
      } else if (art == 2) {
        nReadWiderstand(text, position, abschnNr, sys, durchm, 0);
      } else if (art == 3) {
        // The connecting piece is read with the same members, so the section's own counts and
        // article switch are put back afterwards. The seals and adhesive below would otherwise be
        // counted from the piece's values.
        const double stoss = m_nStossAnz, brandschutz = m_nBrandschutzAnz, boegen = m_nBogenAnz, zuege = m_nAnzZuege;
        const bool artikel = m_bArtikel;
        m_bImVerbStueck = true;
        nReadVerbStueck(text, position);
        m_nStossAnz = stoss;
        m_nBrandschutzAnz = brandschutz;
        m_nBogenAnz = boegen;
        m_nAnzZuege = zuege;
        m_bArtikel = artikel;
        m_bImVerbStueck = false;
      } else if (art == 4) {
        nReadWRZ(text, position);
      } else if (art == 5) {
        // A left-over end tag has to be consumed here, because nWiVeWrz does not move past it and
        // the loop would never end.
        nReadTag(text, position);
      } else if (art == 6) {
        offen = false;
      }
    }

    // The next section compares its diameter with this one.
    m_nAktDurchm = durchm;
    if (m_bArtikel) {
      // The numbers are tender systems, so at most one base package runs; a system not listed gets
      // none.
      const int s = nGanz(sys);
      if (s == 76) vGrundbauDolvex(abschnNr, pos, sys, durchm);
      if (s == 80) vGrundbauPasmir(abschnNr, pos, sys, durchm);
      if (s == 60) vGrundbauTorvel(abschnNr, pos, sys, durchm);
      if (s == 180) vGrundbauZIROPlus(abschnNr, pos, sys, durchm);
      if (s == 185) vGrundbauZIROUnterdruck(abschnNr, pos, sys, durchm);
      if (s == 190) vGrundbauZIROUeberdruck(abschnNr, pos, sys, durchm);
      if (s == 200) vGrundbauDORVIK(abschnNr, pos, sys, durchm);
      if (s == 300) vGrundbauSelvo_flex(abschnNr, pos, sys, durchm);
      if (s == 310) vGrundbauSelvo_starr(abschnNr, pos, sys, durchm);
      if (s == 320) vGrundbauSelvo_konzentrisch(abschnNr, pos, sys, durchm);
      if (s == 100) vGrundbauKeldrixPRO(abschnNr, pos, sys, durchm);
      if (s == 110) vGrundbauKeldrixSL(abschnNr, pos, sys, durchm);

      // m_nRestlaenge is read only now, after the base package, so a length the package has taken
      // off is not filled with pipes again. gestreckt is still in metres, the remaining length in
      // mm.
      nRohrEinfg(abschnNr, gestreckt, m_nRestlaenge, wirksam, 0, 0, durchm);
      // Seals are counted per flue: 6 joints and 2 flues give 12. The call follows the pipes so
      // that joints they add are included.
      if (m_bTypAL == 1 || m_bLAS == 1) vInsertDichtungen(abschnNr, sys, durchm, m_nStossAnz * m_nAnzZuege);
      if (s == 180) vInsertSchachtelemente(abschnNr, sys, durchm, wirksam);
      if (s == 180 || s == 185 || s == 190) vInsertBrandschutzkleber(abschnNr, sys, durchm, m_nBrandschutzAnz);
    }
  }
}

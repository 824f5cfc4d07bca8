#include "exchange/installation_tag_text.h"

#include <cstdint>

#include "document/calc_document.h"
#include "foundation/strings.h"
#include "platform/text/text.h"
#include "tagtext/tag_parser.h"

namespace {

// Resource number of the application title (the frame's title string).
constexpr unsigned kIdsAnwendungsTitel = 57344;

std::string Wert(const CWString& w) { return TagValueText(w.m_strWert); }

void SchreibeProjekt(const CProjekt& p, std::string& text) {
  // Written in four pieces (numbers and people, customer data, recipient, site) so that the
  // attribute order stays that of the format.
  text += "<PROJEKT NUMMER=\"" + Wert(p.m_Nummer) + "\" BEARBEITER=\"" + Wert(p.m_Bearbeiter) + "\" DATUM=\"" +
          Wert(p.m_Datum) + "\"";
  text += " KDNR=\"" + Wert(p.m_KundenNr) + "\" MATCHCODE=\"" + Wert(p.m_Matchcode) + "\" VERTNR=\"" +
          Wert(p.m_VertreterNr) + "\" RABATT=\"" + Wert(p.m_Rabatt) + "\"";
  text += " ENAME1=\"" + Wert(p.m_EName1) + "\" ENAME2=\"" + Wert(p.m_EName2) + "\" ESTR=\"" + Wert(p.m_EStrasse) +
          "\" EPLZ=\"" + Wert(p.m_EPlz) + "\" EORT=\"" + Wert(p.m_EOrt) + "\" ETEL=\"" + Wert(p.m_ETelefon) +
          "\" EFAX=\"" + Wert(p.m_EFax) + "\" EHANDY=\"" + Wert(p.m_EHandy) + "\" EEMIAL=\"" + Wert(p.m_EEmail) +
          "\" EANSPRECH=\"" + Wert(p.m_EAnsprech) + "\" ANREDE=\"" + Wert(p.m_Anrede) + "\"";
  text += " SNAME1=\"" + Wert(p.m_SName1) + "\" SNAME2=\"" + Wert(p.m_SName2) + "\" SSTR=\"" + Wert(p.m_SStrasse) +
          "\" SPLZ=\"" + Wert(p.m_SPlz) + "\" SORT=\"" + Wert(p.m_SOrt) + "\">";
}

void SchreibeAufbau(CZenthorDoc& doc, std::string& text) {
  const CAufBauE& a = doc.m_AufBau;
  const CSchorn* schorn = doc.m_arrSchorn.GetSize() > 0 ? doc.m_arrSchorn.Get(0) : nullptr;
  const CVerb* verb = doc.m_arrVerb.GetSize() > 0 ? doc.m_arrVerb.Get(0) : nullptr;
  const int schornArt = schorn != nullptr ? schorn->GetArt() : 0;

  const char* typ = "FU";
  const char* las = "NEIN";
  bool hinterluft = false;
  if (a.m_Betriebsart.m_nWert != 0) {
    typ = "AL";
    if (a.IstAnordnung(0x30) || a.IstAnordnung(0x10000)) las = "Ja";
  } else if (!a.IstNassbetrieb()) {
    typ = "KONV";
    hinterluft = a.m_Anordnung.m_nWert == 4;
  } else {
    hinterluft = a.GetSchachtArt() == 2;
  }
  text += plat::Format(
      "<AUFBAU BELEGUNGEN=%d ABSCHNITTE=%d TYP=\"%s\" LAS=\"%s\" AUSSEN=%d SCHACHT=\"%s\" SANIERUNG=\"%s\" "
      "HINTERLUFT=\"%s\" AUFSATZ=%d NLV=%d NLVORT=%d DHZ=%d GEGV=%d GEGS=%d LUFT=%d>",
      doc.IsMehrfach() ? a.GetBelegungen() : 1, doc.m_arrSchorn.GetSize(), typ, las, a.GetLage() != 0 ? 1 : 0,
      schornArt != 0 ? "JA" : "NEIN", a.m_Sanierung.m_nWert != 0 ? "JA" : "NEIN", hinterluft ? "JA" : "NEIN",
      static_cast<int>(a.m_Aufsatz.m_nWert), static_cast<int>(a.m_Nebenluft.m_nWert),
      static_cast<int>(a.m_NebenluftOrt.m_nWert), a.m_AbsVerb.m_nWert == -1 ? 1 : 0,
      verb != nullptr && verb->GetArt() == 3 ? 1 : 0, schornArt == 3 ? 1 : 0, doc.m_SKopf.m_Muendung.GetLuftNr());

  if (doc.IsMehrfach()) {
    const int zeilen = static_cast<int>(a.m_AnzWaerme.size());
    for (int i = 0; i < zeilen; ++i) {
      const int anzahl = a.GetWaermeerzeuger(i);
      if (anzahl == 0) break;
      text += plat::Format("<BELEGUNG POS=%d ANZAHL=%d>", i + 1, anzahl);
    }
  } else {
    text += plat::Format("<HOSE EINBAU=%d>", static_cast<int>(a.m_Hosenstueck.m_nWert));
    text += "<BELEGUNG POS=1 ANZAHL=1>";
  }
  text += "</AUFBAU>";
}

// The chimney sections write the outlet's design as an attachment element from the chimney
// top's export fields; they are filled from the outlet for the time of the walk, and put back
// afterwards, so that writing leaves the document as it was. An outlet whose design was never
// chosen (number 0) counts as open, like the design "Mündung offen".
class CAufsatzAusMuendung {
 public:
  explicit CAufsatzAusMuendung(CSKopf& kopf)
      : m_kopf(kopf), m_nAufsatz(kopf.m_nAufsatz), m_strMuendung(kopf.m_strMuendung) {
    const int nummer = kopf.m_Muendung.m_AusfuehrungNr.m_nWert;
    kopf.m_nAufsatz = nummer == 0 ? static_cast<std::int32_t>(CSKopf::AUFSATZ_KEIN) : nummer;
    kopf.m_strMuendung = kopf.m_Muendung.m_Ausfuehrung.m_strWert;
  }
  ~CAufsatzAusMuendung() {
    m_kopf.m_nAufsatz = m_nAufsatz;
    m_kopf.m_strMuendung = m_strMuendung;
  }
  CAufsatzAusMuendung(const CAufsatzAusMuendung&) = delete;
  CAufsatzAusMuendung& operator=(const CAufsatzAusMuendung&) = delete;

 private:
  CSKopf& m_kopf;
  std::int32_t m_nAufsatz;
  std::string m_strMuendung;
};

}  // namespace

std::string AnlagenTextErzeuger() {
  std::string titel = LoadString(kIdsAnwendungsTitel);
  if (titel.empty()) titel = "Harlen 13384 Windows";
  return titel;
}

const std::string& LeereAnlagenBeschreibung() {
  static const std::string leer = "<ABGASANLAGE FORMAT=0></ABGASANLAGE>";
  return leer;
}

void WriteSystemDescription(CZenthorDoc& doc, std::string& text) {
  text = "<ABGASANLAGE FORMAT=1 ERZEUGER=\"" + TagValueText(AnlagenTextErzeuger()) + "\">";
  SchreibeProjekt(doc.m_Projekt, text);
  SchreibeAufbau(doc, text);
  // The modules ask the document for facts (kind of occupancy, chimney top, positive pressure)
  // while they write; this document must be the one that answers.
  std::string module;
  {
    CAufsatzAusMuendung aufsatz(doc.m_SKopf);
    doc.m_SKopf.SchreibeXml(module, 0);
  }
  text += module;
  text += "</ABGASANLAGE>";
  // A control byte can only come from a typed text (the structure is plain ASCII); the text must
  // stay one line and some readers end a quoted value at one, so every one becomes a blank.
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
}

std::string DdeAnlagenAntwort(CZenthorDoc* doc) {
  if (doc == nullptr) return LeereAnlagenBeschreibung();
  std::string text;
  WriteSystemDescription(*doc, text);
  return text;
}
